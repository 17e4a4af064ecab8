#include "playback/PlaybackFixture.h"

#include "playback/TimeText.h"

namespace {

using namespace form;
using platform::EventType;
using testing_support::PlaybackFixture;

using TransportTest = PlaybackFixture;

TEST_F(TransportTest, DoubleClickPlaysTheRowAndClosesTheListsAfterTwoSeconds) {
    startWithPlaylist({"/m/a.mp3", "/m/b.mp3"});
    EXPECT_TRUE(showsPausedPictures());
    ui.setVisible(列表框1, true);
    ui.setVisible(列表框2, true);
    bool listsShownDuringWait = false;
    ui.onWait = [&](int) { listsShownDuringWait = ui.isVisible(列表框1); };
    doubleClickPlaylistRow(2);
    EXPECT_EQ(player.urlsPlayed, std::vector<std::string>{"/m/b.mp3"});
    EXPECT_EQ(lastFeedback(), "播放b.mp3");
    EXPECT_TRUE(showsPlayingPictures());
    EXPECT_EQ(ui.getTimerPeriod(进度条时钟), 10);
    EXPECT_FALSE(platform::Player::playerMediaIsEmpty(app.state.currentMedia));
    EXPECT_TRUE(listsShownDuringWait);
    EXPECT_EQ(ui.waitedMilliseconds, 2000);
    EXPECT_FALSE(ui.isVisible(列表框1));
    EXPECT_FALSE(ui.isVisible(列表框2));
    EXPECT_FALSE(ui.isVisible(清空1));
    EXPECT_EQ(app.state.playState, 0);
}

TEST_F(TransportTest, HeaderRowPlaysNothingYetStartsTheTransport) {
    startWithPlaylist({"/m/a.mp3"});
    const std::size_t messages = app.state.feedbackLog.size();
    ui.setVisible(列表框1, true);
    doubleClickPlaylistRow(0);
    EXPECT_TRUE(player.urlsPlayed.empty());
    EXPECT_EQ(app.state.feedbackLog.size(), messages + 1); // only the selection's own message
    EXPECT_TRUE(showsPlayingPictures());
    EXPECT_EQ(ui.getTimerPeriod(进度条时钟), 10);
    EXPECT_EQ(ui.waitedMilliseconds, 2000);
    EXPECT_FALSE(ui.isVisible(列表框1));
}

// The playlist shows file names only: of several songs with the row's name the playlist member
// is played, and only when none is a member the lowest-numbered one.
TEST_F(TransportTest, ARowSharedByNamePlaysThePlaylistMember) {
    writeFile("config/data.ini", "[music]\nnum=3\n顺序=1\n"
                                 "music1=/x/a.mp3\nmusicxz1=假\n"
                                 "music2=/y/a.mp3\nmusicxz2=真\nmusicsx2=1\n"
                                 "music3=/z/a.mp3\nmusicxz3=真\nmusicsx3=2\n");
    start();
    ASSERT_EQ(ui.listItemText(列表框1, 1), "a.mp3");
    doubleClickPlaylistRow(1);
    EXPECT_EQ(player.urlsPlayed, std::vector<std::string>{"/y/a.mp3"});

    writeFile("config/data.ini", "[music]\nnum=2\nmusic1=/x/a.mp3\nmusic2=/y/a.mp3\n");
    doubleClickPlaylistRow(1); // the row is still shown, but no song is a member any more
    EXPECT_EQ(player.urlsPlayed.back(), "/x/a.mp3");
}

// A member whose library entry was removed keeps an empty row; its empty path closes what plays.
TEST_F(TransportTest, AnEmptyRowOfARemovedSongClosesTheMedia) {
    writeFile("config/data.ini", "[music]\nnum=2\n顺序=2\nmusicxz1=真\nmusicsx1=1\n"
                                 "music2=/m/b.mp3\nmusicxz2=真\nmusicsx2=2\n");
    start();
    ASSERT_EQ(ui.listItemText(列表框1, 1), "");
    doubleClickPlaylistRow(2);
    ASSERT_TRUE(player.playing);
    doubleClickPlaylistRow(1);
    EXPECT_EQ(player.urlsPlayed, (std::vector<std::string>{"/m/b.mp3", ""}));
    EXPECT_FALSE(player.loaded);
    EXPECT_FALSE(player.playing);
    EXPECT_TRUE(platform::Player::playerMediaIsEmpty(app.state.currentMedia));
    EXPECT_EQ(lastFeedback(), "播放");
}

TEST_F(TransportTest, PlayAndPauseAlternateWithTheirMessagesPicturesAndTimer) {
    startWithPlaylist({"/m/a.mp3", "/m/b.mp3"});
    player.nextDuration = 125.7;
    doubleClickPlaylistRow(1);

    clickPlayPause(); // playState 0: the first click pauses
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(lastFeedback(), "暂停");
    EXPECT_TRUE(showsPausedPictures());
    EXPECT_EQ(ui.getTimerPeriod(进度条时钟), 0);
    EXPECT_EQ(app.state.playState, 1);
    EXPECT_EQ(ui.getCaption(歌曲长度标签), "02:05");
    EXPECT_EQ(app.state.durationSeconds, 125);

    clickPlayPause();
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(lastFeedback(), "播放");
    EXPECT_TRUE(showsPlayingPictures());
    EXPECT_EQ(ui.getTimerPeriod(进度条时钟), 10);
    EXPECT_EQ(app.state.playState, 2);

    // Paused, then another row started: it plays with the playing pictures while playState
    // stays paused, so the next click takes the play branch and only the one after it pauses.
    clickPlayPause();
    doubleClickPlaylistRow(2);
    EXPECT_TRUE(showsPlayingPictures());
    EXPECT_EQ(app.state.playState, 1);
    clickPlayPause();
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(lastFeedback(), "播放");
    clickPlayPause();
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(lastFeedback(), "暂停");
}

TEST_F(TransportTest, WithNothingLoadedTheTransportTogglesTheListPanel) {
    startWithPlaylist({"/m/a.mp3"});
    for (auto [control, event] :
         {std::pair{音乐控制, EventType::Click}, std::pair{下, EventType::LeftDown},
          std::pair{上, EventType::LeftDown}}) {
        const bool wasShown = ui.isVisible(列表框1);
        ui.fire(event, control);
        EXPECT_EQ(ui.isVisible(列表框1), !wasShown) << control;
        EXPECT_EQ(lastFeedback(), wasShown ? "隐藏列表" : "弹出列表") << control;
    }
    EXPECT_EQ(player.loads, 0);
    EXPECT_EQ(app.state.playState, 0);
    EXPECT_EQ(ui.getTimerPeriod(进度条时钟), 0);
    EXPECT_TRUE(showsPausedPictures());
}

TEST_F(TransportTest, APressSeeksToTheLastHoverPointWithoutPlayingOrPausing) {
    startWithPlaylist({"/m/a.mp3"});
    player.nextDuration = 200;
    doubleClickPlaylistRow(1);
    clickPlayPause(); // paused, the timer stopped; the duration is known from now on
    ASSERT_EQ(ui.getLeft(下), 72);
    ASSERT_EQ(ui.getWidth(下), 577);

    moveMouseOver(下, 300);
    platform::Event press;
    press.type = EventType::LeftDown;
    press.control = 上;
    press.x = 17; // the press point itself is not the target
    ui.fire(press);

    // 300 of the bar's 577 pixels of a 200-second track: 103.986 s.
    EXPECT_EQ(ui.getWidth(上), 300);
    EXPECT_NEAR(player.position, 103.986, 0.001);
    EXPECT_EQ(ui.getLeft(时间标签), 72 + 300);
    EXPECT_EQ(ui.getCaption(时间标签), "01:43");
    EXPECT_EQ(lastFeedback(), "调节播放进度至01:43");
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(app.state.playState, 1);
    EXPECT_EQ(ui.getTimerPeriod(进度条时钟), 0);
}

TEST_F(TransportTest, ThePreviewShowsTheTimeUnderTheMouse) {
    startWithPlaylist({"/m/a.mp3"});
    ASSERT_EQ(ui.getLeft(上), 72);
    ASSERT_EQ(ui.getWidth(下), 577);
    moveMouseOver(下, 40); // nothing played yet: no duration known
    EXPECT_EQ(ui.getCaption(时间标签), "00:00:00");
    EXPECT_EQ(ui.getLeft(时间标签), 72 + 40);

    player.nextDuration = 4000.9;
    doubleClickPlaylistRow(1);
    clickPlayPause();
    ASSERT_EQ(app.state.durationSeconds, 4000);
    // x of the 577 pixels of a 4000-second track, in whole seconds: 6.9 s, 1996.5 s, 4000 s.
    const struct {
        platform::ControlId bar;
        int x;
        const char* time;
    } cases[] = {{下, 0, "00:00:00"}, {上, 1, "00:06"}, {下, 288, "33:16"}, {上, 577, "01:06:40"}};
    for (const auto& c : cases) {
        moveMouseOver(c.bar, c.x);
        EXPECT_EQ(app.state.hoverX, c.x);
        EXPECT_EQ(ui.getLeft(时间标签), 72 + c.x);
        EXPECT_EQ(ui.getCaption(时间标签), c.time) << c.x;
    }
}

TEST(FormatSecondsTest, Table) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},     {1, "00:01"},       {5, "00:05"},        {59, "00:59"},
                 {60, "01:00"},       {605, "10:05"},     {3599, "59:59"},     {3600, "60:00"},
                 {3601, "01:00:01"},  {7325, "02:02:05"}, {36000, "10:00:00"}, {86399, "23:59:59"},
                 {86400, "24:00:00"}, {86401, "86401"},   {1000000, "1000000"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatSeconds(c.seconds), c.text) << c.seconds;
}

} // namespace
