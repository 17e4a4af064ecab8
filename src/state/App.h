#pragma once

#include "platform/Files.h"
#include "platform/IniService.h"
#include "platform/Player.h"
#include "platform/Text.h"
#include "platform/Toolkit.h"
#include "state/AppState.h"

#include <string>
#include <string_view>

// The program: its state together with the window toolkit, the player and the file services
// that the handlers reach the desktop through. The program makes exactly one; a test makes one
// per case, on the test doubles.
struct App {
    App(platform::Toolkit& toolkit, platform::Player& mediaPlayer, std::string runDir,
        std::string exeName)
        : ui(toolkit), player(mediaPlayer), runDir_(std::move(runDir)),
          exeName_(std::move(exeName)) {}

    platform::Toolkit& ui;
    platform::Player& player;
    platform::IniService ini;
    platform::FileSearch search;
    platform::Random random;
    AppState state;
    // Where the toolkit's events go (the event table's dispatcher); set when it is made, so that
    // a handler can hand an event on as if it had come from another control.
    platform::EventSink* events = nullptr;

    const std::string& runDirectory() const { return runDir_; }
    const std::string& executableName() const { return exeName_; }

    // runDirectory() plus a relative path whose parts are given with '/'.
    std::string pathInRunDirectory(std::string_view relative) const;
    std::string settingsFile() const { return pathInRunDirectory("config/set.ini"); }
    std::string libraryFile() const { return pathInRunDirectory("config/data.ini"); }

  private:
    std::string runDir_;
    std::string exeName_;
};
