#pragma once

#include "platform/Types.h"

#include <string>

namespace platform {

enum class EventType {
    Created,
    MouseMove,
    LeftDown,
    LeftUp,
    RightDown,
    RightUp,
    Click,
    DoubleClick,
    Wheel,
    KeyDown,
    RowSelected,      // a list or combo box row chosen by the user
    RowDoubleClicked, // a list box row double-clicked
    TimerTick,
    MenuItemSelected,
    TrayEvent,
    FileDropped,
};

// One event of the window, a control, a timer, the menu, the tray icon or the drop target.
// Only the fields that belong to the event type are meaningful.
struct Event {
    EventType type = EventType::Created;
    ControlId control = kWindow;
    int x = 0; // mouse events: from the control's top-left corner
    int y = 0;
    int modifiers = 0;  // mouse and key events: the modifier-key state
    int keyCode = 0;    // KeyDown: Windows virtual-key code
    int wheelDelta = 0; // Wheel
    int trayType = 0;   // TrayEvent: 1 click, 2 double click, 3 context-menu request
    MenuItemId menuItem = 0;
    std::string path; // FileDropped: the full path of one dropped file
};

class EventSink {
  public:
    virtual ~EventSink() = default;
    virtual void handleEvent(const Event& event) = 0;
};

} // namespace platform
