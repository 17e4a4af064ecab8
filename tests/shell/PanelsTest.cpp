/*
 * Checks how the list, slideshow and settings panels open and close, by driving a started
 * application and comparing the visible controls before and after. A panel is a group of one or
 * more controls, so the state of all three is held as one set: show() writes it, an event or a
 * direct call acts on it, and shownPanelControls() reads it back. The toggle table runs twice,
 * once through side-tab presses and once through menu entries. The other tests cover the wheel,
 * hiding everything at once and hiding one panel after a wait.
 */
#include "support/AppFixture.h"

#include "shell/Panels.h"

#include <set>
#include <string>
#include <vector>

namespace {

using namespace form;
using platform::EventType;
using testing_support::AppFixture;

using Shown = std::set<Ctl>;

// The controls whose visibility makes up the three panels.
const std::vector<Ctl> kPanelControls = {列表框1,  列表框2,    清空1,     清空2,
                                         添加符号, 轮播外形框, 设置外形框};
// The list panel is five controls, the other two panels one frame each. A control added here must
// also go into kPanelControls, or show() and shownPanelControls() would pass over it.
const Shown kListPanel = {列表框1, 列表框2, 清空1, 清空2, 添加符号};

class PanelsTest : public AppFixture {
  protected:
    void SetUp() override { start(); }

