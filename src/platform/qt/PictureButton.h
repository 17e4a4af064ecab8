#pragma once

// A button that is only its picture: the normal one, or the hot one while the mouse is over
// it. A picture of another size than the button is centred in it. The toolkit's mouse events
// make its clicks.

#include <QPixmap>
#include <QWidget>

namespace platform::qt {

class PictureButton : public QWidget {
  public:
    explicit PictureButton(QWidget* parent);

    // Picture file bytes (PNG); bytes that do not decode leave no picture. The same bytes again
    // change nothing and repaint nothing.
    void setNormalPicture(QByteArray bytes);
    void setHotPicture(QByteArray bytes);
    bool showsHotPicture() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    struct Picture {
        QByteArray file; // kept to tell a new picture from the one shown
        QPixmap pixmap;
    };
    void setPicture(Picture& picture, QByteArray bytes);
    void setLit(bool lit);

    Picture normal_;
    Picture hot_;
    bool lit_ = false; // the pointer is over the button
};

} // namespace platform::qt
