#include "platform/qt/MouseInput.h"

#include "platform/qt/KeyCodes.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace platform::qt {

MouseInput::MouseInput(RaiseEvent raise) : raise_(std::move(raise)) {}

void MouseInput::watch(QWidget* source, ControlId control, QWidget* controlWidget,
                       MouseOptions options) {
    watched_[source] = Watched{control, controlWidget, options};
    source->setMouseTracking(true);
    source->installEventFilter(this);
}

bool MouseInput::eventFilter(QObject* object, QEvent* event) {
    const auto found = watched_.find(object);
    if (found == watched_.end())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return handleMouse(object, found->second, static_cast<const QMouseEvent&>(*event));
    case QEvent::Wheel:
        handleWheel(object, found->second, static_cast<const QWheelEvent&>(*event));
        return false;
    case QEvent::Hide:
        if (object == pressed_)
            releaseHidden(object, found->second);
        return false;
    default:
        return false;
    }
}

bool MouseInput::handleMouse(QObject* source, const Watched& watched, const QMouseEvent& event) {
    const auto raiseAt = [&](EventType type) {
        raise_(eventAt(source, watched, type, event.position(), event.modifiers()));
    };
    const bool right = event.button() == Qt::RightButton;
    const bool left = event.button() == Qt::LeftButton;
    switch (event.type()) {
    case QEvent::MouseMove:
        raiseAt(EventType::MouseMove);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is a press as well, so that every release has
        // its press and a quick second click on a button still counts.
        if (left) {
            pressed_ = source;
            raiseAt(EventType::LeftDown);
            if (event.type() == QEvent::MouseButtonDblClick)
                raiseAt(EventType::DoubleClick);
        } else if (right) {
            raiseAt(EventType::RightDown);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (left) {
            const bool clicked = pressed_ == source;
            pressed_ = nullptr;
            raiseAt(EventType::LeftUp);
            const QPoint at = static_cast<QWidget*>(source)->mapTo(watched.controlWidget,
                                                                   event.position().toPoint());
            if (clicked && watched.options.raisesClick &&
                watched.controlWidget->rect().contains(at))
                raiseAt(EventType::Click);
        } else if (right) {
            raiseAt(EventType::RightUp);
        }
        break;
    default:
        break;
    }
    return right && watched.options.keepsRightButton;
}

// A control hidden while the left button is held on it, alone or with its window, never gets
// the release: the X server ends the press there. Its release comes now, without a click, so that
// what the press started (a held volume button) does not run on by itself.
void MouseInput::releaseHidden(QObject* source, const Watched& watched) {
    pressed_ = nullptr;
    const QPointF at = static_cast<QWidget*>(source)->mapFromGlobal(QCursor::pos());
    raise_(eventAt(source, watched, EventType::LeftUp, at, Qt::NoModifier));
}

void MouseInput::handleWheel(QObject* source, const Watched& watched, const QWheelEvent& event) {
    const int delta = event.angleDelta().y();
    if (delta == 0)
        return;
    Event wheel = eventAt(source, watched, EventType::Wheel, event.position(), event.modifiers());
    wheel.wheelDelta = delta;
    raise_(wheel);
}

Event MouseInput::eventAt(QObject* source, const Watched& watched, EventType type, QPointF position,
                          Qt::KeyboardModifiers modifiers) const {
    const QPoint at =
        static_cast<QWidget*>(source)->mapTo(watched.controlWidget, position.toPoint());
    Event event;
    event.type = type;
    event.control = watched.control;
    event.x = at.x();
    event.y = at.y();
    event.modifiers = modifierState(modifiers);
    return event;
}

} // namespace platform::qt
