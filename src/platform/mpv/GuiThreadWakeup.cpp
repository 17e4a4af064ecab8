/*
 * Merges wakeup requests from any thread into one posted GUI-thread task.
 */
#include "platform/mpv/GuiThreadWakeup.h"

namespace platform::mpv {

void GuiThreadWakeup::request() {
    if (posted_.exchange(true))
        return;
    auto run = [this, token = weakLifeToken_] {
        if (token.expired())
            return;
        // Cleared before the task runs, so a request arriving meanwhile posts another run.
        posted_ = false;
        task_();
    };
    if (urgency_ == Urgency::Now)
        host_.postToGuiThread(std::move(run));
    else
        host_.postToGuiThreadWithTimers(std::move(run));
}

} // namespace platform::mpv
