/*
 * Checks that events over the player control act as if they had happened on the window. The first
 * tests fire single events in a started fixture and look at the list panel and the feedback log.
 * The last one builds two separate programs for each event type, fires the event over the window
 * in one and over the player in the other, and compares text snapshots of both.
 */
#include "support/AppFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace form;
using platform::EventType;
using testing_support::AppFixture;

class PlayerEventForwardingTest : public AppFixture {
  protected:
    void SetUp() override { start(); }
};

// A wheel delta of -120 opens the panel and 120 closes it again, so the sign has to survive the
// forwarding for both halves to pass.
TEST_F(PlayerEventForwardingTest, WheelOverThePlayerTogglesTheListPanel) {
    platform::Event wheel;
    wheel.type = EventType::Wheel;
    wheel.control = 播放器1;
    wheel.wheelDelta = -120;
    ui.fire(wheel);
    EXPECT_TRUE(ui.isVisible(列表框1));
    EXPECT_TRUE(ui.isVisible(添加符号));
    EXPECT_EQ(app.state.feedbackLog.back(), "弹出列表");
    wheel.wheelDelta = 120;
    ui.fire(wheel);
    EXPECT_FALSE(ui.isVisible(列表框1));
    EXPECT_EQ(app.state.feedbackLog.back(), "隐藏列表");
}

// The press on the list opens the panel first; the panel staying open and its message staying last
// show that the press on the player changed neither.
TEST_F(PlayerEventForwardingTest, LeftPressOnThePlayerIsNotHandedOn) {
    ui.fire(EventType::LeftDown, 列表);
    ui.fire(EventType::LeftDown, 播放器1);
    EXPECT_TRUE(ui.isVisible(列表框1));
    EXPECT_EQ(app.state.feedbackLog.back(), "弹出列表");
}

// One started program on the test doubles; two of them let a test compare an event over the
// player with the same event over the window.
struct Program {
    // The members are built in the order of their declaration: app needs the directory, toolkit
    // and player, and events needs app. The window is created in the body, once the dispatcher it
    // reports to exists.
    Program() : app(ui, player, dir.path(), "yueting"), events(app) {
        ui.createWindow(MainWindowForm(), events);
    }
    testing_support::TempDir dir;
    testing_support::FakeToolkit ui;
    testing_support::FakePlayer player;
    App app;
    EventDispatcher events;

    // Everything an event handler of the window can change that a test can see.
    std::string snapshot() {
        std::string s;
        // Control ids run from 0 to ControlCount - 1, so the loop covers the whole form without a
        // list of names. The id at the start of a line shows which control differs when a
        // comparison fails.
        for (int id = 0; id < ControlCount; ++id) {
            const testing_support::FakeToolkit::Control& c = ui.control(id);
            s += std::to_string(id) + ":" + std::to_string(c.left) + "," + std::to_string(c.top) +
                 "," + std::to_string(c.width) + "," + std::to_string(c.height) + "," +
                 (c.visible ? "v" : "h") + "," + c.caption + "," + std::to_string(c.textColor) +
                 "," + std::to_string(c.backColor) + "," + std::to_string(c.timerPeriod) + "," +
                 std::to_string(c.selectedRow) + "," + std::to_string(c.barPosition) + "\n";
        }
        for (const std::string& message : app.state.feedbackLog)
            s += message + "\n";
        s += std::to_string(ui.placement) + " " + std::to_string(ui.popupMenuShown) + " " +
             std::to_string(ui.shownInTaskbar) + " " + std::to_string(ui.destroyed);
        return s;
    }
};

TEST(PlayerEventForwarding, EachOfTheFiveEventsDoesWhatTheSameEventOverTheWindowDoes) {
    for (EventType type : {EventType::Wheel, EventType::MouseMove, EventType::RightDown,
                           EventType::KeyDown, EventType::DoubleClick}) {
        platform::Event event;
        event.type = type;
        event.x = 12;
        event.y = 34;
        event.modifiers = 1;
        event.keyCode = 34; // PgDn
        event.wheelDelta = 120;

        // A new pair for each event type, so that the effects of one event cannot carry over into
        // the next comparison.
        auto overWindow = std::make_unique<Program>();
        auto overPlayer = std::make_unique<Program>();
        for (Program* p : {overWindow.get(), overPlayer.get()}) {
            // Both pointers stand at the same place, because a handler may ask the toolkit for the
            // pointer instead of using the event's x and y.
            p->ui.mouseX = 700;
            p->ui.mouseY = 400;
        }
        event.control = MainWindow;
        overWindow->ui.fire(event);
        event.control = 播放器1;
        overPlayer->ui.fire(event);
        EXPECT_EQ(overPlayer->snapshot(), overWindow->snapshot()) << static_cast<int>(type);
    }
}

} // namespace
