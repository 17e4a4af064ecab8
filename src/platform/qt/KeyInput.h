#pragma once

// Key presses on the main window, whichever of its widgets has the focus, become the key
// events of the window (or of the player control while that has the focus). They are taken at
// the native window, before any widget sees them. The arrows, the page keys, Home, End and Space
// end there; the focused widget gets every other key (a list box still finds a row by its first
// letter, Tab still moves the focus).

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
