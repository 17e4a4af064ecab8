/*
 * Checks how the window's own controls change its placement, visibility and taskbar entry. Each
 * test fires a click or double-click at a started application, then reads the toolkit's state and
 * the last logged message. Minimising changes the placement and leaves the window visible, whereas
 * closing hides it and leaves the placement alone.
 */
#include "support/AppFixture.h"

#include <string>
#include <vector>

namespace {

using namespace form;
using platform::EventType;
using testing_support::AppFixture;

class WindowStatesTest : public AppFixture {
  protected:
    void SetUp() override { start(); }
};

struct ToggleCase {
    int before;
    int after;
    std::string message;
};

// The buttons and double-clicks that maximise or restore, and what each placement turns into.
TEST_F(WindowStatesTest, MaximiseOnlyFromNormalAnythingElseRestores) {
    // Only 0 leads to 3; the placements 1, 2 and 3 all go back to 0.
    const std::vector<ToggleCase> cases = {
        {0, 3, "最大化主窗口"}, {3, 0, "恢复主窗口"}, {2, 0, "恢复主窗口"}, {1, 0, "恢复主窗口"}};
    // The button, the window's background and the video must behave alike, so each runs through
    // all four placements.
    const std::vector<std::pair<EventType, Ctl>> triggers = {{EventType::Click, 最大化},
                                                             {EventType::DoubleClick, MainWindow},
                                                             {EventType::DoubleClick, 播放器1}};
    for (const auto& [type, control] : triggers) {
        for (const ToggleCase& c : cases) {
            SCOPED_TRACE("control " + std::to_string(control) + " from " +
                         std::to_string(c.before));
            ui.placement = c.before;
            ui.setWidth(MainWindow, 1920); // as the toolkit sizes it; the layout follows
            ui.fire(type, control);
            EXPECT_EQ(ui.placement, c.after);
            // The close button's left edge sits 24 pixels from the right one: 1920 - 24 = 1896.
            EXPECT_EQ(ui.getLeft(关闭), 1896);
            EXPECT_EQ(app.state.feedbackLog.back(), c.message);
            ui.setWidth(MainWindow, 722);
        }
    }
}

TEST_F(WindowStatesTest, MinimiseButtonMinimises) {
    ui.fire(EventType::Click, 最小化);
    EXPECT_EQ(ui.placement, 2);
    EXPECT_TRUE(ui.isVisible(MainWindow));
    EXPECT_EQ(app.state.feedbackLog.back(), "最小化主窗口");
}

TEST_F(WindowStatesTest, CloseButtonHidesWindowAndTaskbarEntryKeepingPlacement) {
    // Maximised beforehand, so a close that reset the placement to normal or minimised would show.
    ui.placement = 3;
    ui.fire(EventType::Click, 关闭);
    EXPECT_FALSE(ui.isVisible(MainWindow));
    EXPECT_FALSE(ui.shownInTaskbar);
    EXPECT_EQ(ui.placement, 3);
    EXPECT_EQ(app.state.feedbackLog.back(), "关闭主窗口");
}

} // namespace
