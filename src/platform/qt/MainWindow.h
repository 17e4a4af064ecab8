#pragma once

// The top-level window: borderless, its outer size is its client area, its background picture
// stretched over all of it. It takes dropped files once told to.

#include "platform/qt/BackgroundPicture.h"

#include <QWidget>

#include <functional>

namespace platform::qt {

class MainWindow : public QWidget {
  public:
    MainWindow();

    // The window's place and size as the program sets them. The user cannot resize the window:
    // the window manager is given this size as both the least and the greatest, except while
    // it holds the window maximised.
    void setPlace(const QRect& place);
    // Lets the window manager size the window, as it does when maximising it.
    void releaseSize();

    // The same picture file again changes nothing and repaints nothing, and neither do bytes
    // that are no picture.
    void setBackgroundPicture(QByteArray bytes);
    // From now on each dropped local file is handed to the callback, one path at a time.
    void acceptFileDrops(std::function<void(const QString& path)> onFile);
    // Paints at once what the window would paint at the next turn of the event loop, so that a
    // read of the screen sees the new picture or size right after the program set it.
    void paintPendingNow();
    // What to do when the desktop asks the window to close (for instance Alt+F4).
    void onCloseRequest(std::function<void()> handler) { onClose_ = std::move(handler); }
    // What to do after each change of the window's size, whoever made it.
    void onResize(std::function<void()> handler) { onResize_ = std::move(handler); }

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void fixSize(const QSize& size);
    void fixSizeOnceRestored();

    QSize fixedSize_; // the size the program last set outside the maximised state
    BackgroundPicture background_;
    bool paintPending_ = true;
    std::function<void(const QString&)> onFile_;
    std::function<void()> onClose_;
    std::function<void()> onResize_;
};

} // namespace platform::qt
