#pragma once

#include "platform/Types.h"

struct App;

// The link labels and the side tabs light up under the mouse. No control reports the mouse
// leaving it: the mouse moving over what surrounds them (the window, the help overlay's
// background, the slideshow panel) puts their colours back.

// The mouse moved over the window background or the video view: the help labels, the
// previous/next labels and the side tabs get their colours back, the side tabs and the title
// bar take the screen's colour under the window, and the title-bar timer runs again.
void HandleWindowMouseMove(App& app);
// The mouse moved over one of 我知道了, 更多标签, 添加图片, 上一首 or 下一首.
void HoverHighlight(App& app, platform::ControlId label);
// The mouse moved over 轮播外形框 or 帮助背景: the labels on it get their colours back.
void ResetHoverColors(App& app, platform::ControlId background);
// The mouse moved over one of the side tabs: it turns grey, the two others take the screen's
// colour.
void HighlightSideTab(App& app, platform::ControlId tab);
