#pragma once

struct App;

// The main window's keyboard shortcuts, by virtual-key code; the modifier state is not read.
void HandleShortcutKey(App& app, int keyCode, int modifiers);
