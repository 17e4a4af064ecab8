/*
 * Keeps the window's alpha, the bar and the stored tmd setting in step. Both functions write the
 * bar first and read its position back for the window.
 */
#include "shell/Transparency.h"

#include "shell/Feedback.h"
#include "shell/Form.h"
#include "state/App.h"

using namespace form;

namespace {
constexpr int kOpaque = 255;
}

void SetTransparencyFromBar(App& app, int x) {
    platform::Toolkit& ui = app.ui;
    // The cast avoids integer division, which would give 0 for a press inside the bar. At x = 50
    // on a 200-pixel bar, 0.25 * 255 = 63.75 becomes 63.
    const double share = static_cast<double>(x) / ui.getWidth(透明度进度条);
    ui.setBarPosition(透明度进度条, platform::truncateToInt(share * kOpaque));
    // The bar holds its position within its range: everything below uses the position it took.
    ui.setWindowAlpha(ui.windowHandle(), ui.getBarPosition(透明度进度条));
    app.ini.writeIniText(app.settingsFile(), "set", "tmd",
                         platform::toText(ui.getBarPosition(透明度进度条)));
    PushFeedback(app, "设置窗口透明度" + platform::toText(ui.getBarPosition(透明度进度条)));
}

void RestoreTransparency(App& app) {
    const std::string tmd =
        app.ini.readIniText(app.settingsFile(), "set", "tmd", platform::toText(kOpaque));
    app.ui.setBarPosition(透明度进度条, platform::truncateToInt(platform::toNumber(tmd)));
    app.ui.setWindowAlpha(app.ui.windowHandle(), app.ui.getBarPosition(透明度进度条));
}
