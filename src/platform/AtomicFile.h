#pragma once

#include <string>
#include <string_view>

namespace platform {

// Replaces the file at path by content so that a crash at any moment leaves either the old or
// the new file: the content goes to a temporary file in the same folder, is flushed to the disk
// and then renamed over the target, and the folder is synced. A symbolic link is followed: its
// target is replaced. A target without write permission, or one that is no regular file, is
// refused. The folder must exist; it is never created. False when any step fails; the target
// is untouched then, unless only the sync of the folder failed.
bool replaceFileAtomically(const std::string& path, std::string_view content);

// Removes the temporary files that writers of path killed in the middle of a write left behind.
void removeStaleTemporaries(const std::string& path);

} // namespace platform
