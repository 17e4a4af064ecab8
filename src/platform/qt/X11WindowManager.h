#pragma once

// Whether a window manager runs on the X display. Kept apart so that the Xlib headers, whose
// macros clash with Qt's names, stay in one file.

namespace platform::qt {

// True while an EWMH window manager runs (its check window is named on the root window and
// names itself); false on a bare X server and off X11.
bool windowManagerRuns();

} // namespace platform::qt
