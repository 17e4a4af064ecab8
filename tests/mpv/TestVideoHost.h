#pragma once

#include "platform/VideoHost.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace mpv_test {

// The player's host without a toolkit: the test's own thread is the GUI thread and runs the
// posted tasks whenever the test lets it (runFor, runUntil).
class TestVideoHost final : public platform::VideoHost {
  public:
    std::uint64_t nativeWindowId(platform::ControlId) override { return windowId; }
    void postToGuiThread(std::function<void()> task) override;

    void runFor(std::chrono::milliseconds duration);
    // Runs until done() holds; false when it still does not after the timeout.
    bool runUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Waits, running nothing, until a task has been posted; false when none comes in time.
    bool waitForTask(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    std::size_t pendingTasks();

    std::uint64_t windowId = 0; // 0: the player has no window to draw video into
    std::function<void()> idle; // run between tasks, e.g. to let a real window work

  private:
    void runOnce(std::chrono::steady_clock::time_point until);

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
};

} // namespace mpv_test
