#pragma once

struct App;

// The PlayerObjects are AppState's references to the player's controls, current media and
// settings. A renewal takes the new reference before it releases the held one.

// Renews all three.
void RefreshPlayerObjects(App& app);
// Renews the controls and the current media; the settings stay as last renewed.
void RefreshControlsAndMedia(App& app);
// Nothing is loaded, by the current media as last renewed (not a fresh answer of the player).
bool NothingLoaded(const App& app);
