#include "platform/IniService.h"

#include "support/SmallDisk.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using platform::IniService;
using testing_support::SmallDisk;
using testing_support::TempDir;

namespace {

enum class Operation { Read, Write, Remove };

struct ProfileCase {
    const char* name;
    std::optional<std::string> before; // none: no file
    Operation operation;
    std::string section, key, value; // value: the default of a read
    std::string expected;            // a read's result; the file after a write or removal
    bool succeeds = true;
};

const std::string kNul("a\0b", 3);

const std::vector<ProfileCase> kProfileCases = {
    {"NamesIgnoreCaseAndBlanks", "[Set]\n  Sound = 70 \n", Operation::Read, " set ", "SOUND ", "d",
     "70"},
    {"FirstKeyWins", "[a]\nk=1\nk=2\n", Operation::Read, "a", "k", "d", "1"},
    {"FirstSectionWins", "[a]\nk=1\n[A]\nk=2\nj=3\n", Operation::Read, "a", "j", "d", "d"},
    {"MissingKeyGivesDefault", "[a]\nk=1\n", Operation::Read, "a", "x", "d", "d"},
    {"KeyOfAnotherSectionIsNotSeen", "[a]\nk=1\n[b]\n", Operation::Read, "b", "k", "d", "d"},
    {"MissingFileGivesDefault", std::nullopt, Operation::Read, "a", "k", "d", "d"},
    {"ValueTrimmedAndUnquoted", "[a]\nk=  \" spaced \"  \n", Operation::Read, "a", "k", "",
     " spaced "},
    {"ValueKeepsLaterEquals", "[a]\nk=x=y\n", Operation::Read, "a", "k", "", "x=y"},
    {"CommentIsNoKey", "[a]\n;k=1\nk=2\n", Operation::Read, "a", "k", "", "2"},
    {"ChineseKeyAndValue", "[music]\n顺序=3\nmusicxz1=真\n", Operation::Read, "music", "musicxz1",
     "假", "真"},
    {"ChineseKey", "[music]\n顺序=3\n", Operation::Read, "music", "顺序", "", "3"},
    {"WindowsLineEnds", "[a]\r\nk=1\r\n", Operation::Read, "a", "k", "", "1"},
    {"ReturnEndsLastLine", "[a]\r\nk=1\r", Operation::Read, "a", "k", "", "1"},
    {"ReturnsBeforeLineFeedEndTheLine", "[a]\r\r\nk=1\r\r\r\n", Operation::Read, "a", "k", "", "1"},
    {"ByteOrderMarkSkipped", "\xEF\xBB\xBF[a]\nk=1\n", Operation::Read, "a", "k", "", "1"},

    {"WriteReplacesInPlace", "; head\n[a]\n  K = 1\nj=2\n", Operation::Write, "A", "k", "5",
     "; head\n[a]\nK=5\nj=2\n"},
    {"WriteReplacesFirstOfTwo", "[a]\nk=1\nk=2\n", Operation::Write, "a", "k", "3",
     "[a]\nk=3\nk=2\n"},
    {"WriteAppendsAfterLastKeyOfSection", "[a]\nk=1\n\n; about b\n[b]\nx=1\n", Operation::Write,
     "a", "n", "2", "[a]\nk=1\nn=2\n\n; about b\n[b]\nx=1\n"},
    {"WriteIntoSectionWithoutKeys", "[a]\n\n[b]\n", Operation::Write, "a", "k", "1",
     "[a]\nk=1\n\n[b]\n"},
    {"WriteAddsSectionAtEnd", "[a]\nk=1\n", Operation::Write, "b", "x", "1",
     "[a]\nk=1\n[b]\nx=1\n"},
    {"WriteCreatesFile", std::nullopt, Operation::Write, "set", "sound", "50", "[set]\nsound=50\n"},
    {"WriteChinese", "[music]\n顺序=1\n", Operation::Write, "music", "顺序", "2",
     "[music]\n顺序=2\n"},
    {"WriteKeepsWindowsLineEnds", "[a]\r\nk=1\r\n", Operation::Write, "a", "j", "2",
     "[a]\r\nk=1\r\nj=2\r\n"},
    {"WriteAfterReturnsAtEnd", "[a]\nk=1\r\r", Operation::Write, "a", "j", "2", "[a]\nk=1\nj=2\n"},
    {"WriteEmptyValue", "[a]\nk=1\n", Operation::Write, "a", "k", "", "[a]\nk=\n"},
    {"RefusesLineFeed", "[a]\nk=1\n", Operation::Write, "a", "k", "x\ny", "[a]\nk=1\n", false},
    {"RefusesCarriageReturn", "[a]\nk=1\n", Operation::Write, "a", "k", "x\ry", "[a]\nk=1\n",
     false},
    {"RefusesNul", "[a]\nk=1\n", Operation::Write, "a", "k", kNul, "[a]\nk=1\n", false},
    {"RefusesBreakInKey", "[a]\nk=1\n", Operation::Write, "a", "k\nj", "1", "[a]\nk=1\n", false},
    {"RefusesEqualsInKey", "[a]\nk=1\n", Operation::Write, "a", "k=j", "1", "[a]\nk=1\n", false},
    {"RefusesCommentKey", "[a]\nk=1\n", Operation::Write, "a", ";k", "1", "[a]\nk=1\n", false},
    {"RefusesBracketInSection", "[a]\nk=1\n", Operation::Write, "a]b", "k", "1", "[a]\nk=1\n",
     false},
    {"RefusesBreakInSection", std::nullopt, Operation::Write, "a\nb", "k", "1", "", false},

    {"RemoveTakesTheLine", "[a]\n; note\nk=1\nj=2\n", Operation::Remove, "a", "K", "",
     "[a]\n; note\nj=2\n"},
    {"RemoveUncoversSecondOfTwo", "[a]\nk=1\nk=2\n", Operation::Remove, "a", "k", "", "[a]\nk=2\n"},
    {"RemoveMissingKeyChangesNothing", "[a]\nk=1\n", Operation::Remove, "a", "x", "", "[a]\nk=1\n"},
    {"RemoveFromMissingFileCreatesNothing", std::nullopt, Operation::Remove, "a", "k", "", ""},
};

class IniProfileTest : public testing::TestWithParam<ProfileCase> {};

TEST_P(IniProfileTest, FollowsWindowsProfileRules) {
    const ProfileCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.file("t.ini");
    if (c.before)
        dir.write("t.ini", *c.before);
    IniService ini;

    switch (c.operation) {
    case Operation::Read:
        EXPECT_EQ(ini.readIniText(path, c.section, c.key, c.value), c.expected);
        return;
    case Operation::Write:
        EXPECT_EQ(ini.writeIniText(path, c.section, c.key, c.value), c.succeeds);
        break;
    case Operation::Remove:
        EXPECT_EQ(ini.removeIniKey(path, c.section, c.key), c.succeeds);
        break;
    }
    EXPECT_EQ(dir.read("t.ini"), c.expected);
    const bool created = c.operation == Operation::Write && c.succeeds;
    EXPECT_EQ(std::filesystem::exists(path), c.before.has_value() || created);
    // What the service holds in memory is what a fresh reader finds on the disk.
    EXPECT_EQ(ini.readIniText(path, c.section, c.key, "none"),
              IniService().readIniText(path, c.section, c.key, "none"));
}

INSTANTIATE_TEST_SUITE_P(Cases, IniProfileTest, testing::ValuesIn(kProfileCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(IniServiceTest, WriteIntoMissingFolderFailsAndCreatesNothing) {
    TempDir dir;
    IniService ini;
    EXPECT_FALSE(ini.writeIniText(dir.file("config/set.ini"), "set", "sound", "50"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("config")));
    EXPECT_EQ(ini.readIniText(dir.file("config/set.ini"), "set", "sound", "d"), "d");
}

// A writer killed at any moment leaves the old file or the new one, never a part of one.
TEST(IniServiceTest, KilledWriterLeavesOldOrNewFile) {
    TempDir dir;
    const std::string path = dir.file("data.ini");
    constexpr std::size_t kValueSize = 1 << 20;
    ASSERT_TRUE(IniService().writeIniText(path, "music", "num", "7"));
    std::mt19937 random(20240601);

    for (int round = 0; round < 10; ++round) {
        // The writer tells of each whole write, so that every round kills it in the middle of
        // a later one however slowly it runs.
        int written[2];
        ASSERT_EQ(::pipe(written), 0);
        const pid_t writer = ::fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            ::close(written[0]);
            IniService ini;
            for (unsigned n = 0;; ++n) {
                ini.writeIniText(path, "music", "big",
                                 std::string(kValueSize, static_cast<char>('a' + n % 26)));
                if (n == 0 && ::write(written[1], "w", 1) != 1)
                    ::_exit(1);
            }
        }
        ::close(written[1]);
        char told = 0;
        EXPECT_EQ(::read(written[0], &told, 1), 1) << "round " << round;
        ::close(written[0]);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(random));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        IniService reader;
        EXPECT_EQ(reader.readIniText(path, "music", "num"), "7");
        const std::string big = reader.readIniText(path, "music", "big");
        ASSERT_EQ(big.size(), kValueSize) << "round " << round;
        EXPECT_EQ(big.find_first_not_of(big.front()), std::string::npos) << "round " << round;
    }

    // The next writer sweeps away the temporary files of the killed ones.
    ASSERT_TRUE(IniService().writeIniText(path, "music", "num", "8"));
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"data.ini"});
}

