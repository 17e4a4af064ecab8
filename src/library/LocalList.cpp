#include "library/LocalList.h"

#include "library/SongLibraryFile.h"
#include "library/SongLists.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "state/App.h"

#include <algorithm>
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

// A file name as one line of the feedback label, which breaks lines at a line break.
std::string OnOneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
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

    // Both files are written once, when the selection is done, and before a message box waits
    // for the user. A write that fails ends the adding: the lists then show what the file holds.
    SongLibraryFile library(app);
    platform::IniService::Batch libraryBatch(app.ini, library.fileName());
    platform::IniService::Batch settingsBatch(app.ini, app.settingsFile());
    const auto save = [&] {
        // The folder last chosen is a convenience: failing to keep it loses no song.
        (void)settingsBatch.flush();
        return libraryBatch.flush();
    };
    std::unordered_set<std::string> stored = StoredPaths(app);
    // The highest number in use in the file as it is now: its song keys and its num, which
    // another instance of the program may have raised (num is never lowered).
    const auto highestInFile = [&] {
        return std::max(library.highestSongKeyNumber(), library.highestSongNumber());
    };
    int highestKey = highestInFile();
    bool saved = true;
    for (const std::string& path : state.chosenSongFiles) {
        if (path.empty())
            continue;
        const std::string name = FileNamePart(path);
        if (stored.contains(path)) {
            saved = save();
            if (!saved)
                break;
            app.ui.messageBox("本地歌曲列表已存在\r\n" + name, MessageButtons::Ok);
            // Another instance of the program may have added songs meanwhile.
            highestKey = highestInFile();
            continue;
        }
        // A new song is numbered past every song key of the file, so that it never takes the
        // place of another when num is damaged or lags behind. Past the highest number there is
        // none left to give.
        const int highest = std::max(state.librarySongCount, highestKey);
        if (highest == std::numeric_limits<int>::max())
            continue;
        const int song = highest + 1;
        // The path goes in first: one the file cannot hold leaves no row, no raised count and
        // no key behind, and the rest of the selection goes on.
        if (!library.setPath(song, path)) {
            PushFeedback(app, "无法保存含换行或首尾空格的路径：" + OnOneLine(name));
            continue;
        }
        app.ui.listAddItem(列表框2, name);
        state.librarySongCount = song;
        highestKey = song;
        library.setHighestSongNumber(song);
        app.ini.writeIniText(app.settingsFile(), "path", "path", path);
        stored.insert(path);
    }
    if (!saved || !save())
        ReportLibraryWriteFailure(app);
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
            platform::IniService::Batch batch(app.ini, library.fileName());
            library.removePath(song);
            library.setPlaylistMember(song, false);
            if (batch.flush()) {
                ReloadSongLists(app);
                PushFeedback(app, "删除本地列表歌曲成功");
            } else {
                ReportLibraryWriteFailure(app);
            }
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
        // A file that could not be deleted (a read-only folder) still holds every song.
        if (platform::fileExists(app.libraryFile()))
            ReportLibraryWriteFailure(app);
    }
    UpdateHeaderRows(app);
}
