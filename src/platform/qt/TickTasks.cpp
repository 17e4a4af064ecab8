/*
 * Queues tasks under a mutex while a tick is expected, and runs them in the order taken.
 */
#include "platform/qt/TickTasks.h"

namespace platform::qt {

bool TickTasks::take(std::function<void()>& task) {
    std::lock_guard lock(mutex_);
    if (!tickComing_)
        return false;
    tasks_.push_back(std::move(task));
    return true;
}

void TickTasks::setTickComing(bool coming) {
    {
        std::lock_guard lock(mutex_);
        tickComing_ = coming;
    }
    // The flag has fallen first, so no task can join the queue after this run.
    if (!coming)
        run();
}

void TickTasks::run() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that tasks run unlocked and may themselves call take.
        ready.swap(tasks_);
    }
    for (auto& task : ready)
        task();
}

} // namespace platform::qt
