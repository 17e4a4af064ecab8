#include "TestMedia.h"
#include "TestVideoHost.h"

#include "platform/Text.h"
#include "platform/mpv/MpvPlatform.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using platform::Player;
using platform::PlayerRef;

constexpr platform::ControlId kVideoControl = 56;
const PlayerRef kControls{PlayerRef::Kind::Controls, 0};
const PlayerRef kSettings{PlayerRef::Kind::Settings, 0};

int threadCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                          std::filesystem::directory_iterator()));
}

bool libmpvIsLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/libmpv.so") != std::string::npos)
            return true;
    return false;
}

// Ends a process of a death test, saying why when it is not a success.
[[noreturn]] void finish(const char* failure) {
    if (failure != nullptr)
        std::fprintf(stderr, "%s\n", failure);
    std::exit(failure == nullptr ? 0 : 1);
}

class MpvPlayerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        media_ = new testing_support::TempDir;
        ASSERT_TRUE(mpv_test::makeTone(file("tone.mp3"), 2.5));
        std::filesystem::copy_file(file("tone.mp3"), file("Loud.MP3"));
        media_->write("garbage.mp3", "this is no audio at all\n");
    }
    static void TearDownTestSuite() { delete media_; }
    static std::string file(const std::string& name) { return media_->file(name); }

    std::unique_ptr<Player> makePlayer() {
        return platform::mpv::createMpvPlayer(host, kVideoControl, platform::PlayerSettingsSpec{});
    }
    std::string itemInfo(Player& p, const char* name) {
        return p.playerItemInfo(p.playerGetCurrentMedia(), name);
    }
    double duration(Player& p) { return platform::toNumber(itemInfo(p, "Duration")); }
    // Loads the file and waits until mpv has opened it and started to play.
    void play(Player& p, const std::string& path) {
        p.playerSetUrl(path);
        ASSERT_TRUE(host.runUntil([&] { return p.playerGetPosition(kControls) > 0.05; })) << path;
    }

    mpv_test::TestVideoHost host;
    std::unique_ptr<Player> player = makePlayer();

  private:
    static inline testing_support::TempDir* media_ = nullptr;
};

TEST_F(MpvPlayerTest, AnswersFromItsSettingsUntilTheFirstUrlWithoutStartingMpv) {
    const int threadsBefore = threadCount();
    auto fresh = makePlayer();
    fresh->playerPlay(kControls);
    fresh->playerPause(kControls);
    fresh->playerSetPosition(kControls, 12);

    EXPECT_TRUE(Player::playerMediaIsEmpty(fresh->playerGetCurrentMedia()));
    EXPECT_EQ(fresh->playerGetPosition(kControls), 0);
    EXPECT_EQ(fresh->playerGetPositionText(kControls), "");
    EXPECT_EQ(fresh->playerGetDurationText(fresh->playerGetCurrentMedia()), "");
    EXPECT_EQ(itemInfo(*fresh, "Duration"), "");
    EXPECT_EQ(fresh->playerGetVolume(kSettings), 50);
    EXPECT_EQ(threadCount(), threadsBefore) << "libmpv was brought up before it was needed";
}

