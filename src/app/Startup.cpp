#include "app/Startup.h"

#include "app/DataFiles.h"
#include "library/SongLists.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "shell/Layout.h"
#include "shell/Pictures.h"
#include "shell/Transparency.h"
#include "state/App.h"

using namespace form;

namespace {

// The window's height follows the background picture: the stored skin when it is a readable
// picture, else the built-in one with its fixed ratio. A picture so narrow that no window could
// be as tall as it asks is no usable skin either: the window would lie off the screen.
void LoadBackgroundAndHeight(App& app) {
    const std::string skin = app.ini.readIniText(app.settingsFile(), "path", "skin", "");
    int width = 0;
    int height = 0;
    if (platform::fileExists(skin)) {
        width = platform::pictureFileWidth(skin);
        height = platform::pictureFileHeight(skin);
    }
    const double windowWidth = app.ui.getWidth(MainWindow);
    const int windowHeight =
        width > 0 && height > 0 ? platform::truncateToInt(windowWidth * height / width) : 0;
    if (width > 0 && height > 0 && windowHeight <= platform::kLongestWindowSide) {
        const std::vector<std::uint8_t> bytes = platform::readFileBytes(skin);
        app.ui.setBackgroundPicture(bytes);
        app.state.pictureWidth = width;
        app.state.pictureHeight = height;
        app.ui.setHeight(MainWindow, windowHeight);
    } else {
        app.ui.setBackgroundPicture(pictures::DefaultBackgroundPicture());
        app.ui.setHeight(MainWindow, platform::truncateToInt(app.ui.getWidth(MainWindow) / 1.78));
    }
}

void CentreOnScreen(App& app) {
    app.state.screenWidth = app.ui.getScreenWidth();
    app.state.screenHeight = app.ui.getScreenHeight();
    app.ui.setLeft(
        MainWindow,
        platform::truncateToInt(
            (app.state.screenWidth - static_cast<double>(app.ui.getWidth(MainWindow))) / 2.0));
    app.ui.setTop(
        MainWindow,
        platform::truncateToInt(
            (app.state.screenHeight - static_cast<double>(app.ui.getHeight(MainWindow))) / 2.0));
}

// Only the bar: the player takes the volume from it on the progress ticks.
void RestoreVolumeBar(App& app) {
    const std::string sound =
        app.ini.readIniText(app.settingsFile(), "set", "sound", platform::toText(50));
    app.ui.setBarPosition(音量进度条, platform::truncateToInt(platform::toNumber(sound)));
}

// The video switch, the play order and the slideshow order, each checked only by an exact "yes".
void RestoreSwitches(App& app) {
    const struct {
        const char* key;
        Ctl control;
    } switches[] = {{"mvyn", 视频开关}, {"bfxh", 播放循环}, {"bfsx", 播放顺序},
                    {"bfsj", 播放随机}, {"sxlb", 顺序轮播}, {"sjlb", 随机轮播}};
    for (const auto& entry : switches)
        app.ui.setChecked(entry.control,
                          app.ini.readIniText(app.settingsFile(), "set", entry.key, "") == "yes");
}

} // namespace

void OnMainWindowCreated(App& app) {
    if (EnsureDataFiles(app) != 1) {
        app.ui.messageBox("读取数据失败！程序将退出", platform::MessageButtons::Ok);
        app.ui.destroyWindow();
        app.search.closeFind();
        return;
    }
    app.ui.setTrayIcon(pictures::TrayIconPicture(), "悦听小筑在这里啦");
    LoadBackgroundAndHeight(app);
    CentreOnScreen(app);
    app.ui.setWidth(上, 0);
    ReloadSongLists(app);
    RestoreVolumeBar(app);
    RestoreTransparency(app);

    RestoreSwitches(app);
    LayoutWindow(app);
    app.ui.registerDropTarget(拖放对象1, app.ui.windowHandle());
    PushFeedback(app, "初始化完成");
    app.search.closeFind();
}
