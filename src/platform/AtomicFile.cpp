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

// The file that a path names in the end: a symbolic link is followed (relative to its own
// folder), so that the write goes to its target instead of replacing the link.
std::string finalTarget(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        char target[4096];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length < 0 || static_cast<std::size_t>(length) == sizeof target)
            return path;
        std::string next(target, static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : splitPath(path).folder + next;
    }
    return path;
}

// Writes a folder's entries to the disk, so that a rename in it survives a power cut.
bool syncFolder(const std::string& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A file that is there must be a regular file with a write permission (one without counts as
// read-only for its owner and for root alike, as on the platforms the data files come from).
// `exists` tells whether there is one whose permissions `existing` holds.
bool mayReplace(const std::string& path, struct stat& existing, bool& exists) {
    exists = ::stat(path.c_str(), &existing) == 0;
    if (!exists)
        return errno == ENOENT;
    return S_ISREG(existing.st_mode) && (existing.st_mode & 0222) != 0 &&
           ::access(path.c_str(), W_OK) == 0;
}

} // namespace

bool replaceFileAtomically(const std::string& linkOrFile, std::string_view content) {
    const std::string path = finalTarget(linkOrFile);
    struct stat existing {};
    bool exists = false;
    if (!mayReplace(path, existing, exists))
        return false;
    const std::string temporary = temporaryPathFor(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;

    // The replacement keeps the owner and the permissions of the file it replaces, so that a
    // run as root (with sudo) leaves the user's file writable by the user. Only root can give a
    // file away; anyone else replaces only files that they may write anyway.
    if (exists) {
        if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid())
            (void)::fchown(fd, existing.st_uid, existing.st_gid);
        ::fchmod(fd, existing.st_mode & 07777);
    }

    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new content is in place; a write is only reported done once its rename is durable.
    return syncFolder(splitPath(path).folder);
}

void removeStaleTemporaries(const std::string& linkOrFile) {
    namespace fs = std::filesystem;
    const SplitPath parts = splitPath(finalTarget(linkOrFile));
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
