#include "app/Startup.h"

#include "app/App.h"
#include "app/DataFiles.h"
#include "library/SongLists.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "shell/Layout.h"
#include "shell/Pictures.h"

using namespace form;

namespace {

// The window's height follows the background picture: the stored skin when it is a readable
// picture, else the built-in one with its fixed ratio.
void LoadBackgroundAndHeight(App& app) {
    const std::string skin = app.ini.readIniText(app.settingsFile(), "path", "skin", "");
    int width = 0;
    int height = 0;
    if (!skin.empty() && platform::fileExists(skin)) {
        width = platform::pictureFileWidth(skin);
        height = platform::pictureFileHeight(skin);
    }
    if (width > 0 && height > 0) {
        const std::vector<std::uint8_t> bytes = platform::readFileBytes(skin);
        app.ui.setBackgroundPicture(bytes);
        app.state.pictureWidth = width;
        app.state.pictureHeight = height;
        const double windowWidth = app.ui.getWidth(MainWindow);
        app.ui.setHeight(MainWindow, static_cast<int>(windowWidth * app.state.pictureHeight /
                                                      app.state.pictureWidth));
    } else {
        app.ui.setBackgroundPicture(pictures::DefaultBackgroundPicture());
        app.ui.setHeight(MainWindow, static_cast<int>(app.ui.getWidth(MainWindow) / 1.78));
    }
}

void CentreOnScreen(App& app) {
    app.state.screenWidth = app.ui.getScreenWidth();
    app.state.screenHeight = app.ui.getScreenHeight();
    app.ui.setLeft(MainWindow,
                   static_cast<int>((app.state.screenWidth - app.ui.getWidth(MainWindow)) / 2.0));
    app.ui.setTop(MainWindow,
                  static_cast<int>((app.state.screenHeight - app.ui.getHeight(MainWindow)) / 2.0));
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

    LayoutWindow(app);
    app.ui.registerDropTarget(拖放对象1, app.ui.windowHandle());
    PushFeedback(app, "初始化完成");
    app.search.closeFind();
}
