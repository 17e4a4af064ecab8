#pragma once

#include "platform/VideoHost.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace mpv_test {

// The player's host without a toolkit: the test's own thread is the GUI thread and runs the
// posted tasks whenever the test lets it (runFor, runUntil).
class TestVideoHost final : public platform::VideoHost {
  public:
    void setVideoFrames(platform::ControlId, platform::VideoFrames* source) override {
        frames = source;
    }
    // Draws each frame at once into `pixels`, as the control does.
    void videoFrameReady(platform::ControlId) override;
    void postToGuiThread(std::function<void()> task) override;
    void postToGuiThreadWithTimers(std::function<void()> task) override {
        postToGuiThread(std::move(task));
    }
    void playerReported() override {}

    void runFor(std::chrono::milliseconds duration);
    // Runs until done() holds; false when it still does not after the timeout.
    bool runUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Waits, running nothing, until a task has been posted; false when none comes in time.
    bool waitForTask(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    std::size_t pendingTasks();

    platform::VideoFrames* frames = nullptr;
    int framesDrawn = 0;
    std::atomic<int> tasksPosted = 0;                  // each a wakeup of the GUI thread
    std::chrono::steady_clock::duration timeDrawing{}; // spent in the player's drawFrame
    int frameWidth = 320;
    int frameHeight = 180;
    std::vector<std::uint32_t> pixels; // the last frame drawn, 0xXXRRGGBB row by row
    std::function<void()> idle;        // run between tasks, e.g. to let a real window work

  private:
    void runOnce(std::chrono::steady_clock::time_point until);

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
};

} // namespace mpv_test
