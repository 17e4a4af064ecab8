#include "platform/mpv/MpvStartup.h"

#include <clocale>
#include <cstdio>
#include <string>

namespace platform::mpv {

namespace {

struct Option {
    const char* name;
    const char* value;
};

// Everything that mpv would do beyond playing the file is switched off: the control has no
// user interface, bindings or configuration of its own.
constexpr Option kLockedDown[] = {
    {"config", "no"},
    {"load-scripts", "no"},
    {"ytdl", "no"},
    {"osc", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"osd-level", "0"},
    {"input-default-bindings", "no"},
    {"input-builtin-bindings", "no"},
    {"terminal", "no"},
    {"input-terminal", "no"},
    // The program measures the user's idle time through the screen saver; mpv must not reset it.
    {"stop-screensaver", "no"},
    // At the end the media stays loaded and mpv stays up with nothing loaded; the end is not a
    // pause the user gave, so mpv does not pause by itself there.
    {"keep-open", "yes"},
    {"keep-open-pause", "no"},
    {"idle", "yes"},
    {"force-window", "no"},
    // Cover art of a music file is not video: the control shows video files only.
    {"audio-display", "no"},
    {"hwdec", "no"},
    // The video is drawn through the render API into the toolkit's own control. A machine
    // without a sound device has only the null output, which still plays in real time.
    {"vo", "libmpv"},
    // The video thread hands each frame over at its display time, so that drawing it on the GUI
    // thread never waits for that time.
    {"video-timing-offset", "0"},
    {"ao", "pipewire,pulse,alsa,null"},
    {"volume-max", "100"},
    // The control plays exactly the local file it is given: a file that is a playlist (a text
    // file named .mp3 that starts with #EXTM3U) or a folder would make mpv play what they list,
    // network addresses included, while the program believes nothing is loaded. This stops
    // mpv following any reference from the file it opens, playlists and folders among them.
    {"access-references", "no"},
    {"load-unsafe-playlists", "no"},
};

bool setOption(const MpvApi& api, mpv_handle* ctx, const char* name, const char* value) {
    const int status = api.set_option_string(ctx, name, value);
    if (status < 0)
        std::fprintf(stderr, "mpv: option %s=%s refused: %s\n", name, value,
                     api.error_string(status));
    return status >= 0;
}

} // namespace

mpv_handle* startMpv(const MpvApi& api, const MpvStartOptions& options) {
    // libmpv refuses to start unless numbers are formatted the C way; the toolkit may have set
    // the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    mpv_handle* ctx = api.create();
    if (ctx == nullptr) {
        std::fprintf(stderr, "mpv: cannot create a player\n");
        return nullptr;
    }
    bool ok = true;
    for (const Option& option : kLockedDown)
        ok = setOption(api, ctx, option.name, option.value) && ok;
    ok = setOption(api, ctx, "volume", std::to_string(options.volume).c_str()) && ok;
    ok = setOption(api, ctx, "mute", options.mute ? "yes" : "no") && ok;
    // Stretched to fit, the video fills the control in its own proportions, with bars where
    // they differ; otherwise it keeps its own size.
    ok = setOption(api, ctx, "video-unscaled", options.stretchToFit ? "no" : "yes") && ok;
    const int status = ok ? api.initialize(ctx) : MPV_ERROR_OPTION_ERROR;
    if (status < 0) {
        std::fprintf(stderr, "mpv: cannot start the player: %s\n", api.error_string(status));
        api.terminate_destroy(ctx);
        return nullptr;
    }
    return ctx;
}

std::string localFileArgument(std::string_view path) {
    // A path from the root, or one that starts with "./", is always a file to mpv.
    if (path.empty() || path.front() == '/')
        return std::string(path);
    return "./" + std::string(path);
}

} // namespace platform::mpv
