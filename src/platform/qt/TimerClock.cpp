#include "platform/qt/TimerClock.h"

#include <QTimerEvent>

#include <algorithm>

namespace platform::qt {

namespace {

constexpr qint64 kGrid = 10;

// The first tick of a timer started now: one period on, moved up to the grid when the period
// fits it.
qint64 firstDue(qint64 now, int period) {
    const qint64 due = now + period;
    return period % kGrid == 0 ? (due + kGrid - 1) / kGrid * kGrid : due;
}

} // namespace

TimerClock::TimerClock(std::function<void(ControlId)> tick, TickTasks& tasks)
    : tick_(std::move(tick)), tasks_(tasks) {
    clock_.start();
}

TimerClock::~TimerClock() {
    tasks_.setTickComing(false);
}

void TimerClock::start(ControlId id, int milliseconds) {
    if (milliseconds <= 0) {
        stop(id);
        return;
    }
    const qint64 due = firstDue(clock_.elapsed(), milliseconds);
    const auto found = find(id);
    if (found != running_.end())
        *found = {id, milliseconds, due};
    else
        running_.push_back({id, milliseconds, due});
    rearm();
}

void TimerClock::stop(ControlId id) {
    std::erase_if(running_, [id](const Running& timer) { return timer.id == id; });
    rearm();
}

void TimerClock::stopAll() {
    running_.clear();
    rearm();
}

std::vector<TimerClock::Running>::iterator TimerClock::find(ControlId id) {
    return std::ranges::find(running_, id, &Running::id);
}

bool TimerClock::isRunning(ControlId id) const {
    return std::ranges::find(running_, id, &Running::id) != running_.end();
}

void TimerClock::rest(ControlId id, int milliseconds) {
    const auto found = find(id);
    if (found == running_.end() || milliseconds <= 0)
        return;
    const qint64 until = clock_.elapsed() + milliseconds;
    if (found->due >= until)
        return;
    // The first tick of its phase at or after the end of the rest.
    found->due += (until - found->due + found->period - 1) / found->period * found->period;
    found->resting = true;
    anyResting_ = true;
    rearm();
}

void TimerClock::endRests() {
    if (!anyResting_)
        return;
    anyResting_ = false;
    const qint64 now = clock_.elapsed();
    for (Running& timer : running_) {
        if (!timer.resting)
            continue;
        timer.resting = false;
        // Back to the first tick of its phase from now on.
        if (timer.due > now)
            timer.due -= (timer.due - now) / timer.period * timer.period;
    }
    rearm();
}

void TimerClock::rearm() {
    // A resting timer's next tick may be far off: what waits for the ticks cannot wait for it.
    tasks_.setTickComing(std::any_of(running_.begin(), running_.end(), [](const Running& timer) {
        return timer.period <= kShortPeriod && !timer.resting;
    }));
    if (running_.empty()) {
        wake_.stop();
        return;
    }
    qint64 next = running_.front().due;
    for (const Running& timer : running_)
        next = std::min(next, timer.due);
    // A Qt timer repeats: one whose next timeout is already the next tick is left as it is, since
    // arming it anew registers it with the event loop again, on every tick of a lone timer.
    if (wake_.isActive() && wakeInterval_ > 0 && wakeDue_ == next)
        return;
    const qint64 now = clock_.elapsed();
    wakeInterval_ = std::max<qint64>(0, next - now);
    wakeDue_ = now + wakeInterval_;
    wake_.start(static_cast<int>(wakeInterval_), Qt::PreciseTimer, this);
}

void TimerClock::timerEvent(QTimerEvent* event) {
    if (event->timerId() != wake_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // Qt's millisecond clock and this one may round apart: a tick due within the next
    // millisecond is taken now rather than with a wakeup of its own.
    const qint64 now = clock_.elapsed() + 1;
    // Qt times the repeat from this timeout, unless it came a whole interval late: then from now.
    wakeDue_ += wakeInterval_;
    if (wakeDue_ <= now)
        wakeDue_ = -1;
    std::vector<ControlId> due;
    for (Running& timer : running_) {
        if (timer.due > now)
            continue;
        due.push_back(timer.id);
        timer.resting = false;
        // Ticks missed while the thread was busy are dropped, as Windows drops them; the timer
        // keeps its phase.
        timer.due += (now - timer.due) / timer.period * timer.period + timer.period;
    }
    rearm();
    tasks_.run();
    for (ControlId id : due) {
        // A handler of this round may have stopped a later timer.
        if (isRunning(id))
            tick_(id);
    }
}

} // namespace platform::qt
