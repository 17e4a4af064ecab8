#include "library/SongLists.h"

#include "library/SongLibraryFile.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "state/App.h"

#include <algorithm>
#include <vector>

using namespace form;
using platform::toText;

namespace {

struct PlaylistEntry {
    int order;
    int song;
    std::string name;
};

// One row per order number 1 to highestOrder: the lowest-numbered member holding it. Members
// are collected in one pass and sorted, so the cost grows with the library, not with the
// product of order numbers and songs.
std::vector<PlaylistEntry> PlaylistRows(std::vector<PlaylistEntry> members) {
    std::sort(members.begin(), members.end(), [](const PlaylistEntry& a, const PlaylistEntry& b) {
        return a.order != b.order ? a.order < b.order : a.song < b.song;
    });
    members.erase(std::unique(members.begin(), members.end(),
                              [](const PlaylistEntry& a, const PlaylistEntry& b) {
                                  return a.order == b.order;
                              }),
                  members.end());
    return members;
}

} // namespace

void UpdateHeaderRows(App& app) {
    AppState& state = app.state;
    state.playlistCount = app.ui.listItemCount(列表框1) - 1;
    state.localCount = app.ui.listItemCount(列表框2) - 1;
    app.ui.listSetItemText(列表框1, 0, "播放列表----" + toText(state.playlistCount));
    app.ui.listSetItemText(列表框2, 0, "本地列表----" + toText(state.localCount));
}

void ReloadSongLists(App& app) {
    AppState& state = app.state;
    app.ui.listClear(列表框1);
    app.ui.listClear(列表框2);
    app.ui.listAddItem(列表框2, "本地歌曲----" + toText(state.localCount));
    app.ui.listAddItem(列表框1, "播放列表----" + toText(state.playlistCount));

    const SongLibraryFile library(app);
    // One look at the file for the whole rebuild: a batch spares the check on every read.
    const platform::IniService::Batch snapshot(app.ini, library.fileName());
    state.librarySongCount = library.highestSongNumber();
    state.playlistOrderCount = library.highestOrderNumber();

    const int songCount = state.librarySongCount;
    const int highestOrder = state.playlistOrderCount;
    std::vector<PlaylistEntry> members;
    for (const int n :
         library.songNumbers(songCount, SongLibraryFile::SongKeys::PathOrMembership)) {
        const std::string path = library.path(n);
        const std::string name = FileNamePart(path);
        if (!path.empty())
            app.ui.listAddItem(列表框2, name);
        // A member whose path is gone still has its playlist row, an empty one.
        if (!library.isPlaylistMember(n))
            continue;
        const int order = library.orderNumber(n);
        if (order >= 1 && order <= highestOrder)
            members.push_back({order, n, name});
    }
    for (const PlaylistEntry& row : PlaylistRows(std::move(members)))
        app.ui.listAddItem(列表框1, row.name);

    UpdateHeaderRows(app);
}

void ReportLibraryWriteFailure(App& app) {
    ReloadSongLists(app);
    PushFeedback(app, "歌曲列表保存失败");
}

int LocalRowSongNumber(App& app, int row) {
    if (row < 1)
        return 0;
    const SongLibraryFile library(app);
    const platform::IniService::Batch snapshot(app.ini, library.fileName());
    int seen = 0;
    for (const int n :
         library.songNumbers(app.state.librarySongCount, SongLibraryFile::SongKeys::Path))
        if (!library.path(n).empty() && ++seen == row)
            return n;
    return 0;
}
