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
    if (playRow)
        PlayPlaylistRow(app);
    RefreshPlayerObjects(app);
    // The next drawing starts the bar from its left end, so this end is not taken twice.
    state.positionSeconds = 0;
}
