/*
 * Drives playlist edits through simulated input and checks them in three places: the rows shown in
 * 列表框1, the keys in config/data.ini and the counters in app.state. A song is named by its local
 * list row when it is added and by its playlist row when it is removed; row 0 is the header in
 * both lists. Several tests compare the whole library file before and after an action that must
 * write nothing.
 */
#include "library/LibraryFixture.h"

namespace {

using namespace form;
using platform::MessageAnswer;
using platform::MessageButtons;
using testing_support::LibraryFixture;
using Rows = std::vector<std::string>;

class PlaylistTest : public LibraryFixture {
  protected:
    void startWithSongs(const Rows& paths) {
        start();
        addSongs(paths);
    }
    // The button release carries no row of its own and acts on the remembered selection, so the
    // select has to come first.
    void removePlaylistRow(int row) {
        select(列表框1, row);
        releaseRightButtonOver(列表框1);
    }
};

// An order number is not used again after a removal. Here a.mp3 gets 1 and b.mp3 gets 2; a.mp3 is
// removed and added again with 3, so it now follows b.mp3. The counter 顺序 ends at 3 while only 2
// songs are listed.
TEST_F(PlaylistTest, OrderNumbersOnlyGrow) {
    startWithSongs({"/s/a.mp3", "/s/b.mp3"});
    addToPlaylist(1);
    EXPECT_EQ(lastFeedback(), "添加到播放列表");
    addToPlaylist(2);
    EXPECT_EQ(ui.control(列表框1).revealedRow, 2);
    removePlaylistRow(1);
    EXPECT_EQ(lastFeedback(), "删除播放列表歌曲");
    EXPECT_EQ(app.state.playlistIndex, 1);
    EXPECT_EQ(ui.control(列表框1).revealedRow, 0);
    addToPlaylist(1);
    EXPECT_EQ(rows(列表框1), (Rows{"播放列表----2", "b.mp3", "a.mp3"}));
    EXPECT_EQ(ui.control(列表框1).revealedRow, 2);
    EXPECT_EQ(libraryKey("musicsx1"), "3");
    EXPECT_EQ(libraryKey("musicsx2"), "2");
    EXPECT_EQ(libraryKey("顺序"), "3");
    EXPECT_EQ(app.state.playlistOrderCount, 3);
    EXPECT_EQ(app.state.playlistCount, 2);
}

TEST_F(PlaylistTest, AddingTheHeaderRowOnlyReports) {
    startWithSongs({"/s/a.mp3"});
    const std::string file = readFile("config/data.ini");
    addToPlaylist(0);
    EXPECT_EQ(lastFeedback(), "添加到播放列表");
    EXPECT_EQ(readFile("config/data.ini"), file);
    EXPECT_EQ(rows(列表框1), (Rows{"播放列表----0"}));
}

TEST_F(PlaylistTest, ANameAlreadyInThePlaylistIsRefusedFromAnyFolder) {
    startWithSongs({"/s/b.mp3", "/s/a.mp3", "/other/a.mp3"});
    addToPlaylist(1);
    addToPlaylist(2);
    const std::string file = readFile("config/data.ini");
    // Reset to -1 so that the 2 expected below can only come from the refused add, which reveals
    // the row already holding a.mp3.
    ui.control(列表框1).revealedRow = -1;
    addToPlaylist(3);
    EXPECT_EQ(ui.control(列表框1).revealedRow, 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "播放列表中已存在此歌曲！");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(ui.messages[0].title.has_value());
    EXPECT_EQ(app.state.alreadyInPlaylist, 1);
    EXPECT_EQ(readFile("config/data.ini"), file);
}

// Songs 1 and 2 both show as a.mp3, but only song 2 was added. The removal must pick the marked
// one: musicxz2 turns 假, and musicxz1 is not even created.
TEST_F(PlaylistTest, RemovingARowUnmarksTheMemberEvenWhenALowerSongSharesItsName) {
    startWithSongs({"/x/a.mp3", "/y/a.mp3", "/y/b.mp3"});
    addToPlaylist(2);
    addToPlaylist(3);
    ASSERT_EQ(songRows(列表框1), (Rows{"a.mp3", "b.mp3"}));
    removePlaylistRow(1);
    EXPECT_EQ(libraryKey("musicxz2"), "假");
    EXPECT_EQ(libraryKey("musicxz1"), "<missing>");
    EXPECT_EQ(rows(列表框1), (Rows{"播放列表----1", "b.mp3"}));
    EXPECT_EQ(lastFeedback(), "删除播放列表歌曲");
}

TEST_F(PlaylistTest, RemovingWithoutASelectionOnlyRebuilds) {
    startWithSongs({"/s/a.mp3"});
    addToPlaylist(1);
    const std::string file = readFile("config/data.ini");
    const std::size_t messages = app.state.feedbackLog.size();
    ui.control(列表框1).revealedRow = -1;
    releaseRightButtonOver(列表框1);
    EXPECT_EQ(readFile("config/data.ini"), file);
    EXPECT_EQ(app.state.feedbackLog.size(), messages);
    EXPECT_EQ(ui.control(列表框1).revealedRow, -1);
    EXPECT_EQ(rows(列表框1), (Rows{"播放列表----1", "a.mp3"}));
}

// The remembered index outlives the rebuild. Removing row 2 takes out b.mp3 and moves c.mp3 up
// into row 2, so a second release without a new selection removes c.mp3, which is song 3.
TEST_F(PlaylistTest, TheRememberedRowRemovesTheSongThatNowHasIt) {
    startWithSongs({"/s/a.mp3", "/s/b.mp3", "/s/c.mp3"});
    for (const int row : {1, 2, 3})
        addToPlaylist(row);
    removePlaylistRow(2);
    EXPECT_EQ(ui.control(列表框1).revealedRow, 1);
    releaseRightButtonOver(列表框1);
    EXPECT_EQ(rows(列表框1), (Rows{"播放列表----1", "a.mp3"}));
    EXPECT_EQ(libraryKey("musicxz3"), "假");
}

TEST_F(PlaylistTest, SelectingARowRemembersIt) {
    startWithSongs({"/s/a.mp3"});
    addToPlaylist(1);
    select(列表框1, 1);
    EXPECT_EQ(app.state.playlistIndex, 1);
    EXPECT_EQ(lastFeedback(), "选择播放列表歌曲");
}

TEST_F(PlaylistTest, ClearingUnmarksEverySongAndKeepsTheOrderNumbers) {
    startWithLibrary("num=3\nmusic1=/s/a.mp3\nmusic3=/s/c.mp3\n顺序=5\nmusicxz1=真\nmusicsx1=5\n"
                     "musicxz3=真\nmusicsx3=4\n");
    answerNextQuestion(MessageAnswer::No);
    ui.fire(platform::EventType::Click, 清空1);
    EXPECT_EQ(songRows(列表框1), (Rows{"c.mp3", "a.mp3"}));
    EXPECT_EQ(libraryKey("musicxz1"), "真");

    answerNextQuestion(MessageAnswer::Yes);
    ui.fire(platform::EventType::Click, 清空1);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "确认清空播放列表？");
    EXPECT_EQ(ui.messages[1].title, "操作提示");
    EXPECT_EQ(lastFeedback(), "单击清空播放列表");
    EXPECT_EQ(rows(列表框1), (Rows{"播放列表----0"}));
    for (const char* key : {"musicxz1", "musicxz2", "musicxz3"})
        EXPECT_EQ(libraryKey(key), "假") << key;
    EXPECT_EQ(libraryKey("顺序"), "5");

    // Local row 2 is song 3, since number 2 has no path and takes no row. It gets 5 + 1 = 6
    // although the playlist was just emptied.
    addToPlaylist(2);
    EXPECT_EQ(rows(列表框1), (Rows{"播放列表----1", "c.mp3"}));
    EXPECT_EQ(libraryKey("musicsx3"), "6");
}

} // namespace
