#include "platform/mpv/LibraryPages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform::mpv {

namespace {

// Flags of a /proc/self/pagemap entry.
constexpr std::uint64_t kPresent = 1ull << 63;
constexpr std::uint64_t kSwapped = 1ull << 62;
constexpr std::uint64_t kFilePage = 1ull << 61;

// A resident page of the file itself.
bool isFilePage(std::uint64_t entry) {
    return (entry & (kPresent | kFilePage)) == (kPresent | kFilePage);
}
// A page the process has written (in a private mapping): resident without being the file's, or
// swapped out.
bool isPrivateCopy(std::uint64_t entry) {
    return (entry & kSwapped) != 0 || (entry & (kPresent | kFilePage)) == kPresent;
}

struct Range {
    std::uintptr_t start;
    std::uintptr_t end;
};

// The mappings of regular files that the process cannot write through. Devices and shared
// memory (memfd) are left alone: their pages are no file's content.
std::vector<Range> readOnlyFileMappings() {
    std::vector<Range> ranges;
    FILE* maps = std::fopen("/proc/self/maps", "re");
    if (maps == nullptr)
        return ranges;
    char line[4096];
    while (std::fgets(line, sizeof line, maps) != nullptr) {
        unsigned long start = 0, end = 0;
        char perms[5] = {};
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &start, &end, perms, &pathAt) < 3 ||
            pathAt == 0)
            continue;
        const char* path = line + pathAt;
        if (perms[1] == 'w' || path[0] != '/' || std::strncmp(path, "/dev/", 5) == 0 ||
            std::strncmp(path, "/memfd:", 7) == 0)
            continue;
        ranges.push_back({start, end});
    }
    std::fclose(maps);
    return ranges;
}

// Drops the runs of clean file pages of one range from the page tables; the bytes dropped.
std::size_t releaseRange(int pagemap, const Range& range, std::size_t pageSize,
                         std::vector<std::uint64_t>& entries) {
    const std::size_t pages = (range.end - range.start) / pageSize;
    entries.resize(pages);
    const std::size_t bytes = pages * sizeof entries[0];
    if (pread(pagemap, entries.data(), bytes, range.start / pageSize * sizeof entries[0]) !=
        static_cast<ssize_t>(bytes))
        return 0;
    // Runs of the file's own resident pages between the pages to keep: the process's own copies,
    // resident or swapped out. A page that is not resident ends no run, since dropping it does
    // nothing; most mappings are then one run.
    std::size_t released = 0;
    for (std::size_t first = 0; first < pages;) {
        if (!isFilePage(entries[first])) {
            ++first;
            continue;
        }
        std::size_t last = first, resident = 0;
        for (; last < pages && !isPrivateCopy(entries[last]); ++last)
            resident += isFilePage(entries[last]) ? 1 : 0;
        // For a page of the file itself MADV_DONTNEED only unmaps it: the page cache keeps it,
        // and the next access maps it again.
        if (madvise(reinterpret_cast<void*>(range.start + first * pageSize),
                    (last - first) * pageSize, MADV_DONTNEED) == 0)
            released += resident * pageSize;
        first = last;
    }
    return released;
}

} // namespace

std::size_t releaseCleanLibraryPages() {
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0)
        return 0;
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<std::uint64_t> entries;
    std::size_t released = 0;
    for (const Range& range : readOnlyFileMappings())
        released += releaseRange(pagemap, range, pageSize, entries);
    close(pagemap);
    return released;
}

} // namespace platform::mpv
