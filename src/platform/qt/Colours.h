#pragma once

// Colours cross between the program's COLORREF values (0x00BBGGRR, red in the low byte) and
// Qt's QColor. The high byte carries no colour: 0xFFFFFFFF, the value of a failed screen read,
// paints as white and 0xFF000000 as black.

#include "platform/Types.h"

#include <QColor>

namespace platform::qt {

inline QColor toQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

inline Colour toColour(const QColor& colour) {
    return static_cast<Colour>(colour.red()) | (static_cast<Colour>(colour.green()) << 8) |
           (static_cast<Colour>(colour.blue()) << 16);
}

} // namespace platform::qt
