#include "platform/mpv/LibraryPages.h"

#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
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

struct Release {
    int pagemap;
    std::size_t pageSize;
    std::vector<std::uint64_t> entries;
    std::size_t released = 0;
};

// The read-only segments of one loaded object (the program and each library), the pages that lie
// wholly inside them: a page shared with a writable segment takes that segment's protection.
// The virtual dynamic object is no file.
// An object with text relocations has the loader write into its read-only segments while it
// loads: one still loading could have a page it has just written dropped.
bool hasTextRelocations(const dl_phdr_info& object) {
    for (int i = 0; i < object.dlpi_phnum; ++i) {
        if (object.dlpi_phdr[i].p_type != PT_DYNAMIC)
            continue;
        const auto* entry =
            reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + object.dlpi_phdr[i].p_vaddr);
        for (; entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_TEXTREL ||
                (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0))
                return true;
    }
    return false;
}

int releaseObject(dl_phdr_info* object, std::size_t, void* data) {
    Release& release = *static_cast<Release*>(data);
    if ((object->dlpi_name[0] != '\0' && object->dlpi_name[0] != '/') ||
        hasTextRelocations(*object))
        return 0;
    const std::uintptr_t page = release.pageSize;
    for (int i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = object->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0)
            continue;
        const std::uintptr_t from = object->dlpi_addr + segment.p_vaddr;
        const Range range{(from + page - 1) / page * page, (from + segment.p_memsz) / page * page};
        if (range.start < range.end)
            release.released +=
                releaseRange(release.pagemap, range, release.pageSize, release.entries);
    }
    return 0;
}

} // namespace

std::size_t releaseCleanLibraryPages() {
    const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    if (pagemap < 0)
        return 0;
    Release release{pagemap, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), {}};
    // The loader holds a lock while it lists its objects that also keeps any of them from being
    // unloaded: no other thread can map something else where a segment was, between the check
    // of its pages and their release, and lose what it wrote there.
    dl_iterate_phdr(releaseObject, &release);
    close(pagemap);
    return release.released;
}

} // namespace platform::mpv