    // Writes both states, so a row starts from exactly the given set and nothing left visible by
    // the row before survives. Controls outside kPanelControls keep their state.
    void show(const Shown& shown) {
        for (Ctl c : kPanelControls)
            ui.setVisible(c, shown.count(c) != 0);
    }
    Shown shownPanelControls() const {
        Shown shown;
        for (Ctl c : kPanelControls)
            if (ui.isVisible(c))
                shown.insert(c);
        return shown;
    }
    void fireMenuItem(menu::Item item) {
        platform::Event event;
        event.type = EventType::MenuItemSelected;
        event.menuItem = item;
        ui.fire(event);
    }
};

struct ToggleCase {
    std::string name;
    Shown before;
    Ctl sideTab; // pressed, or its menu entry selected
    Shown after;
    std::string message;
};

// Rows give the whole set on both sides, so a panel wrongly left open fails just like one that did
// not open. With {列表框1, 设置外形框} visible, 轮播 finds its own panel closed, opens it and closes the
// others, leaving {轮播外形框}. With {列表框1, 轮播外形框} visible it finds its panel open and closes that
// alone, leaving {列表框1}.
const std::vector<ToggleCase> kToggleCases = {
    {"list opens", {}, 列表, kListPanel, "弹出列表"},
    {"list closes", kListPanel, 列表, {}, "隐藏列表"},
    {"slideshow opens", {}, 轮播, {轮播外形框}, "弹出轮播控制台"},
    {"slideshow closes", {轮播外形框}, 轮播, {}, "隐藏轮播控制台"},
    {"settings opens", {}, 设置, {设置外形框}, "弹出设置控制台"},
    {"settings closes", {设置外形框}, 设置, {}, "隐藏设置控制台"},
    {"list closes slideshow", {轮播外形框}, 列表, kListPanel, "弹出列表"},
    {"list closes settings", {设置外形框}, 列表, kListPanel, "弹出列表"},
    {"slideshow closes list", kListPanel, 轮播, {轮播外形框}, "弹出轮播控制台"},
    {"slideshow closes settings", {设置外形框}, 轮播, {轮播外形框}, "弹出轮播控制台"},
    {"settings closes list", kListPanel, 设置, {设置外形框}, "弹出设置控制台"},
    {"settings closes slideshow", {轮播外形框}, 设置, {设置外形框}, "弹出设置控制台"},
    // After PgUp/PgDn 列表框1 is shown alone, possibly beside another open panel; each toggle
    // then tests and closes only its own panel.
    {"list shown alone closes whole", {列表框1}, 列表, {}, "隐藏列表"},
    {"list alone beside slideshow", {列表框1, 轮播外形框}, 列表, {轮播外形框}, "隐藏列表"},
    {"slideshow beside list alone", {列表框1, 轮播外形框}, 轮播, {列表框1}, "隐藏轮播控制台"},
    {"settings beside list alone", {列表框1, 设置外形框}, 设置, {列表框1}, "隐藏设置控制台"},
    {"slideshow opens over two", {列表框1, 设置外形框}, 轮播, {轮播外形框}, "弹出轮播控制台"},
};

// Whatever is neither 列表 nor 轮播 becomes the settings entry, so a row with a further side tab would
// need its own branch here.
menu::Item menuEntryOf(Ctl sideTab) {
    return sideTab == 列表 ? menu::列表 : sideTab == 轮播 ? menu::轮播 : menu::设置;
}

// The menu entries behave exactly like a press on their side tab.
class PanelToggleTest : public PanelsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PanelToggleTest, OpensClosesAndClosesTheOthersLeavingOverlayLineAndTabsAlone) {
    const bool fromMenu = GetParam();
    for (const ToggleCase& c : kToggleCases) {
        show(c.before);
        // Three controls that a toggle must not touch. The feedback line starts hidden to show
        // that logging a message does not bring it back.
        ui.setVisible(帮助背景, true);
        ui.setVisible(控制反馈标签, false);
        ui.setVisible(列表, true);
        if (fromMenu)
            fireMenuItem(menuEntryOf(c.sideTab));
        else
            ui.fire(EventType::LeftDown, c.sideTab);
        EXPECT_EQ(shownPanelControls(), c.after) << c.name;
        EXPECT_EQ(app.state.feedbackLog.back(), c.message) << c.name;
        EXPECT_TRUE(ui.isVisible(帮助背景)) << c.name;
        EXPECT_FALSE(ui.isVisible(控制反馈标签)) << c.name;
        EXPECT_TRUE(ui.isVisible(列表)) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(SideTabAndMenu, PanelToggleTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "MenuEntry" : "SideTab";
                         });

TEST_F(PanelsTest, EachWheelEventOverTheWindowTogglesTheListPanelOnce) {
    show({设置外形框});
    // Both directions toggle: the first event opens the list and closes settings, the second
    // closes the list. The sign selects the expected set below only because the positive delta
    // comes first.
    for (int delta : {120, -120}) {
        platform::Event wheel;
        wheel.type = EventType::Wheel;
        wheel.control = MainWindow;
        wheel.wheelDelta = delta;
        ui.fire(wheel);
        EXPECT_EQ(shownPanelControls(), delta > 0 ? kListPanel : Shown{}) << delta;
    }
    EXPECT_EQ(app.state.feedbackLog.back(), "隐藏列表");
}

TEST_F(PanelsTest, HidePanelsClosesAllThreeAndTheLineButNotTheHelpOverlay) {
    show({列表框1, 列表框2, 清空1, 清空2, 添加符号, 轮播外形框, 设置外形框});
    ui.setVisible(帮助背景, true);
    // The log must not grow, since HidePanels itself reports nothing.
    const std::size_t logged = app.state.feedbackLog.size();
    HidePanels(app);
    EXPECT_EQ(shownPanelControls(), Shown{});
    EXPECT_FALSE(ui.isVisible(控制反馈标签));
    EXPECT_TRUE(ui.isVisible(帮助背景));
    EXPECT_EQ(app.state.feedbackLog.size(), logged);
}

TEST_F(PanelsTest, PressOnTheBackgroundHidesEverythingAndEmptiesTheLineUntilTheNextMessage) {
    show(kListPanel);
    ui.setVisible(帮助背景, true);
    ui.fire(EventType::LeftDown, MainWindow);
    EXPECT_EQ(shownPanelControls(), Shown{});
    EXPECT_FALSE(ui.isVisible(控制反馈标签));
    EXPECT_EQ(ui.getCaption(控制反馈标签), "");
    EXPECT_TRUE(ui.isVisible(帮助背景));
    EXPECT_EQ(app.state.feedbackLog.back(), "一键隐藏");

    ui.setVisible(控制反馈标签, true); // as the idle tick shows it again
    EXPECT_EQ(ui.getCaption(控制反馈标签), "");
    ui.fire(EventType::LeftDown, 列表);
    // The press emptied the caption but not the log, so the next message brings back the earlier
    // entries too, 一键隐藏 among them, each led by a line break.
    EXPECT_EQ(ui.getCaption(控制反馈标签), "\r\n初始化完成\r\n一键隐藏\r\n弹出列表");
}

// One control names the panel to hide: 列表框1 stands for all five of the list panel.
struct DelayedHideCase {
    Ctl panel;
    int milliseconds;
    Shown before;
    Shown after;
};

TEST_F(PanelsTest, DelayedHideClosesItsPanelAfterTheWaitWhateverItsStateBefore) {
    const std::vector<DelayedHideCase> cases = {
        {设置外形框, 1000, {设置外形框}, {}},
        {轮播外形框, 1000, {轮播外形框}, {}},
        {列表框1, 2000, kListPanel, {}},
        // Opened by the user during the wait: closed all the same.
        {设置外形框, 1000, {}, {}},
        // Only its own panel closes.
        {设置外形框, 1000, {设置外形框, 列表框1}, {列表框1}},
        {列表框1, 2000, {列表框1, 列表框2, 清空1, 清空2, 添加符号, 轮播外形框}, {轮播外形框}},
    };
    for (const DelayedHideCase& c : cases) {
        show(c.before);
        ui.waitedMilliseconds = 0;
        const std::size_t logged = app.state.feedbackLog.size();
        bool openDuringWait = false;
        // Runs inside the wait. It records whether the panel is still as the row set it, which
        // proves that nothing closes early, then opens it, so the hide has to act after the wait.
        // The lambda refers to this round's locals and is therefore replaced in each round.
        ui.onWait = [&](int) {
            openDuringWait = ui.isVisible(c.panel);
            ui.setVisible(c.panel, true);
        };
        DelayedHide(app, c.milliseconds, c.panel);
        EXPECT_EQ(openDuringWait, c.before.count(c.panel) != 0) << c.panel;
        EXPECT_EQ(ui.waitedMilliseconds, c.milliseconds);
        EXPECT_EQ(shownPanelControls(), c.after) << c.panel;
        EXPECT_EQ(app.state.feedbackLog.size(), logged);
    }
}

} // namespace
