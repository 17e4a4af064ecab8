#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

fs::path executablePath() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error);
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The order NTFS keeps a folder's names in: compared upper-cased, so that letter case does not
// split the list ("a", "B", "c", and "_" after the letters); names equal but for case keep a
// fixed order between them.
bool comesBeforeIgnoringCase(const std::string& left, const std::string& right) {
    const auto upperLess = [](char a, char b) {
        return static_cast<unsigned char>(upperAscii(a)) <
               static_cast<unsigned char>(upperAscii(b));
    };
    if (std::ranges::lexicographical_compare(left, right, upperLess))
        return true;
    if (std::ranges::lexicographical_compare(right, left, upperLess))
        return false;
    return left < right;
}

// Windows matching of a file name: '*' any run of characters, '?' one, ASCII letters in either
// case. Backtracking to the last '*' only keeps it linear in practice.
bool matchesPattern(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0, starAt = std::string_view::npos, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || lowerAscii(pattern[p]) == lowerAscii(name[n]))) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// Reads a whole regular file into a buffer of bytes or chars, made at the file's size at once:
// every slide reads a picture of megabytes.
template <typename Buffer> bool readRegularFileInto(const std::string& path, Buffer& bytes) {
    const int fd = openRegularFile(path);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return true;
}

} // namespace

std::string currentRunDirectory() {
    return executablePath().parent_path().string();
}

std::string currentExecutableName() {
    return executablePath().filename().string();
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::exists(path, error);
}

bool createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directory(path, error);
    return fs::is_directory(path, error);
}

bool createEmptyFile(const std::string& path) {
    // Never truncates: a file that is already there keeps its content and counts as a failure.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    return ::close(fd) == 0;
}

void copyFile(const std::string& from, const std::string& to) {
    // The copy is made beside the destination under a name no picture search matches, and only
    // a whole copy is linked into place: a copy cut short (a full disk) leaves nothing behind.
    // The link fails on a file already at the destination, which is kept rather than
    // overwritten.
    std::string temporary = to + ".copy-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return;
    ::close(fd);
    std::error_code error;
    if (fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error) && !error &&
        ::link(temporary.c_str(), to.c_str()) != 0 && errno != EEXIST && !fileExists(to))
        ::rename(temporary.c_str(), to.c_str()); // a file system without hard links
    ::unlink(temporary.c_str());
}

void deleteFile(const std::string& path) {
    // A read-only file (no write permission, or one refused to this user) is not deleted, for
    // root neither: the platforms that the data files come from refuse it, and a folder that
    // allows the unlink says nothing of the file's own wish.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 &&
        ((info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0))
        return;
    ::unlink(path.c_str());
}

std::vector<std::uint8_t> readFileBytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!readRegularFileInto(path, bytes))
        return {};
    return bytes;
}

int openRegularFile(const std::string& path) {
    // Without O_NONBLOCK the open of a FIFO would already wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> readRegularFile(const std::string& path) {
    std::string bytes;
    if (!readRegularFileInto(path, bytes))
        return std::nullopt;
    return bytes;
}

// The matches are gathered at the first call and handed out sorted by name, so the order is
// the same on every run and every file system.
std::string FileSearch::findFirstFile(const std::string& pattern) {
    closeFind();
    const std::size_t slash = pattern.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : pattern.substr(0, slash);
    const std::string_view namePattern =
        std::string_view(pattern).substr(slash == std::string::npos ? 0 : slash + 1);

    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? "/" : folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::error_code typeError;
        if (entries->is_directory(typeError))
            continue;
        std::string name = entries->path().filename().string();
        if (matchesPattern(name, namePattern))
            matches_.push_back(std::move(name));
    }
    std::ranges::sort(matches_, comesBeforeIgnoringCase);
    return findNextFile();
}

std::string FileSearch::findNextFile() {
    return next_ < matches_.size() ? matches_[next_++] : std::string();
}

void FileSearch::closeFind() {
    matches_.clear();
    next_ = 0;
}

} // namespace platform
