#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

#include <initializer_list>
#include <optional>

namespace platform::mpv {

// The libmpv functions the player calls, found in the library at run time. The program does not
// link libmpv: the dynamic loader would bring in its ~190 libraries before the window could
// appear, while a player that never plays anything needs none of them.
struct MpvApi {
    decltype(&mpv_create) create;
    decltype(&mpv_initialize) initialize;
    decltype(&mpv_terminate_destroy) terminate_destroy;
    decltype(&mpv_set_option) set_option;
    decltype(&mpv_set_option_string) set_option_string;
    decltype(&mpv_error_string) error_string;
    decltype(&mpv_observe_property) observe_property;
    decltype(&mpv_unobserve_property) unobserve_property;
    decltype(&mpv_set_wakeup_callback) set_wakeup_callback;
    decltype(&mpv_wait_event) wait_event;
    decltype(&mpv_command_ret) command_ret;
    decltype(&mpv_command_node_async) command_node_async;
    decltype(&mpv_free_node_contents) free_node_contents;
    decltype(&mpv_set_property_async) set_property_async;
    decltype(&mpv_render_context_create) render_context_create;
    decltype(&mpv_render_context_set_update_callback) render_context_set_update_callback;
    decltype(&mpv_render_context_update) render_context_update;
    decltype(&mpv_render_context_render) render_context_render;
    decltype(&mpv_render_context_free) render_context_free;
};

// Opens the first of the named libraries that is a libmpv the player can use and resolves its
// functions. nullopt, and one line on stderr, when none is.
std::optional<MpvApi> openMpvLibrary(std::initializer_list<const char*> names);

// libmpv for the player: opened by the first call, which also sets up malloc for the large blocks
// mpv allocates (LargeAllocations.h), and the same answer from then on. nullptr when it cannot be
// loaded; the player then loads no file.
const MpvApi* mpvApi();

} // namespace platform::mpv
