#include "TestMedia.h"
#include "TestVideoHost.h"

#include "platform/Text.h"
#include "platform/mpv/MpvPlatform.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;
using platform::Player;
using platform::PlayerRef;

const PlayerRef kControls{PlayerRef::Kind::Controls, 0};

struct Rgb {
    int red, green, blue;
};
Rgb rgbOf(std::uint32_t pixel) {
    return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
            static_cast<int>(pixel & 0xff)};
}
bool isBlue(Rgb c) {
    return c.blue > 200 && c.red < 40 && c.green < 40;
}
bool isBlack(Rgb c) {
    return c.blue < 20 && c.red < 20 && c.green < 20;
}

class MpvVideoTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        media_ = new testing_support::TempDir;
        ASSERT_TRUE(mpv_test::makeColourClip(media_->file("blue-4x3.mp4"), 3, "blue", "320x240"));
        ASSERT_TRUE(mpv_test::makeTone(media_->file("tone.mp3"), 3));
    }
    static void TearDownTestSuite() { delete media_; }

    void play(const std::string& name) {
        player->playerSetUrl(media_->file(name));
        ASSERT_TRUE(host.runUntil([&] { return player->playerGetPosition(kControls) > 0.3; }));
    }

    static inline testing_support::TempDir* media_ = nullptr;
    mpv_test::TestVideoHost host;
    std::unique_ptr<Player> player =
        platform::mpv::createMpvPlayer(host, 56, platform::PlayerSettingsSpec{});
};

// Stretched to fit, a 4:3 clip in a 16:9 control fills its height in its own proportions, with
// black bars beside it: 240 of the 320 pixels, from 40 to 280.
TEST_F(MpvVideoTest, VideoIsDrawnIntoTheControlInItsOwnProportions) {
    play("blue-4x3.mp4");
    ASSERT_TRUE(host.runUntil([&] { return host.framesDrawn > 3; }));
    const PlayerRef media = player->playerGetCurrentMedia();
    EXPECT_EQ(player->playerItemInfo(media, "FileType"), "mp4");
    EXPECT_NEAR(platform::toNumber(player->playerItemInfo(media, "Duration")), 3, 0.1);

    const auto at = [&](int x, int y) { return rgbOf(host.pixels[y * host.frameWidth + x]); };
    for (int y : {2, 90, 177}) {
        for (int x : {2, 36, 284, 317})
            EXPECT_TRUE(isBlack(at(x, y))) << x << ", " << y;
        for (int x : {44, 160, 276})
            EXPECT_TRUE(isBlue(at(x, y))) << x << ", " << y;
    }
}

// Drawing a frame on the GUI thread takes only the drawing: the thread is not held until the
// frame's display time, which would leave it blocked for most of each frame's period and the
// window slow to answer while a video plays (it was 96 % of the time at 25 frames a second).
// The bound is loose on purpose: it tells blocking from drawing, even on a loaded machine.
TEST_F(MpvVideoTest, DrawingAFrameDoesNotHoldTheGuiThreadUntilItIsDue) {
    play("blue-4x3.mp4");
    const int drawnBefore = host.framesDrawn;
    host.timeDrawing = {};
    const auto start = std::chrono::steady_clock::now();
    host.runFor(1500ms);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GT(host.framesDrawn - drawnBefore, 20);
    EXPECT_LT(host.timeDrawing, elapsed / 2);
}

TEST_F(MpvVideoTest, AnAudioFileDrawsNoFrames) {
    play("tone.mp3");
    host.runFor(300ms);
    EXPECT_EQ(host.framesDrawn, 0);
}

// At the end of the program the control stops showing the player's frames, and what mpv had
// posted by then finds nothing to do and is gone.
TEST_F(MpvVideoTest, TheControlLetsGoOfTheFramesWithThePlayer) {
    play("blue-4x3.mp4");
    ASSERT_NE(host.frames, nullptr);
    player.reset();
    EXPECT_EQ(host.frames, nullptr);
    const int drawn = host.framesDrawn;
    host.runFor(200ms);
    EXPECT_EQ(host.framesDrawn, drawn);
    EXPECT_EQ(host.pendingTasks(), 0u);
}

} // namespace
