#pragma once

#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

// The player's side of the video: it draws its current frame into memory that the toolkit
// shows inside the control, beneath the controls that lie over it.
class VideoFrames {
  public:
    virtual ~VideoFrames() = default;
    // Draws the current frame, fitted into width x height with black bars where the
    // proportions differ, into 32-bit pixels (bytes blue, green, red, unused), `stride` bytes
    // from one row to the next. A player with no frame draws black.
    virtual void drawFrame(void* pixels, int width, int height, std::size_t stride) = 0;
};

// What the player needs of the window toolkit: a control to show its video in, and a way back
// onto the GUI thread from the player's own threads.
class VideoHost {
  public:
    virtual ~VideoHost() = default;
    // The control shows the frames of `frames` from now on; nullptr: it shows black.
    virtual void setVideoFrames(ControlId id, VideoFrames* frames) = 0;
    // A new frame is ready: the control asks for it once, at once (the player waits for that).
    virtual void videoFrameReady(ControlId id) = 0;
    // Runs the task on the GUI thread soon; callable from any thread.
    virtual void postToGuiThread(std::function<void()> task) = 0;
    // The same for a task that can wait for the next tick of a short timer (up to 20 ms), so that
    // it costs the GUI thread no wakeup of its own while a timer is running anyway.
    virtual void postToGuiThreadWithTimers(std::function<void()> task) = 0;
    // GUI thread: the player's answers have changed by more than its position running on within
    // the same whole second (Toolkit::restTimer).
    virtual void playerReported() = 0;
};

} // namespace platform
