/*
 * Tests the local song list box against the library file behind it: adding through the dialog,
 * removing the selected row with the right button, and clearing. A song's number is part of its
 * key and may leave gaps, while its row is its place among the songs that exist, so a row has to
 * be translated before a key is touched. The expected rows begin with a header that carries the
 * number of songs shown.
 */
#include "library/LibraryFixture.h"

namespace {

using namespace form;
using platform::MessageAnswer;
using platform::MessageButtons;
using testing_support::LibraryFixture;
using Rows = std::vector<std::string>;

class LocalListTest : public LibraryFixture {};

TEST_F(LocalListTest, AddedSongsAreAppendedAndStored) {
    start();
    addSongs({"/s/a.mp3", "/s/b.mp3"});
    EXPECT_EQ(rows(列表框2), (Rows{"本地列表----2", "a.mp3", "b.mp3"}));
    EXPECT_EQ(app.state.librarySongCount, 2);
    EXPECT_EQ(libraryKey("num"), "2");
    EXPECT_EQ(libraryKey("music1"), "/s/a.mp3");
    EXPECT_EQ(libraryKey("music2"), "/s/b.mp3");
    EXPECT_EQ(settingsKey("path", "path"), "/s/b.mp3");
    EXPECT_EQ(ui.getTimerPeriod(空闲时钟), 1000);
    EXPECT_EQ(lastFeedback(), "添加歌曲至本地列表");

    // The next dialog starts where the last chosen file is.
    addSongs({});
    ASSERT_EQ(ui.filesDialogsShown.size(), 2u);
    EXPECT_EQ(ui.filesDialogsShown[0], std::make_pair(std::string("请选择歌曲"), dir.path()));
    EXPECT_EQ(ui.filesDialogsShown[1].second, "/s/b.mp3");
    EXPECT_EQ(songRows(列表框2).size(), 2u);
    EXPECT_EQ(lastFeedback(), "添加歌曲至本地列表");
}

TEST_F(LocalListTest, ExactPathsAlreadyStoredAreRefusedOthersAdded) {
    // Number 2 is free, but new songs go on from num and become 4, 5 and 6. The empty entry is
    // passed over without a box, and the refused duplicates use up no numbers.
    startWithLibrary("num=3\nmusic1=/s/a.mp3\nmusic3=/s/c.mp3\n");
    addSongs({"/s/c.mp3", "/other/c.mp3", "/s/A.mp3", "", "/s/d.mp3", "/s/d.mp3", "/s/a.mp3"});
    // The same name from another folder and another letter case are other files; the second
    // d.mp3 of the one selection is a duplicate of the first.
    EXPECT_EQ(songRows(列表框2), (Rows{"a.mp3", "c.mp3", "c.mp3", "A.mp3", "d.mp3"}));
    EXPECT_EQ(libraryKey("num"), "6");
    EXPECT_EQ(libraryKey("music4"), "/other/c.mp3");
    EXPECT_EQ(libraryKey("music5"), "/s/A.mp3");
    EXPECT_EQ(libraryKey("music6"), "/s/d.mp3");
    EXPECT_EQ(libraryKey("music7"), "<missing>");
    const Rows expected{"本地歌曲列表已存在\r\nc.mp3", "本地歌曲列表已存在\r\nd.mp3",
                        "本地歌曲列表已存在\r\na.mp3"};
    ASSERT_EQ(ui.messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ui.messages[i].text, expected[i]);
        EXPECT_EQ(ui.messages[i].buttons, MessageButtons::Ok);
        EXPECT_FALSE(ui.messages[i].title.has_value());
    }
}

