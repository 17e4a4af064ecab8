#include "platform/mpv/MpvLibrary.h"

#include "platform/mpv/LargeAllocations.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace platform::mpv {

namespace {

// The player relies on the playlist entry ids of the start and end events (client API 1.108);
// a later major version may have changed what this header declares.
constexpr unsigned long kOldestUsableApi = MPV_MAKE_VERSION(1, 108);
constexpr unsigned long kNewestUsableMajor = MPV_CLIENT_API_VERSION >> 16;

// Looks the functions up in one library and keeps the name of the first one it lacks.
class Resolver {
  public:
    explicit Resolver(void* library) : library_(library) {}

    template <typename Function> void operator()(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library_, name));
        if (function == nullptr && missing_ == nullptr)
            missing_ = name;
    }
    const char* missing() const { return missing_; }

  private:
    void* library_;
    const char* missing_ = nullptr;
};

// The table of an opened library; nullopt, with the reason in `problem`, when it cannot serve.
std::optional<MpvApi> resolveApi(void* library, std::string& problem) {
    MpvApi api{};
    decltype(&mpv_client_api_version) clientApiVersion = nullptr;
    Resolver resolve(library);
    resolve(clientApiVersion, "mpv_client_api_version");
    resolve(api.create, "mpv_create");
    resolve(api.initialize, "mpv_initialize");
    resolve(api.terminate_destroy, "mpv_terminate_destroy");
    resolve(api.set_option, "mpv_set_option");
    resolve(api.set_option_string, "mpv_set_option_string");
    resolve(api.error_string, "mpv_error_string");
    resolve(api.observe_property, "mpv_observe_property");
    resolve(api.unobserve_property, "mpv_unobserve_property");
    resolve(api.set_wakeup_callback, "mpv_set_wakeup_callback");
    resolve(api.wait_event, "mpv_wait_event");
    resolve(api.command_ret, "mpv_command_ret");
    resolve(api.command_node_async, "mpv_command_node_async");
    resolve(api.free_node_contents, "mpv_free_node_contents");
    resolve(api.set_property_async, "mpv_set_property_async");
    resolve(api.render_context_create, "mpv_render_context_create");
    resolve(api.render_context_set_update_callback, "mpv_render_context_set_update_callback");
    resolve(api.render_context_update, "mpv_render_context_update");
    resolve(api.render_context_render, "mpv_render_context_render");
    resolve(api.render_context_free, "mpv_render_context_free");
    if (resolve.missing() != nullptr) {
        problem = std::string("it has no ") + resolve.missing();
        return std::nullopt;
    }
    const unsigned long version = clientApiVersion();
    if (version < kOldestUsableApi || (version >> 16) > kNewestUsableMajor) {
        problem = "its client API " + std::to_string(version >> 16) + "." +
                  std::to_string(version & 0xffff) + " does not fit";
        return std::nullopt;
    }
    return api;
}

} // namespace

std::optional<MpvApi> openMpvLibrary(std::initializer_list<const char*> names) {
    std::string problems;
    for (const char* name : names) {
        std::string problem;
        // RTLD_LOCAL: libmpv's symbols serve this table only, not libraries loaded later.
        void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* error = dlerror();
            problem = error != nullptr ? error : name;
        } else if (std::optional<MpvApi> api = resolveApi(library, problem)) {
            // The library stays loaded for the life of the process: mpv's threads run its code.
            return api;
        } else {
            problem = std::string(name) + ": " + problem;
            dlclose(library);
        }
        problems += (problems.empty() ? "" : "; ") + problem;
    }
    std::fprintf(stderr, "mpv: libmpv could not be loaded, nothing will play (%s)\n",
                 problems.c_str());
    return std::nullopt;
}

const MpvApi* mpvApi() {
    static const std::optional<MpvApi> api = [] {
        keepLargeAllocationsInTheirOwnMappings();
        return openMpvLibrary({"libmpv.so.2", "libmpv.so.1", "libmpv.so"});
    }();
    return api ? &*api : nullptr;
}

} // namespace platform::mpv
