/*
 * Checks the tray icon's events, the popup menu and the commands that show, close or clear the
 * main window. Rows set the window's visibility and placement, the open panels and the menu marks,
 * fire one event and compare the recorded state of the fake toolkit. One menu serves both the tray
 * icon and a right press, so the same table drives both tests, with a different outcome while the
 * window is off the screen. Show and hide-all also touch playback, which is why the references to
 * the player's objects are set up here, either renewed or left behind.
 */
#include "support/AppFixture.h"

#include "playback/PlayerObjects.h"

#include <set>
#include <string>
#include <vector>

namespace {

using namespace form;
using platform::EventType;
using testing_support::AppFixture;

using Items = std::set<menu::Item>;
using Shown = std::set<Ctl>;

const std::vector<menu::Item> kAllItems = {
    menu::显示主窗口, menu::关闭主窗口, menu::Separator1, menu::列表, menu::轮播,
    menu::设置,       menu::Separator2, menu::隐藏所有,   menu::重启, menu::退出};
// While the window is on the screen it can be closed but not shown, and the reverse holds for the
// off-screen menu, which also drops the panel entries and hide-all.
const Items kOnScreenMenu = {menu::关闭主窗口, menu::Separator1, menu::列表, menu::轮播, menu::设置,
                             menu::Separator2, menu::隐藏所有,   menu::重启, menu::退出};
const Items kOffScreenMenu = {menu::显示主窗口, menu::Separator1, menu::Separator2, menu::重启,
                              menu::退出};
const Items kPanelItems = {menu::列表, menu::轮播, menu::设置};
// One control per panel is enough here, as the marks follow 列表框1 for the list and the frame for
// the other two.
const std::vector<Ctl> kPanelKeys = {列表框1, 轮播外形框, 设置外形框};
const std::vector<Ctl> kHelpOverlay = {帮助背景, 帮助文字, 我知道了, 更多标签};

class TrayTest : public AppFixture {
  protected:
    void SetUp() override { start(); }

