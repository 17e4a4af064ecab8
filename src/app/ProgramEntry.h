#pragma once

#include "platform/Player.h"
#include "platform/Toolkit.h"

#include <string>

// Creates the program's state and its main window, runs the message loop until the window is
// destroyed and releases the state. The exit code is 0 in every case.
int ProgramEntry(platform::Toolkit& toolkit, platform::Player& player, std::string runDirectory,
                 std::string executableName);
