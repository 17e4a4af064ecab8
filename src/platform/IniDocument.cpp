/*
 * Splits INI text into sections of lines, where a line is an offset and length into one shared
 * buffer, and writes the text back from those pieces. Lookups go from the lower-cased section name
 * to a section, then through its key index to a line number, and the line is split again at that
 * moment. An edit appends the new line to the buffer and redirects or inserts a line record, so
 * views handed out earlier may dangle after it. Once enough bytes are dead, the document is
 * rebuilt by parsing its own output.
 */
#include "platform/IniDocument.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view kBlanks = " \t";

// Strips blanks and tabs only. For " a b ", first is 1 and the last non-blank is at 3, so three
// characters from 1 remain: "a b".
std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Folds A to Z alone, independent of the locale, so bytes of non-ASCII characters pass through
// unchanged.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lowerAscii);
    return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

// FNV-1a over the lower-cased bytes, so that names differing only in case collide on purpose.
std::uint32_t keyHash(std::string_view trimmedKey) {
    // Different names may share a hash too; findKey settles that by comparing the names. Folding
    // here must match equalsIgnoringCase, or a key in another case would be missed.
    std::uint32_t hash = 2166136261u;
    for (char c : trimmedKey)
        hash = (hash ^ static_cast<unsigned char>(lowerAscii(c))) * 16777619u;
    return hash;
}

// Text after the first ']' is ignored, so "[ Main ] x" yields "Main". A '[' without its ']' is no
// header and stays an ordinary line.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    if (!line.starts_with('['))
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;   // trimmed
    std::string_view value; // trimmed, not yet unquoted
};

// The first '=' separates, so "a=b=c" has key "a" and value "b=c". A ';' further along stays part
// of the value, as only a leading one makes a comment.
std::optional<KeyLine> splitKeyLine(std::string_view line) {
    const std::string_view content = trim(line);
    if (content.empty() || content.front() == ';' || content.front() == '[')
        return std::nullopt;
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = trim(content.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return KeyLine{key, trim(content.substr(equals + 1))};
}

// Removes one matching pair only. The size check keeps a lone quote character from counting as
// both its opening and closing one.
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

IniDocument::IniDocument(std::string text) : text_(std::move(text)) {
    sections_.emplace_back(); // the lines before the first section header
    std::size_t begin = 0;
    bool firstLine = true;
    while (begin < text_.size()) {
        std::size_t end = text_.find('\n', begin);
        const std::size_t next = end == std::string::npos ? text_.size() : end + 1;
        if (end == std::string::npos)
            end = text_.size();
        // Returns at a line's end belong to its line break, also on a last line without a line
        // feed: kept in the line, they would change its value once a rewrite ends it properly.
        while (end > begin && text_[end - 1] == '\r')
            --end;
        // The first line alone decides the line ending for the whole output. For "a\r\n", end is 1
        // and next is 3, so a return was stripped; for "a\n", next is 2 and equals end + 1.
        if (firstLine && next > end + 1)
            lineEnd_ = "\r\n";
        firstLine = false;

        const Line line{static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin)};
        if (const auto name = sectionName(lineText(line))) {
            sections_.emplace_back().header = line;
            // emplace keeps an existing entry, so of sections with the same name the first one
            // answers lookups; the later ones are still written out by text().
            sectionIndex_.emplace(lowered(*name), sections_.size() - 1);
        } else {
            addLine(sections_.back(), line);
        }
        begin = next;
    }
    for (Section& section : sections_)
        section.lines.shrink_to_fit();
}

std::string_view IniDocument::lineText(const Line& line) const {
    return std::string_view(text_).substr(line.begin, line.size);
}

// Stores the text without a line break, which text() adds. Appending may reallocate text_, so
// views into it must not be used afterwards.
IniDocument::Line IniDocument::storeLine(std::string_view text) {
    Line line{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(text.size())};
    text_ += text;
    return line;
}

// Appends a line that is already in text_ to the end of a section, indexing it when it is the
// first line of its key.
void IniDocument::addLine(Section& section, Line line) {
    const auto keyLine = splitKeyLine(lineText(line));
    const auto number = static_cast<std::uint32_t>(section.lines.size());
    line.isKey = keyLine.has_value();
    section.lines.push_back(line);
    // Lines before the first header are kept for output but never indexed, as no section name
    // leads to them.
    if (!keyLine || !section.header)
        return;
    section.appendAt = number + 1;
    // The index holds one line per name, the first; a repeat only sets the flag that makes
    // forEachKey and remove do the extra work.
    if (findKey(section, keyLine->key) != IniKeyIndex::kNone)
        section.hasDuplicateKeys = true;
    else
        section.keys.insert(keyHash(keyLine->key), number);
}

