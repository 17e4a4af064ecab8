#pragma once

#include "platform/Event.h"

#include <span>
#include <vector>

struct App;

using EventHandler = void (*)(App& app, const platform::Event& event);

// Which routine runs for which event of which control. For MenuItemSelected, `control` names
// the menu item instead.
struct EventBinding {
    platform::ControlId control;
    platform::EventType type;
    EventHandler handler;
};

// The one table of the program's event bindings.
std::span<const EventBinding> EventBindings();

// Hands each event of the toolkit to the routine that the table (the program's, unless a test
// gives another) binds to it. Throws std::logic_error when the table binds one event twice.
class EventDispatcher : public platform::EventSink {
  public:
    explicit EventDispatcher(App& app, std::span<const EventBinding> bindings = EventBindings());
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    void handleEvent(const platform::Event& event) override;

  private:
    App& app_;
    std::vector<EventHandler> controlHandlers_; // [control * event types + type]
    std::vector<EventHandler> menuHandlers_;    // [menu item]
};
