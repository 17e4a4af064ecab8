/*
 * Fixes glibc malloc's mmap threshold at 131072 bytes for the whole process.
 */
#include "platform/mpv/LargeAllocations.h"

#include <malloc.h>

namespace platform::mpv {

void keepLargeAllocationsInTheirOwnMappings() {
    constexpr int kGlibcDefaultThreshold = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kGlibcDefaultThreshold);
}

} // namespace platform::mpv