// Loading libmpv costs about 100 ms and 45 MB, which the start of the program must not pay. The
// test runs in a process of its own, as libmpv stays loaded once a test has played anything.
TEST_F(MpvPlayerTest, LibmpvIsLoadedByTheFirstUrlAndNotBefore) {
    // The player is gone before the process ends, so that mpv shuts down as it does in the program.
    auto firstUrlLoadsLibmpv = [&]() -> const char* {
        auto fresh = makePlayer();
        fresh->playerSetVolume(kSettings, 80);
        fresh->playerPlay(kControls);
        fresh->playerSetPosition(kControls, 1);
        fresh->playerGetPosition(kControls);
        fresh->playerGetPositionText(kControls);
        itemInfo(*fresh, "Duration");
        if (libmpvIsLoaded())
            return "libmpv was loaded before the first URL";
        fresh->playerSetUrl(file("tone.mp3"));
        if (!libmpvIsLoaded())
            return "the first URL did not load libmpv";
        if (!host.runUntil([&] { return fresh->playerGetPosition(kControls) > 0.05; }))
            return "the first URL did not play";
        return nullptr;
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(finish(firstUrlLoadsLibmpv()), ::testing::ExitedWithCode(0), "");
}

// Without a usable libmpv nothing plays, as if no file could be loaded, and the player says why
// once. The loader reads the library path only when a process starts, so the test starts one on
// a path where every name of libmpv is a file that is no library.
TEST_F(MpvPlayerTest, WithoutLibmpvNoFileLoads) {
    testing_support::TempDir fakeLibraries;
    for (const char* name : {"libmpv.so.2", "libmpv.so.1", "libmpv.so"})
        fakeLibraries.write(name, "no library\n");
    const char* oldPath = std::getenv("LD_LIBRARY_PATH");
    const std::string savedPath = oldPath != nullptr ? oldPath : "";
    setenv("LD_LIBRARY_PATH", fakeLibraries.path().c_str(), 1);
    auto noFileLoads = [&]() -> const char* {
        for (const char* name : {"tone.mp3", "Loud.MP3"}) {
            player->playerSetUrl(file(name));
            host.runFor(std::chrono::milliseconds(200));
            if (!Player::playerMediaIsEmpty(player->playerGetCurrentMedia()) ||
                player->playerGetPosition(kControls) != 0 || !itemInfo(*player, "Duration").empty())
                return "a file loaded without libmpv";
        }
        return libmpvIsLoaded() ? "a libmpv was loaded after all" : nullptr;
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(finish(noFileLoads()), ::testing::ExitedWithCode(0),
                "^mpv: libmpv could not be loaded[^\n]*\n$");
    if (oldPath != nullptr)
        setenv("LD_LIBRARY_PATH", savedPath.c_str(), 1);
    else
        unsetenv("LD_LIBRARY_PATH");
}

TEST_F(MpvPlayerTest, PlaysInRealTimeAndStandsStillWhilePaused) {
    play(*player, file("tone.mp3"));
    const auto start = std::chrono::steady_clock::now();
    const double startPosition = player->playerGetPosition(kControls);
    host.runFor(1000ms);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_NEAR(player->playerGetPosition(kControls) - startPosition, elapsed.count(), 0.15);
    // The position may lag a little behind a second on a busy machine; the text counts whole
    // seconds once one has been played.
    ASSERT_TRUE(host.runUntil([&] { return player->playerGetPosition(kControls) >= 1; }));
    EXPECT_EQ(player->playerGetPositionText(kControls), "00:01");

    player->playerPause(kControls);
    host.runFor(150ms);
    const double pausedAt = player->playerGetPosition(kControls);
    host.runFor(400ms);
    EXPECT_EQ(player->playerGetPosition(kControls), pausedAt);

    player->playerPlay(kControls);
    const auto playsOn = [&] { return player->playerGetPosition(kControls) > pausedAt + 0.15; };
    EXPECT_TRUE(host.runUntil(playsOn)) << "still at " << player->playerGetPosition(kControls);
}

// mpv plays on for a moment after a pause is asked for, and may enter a new second then: the
// report of it comes in while paused and still counts, or the position would stand at the start
// of that second after play until mpv reports the next one. Here the report waits on a busy GUI
// thread until the pause has been asked for.
TEST_F(MpvPlayerTest, ASecondReportedAfterThePauseCountsWhenPlayGoesOn) {
    play(*player, file("tone.mp3"));
    ASSERT_TRUE(host.runUntil([&] { return player->playerGetPosition(kControls) >= 0.5; }));
    std::this_thread::sleep_for(700ms);
    player->playerPause(kControls);
    host.runFor(200ms);
    const double pausedAt = player->playerGetPosition(kControls);
    player->playerPlay(kControls);
    host.runFor(500ms);
    EXPECT_GT(player->playerGetPosition(kControls), pausedAt + 0.35);
}

// While a file plays, mpv calls on the GUI thread about once a second, as the position enters a
// new second, and not on every move of the position; between those calls the position runs on in
// real time all the same (PlaysInRealTimeAndStandsStillWhilePaused).
TEST_F(MpvPlayerTest, PlayingCallsOnTheGuiThreadAboutOnceASecond) {
    play(*player, file("tone.mp3"));
    const int postedBefore = host.tasksPosted;
    const double from = player->playerGetPosition(kControls);
    host.runFor(1500ms);
    EXPECT_GT(player->playerGetPosition(kControls), from + 1.2);
    // One or two new seconds, and the odd report of something else.
    EXPECT_LE(host.tasksPosted - postedBefore, 5);
}

TEST_F(MpvPlayerTest, SeekTakesEffectAtOnceAndPlaysOnFromThere) {
    play(*player, file("tone.mp3"));
    const double length = duration(*player);

    player->playerSetPosition(kControls, 1.5);
    EXPECT_EQ(player->playerGetPosition(kControls), 1.5);
    EXPECT_EQ(player->playerGetPositionText(kControls), "00:01");
    double lowest = 1.5;
    host.runUntil(
        [&] {
            lowest = std::min(lowest, player->playerGetPosition(kControls));
            return false;
        },
        300ms);
    EXPECT_EQ(lowest, 1.5) << "a position from before the seek came back";
    EXPECT_GT(player->playerGetPosition(kControls), 1.6);

    player->playerSetPosition(kControls, -3);
    EXPECT_EQ(player->playerGetPosition(kControls), 0);

    player->playerSetPosition(kControls, 99);
    EXPECT_NEAR(player->playerGetPosition(kControls), length, 1e-3);
    host.runFor(300ms);
    EXPECT_NEAR(player->playerGetPosition(kControls), length, 1e-3) << "stays at the end";

    // Back from the end it plays on, as the transport still shows it playing.
    player->playerSetPosition(kControls, 1.0);
    EXPECT_EQ(player->playerGetPosition(kControls), 1.0);
    host.runFor(300ms);
    EXPECT_GT(player->playerGetPosition(kControls), 1.15);

    player->playerPause(kControls);
    player->playerSetPosition(kControls, 0.5);
    host.runFor(300ms);
    EXPECT_EQ(player->playerGetPosition(kControls), 0.5) << "a seek while paused stays put";
}

TEST_F(MpvPlayerTest, SeekRightAfterTheUrlWaitsForTheFile) {
    player->playerSetUrl(file("tone.mp3"));
    player->playerSetPosition(kControls, 1.2);
    EXPECT_EQ(player->playerGetPosition(kControls), 1.2);
    ASSERT_TRUE(host.runUntil([&] { return player->playerGetPosition(kControls) > 1.3; }));
    EXPECT_LT(player->playerGetPosition(kControls), 1.8);
}

// The progress tick reads the position every 10 ms and sees the end of a track when the whole
// seconds of the position reach those of the duration; that must happen whatever the length
// of the last partial second. The end comes no sooner than the track has been heard: mpv says
// that a file has ended while its sound output still holds the tail. Three players play side by
// side to keep the test short.
TEST_F(MpvPlayerTest, EveryTrackEndsAtItsWholeDuration) {
    const double lengths[] = {2.02, 2.5, 2.98};
    struct Track {
        std::unique_ptr<Player> player;
        double lastPosition = 0;
        bool wentBack = false;
        bool overran = false;
        std::optional<std::chrono::steady_clock::time_point> startedAt, endedAt;
    };
    std::vector<Track> tracks;
    testing_support::TempDir dir;
    for (double length : lengths) {
        const std::string path = dir.file(std::to_string(length) + ".mp3");
        ASSERT_TRUE(mpv_test::makeTone(path, length));
        tracks.emplace_back().player = makePlayer();
        tracks.back().player->playerSetUrl(path);
    }
    auto tick = [&] {
        bool allEnded = true;
        for (Track& t : tracks) {
            const double position = t.player->playerGetPosition(kControls);
            const double length = duration(*t.player);
            t.wentBack = t.wentBack || position < t.lastPosition;
            t.overran = t.overran || (length > 0 && position > length + 1e-3);
            t.lastPosition = position;
            const auto now = std::chrono::steady_clock::now();
            // Events may reach the player late, all at once: the earliest start that a position
            // implies is the one nearest the truth. Positions near the end are left out, as a
            // position that jumped to the end would imply a start too early.
            if (position > 0 && position < length - 0.6) {
                const auto impliedStart =
                    now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(position));
                if (!t.startedAt || impliedStart < *t.startedAt)
                    t.startedAt = impliedStart;
            }
            if (!t.endedAt && length > 0 && position >= length - 1e-3)
                t.endedAt = now;
            allEnded = allEnded && t.endedAt;
        }
        return allEnded;
    };
    ASSERT_TRUE(host.runUntil(
        [&] {
            host.runFor(10ms);
            return tick();
        },
        6s));
    host.runFor(200ms);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Player& p = *tracks[i].player;
        SCOPED_TRACE(lengths[i]);
        EXPECT_FALSE(tracks[i].wentBack);
        EXPECT_FALSE(tracks[i].overran);
        EXPECT_NEAR(p.playerGetPosition(kControls), duration(p), 1e-3) << "not held at the end";
        ASSERT_TRUE(tracks[i].startedAt && tracks[i].endedAt);
        EXPECT_GE(std::chrono::duration<double>(*tracks[i].endedAt - *tracks[i].startedAt).count(),
                  lengths[i] - 0.2)
            << "the end came before the tail was heard";
        EXPECT_EQ(p.playerGetPositionText(kControls),
                  p.playerGetDurationText(p.playerGetCurrentMedia()));
    }
}

