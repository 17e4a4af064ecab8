#include "playback/PlayOrder.h"

#include "playback/PlayerObjects.h"
#include "playback/Transport.h"
#include "shell/Form.h"
#include "state/App.h"

using namespace form;

PlayMode CurrentPlayMode(App& app) {
    if (app.ui.isChecked(播放顺序))
        return PlayMode::Sequence;
    if (app.ui.isChecked(播放循环))
        return PlayMode::Loop;
    if (app.ui.isChecked(播放随机))
        return PlayMode::Random;
    return PlayMode::None;
}

bool EndAlreadyFollowed(App& app) {
    AppState& state = app.state;
    if (platform::Player::playerMediaIsEmpty(state.mediaRestingAtEnd))
        return false;
    if (state.currentMedia == state.mediaRestingAtEnd &&
        state.positionSeconds >= state.durationSeconds)
        return true;
    // The user has played this track again, sought back into it or started another: the next
    // end counts again. Until this tick draws it anew, 上 still shows the end already followed;
    // once the media is closed nothing redraws the bar from the player, so that end goes here.
    platform::Player::playerRelease(state.mediaRestingAtEnd);
    if (NothingLoaded(app))
        state.positionSeconds = 0;
    return true;
}

void FollowPlayOrder(App& app) {
    AppState& state = app.state;
    // An empty playlist gives the random order no row to draw from: nothing starts.
    bool playRow = true;
    switch (CurrentPlayMode(app)) {
    case PlayMode::Sequence:
        state.playlistIndex += 1;
        if (state.playlistIndex > state.playlistCount)
            state.playlistIndex = 1;
        break;
    case PlayMode::Loop:
        break;
    case PlayMode::Random:
        if (state.playlistCount >= 1)
            state.playlistIndex = app.random.randomInt(1, state.playlistCount);
        else
            playRow = false;
        break;
    case PlayMode::None:
        return;
    }
    const platform::PlayerRef endedMedia = state.currentMedia;
    if (playRow)
        PlayPlaylistRow(app);
    RefreshPlayerObjects(app);
    // One end starts at most one row: when that row started nothing, the ended track stays
    // loaded at its end, and the next ticks would take the same end again.
    if (!NothingLoaded(app) && state.currentMedia == endedMedia)
        state.mediaRestingAtEnd = endedMedia;
    // The next drawing starts the bar from its left end, so this end is not taken twice.
    state.positionSeconds = 0;
}
