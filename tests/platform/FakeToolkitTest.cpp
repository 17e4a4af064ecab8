#include "support/FakeToolkit.h"

#include "shell/Form.h"

#include <gtest/gtest.h>

namespace {

using namespace form;
using platform::EventType;

struct NoHandlers : platform::EventSink {
    void handleEvent(const platform::Event&) override {}
};

// The handlers of choice buttons read the state that the user's click has just given them.
TEST(FakeToolkitTest, AClickChangesAChoiceButtonBeforeItsEvent) {
    NoHandlers sink;
    testing_support::FakeToolkit ui;
    ui.createWindow(MainWindowForm(), sink);

    ui.fire(EventType::Click, 播放循环);
    EXPECT_TRUE(ui.isChecked(播放循环));
    EXPECT_FALSE(ui.isChecked(播放随机)); // the other radios of its panel
    EXPECT_FALSE(ui.isChecked(播放顺序));
    EXPECT_TRUE(ui.isChecked(顺序轮播)); // another panel's radios stay

    ui.fire(EventType::Click, 视频开关);
    EXPECT_TRUE(ui.isChecked(视频开关));
    ui.fire(EventType::Click, 视频开关);
    EXPECT_FALSE(ui.isChecked(视频开关));
}

} // namespace
