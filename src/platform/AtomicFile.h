#pragma once

#include <string>
#include <string_view>

namespace platform {

// Replaces the file at path by content so that a crash at any moment leaves either the old or
// the new file: the content goes to a temporary file in the same folder, is flushed to the disk
// and then renamed over the target. The folder must exist; it is never created. False when any
// step fails; the target is untouched then.
bool replaceFileAtomically(const std::string& path, std::string_view content);

// Removes the temporary files that writers of path killed in the middle of a write left behind.
void removeStaleTemporaries(const std::string& path);

} // namespace platform
