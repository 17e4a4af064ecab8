#include "platform/qt/KeyInput.h"

#include "platform/qt/KeyCodes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace platform::qt {

KeyInput::KeyInput(QWidget* window, std::function<ControlId(QWidget*)> controlOf, RaiseEvent raise)
    : window_(window), controlOf_(std::move(controlOf)), raise_(std::move(raise)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyInput::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key reaches the native window first and is then passed along the widgets: taking it
    // at the window sees each press exactly once.
    auto* native = qobject_cast<QWindow*>(watched);
    if (native == nullptr)
        return false;
    while (native->parent() != nullptr)
        native = native->parent();
    if (native != window_->windowHandle())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    Event pressed;
    pressed.type = EventType::KeyDown;
    // The window's own focus widget gets the key, also while the window is not the active one
    // (where no window manager runs, no window ever is).
    pressed.control = controlOf_(window_->focusWidget());
    pressed.keyCode = virtualKeyCode(key);
    pressed.modifiers = modifierState(key.modifiers());
    raise_(pressed);
    return false;
}

} // namespace platform::qt
