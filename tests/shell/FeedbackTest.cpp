/*
 * Checks how the message log in app.state becomes the caption of 控制反馈标签. PushFeedback appends a
 * message and rewrites the caption, while LogHideAllAndEmptyFeedbackLine appends one and leaves
 * the caption empty. Start-up logs a message of its own, so tests that check exact captions of
 * their own messages clear the log after start().
 */
#include "support/AppFixture.h"

#include "shell/Feedback.h"

#include <string>
#include <vector>

namespace {

using namespace form;
using testing_support::AppFixture;

class FeedbackTest : public AppFixture {
  protected:
    void startWithEmptyLog() {
        start();
        app.state.feedbackLog.clear();
    }
};

TEST_F(FeedbackTest, FirstStartShowsTheReadyMessageBelowAnEmptyLine) {
    start();
    EXPECT_EQ(ui.getCaption(控制反馈标签), "\r\n初始化完成");
}

struct CaptionCase {
    int messages;
    std::string caption;
};

TEST_F(FeedbackTest, LabelShowsFewMessagesBelowAnEmptyLineAndFromFiveOnExactlyTheNewestFive) {
    const std::vector<CaptionCase> cases = {
        {0, ""},
        {1, "\r\nm1"},
        {4, "\r\nm1\r\nm2\r\nm3\r\nm4"},
        {5, "m1\r\nm2\r\nm3\r\nm4\r\nm5"},
        {6, "m2\r\nm3\r\nm4\r\nm5\r\nm6"},
    };
    startWithEmptyLog();
    for (const CaptionCase& c : cases) {
        app.state.feedbackLog.clear();
        // The stale caption shows that the label is rewritten even with no messages, where it has
        // to become empty.
        ui.setCaption(控制反馈标签, "old");
        if (c.messages == 0)
            RefreshFeedbackLabel(app);
        for (int i = 1; i <= c.messages; ++i)
            PushFeedback(app, "m" + std::to_string(i));
        EXPECT_EQ(ui.getCaption(控制反馈标签), c.caption) << c.messages << " messages";
        // Only the caption is cut to five lines: after six messages m1 is gone from the label but
        // still in the log.
        EXPECT_EQ(app.state.feedbackLog.size(), static_cast<std::size_t>(c.messages));
    }
}

TEST_F(FeedbackTest, RefreshLeavesTheLineHiddenWhenItIsHidden) {
    startWithEmptyLog();
    ui.setVisible(控制反馈标签, false);
    PushFeedback(app, "播放a.mp3");
    EXPECT_FALSE(ui.isVisible(控制反馈标签));
    EXPECT_EQ(ui.getCaption(控制反馈标签), "\r\n播放a.mp3");
}

TEST_F(FeedbackTest, HideAllStepLogsWithoutShowingAndTheNextRefreshShowsIt) {
    startWithEmptyLog();
    PushFeedback(app, "初始化完成");
    LogHideAllAndEmptyFeedbackLine(app);
    EXPECT_EQ(ui.getCaption(控制反馈标签), "");
    EXPECT_EQ(app.state.feedbackLog.back(), "一键隐藏");
    PushFeedback(app, "弹出列表");
    // The caption is rebuilt from the log, so the step logged silently before appears now. Three
    // messages are fewer than five, hence the leading empty line.
    EXPECT_EQ(ui.getCaption(控制反馈标签), "\r\n初始化完成\r\n一键隐藏\r\n弹出列表");
}

} // namespace
