#pragma once

#include <optional>
#include <string>
#include <string_view>

struct App;

// The library song that a playlist row stands for.
struct PlaylistSong {
    int number = 0;
    std::string path;
};

// A playlist row shows only a file name, so the song is found by comparing the row's text with
// FileNamePart of each stored path (exactly; a removed song has the empty name and so matches
// only an empty row). Several songs can share a file name: of the matches the first playlist
// member wins, and only when none is a member the lowest-numbered match. Without the preference
// for members, removing the row of a member whose name a lower-numbered non-member shares would
// unmark nothing and the row would come back. Songs 1 to librarySongCount are searched.
std::optional<PlaylistSong> FindPlaylistRowSong(App& app, std::string_view rowText);
