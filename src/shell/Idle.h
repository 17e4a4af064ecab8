#pragma once

struct App;

// The 1000 ms tick: after more than three seconds without input anywhere on the desktop the
// panels close and the title-bar timer stops (a mouse move or a key starts it again); while the
// user is active the feedback line is shown again.
void IdleTick(App& app);
