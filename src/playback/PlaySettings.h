#pragma once

#include "platform/Types.h"

struct App;

// The play-order radios and the video switch of the settings panel. The progress tick reads the
// controls themselves; the settings keys only bring them back at the next start-up. Each choice
// closes the panel a second later, waiting inside the click.

// A click on 播放顺序, 播放随机 or 播放循环: its key `bfsx`, `bfsj` or `bfxh` takes its state and,
// when it is checked, the other two keys "no".
void SavePlayMode(App& app, platform::ControlId radio);
// A click on 视频开关: `mvyn` takes its state.
void SaveVideoSwitch(App& app);
