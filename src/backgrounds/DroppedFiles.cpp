/*
 * Splits file names into title and extension, and uses that to decide whether a dropped file
 * becomes the background or is played.
 */
#include "backgrounds/DroppedFiles.h"

#include "playback/LowerCaseText.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "shell/Layout.h"
#include "state/App.h"

using namespace form;

std::string FileTitle(std::string_view path, bool withExtension) {
    const std::string_view name = platform::PathFindFileNameA(path);
    if (withExtension)
        return std::string(name);
    // Cuts the extension off by length: "song.mp3" is 8 long, less 4 for ".mp3", which leaves
    // "song". Without an extension nothing is cut.
    return platform::textLeft(name, platform::textLength(name) -
                                        platform::textLength(FileExtension(name)));
}

std::string FileExtension(std::string_view path) {
    return std::string(platform::PathFindExtensionA(path));
}

void HandleDroppedFile(App& app, const std::string& path) {
    std::string extension = FileExtension(FileTitle(path, true));
    LowerCaseText(extension);
    if (extension == ".jpg") {
        app.ui.setBackgroundPicture(platform::readFileBytes(path));
        // A running slideshow would replace the dropped picture at its next tick; the stored "no"
        // keeps it off at the next start too.
        app.ui.setTimerPeriod(背景时钟, 0);
        app.ini.writeIniText(app.settingsFile(), "set", "lbyn", "no");
        PushFeedback(app, "轮播关");
        app.ui.setChecked(轮播开关, false);
        LayoutWindow(app);
    } else if (extension == ".mp3" || extension == ".mp4") {
        app.player.playerSetUrl(path);
        app.ui.setTimerPeriod(进度条时钟, 10);
    }
}
