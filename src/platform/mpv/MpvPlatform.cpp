/*
 * Creates an MpvPlayer that the caller owns as a Player; the host must outlive it.
 */
#include "platform/mpv/MpvPlatform.h"

#include "platform/mpv/MpvPlayer.h"

namespace platform::mpv {

std::unique_ptr<Player> createMpvPlayer(VideoHost& host, ControlId videoControl,
                                        const PlayerSettingsSpec& settings) {
    return std::make_unique<MpvPlayer>(host, videoControl, settings);
}

} // namespace platform::mpv
