#pragma once

// The program speaks Windows virtual-key codes and modifier states; Qt reports its own keys.

#include <QKeyEvent>

namespace platform::qt {

// The Windows virtual-key code of a key press; 0 for a key that has none.
int virtualKeyCode(const QKeyEvent& event);

// The modifier state as the program receives it: Shift 1, Ctrl 2, Alt 4, added together.
int modifierState(Qt::KeyboardModifiers modifiers);

} // namespace platform::qt
