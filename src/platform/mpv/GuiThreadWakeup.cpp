#include "platform/mpv/GuiThreadWakeup.h"

namespace platform::mpv {

void GuiThreadWakeup::request() {
    if (posted_.exchange(true))
        return;
    host_.postToGuiThread([this, token = weakLifeToken_] {
        if (token.expired())
            return;
        posted_ = false;
        task_();
    });
}

} // namespace platform::mpv
