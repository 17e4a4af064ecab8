#include "playback/ProgressTick.h"

#include "playback/PlayOrder.h"
#include "playback/PlayerObjects.h"
#include "playback/VideoView.h"
#include "shell/Form.h"
#include "state/App.h"

#include <cmath>

using namespace form;
using platform::toNumber;
using platform::truncateToInt;

namespace {

// Reads what the player reports of the loaded track into AppState and the length label.
void ReadLoadedTrack(App& app) {
    AppState& state = app.state;
    platform::Player& player = app.player;
    app.ui.setCaption(歌曲长度标签, player.playerGetDurationText(state.currentMedia));
    state.positionSeconds = truncateToInt(player.playerGetPosition(state.playerControls));
    state.durationSeconds =
        truncateToInt(toNumber(player.playerItemInfo(state.currentMedia, "Duration")));
    state.fileType = player.playerItemInfo(state.currentMedia, "FileType");
    player.playerSetVolume(state.playerSettings, app.ui.getBarPosition(音量进度条));
}

// The played part 上 of the bar, and the position text at its right end.
void DrawProgressBar(App& app) {
    const AppState& state = app.state;
    platform::Toolkit& ui = app.ui;
    int playedWidth = 0;
    if (state.durationSeconds != 0)
        playedWidth = truncateToInt(static_cast<double>(state.positionSeconds) /
                                    state.durationSeconds * ui.getWidth(下));
    ui.setWidth(上, playedWidth);
    ui.setLeft(时间标签, ui.getLeft(上) + ui.getWidth(上));
    ui.setCaption(时间标签, app.player.playerGetPositionText(state.playerControls));
}

// Until the whole seconds of the position change, the next ticks would draw what this one drew:
// the player reports such a change, or its clock makes it when the next second comes, and any
// event wakes the timer too. So the toolkit may spare the thread the wakeups of those ticks. A
// full bar is an end that the next tick follows by the play order, unless that end has been
// followed already; with no order checked nothing follows it.
void RestUntilTheNextSecond(App& app) {
    platform::Toolkit& ui = app.ui;
    if (ui.getWidth(上) == ui.getWidth(下) &&
        platform::Player::playerMediaIsEmpty(app.state.mediaRestingAtEnd) &&
        CurrentPlayMode(app) != PlayMode::None)
        return;
    const double position = app.player.playerGetPosition(app.state.playerControls);
    if (!std::isfinite(position))
        return;
    // A millisecond short, so that the tick that shows the new second is never one left out.
    const double untilNextSecond = std::floor(position) + 1 - position;
    ui.restTimer(进度条时钟, static_cast<int>(untilNextSecond * 1000) - 1);
}

} // namespace

void ProgressTick(App& app) {
    RefreshPlayerObjects(app);
    if (!NothingLoaded(app)) {
        ReadLoadedTrack(app);
        ShowVideoView(app);
    }
    // Asked on every tick, so that the rest ends as soon as the position leaves the end.
    const bool followed = EndAlreadyFollowed(app);
    // The whole seconds of the position have reached the duration's on an earlier tick, which
    // drew 上 at the full width of 下.
    const bool endNow = app.ui.getWidth(上) == app.ui.getWidth(下) && !followed;
    if (endNow)
        FollowPlayOrder(app);
    DrawProgressBar(app);
    // A play order that has run has changed what this tick read before it: the next tick reads
    // the row it started, or draws the full bar again at an end that started nothing.
    if (!endNow || CurrentPlayMode(app) == PlayMode::None)
        RestUntilTheNextSecond(app);
}
