#pragma once

struct App;

// Maximises a normal window, or brings any other placement back to normal; lays the window out
// again either way.
void ToggleMaximized(App& app);
void MinimizeMainWindow(App& app);
// Hides the window and its taskbar entry; the notification-area icon brings it back.
void HideMainWindow(App& app);
