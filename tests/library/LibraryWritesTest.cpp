#include "library/LibraryFixture.h"
#include "library/SongLists.h"
#include "support/SmallDisk.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

using namespace form;
using platform::MessageAnswer;
using testing_support::LibraryFixture;
using testing_support::SmallDisk;
using Rows = std::vector<std::string>;

constexpr const char* kNotSaved = "歌曲列表保存失败";

class LibraryWritesTest : public LibraryFixture {
  protected:
    // Two songs, the first in the playlist.
    static constexpr const char* kTwoSongs =
        "num=2\n顺序=1\nmusic1=/s/a.mp3\nmusicxz1=真\nmusicsx1=1\nmusic2=/s/b.mp3\n";

    // The config folder on a small file system of its own; none without root.
    std::unique_ptr<SmallDisk> configOnSmallDisk() {
        std::filesystem::create_directory(dir.file("config"));
        auto disk = std::make_unique<SmallDisk>(dir.file("config"));
        return disk->mounted() ? std::move(disk) : nullptr;
    }

    void expectListsShowTheTwoSongs(const std::string& what) {
        EXPECT_EQ(rows(列表框2), (Rows{"本地列表----2", "a.mp3", "b.mp3"})) << what;
        EXPECT_EQ(rows(列表框1), (Rows{"播放列表----1", "a.mp3"})) << what;
        EXPECT_EQ(app.state.librarySongCount, 2) << what;
        EXPECT_EQ(app.state.playlistOrderCount, 1) << what;
    }
};

// A damaged num, or another instance of the program writing the same file, never makes a new
// song take the number of one the file holds.
TEST_F(LibraryWritesTest, NewSongIsNumberedPastEverySongKeyOfTheFile) {
    const struct {
        const char* what;
        std::string library;
        std::string newKey;
    } cases[] = {
        {"num missing", "music1=/s/a.mp3\nmusic2=/s/b.mp3\n", "music3"},
        {"num below the highest path", "num=1\nmusic1=/s/a.mp3\nmusic2=/s/b.mp3\n", "music3"},
        {"num below a playlist key", "num=2\nmusic1=/s/a.mp3\nmusic2=/s/b.mp3\nmusicsx4=1\n",
         "music5"},
    };
    start();
    for (const auto& c : cases) {
        writeFile("config/data.ini", "[music]\n" + c.library);
        ReloadSongLists(app);
        addSongs({"/s/new.mp3"});
        EXPECT_EQ(libraryKey("music1"), "/s/a.mp3") << c.what;
        EXPECT_EQ(libraryKey("music2"), "/s/b.mp3") << c.what;
        EXPECT_EQ(libraryKey(c.newKey), "/s/new.mp3") << c.what;
        EXPECT_EQ(libraryKey("num"), c.newKey.substr(5)) << c.what;
        EXPECT_EQ(songRows(列表框2).back(), "new.mp3") << c.what;
    }
}

// The restart runs two instances for a moment; one adds a song while the other shows a message.
// Its song is kept, and a num that it raised past its songs (numbers given, then removed) is
// not lowered.
TEST_F(LibraryWritesTest, SongAddedByAnotherInstanceIsKeptWhileAMessageWaits) {
    const struct {
        const char* otherNum;
        const char* newKey;
    } cases[] = {{"2", "music3"}, {"5", "music6"}};
    start();
    for (const auto& c : cases) {
        writeFile("config/data.ini", "[music]\nnum=1\nmusic1=/s/a.mp3\n");
        ReloadSongLists(app);
        ui.onMessage = [&](const auto&) {
            platform::IniService other;
            other.writeIniText(app.libraryFile(), "music", "music2", "/other/b.mp3");
            other.writeIniText(app.libraryFile(), "music", "num", c.otherNum);
        };
        addSongs({"/s/a.mp3", "/s/c.mp3"});
        EXPECT_EQ(libraryKey("music2"), "/other/b.mp3") << c.otherNum;
        EXPECT_EQ(libraryKey(c.newKey), "/s/c.mp3") << c.otherNum;
        EXPECT_EQ(libraryKey("num"), std::string(c.newKey).substr(5)) << c.otherNum;
    }
}

TEST_F(LibraryWritesTest, PendingSongsReachTheFileBeforeAMessageWaits) {
    start();
    std::string storedWhileAsked;
    ui.onMessage = [&](const auto&) { storedWhileAsked = libraryKey("music1"); };
    addSongs({"/s/a.mp3", "/s/a.mp3"});
    EXPECT_EQ(storedWhileAsked, "/s/a.mp3");
}

// Every edit of the library on a file that refuses the write (read-only here) leaves the file
// as it was, lists that show what it holds, and a word in the feedback line.
TEST_F(LibraryWritesTest, FailedWriteIsToldAndTheListsShowTheFile) {
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"add songs",
         [&] {
             addSongs({"/s/c.mp3", "/s/d.mp3"});
         }},
        {"remove a song",
         [&] {
             select(列表框2, 2);
             releaseRightButtonOver(列表框2);
         }},
        {"add to the playlist", [&] { addToPlaylist(2); }},
        {"remove from the playlist",
         [&] {
             select(列表框1, 1);
             releaseRightButtonOver(列表框1);
         }},
        {"clear the playlist",
         [&] {
             answerNextQuestion(MessageAnswer::Yes);
             ui.fire(platform::EventType::Click, 清空1);
         }},
        {"clear the library",
         [&] {
             answerNextQuestion(MessageAnswer::Yes);
             ui.fire(platform::EventType::Click, 清空2);
         }},
    };
    startWithLibrary(kTwoSongs);
    const std::string file = readFile("config/data.ini");
    ::chmod(app.libraryFile().c_str(), 0444);
    for (const auto& e : edits) {
        e.edit();
        EXPECT_EQ(readFile("config/data.ini"), file) << e.what;
        EXPECT_EQ(lastFeedback(), kNotSaved) << e.what;
        expectListsShowTheTwoSongs(e.what);
    }
}

// A full disk: nothing added shows, and once there is room again the next song takes the next
// number (none is skipped).
TEST_F(LibraryWritesTest, FullDiskAddsNothingAndSkipsNoNumber) {
    const auto disk = configOnSmallDisk();
    if (!disk)
        GTEST_SKIP() << "mounting a small file system needs root";
    startWithLibrary(kTwoSongs);
    const std::string file = readFile("config/data.ini");
    disk->fill();
    addSongs({"/s/c.mp3", "/s/d.mp3"});
    EXPECT_EQ(readFile("config/data.ini"), file);
    EXPECT_EQ(lastFeedback(), kNotSaved);
    expectListsShowTheTwoSongs("full disk");

    std::filesystem::remove(dir.file("config/.filler"));
    addSongs({"/s/c.mp3"});
    EXPECT_EQ(libraryKey("music3"), "/s/c.mp3");
    EXPECT_EQ(songRows(列表框2), (Rows{"a.mp3", "b.mp3", "c.mp3"}));
}

// A library file that cannot be deleted (a read-only folder, for root too) still holds every
// song, and the lists say so.
TEST_F(LibraryWritesTest, ClearingALibraryThatCannotBeDeletedKeepsItsRows) {
    const auto disk = configOnSmallDisk();
    if (!disk)
        GTEST_SKIP() << "mounting a small file system needs root";
    startWithLibrary(kTwoSongs);
    disk->makeReadOnly();
    answerNextQuestion(MessageAnswer::Yes);
    ui.fire(platform::EventType::Click, 清空2);
    EXPECT_EQ(lastFeedback(), kNotSaved);
    expectListsShowTheTwoSongs("clear");
}

} // namespace
