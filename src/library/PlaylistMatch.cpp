#include "library/PlaylistMatch.h"

#include "library/SongLibraryFile.h"
#include "state/App.h"

#include <cstdint>

std::optional<PlaylistSong> FindPlaylistRowSong(App& app, std::string_view rowText) {
    const SongLibraryFile library(app);
    // One look at the file for the whole search: a batch spares the check on every read.
    const platform::IniService::Batch snapshot(app.ini, library.fileName());
    std::optional<PlaylistSong> firstMatch;
    const int songCount = app.state.librarySongCount;
    // Numbers without a path or membership key are gaps that are no members: of them only the
    // lowest, the first number not listed, can be a match (of an empty row).
    std::int64_t unlisted = 1;
    auto matchUnlistedBelow = [&](std::int64_t listed) {
        if (rowText.empty() && !firstMatch && unlisted < listed)
            firstMatch = PlaylistSong{static_cast<int>(unlisted), {}};
    };
    for (const int n :
         library.songNumbers(songCount, SongLibraryFile::SongKeys::PathOrMembership)) {
        matchUnlistedBelow(n);
        unlisted = std::int64_t{n} + 1;
        std::string path = library.path(n);
        if (FileNamePart(path) != rowText)
            continue;
        if (library.isPlaylistMember(n))
            return PlaylistSong{n, std::move(path)};
        if (!firstMatch)
            firstMatch = PlaylistSong{n, std::move(path)};
    }
    matchUnlistedBelow(std::int64_t{songCount} + 1);
    return firstMatch;
}
