#pragma once

#include "platform/IniKeyIndex.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// The lines of one INI file with an index for lookups in constant time, edited by the rules of
// the Windows profile functions. Every line is kept as it was read, so comments, blank lines
// and the spelling of untouched keys survive a rewrite.
class IniDocument {
  public:
    explicit IniDocument(std::string text = {});

    // The value of the first matching key of the first matching section: trimmed of blanks and
    // of one pair of enclosing quotes.
    std::optional<std::string_view> find(std::string_view section, std::string_view key) const;
    // Calls visit with each key of the first matching section that find can reach (the first
    // line of each name, trimmed, spelled as in the file), in file order.
    void forEachKey(std::string_view section,
                    const std::function<void(std::string_view)>& visit) const;

    // Both return whether the document changed. The names must be valid (see IniService).
    bool set(std::string_view section, std::string_view key, std::string_view value);
    bool remove(std::string_view section, std::string_view key);

    std::string text() const;

  private:
    struct Line {
        std::uint32_t begin = 0; // into text_
        std::uint32_t size = 0;
        bool isKey = false;
        bool removed = false;
    };
    struct Section {
        std::optional<Line> header; // none for the lines before the first section
        std::vector<Line> lines;
        IniKeyIndex keys;
        std::uint32_t appendAt = 0; // after the last key line, else right after the header
        bool hasDuplicateKeys = false;
    };

    std::string_view lineText(const Line& line) const;
    Line storeLine(std::string_view text);
    void addLine(Section& section, Line line);
    Section* findSection(std::string_view trimmedName);
    const Section* findSection(std::string_view trimmedName) const;
    std::uint32_t findKey(const Section& section, std::string_view trimmedKey) const;
    void compactWhenWasteful();

    std::string text_;            // the bytes of every line, one after the other; edits append
    std::size_t wastedBytes_ = 0; // of replaced and removed lines, still in text_
    std::string lineEnd_ = "\n";
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> sectionIndex_; // by lower-cased name
};

} // namespace platform
