#pragma once

#include <cstddef>

namespace platform::mpv {

// Takes out of the process's resident memory the pages of the read-only segments of the program
// and its libraries (their code and constant data) that hold nothing but the file's content.
// Loading libmpv's ~190 libraries touches their headers, symbol tables and relocation targets, and
// the kernel maps the pages around each fault too: most of what loading left resident is never used
// again. Nothing is lost: a page still in use comes back from the page cache at its next access, as
// a minor fault. Writable segments, pages the process has written (relocations in a segment made
// read-only afterwards) and every other mapping are never touched. Returns the bytes taken out; 0
// where the kernel does not tell which pages are the file's own.
std::size_t releaseCleanLibraryPages();

} // namespace platform::mpv
