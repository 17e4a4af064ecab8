/*
 * Filters events at the application object, where they pass before their receivers get them, and
 * stores the clock's tick at each user input. One input may pass several times, for the window and
 * its widget, which merely stores the tick again.
 */
#include "platform/qt/InputWatcher.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform::qt {

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
        return true;
    default:
        return false;
    }
}

} // namespace

// The program counts as touched when it starts, as a desktop session does when it begins.
InputWatcher::InputWatcher(std::function<std::uint32_t()> clock)
    : clock_(std::move(clock)), lastInputTick_(clock_()) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool InputWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (isUserInput(event->type()))
        lastInputTick_ = clock_();
    // The base class returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace platform::qt
