#include "playback/PlaybackFixture.h"

#include "playback/LowerCaseText.h"

#include <cmath>
#include <set>

namespace {

using namespace form;
using testing_support::PlaybackFixture;
using Urls = std::vector<std::string>;

const Urls kSongs = {"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"};

class ProgressTickTest : public PlaybackFixture {
  protected:
    void startPlayingRow(int row, platform::ControlId order) {
        startWithPlaylist(kSongs);
        choosePlayOrder(order);
        doubleClickPlaylistRow(row);
    }
};

TEST_F(ProgressTickTest, EachPlayOrderChoosesTheRowThatFollows) {
    const struct {
        platform::ControlId order;
        int startRow;
        Urls played; // after three track ends
    } cases[] = {
        {播放顺序, 1, {"/m/a.mp3", "/m/b.mp3", "/m/c.mp3", "/m/a.mp3"}},
        {播放顺序, 3, {"/m/c.mp3", "/m/a.mp3", "/m/b.mp3", "/m/c.mp3"}},
        {播放循环, 2, {"/m/b.mp3", "/m/b.mp3", "/m/b.mp3", "/m/b.mp3"}},
        {-1, 2, {"/m/b.mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << c.order << " from row " << c.startRow);
        player.urlsPlayed.clear();
        if (ui.form() == nullptr)
            startWithPlaylist(kSongs);
        choosePlayOrder(c.order);
        doubleClickPlaylistRow(c.startRow);
        for (int end = 0; end < 3; ++end) {
            playToEnd();
            tick(); // one end starts one row, however many ticks follow
        }
        EXPECT_EQ(player.urlsPlayed, c.played);
        EXPECT_EQ(ui.getSelectedRow(列表框1), c.startRow); // the list keeps the user's row
    }
}

TEST_F(ProgressTickTest, WithNoOrderCheckedTheTrackStaysAtItsEnd) {
    startPlayingRow(1, -1);
    const std::size_t messages = app.state.feedbackLog.size();
    playToEnd();
    tick();
    EXPECT_EQ(player.loads, 1);
    EXPECT_EQ(app.state.feedbackLog.size(), messages);
    EXPECT_EQ(ui.getWidth(上), ui.getWidth(下));
    EXPECT_EQ(app.state.playlistIndex, 1);
}

TEST_F(ProgressTickTest, SequenceStartsAtRowOneAfterTheHeaderRowOrBeyondTheList) {
    for (int index : {0, 3, 7}) {
        SCOPED_TRACE(index);
        if (ui.form() == nullptr)
            startPlayingRow(2, 播放顺序);
        app.state.playlistIndex = index;
        playToEnd();
        EXPECT_EQ(player.urlsPlayed.back(), "/m/a.mp3");
        EXPECT_EQ(app.state.playlistIndex, 1);
        EXPECT_EQ(lastFeedback(), "播放a.mp3");
    }
}

TEST_F(ProgressTickTest, RandomOrderDrawsOnlySongRows) {
    startPlayingRow(1, 播放随机);
    std::set<int> drawn;
    for (int end = 0; end < 60; ++end) {
        playToEnd();
        drawn.insert(app.state.playlistIndex);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(player.loads, 61);
    for (const std::string& url : player.urlsPlayed)
        EXPECT_TRUE(url == kSongs[0] || url == kSongs[1] || url == kSongs[2]) << url;
}

TEST_F(ProgressTickTest, RandomOrderWithAnEmptyPlaylistStartsNothing) {
    startPlayingRow(1, 播放随机);
    ui.messageAnswers.push_back(platform::MessageAnswer::Yes);
    ui.fire(platform::EventType::Click, 清空1);
    ASSERT_EQ(app.state.playlistCount, 0);
    playToEnd();
    tick();
    EXPECT_EQ(player.loads, 1);
}

// A removed row leaves playlistIndex beyond the list; its empty text is no song, not even the
// removed library entry whose path is empty too.
TEST_F(ProgressTickTest, LoopOverARowThatIsGoneStartsNothing) {
    writeFile("config/data.ini", "[music]\nnum=3\n顺序=2\n"
                                 "music1=/m/a.mp3\nmusicxz1=真\nmusicsx1=1\n"
                                 "music2=/m/b.mp3\nmusicxz2=真\nmusicsx2=2\n");
    start();
    choosePlayOrder(播放循环);
    doubleClickPlaylistRow(2);
    ui.fire(platform::EventType::RightUp, 列表框1); // row 2 leaves the playlist
    ASSERT_EQ(app.state.playlistCount, 1);
    const std::string before = lastFeedback();
    playToEnd();
    EXPECT_EQ(player.loads, 1);
    EXPECT_EQ(lastFeedback(), before);
}

// mpv reports the position as the duration once a file has ended, so a track whose last second
// is only partly there ends all the same; the bar is drawn full on one tick and the next row
// starts on the next.
TEST_F(ProgressTickTest, TracksOfAnyLastPartialSecondAreFollowedInRealTicks) {
    startWithPlaylist(kSongs);
    choosePlayOrder(播放顺序);
    const double durations[] = {2.02, 2.5, 2.98};
    player.nextDuration = durations[0];
    doubleClickPlaylistRow(1);
    for (int t = 0; t < 2000 && player.loads < 7; ++t) {
        player.advance(0.010);
        const double position = player.position;
        const double duration = player.duration;
        const int loads = player.loads;
        player.nextDuration = durations[loads % 3];
        tick();
        // A track is left only once its last whole second has been reached.
        if (player.loads != loads) {
            EXPECT_GE(position, std::floor(duration)) << "track " << loads;
        }
    }
    EXPECT_EQ(player.urlsPlayed,
              (Urls{kSongs[0], kSongs[1], kSongs[2], kSongs[0], kSongs[1], kSongs[2], kSongs[0]}));
}

TEST_F(ProgressTickTest, TheBarAndTimeLabelFollowThePosition) {
    startWithPlaylist(kSongs);
    player.nextDuration = 100.9;
    doubleClickPlaylistRow(1);
    player.advance(25.5);
    ui.control(音量进度条).barPosition = 73;
    tick();
    EXPECT_EQ(app.state.positionSeconds, 25);
    EXPECT_EQ(app.state.durationSeconds, 100);
    // 25 / 100 of the 577 pixels of the bar, truncated; the time label at its right end.
    ASSERT_EQ(ui.getWidth(下), 577);
    EXPECT_EQ(ui.getWidth(上), 144);
    EXPECT_EQ(ui.getLeft(时间标签), 72 + 144);
    EXPECT_EQ(ui.getCaption(时间标签), "00:25");
    EXPECT_EQ(ui.getCaption(歌曲长度标签), "01:40");
    EXPECT_EQ(player.volume, 73);
    EXPECT_EQ(app.state.fileType, "mp3");
}

TEST_F(ProgressTickTest, VideoFillsTheWindowHeightAtSixteenToNine) {
    const struct {
        int windowHeight;
        int playerWidth;
    } cases[] = {{405, 720}, {385, 684}, {720, 1280}};
    startWithPlaylist({"/m/clip.MP4", "/m/song.mp3"});
    ASSERT_EQ(ui.getHeight(MainWindow), 405);
    ui.setChecked(视频开关, true);
    doubleClickPlaylistRow(1);
    for (const auto& c : cases) {
        ui.setHeight(MainWindow, c.windowHeight);
        tick();
        EXPECT_TRUE(ui.isVisible(播放器1));
        EXPECT_EQ(ui.getHeight(播放器1), c.windowHeight);
        EXPECT_EQ(ui.getWidth(播放器1), c.playerWidth);
        EXPECT_EQ(ui.getWidth(MainWindow), c.playerWidth);
        EXPECT_EQ(ui.getLeft(播放器1), 0);
        EXPECT_EQ(ui.getTop(播放器1), 0);
    }
    EXPECT_EQ(app.state.fileType, "mp4");

    // Switched off: hidden at the next tick, and the window keeps the video's width.
    ui.setChecked(视频开关, false);
    tick();
    EXPECT_FALSE(ui.isVisible(播放器1));
    EXPECT_EQ(ui.getWidth(MainWindow), 1280);
    ui.setChecked(视频开关, true);
    doubleClickPlaylistRow(2);
    tick();
    EXPECT_FALSE(ui.isVisible(播放器1));
}

TEST_F(ProgressTickTest, VideoViewTakesMkvAndAviButNoOtherType) {
    const struct {
        const char* path;
        bool video;
    } cases[] = {{"/m/a.mkv", true},   {"/m/b.AVI", true}, {"/m/c.mp3", false},
                 {"/m/d.mp4v", false}, {"/m/e", false},    {"/m/f.Mkv", true}};
    std::vector<std::string> paths;
    for (const auto& c : cases)
        paths.push_back(c.path);
    startWithPlaylist(paths);
    ui.setChecked(视频开关, true);
    for (int row = 1; const auto& c : cases) {
        doubleClickPlaylistRow(row++);
        tick();
        EXPECT_EQ(ui.isVisible(播放器1), c.video) << c.path;
    }
}

TEST(LowerCaseTextTest, LowersInPlaceAndReturnsTheCopy) {
    std::string text = "MP4 Ä";
    EXPECT_EQ(LowerCaseText(text), "mp4 Ä");
    EXPECT_EQ(text, "mp4 Ä");
    std::string empty;
    EXPECT_EQ(LowerCaseText(empty), "");
}

} // namespace
