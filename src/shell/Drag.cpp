#include "shell/Drag.h"

#include "shell/Feedback.h"
#include "shell/Form.h"
#include "state/App.h"

using namespace form;

namespace {
constexpr int kDragTickMilliseconds = 10;
}

void BeginWindowDrag(App& app, int x, int y) {
    PushFeedback(app, "开始移动主窗口");
    if (app.ui.getWindowPlacement() == platform::PlacementMaximised)
        return;
    app.ui.setTimerPeriod(启动窗口移动时钟, kDragTickMilliseconds);
    app.state.dragOffsetX = x;
    app.state.dragOffsetY = y;
}

// The mouse's y is read after the left has been set, as two separate moves.
void DragWindowTick(App& app) {
    app.ui.setLeft(MainWindow, app.ui.getMouseX() - app.state.dragOffsetX);
    app.ui.setTop(MainWindow, app.ui.getMouseY() - app.state.dragOffsetY);
}

void EndWindowDrag(App& app) {
    PushFeedback(app, "结束移动主窗口");
    app.ui.setTimerPeriod(启动窗口移动时钟, 0);
}
