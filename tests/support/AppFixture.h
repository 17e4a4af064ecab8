#pragma once

#include "app/EventBindings.h"
#include "shell/Form.h"
#include "state/App.h"
#include "support/FakePlayer.h"
#include "support/FakeToolkit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace testing_support {

// One program on the test doubles, with a fresh folder of its own as the run directory.
// start() creates the main window, which runs the start-up sequence as in the program.
class AppFixture : public ::testing::Test {
  protected:
    enum class RunDirectory {
        Usable,
        // A path that runs through a plain file: nothing can be created below it, not even as
        // root.
        Uncreatable,
    };

    AppFixture() : AppFixture(RunDirectory::Usable) {}
    explicit AppFixture(RunDirectory kind)
        : app(ui, player, runDirectory(kind), "yueting"), events(app) {}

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

  private:
    // Runs before app is made: dir, declared first, already exists.
    std::string runDirectory(RunDirectory kind) {
        if (kind == RunDirectory::Usable)
            return dir.path();
        dir.write("plain-file", "x");
        return dir.file("plain-file");
    }
};

} // namespace testing_support
