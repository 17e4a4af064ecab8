#pragma once

// Whether the desktop's taskbar lists the window. Kept apart so that the Xlib headers, whose
// macros clash with Qt's names, stay in one file.

class QWidget;

namespace platform::qt {

void setShownInTaskbar(QWidget& window, bool shown);

} // namespace platform::qt
