#pragma once

// The media player control: a widget among the others that shows the player's frames, so that
// the controls over it are drawn over the video as they are over the background picture.

#include "platform/VideoHost.h"

#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace platform::qt {

class VideoSurface : public QWidget {
  public:
    explicit VideoSurface(QWidget* parent);

    // The player whose frames are shown; nullptr: the control is black.
    void setFrames(VideoFrames* frames);
    // The player has a new frame and waits until it has been drawn.
    void frameReady();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Pixels for the player to draw into, aligned as its scalers work fastest.
    struct Frame {
        struct Free {
            void operator()(void* memory) const { std::free(memory); }
        };
        std::unique_ptr<void, Free> memory;
        QImage image; // over `memory`
    };
    static void resize(Frame& frame, QSize size);
    void drawInto(Frame& frame, QSize size);
    QSize pixelSize() const;

    VideoFrames* frames_ = nullptr;
    Frame shown_;
    Frame offscreen_;   // what a hidden control draws into: the player still waits for it
    bool stale_ = true; // shown_ does not hold the current frame at the control's size
};

} // namespace platform::qt