    // The rows use placement 0, 1 and 3 as on the screen and 2 as minimised. Visibility is
    // separate, so a window can be hidden and minimised at once.
    void placeWindow(bool visible, int placement) {
        ui.setVisible(MainWindow, visible);
        ui.placement = placement;
    }
    void openPanels(const Shown& shown) {
        for (Ctl c : kPanelKeys)
            ui.setVisible(c, shown.count(c) != 0);
    }
    // Also clears the items not named, so marks from an earlier row do not leak into the next.
    void mark(const Items& marked) {
        for (menu::Item item : kAllItems)
            ui.menuItem(item).checked = marked.count(item) != 0;
    }
    Items shownItems() { return itemsWith(&testing_support::FakeToolkit::MenuItem::shown); }
    Items markedItems() { return itemsWith(&testing_support::FakeToolkit::MenuItem::checked); }
    // Takes a pointer to the flag's member, so shown and checked items are collected by the same
    // loop.
    Items itemsWith(bool testing_support::FakeToolkit::MenuItem::*flag) {
        Items items;
        for (menu::Item item : kAllItems)
            if (ui.menuItem(item).*flag)
                items.insert(item);
        return items;
    }
    void fireTray(int type) {
        platform::Event event;
        event.type = EventType::TrayEvent;
        event.control = MainWindow;
        event.trayType = type;
        ui.fire(event);
    }
    void fireMenuItem(menu::Item item) {
        platform::Event event;
        event.type = EventType::MenuItemSelected;
        event.menuItem = item;
        ui.fire(event);
    }
    // Without the renewal the player holds the song while the application's references still
    // reflect the state before it, which is the stale case that the show and hide-all tests need.
    void loadSong(bool renewReferences) {
        player.playerSetUrl("/music/a.mp3");
        if (renewReferences)
            RefreshPlayerObjects(app);
    }
    const std::string& lastMessage() const { return app.state.feedbackLog.back(); }
};

// Marks are given before and after because they are recomputed only while the window is on the
// screen. At most one panel is marked, the first open one in the order list, slideshow, settings:
// {列表框1, 设置外形框} marks 列表 alone.
struct MenuCase {
    std::string name;
    bool visible;
    int placement;
    Shown panels;
    Items marksBefore;
    Items shown;
    Items marks;
};

// The tray menu, popped up with the right button on the icon.
const std::vector<MenuCase> kTrayMenuCases = {
    {"no panel clears earlier marks", true, 0, {}, kPanelItems, kOnScreenMenu, {}},
    {"list panel", true, 0, {列表框1}, {}, kOnScreenMenu, {menu::列表}},
    {"slideshow panel", true, 0, {轮播外形框}, {menu::列表}, kOnScreenMenu, {menu::轮播}},
    {"settings panel", true, 0, {设置外形框}, {}, kOnScreenMenu, {menu::设置}},
    {"list before settings", true, 0, {列表框1, 设置外形框}, {}, kOnScreenMenu, {menu::列表}},
    {"slideshow before settings",
     true,
     0,
     {轮播外形框, 设置外形框},
     {},
     kOnScreenMenu,
     {menu::轮播}},
    {"maximised is on the screen", true, 3, {设置外形框}, {}, kOnScreenMenu, {menu::设置}},
    {"shown is on the screen", true, 1, {}, {}, kOnScreenMenu, {}},
    {"hidden keeps the marks", false, 0, {列表框1}, {menu::轮播}, kOffScreenMenu, {menu::轮播}},
    {"minimised keeps the marks", true, 2, {列表框1}, {}, kOffScreenMenu, {}},
    {"hidden and minimised", false, 2, {}, {menu::设置}, kOffScreenMenu, {menu::设置}},
};

TEST_F(TrayTest, TheTrayMenuShowsTheItemsOfTheWindowsStateAndPopsUpAtTheIcon) {
    for (const MenuCase& c : kTrayMenuCases) {
        SCOPED_TRACE(c.name);
        placeWindow(c.visible, c.placement);
        openPanels(c.panels);
        mark(c.marksBefore);
        // The toolkit counts popups, so each row restarts from zero to make exactly one mean this
        // event.
        ui.trayMenuShown = 0;

        fireTray(3);

        EXPECT_EQ(shownItems(), c.shown);
        EXPECT_EQ(markedItems(), c.marks);
        EXPECT_EQ(ui.trayMenuShown, 1);
        EXPECT_EQ(ui.popupMenuShown, 0);
        EXPECT_EQ(lastMessage(), "托盘事件");
        EXPECT_EQ(ui.isVisible(MainWindow), c.visible) << "the menu alone changes nothing";
        EXPECT_EQ(ui.placement, c.placement);
    }
}

// The same menu from a right press on the window, or on the video forwarded to the window.
TEST_F(TrayTest, ARightPressPopsTheMenuUpAtThePointerOnlyWhileTheWindowIsOnTheScreen) {
    for (Ctl pressed : {MainWindow, 播放器1}) {
        for (const MenuCase& c : kTrayMenuCases) {
            SCOPED_TRACE(c.name + (pressed == MainWindow ? " on the window" : " on the video"));
            placeWindow(c.visible, c.placement);
            openPanels(c.panels);
            mark(c.marksBefore);
            // Without this entry set, a row could not show that the press removes it on the screen
            // and leaves the items untouched off the screen.
            ui.menuItem(menu::显示主窗口).shown = true; // as an earlier tray menu left it
            const Items shownBefore = shownItems();
            ui.popupMenuShown = 0;

            ui.fire(EventType::RightDown, pressed);

            // The table has no column for this; the expected menu tells it. The marks need no such
            // choice, since the off-screen rows expect the same marks as before.
            const bool onScreen = c.shown == kOnScreenMenu;
            EXPECT_EQ(ui.popupMenuShown, onScreen ? 1 : 0);
            EXPECT_EQ(shownItems(), onScreen ? kOnScreenMenu : shownBefore);
            // Off the screen the press is still logged, though no menu appears and neither items
            // nor marks change.
            EXPECT_EQ(markedItems(), c.marks);
            EXPECT_EQ(lastMessage(), "右键弹出菜单");
            EXPECT_EQ(ui.trayMenuShown, 0);
        }
    }
}

struct TrayEventCase {
    std::string name;
    int type;
    bool visible;
    int placement;
    bool visibleAfter;
    bool taskbarAfter;
    int trayMenus;
};

// Bringing the window back here means visibility and the taskbar entry only. A window minimised
// with placement 2 therefore stays at 2 after type 1, unlike with the menu's show command, which
// sets the placement to 1.
TEST_F(TrayTest, TrayEventTypesOneAndTwoBringTheWindowBackOthersAreOnlyLogged) {
    const std::vector<TrayEventCase> cases = {
        {"0 while hidden", 0, false, 0, false, false, 0},
        {"1 while hidden", 1, false, 0, true, true, 0},
        {"2 while hidden", 2, false, 0, true, true, 0},
        {"1 while minimised stays minimised", 1, true, 2, true, true, 0},
        {"2 while shown", 2, true, 0, true, true, 0},
        {"3 while hidden pops the menu only", 3, false, 0, false, false, 1},
        {"4 while hidden", 4, false, 0, false, false, 0},
        {"-1 while hidden", -1, false, 0, false, false, 0},
    };
    for (const TrayEventCase& c : cases) {
        SCOPED_TRACE(c.name);
        placeWindow(c.visible, c.placement);
        // Starts the taskbar entry in step with the window, so a row that expects true after false
        // proves that the event restored it.
        ui.shownInTaskbar = c.visible;
        ui.trayMenuShown = 0;
        const std::size_t logged = app.state.feedbackLog.size();

        fireTray(c.type);

        EXPECT_EQ(ui.isVisible(MainWindow), c.visibleAfter);
        EXPECT_EQ(ui.shownInTaskbar, c.taskbarAfter);
        EXPECT_EQ(ui.placement, c.placement) << "the placement is never written";
        EXPECT_EQ(ui.trayMenuShown, c.trayMenus);
        // Exactly one entry per event, whatever its type; without it the last message could be one
        // left by an earlier round.
        ASSERT_EQ(app.state.feedbackLog.size(), logged + 1);
        EXPECT_EQ(lastMessage(), "托盘事件");
        EXPECT_EQ(ui.getCaption(控制反馈标签).ends_with("托盘事件"), true) << "logged with refresh";
    }
}

// The command follows playState: 1 pauses, while 0 and 2 play. Rows that expect an effect start
// from the opposite playing flag, such as true before and false after for 1. In the unseen rows
// the flag stays as it was, because the references do not know of the song.
struct ShowCase {
    std::string name;
    bool loaded;       // and the references renewed since
    bool loadedUnseen; // the player holds a song the references have not seen
    int playState;
    bool playingBefore;
    bool playingAfter;
};

TEST_F(TrayTest, ShowMainWindowRepeatsTheTransportsLastCommandAndBringsTheWindowBack) {
    const std::vector<ShowCase> cases = {
        {"nothing loaded", false, false, 0, false, false},
        {"loaded unseen, paused state", false, true, 1, true, true},
        {"loaded unseen, first use", false, true, 0, false, false},
        {"first use plays", true, false, 0, false, true},
        {"paused stays paused", true, false, 1, true, false},
        {"playing plays", true, false, 2, false, true},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the player is emptied and the references renewed first, so that a
        // song loaded afterwards without renewal is truly unseen.
        player = {};
        RefreshPlayerObjects(app);
        if (c.loaded || c.loadedUnseen)
            loadSong(c.loaded);
        // Set after loading, so that the row's value and not whatever loading left behind is the
        // starting point.
        player.playing = c.playingBefore;
        app.state.playState = c.playState;
        placeWindow(false, 2);
        ui.shownInTaskbar = false;
        // A stopped timer must still be stopped afterwards: repeating the command does not start
        // the progress timer.
        ui.setTimerPeriod(进度条时钟, 0);

        fireMenuItem(menu::显示主窗口);

        EXPECT_EQ(player.playing, c.playingAfter);
        EXPECT_EQ(app.state.playState, c.playState);
        EXPECT_EQ(ui.getTimerPeriod(进度条时钟), 0);
        EXPECT_EQ(ui.placement, 1);
        EXPECT_TRUE(ui.isVisible(MainWindow));
        EXPECT_TRUE(ui.shownInTaskbar);
        EXPECT_EQ(lastMessage(), "显示主窗口");
    }
}

TEST_F(TrayTest, CloseMainWindowHidesTheWindowAndItsTaskbarEntry) {
    fireMenuItem(menu::关闭主窗口);

    EXPECT_FALSE(ui.isVisible(MainWindow));
    EXPECT_FALSE(ui.shownInTaskbar);
    EXPECT_EQ(lastMessage(), "关闭主窗口");
}

// Everything the command should change is first set to the opposite: panels, help and feedback
// shown, entries marked, the title-bar timer stopped and the player references out of date. The
// window's own visibility must survive in both rounds.
TEST_F(TrayTest, HideAllClosesPanelsHelpAndFeedbackAndClearsTheMarks) {
    for (bool windowShown : {true, false}) {
        SCOPED_TRACE(windowShown ? "window shown" : "from the tray while hidden");
        placeWindow(windowShown, 0);
        openPanels({列表框1, 轮播外形框, 设置外形框});
        for (Ctl c : kHelpOverlay)
            ui.setVisible(c, true);
        ui.setVisible(控制反馈标签, true);
        ui.setCaption(控制反馈标签, "\r\n初始化完成");
        mark(kPanelItems);
        ui.setTimerPeriod(窗口栏出现消失时钟, 0);
        // Loaded without renewal, so NothingLoaded can only turn false below if the command renews
        // the references itself.
        loadSong(false);

        fireMenuItem(menu::隐藏所有);

        for (Ctl c : {列表框1, 列表框2, 清空1, 清空2, 添加符号, 轮播外形框, 设置外形框,
                      控制反馈标签, 帮助背景, 帮助文字, 我知道了, 更多标签})
            EXPECT_FALSE(ui.isVisible(c)) << "control " << c;
        EXPECT_EQ(ui.getCaption(控制反馈标签), "");
        EXPECT_EQ(lastMessage(), "一键隐藏");
        EXPECT_EQ(markedItems(), Items{});
        // The period was 0, so 20 shows that the command starts the title-bar timer again.
        EXPECT_EQ(ui.getTimerPeriod(窗口栏出现消失时钟), 20);
        EXPECT_FALSE(NothingLoaded(app)) << "the player objects were renewed";
        EXPECT_EQ(ui.isVisible(MainWindow), windowShown);
        EXPECT_TRUE(player.playing) << "playback goes on";
    }
}

} // namespace
