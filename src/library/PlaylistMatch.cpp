#include "library/PlaylistMatch.h"

#include "app/App.h"
#include "library/SongLibraryFile.h"

std::optional<PlaylistSong> FindPlaylistRowSong(App& app, std::string_view rowText) {
    const SongLibraryFile library(app);
    // One look at the file for the whole search: a batch spares the check on every read.
    const platform::IniService::Batch snapshot(app.ini, library.fileName());
    std::optional<PlaylistSong> firstMatch;
    const int songCount = app.state.librarySongCount;
    for (int n = 1; n <= songCount; ++n) {
        std::string path = library.path(n);
        if (FileNamePart(path) != rowText)
            continue;
        if (library.isPlaylistMember(n))
            return PlaylistSong{n, std::move(path)};
        if (!firstMatch)
            firstMatch = PlaylistSong{n, std::move(path)};
    }
    return firstMatch;
}