// Paused in its last moments, while the sound output still holds the tail, a track stands still
// and does not end; played on, it ends.
TEST_F(MpvPlayerTest, APauseInTheTailHoldsThePosition) {
    play(*player, file("tone.mp3"));
    const double length = duration(*player);
    ASSERT_TRUE(
        host.runUntil([&] { return player->playerGetPosition(kControls) >= length - 0.15; }, 5s));
    player->playerPause(kControls);
    const double paused = player->playerGetPosition(kControls);
    host.runFor(500ms);
    EXPECT_NEAR(player->playerGetPosition(kControls), paused, 0.02);
    EXPECT_LT(player->playerGetPosition(kControls), length);
    player->playerPlay(kControls);
    EXPECT_TRUE(
        host.runUntil([&] { return player->playerGetPosition(kControls) >= length - 1e-3; }, 2s));
}

// A seek into a track's last moments plays them: the end comes when they have been heard.
TEST_F(MpvPlayerTest, ASeekIntoTheTailPlaysItToTheEnd) {
    play(*player, file("tone.mp3"));
    const double length = duration(*player);
    host.runFor(300ms);
    player->playerSetPosition(kControls, length - 0.3);
    const auto sought = std::chrono::steady_clock::now();
    ASSERT_TRUE(
        host.runUntil([&] { return player->playerGetPosition(kControls) >= length - 1e-3; }, 3s));
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - sought).count(),
              0.25);
}

