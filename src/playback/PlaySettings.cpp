/*
 * Writes the state of the settings panel's controls to the ini file as "yes" or "no" in the
 * section "set", then has the panel hidden after a delay. For the play order, a table leads from
 * the clicked radio to its keys.
 */
#include "playback/PlaySettings.h"

#include "shell/Form.h"
#include "shell/Panels.h"
#include "state/App.h"

#include <string_view>

using namespace form;

namespace {

constexpr int kPanelCloseDelayMs = 1000;

void WriteSwitch(App& app, std::string_view key, bool on) {
    app.ini.writeIniText(app.settingsFile(), "set", key, on ? "yes" : "no");
}

// Each radio's own key, then the other two in the order they are cleared.
struct PlayModeKeys {
    Ctl radio;
    std::string_view own, firstOther, secondOther;
};
constexpr PlayModeKeys kPlayModeKeys[] = {
    {播放顺序, "bfsx", "bfxh", "bfsj"},
    {播放随机, "bfsj", "bfxh", "bfsx"},
    {播放循环, "bfxh", "bfsx", "bfsj"},
};

void StorePlayMode(App& app, const PlayModeKeys& keys) {
    // The file is replaced once for the three keys.
    const platform::IniService::Batch oneWrite(app.ini, app.settingsFile());
    const bool checked = app.ui.isChecked(keys.radio);
    WriteSwitch(app, keys.own, checked);
    // An unchecked radio writes just its own "no" and leaves the other two keys as they are.
    if (checked) {
        WriteSwitch(app, keys.firstOther, false);
        WriteSwitch(app, keys.secondOther, false);
    }
}

} // namespace

void SavePlayMode(App& app, platform::ControlId radio) {
    // A control that is not in the table stores nothing, yet the panel still closes.
    for (const PlayModeKeys& keys : kPlayModeKeys) {
        if (keys.radio == radio)
            StorePlayMode(app, keys);
    }
    DelayedHide(app, kPanelCloseDelayMs, 设置外形框);
}

void SaveVideoSwitch(App& app) {
    WriteSwitch(app, "mvyn", app.ui.isChecked(视频开关));
    DelayedHide(app, kPanelCloseDelayMs, 设置外形框);
}
