#pragma once

#include <cstdint>

// The last play or pause given through the transport (AppState::playState). Starting a track by
// its URL leaves it as it was, so it need not say what the player is doing.
enum PlayState : std::int32_t {
    PlayStateUnused = 0, // nothing played or paused yet
    PlayStatePaused = 1,
    PlayStatePlaying = 2,
};
