#pragma once

#include "platform/VideoHost.h"
#include "platform/mpv/GuiThreadWakeup.h"
#include "platform/mpv/MpvLibrary.h"

#include <mpv/client.h>
#include <mpv/render.h>

#include <memory>

namespace platform::mpv {

// Draws mpv's video into memory with libmpv's software renderer, for the toolkit to show inside
// the control with the controls over it. A window of mpv's own would lie above every control of
// the toolkit and hide what they leave transparent. Without a video track mpv makes no frames,
// so an audio file costs nothing here.
class MpvRenderer final : public VideoFrames {
  public:
    // Shows the frames of `ctx` in the control `videoControl` of the host; nullptr, and a line
    // on stderr, when mpv refuses the renderer (the player then plays sound only).
    static std::unique_ptr<MpvRenderer> create(const MpvApi& api, mpv_handle* ctx, VideoHost& host,
                                               ControlId videoControl);
    // Must run before mpv itself is destroyed.
    ~MpvRenderer() override;
    MpvRenderer(const MpvRenderer&) = delete;
    MpvRenderer& operator=(const MpvRenderer&) = delete;

    void drawFrame(void* pixels, int width, int height, std::size_t stride) override;

  private:
    MpvRenderer(const MpvApi& api, mpv_render_context* render, VideoHost& host,
                ControlId videoControl);

    static void onUpdate(void* renderer);
    void takeUpdate();

    const MpvApi& api_;
    mpv_render_context* render_;
    VideoHost& host_;
    ControlId videoControl_;

    // mpv's video thread waits for each frame to be drawn.
    GuiThreadWakeup wakeup_{host_, GuiThreadWakeup::Urgency::Now, [this] { takeUpdate(); }};
};

} // namespace platform::mpv
