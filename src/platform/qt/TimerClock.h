#pragma once

// The form's timers, all run off one Qt timer. A timer whose period is a multiple of 10 ms ticks
// on a 10 ms grid of one clock, so the timers that are due at the same moment (the 10 ms
// progress tick and the 20 ms title-bar tick every other time) share one wakeup of the GUI
// thread instead of each waking it on a phase of its own. Windows, too, fires its timers on
// the system's clock tick.

#include "platform/Types.h"
#include "platform/qt/TickTasks.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <vector>

namespace platform::qt {

class TimerClock final : public QObject {
  public:
    // The tasks wait for the ticks of timers of up to kShortPeriod ms.
    TimerClock(std::function<void(ControlId)> tick, TickTasks& tasks);
    ~TimerClock() override;
    static constexpr int kShortPeriod = 20;

    // Starts the timer's countdown anew; a period of 0 or less stops it.
    void start(ControlId id, int milliseconds);
    void stop(ControlId id);
    void stopAll();
    bool isRunning(ControlId id) const;
    // The timer's ticks within the next `milliseconds` may be left out: whoever asks knows
    // they would change nothing unless something happens first, and then calls endRests. The
    // timer keeps its phase, and its first tick after the rest is on its own grid.
    void rest(ControlId id, int milliseconds);
    // Something has happened: every resting timer ticks again from its next tick on.
    void endRests();

  protected:
    void timerEvent(QTimerEvent* event) override;

  private:
    struct Running {
        ControlId id;
        int period;
        qint64 due;           // on clock_
        bool resting = false; // due has been moved past ticks left out
    };
    std::vector<Running>::iterator find(ControlId id);
    void rearm();

    std::function<void(ControlId)> tick_;
    TickTasks& tasks_;
    std::vector<Running> running_; // in the order started
    bool anyResting_ = false; // some timer may be resting
    QElapsedTimer clock_;
    QBasicTimer wake_;
    // wake_ repeats with this interval; its next timeout on clock_, or -1 when it must be re-armed.
    qint64 wakeInterval_ = 0;
    qint64 wakeDue_ = -1;
};

} // namespace platform::qt
