#pragma once

struct App;

// Places and sizes the controls from the window's current size, and colours the side tabs and
// the title bar from the screen under the window (background the sampled pixel, text its
// inverse) so that they match the picture shown.
void LayoutWindow(App& app);
