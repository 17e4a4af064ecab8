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

// The play order moves playlistIndex on but not the highlight: a double-click on the highlighted
// row raises no selection, and plays that row all the same.
TEST_F(ProgressTickTest, ADoubleClickOnTheStillHighlightedRowPlaysIt) {
    startPlayingRow(1, 播放顺序);
    playToEnd();
    ASSERT_EQ(app.state.playlistIndex, 2);
    ASSERT_EQ(ui.getSelectedRow(列表框1), 1);
    ui.fire(platform::EventType::RowDoubleClicked, 列表框1);
    EXPECT_EQ(player.urlsPlayed, (Urls{"/m/a.mp3", "/m/b.mp3", "/m/a.mp3"}));
    EXPECT_EQ(app.state.playlistIndex, 1);
    const auto& log = app.state.feedbackLog;
    EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
              (std::vector<std::string>{"选择播放列表歌曲", "播放a.mp3"}));

    ui.fire(platform::EventType::RowDoubleClicked, 列表框1); // the row last selected: no selection
    EXPECT_EQ(player.urlsPlayed.back(), "/m/a.mp3");
    EXPECT_EQ(log.back(), "播放a.mp3");
    EXPECT_NE(log[log.size() - 2], "选择播放列表歌曲");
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

// A removed row leaves playlistIndex beyond the list; a missing row reads as the empty text, which
// is the name of the removed library entry 3: its empty path closes the media.
TEST_F(ProgressTickTest, LoopOverARowThatIsGoneClosesTheMedia) {
    writeFile("config/data.ini", "[music]\nnum=3\n顺序=2\n"
                                 "music1=/m/a.mp3\nmusicxz1=真\nmusicsx1=1\n"
                                 "music2=/m/b.mp3\nmusicxz2=真\nmusicsx2=2\n");
    start();
    choosePlayOrder(播放循环);
    doubleClickPlaylistRow(2);
    ui.fire(platform::EventType::RightUp, 列表框1); // row 2 leaves the playlist
    ASSERT_EQ(app.state.playlistCount, 1);
    playToEnd();
    EXPECT_EQ(player.urlsPlayed, (Urls{"/m/b.mp3", ""}));
    EXPECT_EQ(lastFeedback(), "播放");
    EXPECT_FALSE(player.loaded);
    tick();
    EXPECT_EQ(ui.getWidth(上), 0);
    EXPECT_EQ(player.loads, 2);
}

// When the row chosen at the end starts nothing, the track stays at its end: the bar stays full
// and that end is not followed again, however many ticks follow; after a seek back the next end
// is followed again.
struct RestCase {
    const char* what;
    platform::ControlId order;
    void (*startNothing)(App&, testing_support::FakeToolkit&);
};

void PrintTo(const RestCase& c, std::ostream* out) {
    *out << c.what;
}

class RestAtEndTest : public ProgressTickTest, public testing::WithParamInterface<RestCase> {};

TEST_P(RestAtEndTest, AnEndWhoseRowStartsNothingRestsThere) {
    startPlayingRow(1, GetParam().order);
    GetParam().startNothing(app, ui);
    const std::size_t messages = app.state.feedbackLog.size();
    const int index = app.state.playlistIndex;
    playToEnd();
    EXPECT_EQ(ui.getWidth(上), 0); // the end was followed on this tick
    for (int t = 0; t < 20; ++t) {
        tick();
        EXPECT_EQ(ui.getWidth(上), ui.getWidth(下)) << "tick " << t;
        // Nothing changes at the rest until something happens: the ticks may rest too.
        EXPECT_GT(ui.control(进度条时钟).timerRest, 0) << "tick " << t;
    }
    EXPECT_EQ(player.loads, 1);
    EXPECT_EQ(app.state.feedbackLog.size(), messages);
    if (GetParam().order == 播放顺序) {
        EXPECT_EQ(app.state.playlistIndex, index + 1); // one step, not one per tick
    }

    moveMouseOver(下, 0);
    ui.fire(platform::EventType::LeftDown, 下);
    tick();
    EXPECT_EQ(ui.getWidth(上), 0);
    playToEnd();
    EXPECT_EQ(ui.getWidth(上), 0); // followed again
    tick();
    EXPECT_EQ(ui.getWidth(上), ui.getWidth(下));
}

void AnswerYesAndClick(testing_support::FakeToolkit& ui, platform::ControlId button) {
    ui.messageAnswers.push_back(platform::MessageAnswer::Yes);
    ui.fire(platform::EventType::Click, button);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RestAtEndTest,
    testing::Values(
        RestCase{"SequenceAfterTheLibraryWasCleared", 播放顺序,
                 [](App&, testing_support::FakeToolkit& ui) { AnswerYesAndClick(ui, 清空2); }},
        RestCase{"LoopOverTheHeaderRow", 播放循环,
                 [](App& app, testing_support::FakeToolkit&) { app.state.playlistIndex = 0; }},
        RestCase{"RandomOverAnEmptyPlaylist", 播放随机,
                 [](App&, testing_support::FakeToolkit& ui) { AnswerYesAndClick(ui, 清空1); }}),
    [](const testing::TestParamInfo<RestCase>& param) { return std::string(param.param.what); });

