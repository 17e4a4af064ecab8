/*
 * Keeps the list of slideshow pictures in step with the backpic folder and copies new pictures
 * into it. The list is never edited directly: each change goes to the folder first, and
 * ScanPictureFolder then reads the whole folder again. AddBackgroundPictures scans before the
 * dialog and after each copy, and closes the search at its end.
 */
#include "backgrounds/PictureFolder.h"

#include "library/SongLibraryFile.h"
#include "shell/Form.h"
#include "state/App.h"

#include <algorithm>

using namespace form;

std::string PictureFolderPath(const App& app) {
    return app.pathInRunDirectory("backpic");
}

void ScanPictureFolder(App& app) {
    AppState& state = app.state;
    state.pictureList.clear();
    state.foundFileName =
        app.search.findFirstFile(PictureFolderPath(app) + platform::kPathSeparator + "*.jpg");
    // An empty name marks the end of the search, so foundFileName is empty again after every scan.
    while (!state.foundFileName.empty()) {
        state.pictureList.push_back(state.foundFileName);
        state.foundFileName = app.search.findNextFile();
    }
}

void AddBackgroundPictures(App& app) {
    AppState& state = app.state;
    app.ui.setVisible(轮播外形框, false);
    state.chosenPictureFiles.clear();
    ScanPictureFolder(app);
    // With nothing chosen the loop is skipped, but the closing message still appears, with 0
    // copied and the present total.
    state.chosenPictureFiles = app.ui.openFilesDialog(
        "请选择图片", app.ini.readIniText(app.settingsFile(), "path", "path", app.runDirectory()));
    int copied = 0;
    for (const std::string& entry : state.chosenPictureFiles) {
        if (entry.empty())
            continue;
        const std::string name = FileNamePart(entry);
        // The names are compared byte for byte, so one that differs only in letter case counts as
        // new here.
        if (std::ranges::find(state.pictureList, name) != state.pictureList.end()) {
            app.ui.messageBox("backpic文件夹中已存在\r\n" + name, platform::MessageButtons::Ok);
        } else {
            // A file of that name that the list does not hold (not a .jpg, say) is kept, not
            // overwritten; the copy is counted all the same.
            platform::copyFile(entry, PictureFolderPath(app) + platform::kPathSeparator + name);
            ++copied;
            // The next entry is thereby checked against the picture just copied, and the final
            // total includes it.
            ScanPictureFolder(app);
        }
        // Stored for a picture already present as well. AddSongsToLibrary reads the same key, so
        // either dialog starts from the last choice made in the other.
        app.ini.writeIniText(app.settingsFile(), "path", "path", entry);
    }
    app.ui.messageBox("添加" + platform::toText(copied) + "张图片！\r\n共有" +
                          platform::toText(static_cast<long long>(state.pictureList.size())) +
                          "张图片！",
                      platform::MessageButtons::Ok);
    app.search.closeFind();
}