// A track that has played to its end stops there; play starts it again from its start, after a
// pause at the end as well.
TEST_F(MpvPlayerTest, PlayAtTheEndStartsTheTrackAgain) {
    for (const bool pausedFirst : {false, true}) {
        SCOPED_TRACE(pausedFirst ? "paused at the end" : "at the end");
        play(*player, file("tone.mp3"));
        const double length = duration(*player);
        ASSERT_TRUE(host.runUntil(
            [&] { return player->playerGetPosition(kControls) >= length - 1e-3; }, 5s));
        host.runFor(300ms); // the last of the tail heard
        if (pausedFirst)
            player->playerPause(kControls);
        player->playerPlay(kControls);
        EXPECT_LT(player->playerGetPosition(kControls), 0.1);
        EXPECT_TRUE(host.runUntil(
            [&] {
                const double position = player->playerGetPosition(kControls);
                return position > 0.3 && position < length - 0.5;
            },
            3s));
    }
}

TEST_F(MpvPlayerTest, AFileThatCannotPlayLeavesNothingLoaded) {
    for (const char* name : {"missing.mp3", "garbage.mp3"}) {
        SCOPED_TRACE(name);
        play(*player, file("tone.mp3"));
        player->playerSetUrl(file(name));
        EXPECT_TRUE(host.runUntil([&] {
            return Player::playerMediaIsEmpty(player->playerGetCurrentMedia());
        })) << name;
        EXPECT_EQ(player->playerGetPosition(kControls), 0) << name;
        EXPECT_EQ(player->playerGetPositionText(kControls), "") << name;
    }
    play(*player, file("tone.mp3")); // and the next good file plays again
}

