#include "playback/Volume.h"

#include "playback/PlayerObjects.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "state/App.h"

using namespace form;
using platform::toText;

namespace {

constexpr int kIdleCheckPeriod = 1000;

// Everything of a volume change after the label: `sound`, the feedback line and the player.
// With nothing loaded the progress tick gives the bar to the player once a song plays.
void StoreAndApplyVolume(App& app, int volume) {
    StoreVolume(app, volume);
    PushFeedback(app, "音量置" + toText(volume));
    if (!NothingLoaded(app))
        app.player.playerSetVolume(app.state.playerSettings, volume);
}

// One step of the held label; at a limit the bar is only held there, nothing is reported.
void StepHeldVolume(App& app, int step) {
    const int volume = app.ui.getBarPosition(音量进度条);
    const int limit = step > 0 ? 100 : 0;
    if (step > 0 ? volume >= limit : volume <= limit) {
        app.ui.setBarPosition(音量进度条, limit);
        return;
    }
    app.ui.setBarPosition(音量进度条, volume + step);
    CommitVolume(app);
}

} // namespace

void ShowVolumeCaption(App& app, int volume) {
    app.ui.setCaption(音量标签, "音量" + toText(volume));
}

void StoreVolume(App& app, int volume) {
    app.ini.writeIniText(app.settingsFile(), "set", "sound", toText(volume));
}

void CommitVolume(App& app) {
    const int volume = app.ui.getBarPosition(音量进度条);
    ShowVolumeCaption(app, volume);
    StoreAndApplyVolume(app, volume);
}

void SetVolumeFromBar(App& app, int x) {
    const double share = static_cast<double>(x) / app.ui.getWidth(音量进度条);
    app.ui.setBarPosition(音量进度条, platform::truncateToInt(share * 100));
    CommitVolume(app);
}

void StartVolumeHold(App& app, VolumeHoldPeriod direction) {
    app.ui.setTimerPeriod(控制时钟, direction);
    app.ui.setTimerPeriod(空闲时钟, 0);
}

void StopVolumeHold(App& app) {
    app.ui.setTimerPeriod(控制时钟, VolumeHoldStopped);
    app.ui.setTimerPeriod(空闲时钟, kIdleCheckPeriod);
}

void VolumeHoldTick(App& app) {
    switch (app.ui.getTimerPeriod(控制时钟)) {
    case VolumeHoldUp:
        StepHeldVolume(app, +1);
        break;
    case VolumeHoldDown:
        StepHeldVolume(app, -1);
        break;
    default: // a tick that came after the release
        break;
    }
}

void MuteVolume(App& app) {
    app.ui.setBarPosition(音量进度条, 0);
    app.ui.setCaption(音量标签, "静音");
    StoreAndApplyVolume(app, app.ui.getBarPosition(音量进度条));
}