const IniDocument::Section* IniDocument::findSection(std::string_view trimmedName) const {
    const auto found = sectionIndex_.find(lowered(trimmedName));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

IniDocument::Section* IniDocument::findSection(std::string_view trimmedName) {
    return const_cast<Section*>(std::as_const(*this).findSection(trimmedName));
}

// Dereferencing the split result relies on the index holding key lines only, which addLine and set
// ensure.
std::uint32_t IniDocument::findKey(const Section& section, std::string_view trimmedKey) const {
    return section.keys.find(keyHash(trimmedKey), [&](std::uint32_t number) {
        return equalsIgnoringCase(splitKeyLine(lineText(section.lines[number]))->key, trimmedKey);
    });
}

// The returned view points into text_ and lasts only until the next edit.
std::optional<std::string_view> IniDocument::find(std::string_view section,
                                                  std::string_view key) const {
    const Section* found = findSection(trim(section));
    if (!found)
        return std::nullopt;
    const std::uint32_t number = findKey(*found, trim(key));
    if (number == IniKeyIndex::kNone)
        return std::nullopt;
    return unquoted(splitKeyLine(lineText(found->lines[number]))->value);
}

void IniDocument::forEachKey(std::string_view section,
                             const std::function<void(std::string_view)>& visit) const {
    const Section* found = findSection(trim(section));
    if (!found)
        return;
    for (std::uint32_t number = 0; number < found->lines.size(); ++number) {
        const Line& line = found->lines[number];
        if (!line.isKey || line.removed)
            continue;
        const std::string_view text = lineText(line);
        const std::string_view key = trim(text.substr(0, text.find('='))); // as splitKeyLine
        // Of a repeated name only the indexed line counts; without repeats every line is.
        if (!found->hasDuplicateKeys || findKey(*found, key) == number)
            visit(key);
    }
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    section = trim(section);
    key = trim(key);
    Section* target = findSection(section);
    if (!target) {
        const Line header = storeLine("[" + std::string(section) + "]");
        sections_.emplace_back().header = header;
        // The index stores positions, not pointers, because growing sections_ may move its
        // elements.
        sectionIndex_.emplace(lowered(section), sections_.size() - 1);
        target = &sections_.back();
    }

    const std::uint32_t number = findKey(*target, key);
    if (number == IniKeyIndex::kNone) {
        const Line line = storeLine(std::string(key) + "=" + std::string(value));
        // Inserting here shifts only lines behind the last key line. Those are not in the index,
        // so its line numbers stay right.
        target->lines.insert(target->lines.begin() + target->appendAt, line);
        target->lines[target->appendAt].isKey = true;
        target->keys.insert(keyHash(key), target->appendAt++);
        return true;
    }

    Line& line = target->lines[number];
    const KeyLine current = *splitKeyLine(lineText(line));
    // Compared without quotes, so setting x over a stored "x" changes nothing and leaves the
    // quotes in place.
    if (unquoted(current.value) == value)
        return false;
    // The key keeps the spelling it has in the file.
    const std::string replacement = std::string(current.key) + "=" + std::string(value);
    // The old size must be counted before line.size is overwritten. Only begin and size change
    // below, so the line keeps its number, its isKey mark and its index entry.
    wastedBytes_ += line.size;
    const Line stored = storeLine(replacement);
    line.begin = stored.begin;
    line.size = stored.size;
    compactWhenWasteful();
    return true;
}

bool IniDocument::remove(std::string_view section, std::string_view key) {
    key = trim(key);
    Section* target = findSection(trim(section));
    if (!target)
        return false;
    const std::uint32_t number = findKey(*target, key);
    if (number == IniKeyIndex::kNone)
        return false;

    const std::uint32_t hash = keyHash(key);
    // The record stays in the vector, since erasing it would shift the line numbers held by the
    // index.
    target->lines[number].removed = true;
    target->keys.erase(hash, number);
    wastedBytes_ += target->lines[number].size;
    // A later line of the same key now comes first.
    if (target->hasDuplicateKeys) {
        for (auto later = number + 1; later < target->lines.size(); ++later) {
            const Line& line = target->lines[later];
            if (line.isKey && !line.removed &&
                equalsIgnoringCase(splitKeyLine(lineText(line))->key, key)) {
                target->keys.insert(hash, later);
                break;
            }
        }
    }
    compactWhenWasteful();
    return true;
}

std::string IniDocument::text() const {
    std::string out;
    // An estimate: the dead bytes are left out, and a few bytes per section allow for line breaks
    // that edits did not store.
    out.reserve(text_.size() - wastedBytes_ + sections_.size() * 8);
    auto put = [&](const Line& line) {
        out += lineText(line);
        out += lineEnd_;
    };
    for (const Section& section : sections_) {
        if (section.header)
            put(*section.header);
        for (const Line& line : section.lines)
            if (!line.removed)
                put(line);
    }
    return out;
}

// Replaced and removed lines stay in text_ until they make up half of it; the document is then
// rebuilt from its own text, which keeps the cost of an edit constant on average.
void IniDocument::compactWhenWasteful() {
    // With 100 bytes in text_, 50 dead ones are tolerated and 51 trigger the rebuild. It replaces
    // every section and line, so callers run it last and hold no reference across it.
    if (wastedBytes_ * 2 > text_.size())
        *this = IniDocument(text());
}

} // namespace platform
