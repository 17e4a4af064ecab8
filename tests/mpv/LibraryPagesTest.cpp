#include "platform/mpv/LibraryPages.h"

#include "support/TempDir.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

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

TEST(LibraryPages, TakesOutTheReadPagesOfAReadOnlyFileMappingAndTheyReadTheSameAfter) {
    const testing_support::TempDir dir;
    const Mapped mapped(dir.file("library"), MAP_PRIVATE, PROT_READ, PROT_READ);
    ASSERT_TRUE(isMapped(mapped.page(0)));
    EXPECT_GE(releaseCleanLibraryPages(), kPages * kPage);
    // Every page is looked at before any is read: a read maps the pages around it again.
    for (int n = 0; n < kPages; ++n)
        EXPECT_FALSE(isMapped(mapped.page(n))) << "page " << n;
    for (int n = 0; n < kPages; ++n) {
        EXPECT_EQ(mapped.page(n)[0], 'a' + n) << "page " << n;
        EXPECT_EQ(mapped.page(n)[kPage - 1], 'a' + n) << "page " << n;
    }
}

TEST(LibraryPages, NeverTouchesAPageTheProcessWroteNorAWritableOrAnonymousMapping) {
    const struct {
        const char* what;
        int flags;
        int protAfterWriting;
        bool othersTakenOut; // the pages it did not write
    } cases[] = {
        {"a writable private file mapping", MAP_PRIVATE, PROT_READ | PROT_WRITE, false},
        {"a private file mapping made read-only after a write (relocations)", MAP_PRIVATE,
         PROT_READ, true},
        {"a writable shared file mapping", MAP_SHARED, PROT_READ | PROT_WRITE, false},
        {"an anonymous mapping", MAP_PRIVATE | MAP_ANONYMOUS, PROT_READ | PROT_WRITE, false},
        {"an anonymous mapping made read-only", MAP_PRIVATE | MAP_ANONYMOUS, PROT_READ, false},
    };
    const testing_support::TempDir dir;
    for (const auto& c : cases) {
        const Mapped mapped(dir.file("data"), c.flags, PROT_READ | PROT_WRITE, c.protAfterWriting);
        releaseCleanLibraryPages();
        EXPECT_TRUE(isMapped(mapped.page(1))) << c.what;
        for (int n : {0, 2, 3})
            EXPECT_EQ(isMapped(mapped.page(n)), !c.othersTakenOut) << c.what << ", page " << n;
        EXPECT_EQ(mapped.page(1)[0], 'W') << c.what;
        EXPECT_EQ(mapped.page(1)[1], 'b') << c.what;
        for (int n : {0, 2, 3})
            EXPECT_EQ(mapped.page(n)[0], 'a' + n) << c.what << ", page " << n;
    }
}

} // namespace
} // namespace platform::mpv
