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
// Files are UTF-8; a file that is not valid UTF-8 is read as GBK and stored as UTF-8 by the next
// write. Every write replaces the file atomically (temporary file beside it, flush, rename), so
// a crash never leaves a half-written file. A parsed file is kept and reused until the file on
// disk changes.
class IniService {
  public:
    IniService();
    ~IniService();
    IniService(const IniService&) = delete;
    IniService& operator=(const IniService&) = delete;

    std::string readIniText(const std::string& file, std::string_view section, std::string_view key,
                            std::string_view defaultValue = {});
    // False when the value would break the file's lines (a line break or a NUL) or when the
    // file cannot be written; nothing is changed then.
    bool writeIniText(const std::string& file, std::string_view section, std::string_view key,
                      std::string_view value);
    bool removeIniKey(const std::string& file, std::string_view section, std::string_view key);
    // Calls visit with the name of each key of the section that a read can find, in file order:
    // the first line of each name (compared as reads compare them), trimmed, spelled as in the
    // file. The names are valid during the call only; visit must not write to the file.
    void visitIniKeys(const std::string& file, std::string_view section,
                      const std::function<void(std::string_view)>& visit);

    // While a Batch lives, writes to its file are kept in memory (and seen by reads); the file
    // is replaced once when the batch ends. Batches of one file nest.
    class Batch {
      public:
        Batch(IniService& service, std::string file);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        IniService& service_;
        std::string file_;
    };

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
