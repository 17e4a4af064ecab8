#include "app/Startup.h"

#include "app/DataFiles.h"
#include "backgrounds/PictureFolder.h"
#include "backgrounds/SkinPicture.h"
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
// picture, else the built-in one with its fixed ratio. A stored skin of proportions that the skin
// choice refuses counts as no picture: its height would hide the window or make it too tall to
// draw, at every start. A picture so narrow that no window could be as tall as it asks is no
// usable skin either: the window would lie off the screen.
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
    if (IsAcceptedSkinRatio(width, height) && windowHeight <= platform::kLongestWindowSide) {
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

// A stored skin close to the screen's proportions, not yet settled (skinyn "yes"), is offered
// for a change.
void AskAboutSkinProportions(App& app) {
    const AppState& state = app.state;
    if (state.pictureWidth == 0 || state.pictureHeight == 0)
        return;
    const double ratio = static_cast<double>(state.pictureWidth) / state.pictureHeight;
    const double screenRatio = static_cast<double>(state.screenWidth) / state.screenHeight;
    if (!RatiosDifferByLessThan(ratio, screenRatio, 0.5))
        return;
    if (app.ini.readIniText(app.settingsFile(), "path", "skinyn", "") != "yes")
        return;
    OfferAnotherSkinPicture(app);
}

// The period is the item of the row the combo box reports as selected: none (a stored row it
// does not have) gives 0, and the slideshow then stays stopped.
void RestoreSlideshowPeriod(App& app) {
    const std::string row = app.ini.readIniText(app.settingsFile(), "set", "bjszzq", "2");
    app.ui.setSelectedRow(背景时钟组合框, platform::truncateToInt(platform::toNumber(row)));
    const std::string item =
        app.ui.listItemText(背景时钟组合框, app.ui.getSelectedRow(背景时钟组合框));
    app.state.slideIntervalMs = platform::truncateToInt(platform::toNumber(item) * 1000);
}

void RestoreSlideshowSwitch(App& app) {
    if (app.ini.readIniText(app.settingsFile(), "set", "lbyn", "") == "yes") {
        app.ui.setChecked(轮播开关, true);
        ScanPictureFolder(app);
        app.ui.setTimerPeriod(背景时钟, app.state.slideIntervalMs);
    } else {
        app.ui.setChecked(轮播开关, false);
    }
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
    AskAboutSkinProportions(app);
    ReloadSongLists(app);
    RestoreSlideshowPeriod(app);
    RestoreVolumeBar(app);
    RestoreTransparency(app);

    RestoreSlideshowSwitch(app);
    RestoreSwitches(app);
    LayoutWindow(app);
    app.ui.registerDropTarget(拖放对象1, app.ui.windowHandle());
    PushFeedback(app, "初始化完成");
    app.search.closeFind();
}
