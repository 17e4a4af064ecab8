#include "library/Playlist.h"

#include "library/PlaylistMatch.h"
#include "library/SongLibraryFile.h"
#include "library/SongLists.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "state/App.h"

#include <cstdint>
#include <limits>
#include <vector>

using namespace form;
using platform::MessageAnswer;
using platform::MessageButtons;

namespace {

bool IsSongRow(App& app, platform::ControlId list, int row) {
    return row >= 1 && row < app.ui.listItemCount(list);
}

} // namespace

void OnPlaylistSongSelected(App& app) {
    app.state.playlistIndex = app.ui.getSelectedRow(列表框1);
    PushFeedback(app, "选择播放列表歌曲");
}

void AddSongToPlaylist(App& app) {
    AppState& state = app.state;
    PushFeedback(app, "添加到播放列表");
    state.alreadyInPlaylist = 0;
    if (!IsSongRow(app, 列表框2, state.selectedLocalIndex))
        return;
    // The playlist shows file names only, so a song whose name is there already is refused.
    const std::string name = app.ui.listItemText(列表框2, state.selectedLocalIndex);
    const int playlistRows = app.ui.listItemCount(列表框1);
    for (int row = 1; row < playlistRows; ++row) {
        if (app.ui.listItemText(列表框1, row) == name) {
            state.alreadyInPlaylist = 1;
            app.ui.listRevealRow(列表框1, row);
            break;
        }
    }
    if (state.alreadyInPlaylist == 1) {
        app.ui.messageBox("播放列表中已存在此歌曲！", MessageButtons::Ok);
        return;
    }
    // With the highest order number taken there is none left to give: the song stays out.
    const bool orderNumberLeft = state.playlistOrderCount < std::numeric_limits<int>::max();
    if (const int song = LocalRowSongNumber(app, state.selectedLocalIndex);
        song > 0 && orderNumberLeft) {
        SongLibraryFile library(app);
        platform::IniService::Batch batch(app.ini, library.fileName());
        library.setPlaylistMember(song, true);
        state.playlistOrderCount += 1;
        library.setHighestOrderNumber(state.playlistOrderCount);
        library.setOrderNumber(song, state.playlistOrderCount);
        if (!batch.flush()) {
            ReportLibraryWriteFailure(app);
            return;
        }
    }
    ReloadSongLists(app);
    // The song holds the highest order number, so it is the last row.
    state.playlistCount = app.ui.listItemCount(列表框1) - 1;
    app.ui.listRevealRow(列表框1, state.playlistCount);
}

void RemoveFromPlaylist(App& app) {
    const int row = app.state.playlistIndex;
    if (IsSongRow(app, 列表框1, row)) {
        if (const auto song = FindPlaylistRowSong(app, app.ui.listItemText(列表框1, row))) {
            if (!SongLibraryFile(app).setPlaylistMember(song->number, false)) {
                ReportLibraryWriteFailure(app);
                return;
            }
            PushFeedback(app, "删除播放列表歌曲");
        }
    }
    ReloadSongLists(app);
    if (row - 1 >= 0 && row - 1 < app.ui.listItemCount(列表框1))
        app.ui.listRevealRow(列表框1, row - 1);
}

void ClearPlaylist(App& app) {
    PushFeedback(app, "单击清空播放列表");
    if (app.ui.messageBox("确认清空播放列表？", MessageButtons::YesNo, "操作提示") ==
        MessageAnswer::Yes) {
        app.ui.listClear(列表框1);
        app.ui.listAddItem(列表框1, "播放列表----0");
        SongLibraryFile library(app);
        platform::IniService::Batch batch(app.ini, library.fileName());
        // Every number up to the highest one that has a key is unmarked, gaps included, as
        // long as there are no more gaps than numbers; else only the numbers with a key (a gap
        // reads as no member anyway), so that a damaged num or key costs no billion writes.
        const std::vector<int> listed = library.songNumbers(
            app.state.librarySongCount, SongLibraryFile::SongKeys::PathOrMembership);
        const std::int64_t highest = listed.empty() ? 0 : listed.back();
        if (highest <= 2 * static_cast<std::int64_t>(listed.size())) {
            for (std::int64_t n = 1; n <= highest; ++n)
                library.setPlaylistMember(static_cast<int>(n), false);
        } else {
            for (const int n : listed)
                library.setPlaylistMember(n, false);
        }
        if (!batch.flush())
            ReportLibraryWriteFailure(app);
    }
    UpdateHeaderRows(app);
}
