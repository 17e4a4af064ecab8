#pragma once

#include "platform/VideoHost.h"

#include <atomic>
#include <functional>
#include <memory>

namespace platform::mpv {

// Runs a task on the GUI thread after mpv has called from one of its own threads, where no mpv
// function may be called. A burst of calls posts the task once; a task posted before this
// object is destroyed finds it gone and does nothing.
class GuiThreadWakeup {
  public:
    // A task that may wait for the GUI thread's next timer tick, or one that may not.
    enum class Urgency { WithTimers, Now };
    GuiThreadWakeup(VideoHost& host, Urgency urgency, std::function<void()> task)
        : host_(host), urgency_(urgency), task_(std::move(task)) {}
    GuiThreadWakeup(const GuiThreadWakeup&) = delete;
    GuiThreadWakeup& operator=(const GuiThreadWakeup&) = delete;

    // Callable from any thread.
    void request();

  private:
    VideoHost& host_;
    Urgency urgency_;
    std::function<void()> task_;
    std::atomic<bool> posted_{false};
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
    std::weak_ptr<int> weakLifeToken_ = lifeToken_;
};

} // namespace platform::mpv
