#pragma once

#include "platform/Event.h"

struct App;

// The wheel, mouse-move, right-press, key and double-click events of 播放器1: each is handed,
// with its arguments unchanged, to whatever the window has bound to the same event, so that the
// video behaves like the window background.
void ForwardPlayerEvent(App& app, const platform::Event& event);
