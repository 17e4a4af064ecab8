/*
 * Joins the run directory and a relative path; the replacement starts after runDir_, so the
 * directory's own characters stay unchanged.
 */
#include "state/App.h"

#include <algorithm>

std::string App::pathInRunDirectory(std::string_view relative) const {
    std::string path = runDir_;
    path += platform::kPathSeparator;
    path += relative;
    if constexpr (platform::kPathSeparator != '/')
        std::replace(path.begin() + static_cast<std::ptrdiff_t>(runDir_.size()), path.end(), '/',
                     platform::kPathSeparator);
    return path;
}
