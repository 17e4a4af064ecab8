#include "library/LocalList.h"

#include "library/SongLibraryFile.h"
#include "library/SongLists.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "state/App.h"

#include <limits>
#include <string>
#include <unordered_set>

using namespace form;
using platform::MessageAnswer;
using platform::MessageButtons;

namespace {

std::unordered_set<std::string> StoredPaths(App& app) {
    const SongLibraryFile library(app);
    std::unordered_set<std::string> paths;
    for (const int n :
         library.songNumbers(app.state.librarySongCount, SongLibraryFile::SongKeys::Path))
        if (std::string path = library.path(n); !path.empty())
            paths.insert(std::move(path));
    return paths;
}

} // namespace

void HandleAddSongsClick(App& app) {
    PushFeedback(app, "添加歌曲至本地列表");
    app.ui.setTimerPeriod(空闲时钟, 0);
    AddSongsToLibrary(app);
    app.ui.setTimerPeriod(空闲时钟, 1000);
    UpdateHeaderRows(app);
}

void AddSongsToLibrary(App& app) {
    AppState& state = app.state;
    state.chosenSongFiles.clear();
    const std::string folder =
        app.ini.readIniText(app.settingsFile(), "path", "path", app.runDirectory());
    state.chosenSongFiles = app.ui.openFilesDialog("请选择歌曲", folder);
    if (state.chosenSongFiles.empty())
        return;

    // Both files are written once, when the selection is done.
    SongLibraryFile library(app);
    const platform::IniService::Batch libraryBatch(app.ini, library.fileName());
    const platform::IniService::Batch settingsBatch(app.ini, app.settingsFile());
    std::unordered_set<std::string> stored = StoredPaths(app);
    for (const std::string& path : state.chosenSongFiles) {
        if (path.empty())
            continue;
        const std::string name = FileNamePart(path);
        if (stored.contains(path)) {
            app.ui.messageBox("本地歌曲列表已存在\r\n" + name, MessageButtons::Ok);
            continue;
        }
        // The path goes in first: one the file cannot hold (a line break in a name) leaves no
        // row, no raised count and no key behind, and the rest of the selection goes on. Past
        // the highest song number there is none left to give.
        if (state.librarySongCount == std::numeric_limits<int>::max())
            continue;
        const int song = state.librarySongCount + 1;
        if (!library.setPath(song, path))
            continue;
        app.ui.listAddItem(列表框2, name);
        state.librarySongCount = song;
        library.setHighestSongNumber(song);
        app.ini.writeIniText(app.settingsFile(), "path", "path", path);
        stored.insert(path);
    }
}

void OnLocalSongSelected(App& app) {
    app.state.selectedLocalIndex = app.ui.getSelectedRow(列表框2);
    PushFeedback(app, "选择本地列表歌曲");
}

void RemoveLocalSong(App& app) {
    app.ui.setTimerPeriod(空闲时钟, 0);
    if (const int song = LocalRowSongNumber(app, app.state.selectedLocalIndex); song > 0) {
        SongLibraryFile library(app);
        const bool inPlaylist = library.isPlaylistMember(song);
        if (inPlaylist && app.ui.messageBox("播放列表亦存在此歌曲，会同时删除\r\n确认是否继续？",
                                            MessageButtons::YesNo) != MessageAnswer::Yes) {
            PushFeedback(app, "删除本地列表歌曲失败");
        } else {
            {
                const platform::IniService::Batch batch(app.ini, library.fileName());
                library.removePath(song);
                library.setPlaylistMember(song, false);
            }
            ReloadSongLists(app);
            PushFeedback(app, "删除本地列表歌曲成功");
        }
    }
    UpdateHeaderRows(app);
    app.ui.setTimerPeriod(空闲时钟, 1000);
}

void ClearLibrary(App& app) {
    PushFeedback(app, "单击清空本地列表");
    if (app.ui.messageBox("确认清空本地歌曲？", MessageButtons::YesNo, "操作提示") ==
        MessageAnswer::Yes) {
        app.ui.listClear(列表框2);
        platform::deleteFile(app.libraryFile());
        app.ui.listAddItem(列表框2, "本地歌曲----0");
    }
    UpdateHeaderRows(app);
}
