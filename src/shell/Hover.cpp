/*
 * Recolours labels and side tabs as the mouse moves, keeping no record of what is lit.
 * HoverHighlight and HighlightSideTab light the control under the mouse, while
 * HandleWindowMouseMove and ResetHoverColors write the resting colours back without checking
 * whether anything had changed. Side-tab backgrounds come from SampleBelowTitleBar, so their
 * resting colour follows the screen rather than a constant.
 */
#include "shell/Hover.h"

#include "shell/Colours.h"
#include "shell/Form.h"
#include "state/App.h"

using namespace form;
using platform::Colour;
using platform::rgb;

namespace {

constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kCyan = 0x00FFFF00;
constexpr Colour kRed = 0x000000FF;
constexpr int kTitleBarTickMilliseconds = 20;

Colour DarkRed() {
    return rgb(200, 6, 6);
}
Colour Green() {
    return rgb(17, 189, 84);
}
Colour Grey() {
    return rgb(151, 144, 144);
}

} // namespace

// Each background is a fresh sample: the picture under the window may change between them.
void HandleWindowMouseMove(App& app) {
    platform::Toolkit& ui = app.ui;
    ui.setBackColor(列表, SampleBelowTitleBar(app));
    ui.setBackColor(窗口栏, SampleBelowTitleBar(app));
    // Copies 列表's sample so that the three tabs match each other even if the picture changes
    // meanwhile.
    ui.setBackColor(轮播, ui.getBackColor(列表));
    ui.setBackColor(设置, ui.getBackColor(列表));
    ui.setTextColor(我知道了, kCyan);
    ui.setTextColor(更多标签, kCyan);
    ui.setTextColor(上一首, Green());
    ui.setTextColor(下一首, Green());
    // IdleTick sets this period to 0 after idle time, so the timer has to be started again here.
    ui.setTimerPeriod(窗口栏出现消失时钟, kTitleBarTickMilliseconds);
}

void HoverHighlight(App& app, platform::ControlId label) {
    switch (label) {
    case 我知道了:
    case 更多标签:
        app.ui.setTextColor(label, kWhite);
        break;
    case 添加图片:
        app.ui.setTextColor(label, kRed);
        break;
    case 上一首:
    case 下一首:
        app.ui.setTextColor(label, DarkRed());
        break;
    default:
        break;
    }
}

void ResetHoverColors(App& app, platform::ControlId background) {
    if (background == 轮播外形框) {
        // HandleWindowMouseMove leaves 添加图片 alone, so its red is undone here.
        app.ui.setTextColor(添加图片, kCyan);
    } else if (background == 帮助背景) {
        app.ui.setTextColor(我知道了, kCyan);
        app.ui.setTextColor(更多标签, kCyan);
    }
}

void HighlightSideTab(App& app, platform::ControlId tab) {
    // The tab under the mouse, then the one that gets a fresh sample, then the one that copies it.
    struct Order {
        Ctl grey, sampled, copied;
    };
    // For 轮播 the second row applies: 轮播 turns grey, 列表 is sampled and 设置 copies 列表. A tab found in
    // no row changes nothing.
    static constexpr Order kOrders[] = {{列表, 轮播, 设置}, {轮播, 列表, 设置}, {设置, 列表, 轮播}};
    for (const Order& order : kOrders) {
        if (order.grey != tab)
            continue;
        app.ui.setBackColor(order.grey, Grey());
        app.ui.setBackColor(order.sampled, SampleBelowTitleBar(app));
        app.ui.setBackColor(order.copied, app.ui.getBackColor(order.sampled));
        return;
    }
}
