// Captions, colours, pictures, timers, checked states and bars of the controls. A write that
// changes nothing does nothing (no repaint), and no write raises an event.

#include "platform/qt/QtToolkit.h"

#include "platform/qt/ControlLook.h"
#include "platform/qt/MainWindow.h"
#include "platform/qt/PictureButton.h"
#include "platform/qt/QtBytes.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TimerClock.h"

#include <QAbstractButton>
#include <QProgressBar>
#include <QSignalBlocker>

#include <algorithm>

namespace platform::qt {

namespace {

// The two getters below answer with these while a control's colour is unset. Reading one does not
// store it, so the control keeps no colour of its own.
constexpr Colour kDefaultTextColour = 0x00000000;
constexpr Colour kDefaultBackColour = 0x00FFFFFF;

} // namespace

// The window's title is read from the widget and is empty while no window exists. A control
// answers from its record, not from what its widget displays.
std::string QtToolkit::getCaption(ControlId id) const {
    if (id == kWindow)
        return window_ ? window_->windowTitle().toStdString() : std::string();
    return control(id).caption;
}

void QtToolkit::setCaption(ControlId id, std::string_view text) {
    if (id == kWindow) {
        if (window_)
            window_->setWindowTitle(toQString(text));
        return;
    }
    QtControl& c = control(id);
    if (c.caption == text)
        return;
    // The record is updated first, because showCaption is handed only the control and has to find
    // the new text there.
    c.caption = std::string(text);
    showCaption(c);
}

Colour QtToolkit::getTextColor(ControlId id) const {
    return control(id).textColor.value_or(kDefaultTextColour);
}

void QtToolkit::setTextColor(ControlId id, Colour colour) {
    QtControl& c = control(id);
    // An unset colour equals no value, so the first write is stored and shown even when it is the
    // default, such as 0x00000000 for the text.
    if (c.textColor == colour)
        return;
    c.textColor = colour;
    showColours(c);
}

Colour QtToolkit::getBackColor(ControlId id) const {
    return control(id).backColor.value_or(kDefaultBackColour);
}

void QtToolkit::setBackColor(ControlId id, Colour colour) {
    QtControl& c = control(id);
    if (c.backColor == colour)
        return;
    c.backColor = colour;
    showColours(c);
}

void QtToolkit::setNormalPicture(ControlId id, Bytes png) {
    // The kind is checked before the cast, which verifies nothing at run time, and before
    // widget(), which throws for a control without one. Other kinds ignore the picture.
    if (control(id).kind == ControlKind::PictureButton)
        static_cast<PictureButton&>(widget(id)).setNormalPicture(copyBytes(png));
}

void QtToolkit::setHotPicture(ControlId id, Bytes png) {
    if (control(id).kind == ControlKind::PictureButton)
        static_cast<PictureButton&>(widget(id)).setHotPicture(copyBytes(png));
}

int QtToolkit::getTimerPeriod(ControlId id) const {
    return control(id).timerPeriod;
}

void QtToolkit::setTimerPeriod(ControlId id, int milliseconds) {
    QtControl& c = control(id);
    if (c.kind != ControlKind::Timer)
        return;
    // A negative period counts as zero, which stops the timer: -5 is stored as 0.
    milliseconds = std::max(0, milliseconds);
    // The same period leaves a running countdown alone: constant mouse movement sets the
    // title-bar timer to 20 ms all the time and must not keep postponing its ticks.
    if (milliseconds == c.timerPeriod && (milliseconds == 0 || timers_->isRunning(id)))
        return;
    // The period is recorded even once the window is destroyed, when the clock is no longer
    // started, so getTimerPeriod still answers with the last value set.
    c.timerPeriod = milliseconds;
    if (milliseconds == 0)
        timers_->stop(id);
    else if (!destroyed_)
        timers_->start(id, milliseconds);
}

// The rest goes to the clock alone. The recorded period stays, so getTimerPeriod does not report
// the length of the rest.
void QtToolkit::restTimer(ControlId id, int milliseconds) {
    if (control(id).kind == ControlKind::Timer)
        timers_->rest(id, milliseconds);
}

bool QtToolkit::isChecked(ControlId id) const {
    const QtControl& c = control(id);
    if (c.kind != ControlKind::CheckBox && c.kind != ControlKind::RadioButton)
        return false;
    return static_cast<const QAbstractButton&>(widget(id)).isChecked();
}

void QtToolkit::setChecked(ControlId id, bool checked) {
    const QtControl& c = control(id);
    if (c.kind != ControlKind::CheckBox && c.kind != ControlKind::RadioButton)
        return;
    auto& button = static_cast<QAbstractButton&>(widget(id));
    // QAbstractButton emits toggled when its state changes; the blocker holds this button's
    // signals back until the method returns.
    const QSignalBlocker quiet(button);
    button.setChecked(checked);
}

int QtToolkit::getBarPosition(ControlId id) const {
    if (control(id).kind != ControlKind::ProgressBar)
        return 0;
    return static_cast<const QProgressBar&>(widget(id)).value();
}

void QtToolkit::setBarPosition(ControlId id, int position) {
    const QtControl& c = control(id);
    if (c.kind != ControlKind::ProgressBar)
        return;
    auto& bar = static_cast<QProgressBar&>(widget(id));
    // QProgressBar ignores a value outside its range, so an unclamped one would leave the bar
    // where it was. With a range of 0 to 100, 130 shows as 100 and -5 as 0.
    const int held = std::clamp(position, c.barMinimum, c.barMaximum);
    if (bar.value() != held)
        bar.setValue(held);
}

} // namespace platform::qt
