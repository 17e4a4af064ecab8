#pragma once

#include <functional>
#include <string>

namespace testing_support {

// Runs `check` in a child process that, when this one runs as root (as CI does), has first become
// the user nobody, for whom file permissions hold. The check returns "" when it passes, else
// what failed; that text comes back, or why the child could not run it. `folder` is given to
// nobody first, so that the check can work inside it.
std::string runUnprivileged(const std::string& folder, const std::function<std::string()>& check);

} // namespace testing_support
