#pragma once

// The entry to the Qt implementation for code that must not include Qt.

#include "platform/Toolkit.h"
#include "platform/VideoHost.h"

#include <memory>

namespace platform::qt {

// Creates the Qt application and a toolkit on it. Call once, before any other Qt use.
std::unique_ptr<Toolkit> createQtToolkit();

// The toolkit made by createQtToolkit, as the host of the player's video.
VideoHost& videoHostOf(Toolkit& toolkit);

} // namespace platform::qt
