#pragma once

#include <string_view>

struct App;

// Appends a message to the feedback log and shows the newest ones in the feedback line.
void PushFeedback(App& app, std::string_view message);
// Shows the newest messages of the log in 控制反馈标签: below an empty first line while there
// are fewer than five, exactly the newest five from five on.
void RefreshFeedbackLabel(App& app);
// The closing step of the hide-all operations (a press on the window background, the End key):
// "一键隐藏" goes into the log but the line is left empty until the next message refreshes it.
void LogHideAllAndEmptyFeedbackLine(App& app);
