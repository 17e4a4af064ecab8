/*
 * Checks the platform's file functions against real files: the tests fill temporary folders, call
 * the functions and look at the results and at what is left on the disk. Picture sizes are tested
 * twice, on headers put together byte by byte, which need no pixel data, and on files from
 * ImageMagick where it is installed. One test changes the signal handling and the file size limit
 * of the whole process and has to put both back.
 */
#include "platform/Files.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace platform;
using testing_support::TempDir;

TEST(FilesTest, CreatesChecksCopiesAndDeletes) {
    TempDir dir;
    EXPECT_TRUE(fileExists(dir.path()));
    EXPECT_FALSE(fileExists(dir.file("missing")));
    EXPECT_FALSE(fileExists(""));

    EXPECT_TRUE(createDirectory(dir.file("backpic")));
    // A folder that is already there counts as success. A missing parent, or a file of that name,
    // does not.
    EXPECT_TRUE(createDirectory(dir.file("backpic")));
    EXPECT_FALSE(createDirectory(dir.file("no/such")));
    dir.write("file", "x");
    EXPECT_FALSE(createDirectory(dir.file("file")));

    EXPECT_TRUE(createEmptyFile(dir.file("data.ini")));
    EXPECT_TRUE(fileExists(dir.file("data.ini")));
    EXPECT_EQ(readFileBytes(dir.file("data.ini")).size(), 0u);
    EXPECT_FALSE(createEmptyFile(dir.file("no/such.ini")));
    dir.write("kept.ini", "[a]\nk=1\n");
    // An existing file is refused and keeps its content, so the call cannot empty a data file.
    EXPECT_FALSE(createEmptyFile(dir.file("kept.ini")));
    EXPECT_EQ(dir.read("kept.ini"), "[a]\nk=1\n");

    copyFile(dir.file("kept.ini"), dir.file("backpic/copy.ini"));
    const std::vector<std::uint8_t> bytes = readFileBytes(dir.file("backpic/copy.ini"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "[a]\nk=1\n");
    deleteFile(dir.file("backpic/copy.ini"));
    EXPECT_FALSE(fileExists(dir.file("backpic/copy.ini")));
    EXPECT_TRUE(readFileBytes(dir.file("backpic/copy.ini")).empty());
}

// A copy that fails on the way (here the file size limit stops its writes, as a full disk
// would) leaves nothing at the destination, and an existing destination is kept.
TEST(FilesTest, ACopyIsWholeOrNotThere) {
    TempDir dir;
    dir.write("big.jpg", std::string(64 * 1024, 'x'));
    dir.write("small.jpg", "new");
    dir.write("backpic/kept.jpg", "old");

    copyFile(dir.file("small.jpg"), dir.file("backpic/kept.jpg"));
    EXPECT_EQ(dir.read("backpic/kept.jpg"), "old");

    // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write fails with an error instead, which is the case copyFile has to
    // handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit small = oldLimit;
    // Only the soft limit drops, so it can be raised again without privileges. The source has
    // 65536 bytes, so the copy cannot get past the first 4096.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    copyFile(dir.file("big.jpg"), dir.file("backpic/big.jpg"));
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    // The whole folder is listed, so a partial file left under a temporary name is caught too.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("backpic")))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"kept.jpg"});
}

TEST(FilesTest, RunDirectoryHoldsTheExecutable) {
    const std::string folder = currentRunDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), '/');
    EXPECT_TRUE(fileExists(folder + "/" + currentExecutableName()));
}

TEST(FilesTest, SearchMatchesNamePatternIgnoringCase) {
    TempDir dir;
    for (const char* name :
         {"b.jpg", "A.JPG", "C.jpg", "_x.jpg", "c.png", "d.jpg.txt", ".hidden.jpg"})
        dir.write(std::string("backpic/") + name, "x");
    // A folder whose name fits the pattern. No expected list contains it: the search gives files
    // only.
    createDirectory(dir.file("backpic/folder.jpg"));

    struct SearchCase {
        std::string pattern;
        std::vector<std::string> expected;
    };
    const std::vector<SearchCase> cases = {
        // Letter case does not split the order: "b" before "C", "_" after the letters.
        {"backpic/*.jpg", {".hidden.jpg", "A.JPG", "b.jpg", "C.jpg", "_x.jpg"}},
        {"backpic/?.PNG", {"c.png"}},
        {"backpic/*", {".hidden.jpg", "A.JPG", "b.jpg", "C.jpg", "c.png", "d.jpg.txt", "_x.jpg"}},
        {"backpic/*.gif", {}},
        {"missing/*.jpg", {}},
    };
    FileSearch search;
    search.closeFind(); // before any search: allowed
    for (const SearchCase& c : cases) {
        std::vector<std::string> found;
        for (std::string name = search.findFirstFile(dir.file(c.pattern)); !name.empty();
             name = search.findNextFile())
            found.push_back(name);
        EXPECT_EQ(found, c.expected) << c.pattern;
        // An empty name ends the search, and asking again after the end gives an empty name once
        // more.
        EXPECT_EQ(search.findNextFile(), "") << c.pattern;
        search.closeFind();
    }
}

