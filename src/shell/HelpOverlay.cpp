#include "shell/HelpOverlay.h"

#include "platform/Files.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "shell/Panels.h"
#include "state/App.h"

using namespace form;

void SetHelpOverlayShown(App& app, bool shown) {
    for (Ctl control : {帮助背景, 帮助文字, 我知道了, 更多标签})
        app.ui.setVisible(control, shown);
}

void ToggleHelpOverlay(App& app) {
    HidePanels(app);
    // The message lands in the hidden feedback line and shows once the line is shown again.
    if (app.ui.isVisible(帮助背景)) {
        SetHelpOverlayShown(app, false);
        PushFeedback(app, "隐藏帮助窗口");
    } else {
        SetHelpOverlayShown(app, true);
        PushFeedback(app, "弹出帮助窗口");
    }
}

void HideHelpOverlay(App& app) {
    PushFeedback(app, "隐藏帮助窗口");
    for (Ctl control : {更多标签, 帮助文字, 帮助背景, 我知道了})
        app.ui.setVisible(control, false);
}

void OpenInstructions(App& app) {
    const std::string path = app.pathInRunDirectory("read.txt");
    if (platform::fileExists(path))
        app.ui.shellOpen(path); // a shell that fails to open it is not reported
    else
        app.ui.messageBox("详细操作说明丢失！", platform::MessageButtons::Ok);
}
