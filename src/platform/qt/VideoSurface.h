#pragma once

// The media player control: a black area that the player draws its video into through the
// native window id.

#include <QWidget>

namespace platform::qt {

class VideoSurface : public QWidget {
  public:
    explicit VideoSurface(QWidget* parent);

    // Makes the widget a native window on first use.
    quint64 nativeId();

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform::qt
