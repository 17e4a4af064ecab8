#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// INI files with the semantics of the Windows profile functions: section and key names compared
// without regard to ASCII case and surrounding blanks, the first match wins, a missing key (or
// file) gives the default, a write replaces the value in place or appends the key at the end of
// its section, a new section goes at the end of the file, other lines and comments are kept.
//
// Files are UTF-8; a line that is not valid UTF-8 is read as GBK and stored as UTF-8 by the next
// write. Every write replaces the file atomically (temporary file beside it, flush, rename), so
// a crash never leaves a half-written file. A parsed file is kept and reused until the file on
// disk changes. Anything but a regular file (a FIFO, a device) reads as missing and is never
// written.
class IniService {
  public:
    IniService();
    ~IniService();
    IniService(const IniService&) = delete;
    IniService& operator=(const IniService&) = delete;

    std::string readIniText(const std::string& file, std::string_view section, std::string_view key,
                            std::string_view defaultValue = {});
    // False when the value would break the file's lines (a line break or a NUL) or when the
    // file cannot be written (it is read-only, no regular file, or the disk refuses it); nothing
    // is changed then.
    bool writeIniText(const std::string& file, std::string_view section, std::string_view key,
                      std::string_view value);
    bool removeIniKey(const std::string& file, std::string_view section, std::string_view key);
    // Calls visit with the name of each key of the section that a read can find, in file order:
    // the first line of each name (compared as reads compare them), trimmed, spelled as in the
    // file. The names are valid during the call only; visit must not write to the file.
    void visitIniKeys(const std::string& file, std::string_view section,
                      const std::function<void(std::string_view)>& visit);

    // While a Batch lives, writes to its file are kept in memory (and seen by reads, which do
    // not look at the disk again meanwhile); the file is replaced once when the outermost batch
    // ends. Batches of one file nest. The writes within a batch only check their arguments:
    // whether the file took them is known from flush.
    class Batch {
      public:
        Batch(IniService& service, std::string file);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // Writes the pending edits now (before a message box waits for the user, or to learn
        // the outcome before the end). False when the file could not be replaced: the edits
        // are dropped then and reads give what the disk holds. The batch goes on; its next
        // access looks at the disk again (also after a flush with nothing to write).
        [[nodiscard]] bool flush();

      private:
        IniService& service_;
        std::string file_;
    };

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
