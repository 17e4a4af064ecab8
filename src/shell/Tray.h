#pragma once

struct App;

// The notification-area icon and the one pop-up menu, which opens from the icon and from a right
// press on the window.

// An event of the icon: 1 a click and 2 a double click bring the window back, 3 pops the menu up
// at the icon; every type is logged.
void HandleTrayEvent(App& app, int type);
// A right press on the window: the menu at the pointer, unless the window is off the screen.
void ShowWindowMenu(App& app);
// The items of the window on the screen, with one mark for the open panel.
void UpdatePopupMenuItems(App& app);

// "显示主窗口": back on the screen as an ordinary window; with media loaded the player is told
// again what the transport last gave it, so a paused song stays paused.
void ShowMainWindow(App& app);
// "隐藏所有": the End key's hiding, with the panel marks cleared.
void HideAll(App& app);
