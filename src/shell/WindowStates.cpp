#include "shell/WindowStates.h"

#include "shell/Feedback.h"
#include "shell/Form.h"
#include "shell/Layout.h"
#include "state/App.h"

using namespace form;

void ToggleMaximized(App& app) {
    if (app.ui.getWindowPlacement() == platform::PlacementNormal) {
        app.ui.setWindowPlacement(platform::PlacementMaximised);
        LayoutWindow(app);
        PushFeedback(app, "最大化主窗口");
    } else {
        app.ui.setWindowPlacement(platform::PlacementNormal);
        LayoutWindow(app);
        PushFeedback(app, "恢复主窗口");
    }
}

void MinimizeMainWindow(App& app) {
    PushFeedback(app, "最小化主窗口");
    app.ui.setWindowPlacement(platform::PlacementMinimised);
}

void HideMainWindow(App& app) {
    PushFeedback(app, "关闭主窗口");
    // Where the desktop has no notification area the toolkit minimises instead, so that the
    // window can always be brought back.
    app.ui.setVisible(MainWindow, false);
    app.ui.setShownInTaskbar(false);
}
