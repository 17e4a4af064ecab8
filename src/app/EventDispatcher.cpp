/*
 * Spreads the rows of the binding table into two flat arrays of handlers, so that an event is
 * served by one index calculation and one call. The constructor publishes the dispatcher through
 * app.events, the way by which ForwardPlayerEvent sends an event in a second time, and the
 * destructor withdraws it. An event without a handler, or with a control or menu item out of
 * range, is dropped silently.
 */
#include "app/EventBindings.h"

#include "shell/Form.h"
#include "state/App.h"

#include <stdexcept>
#include <string>

namespace {
// Right only while FileDropped has the highest value: a type numbered past it would land in the
// slots of the next control.
constexpr int kEventTypeCount = static_cast<int>(platform::EventType::FileDropped) + 1;
constexpr int kMenuItemCount = form::menu::退出 + 1;

int slot(platform::ControlId control, platform::EventType type) {
    return control * kEventTypeCount + static_cast<int>(type);
}
} // namespace

EventDispatcher::EventDispatcher(App& app, std::span<const EventBinding> bindings)
    : app_(app), controlHandlers_(form::ControlCount * kEventTypeCount, nullptr),
      menuHandlers_(kMenuItemCount, nullptr) {
    for (const EventBinding& binding : bindings) {
        // A row outside the arrays ends in std::out_of_range from at(); a negative number becomes
        // a huge index through the cast and fails the same way.
        EventHandler& handler = binding.type == platform::EventType::MenuItemSelected
                                    ? menuHandlers_.at(static_cast<std::size_t>(binding.control))
                                    : controlHandlers_.at(static_cast<std::size_t>(
                                          slot(binding.control, binding.type)));
        // A second row for the same event would silently replace the first.
        if (handler != nullptr)
            throw std::logic_error("two event bindings for control " +
                                   std::to_string(binding.control) + ", event " +
                                   std::to_string(static_cast<int>(binding.type)));
        handler = binding.handler;
    }
    // Comes last, because no destructor runs for a constructor that threw, and the pointer would
    // be left dangling.
    app_.events = this;
}

EventDispatcher::~EventDispatcher() {
    if (app_.events == this)
        app_.events = nullptr;
}

void EventDispatcher::handleEvent(const platform::Event& event) {
    EventHandler handler = nullptr;
    if (event.type == platform::EventType::MenuItemSelected) {
        if (event.menuItem >= 0 && event.menuItem < kMenuItemCount)
            handler = menuHandlers_[static_cast<std::size_t>(event.menuItem)];
    } else if (event.control >= 0 && event.control < form::ControlCount) {
        handler = controlHandlers_[static_cast<std::size_t>(slot(event.control, event.type))];
    }
    if (handler != nullptr)
        handler(app_, event);
}
