// What the player double and the mpv player answer alike: before the first file, for each load,
// for the empty URL, for seeks and for the volume. Handler tests on the double mean something only
// while they do.

#include "TestMedia.h"
#include "TestVideoHost.h"

#include "platform/FormDescription.h"
#include "platform/Text.h"
#include "platform/mpv/MpvPlatform.h"
#include "support/FakePlayer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

using platform::Player;
using platform::PlayerRef;

const PlayerRef kControls{PlayerRef::Kind::Controls, 0};
const PlayerRef kSettings{PlayerRef::Kind::Settings, 0};

// The media of the tests: 2.5 s of tone as "tone.mp3", "Loud.MP3" and "no extension".
struct FakeMedia {
    Player& player() { return fake; }
    // The duration is set before the URL, so that it is in place when the double loads the file.
    void load(const std::string& name) {
        fake.nextDuration = 2.5;
        fake.playerSetUrl("/media/" + name);
    }
    // The double has no event loop to turn, so the condition is asked once: whatever a test waits
    // for must already hold when load returns, or the wait fails at once.
    bool waitFor(const std::function<bool()>& done) { return done(); }
    void settle() {}
    testing_support::FakePlayer fake;
};

// The host is declared before the player that is built on it, so the player is destroyed first and
// never outlives its host.
struct MpvMedia {
    Player& player() { return *mpv; }
    void load(const std::string& name) { mpv->playerSetUrl(folder().file(name)); }
    bool waitFor(const std::function<bool()>& done) { return host.runUntil(done); }
    // Lets mpv report whatever it still would.
    void settle() { host.runFor(std::chrono::milliseconds(300)); }

    // The folder is made at the first call and shared by the later tests of the process, so ffmpeg
    // runs once for them. The expectation stands outside the initialiser and is checked at each
    // call, so a tone that could not be made shows in each test that loads a file.
    static testing_support::TempDir& folder() {
        static testing_support::TempDir media;
        static const bool made = [] {
            const bool toneMade = mpv_test::makeTone(media.file("tone.mp3"), 2.5);
            std::filesystem::copy_file(media.file("tone.mp3"), media.file("Loud.MP3"));
            std::filesystem::copy_file(media.file("tone.mp3"), media.file("no extension"));
            return toneMade;
        }();
        EXPECT_TRUE(made) << "ffmpeg made no tone";
        return media;
    }
    mpv_test::TestVideoHost host;
    std::unique_ptr<Player> mpv =
        platform::mpv::createMpvPlayer(host, 56, platform::PlayerSettingsSpec{});
};

// Each test gets a fresh fixture, and with it a player that has loaded nothing yet. The base class
// depends on the type parameter, so the test bodies must reach its members through this->.
template <class Media> class PlayerContract : public testing::Test {
  protected:
    std::string itemInfo(const char* name) {
        return player.playerItemInfo(player.playerGetCurrentMedia(), name);
    }
    // A load may return before the length of the media is known; until then the item info is
    // empty. Tests wait here before they read or seek by the duration.
    bool waitForDuration() {
        return media.waitFor([&] { return !itemInfo("Duration").empty(); });
    }

    // The media must stay above the reference: members are initialised in this order, and the
    // reference is taken from the media.
    Media media;
    Player& player = media.player();
};

using Players = testing::Types<FakeMedia, MpvMedia>;
TYPED_TEST_SUITE(PlayerContract, Players);

// Play, pause and a seek without a media leave no trace: the position set to 12 still reads 0. The
// volume already has a value, 50.
TYPED_TEST(PlayerContract, HoldsNothingBeforeTheFirstFile) {
    Player& p = this->player;
    p.playerPlay(kControls);
    p.playerPause(kControls);
    p.playerSetPosition(kControls, 12);
    EXPECT_TRUE(Player::playerMediaIsEmpty(p.playerGetCurrentMedia()));
    EXPECT_EQ(p.playerGetPosition(kControls), 0);
    EXPECT_EQ(p.playerGetPositionText(kControls), "");
    EXPECT_EQ(p.playerGetDurationText(p.playerGetCurrentMedia()), "");
    EXPECT_EQ(this->itemInfo("Duration"), "");
    EXPECT_EQ(this->itemInfo("FileType"), "");
    EXPECT_EQ(p.playerGetVolume(kSettings), 50);
}

