#include "app/ProgramEntry.h"

#include "app/EventBindings.h"
#include "shell/Form.h"
#include "state/App.h"

int ProgramEntry(platform::Toolkit& toolkit, platform::Player& player, std::string runDirectory,
                 std::string executableName) {
    App app(toolkit, player, std::move(runDirectory), std::move(executableName));
    InitAppState(app.state);
    // The state is released however the message loop ends.
    struct Release {
        AppState& state;
        ~Release() { ReleaseAppState(state); }
    } release{app.state};

    EventDispatcher events(app);
    // The window raises events until it is destroyed, so it goes before the dispatcher, also
    // when the loop ends some other way.
    struct Destroy {
        platform::Toolkit& toolkit;
        ~Destroy() { toolkit.destroyWindow(); }
    } destroy{toolkit};
    toolkit.createWindow(form::MainWindowForm(), events);
    toolkit.runMessageLoop();
    return 0;
}
