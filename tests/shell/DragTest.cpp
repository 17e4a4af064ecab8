/*
 * Simulates dragging the main window by 窗口栏. A left press records where the bar was grabbed, each
 * tick of 启动窗口移动时钟 moves the window under the current mouse position, and the release stops that
 * timer. The press brings its own coordinates while ticks read ui.mouseX and ui.mouseY, so a press
 * has to come before the ticks.
 */
#include "support/AppFixture.h"

#include <string>
#include <vector>

namespace {

using namespace form;
using platform::Event;
using platform::EventType;
using testing_support::AppFixture;

class DragTest : public AppFixture {
  protected:
    void SetUp() override {
        start();
        // The place of a 722 x 405 window centred on 1920 x 1080: (1920 - 722) / 2 = 599 and (1080
        // - 405) / 2 = 337, rounded down.
        ui.setLeft(MainWindow, 599);
        ui.setTop(MainWindow, 337);
    }
    void press(EventType type, int x, int y) {
        Event event;
        event.type = type;
        event.control = 窗口栏;
        event.x = x;
        event.y = y;
        ui.fire(event);
    }
    void tickWithMouseAt(int x, int y) {
        ui.mouseX = x;
        ui.mouseY = y;
        ui.fire(EventType::TimerTick, 启动窗口移动时钟);
    }
    int dragTimer() { return ui.getTimerPeriod(启动窗口移动时钟); }
    const std::string& lastMessage() const { return app.state.feedbackLog.back(); }
};

TEST_F(DragTest, WindowKeepsThePressPointUnderTheMouseAnywhere) {
    press(EventType::LeftDown, 40, 10);
    EXPECT_EQ(dragTimer(), 10);
    EXPECT_EQ(lastMessage(), "开始移动主窗口");
    // The window goes to the mouse position minus the press point: 700 - 40 = 660 and 400 - 10 =
    // 390.
    tickWithMouseAt(700, 400);
    EXPECT_EQ(ui.getLeft(MainWindow), 660);
    EXPECT_EQ(ui.getTop(MainWindow), 390);
    tickWithMouseAt(5, 3); // off the screen's top-left: nothing keeps it on the screen
    EXPECT_EQ(ui.getLeft(MainWindow), -35);
    EXPECT_EQ(ui.getTop(MainWindow), -7);

    // A second press starts over with its own point.
    press(EventType::LeftDown, 100, 20);
    tickWithMouseAt(700, 400);
    EXPECT_EQ(ui.getLeft(MainWindow), 600);
    EXPECT_EQ(ui.getTop(MainWindow), 380);

    press(EventType::LeftUp, 0, 0);
    EXPECT_EQ(dragTimer(), 0);
    EXPECT_EQ(lastMessage(), "结束移动主窗口");
}

TEST_F(DragTest, MaximisedWindowLogsThePressAndStays) {
    ui.placement = 3;
    press(EventType::LeftDown, 40, 10);
    EXPECT_EQ(lastMessage(), "开始移动主窗口");
    EXPECT_EQ(dragTimer(), 0);
    EXPECT_EQ(app.state.dragOffsetX, 0);
    EXPECT_EQ(app.state.dragOffsetY, 0);
    press(EventType::LeftUp, 40, 10);
    EXPECT_EQ(lastMessage(), "结束移动主窗口");
    EXPECT_EQ(ui.getLeft(MainWindow), 599);
    EXPECT_EQ(ui.getTop(MainWindow), 337);
}

// Where the window manager reports another state than maximised, the drag goes ahead.
TEST_F(DragTest, OnlyMaximisedRefusesADrag) {
    for (int placement : {0, 1, 2}) {
        SCOPED_TRACE(placement);
        ui.placement = placement;
        press(EventType::LeftDown, 1, 1);
        EXPECT_EQ(dragTimer(), 10);
        // Stops the timer again, so the period of 10 seen in the next round can only come from
        // that round's own press.
        press(EventType::LeftUp, 1, 1);
    }
}

} // namespace