TYPED_TEST(PlayerContract, EachLoadIsANewMediaThatAnEarlierReferenceDoesNotReach) {
    const struct {
        const char* name;
        const char* fileType;
    } cases[] = {{"tone.mp3", "mp3"}, {"Loud.MP3", "MP3"}, {"no extension", ""}};
    Player& p = this->player;
    // In the first round this is a reference no load has given out; from the second on it is the
    // media just replaced. Both must answer with empty text.
    PlayerRef previous;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->media.load(c.name);
        const PlayerRef current = p.playerGetCurrentMedia();
        // Checked before the wait: the new media is there as soon as the load returns, even if its
        // duration is not.
        ASSERT_FALSE(Player::playerMediaIsEmpty(current));
        EXPECT_NE(current.media, previous.media);
        ASSERT_TRUE(this->waitForDuration());
        // ffmpeg's mp3 encoder pads the last frame: 2.5 s of tone lasts about 2.53 s.
        EXPECT_NEAR(platform::toNumber(this->itemInfo("Duration")), 2.5, 0.1);
        // The text drops the fraction rather than rounding it: 2.53 s reads 00:02, not 00:03.
        EXPECT_EQ(p.playerGetDurationText(current), "00:02");
        EXPECT_EQ(this->itemInfo("FileType"), c.fileType);
        EXPECT_EQ(this->itemInfo("Author"), "");
        EXPECT_EQ(p.playerItemInfo(previous, "FileType"), "");
        EXPECT_EQ(p.playerItemInfo(previous, "Duration"), "");
        EXPECT_EQ(p.playerGetDurationText(previous), "");
        previous = current;
    }
}

// The empty URL closes the media: nothing is loaded, even a moment later, and the next file
// loads as usual.
TYPED_TEST(PlayerContract, TheEmptyUrlClosesTheMedia) {
    Player& p = this->player;
    this->media.load("tone.mp3");
    ASSERT_TRUE(this->waitForDuration());
    const PlayerRef closed = p.playerGetCurrentMedia();
    p.playerSetUrl("");
    // The first look comes straight after the call, the second once mpv has had time to report, so
    // a late event of the closed file cannot bring it back unnoticed.
    for (int look = 0; look < 2; ++look) {
        EXPECT_TRUE(Player::playerMediaIsEmpty(p.playerGetCurrentMedia()));
        EXPECT_EQ(p.playerGetPosition(kControls), 0);
        EXPECT_EQ(p.playerGetPositionText(kControls), "");
        EXPECT_EQ(p.playerGetDurationText(closed), "");
        this->media.settle();
    }
    this->media.load("tone.mp3");
    ASSERT_TRUE(this->waitForDuration());
    EXPECT_EQ(this->itemInfo("FileType"), "mp3");
}

TYPED_TEST(PlayerContract, ASeekReadsBackAtOnceWithinTheMedia) {
    Player& p = this->player;
    this->media.load("tone.mp3");
    ASSERT_TRUE(this->waitForDuration());
    // Paused, the position cannot run on between the seek and the read, which may differ by a
    // millisecond at most.
    p.playerPause(kControls);
    const double length = platform::toNumber(this->itemInfo("Duration"));
    // Seeks outside the media stop at its ends: -3 reads 0 and 99 reads the length. The last case
    // seeks back from the end, which must work as well.
    const struct {
        double set;
        double read;
        const char* text;
    } cases[] = {{1.5, 1.5, "00:01"}, {-3, 0, "00:00"}, {99, length, "00:02"}, {0.5, 0.5, "00:00"}};
    for (const auto& c : cases) {
        p.playerSetPosition(kControls, c.set);
        EXPECT_NEAR(p.playerGetPosition(kControls), c.read, 1e-3) << c.set;
        EXPECT_EQ(p.playerGetPositionText(kControls), c.text) << c.set;
    }
}

// A media at its end stands there; play starts it again from its start.
TYPED_TEST(PlayerContract, PlayAtTheEndStartsFromTheStart) {
    Player& p = this->player;
    this->media.load("tone.mp3");
    ASSERT_TRUE(this->waitForDuration());
    const double length = platform::toNumber(this->itemInfo("Duration"));
    p.playerSetPosition(kControls, length);
    this->media.settle();
    // The media was not paused, so this shows that reaching the end neither rewinds nor closes it.
    EXPECT_NEAR(p.playerGetPosition(kControls), length, 1e-3);
    p.playerPlay(kControls);
    // Read straight after play, with no wait between: the return to the start must show at once.
    EXPECT_NEAR(p.playerGetPosition(kControls), 0, 1e-3);
    EXPECT_EQ(p.playerGetPositionText(kControls), "00:00");
}

TYPED_TEST(PlayerContract, VolumeIsHeldWithinItsRangeAndKeptOverALoad) {
    Player& p = this->player;
    // Set before any file is loaded, so the value has to survive the first load.
    p.playerSetVolume(kSettings, 70);
    EXPECT_EQ(p.playerGetVolume(kSettings), 70);
    this->media.load("tone.mp3");
    ASSERT_TRUE(this->waitForDuration());
    EXPECT_EQ(p.playerGetVolume(kSettings), 70);
    // Values outside 0 to 100 are held at the nearer end, 150 at 100 and -5 at 0; both ends
    // themselves are kept as they are.
    const struct {
        int set;
        int read;
    } cases[] = {{30, 30}, {150, 100}, {-5, 0}, {100, 100}, {0, 0}};
    for (const auto& c : cases) {
        p.playerSetVolume(kSettings, c.set);
        EXPECT_EQ(p.playerGetVolume(kSettings), c.read) << c.set;
    }
}

} // namespace
