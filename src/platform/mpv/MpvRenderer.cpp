#include "platform/mpv/MpvRenderer.h"

#include <cstdio>
#include <cstring>

namespace platform::mpv {

std::unique_ptr<MpvRenderer> MpvRenderer::create(const MpvApi& api, mpv_handle* ctx,
                                                 VideoHost& host, ControlId videoControl) {
    char apiType[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, apiType},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context* render = nullptr;
    const int status = api.render_context_create(&render, ctx, params);
    if (status < 0) {
        std::fprintf(stderr, "mpv: no video renderer, video files play without a picture: %s\n",
                     api.error_string(status));
        return nullptr;
    }
    return std::unique_ptr<MpvRenderer>(new MpvRenderer(api, render, host, videoControl));
}

MpvRenderer::MpvRenderer(const MpvApi& api, mpv_render_context* render, VideoHost& host,
                         ControlId videoControl)
    : api_(api), render_(render), host_(host), videoControl_(videoControl) {
    host_.setVideoFrames(videoControl_, this);
    api_.render_context_set_update_callback(render_, &MpvRenderer::onUpdate, this);
}

MpvRenderer::~MpvRenderer() {
    // Once this returns no update callback runs or will run.
    api_.render_context_set_update_callback(render_, nullptr, nullptr);
    host_.setVideoFrames(videoControl_, nullptr);
    api_.render_context_free(render_);
}

void MpvRenderer::onUpdate(void* renderer) {
    static_cast<MpvRenderer*>(renderer)->wakeup_.request();
}

void MpvRenderer::takeUpdate() {
    // mpv's video thread waits until a new frame has been drawn, so the control draws it now.
    if (api_.render_context_update(render_) & MPV_RENDER_UPDATE_FRAME)
        host_.videoFrameReady(videoControl_);
}

void MpvRenderer::drawFrame(void* pixels, int width, int height, std::size_t stride) {
    int size[2] = {width, height};
    char format[] = "bgr0";
    // mpv would otherwise hold the GUI thread here until the frame's display time, most of
    // every frame's period; its video thread waits for that time instead (video-timing-offset).
    int waitForDisplayTime = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &waitForDisplayTime},
        {MPV_RENDER_PARAM_SW_SIZE, size},
        {MPV_RENDER_PARAM_SW_FORMAT, format},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},
        {MPV_RENDER_PARAM_SW_POINTER, pixels},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (api_.render_context_render(render_, params) < 0)
        std::memset(pixels, 0, stride * static_cast<std::size_t>(height));
}

} // namespace platform::mpv
