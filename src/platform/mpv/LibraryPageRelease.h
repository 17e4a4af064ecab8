#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace platform::mpv {

// Runs the release of the clean library pages a while after each file has begun, once loading
// libmpv and the file and starting the sound have touched all they will: at the first file that
// is most of libmpv's libraries, and at a later one what the user's work with the window (a
// dialog, the lists) brought back. It runs on a thread of its own, so that the GUI thread never
// waits for it; the thread starts with the first file. A release still waiting when this object
// goes is dropped.
class LibraryPageRelease {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kSettleTime = std::chrono::seconds(5);

    explicit LibraryPageRelease(Clock::duration settleTime = kSettleTime,
                                std::function<void()> release = defaultRelease);
    LibraryPageRelease(const LibraryPageRelease&) = delete;
    LibraryPageRelease& operator=(const LibraryPageRelease&) = delete;

    // A file has begun: the release comes the settle time after the last call. Called from one
    // thread only.
    void fileBegan();

  private:
    static void defaultRelease();
    void run(std::stop_token stop);

    Clock::duration settleTime_;
    std::function<void()> release_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::optional<Clock::time_point> due_;
    std::jthread worker_; // last: it stops and is joined before the rest goes
};

} // namespace platform::mpv
