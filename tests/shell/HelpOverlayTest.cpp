/*
 * Opens and closes the help overlay through 帮助, 我知道了 and 更多标签 and checks what else each of them
 * touches. The four controls in kOverlay have to appear and vanish together, so overlayShown()
 * counts them: 4 is open, 0 is closed, and anything between is a half-open overlay. 帮助 is fired
 * with Click, the two labels with LeftDown.
 */
#include "support/AppFixture.h"

#include <vector>

namespace {

using namespace form;
using platform::EventType;
using testing_support::AppFixture;

const std::vector<Ctl> kOverlay = {帮助背景, 帮助文字, 我知道了, 更多标签};

class HelpOverlayTest : public AppFixture {
  protected:
    void SetUp() override { start(); }

    int overlayShown() const {
        int shown = 0;
        for (Ctl c : kOverlay)
            shown += ui.isVisible(c) ? 1 : 0;
        return shown;
    }
};

TEST_F(HelpOverlayTest, HelpButtonClosesPanelsAndLineThenOpensOrClosesTheOverlay) {
    // The first round opens the overlay and the second closes it. The panels are shown again each
    // time, because both directions have to close them.
    for (const char* expected : {"弹出帮助窗口", "隐藏帮助窗口"}) {
        ui.setVisible(列表框1, true);
        ui.setVisible(列表框2, true);
        ui.setVisible(清空2, true);
        ui.setVisible(设置外形框, true);
        ui.setVisible(控制反馈标签, true);
        // Must be read before the click, which reverses it.
        const bool wasOpen = ui.isVisible(帮助背景);
        ui.fire(EventType::Click, 帮助);
        EXPECT_EQ(overlayShown(), wasOpen ? 0 : 4) << expected;
        EXPECT_FALSE(ui.isVisible(列表框1));
        EXPECT_FALSE(ui.isVisible(列表框2));
        EXPECT_FALSE(ui.isVisible(清空2));
        EXPECT_FALSE(ui.isVisible(设置外形框));
        EXPECT_FALSE(ui.isVisible(控制反馈标签));
        EXPECT_EQ(app.state.feedbackLog.back(), expected);
        // The line is hidden at this point, yet its caption has to carry the new message.
        EXPECT_NE(ui.getCaption(控制反馈标签).find(expected), std::string::npos);
    }
}

TEST_F(HelpOverlayTest, IKnowClosesTheOverlayAndLeavesPanelsAndLineAsTheyAre) {
    ui.fire(EventType::Click, 帮助);
    ui.fire(EventType::LeftDown, 轮播);
    // The click on 帮助 hid the line, so it is shown by hand to prove that 我知道了 leaves it alone.
    ui.setVisible(控制反馈标签, true);
    ui.fire(EventType::LeftDown, 我知道了);
    EXPECT_EQ(overlayShown(), 0);
    EXPECT_TRUE(ui.isVisible(轮播外形框));
    EXPECT_TRUE(ui.isVisible(控制反馈标签));
    EXPECT_EQ(app.state.feedbackLog.back(), "隐藏帮助窗口");
}

TEST_F(HelpOverlayTest, MoreOpensReadTxtBesideTheProgramWithTheDesktopsProgram) {
    writeFile("read.txt", "说明");
    ui.fire(EventType::Click, 帮助);
    // Counted after the click on 帮助, which logs a message itself, so the later comparison covers
    // only the press on 更多标签.
    const std::size_t logged = app.state.feedbackLog.size();
    ui.fire(EventType::LeftDown, 更多标签);
    EXPECT_EQ(ui.shellOpened, std::vector<std::string>{dir.file("read.txt")});
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(app.state.feedbackLog.size(), logged);
    EXPECT_EQ(overlayShown(), 4);
}

TEST_F(HelpOverlayTest, MoreWithoutReadTxtSaysSoInAnUntitledOkBoxAndChangesNothing) {
    ui.fire(EventType::Click, 帮助);
    const std::size_t logged = app.state.feedbackLog.size();
    ui.fire(EventType::LeftDown, 更多标签);
    EXPECT_TRUE(ui.shellOpened.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "详细操作说明丢失！");
    EXPECT_EQ(ui.messages[0].buttons, platform::MessageButtons::Ok);
    // The title has to be absent, which is not the same as an empty string.
    EXPECT_FALSE(ui.messages[0].title.has_value());
    EXPECT_EQ(app.state.feedbackLog.size(), logged);
    EXPECT_EQ(overlayShown(), 4);
}

} // namespace
