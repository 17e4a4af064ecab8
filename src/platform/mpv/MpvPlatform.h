#pragma once

// The entry to the libmpv implementation for code that must not include mpv.

#include "platform/FormDescription.h"
#include "platform/Player.h"
#include "platform/VideoHost.h"

#include <memory>

namespace platform::mpv {

// A player that draws its video into the control `videoControl` of the host. libmpv itself is
// loaded and brought up on first use, not here, so that creating the player costs nothing at
// start-up.
std::unique_ptr<Player> createMpvPlayer(VideoHost& host, ControlId videoControl,
                                        const PlayerSettingsSpec& settings);

} // namespace platform::mpv
