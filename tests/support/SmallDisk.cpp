/*
 * Mounts a size-limited tmpfs on a folder inside a private mount namespace, then lets a test fill
 * it or turn it read-only. If any step of the mounting fails, mounted() stays false.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

namespace testing_support {

namespace {

// Once per process: a private copy of the mount table, so that nothing mounted here shows
// outside the process or outlives it.
bool ownMountNamespace() {
    // The static runs both calls once and keeps the result, so later disks share the namespace,
    // and a failure is not retried.
    static const bool own = ::unshare(CLONE_NEWNS) == 0 &&
                            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return own;
}

} // namespace

SmallDisk::SmallDisk(std::string folder, int kilobytes) : folder_(std::move(folder)) {
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    mounted_ =
        ownMountNamespace() && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH unmounts even while files on the disk are still open.
    if (mounted_)
        ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::makeReadOnly() const {
    ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
}

void SmallDisk::fill() const {
    const std::string filler = folder_ + "/.filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // Whole blocks go fast; single bytes then use up any room too small for a block. The filler
    // file stays, keeping the disk full.
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

} // namespace testing_support
