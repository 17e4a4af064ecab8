#pragma once

// Turns the mouse and wheel input of the widgets into the events of their controls: moves,
// presses and releases of the left and right buttons, clicks, double clicks and the wheel, with
// the position from the control's top-left corner.

#include "platform/Event.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <unordered_map>

class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace platform::qt {

using RaiseEvent = std::function<void(const Event& event)>;

struct MouseOptions {
    // A left release inside the control after a press on it is a click. Check boxes and radio
    // buttons raise theirs themselves, after their checked state has changed.
    bool raisesClick = true;
    // The right button is the program's alone: a list box does not select the row under it.
    bool keepsRightButton = false;
};

class MouseInput : public QObject {
  public:
    explicit MouseInput(RaiseEvent raise);

    // Reports the input that `source` receives as events of `control`. `source` is the
    // control's widget or a part of it (the viewport of a list box).
    void watch(QWidget* source, ControlId control, QWidget* controlWidget, MouseOptions options);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Watched {
        ControlId control;
        QWidget* controlWidget;
        MouseOptions options;
    };

    bool handleMouse(QObject* source, const Watched& watched, const QMouseEvent& event);
    void handleWheel(QObject* source, const Watched& watched, const QWheelEvent& event);
    void releaseHidden(QObject* source, const Watched& watched);
    Event eventAt(QObject* source, const Watched& watched, EventType type, QPointF position,
                  Qt::KeyboardModifiers modifiers) const;

    RaiseEvent raise_;
    std::unordered_map<QObject*, Watched> watched_;
    QPointer<QObject> pressed_; // where the left button went down
};

} // namespace platform::qt
