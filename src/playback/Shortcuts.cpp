#include "playback/Shortcuts.h"

#include "playback/PlayState.h"
#include "playback/PlayerObjects.h"
#include "playback/Transport.h"
#include "playback/Volume.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "shell/HelpOverlay.h"
#include "shell/Panels.h"
#include "shell/WindowStates.h"
#include "state/App.h"

using namespace form;
using platform::toText;

namespace {

void RestoreIfMaximised(App& app) {
    if (app.ui.getWindowPlacement() == platform::PlacementMaximised)
        ToggleMaximized(app);
}

// PgDn and PgUp: one row on or back, wrapping past the last or the first row, and play that row.
// Only the end they move towards wraps, so PgUp from beyond the last row (rows were removed)
// stays beyond it. Whether media is loaded does not matter, and the play state and button stay
// as they are.
void StepPlaylistRow(App& app, bool forward) {
    AppState& state = app.state;
    PushFeedback(app, forward ? "下一首" : "上一首");
    if (forward && ++state.playlistIndex > state.playlistCount)
        state.playlistIndex = 1;
    if (!forward && --state.playlistIndex < 1)
        state.playlistIndex = state.playlistCount;
    app.ui.setVisible(列表框1, true);
    app.ui.setSelectedRow(列表框1, state.playlistIndex);
    PlayPlaylistRow(app);
    RefreshPlayerObjects(app);
}

// Up (+1) and Down (-1). The player holds the volume within 0..100, so what it reports after
// the change is what the bar, the label and `sound` take. With nothing loaded nothing changes,
// and `sound` keeps the bar's volume: the player's own may be one the user never chose (its
// start value before the first song), which would replace the stored volume unseen.
void StepVolume(App& app, int step) {
    AppState& state = app.state;
    if (!NothingLoaded(app)) {
        app.player.playerSetVolume(state.playerSettings,
                                   app.player.playerGetVolume(state.playerSettings) + step);
        const int volume = app.player.playerGetVolume(state.playerSettings);
        app.ui.setBarPosition(音量进度条, volume);
        ShowVolumeCaption(app, volume);
        PushFeedback(app, (step > 0 ? "增大音量至" : "减小音量至") + toText(volume));
    }
    StoreVolume(app, app.ui.getBarPosition(音量进度条));
}

// Left (-1 s) and Right (+1 s): the transport comes into view; with media loaded playback goes
// on (also after a pause) one second earlier or later. A position before the start or past the
// end is passed on as it is: the player decides what it means.
void SeekOneSecond(App& app, double seconds) {
    for (Ctl control : {下, 上, 歌曲长度标签, 时间标签, 音乐控制})
        app.ui.setVisible(control, true);
    if (NothingLoaded(app))
        return;
    AppState& state = app.state;
    app.player.playerPlay(state.playerControls);
    state.playState = PlayStatePlaying;
    ShowPlayingPictures(app);
    app.ui.setTimerPeriod(进度条时钟, 10);
    app.player.playerSetPosition(state.playerControls,
                                 app.player.playerGetPosition(state.playerControls) + seconds);
    const double position = app.player.playerGetPosition(state.playerControls);
    const int played =
        state.durationSeconds == 0
            ? 0
            : platform::truncateToInt(position / state.durationSeconds * app.ui.getWidth(下));
    app.ui.setWidth(上, played);
    app.ui.setLeft(时间标签, app.ui.getLeft(上) + app.ui.getWidth(上));
    app.ui.setCaption(时间标签, app.player.playerGetPositionText(state.playerControls));
    PushFeedback(app, (seconds < 0 ? "下调播放进度至" : "上调播放进度至") +
                          app.player.playerGetPositionText(state.playerControls));
}

void HideEverything(App& app) {
    HidePanels(app);
    SetHelpOverlayShown(app, false);
    LogHideAllAndEmptyFeedbackLine(app);
}

// The window goes to the tray and the song pauses there. The button keeps its pictures and the
// progress timer goes on, so that showing the window again can tell it was paused.
void HideAndPause(App& app) {
    if (!app.ui.isVisible(MainWindow))
        return;
    HideMainWindow(app);
    if (NothingLoaded(app))
        return;
    app.player.playerPause(app.state.playerControls);
    app.state.playState = PlayStatePaused;
    PushFeedback(app, "音量置0");
}

} // namespace

void HandleShortcutKey(App& app, int keyCode, int /*modifiers*/) {
    RefreshPlayerObjects(app);
    app.ui.setTimerPeriod(窗口栏出现消失时钟, 20);
    switch (keyCode) {
    case KeyEscape:
        RestoreIfMaximised(app);
        break;
    case KeySpace:
        TogglePlayPause(app);
        break;
    case KeyPageDown:
        StepPlaylistRow(app, true);
        break;
    case KeyPageUp:
        StepPlaylistRow(app, false);
        break;
    case KeyDown:
        StepVolume(app, -1);
        break;
    case KeyUp:
        StepVolume(app, +1);
        break;
    case KeyLeft:
        SeekOneSecond(app, -1.0);
        break;
    case KeyRight:
        SeekOneSecond(app, +1.0);
        break;
    case KeyEnd:
        HideEverything(app);
        break;
    case KeyHome:
        HideAndPause(app);
        break;
    default:
        break;
    }
}

void NextSong(App& app) {
    HandleShortcutKey(app, KeyPageDown, 1);
}

void PreviousSong(App& app) {
    HandleShortcutKey(app, KeyPageUp, 1);
}
