#include "playback/PlaybackFixture.h"

#include <string>
#include <vector>

namespace {

using namespace form;
using platform::EventType;
using testing_support::PlaybackFixture;

class VolumeTest : public PlaybackFixture {
  protected:
    // A song is playing, with the player's volume apart from the bar's so that a handler that
    // hands the bar on shows.
    void startPlaying() {
        startWithPlaylist({"/m/a.mp3"});
        doubleClickPlaylistRow(1);
        player.volume = 77;
    }
    void pressBarAt(int x) {
        platform::Event press;
        press.type = EventType::LeftDown;
        press.control = 音量进度条;
        press.x = x;
        press.y = 8;
        press.modifiers = 2;
        ui.fire(press);
    }
    void holdTick() { ui.fire(EventType::TimerTick, 控制时钟); }
};

// The bar is 104 pixels wide: a click reaches 99 at most, and 0 at its left end is "音量0",
// not "静音".
TEST_F(VolumeTest, AClickOnTheBarSetsTheVolumeByItsPlace) {
    startPlaying();
    ASSERT_EQ(ui.getWidth(音量进度条), 104);
    const struct {
        int x;
        int volume;
    } cases[] = {{0, 0}, {103, 99}, {52, 50}, {1, 0}, {2, 1}};
    for (const auto& c : cases) {
        pressBarAt(c.x);
        EXPECT_EQ(ui.getBarPosition(音量进度条), c.volume) << c.x;
        EXPECT_EQ(ui.getCaption(音量标签), "音量" + std::to_string(c.volume));
        EXPECT_EQ(sound(), std::to_string(c.volume));
        EXPECT_EQ(lastFeedback(), "音量置" + std::to_string(c.volume));
        EXPECT_EQ(player.volume, c.volume);
    }
}

// Holding + from 98: the press does nothing yet, two ticks reach 100, later ticks only hold the
// bar there; the idle check rests until the release.
TEST_F(VolumeTest, HoldingPlusStepsUpToOneHundred) {
    startPlaying();
    ui.setBarPosition(音量进度条, 98);
    const std::size_t before = app.state.feedbackLog.size();
    ui.fire(EventType::LeftDown, 音量加);
    EXPECT_EQ(ui.getTimerPeriod(控制时钟), 50);
    EXPECT_EQ(ui.getTimerPeriod(空闲时钟), 0);
    EXPECT_EQ(ui.getBarPosition(音量进度条), 98);
    EXPECT_EQ(player.volume, 77);
    for (int i = 0; i < 4; ++i)
        holdTick();
    EXPECT_EQ(messagesSince(before), (std::vector<std::string>{"音量置99", "音量置100"}));
    EXPECT_EQ(ui.getBarPosition(音量进度条), 100);
    EXPECT_EQ(ui.getCaption(音量标签), "音量100");
    EXPECT_EQ(sound(), "100");
    EXPECT_EQ(player.volume, 100);
    ui.fire(EventType::LeftUp, 音量加);
    EXPECT_EQ(ui.getTimerPeriod(控制时钟), 0);
    EXPECT_EQ(ui.getTimerPeriod(空闲时钟), 1000);
    holdTick(); // a tick that was already on its way
    EXPECT_EQ(app.state.feedbackLog.size(), before + 2);
}

TEST_F(VolumeTest, HoldingMinusAtZeroChangesNothing) {
    startPlaying();
    ui.setBarPosition(音量进度条, 0);
    ui.setCaption(音量标签, "静音");
    const std::size_t before = app.state.feedbackLog.size();
    ui.fire(EventType::LeftDown, 音量减);
    EXPECT_EQ(ui.getTimerPeriod(控制时钟), 51);
    holdTick();
    holdTick();
    EXPECT_EQ(app.state.feedbackLog.size(), before);
    EXPECT_EQ(ui.getCaption(音量标签), "静音");
    EXPECT_EQ(sound(), "none");
    EXPECT_EQ(player.volume, 77);
    // Pressed on - and released over +: both releases stop the stepping.
    ui.fire(EventType::LeftUp, 音量加);
    EXPECT_EQ(ui.getTimerPeriod(控制时钟), 0);
    EXPECT_EQ(ui.getTimerPeriod(空闲时钟), 1000);
}

TEST_F(VolumeTest, AReleaseBeforeTheFirstTickChangesNothing) {
    startPlaying();
    ui.setBarPosition(音量进度条, 40);
    const std::size_t before = app.state.feedbackLog.size();
    ui.fire(EventType::LeftDown, 音量加);
    ui.fire(EventType::LeftUp, 音量加);
    holdTick();
    EXPECT_EQ(ui.getBarPosition(音量进度条), 40);
    EXPECT_EQ(app.state.feedbackLog.size(), before);
    EXPECT_EQ(ui.getTimerPeriod(空闲时钟), 1000);
}

// Mute is no toggle: a second press repeats it, and holding + goes on from 0.
TEST_F(VolumeTest, MuteThenHoldPlus) {
    startPlaying();
    ui.setBarPosition(音量进度条, 60);
    for (int press = 0; press < 2; ++press) {
        ui.fire(EventType::LeftDown, 静音);
        EXPECT_EQ(ui.getBarPosition(音量进度条), 0);
        EXPECT_EQ(ui.getCaption(音量标签), "静音");
        EXPECT_EQ(sound(), "0");
        EXPECT_EQ(lastFeedback(), "音量置0");
        EXPECT_EQ(player.volume, 0);
    }
    ui.fire(EventType::LeftDown, 音量加);
    holdTick();
    ui.fire(EventType::LeftUp, 音量加);
    EXPECT_EQ(ui.getBarPosition(音量进度条), 1);
    EXPECT_EQ(ui.getCaption(音量标签), "音量1");
    EXPECT_EQ(player.volume, 1);
}

// With nothing loaded the bar, label, `sound` and feedback change as ever; the player takes the
// bar at the first progress tick that finds a song.
TEST_F(VolumeTest, WithNothingLoadedThePlayerWaitsForTheTick) {
    startWithPlaylist({"/m/a.mp3"});
    player.volume = 77;
    ui.fire(EventType::LeftDown, 静音);
    EXPECT_EQ(ui.getCaption(音量标签), "静音");
    EXPECT_EQ(sound(), "0");
    EXPECT_EQ(lastFeedback(), "音量置0");
    pressBarAt(30);
    EXPECT_EQ(ui.getBarPosition(音量进度条), 28);
    EXPECT_EQ(sound(), "28");
    EXPECT_EQ(player.volume, 77);
    doubleClickPlaylistRow(1);
    tick();
    EXPECT_EQ(player.volume, 28);
}

} // namespace
