/*
 * Swaps AppState's stored player references for newly fetched ones, and judges from the stored
 * media whether anything is loaded.
 */
#include "playback/PlayerObjects.h"

#include "state/App.h"

using platform::Player;
using platform::PlayerRef;

namespace {

// `fresh` is fetched while the arguments are evaluated, before the held reference is released
// here.
void Renew(PlayerRef& held, PlayerRef fresh) {
    Player::playerRelease(held);
    held = fresh;
}

} // namespace

void RefreshControlsAndMedia(App& app) {
    Renew(app.state.playerControls, app.player.playerGetControls());
    Renew(app.state.currentMedia, app.player.playerGetCurrentMedia());
}

void RefreshPlayerObjects(App& app) {
    RefreshControlsAndMedia(app);
    Renew(app.state.playerSettings, app.player.playerGetSettings());
}

bool NothingLoaded(const App& app) {
    return Player::playerMediaIsEmpty(app.state.currentMedia);
}
