#pragma once

// Builds the controls of a form inside the main window: a widget (or a timer) per control with
// its place, texts, colours, font, states and pictures as the form gives them, stacked so that
// the controls listed first are drawn in front, and wired to raise the controls' events.

#include "platform/FormDescription.h"
#include "platform/qt/MouseInput.h"
#include "platform/qt/QtControl.h"

class QWidget;

namespace platform::qt {

ControlTable buildControls(const FormDescription& form, QWidget& window, MouseInput& mouse,
                           const RaiseEvent& raise);

} // namespace platform::qt