// A line break would end the key's line; blanks at the end of a name would be trimmed off when
// the key is read back, so the stored path would name another file.
TEST_F(LocalListTest, PathTheFileCannotHoldIsSkippedAndTheRestAdded) {
    start();
    // Only a.mp3 and d.mp3 can be stored, and they become music1 and music2: a refused path takes
    // no number.
    addSongs({"/s/a.mp3", "/s/bad\nname.mp3", "/s/c\r.mp3", "/s/e.mp3 ", "/s/d.mp3", "/s/f.mp3\t"});
    EXPECT_EQ(rows(列表框2), (Rows{"本地列表----2", "a.mp3", "d.mp3"}));
    EXPECT_EQ(app.state.librarySongCount, 2);
    EXPECT_EQ(libraryKey("num"), "2");
    EXPECT_EQ(libraryKey("music2"), "/s/d.mp3");
    EXPECT_EQ(libraryKey("music3"), "<missing>");
    // The last accepted path is kept here, not the last chosen one, which was refused for its
    // trailing tab.
    EXPECT_EQ(settingsKey("path", "path"), "/s/d.mp3");
    EXPECT_EQ(readFile("config/data.ini").find("bad"), std::string::npos);
    EXPECT_EQ(readFile("config/data.ini").find("e.mp3"), std::string::npos);
    EXPECT_EQ(readFile("config/data.ini").find("f.mp3"), std::string::npos);
    // Each refused path is told, on one line of the feedback label.
    const std::vector<std::string>& log = app.state.feedbackLog;
    // The refusals are the last four lines logged. They give the file name without its folder,
    // with a line break replaced by a blank, while a blank or tab at the end stays.
    const Rows refusals(log.end() - 4, log.end());
    EXPECT_EQ(refusals, (Rows{"无法保存含换行或首尾空格的路径：bad name.mp3",
                              "无法保存含换行或首尾空格的路径：c .mp3",
                              "无法保存含换行或首尾空格的路径：e.mp3 ",
                              "无法保存含换行或首尾空格的路径：f.mp3\t"}));
}

TEST_F(LocalListTest, RemovingARowRemovesTheSongWithThatRowAmongTheGaps) {
    // Row 0 is the header, so rows 1, 2 and 3 stand for songs 1, 3 and 5. Row 2 must remove
    // music3; taking the row for the number would look for music2, which does not exist.
    startWithLibrary("num=5\nmusic1=/s/1.mp3\nmusic3=/s/3.mp3\nmusic5=/s/5.mp3\n");
    select(列表框2, 2);
    EXPECT_EQ(lastFeedback(), "选择本地列表歌曲");
    releaseRightButtonOver(列表框2);
    EXPECT_EQ(libraryKey("music3"), "<missing>");
    // The playlist mark is written as 假 even though the file had no such key for this song.
    EXPECT_EQ(libraryKey("musicxz3"), "假");
    // The highest number given stays as it is, although one song fewer exists.
    EXPECT_EQ(libraryKey("num"), "5");
    EXPECT_EQ(rows(列表框2), (Rows{"本地列表----2", "1.mp3", "5.mp3"}));
    EXPECT_EQ(lastFeedback(), "删除本地列表歌曲成功");
    EXPECT_EQ(ui.getTimerPeriod(空闲时钟), 1000);

    // The remembered row now names the next song, and then no song at all.
    releaseRightButtonOver(列表框2);
    EXPECT_EQ(songRows(列表框2), (Rows{"1.mp3"}));
    const std::size_t messages = app.state.feedbackLog.size();
    const std::string file = readFile("config/data.ini");
    // Row 2 now lies past the end of a list with its header and one song, so nothing may be logged
    // or written.
    releaseRightButtonOver(列表框2);
    EXPECT_EQ(app.state.feedbackLog.size(), messages);
    EXPECT_EQ(readFile("config/data.ini"), file);
    EXPECT_EQ(rows(列表框2), (Rows{"本地列表----1", "1.mp3"}));
}

TEST_F(LocalListTest, RemovingWithTheHeaderRowOrNoSelectionRemovesNothing) {
    startWithLibrary("num=1\nmusic1=/s/1.mp3\n");
    // -1 stands for the state after start-up, in which the test has selected no row; 0 selects the
    // header.
    for (const int row : {-1, 0}) {
        if (row == 0)
            select(列表框2, 0);
        // Counted after the selection, which may log a line of its own.
        const std::size_t messages = app.state.feedbackLog.size();
        releaseRightButtonOver(列表框2);
        EXPECT_EQ(app.state.feedbackLog.size(), messages);
        EXPECT_EQ(libraryKey("music1"), "/s/1.mp3");
        EXPECT_EQ(rows(列表框2), (Rows{"本地列表----1", "1.mp3"}));
    }
}

