#pragma once

// The program hands picture bytes as spans that need not outlive the call.

#include "platform/Types.h"

#include <QByteArray>

namespace platform::qt {

inline QByteArray copyBytes(Bytes bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

} // namespace platform::qt
