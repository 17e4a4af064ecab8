/*
 * Opens and closes the list, slideshow and settings panels, using the visibility of the controls
 * themselves as the state. The toggles read a panel's key control, flip that panel and, when
 * opening, hide the other two before pushing a message. HidePanels closes everything without a
 * message, so callers add their own.
 */
#include "shell/Panels.h"

#include "shell/Feedback.h"
#include "shell/Form.h"
#include "state/App.h"

using namespace form;

namespace {

void SetListPanelShown(App& app, bool shown) {
    for (Ctl control : {列表框1, 列表框2, 清空1, 清空2, 添加符号})
        app.ui.setVisible(control, shown);
}

void HideListBoxes(App& app) {
    app.ui.setVisible(列表框1, false);
    app.ui.setVisible(列表框2, false);
    // Must follow the two writes above, since the buttons copy the visibility the lists have now.
    SyncListButtons(app);
}

// The slideshow and the settings panel open and close alike: opening one closes the list panel
// and the other box.
void TogglePanelBox(App& app, Ctl box, Ctl otherBox, std::string_view openedMessage,
                    std::string_view closedMessage) {
    if (app.ui.isVisible(box)) {
        app.ui.setVisible(box, false);
        PushFeedback(app, closedMessage);
        return;
    }
    app.ui.setVisible(box, true);
    HideListBoxes(app);
    app.ui.setVisible(otherBox, false);
    PushFeedback(app, openedMessage);
}

} // namespace

void HidePanels(App& app) {
    for (Ctl control : {列表框1, 列表框2, 轮播外形框, 设置外形框, 控制反馈标签})
        app.ui.setVisible(control, false);
    SyncListButtons(app);
}

void SyncListButtons(App& app) {
    app.ui.setVisible(清空1, app.ui.isVisible(列表框1));
    app.ui.setVisible(清空2, app.ui.isVisible(列表框2));
    // 添加符号 belongs to the right-hand list, so it follows 列表框2 even when 列表框1 is shown alone.
    app.ui.setVisible(添加符号, app.ui.isVisible(列表框2));
}

void DelayedHide(App& app, int milliseconds, platform::ControlId panel) {
    app.ui.waitMilliseconds(milliseconds);
    // The list panel spans several controls, so its key control stands for them all; the other
    // panels are a single box.
    if (panel == 列表框1)
        HideListBoxes(app);
    else
        app.ui.setVisible(panel, false);
}

void ToggleListPanel(App& app) {
    if (app.ui.isVisible(列表框1)) {
        SetListPanelShown(app, false);
        PushFeedback(app, "隐藏列表");
        return;
    }
    SetListPanelShown(app, true);
    app.ui.setVisible(轮播外形框, false);
    app.ui.setVisible(设置外形框, false);
    PushFeedback(app, "弹出列表");
}

void ToggleSlideshowPanel(App& app) {
    TogglePanelBox(app, 轮播外形框, 设置外形框, "弹出轮播控制台", "隐藏轮播控制台");
}

void ToggleSettingsPanel(App& app) {
    TogglePanelBox(app, 设置外形框, 轮播外形框, "弹出设置控制台", "隐藏设置控制台");
}

void HidePanelsOnClick(App& app) {
    HidePanels(app);
    LogHideAllAndEmptyFeedbackLine(app);
}
