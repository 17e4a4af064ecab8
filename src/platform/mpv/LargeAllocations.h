#pragma once

namespace platform::mpv {

// mpv allocates a block of about 5 MiB for each file it opens. glibc gives the first such block
// a mapping of its own, and once that is freed it raises two thresholds to fit: the size from
// which a block gets its own mapping, to the block's size, and the free memory an arena keeps
// before it gives any back, to twice that. From the second file on the blocks then come from an
// arena, which keeps about 10 MB that no file uses any more. Setting the first threshold, to
// glibc's own default, stops that adjustment: a block of 128 KiB or more always has a mapping of
// its own, given back when the block is freed.
void keepLargeAllocationsInTheirOwnMappings();

} // namespace platform::mpv
