#pragma once

#include <string>
#include <string_view>
#include <vector>

struct App;

// The text after the last path separator of a path; the whole text when it has none.
std::string FileNamePart(std::string_view path);

// The song library file, config/data.ini, section music: the only store of the library and of
// the playlist. Song n (from 1) has its full path in music<n>, its playlist membership ("真" or
// "假") in musicxz<n> and its playlist order number in musicsx<n>; num is the highest song
// number given so far and 顺序 the highest order number. Nothing is cached here: every call goes
// to the file (the INI service keeps the parsed file while it is unchanged on disk).
class SongLibraryFile {
  public:
    enum class SongKeys { Path, PathOrMembership };

    explicit SongLibraryFile(App& app) : app_(app) {}

    int highestSongNumber() const;         // num; missing or no number gives 0
    int highestOrderNumber() const;        // 顺序, likewise
    std::string path(int song) const;      // "" for a removed song (a gap)
    bool isPlaylistMember(int song) const; // only the exact "真" counts
    int orderNumber(int song) const;
    // The song numbers 1 to `highest` that have a path key, or with PathOrMembership a path or a
    // playlist membership key, ascending: every other number reads as a gap that is no member.
    // Taken from the file's key list, so a damaged num costs nothing.
    std::vector<int> songNumbers(int highest, SongKeys keys) const;
    // The highest number of any song key the file holds now (music<n>, musicxz<n>, musicsx<n>),
    // whatever num says; 0 when there is none.
    int highestSongKeyNumber() const;

    // Each write is refused (false, nothing changed) when the file cannot take the value. A path
    // that would not read back as given is refused too; the song then has no path key.
    bool setHighestSongNumber(int number);
    bool setHighestOrderNumber(int number);
    bool setPath(int song, std::string_view path);
    bool removePath(int song);
    bool setPlaylistMember(int song, bool member);
    bool setOrderNumber(int song, int orderNumber);

    std::string fileName() const; // built anew from the run directory at each use

  private:
    std::string read(std::string_view key, std::string_view defaultValue) const;
    int readNumber(std::string_view key) const;
    bool write(std::string_view key, std::string_view value);

    App& app_;
};
