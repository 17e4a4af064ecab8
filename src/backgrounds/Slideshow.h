#pragma once

#include "platform/Types.h"

struct App;

// 轮播开关 clicked: on, the slideshow scans backpic and runs with slideIntervalMs; off, it stops.
// Stored in set/lbyn.
void ApplySlideshowSwitch(App& app);
// A row of 背景时钟组合框 chosen: the period becomes its seconds and the slideshow runs with it,
// even while 轮播开关 is off. Stored in set/bjszzq.
void SetSlideshowPeriod(App& app);
// A tick of 背景时钟: the next picture of PictureList, in order or (随机轮播 checked) at random,
// becomes the background, and 图片分数 shows its number.
void ShowNextSlide(App& app);
// 随机轮播 or 顺序轮播 clicked (the radio given): its key set/sjlb or set/sxlb follows it, then
// the panel closes a second later.
void SaveSlideshowOrder(App& app, platform::ControlId radio);
