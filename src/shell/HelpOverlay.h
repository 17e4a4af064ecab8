#pragma once

struct App;

// Shows or hides the four controls of the help overlay together, 帮助背景 first.
void SetHelpOverlayShown(App& app, bool shown);

// 帮助 clicked: closes every panel and the feedback line, then opens or closes the overlay.
void ToggleHelpOverlay(App& app);
// 我知道了 pressed: closes the overlay and leaves the panels alone.
void HideHelpOverlay(App& app);
// 更多标签 pressed: opens read.txt beside the executable with the desktop's program for it.
void OpenInstructions(App& app);
