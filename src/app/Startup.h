#pragma once

struct App;

// The created event of the main window: the start-up sequence.
void OnMainWindowCreated(App& app);
