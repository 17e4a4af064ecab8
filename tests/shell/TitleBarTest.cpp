#include "support/AppFixture.h"

#include "shell/TitleBar.h"

#include <string>
#include <vector>

namespace {

using namespace form;
using platform::EventType;
using testing_support::AppFixture;

// A window of 722 x 405 at (100, 50) with the side tabs 90 wide and the play button's top at
// 300, set here rather than taken from the layout so that the zones below stand as numbers.
constexpr int kLeft = 100, kTop = 50, kW = 722, kH = 405, kTabWidth = 90, kPlayTop = 300;

class TitleBarTest : public AppFixture {
  protected:
    void SetUp() override {
        start();
        ui.setLeft(MainWindow, kLeft);
        ui.setTop(MainWindow, kTop);
        ui.setWidth(MainWindow, kW);
        ui.setHeight(MainWindow, kH);
        ui.setWidth(列表, kTabWidth);
        ui.setTop(音乐控制, kPlayTop);
        // Each screen point has its own colour, so the sample point shows in the bar's colour.
        ui.screenPixel = [](int x, int y) { return static_cast<platform::Colour>(x * 4096 + y); };
    }
    void tickAt(int x, int y) {
        ui.mouseX = kLeft + x;
        ui.mouseY = kTop + y;
        ui.fire(EventType::TimerTick, 窗口栏出现消失时钟);
    }
    template <std::size_t N> void show(const std::array<Ctl, N>& group, bool shown) {
        for (Ctl c : group)
            ui.setVisible(c, shown);
    }
    // Shown, hidden, or mixed (-1).
    template <std::size_t N> int shown(const std::array<Ctl, N>& group) const {
        int count = 0;
        for (Ctl c : group)
            count += ui.isVisible(c) ? 1 : 0;
        return count == 0 ? 0 : count == static_cast<int>(N) ? 1 : -1;
    }
    bool titleBarInView() const {
        return ui.isVisible(窗口栏) && ui.getTop(窗口栏) == 0 && shown(TitleBarButtons) == 1;
    }
    bool titleBarParked() const { return ui.getTop(窗口栏) == -24 && shown(TitleBarButtons) == 0; }
};

struct ZoneCase {
    std::string name;
    int x, y; // from the window's top-left corner
    bool titleBar;
    int sideTabs;  // 1 shown, 0 hidden
    int transport; // 1 shown, 0 hidden
};

// From a start with the side tabs and transport controls hidden.
const std::vector<ZoneCase> kZoneCases = {
    {"left column of the top rows is the side tabs' zone", 0, 0, false, 1, 0},
    {"second column of the top row", 1, 0, true, 0, 0},
    {"last row of the title-bar zone", 1, 23, true, 0, 0},
    {"row 24 is below the title bar", 1, 24, false, 1, 0},
    {"right edge of the title-bar zone", kW - 1, 23, true, 0, 0},
    {"right of the window", kW, 10, false, 0, 0},
    {"above the window", 10, -1, false, 0, 0},
    {"last column of the side tabs", kTabWidth - 1, 200, false, 1, 0},
    {"first column past the side tabs", kTabWidth, 200, false, 0, 0},
    {"at the play button's top", 300, kPlayTop, false, 0, 0},
    {"one row below the play button's top", 300, kPlayTop + 1, false, 0, 1},
    {"bottom-left pixel", 0, kH - 1, false, 1, 1},
    {"bottom-right pixel", kW - 1, kH - 1, false, 0, 1},
    {"below the window", 300, kH, false, 0, 0},
    {"left of the window", -1, 350, false, 0, 0},
    {"far outside", -900, -900, false, 0, 0},
};

TEST_F(TitleBarTest, EachZoneShowsItsGroup) {
    for (const ZoneCase& c : kZoneCases) {
        SCOPED_TRACE(c.name);
        show(SideTabs, false);
        show(TransportControls, false);
        ui.setTop(窗口栏, 0);
        tickAt(c.x, c.y);
        EXPECT_EQ(titleBarInView(), c.titleBar);
        EXPECT_EQ(titleBarParked(), !c.titleBar);
        EXPECT_EQ(shown(SideTabs), c.sideTabs);
        EXPECT_EQ(shown(TransportControls), c.transport);
    }
}

TEST_F(TitleBarTest, TitleBarInViewSpansTheWindowInTheColourNearItsBottomLeftCorner) {
    ui.setVisible(窗口栏, false);  // as the form creates it
    ui.setWidth(MainWindow, 1000); // widened without a new layout, as the video view does
    const int closeLeft = ui.getLeft(关闭);
    tickAt(500, 5);
    EXPECT_TRUE(ui.isVisible(窗口栏));
    EXPECT_EQ(ui.getWidth(窗口栏), 1000);
    EXPECT_EQ(ui.getBackColor(窗口栏),
              static_cast<platform::Colour>((kLeft + 30) * 4096 + (kTop + kH - 30)));
    EXPECT_EQ(ui.getLeft(关闭), closeLeft);

    // Leaving the zone parks the bar but never hides it.
    tickAt(500, 200);
    EXPECT_TRUE(ui.isVisible(窗口栏));
    EXPECT_TRUE(titleBarParked());
}

// While the title bar is in view, the side tabs and transport controls stay as they were.
TEST_F(TitleBarTest, TitleBarZoneLeavesTheOtherGroupsAlone) {
    for (bool before : {false, true}) {
        SCOPED_TRACE(before ? "shown before" : "hidden before");
        show(SideTabs, before);
        show(TransportControls, before);
        tickAt(1, 0);
        EXPECT_TRUE(titleBarInView());
        EXPECT_EQ(shown(SideTabs), before ? 1 : 0);
        EXPECT_EQ(shown(TransportControls), before ? 1 : 0);
    }
}

} // namespace
