#pragma once

// Notes the time of the user's last input to this program: the idle time where the desktop
// cannot tell the last input anywhere.

#include <QObject>

#include <cstdint>
#include <functional>
#include <utility>

namespace platform::qt {

class InputWatcher : public QObject {
  public:
    // Watches every input event of the application; clock gives the current tick count.
    explicit InputWatcher(std::function<std::uint32_t()> clock);
    std::uint32_t lastInputTick() const { return lastInputTick_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<std::uint32_t()> clock_;
    std::uint32_t lastInputTick_;
};

} // namespace platform::qt
