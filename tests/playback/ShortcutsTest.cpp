/*
 * Drives the keyboard shortcuts by firing key events at the main window, then reads the outcome
 * back from the controls, the player and the app's state. The feedback log serves as the trace: a
 * test notes its size, presses a key and compares what was appended since. Keys and mouse handlers
 * work on the same playState, playlistIndex and timers, so the presses within a test build on each
 * other and their order matters.
 */
#include "playback/PlaybackFixture.h"

#include "playback/Shortcuts.h"

#include <string>
#include <vector>

namespace {

using namespace form;
using platform::EventType;
using platform::PlayerRef;
using testing_support::PlaybackFixture;

class ShortcutsTest : public PlaybackFixture {
  protected:
    // Sends a whole event instead of calling HandleShortcutKey, so the route from the window to
    // the handler is tested too.
    void press(int keyCode, int modifiers = 0) {
        platform::Event key;
        key.type = EventType::KeyDown;
        key.control = MainWindow;
        key.keyCode = keyCode;
        key.modifiers = modifiers;
        ui.fire(key);
    }
    // What the prologue of every key undoes.
    void forgetPrologue() {
        // Both values must differ from what expectPrologueRan looks for. Otherwise a timer still
        // at 20 from an earlier key would let the check pass without the prologue having run.
        ui.setTimerPeriod(窗口栏出现消失时钟, 0);
        platform::Player::playerRelease(app.state.playerControls);
    }
    // Proves something only when forgetPrologue came before the key.
    void expectPrologueRan() {
        EXPECT_EQ(ui.getTimerPeriod(窗口栏出现消失时钟), 20);
        EXPECT_EQ(app.state.playerControls.kind, PlayerRef::Kind::Controls);
    }
};

// Ctrl, Shift and Alt change nothing: the same keys in a row give the same results with any of
// them held.
class ShortcutModifiersTest : public ShortcutsTest, public ::testing::WithParamInterface<int> {};

// One chain of presses: position, volume and row carry over, so a step added in the middle shifts
// the numbers after it.
TEST_P(ShortcutModifiersTest, EveryKeyWithMediaLoaded) {
    const int modifiers = GetParam();
    startWithPlaylist({"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"});
    doubleClickPlaylistRow(1);
    player.advance(10.0);
    // The tick makes the app take over the song's duration, which the seek keys need to draw the
    // played part of the bar.
    tick();

    press(KeyRight, modifiers);
    EXPECT_DOUBLE_EQ(player.position, 11.0);
    EXPECT_EQ(lastFeedback(), "上调播放进度至00:11");
    press(KeyLeft, modifiers);
    EXPECT_DOUBLE_EQ(player.position, 10.0);
    EXPECT_EQ(lastFeedback(), "下调播放进度至00:10");

    press(KeyUp, modifiers);
    EXPECT_EQ(player.volume, 51);
    EXPECT_EQ(lastFeedback(), "增大音量至51");
    // Two steps down lead from 51 to 49. A single one would end at the starting 50, which an
    // untouched bar or label could show as well.
    press(KeyDown, modifiers);
    press(KeyDown, modifiers);
    EXPECT_EQ(player.volume, 49);
    EXPECT_EQ(ui.getBarPosition(音量进度条), 49);
    EXPECT_EQ(ui.getCaption(音量标签), "音量49");
    EXPECT_EQ(lastFeedback(), "减小音量至49");
    EXPECT_EQ(sound(), "49");

    press(KeyPageDown, modifiers);
    EXPECT_EQ(player.url, "/m/b.mp3");
    press(KeyPageUp, modifiers);
    EXPECT_EQ(player.url, "/m/a.mp3");
    EXPECT_EQ(app.state.playlistIndex, 1);

    press(KeySpace, modifiers);
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(lastFeedback(), "暂停");
    // The song has to play again here, or the pause that Home causes at the end would not show.
    press(KeySpace, modifiers);
    EXPECT_TRUE(player.playing);

    ui.placement = platform::PlacementMaximised;
    press(KeyEscape, modifiers);
    EXPECT_EQ(ui.placement, platform::PlacementNormal);
    EXPECT_EQ(lastFeedback(), "恢复主窗口");

    ui.setVisible(设置外形框, true);
    // End hides the feedback line and empties its caption, so its message is read from the log
    // itself.
    press(KeyEnd, modifiers);
    EXPECT_FALSE(ui.isVisible(设置外形框));
    EXPECT_EQ(app.state.feedbackLog.back(), "一键隐藏");

    // Home comes last because it hides the main window.
    press(KeyHome, modifiers);
    EXPECT_FALSE(ui.isVisible(MainWindow));
    EXPECT_FALSE(player.playing);
}

// No modifier, each of three bits alone, and all three together: 1 + 2 + 4 = 7.
INSTANTIATE_TEST_SUITE_P(Modifiers, ShortcutModifiersTest, ::testing::Values(0, 1, 2, 4, 7));

// With nothing loaded only Space (the list panel), Left and Right (the transport comes into
// view), Up and Down (`sound` keeps the bar's volume, not the player's own), Home and End do
// anything; the prologue runs for every key, also for keys that are none of the ten.
TEST_F(ShortcutsTest, KeysWithNothingLoaded) {
    // Must be written before the start, which reads it into the bar. With 80 in the bar and 37 in
    // the player, a key that copied one to the other would be caught by the checks after the loop.
    writeFile("config/set.ini", "[set]\nsound=80\n");
    startWithPlaylist({"/m/a.mp3"});
    player.volume = 37; // the player's own volume, not the bar's
    const int bar = ui.getBarPosition(音量进度条);
    ASSERT_EQ(bar, 80);
    const std::string volumeCaption = ui.getCaption(音量标签);
    struct Case {
        int key;
        std::vector<std::string> messages;
    };
    // The order counts: Space toggles the panel, so its first press opens the list and its second
    // hides it, and Home stands last because it hides the window. Escape logs nothing as the
    // window is not maximised.
    const Case cases[] = {
        {'A', {}},
        {112, {}},
        {13, {}},
        {KeyEscape, {}},
        {KeyUp, {}},
        {KeyDown, {}},
        {KeyLeft, {}},
        {KeyRight, {}},
        {KeySpace, {"弹出列表"}},
        {KeySpace, {"隐藏列表"}},
        {KeyEnd, {"一键隐藏"}},
        {KeyHome, {"关闭主窗口"}},
    };
    for (const Case& c : cases) {
        forgetPrologue();
        // Hidden again for each key, since what Left brought into view would otherwise still be
        // visible when the next key is checked.
        for (Ctl control : {下, 上, 歌曲长度标签, 时间标签, 音乐控制, 上一首, 下一首})
            ui.setVisible(control, false);
        const std::size_t before = app.state.feedbackLog.size();
        press(c.key, 2);
        expectPrologueRan();
        EXPECT_EQ(messagesSince(before), c.messages) << c.key;
        const bool seekKey = c.key == KeyLeft || c.key == KeyRight;
        for (Ctl control : {下, 上, 歌曲长度标签, 时间标签, 音乐控制})
            EXPECT_EQ(ui.isVisible(control), seekKey) << c.key << " " << control;
        // The seek keys bring the bar and its labels into view, but not these two.
        EXPECT_FALSE(ui.isVisible(上一首));
        EXPECT_FALSE(ui.isVisible(下一首));
    }
    EXPECT_FALSE(player.loaded);
    EXPECT_EQ(player.volume, 37);
    EXPECT_EQ(sound(), "80");
    EXPECT_EQ(ui.getBarPosition(音量进度条), bar);
    EXPECT_EQ(ui.getCaption(音量标签), volumeCaption);
    EXPECT_EQ(ui.placement, platform::PlacementNormal);
    EXPECT_FALSE(ui.isVisible(MainWindow));
    // With nothing loaded Space goes to the list panel, so playState keeps its starting value.
    EXPECT_EQ(app.state.playState, 0);
}

// One press of a page key, with the state before and after. Rows count from 1, and startIndex may
// be 0 or lie beyond the last row.
struct RowStepCase {
    int rows;
    int startIndex;
    int key;
    int index;       // playlistIndex afterwards
    std::string url; // what plays then; "" for nothing
};

class ShortcutRowStepTest : public ShortcutsTest,
                            public ::testing::WithParamInterface<RowStepCase> {};

TEST_P(ShortcutRowStepTest, PageKeysWrapAroundThePlaylist) {
    const RowStepCase& c = GetParam();
    std::vector<std::string> paths;
    // The letter tells the row: row 2 is /m/b.mp3, so the URL shows which row was played.
    for (int i = 0; i < c.rows; ++i)
        paths.push_back("/m/" + std::string(1, static_cast<char>('a' + i)) + ".mp3");
    startWithPlaylist(paths);
    // Set directly, because an index such as 5 among three rows has no row that could be clicked.
    app.state.playlistIndex = c.startIndex;
    // Both lists start hidden, so the check below shows that a page key opens the first one and
    // leaves the second alone.
    ui.setVisible(列表框1, false);
    ui.setVisible(列表框2, false);
    const std::size_t before = app.state.feedbackLog.size();
    press(c.key);
    EXPECT_EQ(app.state.playlistIndex, c.index);
    EXPECT_EQ(ui.getSelectedRow(列表框1), c.index <= c.rows ? c.index : -1); // a missing row: none
    EXPECT_TRUE(ui.isVisible(列表框1));
    EXPECT_FALSE(ui.isVisible(列表框2));
    EXPECT_FALSE(ui.isVisible(清空1));
    // The step is reported even when it hits no row; the play message follows only when a song is
    // found. substr(3) cuts off "/m/", so /m/c.mp3 is announced as c.mp3.
    std::vector<std::string> expected{c.key == KeyPageDown ? "下一首" : "上一首"};
    if (!c.url.empty())
        expected.push_back("播放" + c.url.substr(3));
    EXPECT_EQ(messagesSince(before), expected);
    EXPECT_EQ(player.url, c.url);
    // The media of the new song is the one held.
    EXPECT_EQ(platform::Player::playerMediaIsEmpty(app.state.currentMedia), c.url.empty());
}

// PageDown adds one and goes to 1 when that passes the last row: 5 of 3 gives 6, hence 1. PageUp
// goes to the last row from 1 or 0, and otherwise subtracts one without a check against the row
// count: 5 of 3 gives 4, where nothing plays. In an empty list PageDown therefore ends at 1 and
// PageUp at 0.
INSTANTIATE_TEST_SUITE_P(Rows, ShortcutRowStepTest,
                         ::testing::Values(RowStepCase{3, 3, KeyPageDown, 1, "/m/a.mp3"},
                                           RowStepCase{3, 1, KeyPageUp, 3, "/m/c.mp3"},
                                           RowStepCase{3, 1, KeyPageDown, 2, "/m/b.mp3"},
                                           RowStepCase{3, 0, KeyPageDown, 1, "/m/a.mp3"},
                                           RowStepCase{3, 0, KeyPageUp, 3, "/m/c.mp3"},
                                           RowStepCase{0, 0, KeyPageDown, 1, ""},
                                           RowStepCase{0, 0, KeyPageUp, 0, ""},
                                           RowStepCase{3, 5, KeyPageDown, 1, "/m/a.mp3"},
                                           RowStepCase{3, 5, KeyPageUp, 4, ""}));

TEST_F(ShortcutsTest, PreviousAndNextLabelsStepLikeThePageKeys) {
    startWithPlaylist({"/m/a.mp3", "/m/b.mp3"});
    // No row is current yet, so the first step lands on row 1, not row 2.
    ui.fire(EventType::LeftDown, 下一首);
    EXPECT_EQ(player.url, "/m/a.mp3");
    ui.fire(EventType::LeftDown, 下一首);
    EXPECT_EQ(player.url, "/m/b.mp3");
    ui.fire(EventType::LeftDown, 上一首);
    EXPECT_EQ(player.url, "/m/a.mp3");
    EXPECT_EQ(messagesSince(app.state.feedbackLog.size() - 2),
              (std::vector<std::string>{"上一首", "播放a.mp3"}));
}

// A new song comes while paused, but the transport still shows the pause until Space.
TEST_F(ShortcutsTest, PageDownWhilePausedKeepsThePausedTransport) {
    startWithPlaylist({"/m/a.mp3", "/m/b.mp3"});
    doubleClickPlaylistRow(1);
    clickPlayPause();
    ASSERT_EQ(app.state.playState, 1);
    press(KeyPageDown);
    EXPECT_EQ(player.url, "/m/b.mp3");
    EXPECT_TRUE(player.playing);
    EXPECT_TRUE(showsPausedPictures());
    EXPECT_EQ(app.state.playState, 1);
    EXPECT_EQ(ui.getTimerPeriod(进度条时钟), 0);
    // playState, not the player, decides what Space does: it is still 1 although the song runs, so
    // this press takes the play branch and starts the progress timer.
    press(KeySpace);
    EXPECT_EQ(lastFeedback(), "播放");
    EXPECT_TRUE(showsPlayingPictures());
    EXPECT_EQ(app.state.playState, 2);
    EXPECT_EQ(ui.getTimerPeriod(进度条时钟), 10);
}

// The seek keys pass a position before the start or past the end on unchanged, and draw the
// played part of the bar from what the player holds afterwards.
TEST_F(ShortcutsTest, SeekKeysResumeAndPassThePositionOn) {
    // Set before the double click, since it applies to the next song loaded. On the 512-pixel bar
    // used below, 256 seconds make exactly two pixels a second.
    player.nextDuration = 256.0;
    startWithPlaylist({"/m/a.mp3"});
    doubleClickPlaylistRow(1);
    clickPlayPause(); // paused; the tick has not run, so durationSeconds is still 0
    ASSERT_EQ(app.state.playState, 1);
    player.position = 0.4;
    press(KeyLeft);
    // 0.4 - 1 = -0.6 reaches the player as it is; positionAsked keeps the request apart from the
    // position held afterwards.
    EXPECT_DOUBLE_EQ(player.positionAsked, -0.6);
    // A seek key also ends the pause, unlike a press on the bar, which leaves it in place.
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(app.state.playState, 2);
    EXPECT_TRUE(showsPlayingPictures());
    EXPECT_EQ(ui.getTimerPeriod(进度条时钟), 10);
    EXPECT_EQ(lastFeedback(), "下调播放进度至00:00");

    // Without a duration there is no share to draw, so the width has to be 0 and must not come
    // from a division by zero.
    app.state.durationSeconds = 0;
    press(KeyRight);
    EXPECT_EQ(ui.getWidth(上), 0);

    tick(); // durationSeconds 256
    ui.setWidth(下, 512);
    player.position = 99.5;
    press(KeyRight);
    EXPECT_EQ(ui.getWidth(上), 201); // 100.5 / 256 * 512
    // The time label follows the end of the played part, and its text drops the fraction: 100.5 s
    // reads 01:40.
    EXPECT_EQ(ui.getLeft(时间标签), ui.getLeft(上) + 201);
    EXPECT_EQ(ui.getCaption(时间标签), "01:40");

    player.position = 255.5;
    press(KeyRight);
    EXPECT_DOUBLE_EQ(player.positionAsked, 256.5);
    // Drawn from the 256 s the player holds: 256 / 256 * 512 = 512. The 256.5 s asked for would
    // give 513.
    EXPECT_EQ(ui.getWidth(上), 512);
    EXPECT_EQ(lastFeedback(), "上调播放进度至04:16");
}

// The player holds its volume within 0..100: a step past either end shows and stores the volume
// it reports, and the volume stays on the following ticks.
TEST_F(ShortcutsTest, VolumeKeysStopAtTheEnds) {
    startWithPlaylist({"/m/a.mp3"});
    doubleClickPlaylistRow(1);
    struct Case {
        int startVolume;
        int key;
        int volume;
        std::string message;
    };
    const Case cases[] = {
        {100, KeyUp, 100, "增大音量至100"},
        {0, KeyDown, 0, "减小音量至0"},
        {99, KeyUp, 100, "增大音量至100"},
        {1, KeyDown, 0, "减小音量至0"},
    };
    for (const Case& c : cases) {
        // Only the player is set; the bar still shows the case before. In the second case it
        // stands at 100, so a step taken from the bar would give 99 instead of 0.
        player.volume = c.startVolume;
        press(c.key);
        EXPECT_EQ(player.volume, c.volume);
        EXPECT_EQ(ui.getBarPosition(音量进度条), c.volume);
        EXPECT_EQ(ui.getCaption(音量标签), "音量" + std::to_string(c.volume));
        EXPECT_EQ(lastFeedback(), c.message);
        EXPECT_EQ(sound(), std::to_string(c.volume));
    }
    // From 0 to 1. A tick hands the bar's value to the player, so the 1 survives only because the
    // key moved the bar as well.
    press(KeyUp);
    tick();
    tick();
    EXPECT_EQ(player.volume, 1);
}

TEST_F(ShortcutsTest, HomeHidesTheWindowAndPausesWhatPlays) {
    startWithPlaylist({"/m/a.mp3"});
    doubleClickPlaylistRow(1);
    std::size_t before = app.state.feedbackLog.size();
    press(KeyHome);
    EXPECT_EQ(messagesSince(before), (std::vector<std::string>{"关闭主窗口", "音量置0"}));
    EXPECT_FALSE(ui.isVisible(MainWindow));
    EXPECT_FALSE(ui.shownInTaskbar);
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(player.volume, 50);
    // Home pauses the player and sets playState, but leaves the pictures and the progress timer as
    // they are during play, so it is not the same as a pause by Space.
    EXPECT_EQ(app.state.playState, 1);
    EXPECT_TRUE(showsPlayingPictures());
    EXPECT_EQ(ui.getTimerPeriod(进度条时钟), 10);

    // Once hidden, Home does nothing beyond the prologue.
    forgetPrologue();
    before = app.state.feedbackLog.size();
    press(KeyHome);
    expectPrologueRan();
    EXPECT_EQ(app.state.feedbackLog.size(), before);
}

// End, also as the tray menu's "隐藏所有" while the window is hidden.
TEST_F(ShortcutsTest, EndHidesPanelsHelpAndFeedbackLine) {
    start();
    ui.fire(EventType::Click, 帮助);
    ui.setVisible(列表框1, true);
    ui.setVisible(控制反馈标签, true);
    ui.setVisible(MainWindow, false);
    forgetPrologue();
    const std::size_t before = app.state.feedbackLog.size();
    // Called without a key event, so the result does not depend on a hidden window receiving one.
    HandleShortcutKey(app, KeyEnd, 1);
    expectPrologueRan();
    for (Ctl control : {列表框1, 列表框2, 清空1, 轮播外形框, 设置外形框, 控制反馈标签, 帮助背景,
                        帮助文字, 我知道了, 更多标签})
        EXPECT_FALSE(ui.isVisible(control)) << control;
    EXPECT_EQ(messagesSince(before), std::vector<std::string>{"一键隐藏"});
    EXPECT_EQ(ui.getCaption(控制反馈标签), "");
}

TEST_F(ShortcutsTest, EscapeRestoresOnlyAMaximisedWindow) {
    start();
    const std::size_t before = app.state.feedbackLog.size();
    press(KeyEscape);
    EXPECT_EQ(ui.placement, platform::PlacementNormal);
    // The placement alone cannot tell a restore from doing nothing; the unchanged log can.
    EXPECT_EQ(app.state.feedbackLog.size(), before);
    ui.placement = platform::PlacementMaximised;
    press(KeyEscape);
    EXPECT_EQ(ui.placement, platform::PlacementNormal);
    EXPECT_EQ(lastFeedback(), "恢复主窗口");
}

} // namespace