TEST(IniServiceTest, ReadsGbkFileAndStoresUtf8OnNextWrite) {
    TempDir dir;
    const std::string path = dir.file("data.ini");
    // "顺序" is CB B3 D0 F2 in GBK, "真" D5 E6.
    dir.write("data.ini", "[music]\r\n\xCB\xB3\xD0\xF2=2\r\nmusicxz1=\xD5\xE6\r\n");
    IniService ini;
    EXPECT_EQ(ini.readIniText(path, "music", "顺序"), "2");
    EXPECT_EQ(ini.readIniText(path, "music", "musicxz1"), "真");

    ASSERT_TRUE(ini.writeIniText(path, "music", "musicxz2", "假"));
    EXPECT_EQ(dir.read("data.ini"), "[music]\r\n顺序=2\r\nmusicxz1=真\r\nmusicxz2=假\r\n");
}

// Decoding goes line by line: one bad byte, a character cut at a line's end or a file that mixes
// the two encodings loses only what does not decode, and a write stores the rest as UTF-8 with
// the undecodable bytes kept as they were.
TEST(IniServiceTest, DecodesEachLineOnItsOwn) {
    const struct {
        const char* what;
        std::string bytes;
        std::string written; // the file after musicxz9 is written
    } cases[] = {
        {"GBK with a stray 0xFF",
         "[music]\r\n\xCB\xB3\xD0\xF2=2\r\nmusicxz1=\xD5\xE6\r\nmusic1=/m/\xFF.mp3\r\n",
         "[music]\r\n顺序=2\r\nmusicxz1=真\r\nmusic1=/m/\xFF.mp3\r\nmusicxz9=假\r\n"},
        {"GBK with a character cut at the end of a line",
         "[music]\n\xCB\xB3\xD0\xF2=2\nmusicxz1=\xD5\xE6\nmusic1=/m/\xD5\n",
         "[music]\n顺序=2\nmusicxz1=真\nmusic1=/m/\xD5\nmusicxz9=假\n"},
        {"UTF-8 with one GBK line", "[music]\n顺序=2\nmusicxz1=\xD5\xE6\nmusic1=/歌/一.mp3\n",
         "[music]\n顺序=2\nmusicxz1=真\nmusic1=/歌/一.mp3\nmusicxz9=假\n"},
        {"a UTF-8 line with a stray byte",
         "[music]\n\xCB\xB3\xD0\xF2=2\nmusicxz1=真\nmusic1=/歌/一\xFF.mp3\n",
         "[music]\n顺序=2\nmusicxz1=真\nmusic1=/歌/一\xFF.mp3\nmusicxz9=假\n"},
        // "晴天假" and a cut character: its UTF-8 beside the cut byte would read as GBK again.
        {"GBK whose converted line would read as GBK again",
         "[music]\n\xCB\xB3\xD0\xF2=2\nmusicxz1=\xD5\xE6\nmusic1=/\xC7\xE7\xCC\xEC\xBC\xD9\xD5\n",
         "[music]\n顺序=2\nmusicxz1=真\nmusic1=/\xC7\xE7\xCC\xEC\xBC\xD9\xD5\nmusicxz9=假\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.file("data.ini");
        dir.write("data.ini", c.bytes);
        IniService ini;
        EXPECT_EQ(ini.readIniText(path, "music", "顺序"), "2") << c.what;
        EXPECT_EQ(ini.readIniText(path, "music", "musicxz1"), "真") << c.what;
        ASSERT_TRUE(ini.writeIniText(path, "music", "musicxz9", "假")) << c.what;
        EXPECT_EQ(dir.read("data.ini"), c.written) << c.what;

        // The next run reads what was written as it stands, and its writes change nothing else.
        IniService nextRun;
        EXPECT_EQ(nextRun.readIniText(path, "music", "music1"),
                  ini.readIniText(path, "music", "music1"))
            << c.what;
        ASSERT_TRUE(nextRun.removeIniKey(path, "music", "musicxz9")) << c.what;
        ASSERT_TRUE(nextRun.writeIniText(path, "music", "musicxz9", "假")) << c.what;
        EXPECT_EQ(dir.read("data.ini"), c.written) << c.what;
    }
}

TEST(IniServiceTest, SeesChangesMadeByOthers) {
    TempDir dir;
    const std::string path = dir.file("set.ini");
    IniService ini;
    dir.write("set.ini", "[set]\nsound=1\n");
    EXPECT_EQ(ini.readIniText(path, "set", "sound"), "1");

    // Rewritten in place at once, to the same size and most likely within the same tick of the
    // file system's clock: only the content tells.
    dir.write("set.ini", "[set]\nsound=2\n");
    EXPECT_EQ(ini.readIniText(path, "set", "sound"), "2");
    ASSERT_TRUE(ini.writeIniText(path, "set", "sound", "4"));
    dir.write("set.ini", "[set]\nsound=5\n");
    EXPECT_EQ(ini.readIniText(path, "set", "sound"), "5");

    dir.write("other.ini", "[set]\nsound=3\n");
    std::filesystem::rename(dir.file("other.ini"), path);
    EXPECT_EQ(ini.readIniText(path, "set", "sound"), "3");
    ASSERT_TRUE(ini.writeIniText(path, "set", "tmd", "255"));
    EXPECT_EQ(dir.read("set.ini"), "[set]\nsound=3\ntmd=255\n");

    std::filesystem::remove(path);
    EXPECT_EQ(ini.readIniText(path, "set", "sound", "50"), "50");
}

TEST(IniServiceTest, BatchWritesTheFileOnceAtItsEnd) {
    TempDir dir;
    const std::string path = dir.file("data.ini");
    IniService ini;
    ASSERT_TRUE(ini.writeIniText(path, "music", "num", "0"));
    const std::string before = dir.read("data.ini");
    {
        IniService::Batch batch(ini, path);
        for (int n = 1; n <= 100; ++n) {
            EXPECT_TRUE(ini.writeIniText(path, "music", "music" + std::to_string(n),
                                         "/m/" + std::to_string(n)));
            IniService::Batch nested(ini, path);
            EXPECT_TRUE(ini.writeIniText(path, "music", "num", std::to_string(n)));
        }
        EXPECT_TRUE(ini.removeIniKey(path, "music", "music50"));
        EXPECT_EQ(dir.read("data.ini"), before);
        EXPECT_EQ(ini.readIniText(path, "music", "num"), "100");
        EXPECT_EQ(ini.readIniText(path, "music", "music50", "gone"), "gone");
    }
    IniService fresh;
    EXPECT_EQ(fresh.readIniText(path, "music", "num"), "100");
    EXPECT_EQ(fresh.readIniText(path, "music", "music99"), "/m/99");
    EXPECT_EQ(fresh.readIniText(path, "music", "music50", "gone"), "gone");
}

struct KeyListCase {
    const char* what;
    std::optional<std::string> text; // none: no file
    std::string section;
    std::string removedKey; // removed before the keys are listed, when not empty
    std::vector<std::string> keys;
};

// The keys listed are exactly those a read finds, each once, in file order.
TEST(IniServiceTest, ListsTheKeysThatReadsFind) {
    const KeyListCase cases[] = {
        {"no file", std::nullopt, "music", "", {}},
        {"no such section", "[set]\nsound=1\n", "music", "", {}},
        {"names trimmed, other lines skipped",
         "[ Music ]\n; k=0\n a = 1 \nnot a key\n\n=2\nb=\n",
         " music",
         "",
         {"a", "b"}},
        {"first of a repeated name", "[m]\nK=1\nj=2\nk=3\n", "m", "", {"K", "j"}},
        {"a removed first line uncovers the next", "[m]\nk=1\nj=2\nK=3\n", "m", "k", {"j", "K"}},
        {"removed key", "[m]\na=1\nb=2\n", "m", "a", {"b"}},
        {"only the first of a repeated section", "[m]\na=1\n[x]\nz=0\n[M]\nb=2\n", "m", "", {"a"}},
    };
    for (const KeyListCase& c : cases) {
        TempDir dir;
        const std::string path = dir.file("data.ini");
        if (c.text)
            dir.write("data.ini", *c.text);
        IniService ini;
        if (!c.removedKey.empty()) {
            ASSERT_TRUE(ini.removeIniKey(path, c.section, c.removedKey)) << c.what;
        }
        std::vector<std::string> keys;
        ini.visitIniKeys(path, c.section, [&](std::string_view key) { keys.emplace_back(key); });
        EXPECT_EQ(keys, c.keys) << c.what;
        for (const std::string& key : keys)
            EXPECT_NE(ini.readIniText(path, c.section, key, "<missing>"), "<missing>") << c.what;
    }
}

TEST(IniServiceTest, ListsWrittenKeysWithinABatch) {
    TempDir dir;
    const std::string path = dir.file("data.ini");
    dir.write("data.ini", "[m]\na=1\n[x]\nz=0\n");
    IniService ini;
    IniService::Batch batch(ini, path);
    ASSERT_TRUE(ini.writeIniText(path, "m", "b", "2"));
    ASSERT_TRUE(ini.writeIniText(path, "m", "A", "3"));
    std::vector<std::string> keys;
    ini.visitIniKeys(path, "m", [&](std::string_view key) { keys.emplace_back(key); });
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
}

// Root reads every file, so the check runs as an unprivileged user.
TEST(IniServiceTest, UnreadableFileIsNeverOverwritten) {
    TempDir dir;
    const std::string path = dir.file("set.ini");
    const std::string failure = testing_support::runUnprivileged(dir.path(), [&]() -> std::string {
        dir.write("set.ini", "[set]\nsound=70\n");
        if (::chmod(path.c_str(), 0) != 0)
            return "chmod failed";
        IniService ini;
        if (ini.readIniText(path, "set", "sound", "50") != "50")
            return "the unreadable file was read";
        if (ini.writeIniText(path, "set", "tmd", "255"))
            return "a write to the unreadable file reported success";
        ::chmod(path.c_str(), 0600);
        const std::string after = dir.read("set.ini");
        return after == "[set]\nsound=70\n" ? "" : "the file now holds: " + after;
    });
    EXPECT_EQ(failure, "");
}

// The file's own rules hold for every writer, root included: no write permission means no
// write, and anything but a regular file (a FIFO would block the program in its open) reads as
// missing and is left alone.
TEST(IniServiceTest, ReadOnlyFileAndFifoAreLeftAlone) {
    TempDir dir;
    const std::string readOnly = dir.file("set.ini");
    dir.write("set.ini", "[set]\nsound=70\n");
    ::chmod(readOnly.c_str(), 0444);
    const std::string fifo = dir.file("data.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);

    IniService ini;
    EXPECT_EQ(ini.readIniText(readOnly, "set", "sound", "50"), "70");
    EXPECT_FALSE(ini.writeIniText(readOnly, "set", "sound", "10"));
    EXPECT_EQ(ini.readIniText(readOnly, "set", "sound", "50"), "70");
    EXPECT_EQ(dir.read("set.ini"), "[set]\nsound=70\n");

    EXPECT_EQ(ini.readIniText(fifo, "music", "num", "none"), "none");
    EXPECT_FALSE(ini.writeIniText(fifo, "music", "num", "1"));
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A data file kept elsewhere and linked in: the write goes to the target, and the link stays.
TEST(IniServiceTest, WritesThroughASymbolicLinkToItsTarget) {
    TempDir dir;
    dir.write("elsewhere/data.ini", "[music]\nnum=1\n");
    std::filesystem::create_directory(dir.file("config"));
    const std::string link = dir.file("config/data.ini");
    std::filesystem::create_symlink("../elsewhere/data.ini", link);

    IniService ini;
    ASSERT_TRUE(ini.writeIniText(link, "music", "num", "2"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(dir.read("elsewhere/data.ini"), "[music]\nnum=2\n");
    EXPECT_EQ(IniService().readIniText(link, "music", "num"), "2");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("config")))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"data.ini"});
}

// A write replaces the file but not its owner: root writing a user's file (a run with sudo)
// must leave a file that the user can still write.
TEST(IniServiceTest, AWriteKeepsTheOwnerOfTheFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    TempDir dir;
    const std::string path = dir.file("set.ini");
    dir.write("set.ini", "[set]\nsound=70\n");
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);

    IniService ini;
    ASSERT_TRUE(ini.writeIniText(path, "set", "sound", "10"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(dir.read("set.ini"), "[set]\nsound=10\n");
}

// On a full disk a write is refused, also the one at the end of a batch: the file keeps its old
// content, reads give that content again, and the batch goes on from there.
TEST(IniServiceTest, FullDiskFailsTheWriteAndTheBatchFlush) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("disk"));
    SmallDisk disk(dir.file("disk"));
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    const std::string path = dir.file("disk/data.ini");
    IniService ini;
    ASSERT_TRUE(ini.writeIniText(path, "music", "num", "1"));
    disk.fill();

    EXPECT_FALSE(ini.writeIniText(path, "music", "num", "2"));
    EXPECT_EQ(ini.readIniText(path, "music", "num"), "1");
    {
        IniService::Batch batch(ini, path);
        EXPECT_TRUE(ini.writeIniText(path, "music", "music1", std::string(8192, 'a')));
        EXPECT_FALSE(batch.flush());
        EXPECT_EQ(ini.readIniText(path, "music", "music1", "<missing>"), "<missing>");
        EXPECT_TRUE(ini.writeIniText(path, "music", "music2", "b"));
    }
    EXPECT_EQ(dir.read("disk/data.ini"), "[music]\nnum=1\n");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("disk")))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{".filler", "data.ini"}));
}

// A flush reports a folder that is gone (no root needed for this one), and a batch that wrote
// sees what another program changed in the file meanwhile.
TEST(IniServiceTest, BatchFlushReportsTheOutcomeAndLooksAtTheDiskAgain) {
    TempDir dir;
    const std::string path = dir.file("config/data.ini");
    dir.write("config/data.ini", "[music]\nnum=1\n");
    IniService ini;
    IniService::Batch batch(ini, path);
    ASSERT_TRUE(ini.writeIniText(path, "music", "num", "2"));
    EXPECT_TRUE(batch.flush());
    EXPECT_EQ(dir.read("config/data.ini"), "[music]\nnum=2\n");

    ASSERT_TRUE(IniService().writeIniText(path, "music", "music3", "/other/instance.mp3"));
    EXPECT_EQ(ini.readIniText(path, "music", "music3"), "/other/instance.mp3");

    std::filesystem::remove_all(dir.file("config"));
    ASSERT_TRUE(ini.writeIniText(path, "music", "num", "4"));
    EXPECT_FALSE(batch.flush());
    EXPECT_EQ(ini.readIniText(path, "music", "num", "<missing>"), "<missing>");
}

} // namespace
