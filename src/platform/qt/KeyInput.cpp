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

namespace {

// The keys that move or press inside a focused control. They are the window's alone: a list box
// that moved its selection, a combo box its row or a button that pressed itself on the same key
// would act a second time on a key that the window's handler has already answered.
bool isWindowOnlyKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

} // namespace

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
    return isWindowOnlyKey(key.key());
}

} // namespace platform::qt
