/*
 * Checks that a page release runs after its delay once a file has begun, and that destroying the
 * object drops one still waiting. The callback counts releases in an atomic, which the test polls.
 */
#include "platform/mpv/LibraryPageRelease.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace platform::mpv {
namespace {

using namespace std::chrono_literals;

// Polls for up to ten seconds.
bool becomes(const std::atomic<int>& count, int expected) {
    for (int i = 0; i < 1000 && count != expected; ++i)
        std::this_thread::sleep_for(10ms);
    return count == expected;
}

TEST(LibraryPageRelease, ReleasesOnceAfterEachFileHasBegun) {
    std::atomic<int> releases = 0;
    LibraryPageRelease release(10ms, [&] { ++releases; });
    release.fileBegan();
    EXPECT_TRUE(becomes(releases, 1));
    release.fileBegan();
    EXPECT_TRUE(becomes(releases, 2));
}

// The inner block destroys the object before the count is read. A destructor that waited for the
// delay would hold the test for an hour.
TEST(LibraryPageRelease, AReleaseStillWaitingIsDroppedWithoutWaitingForIt) {
    std::atomic<int> releases = 0;
    {
        LibraryPageRelease release(1h, [&] { ++releases; });
        release.fileBegan();
    }
    EXPECT_EQ(releases, 0);
}

} // namespace
} // namespace platform::mpv
