#pragma once

#include "platform/Types.h"

struct App;

// The three panels: the list panel (列表框1, 列表框2 and the buttons under them), the slideshow
// panel 轮播外形框 and the settings panel 设置外形框. Each counts as open while its key control
// (列表框1, 轮播外形框, 设置外形框) is shown.

// Closes the three panels and hides the feedback line.
void HidePanels(App& app);
// The buttons under the lists take the visibility of their lists.
void SyncListButtons(App& app);
// Waits inside the calling handler, then closes a panel, named by its key control: 设置外形框,
// 轮播外形框, or 列表框1 for the list panel.
void DelayedHide(App& app, int milliseconds, platform::ControlId panel);

// Opening a panel from its side tab, menu entry or (list panel) the wheel closes the other two;
// closing one opens none.
void ToggleListPanel(App& app);
void ToggleSlideshowPanel(App& app);
void ToggleSettingsPanel(App& app);

// A left press on the window background closes every panel and empties the feedback line.
void HidePanelsOnClick(App& app);
