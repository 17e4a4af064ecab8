#include "shell/TitleBar.h"

#include "state/App.h"

using namespace form;

namespace {

// Fixed numbers, not the label's height: the bar is 24 rows high and parks just above the window.
constexpr int kTitleBarZoneHeight = 24;
constexpr int kParkedTitleBarTop = -24;
// The title bar's colour comes from near the window's bottom-left corner.
constexpr int kSampleInset = 30;

template <std::size_t N>
void ShowGroup(platform::Toolkit& ui, const std::array<Ctl, N>& group, bool shown) {
    for (Ctl c : group)
        ui.setVisible(c, shown);
}

} // namespace

// Every visibility of the branch taken is written on every tick; the toolkit turns unchanged
// writes into nothing, so a mouse at rest costs a few reads and one screen pixel.
void AutoShowBars(App& app) {
    platform::Toolkit& ui = app.ui;
    const int left = ui.getLeft(MainWindow);
    const int top = ui.getTop(MainWindow);
    const int x = ui.getMouseX() - left;
    const int y = ui.getMouseY() - top;
    const int W = ui.getWidth(MainWindow);
    const int H = ui.getHeight(MainWindow);

    if (x > 0 && x < W && y >= 0 && y < kTitleBarZoneHeight) {
        ui.setVisible(窗口栏, true);
        ShowGroup(ui, TitleBarButtons, true);
        ui.setWidth(窗口栏, W);
        ui.setBackColor(窗口栏, ui.sampleScreenPixel(left + kSampleInset, top + H - kSampleInset));
        ui.setTop(窗口栏, 0);
        return;
    }

    ui.setTop(窗口栏, kParkedTitleBarTop);
    ShowGroup(ui, TitleBarButtons, false);
    const bool inSideTabZone = x >= 0 && x < ui.getWidth(列表) && y >= 0 && y < H;
    ShowGroup(ui, SideTabs, inSideTabZone);
    const bool inTransportZone = x >= 0 && x < W && y > ui.getTop(音乐控制) && y < H;
    ShowGroup(ui, TransportControls, inTransportZone);
}
