/*
 * Makes the calling test thread a small event loop: posted tasks queue under mutex_ and run only
 * inside runFor or runUntil, both through runOnce. Frames take another path: videoFrameReady draws
 * on the thread that calls it, without the lock. setVideoFrames must have given it a source by
 * then.
 */
#include "TestVideoHost.h"

namespace mpv_test {

using Clock = std::chrono::steady_clock;

void TestVideoHost::videoFrameReady(platform::ControlId) {
    pixels.assign(static_cast<std::size_t>(frameWidth) * frameHeight, 0);
    const auto start = Clock::now();
    frames->drawFrame(pixels.data(), frameWidth, frameHeight, frameWidth * sizeof(std::uint32_t));
    timeDrawing += Clock::now() - start;
    ++framesDrawn;
}

void TestVideoHost::postToGuiThread(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        ++tasksPosted;
    }
    posted_.notify_one();
}

void TestVideoHost::runOnce(Clock::time_point until) {
    std::deque<std::function<void()>> ready;
    {
        std::unique_lock lock(mutex_);
        // The wait ends after 2 ms at the latest, so idle and runUntil's condition get their turn
        // even when nothing is posted.
        const auto wake = std::min(until, Clock::now() + std::chrono::milliseconds(2));
        posted_.wait_until(lock, wake, [this] { return !tasks_.empty(); });
        // The queue is swapped out so that tasks run without the lock. A task may therefore post
        // another, which waits for the next round.
        ready.swap(tasks_);
    }
    for (auto& task : ready)
        task();
    if (idle)
        idle();
}

void TestVideoHost::runFor(std::chrono::milliseconds duration) {
    const auto until = Clock::now() + duration;
    while (Clock::now() < until)
        runOnce(until);
}

bool TestVideoHost::runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto until = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() >= until)
            return false;
        runOnce(until);
    }
    return true;
}

bool TestVideoHost::waitForTask(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, timeout, [this] { return !tasks_.empty(); });
}

std::size_t TestVideoHost::pendingTasks() {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

} // namespace mpv_test
