/*
 * Maps song numbers to the keys of one ini section and back. Reads and writes go through two small
 * private helpers that ask for the file name anew on each call, while the two key scans walk the
 * section's key list and parse numbers out of the key names. No method opens a batch itself:
 * callers that touch several keys, such as AddSongToPlaylist, wrap the calls in one and judge
 * success by its flush.
 */
#include "library/SongLibraryFile.h"

#include "state/App.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view kSection = "music";

std::string songKey(std::string_view prefix, int song) {
    std::string key(prefix);
    key += platform::toText(song);
    return key;
}

// Only text is folded to lower case, so prefix must be given in lower case.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == (t >= 'A' && t <= 'Z' ? static_cast<char>(t - 'A' + 'a') : t);
           });
}

// The number as songKey spells it (digits only, no sign, no leading zero, within int), else 0:
// only that spelling is found by the reads of song n.
int songNumberOfKey(std::string_view digits) {
    // Ten digits are enough for INT32_MAX (2147483647), and even ten nines fit the 64-bit sum, so
    // the range check can wait until the end.
    if (digits.empty() || digits.size() > 10 || digits.front() == '0')
        return 0;
    std::int64_t number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number <= INT32_MAX ? static_cast<int>(number) : 0;
}

} // namespace

std::string FileNamePart(std::string_view path) {
    return std::string(platform::PathFindFileNameA(path));
}

std::string SongLibraryFile::fileName() const {
    return app_.libraryFile();
}

std::string SongLibraryFile::read(std::string_view key, std::string_view defaultValue) const {
    return app_.ini.readIniText(fileName(), kSection, key, defaultValue);
}

int SongLibraryFile::readNumber(std::string_view key) const {
    return platform::truncateToInt(platform::toNumber(read(key, "")));
}

bool SongLibraryFile::write(std::string_view key, std::string_view value) {
    return app_.ini.writeIniText(fileName(), kSection, key, value);
}

int SongLibraryFile::highestSongNumber() const {
    return readNumber("num");
}
int SongLibraryFile::highestOrderNumber() const {
    return readNumber("顺序");
}

std::string SongLibraryFile::path(int song) const {
    return read(songKey("music", song), "");
}

bool SongLibraryFile::isPlaylistMember(int song) const {
    return read(songKey("musicxz", song), "假") == "真";
}

int SongLibraryFile::orderNumber(int song) const {
    return readNumber(songKey("musicsx", song));
}

std::vector<int> SongLibraryFile::songNumbers(int highest, SongKeys keys) const {
    std::vector<int> numbers;
    auto take = [&](int song) {
        // The lower bound also drops the 0 that songNumberOfKey returns for a key that is no song
        // number.
        if (song >= 1 && song <= highest)
            numbers.push_back(song);
    };
    app_.ini.visitIniKeys(fileName(), kSection, [&](std::string_view key) {
        if (!startsWithIgnoringCase(key, "music"))
            return;
        // For "musicxz12" the rest is "xz12": the first take gets 0 and drops it, the second gets
        // 12. "musicsx12" adds nothing in either mode.
        const std::string_view rest = key.substr(5);
        take(songNumberOfKey(rest)); // music<n>
        if (keys == SongKeys::PathOrMembership && startsWithIgnoringCase(rest, "xz"))
            take(songNumberOfKey(rest.substr(2))); // musicxz<n>
    });
    // Files written by this program list the keys in ascending number already.
    if (!std::is_sorted(numbers.begin(), numbers.end()))
        std::sort(numbers.begin(), numbers.end());
    // A song with both music5 and musicxz5 was taken twice; unique drops only neighbours, hence
    // the sort before it.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

int SongLibraryFile::highestSongKeyNumber() const {
    int highest = 0;
    app_.ini.visitIniKeys(fileName(), kSection, [&](std::string_view key) {
        if (!startsWithIgnoringCase(key, "music"))
            return;
        std::string_view rest = key.substr(5);
        if (startsWithIgnoringCase(rest, "xz") || startsWithIgnoringCase(rest, "sx"))
            rest.remove_prefix(2);
        // A key without a valid number gives 0 and so never raises the result.
        highest = std::max(highest, songNumberOfKey(rest));
    });
    return highest;
}

bool SongLibraryFile::setHighestSongNumber(int number) {
    return write("num", platform::toText(number));
}

bool SongLibraryFile::setHighestOrderNumber(int number) {
    return write("顺序", platform::toText(number));
}

bool SongLibraryFile::setPath(int song, std::string_view path) {
    const std::string key = songKey("music", song);
    if (!write(key, path))
        return false;
    // The file trims blanks off the ends of a value when it is read, so a name ending in a blank
    // would come back as the path of another file: such a path is not kept.
    if (read(key, "") == path)
        return true;
    // The write has already replaced any earlier path of this song, so a refusal leaves a gap, not
    // the old path.
    removePath(song);
    return false;
}

// The membership and order keys stay, so a removed member is still listed under PathOrMembership,
// with an empty path.
bool SongLibraryFile::removePath(int song) {
    return app_.ini.removeIniKey(fileName(), kSection, songKey("music", song));
}

bool SongLibraryFile::setPlaylistMember(int song, bool member) {
    return write(songKey("musicxz", song), member ? "真" : "假");
}

// Does not raise 顺序: ReloadSongLists leaves out members whose order number exceeds it, so a caller
// giving a new highest number must also call setHighestOrderNumber.
bool SongLibraryFile::setOrderNumber(int song, int orderNumber) {
    return write(songKey("musicsx", song), platform::toText(orderNumber));
}
