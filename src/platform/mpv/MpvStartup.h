#pragma once

#include "platform/mpv/MpvLibrary.h"

#include <mpv/client.h>

#include <string>
#include <string_view>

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

// The argument of mpv's loadfile that names path as a local file and nothing else: mpv would take
// a relative path that looks like an address ("http://...", "av://...", "memory://...") for a
// stream of that protocol. "" stays "".
std::string localFileArgument(std::string_view path);

} // namespace platform::mpv