// The bar stays full while playback rests at an end; a track the user then starts is no end of
// its own: it plays on, and its first tick does not take the full bar for its end.
TEST_F(ProgressTickTest, ATrackStartedWhileRestingAtAnEndPlaysOn) {
    const struct {
        const char* what;
        bool byKey; // PgDn, else a double-click on row 2
        const char* url;
    } cases[] = {{"double-click", false, "/m/b.mp3"}, {"PgDn", true, "/m/a.mp3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startPlayingRow(1, 播放循环);
        app.state.playlistIndex = 0; // loop over the header row starts nothing
        playToEnd();
        tick();
        ASSERT_EQ(ui.getWidth(上), ui.getWidth(下));
        const int loads = player.loads;
        if (c.byKey) {
            platform::Event pgDn;
            pgDn.type = platform::EventType::KeyDown;
            pgDn.control = MainWindow;
            pgDn.keyCode = 34;
            ui.fire(pgDn);
        } else {
            doubleClickPlaylistRow(2);
        }
        for (int t = 0; t < 5; ++t)
            tick();
        EXPECT_EQ(player.loads, loads + 1);
        EXPECT_EQ(player.urlsPlayed.back(), c.url);
        EXPECT_EQ(ui.getWidth(上), 0);
    }
}

// Pause and play at a rest start the rested track again from its start, and it plays on.
TEST_F(ProgressTickTest, PlayAtARestStartsTheTrackAgain) {
    startPlayingRow(1, 播放循环);
    app.state.playlistIndex = 0; // loop over the header row starts nothing
    playToEnd();
    tick();
    ASSERT_EQ(ui.getWidth(上), ui.getWidth(下));
    clickPlayPause();
    clickPlayPause();
    ASSERT_TRUE(player.playing);
    for (int t = 0; t < 5; ++t)
        tick();
    EXPECT_EQ(player.loads, 1);
    EXPECT_EQ(ui.getWidth(上), 0);
    player.advance(1e9);
    tick();
    tick();
    EXPECT_EQ(player.loads, 1); // that end is followed, and again starts nothing
    EXPECT_EQ(ui.getWidth(上), 0);
}

// When the row chosen at a rest closes the media, the ended track's full bar goes with it.
TEST_F(ProgressTickTest, AnEmptyRowPlayedWhileRestingEmptiesTheBar) {
    writeFile("config/data.ini", "[music]\nnum=2\n顺序=2\n"
                                 "music1=/m/a.mp3\nmusicxz1=真\nmusicsx1=1\n"
                                 "musicxz2=真\nmusicsx2=2\n");
    start();
    choosePlayOrder(播放循环);
    doubleClickPlaylistRow(1);
    app.state.playlistIndex = 0;
    playToEnd();
    tick();
    ASSERT_EQ(ui.getWidth(上), ui.getWidth(下));
    doubleClickPlaylistRow(2); // the row of the song whose path was removed
    ASSERT_FALSE(player.loaded);
    const int loads = player.loads;
    for (int t = 0; t < 5; ++t)
        tick();
    EXPECT_EQ(player.loads, loads);
    EXPECT_EQ(ui.getWidth(上), 0);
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

// The ticks a rest leaves out are ticks that would have changed nothing. Tracks of different
// lengths with partial last seconds, and a track whose end starts nothing, played in 10 ms steps
// once with a tick on every step and once with the ticks that the rests leave out, show the same
// bar, time label, length and loads on every step.
TEST_F(ProgressTickTest, RestsLeaveOutOnlyTicksThatWouldChangeNothing) {
    struct Shown {
        int played, timeLeft;
        std::string time, length;
        int loads;
        bool operator==(const Shown&) const = default;
    };
    const struct {
        const char* what;
        platform::ControlId order;
        bool endStartsNothing; // the loop over the header row
    } cases[] = {{"sequence", 播放顺序, false},
                 {"end that starts nothing", 播放循环, true},
                 {"no order: the first end stays", -1, false}};
    const auto play = [&](const auto& c, bool leaveOutRestingTicks, int& ticks) {
        if (ui.form() == nullptr)
            startWithPlaylist(kSongs);
        choosePlayOrder(c.order);
        const double durations[] = {2.02, 3.5, 4.98};
        player.nextDuration = durations[0];
        const int loadsBefore = player.loads;
        doubleClickPlaylistRow(1);
        if (c.endStartsNothing)
            app.state.playlistIndex = 0;
        std::vector<Shown> shown;
        long long restUntil = 0; // ms
        ticks = 0;
        for (long long now = 10; now <= 15'000; now += 10) {
            player.advance(0.010);
            player.nextDuration = durations[(player.loads - loadsBefore) % 3];
            if (!leaveOutRestingTicks || now >= restUntil) {
                tick();
                ++ticks;
                restUntil = now + ui.control(进度条时钟).timerRest;
            }
            shown.push_back({ui.getWidth(上), ui.getLeft(时间标签), ui.getCaption(时间标签),
                             ui.getCaption(歌曲长度标签), player.loads - loadsBefore});
        }
        return shown;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int everyTick = 0;
        int withRests = 0;
        const std::vector<Shown> reference = play(c, false, everyTick);
        const std::vector<Shown> rested = play(c, true, withRests);
        ASSERT_EQ(rested.size(), reference.size());
        for (std::size_t step = 0; step < reference.size(); ++step)
            ASSERT_TRUE(rested[step] == reference[step]) << "step " << step;
        EXPECT_LT(withRests * 10, everyTick); // a few ticks a second instead of a hundred
    }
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
