#include "app/ProgramEntry.h"

#include "app/EventBindings.h"
#include "shell/Form.h"
#include "state/App.h"

namespace {
// The start routine of the program; it has nothing to do.
int StartRoutine() {
    return 0;
}
} // namespace

int ProgramEntry(platform::Toolkit& toolkit, platform::Player& player, std::string runDirectory,
                 std::string executableName) {
    App app(toolkit, player, std::move(runDirectory), std::move(executableName));
    InitAppState(app.state);
    // The state is released however the message loop ends.
    struct Release {
        AppState& state;
        ~Release() { ReleaseAppState(state); }
    } release{app.state};
    (void)StartRoutine();

    EventDispatcher events(app);
    toolkit.createWindow(form::MainWindowForm(), events);
    toolkit.runMessageLoop();
    return 0;
}
