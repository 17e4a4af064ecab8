#include "app/ProgramExit.h"

#include "state/App.h"

void ExitProgram(App& app) {
    app.ui.destroyWindow();
}

void RestartProgram(App& app) {
    // Started directly with an empty argument list: no shell ever reads the path.
    app.ui.startProgram(app.pathInRunDirectory(app.executableName()), {});
    ExitProgram(app);
}
