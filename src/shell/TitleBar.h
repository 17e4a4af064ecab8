#pragma once

#include "shell/Form.h"

#include <array>

struct App;

// The groups of controls that come into view together when the mouse comes near their edge of
// the window.
inline constexpr std::array<form::Ctl, 6> TitleBarButtons = {
    form::皮肤, form::最小化, form::最大化, form::关闭, form::帮助, form::图标啊};
inline constexpr std::array<form::Ctl, 7> TransportControls = {
    form::上,       form::下,     form::歌曲长度标签, form::时间标签,
    form::音乐控制, form::上一首, form::下一首};
inline constexpr std::array<form::Ctl, 3> SideTabs = {form::列表, form::轮播, form::设置};

// The 20 ms tick: shows the title bar while the mouse is in the window's top 24 rows (from the
// second column on), otherwise parks it above the window and shows the side tabs and the
// transport controls each while the mouse is over their own edge zone.
void AutoShowBars(App& app);
