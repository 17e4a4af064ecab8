#pragma once

// Puts a control's caption, colours and font into its widget, the same way at creation and at
// every later write.

#include "platform/FormDescription.h"
#include "platform/qt/QtControl.h"

#include <QFont>

namespace platform::qt {

// The toolkit's default font: the desktop's CJK face at the size of a Windows dialog font.
QFont defaultFont();
QFont controlFont(const FontSpec& spec);

void showCaption(QtControl& control);
void showColours(QtControl& control);

} // namespace platform::qt
