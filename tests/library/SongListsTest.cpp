/*
 * Checks how the rows of both lists follow from the keys of the library file, from file names up
 * to a restart of the whole application. A table of file contents feeds one parameterized test,
 * which starts the application on each of them and compares rows, header counts and state
 * counters. The remaining tests cover the counters read at start-up, a second application on the
 * same directory, and the way back from a playlist row to its song number.
 */
#include "library/LibraryFixture.h"

#include "library/PlaylistMatch.h"
#include "library/SongLibraryFile.h"
#include "library/SongLists.h"

#include <cctype>

namespace {

using namespace form;
using testing_support::LibraryFixture;
using Rows = std::vector<std::string>;

TEST(FileNamePartTest, TakesTheTextAfterTheLastSeparator) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a.mp3", "a.mp3"},
        {"/home/u/songs/a b.mp3", "a b.mp3"},
        {"/home/u/songs/", ""},
        {"/歌曲/晴天.mp3", "晴天.mp3"},
        // A backslash separates only where it is the platform's separator.
        {"/s/a\\b.mp3", platform::kPathSeparator == '/' ? "a\\b.mp3" : "b.mp3"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(FileNamePart(path), name) << path;
}

// One library file and the rows it must give. The expected rows leave out the header, which the
// test builds from their number.
struct ReloadCase {
    const char* what;
    const char* musicSection; // nullptr: no library file at all
    Rows local;
    Rows playlist;
};

class ReloadSongListsTest : public LibraryFixture,
                            public ::testing::WithParamInterface<ReloadCase> {};

// The file has to be in place before the window starts, as the lists are read at start-up. Each
// count is checked twice, in the header text and in app.state, because the two could drift apart.
TEST_P(ReloadSongListsTest, StartUpShowsTheRowsTheFileGives) {
    const ReloadCase& c = GetParam();
    if (c.musicSection != nullptr)
        startWithLibrary(c.musicSection);
    else
        start();
    EXPECT_EQ(songRows(列表框2), c.local);
    EXPECT_EQ(songRows(列表框1), c.playlist);
    EXPECT_EQ(rows(列表框2).front(), "本地列表----" + std::to_string(c.local.size()));
    EXPECT_EQ(rows(列表框1).front(), "播放列表----" + std::to_string(c.playlist.size()));
    EXPECT_EQ(app.state.localCount, static_cast<int>(c.local.size()));
    EXPECT_EQ(app.state.playlistCount, static_cast<int>(c.playlist.size()));
}

// A playlist row needs the mark 真 and an order number from 1 up to 顺序. In the example case song 3
// holds 1 and song 1 holds 2, so c.mp3 comes before a.mp3. An order number nobody holds is
// skipped, and without 顺序 the playlist stays empty even though a song is marked.
INSTANTIATE_TEST_SUITE_P(
    Files, ReloadSongListsTest,
    ::testing::Values(
        ReloadCase{"no file", nullptr, {}, {}}, ReloadCase{"empty section", "", {}, {}},
        // Three songs added, the second removed, then the third and the first put into the
        // playlist in that order.
        ReloadCase{"example",
                   "num=3\nmusic1=/s/a.mp3\nmusic3=/s/c.mp3\nmusicxz2=假\n"
                   "musicxz3=真\n顺序=2\nmusicsx3=1\nmusicxz1=真\nmusicsx1=2\n",
                   {"a.mp3", "c.mp3"},
                   {"c.mp3", "a.mp3"}},
        ReloadCase{"gaps",
                   "num=5\nmusic1=/s/1.mp3\nmusic3=/s/3.mp3\nmusic5=/s/5.mp3\n",
                   {"1.mp3", "3.mp3", "5.mp3"},
                   {}},
        ReloadCase{"songs above num are not shown",
                   "num=1\nmusic1=/s/1.mp3\nmusic2=/s/2.mp3\n",
                   {"1.mp3"},
                   {}},
        ReloadCase{"order number with no song",
                   "num=2\nmusic1=/s/1.mp3\nmusic2=/s/2.mp3\n顺序=3\n"
                   "musicxz1=真\nmusicsx1=3\nmusicxz2=真\nmusicsx2=1\n",
                   {"1.mp3", "2.mp3"},
                   {"2.mp3", "1.mp3"}},
        ReloadCase{"one order number twice: the lower song only",
                   "num=2\nmusic1=/s/1.mp3\nmusic2=/s/2.mp3\n顺序=1\nmusicxz1=真\nmusicsx1=1\n"
                   "musicxz2=真\nmusicsx2=1\n",
                   {"1.mp3", "2.mp3"},
                   {"1.mp3"}},
        ReloadCase{"order numbers out of range or not members",
                   "num=5\nmusic1=/s/1.mp3\nmusic2=/s/2.mp3\nmusic3=/s/3.mp3\nmusic4=/s/4.mp3\n"
                   "music5=/s/5.mp3\n顺序=2\nmusicxz1=真\nmusicsx1=0\nmusicxz2=真\nmusicsx2=-1\n"
                   "musicxz3=真\nmusicsx3=x\nmusicxz4=真\nmusicsx4=3\nmusicxz5=是\nmusicsx5=1\n",
                   {"1.mp3", "2.mp3", "3.mp3", "4.mp3", "5.mp3"},
                   {}},
        ReloadCase{
            "no order counter", "num=1\nmusic1=/s/1.mp3\nmusicxz1=真\nmusicsx1=1\n", {"1.mp3"}, {}},
        ReloadCase{"a marked gap gives an empty playlist row",
                   "num=2\nmusic1=/s/1.mp3\n顺序=1\nmusicxz2=真\nmusicsx2=1\n",
                   {"1.mp3"},
                   {""}},
        ReloadCase{
            "odd paths", "num=2\nmusic1=plain.mp3\nmusic2=/s/folder/\n", {"plain.mp3", ""}, {}}),
    [](const auto& testCase) {
        // GoogleTest takes only letters, digits and underscores in a parameterized test name, and
        // each name must be unique in the suite. Other characters become underscores, so "no file"
        // turns into no_file; two descriptions that differ only in punctuation would collide.
        std::string name;
        // The cast is needed because std::isalnum is undefined for negative values, which a plain
        // char may hold.
        for (const char* p = testCase.param.what; *p != '\0'; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

class SongListsTest : public LibraryFixture {};

// The counters are taken as written and not recounted: only one song has a path, yet
// librarySongCount is 7. No row is selected after a start.
TEST_F(SongListsTest, StartUpTakesTheCountersFromTheFile) {
    startWithLibrary("num=7\n顺序=4\nmusic7=/s/7.mp3\n");
    EXPECT_EQ(app.state.librarySongCount, 7);
    EXPECT_EQ(app.state.playlistOrderCount, 4);
    EXPECT_EQ(ui.getSelectedRow(列表框1), -1);
    EXPECT_EQ(ui.getSelectedRow(列表框2), -1);
}

// There is no save step between the two applications, so each edit must already be in the file.
// Song 2 is removed, yet the second application reads 3 for librarySongCount, as a removal leaves
// its number behind as a gap.
TEST_F(SongListsTest, TheListsSurviveARestart) {
    start();
    addSongs({"/s/a.mp3", "/s/b.mp3", "/s/c.mp3"});
    addToPlaylist(3);
    addToPlaylist(1);
    select(列表框2, 2);
    releaseRightButtonOver(列表框2);
    const Rows local = rows(列表框2);
    const Rows playlist = rows(列表框1);
    ASSERT_EQ(local, (Rows{"本地列表----2", "a.mp3", "c.mp3"}));
    ASSERT_EQ(playlist, (Rows{"播放列表----2", "c.mp3", "a.mp3"}));

    // A toolkit, application and dispatcher of their own keep state in memory from leaking into
    // the comparison; only the directory and the player are shared.
    testing_support::FakeToolkit ui2;
    App app2(ui2, player, dir.path(), "yueting");
    EventDispatcher events2(app2);
    ui2.createWindow(MainWindowForm(), events2);
    EXPECT_EQ(ui2.control(列表框2).items, local);
    EXPECT_EQ(ui2.control(列表框1).items, playlist);
    EXPECT_EQ(app2.state.librarySongCount, 3);
    EXPECT_EQ(app2.state.playlistOrderCount, 2);
}

// A row carries just a file name, so several songs can match it. A marked song wins over an
// unmarked one, and among equals the lowest number wins: a.mp3 fits songs 1, 2 and 3, and song 2
// is the first marked.
TEST_F(SongListsTest, PlaylistRowFindsTheMemberAmongSongsOfOneName) {
    startWithLibrary("num=5\nmusic1=/x/a.mp3\nmusic2=/y/a.mp3\nmusicxz2=真\nmusic3=/z/a.mp3\n"
                     "musicxz3=真\nmusic5=/x/b.mp3\n");
    const struct {
        std::string row;
        std::optional<int> song;
    } cases[] = {
        {"a.mp3", 2},  // the first member, not the lowest number
        {"b.mp3", 5},  // no member: the lowest match
        {"", 4},       // a removed song has the empty name
        {"c.mp3", {}}, // no song
        {"A.mp3", {}}, // letter case counts
    };
    for (const auto& c : cases) {
        const auto found = FindPlaylistRowSong(app, c.row);
        // Stops the test on a mismatch, so that both optionals hold a value when they are read
        // below.
        ASSERT_EQ(found.has_value(), c.song.has_value()) << c.row;
        if (found) {
            EXPECT_EQ(found->number, *c.song) << c.row;
            EXPECT_EQ(found->path, SongLibraryFile(app).path(*c.song)) << c.row;
        }
    }
}

} // namespace
