#include "shell/Idle.h"

#include "shell/Form.h"
#include "shell/Panels.h"
#include "state/App.h"

#include <cstdint>

using namespace form;

namespace {
constexpr std::int32_t kIdleAfterMilliseconds = 3000;
}

void IdleTick(App& app) {
    AppState& state = app.state;
    state.lastInputInfo.cbSize = sizeof(platform::LastInputInfo);
    // Both tick counts wrap at 2^32: their difference taken modulo 2^32 and read as signed stays
    // right across the wrap. A failed read keeps the last measurement.
    if (app.ui.getLastInputInfo(state.lastInputInfo))
        state.idleMilliseconds =
            static_cast<std::int32_t>(app.ui.getTickCount() - state.lastInputInfo.dwTime);

    if (state.idleMilliseconds > kIdleAfterMilliseconds) {
        HidePanels(app);
        app.ui.setTimerPeriod(窗口栏出现消失时钟, 0);
    } else {
        app.ui.setVisible(控制反馈标签, true);
    }
}
