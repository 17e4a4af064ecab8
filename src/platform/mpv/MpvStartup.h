#pragma once

#include "platform/mpv/MpvLibrary.h"

#include <mpv/client.h>

namespace platform::mpv {

struct MpvStartOptions {
    int volume = 50;
    bool mute = false;
    bool stretchToFit = true;
};

// Creates and initialises a libmpv instance that does only what an embedded media control does:
// it reads no configuration, runs no scripts, shows nothing of its own and takes no input; its
// video goes to the render API. nullptr when libmpv cannot be brought up.
mpv_handle* startMpv(const MpvApi& api, const MpvStartOptions& options);

} // namespace platform::mpv
