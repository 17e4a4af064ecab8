#pragma once

#include "platform/Types.h"

struct App;

// The colour with its red, green and blue bytes each replaced by 255 minus itself; the high
// byte is kept.
platform::Colour InvertColor(platform::Colour colour);

// The screen pixel 30 pixels right of and below the window's top-left corner, just under the
// title bar: normally a pixel of the background picture. The window's place is read afresh.
platform::Colour SampleBelowTitleBar(App& app);
