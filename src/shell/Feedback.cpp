/*
 * Keeps the growing log of messages and rebuilds the feedback line's caption from its tail.
 */
#include "shell/Feedback.h"

#include "shell/Form.h"
#include "state/App.h"

using namespace form;

void PushFeedback(App& app, std::string_view message) {
    app.state.feedbackLog.emplace_back(message);
    RefreshFeedbackLabel(app);
}

void LogHideAllAndEmptyFeedbackLine(App& app) {
    app.state.feedbackLog.emplace_back("一键隐藏");
    app.ui.setCaption(控制反馈标签, "");
}

void RefreshFeedbackLabel(App& app) {
    const std::vector<std::string>& log = app.state.feedbackLog;
    const std::size_t n = log.size();
    std::string caption;
    // `n` is unsigned, so n - 5 would wrap to a huge index for a shorter log; this branch keeps
    // such logs away from it.
    if (n < 5) {
        // An empty first line keeps the few messages near the bottom of the label.
        for (const std::string& message : log) {
            caption += "\r\n";
            caption += message;
        }
    } else {
        // With 7 messages this joins indices 2 to 6, oldest first.
        for (std::size_t i = n - 5; i < n; ++i) {
            if (i > n - 5)
                caption += "\r\n";
            caption += log[i];
        }
    }
    app.ui.setCaption(控制反馈标签, caption);
}
