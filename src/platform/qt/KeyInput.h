#pragma once

// Key presses on the main window, whichever of its widgets has the focus, become the key
// events of the window (or of the player control while that has the focus). The focused
// widget still gets the key, so a focused list box keeps moving its selection.

#include "platform/qt/MouseInput.h"

#include <QObject>

#include <functional>

class QWidget;

namespace platform::qt {

class KeyInput : public QObject {
  public:
    // `controlOf` names the control that a focused widget stands for, kWindow for the rest.
    KeyInput(QWidget* window, std::function<ControlId(QWidget* focus)> controlOf, RaiseEvent raise);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    std::function<ControlId(QWidget*)> controlOf_;
    RaiseEvent raise_;
};

} // namespace platform::qt
