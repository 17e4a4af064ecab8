#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The folder of the running executable (no trailing separator) and its file name.
std::string currentRunDirectory();
std::string currentExecutableName();

// The platform's path separator, as the program's fixed relative paths use it.
inline constexpr char kPathSeparator = std::filesystem::path::preferred_separator;

bool fileExists(const std::string& path);      // true for a folder too
bool createDirectory(const std::string& path); // true also when the folder was already there
bool createEmptyFile(const std::string& path); // a new file of 0 bytes
void copyFile(const std::string& from, const std::string& to);
void deleteFile(const std::string& path);                         // never a read-only file
std::vector<std::uint8_t> readFileBytes(const std::string& path); // empty when unreadable

// A descriptor open for reading on a regular file (after following symbolic links), -1 for
// anything else: a FIFO or a device would block the program or never end, so it counts as
// missing. The caller closes it.
int openRegularFile(const std::string& path);
// The whole content of a regular file; nothing when the path names anything else or a read fails.
std::optional<std::string> readRegularFile(const std::string& path);

// A folder search by a pattern with '*' in its file name; findFirstFile and findNextFile
// return bare file names, "" after the last match, in the order NTFS lists a folder (letter case
// ignored). closeFind may come when no search ran.
class FileSearch {
  public:
    std::string findFirstFile(const std::string& pattern);
    std::string findNextFile();
    void closeFind();

  private:
    std::vector<std::string> matches_;
    std::size_t next_ = 0;
};

// Width and height of a picture file from its header (PNG, JPEG, GIF, BMP); 0 when unknown,
// as a side above 65535 pixels is: only a crafted or damaged header claims one.
int pictureFileWidth(const std::string& path);
int pictureFileHeight(const std::string& path);

} // namespace platform
