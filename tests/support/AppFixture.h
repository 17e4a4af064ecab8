#pragma once

#include "app/App.h"
#include "app/EventBindings.h"
#include "shell/Form.h"
#include "support/FakePlayer.h"
#include "support/FakeToolkit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace testing_support {

// One program on the test doubles, with a fresh folder of its own as the run directory.
// start() creates the main window, which runs the start-up sequence as in the program.
class AppFixture : public ::testing::Test {
  protected:
    AppFixture() : app(ui, player, dir.path(), "yueting"), events(app) {}

    void start() { ui.createWindow(form::MainWindowForm(), events); }

    // Writes a file below the run directory (folders made as needed).
    void writeFile(const std::string& relative, const std::string& content) {
        dir.write(relative, content);
    }
    std::string readFile(const std::string& relative) const { return dir.read(relative); }

    TempDir dir;
    FakeToolkit ui;
    FakePlayer player;
    App app;
    EventDispatcher events;
};

} // namespace testing_support