// The lowest `bytes` bytes of value, highest first, as PNG and JPEG store numbers: 1920 in 4 bytes
// is 00 00 07 80.
std::string bigEndian(unsigned value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// The same with the lowest byte first, as in GIF and BMP: 33 in 2 bytes is 21 00.
std::string littleEndian(unsigned value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

// The signature and the IHDR chunk alone, with zeros in place of the checksum. The width starts at
// byte 16 (8 of signature, 4 of length, 4 of type) and the height at byte 20. The length given
// with the second literal keeps its zero bytes, at which it would otherwise end.
std::string png(unsigned width, unsigned height) {
    return std::string("\x89PNG\r\n\x1A\n", 8) + bigEndian(13, 4) + "IHDR" + bigEndian(width, 4) +
           bigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5) + bigEndian(0, 4);
}

// SOI, an APP0 segment, fill bytes, a DHT segment (a marker in the SOF range that is no frame),
// then the baseline frame header.
std::string jpeg(unsigned width, unsigned height) {
    // A segment's length counts its own two bytes: 6 with "JFIF", 4 with "xy", 11 for the frame
    // header. The height comes before the width.
    return std::string("\xFF\xD8\xFF\xE0", 4) + bigEndian(6, 2) + "JFIF" + "\xFF\xFF\xC4" +
           bigEndian(4, 2) + "xy" + "\xFF\xC0" + bigEndian(11, 2) + "\x08" + bigEndian(height, 2) +
           bigEndian(width, 2) + std::string("\x01\x01\x11\x00", 4);
}

std::string bmp(unsigned width, int height) {
    // A negative height means that the rows are stored from the top down. The cast keeps the bits,
    // so -30 is written as E2 FF FF FF.
    return "BM" + std::string(12, '\0') + littleEndian(40, 4) + littleEndian(width, 4) +
           littleEndian(static_cast<unsigned>(height), 4) + std::string(16, '\0');
}

TEST(FilesTest, PictureSizeComesFromTheHeader) {
    TempDir dir;
    struct PictureCase {
        std::string name;
        std::string bytes;
        int width, height;
    };
    // Both cut files end within the size: 20 bytes of the PNG stop just before the height, and 24
    // of the JPEG hold the height but not the width. A BMP height of -30 counts as 30, but
    // -2147483648 has no positive int to match it.
    const std::vector<PictureCase> cases = {
        {"a.png", png(1920, 1080), 1920, 1080},
        {"a.jpg", jpeg(722, 406), 722, 406},
        {"a.gif", "GIF89a" + littleEndian(33, 2) + littleEndian(17, 2) + "\0\0\0", 33, 17},
        {"a.bmp", bmp(40, 30), 40, 30},
        {"top-down.bmp", bmp(40, -30), 40, 30},
        {"cut.png", png(1920, 1080).substr(0, 20), 0, 0},
        {"cut.jpg", jpeg(722, 406).substr(0, 24), 0, 0},
        {"text.jpg", "not a picture at all, only text", 0, 0},
        {"empty.jpg", "", 0, 0},
        // A crafted header's absurd side makes the size unknown, the other side too.
        {"tall.png", png(1, 2147483647), 0, 0},
        {"wide.bmp", bmp(4294967295u, 1), 0, 0},
        {"deepest.bmp", bmp(1, -2147483647 - 1), 0, 0},
        {"largest.png", png(65535, 65535), 65535, 65535},
    };
    for (const PictureCase& c : cases) {
        dir.write(c.name, c.bytes);
        EXPECT_EQ(pictureFileWidth(dir.file(c.name)), c.width) << c.name;
        EXPECT_EQ(pictureFileHeight(dir.file(c.name)), c.height) << c.name;
    }
    EXPECT_EQ(pictureFileWidth(dir.file("missing.png")), 0);
}

// A FIFO (or a device) in place of a picture or a data file would block the program in its open
// or never end: it reads as nothing, and at once.
TEST(FilesTest, OnlyRegularFilesAreRead) {
    TempDir dir;
    const std::string fifo = dir.file("skin.png");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_TRUE(readFileBytes(fifo).empty());
    EXPECT_EQ(pictureFileWidth(fifo), 0);
    EXPECT_EQ(pictureFileHeight(fifo), 0);
    EXPECT_FALSE(readRegularFile(fifo));
    EXPECT_FALSE(readRegularFile(dir.path()));
    EXPECT_TRUE(readFileBytes("/dev/zero").empty());

    dir.write("real.png", "bytes");
    // The relative target is resolved from the link's own folder. What counts is the kind of file
    // behind the link, so this one is read.
    std::filesystem::create_symlink("real.png", dir.file("link.png"));
    EXPECT_EQ(readRegularFile(dir.file("link.png")), "bytes");
}

TEST(FilesTest, PictureSizeOfFilesMadeByImageMagick) {
    TempDir dir;
    const std::string convert = "convert -size 37x21 xc:red ";
    // Only the first conversion decides whether to skip. Once it has worked, a later one that
    // fails is a failure of the test.
    if (std::system((convert + "'" + dir.file("p.png") + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    ASSERT_EQ(std::system((convert + "'" + dir.file("b.jpg") + "'").c_str()), 0);
    // This makes a progressive JPEG, whose frame header has the marker FF C2 where the baseline
    // one has FF C0.
    ASSERT_EQ(std::system((convert + "-interlace JPEG '" + dir.file("p.jpg") + "'").c_str()), 0);
    ASSERT_EQ(std::system((convert + "'" + dir.file("g.gif") + "'").c_str()), 0);
    ASSERT_EQ(std::system((convert + "'" + dir.file("b.bmp") + "'").c_str()), 0);
    for (const char* name : {"p.png", "b.jpg", "p.jpg", "g.gif", "b.bmp"}) {
        EXPECT_EQ(pictureFileWidth(dir.file(name)), 37) << name;
        EXPECT_EQ(pictureFileHeight(dir.file(name)), 21) << name;
    }
}

} // namespace
