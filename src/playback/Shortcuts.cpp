#include "playback/Shortcuts.h"

#include "playback/PlayerObjects.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "shell/HelpOverlay.h"
#include "shell/Panels.h"
#include "state/App.h"

using namespace form;

namespace {
constexpr int kEndKey = 35;
} // namespace

// Only the End key so far; every key renews the player objects and restarts the bars' timer.
void HandleShortcutKey(App& app, int keyCode, int /*modifiers*/) {
    RefreshPlayerObjects(app);
    app.ui.setTimerPeriod(窗口栏出现消失时钟, 20);
    if (keyCode == kEndKey) {
        HidePanels(app);
        SetHelpOverlayShown(app, false);
        LogHideAllAndEmptyFeedbackLine(app);
    }
}
