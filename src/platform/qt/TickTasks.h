#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform::qt {

// Tasks from other threads that wait for the GUI thread's next timer tick instead of waking it
// for themselves: while something plays, the 10 ms tick wakes the thread anyway, and each
// wakeup of its own costs more than most tasks do.
class TickTasks {
  public:
    // Any thread. Takes the task when a tick is coming; otherwise leaves it to the caller.
    bool take(std::function<void()>& task);
    // GUI thread: whether a timer will tick within its short period. When none will, the
    // tasks waiting run at once.
    void setTickComing(bool coming);
    // GUI thread: runs the tasks waiting.
    void run();

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    bool tickComing_ = false;
};

} // namespace platform::qt