TEST_F(LocalListTest, RemovingAPlaylistSongAsksFirst) {
    // Song 2 is marked as a playlist member, and that is what brings up the question. The whole
    // text is kept to show that No leaves the file untouched.
    const std::string library = "[music]\nnum=2\nmusic1=/s/1.mp3\nmusic2=/s/2.mp3\n顺序=1\n"
                                "musicxz2=真\nmusicsx2=1\n";
    writeFile("config/data.ini", library);
    start();
    select(列表框2, 2);
    answerNextQuestion(MessageAnswer::No);
    releaseRightButtonOver(列表框2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "播放列表亦存在此歌曲，会同时删除\r\n确认是否继续？");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(ui.messages[0].title.has_value());
    EXPECT_EQ(lastFeedback(), "删除本地列表歌曲失败");
    EXPECT_EQ(readFile("config/data.ini"), library);
    EXPECT_EQ(songRows(列表框1), (Rows{"2.mp3"}));

    // The row is not selected again: the choice made before the first question still holds after
    // the No.
    answerNextQuestion(MessageAnswer::Yes);
    releaseRightButtonOver(列表框2);
    EXPECT_EQ(lastFeedback(), "删除本地列表歌曲成功");
    EXPECT_EQ(rows(列表框2), (Rows{"本地列表----1", "1.mp3"}));
    EXPECT_EQ(rows(列表框1), (Rows{"播放列表----0"}));
    EXPECT_EQ(libraryKey("musicxz2"), "假");
}

TEST_F(LocalListTest, ClearingAnsweredNoChangesNothing) {
    const std::string library = "[music]\nnum=1\nmusic1=/s/1.mp3\n";
    writeFile("config/data.ini", library);
    start();
    answerNextQuestion(MessageAnswer::No);
    ui.fire(platform::EventType::Click, 清空2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "确认清空本地歌曲？");
    EXPECT_EQ(ui.messages[0].title, "操作提示");
    EXPECT_EQ(lastFeedback(), "单击清空本地列表");
    // The click itself is logged, but the file must stay identical.
    EXPECT_EQ(readFile("config/data.ini"), library);
    EXPECT_EQ(rows(列表框2), (Rows{"本地列表----1", "1.mp3"}));
}

TEST_F(LocalListTest, ClearingDeletesTheFileAndLeavesThePlaylistRowsUntilARebuild) {
    startWithLibrary("num=2\nmusic1=/s/1.mp3\nmusic2=/s/2.mp3\n顺序=1\nmusicxz2=真\nmusicsx2=1\n");
    answerNextQuestion(MessageAnswer::Yes);
    ui.fire(platform::EventType::Click, 清空2);
    EXPECT_EQ(rows(列表框2), (Rows{"本地列表----0"}));
    EXPECT_EQ(rows(列表框1), (Rows{"播放列表----1", "2.mp3"}));
    EXPECT_FALSE(platform::fileExists(app.libraryFile()));
    // The count in memory outlives the deleted file, and the next song takes its number from it: 2
    // + 1 = 3.
    EXPECT_EQ(app.state.librarySongCount, 2);

    // The numbering goes on from the old highest number.
    addSongs({"/s/1.mp3"});
    // The same path is accepted again because the entry that made it a duplicate went with the
    // file. The header counts the single row and has nothing to do with the number 3.
    EXPECT_EQ(rows(列表框2), (Rows{"本地列表----1", "1.mp3"}));
    EXPECT_EQ(libraryKey("num"), "3");
    EXPECT_EQ(libraryKey("music3"), "/s/1.mp3");
    EXPECT_EQ(libraryKey("music1"), "<missing>");
}

} // namespace
