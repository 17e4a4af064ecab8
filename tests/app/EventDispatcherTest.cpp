/*
 * Checks the dispatcher between the toolkit's events and the handlers, using small tables made for
 * the tests. One test builds dispatchers from tables with and without doubles; the other fires
 * events on the fake toolkit and looks at what the bound handler received. The handlers are plain
 * functions, so they leave their results in the shared list recorded, which is emptied before each
 * test.
 */
#include "app/EventBindings.h"
#include "app/PlayerEventForwarding.h"
#include "shell/Form.h"
#include "state/App.h"
#include "support/FakePlayer.h"
#include "support/FakeToolkit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace form;
using platform::Event;
using platform::EventType;

// The events that reached recordEvent, in order.
std::vector<Event> recorded;
void recordEvent(App&, const Event& event) {
    recorded.push_back(event);
}
// A second handler, so that a table can bind one event to two different functions; that counts as
// a double just like the same function twice.
void ignoreEvent(App&, const Event&) {}

class EventDispatcherTest : public testing::Test {
  protected:
    void SetUp() override { recorded.clear(); }

    testing_support::FakeToolkit ui;
    testing_support::FakePlayer player;
    // Declared after ui and player because it is built with references to both.
    App app{ui, player, "/nowhere", "yueting"};
};

TEST_F(EventDispatcherTest, RefusesATableThatBindsOneEventTwice) {
    const struct {
        const char* what;
        std::vector<EventBinding> table;
    } cases[] = {
        {"a control's event",
         {{列表, EventType::LeftDown, recordEvent},
          {MainWindow, EventType::Wheel, recordEvent},
          {列表, EventType::LeftDown, ignoreEvent}}},
        {"a menu item",
         {{menu::列表, EventType::MenuItemSelected, recordEvent},
          {menu::列表, EventType::MenuItemSelected, recordEvent}}},
    };
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    for (const auto& c : cases)
        EXPECT_THROW((EventDispatcher{app, c.table}), std::logic_error) << c.what;

    // One control with two events, and a menu item that shares its id with a control, are no
    // doubles.
    const std::vector<EventBinding> distinct = {
        {列表, EventType::LeftDown, recordEvent},
        {列表, EventType::LeftUp, recordEvent},
        {menu::列表, EventType::MenuItemSelected, recordEvent},
        {static_cast<platform::ControlId>(menu::列表), EventType::Click, recordEvent}};
    EXPECT_NO_THROW((EventDispatcher{app, distinct}));
    EXPECT_NO_THROW(EventDispatcher{app}) << "the program's own table";
}

// The player hands its events to whatever the window has bound, through the dispatcher: an
// event the window has not bound goes nowhere.
TEST_F(EventDispatcherTest, PlayerEventsReachTheWindowsHandlerWithTheirArguments) {
    // The player forwards both Wheel and KeyDown, but the window binds only Wheel, so of the two
    // events fired below just one may be recorded.
    const std::vector<EventBinding> table = {
        {MainWindow, EventType::Wheel, recordEvent},
        {播放器1, EventType::Wheel, ForwardPlayerEvent},
        {播放器1, EventType::KeyDown, ForwardPlayerEvent},
    };
    EventDispatcher events(app, table);
    ui.createWindow(MainWindowForm(), events);
    Event wheel;
    wheel.type = EventType::Wheel;
    wheel.control = 播放器1;
    wheel.x = 12;
    wheel.y = 34;
    wheel.modifiers = 2;
    wheel.wheelDelta = -120;
    ui.fire(wheel);
    ui.fire(EventType::KeyDown, 播放器1);
    // An assertion that stops the test, since the lines below index the first element.
    ASSERT_EQ(recorded.size(), 1u);
    // The event was fired with the player as its control; the handler must see the window there,
    // with the other values as they were.
    EXPECT_EQ(recorded[0].control, MainWindow);
    EXPECT_EQ(recorded[0].type, EventType::Wheel);
    EXPECT_EQ(recorded[0].x, 12);
    EXPECT_EQ(recorded[0].y, 34);
    EXPECT_EQ(recorded[0].modifiers, 2);
    EXPECT_EQ(recorded[0].wheelDelta, -120);
}

} // namespace
