#include "platform/mpv/LibraryPageRelease.h"

#include "platform/mpv/LibraryPages.h"

#include <malloc.h>

namespace platform::mpv {

LibraryPageRelease::LibraryPageRelease(Clock::duration settleTime, std::function<void()> release)
    : settleTime_(settleTime), release_(std::move(release)) {}

void LibraryPageRelease::defaultRelease() {
    releaseCleanLibraryPages();
    // What mpv freed of the file it opened before goes back to the system too.
    malloc_trim(0);
}

void LibraryPageRelease::fileBegan() {
    {
        std::lock_guard lock(mutex_);
        due_ = Clock::now() + settleTime_;
    }
    if (!worker_.joinable())
        worker_ = std::jthread([this](std::stop_token stop) { run(stop); });
    changed_.notify_one();
}

void LibraryPageRelease::run(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (!due_) {
            changed_.wait(lock, stop, [this] { return due_.has_value(); });
            continue;
        }
        const Clock::time_point due = *due_;
        // Woken early by a later file (a new due time) or by the stop.
        if (changed_.wait_until(lock, stop, due, [this, due] { return due_ != due; }))
            continue;
        if (stop.stop_requested())
            break;
        due_.reset();
        lock.unlock();
        release_();
        lock.lock();
    }
}

} // namespace platform::mpv
