#pragma once

#include "platform/Types.h"

#include <cstdint>
#include <functional>

namespace platform {

// What the player needs of the window toolkit: a native window to draw video into, and a way
// back onto the GUI thread from the player's own threads.
class VideoHost {
  public:
    virtual ~VideoHost() = default;
    // The native window id of a control, made native on first use.
    virtual std::uint64_t nativeWindowId(ControlId id) = 0;
    // Runs the task on the GUI thread soon; callable from any thread.
    virtual void postToGuiThread(std::function<void()> task) = 0;
};

} // namespace platform
