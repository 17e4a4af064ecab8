#include "shell/Tray.h"

#include "playback/PlayState.h"
#include "playback/PlayerObjects.h"
#include "playback/Shortcuts.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "shell/Layout.h"
#include "state/App.h"

using namespace form;

namespace {

constexpr int kEndKey = 35;

// The items that only make sense while the window is on the screen.
constexpr menu::Item kOnScreenItems[] = {menu::关闭主窗口, menu::列表, menu::轮播, menu::设置,
                                         menu::隐藏所有};
constexpr menu::Item kPanelItems[] = {menu::列表, menu::轮播, menu::设置};

// Minimised, or hidden to the notification area.
bool WindowIsOffScreen(const App& app) {
    return app.ui.getWindowPlacement() == platform::PlacementMinimised ||
           !app.ui.isVisible(MainWindow);
}

// 显示主窗口 for a window off the screen, the other items that may change for one on it.
void ShowItemsForWindowState(App& app, bool onScreen) {
    app.ui.setMenuItemShown(menu::显示主窗口, !onScreen);
    for (menu::Item item : kOnScreenItems)
        app.ui.setMenuItemShown(item, onScreen);
}

void ClearPanelMarks(App& app) {
    for (menu::Item item : kPanelItems)
        app.ui.setMenuItemChecked(item, false);
}

// Brings a hidden window back with its taskbar entry; a minimised one stays minimised.
void RevealMainWindow(App& app) {
    app.ui.setVisible(MainWindow, true);
    app.ui.setShownInTaskbar(true);
}

} // namespace

void UpdatePopupMenuItems(App& app) {
    ShowItemsForWindowState(app, true);
    ClearPanelMarks(app);
    // 列表框1 alone stands for the list panel, also when the previous/next keys showed it alone;
    // of two open panels only the first in this order is marked.
    if (app.ui.isVisible(列表框1))
        app.ui.setMenuItemChecked(menu::列表, true);
    else if (app.ui.isVisible(轮播外形框))
        app.ui.setMenuItemChecked(menu::轮播, true);
    else if (app.ui.isVisible(设置外形框))
        app.ui.setMenuItemChecked(menu::设置, true);
}

void HandleTrayEvent(App& app, int type) {
    PushFeedback(app, "托盘事件");
    switch (type) {
    case 1:
    case 2:
        RevealMainWindow(app);
        break;
    case 3:
        // Off the screen the panel items are hidden, so their marks are left as they are.
        if (WindowIsOffScreen(app))
            ShowItemsForWindowState(app, false);
        else
            UpdatePopupMenuItems(app);
        app.ui.showTrayMenu();
        break;
    default:
        break;
    }
}

void ShowWindowMenu(App& app) {
    PushFeedback(app, "右键弹出菜单");
    if (WindowIsOffScreen(app))
        return;
    UpdatePopupMenuItems(app);
    app.ui.showPopupMenu();
}

void ShowMainWindow(App& app) {
    // The references as last renewed: the window's return renews nothing.
    if (!NothingLoaded(app)) {
        if (app.state.playState == PlayStatePaused)
            app.player.playerPause(app.state.playerControls);
        else
            app.player.playerPlay(app.state.playerControls);
    }
    PushFeedback(app, "显示主窗口");
    const int width = app.ui.getWidth(MainWindow);
    const int height = app.ui.getHeight(MainWindow);
    app.ui.setWindowPlacement(platform::PlacementShown);
    // That restores a window that was maximised, also one minimised or hidden since; laid out
    // again for its own size, its controls leave the places they had on the whole screen.
    if (app.ui.getWidth(MainWindow) != width || app.ui.getHeight(MainWindow) != height)
        LayoutWindow(app);
    RevealMainWindow(app);
}

void HideAll(App& app) {
    ClearPanelMarks(app);
    HandleShortcutKey(app, kEndKey, 1);
}
