#pragma once

struct App;

// A left press on 透明度进度条 at x sets the window's alpha from the press's share of the bar's
// width (0 at the left end: fully transparent) and stores it as [set] tmd.
void SetTransparencyFromBar(App& app, int x);
// At start-up: the stored tmd (default 255) goes into the bar, and the bar's position, as the
// bar holds it, into the window's alpha.
void RestoreTransparency(App& app);
