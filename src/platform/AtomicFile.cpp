#include "platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

struct SplitPath {
    std::string folder; // with its trailing separator; "" for the working folder
    std::string name;
};

SplitPath splitPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// Temporary names start with a dot so that folder searches for pictures and the like skip
// them, and carry the writer's process id so that a later writer can tell a stale one.
std::string temporaryPrefix(const std::string& name) {
    return "." + name + ".tmp";
}

std::string temporaryPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    const SplitPath parts = splitPath(path);
    return parts.folder + temporaryPrefix(parts.name) + std::to_string(::getpid()) + "-" +
           std::to_string(counter++);
}

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

bool replaceFileAtomically(const std::string& path, std::string_view content) {
    const std::string temporary = temporaryPathFor(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;

    // The replacement keeps the permissions of the file it replaces.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(fd, existing.st_mode & 07777);

    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

void removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const SplitPath parts = splitPath(path);
    const std::string prefix = temporaryPrefix(parts.name);
    std::error_code error;
    fs::directory_iterator entries(parts.folder.empty() ? "." : parts.folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        pid_t writer = 0;
        const char* digits = name.data() + prefix.size();
        const auto [end, parseError] = std::from_chars(digits, name.data() + name.size(), writer);
        if (parseError != std::errc() || *end != '-' || writer <= 0 || writer == ::getpid())
            continue;
        if (::kill(writer, 0) == -1 && errno == ESRCH)
            ::unlink(entries->path().c_str());
    }
}

} // namespace platform
