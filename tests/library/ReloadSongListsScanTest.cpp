#include "library/LibraryFixture.h"

#include "library/SongLibraryFile.h"
#include "library/SongLists.h"

#include <random>

namespace {

using namespace form;
using Rows = std::vector<std::string>;

struct Lists {
    Rows local;
    Rows playlist;
};

// The lists as the plain scans of the file give them: the local list walks the song numbers up
// to num; the playlist walks them again for each order number up to 顺序 and takes the first
// marked song that holds it. The rebuild must give exactly these rows, however it gets them.
Lists NestedScan(const std::string& file) {
    platform::IniService ini;
    auto text = [&](const std::string& key, const char* fallback) {
        return ini.readIniText(file, "music", key, fallback);
    };
    auto number = [&](const std::string& key) {
        return platform::truncateToInt(platform::toNumber(text(key, "")));
    };
    const int songs = number("num");
    const int orders = number("顺序");
    Lists lists;
    for (int n = 1; n <= songs; ++n)
        if (const std::string path = text("music" + std::to_string(n), ""); !path.empty())
            lists.local.push_back(FileNamePart(path));
    for (int order = 1; order <= orders; ++order) {
        for (int n = 1; n <= songs; ++n) {
            const std::string song = std::to_string(n);
            if (number("musicsx" + song) == order && text("musicxz" + song, "假") == "真") {
                lists.playlist.push_back(FileNamePart(text("music" + song, "")));
                break;
            }
        }
    }
    return lists;
}

// Files that a crash, an old version or a hand edit may leave behind.
const char* const kTrickyLibraries[] = {
    // One order number held by a non-member, two members and a marked gap below them all.
    "num=4\n顺序=2\nmusicxz1=真\nmusicsx1=2\nmusic2=/s/2.mp3\nmusicsx2=2\n"
    "music3=/s/3.mp3\nmusicxz3=真\nmusicsx3=2\nmusic4=/s/4.mp3\nmusicxz4=真\nmusicsx4=2\n",
    // Order numbers 0, negative, no number, above 顺序, and texts that only start a number.
    "num=9\n顺序=3\nmusic1=/s/1.mp3\nmusicxz1=真\nmusicsx1=0\nmusic2=/s/2.mp3\nmusicxz2=真\n"
    "musicsx2=-1\nmusic3=/s/3.mp3\nmusicxz3=真\nmusicsx3=x\nmusic4=/s/4.mp3\nmusicxz4=真\n"
    "musicsx4=4\nmusic5=/s/5.mp3\nmusicxz5=真\nmusicsx5=2.9\nmusic6=/s/6.mp3\nmusicxz6=真\n"
    "musicsx6= +1\nmusic7=/s/7.mp3\nmusicxz7=真\nmusicsx7=3abc\nmusic8=/s/8.mp3\nmusicxz8=真\n"
    "musicsx8=99999999999\nmusic9=/s/9.mp3\nmusicxz9=真\nmusicsx9=-0.5\n",
    // Marked numbers whose path is missing, among gaps, and members above num.
    "num=6\n顺序=5\nmusicxz2=真\nmusicsx2=1\nmusic3=/s/3.mp3\nmusicxz3=真\nmusicsx3=1\n"
    "musicxz4=真\nmusicsx4=3\nmusic6=/s/6.mp3\nmusicxz6=真\nmusicsx6=5\nmusic7=/s/7.mp3\n"
    "musicxz7=真\nmusicsx7=4\n",
    // Counters that are no clean numbers.
    "num=3.8\n顺序=2.5\nmusic1=/s/1.mp3\nmusicxz1=真\nmusicsx1=2\nmusic3=/s/3.mp3\n"
    "musicxz3=真\nmusicsx3=1\nmusic4=/s/4.mp3\nmusicxz4=真\nmusicsx4=1\n",
    "num=x\n顺序=1\nmusic1=/s/1.mp3\nmusicxz1=真\nmusicsx1=1\n",
    "num=2\n顺序=-3\nmusic1=/s/1.mp3\nmusicxz1=真\nmusicsx1=1\n",
    // Membership texts: only 真 counts; keys in other letter case and repeated keys, the first
    // of which wins.
    "num=5\n顺序=5\nmusic1=/s/1.mp3\nmusicxz1=真真\nmusicsx1=1\nmusic2=/s/2.mp3\n"
    "MUSICXZ2=真\nMusicSx2=2\nmusic3=/s/3.mp3\nmusicxz3=假\nmusicsx3=3\nmusicxz3=真\n"
    "music4=/s/4.mp3\nmusicxz4=真\nmusicsx4=5\nmusicsx4=4\nmusic5=/s/5.mp3\nmusicxz5=\n"
    "musicsx5=4\n",
    // One file name in several folders, an empty name and a name without a folder.
    "num=4\n顺序=4\nmusic1=/x/a.mp3\nmusicxz1=真\nmusicsx1=4\nmusic2=/y/a.mp3\nmusicxz2=真\n"
    "musicsx2=1\nmusic3=/s/folder/\nmusicxz3=真\nmusicsx3=2\nmusic4=plain.mp3\nmusicxz4=真\n"
    "musicsx4=3\n",
};

// A small library file of random keys, drawn from the values above.
std::string RandomLibrary(std::mt19937& random) {
    auto pick = [&](std::initializer_list<const char*> values) {
        return *(values.begin() +
                 std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random));
    };
    auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(1, 100)(random) <= percent;
    };
    const int songs = std::uniform_int_distribution<int>(0, 8)(random);
    std::string text = std::string("num=") +
                       pick({"0", "1", "3", "5", "8", "9", "4.7", "x", "-2", ""}) +
                       "\n顺序=" + pick({"0", "1", "2", "4", "6", "9", "3.9", "y", "-1"}) + "\n";
    for (int n = 1; n <= songs; ++n) {
        const std::string song = std::to_string(n);
        if (chance(80))
            text += "music" + song + "=" +
                    pick({"/s/a.mp3", "/t/a.mp3", "/s/b.mp4", "c.mkv", "/s/dir/", "/歌/晴天.mp3"}) +
                    "\n";
        if (chance(70))
            text += "musicxz" + song + "=" + pick({"真", "真", "真", "假", "", "是"}) + "\n";
        if (chance(85))
            text +=
                "musicsx" + song + "=" +
                pick({"1", "2", "2", "3", "4", "5", "7", "0", "-1", "z", "2.5", "99999999999"}) +
                "\n";
    }
    return text;
}

class ReloadSongListsScanTest : public testing_support::LibraryFixture {
  protected:
    void expectNestedScanRows(const std::string& musicSection) {
        writeFile("config/data.ini", "[music]\n" + musicSection);
        if (ui.form() == nullptr)
            start();
        else
            ReloadSongLists(app);
        const Lists expected = NestedScan(app.libraryFile());
        EXPECT_EQ(songRows(列表框2), expected.local) << musicSection;
        EXPECT_EQ(songRows(列表框1), expected.playlist) << musicSection;
        EXPECT_EQ(rows(列表框1).front(), "播放列表----" + std::to_string(expected.playlist.size()));
    }
};

TEST_F(ReloadSongListsScanTest, TrickyFilesGiveTheRowsOfTheNestedScan) {
    for (const char* library : kTrickyLibraries)
        expectNestedScanRows(library);
}

TEST_F(ReloadSongListsScanTest, RandomFilesGiveTheRowsOfTheNestedScan) {
    std::mt19937 random(20240611);
    for (int file = 0; file < 300 && !HasFailure(); ++file)
        expectNestedScanRows(RandomLibrary(random));
}

} // namespace
