#pragma once

// Texts are UTF-8 in the program and UTF-16 in Qt.

#include <QString>

#include <string_view>

namespace platform::qt {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace platform::qt