// The empty URL closes the media; a player that has not brought mpv up has nothing to close and
// does not bring it up for that.
TEST_F(MpvPlayerTest, TheEmptyUrlDoesNotStartMpv) {
    const int threadsBefore = threadCount();
    auto fresh = makePlayer();
    fresh->playerSetUrl("");
    EXPECT_EQ(threadCount(), threadsBefore);
    EXPECT_TRUE(Player::playerMediaIsEmpty(fresh->playerGetCurrentMedia()));
}

// A drain that mpv's thread posted is still waiting when the player goes; it then runs and must do
// nothing (under ASan a use of the gone player aborts the test).
TEST_F(MpvPlayerTest, DestroyedWhileMpvStillHasEventsToDeliver) {
    player->playerSetUrl(file("tone.mp3"));
    ASSERT_TRUE(host.waitForTask()) << "mpv posted no events";
    player.reset();
    ASSERT_GT(host.pendingTasks(), 0u);
    host.runFor(50ms);
    EXPECT_EQ(host.pendingTasks(), 0u);
}

} // namespace

// The exact position is followed only until it first moves after a start of playback: each of
// its reports wakes the GUI thread, a few dozen a second. Whatever came before (seeks while it is
// followed, a pause before the first move, the end, a paused start, another file), once playing
// goes on the GUI thread is called about once a second again.
TEST_F(MpvPlayerTest, AfterAnyStartOfPlaybackTheGuiThreadIsCalledAboutOnceASecond) {
    const std::string track = file("long.mp3");
    ASSERT_TRUE(mpv_test::makeTone(track, 12));
    const auto playsQuietly = [&](const char* after) {
        host.runFor(800ms);
        const int postedBefore = host.tasksPosted;
        const double from = player->playerGetPosition(kControls);
        host.runFor(1500ms);
        EXPECT_GT(player->playerGetPosition(kControls), from + 1.2) << after;
        EXPECT_LE(host.tasksPosted - postedBefore, 5) << after;
    };
    play(*player, track);
    player->playerSetPosition(kControls, 3);
    host.runFor(5ms);
    player->playerSetPosition(kControls, 4);
    playsQuietly("a seek while the last one had not moved yet");
    player->playerSetPosition(kControls, 5);
    player->playerPause(kControls);
    host.runFor(300ms);
    player->playerPlay(kControls);
    playsQuietly("a pause before the first move");
    player->playerSetPosition(kControls, 99);
    host.runFor(300ms);
    player->playerPlay(kControls);
    playsQuietly("play after a seek to the end");
    player->playerSetUrl(track);
    host.runFor(5ms);
    player->playerSetUrl(file("garbage.mp3"));
    host.runFor(300ms);
    player->playerSetUrl(track);
    playsQuietly("a file that cannot play between two others");

    platform::PlayerSettingsSpec pausedStart;
    pausedStart.autoStart = false;
    player = platform::mpv::createMpvPlayer(host, kVideoControl, pausedStart);
    player->playerSetUrl(track);
    host.runFor(500ms);
    player->playerPlay(kControls);
    playsQuietly("a paused start");
}

// A paused start also starts playback, and the clock waits for mpv's position to move from
// there once play goes on: until a report of the move has been taken in, the position stands at
// the start.
TEST_F(MpvPlayerTest, AfterAPausedStartThePositionWaitsForMpvsToMove) {
    platform::PlayerSettingsSpec pausedStart;
    pausedStart.autoStart = false;
    player = platform::mpv::createMpvPlayer(host, kVideoControl, pausedStart);
    player->playerSetUrl(file("tone.mp3"));
    ASSERT_TRUE(host.runUntil([&] { return duration(*player) > 0; }));
    host.runFor(300ms);
    player->playerPlay(kControls);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(player->playerGetPosition(kControls), 0);
    EXPECT_TRUE(host.runUntil([&] { return player->playerGetPosition(kControls) > 0.1; }));
}
