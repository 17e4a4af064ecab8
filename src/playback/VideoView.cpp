/*
 * Shows or hides the video by switch and file type, and sizes the video and window to match.
 */
#include "playback/VideoView.h"

#include "playback/LowerCaseText.h"
#include "shell/Form.h"
#include "state/App.h"

#include <string_view>

using namespace form;

namespace {

// Lowers AppState's file type in place as it goes, as the video view leaves it.
bool IsVideoFileType(std::string& fileType) {
    for (std::string_view videoType : {"mp4", "mkv", "avi"})
        if (LowerCaseText(fileType) == videoType)
            return true;
    return false;
}

} // namespace

void ShowVideoView(App& app) {
    platform::Toolkit& ui = app.ui;
    if (!ui.isChecked(视频开关) || !IsVideoFileType(app.state.fileType)) {
        ui.setVisible(播放器1, false);
        return;
    }
    ui.setVisible(播放器1, true);
    ui.setHeight(播放器1, ui.getHeight(MainWindow));
    // The height must be set first, as the width is derived from it: 385 / 720 * 1280 is 684.4,
    // cut to 684, which the window then takes over.
    ui.setWidth(播放器1, platform::truncateToInt(ui.getHeight(播放器1) / 720.0 * 1280));
    ui.setWidth(MainWindow, ui.getWidth(播放器1));
    ui.setTop(播放器1, 0);
    ui.setLeft(播放器1, 0);
}
