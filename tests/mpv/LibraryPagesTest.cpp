#include "platform/mpv/LibraryPages.h"

#include "support/TempDir.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::mpv {
namespace {

const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
constexpr int kPages = 4;

// Whether the page at address is in the process's page tables.
bool isMapped(const void* address) {
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    std::uint64_t entry = 0;
    const off_t at = static_cast<off_t>(reinterpret_cast<std::uintptr_t>(address) / kPage * 8);
    const bool read = pread(pagemap, &entry, sizeof entry, at) == sizeof entry;
    close(pagemap);
    return read && (entry >> 63) != 0;
}

// A file of four pages, page n filled with the letter 'a' + n, mapped as a case asks; every page
// read, page 1 written with 'W' while the mapping allows it.
class Mapped {
  public:
    Mapped(const std::string& path, int flags, int prot, int protAfterWriting) {
        std::string content;
        for (int n = 0; n < kPages; ++n)
            content.append(kPage, static_cast<char>('a' + n));
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        EXPECT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
        const bool anonymous = (flags & MAP_ANONYMOUS) != 0;
        bytes_ =
            static_cast<char*>(mmap(nullptr, kPages * kPage, prot, flags, anonymous ? -1 : fd, 0));
        close(fd);
        EXPECT_NE(bytes_, MAP_FAILED);
        if (anonymous)
            for (int n = 0; n < kPages; ++n)
                std::fill_n(bytes_ + n * kPage, kPage, static_cast<char>('a' + n));
        for (int n = 0; n < kPages; ++n)
            static_cast<void>(*static_cast<volatile char*>(bytes_ + n * kPage));
        if ((prot & PROT_WRITE) != 0)
            bytes_[kPage] = 'W';
        EXPECT_EQ(mprotect(bytes_, kPages * kPage, protAfterWriting), 0);
    }
    ~Mapped() { munmap(bytes_, kPages * kPage); }

    const char* page(int n) const { return bytes_ + n * kPage; }

  private:
    char* bytes_ = nullptr;
};

// Constant data of this program, 64 pages, page n filled with the letter 'a' + n % 26: a read-only
// segment of the program's file. A fault on other constants maps the pages around it again, up
// to 64 KiB of them, so only the pages well inside this block stay out once taken out.
constexpr std::size_t kBlockPages = 64;
constexpr std::size_t kBlock = kBlockPages * 4096;
constexpr char letterOfPage(std::size_t page) {
    return static_cast<char>('a' + page % 26);
}
template <std::size_t Size> constexpr std::array<char, Size> pagesOfLetters() {
    std::array<char, Size> letters{};
    for (std::size_t i = 0; i < Size; ++i)
        letters[i] = letterOfPage(i / 4096);
    return letters;
}
alignas(65536) constexpr std::array<char, kBlock> kConstantPages = pagesOfLetters<kBlock>();
// Data the program may write, and a table of pointers that the loader wrote at start-up into a
// segment it then made read-only.
constexpr std::size_t kFourPages = 4 * 4096;
alignas(4096) std::array<char, kFourPages> writablePages = pagesOfLetters<kFourPages>();
const char* const kRelocatedTable[1024] = {"a", "b", "c"};

const char* readAll(const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; i += kPage)
        static_cast<void>(*static_cast<const volatile char*>(bytes + i));
    return bytes;
}

TEST(LibraryPages, TakesOutTheProgramsConstantPagesAndTheyReadTheSameAfter) {
    const char* pages = readAll(kConstantPages.data(), kBlock);
    ASSERT_TRUE(isMapped(pages + kBlock / 2));
    EXPECT_GE(releaseCleanLibraryPages(), kBlock / 2);
    // Every page is looked at before any is read: a read maps the pages around it again.
    for (std::size_t page = 16; page < kBlockPages - 16; ++page)
        EXPECT_FALSE(isMapped(pages + page * 4096)) << "page " << page;
    for (std::size_t page = 0; page < kBlockPages; ++page) {
        EXPECT_EQ(pages[page * 4096], letterOfPage(page)) << "page " << page;
        EXPECT_EQ(pages[page * 4096 + 4095], letterOfPage(page)) << "page " << page;
    }
}

TEST(LibraryPages, NeverTouchesWritableOrWrittenPagesNorAnyOtherMapping) {
    writablePages[kPage] = 'W';
    readAll(writablePages.data(), kFourPages);
    readAll(reinterpret_cast<const char*>(kRelocatedTable), sizeof kRelocatedTable);
    const testing_support::TempDir dir;
    const Mapped file(dir.file("data"), MAP_PRIVATE, PROT_READ, PROT_READ);
    const Mapped anonymous(dir.file("unused"), MAP_PRIVATE | MAP_ANONYMOUS, PROT_READ | PROT_WRITE,
                           PROT_READ);
    releaseCleanLibraryPages();
    EXPECT_TRUE(isMapped(writablePages.data()));
    EXPECT_TRUE(isMapped(writablePages.data() + kPage));
    EXPECT_EQ(writablePages[kPage], 'W');
    EXPECT_TRUE(isMapped(kRelocatedTable));
    EXPECT_STREQ(kRelocatedTable[1], "b");
    for (int n = 0; n < kPages; ++n) {
        EXPECT_TRUE(isMapped(file.page(n))) << "file page " << n;
        EXPECT_TRUE(isMapped(anonymous.page(n))) << "anonymous page " << n;
        EXPECT_EQ(anonymous.page(n)[0], n == 1 ? 'W' : 'a' + n) << "anonymous page " << n;
    }
}

} // namespace
} // namespace platform::mpv
