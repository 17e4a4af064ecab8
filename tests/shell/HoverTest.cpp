/*
 * Fires MouseMove over single controls and checks which colours change. Labels switch between
 * fixed text colours, while the side tabs and 窗口栏 get their background from the screen pixel 30
 * right and 30 down from the window's corner. The controls under test are first painted in kJunk,
 * so one that still has it was not touched.
 */
#include "support/AppFixture.h"

#include <string>
#include <vector>

namespace {

using namespace form;
using platform::Colour;
using platform::EventType;
using testing_support::AppFixture;

constexpr Colour kJunk = 0x00123456;
constexpr Colour kCyan = 0x00FFFF00;
constexpr Colour kGreen = 0x0054BD11;   // rgb(17, 189, 84)
constexpr Colour kDarkRed = 0x000606C8; // rgb(200, 6, 6)
constexpr Colour kGrey = 0x00909097;    // rgb(151, 144, 144)
constexpr Colour kUnderWindow = 0x00ABCDEF;

const std::vector<Ctl> kTextColoured = {我知道了, 更多标签, 添加图片, 上一首, 下一首};
const std::vector<Ctl> kBackColoured = {列表, 轮播, 设置, 窗口栏};

class HoverTest : public AppFixture {
  protected:
    void SetUp() override {
        start();
        // Only the point 30 pixels into the window from its top-left corner has the colour.
        ui.screenPixel = [this](int x, int y) {
            // A sample taken anywhere else gives kJunk + 1, which equals neither the expected
            // colour nor the untouched one and so fails both kinds of check.
            return x == ui.getLeft(MainWindow) + 30 && y == ui.getTop(MainWindow) + 30
                       ? kUnderWindow
                       : kJunk + 1;
        };
        for (Ctl c : kTextColoured)
            ui.setTextColor(c, kJunk);
        for (Ctl c : kBackColoured)
            ui.setBackColor(c, kJunk);
    }
};

// The window background and the video view alike.
TEST_F(HoverTest, MouseOverTheWindowPutsColoursBackAndWakesTheTitleBar) {
    for (Ctl over : {MainWindow, 播放器1}) {
        SCOPED_TRACE(over);
        // Called again by hand so that the second round starts from kJunk and not from the colours
        // the first round left.
        SetUp();
        const Colour textBefore = ui.getTextColor(列表);
        // Stopped first, so the period of 20 can only come from the mouse move.
        ui.setTimerPeriod(窗口栏出现消失时钟, 0);
        ui.fire(EventType::MouseMove, over);
        for (Ctl c : kBackColoured)
            EXPECT_EQ(ui.getBackColor(c), kUnderWindow) << c;
        EXPECT_EQ(ui.getTextColor(我知道了), kCyan);
        EXPECT_EQ(ui.getTextColor(更多标签), kCyan);
        EXPECT_EQ(ui.getTextColor(上一首), kGreen);
        EXPECT_EQ(ui.getTextColor(下一首), kGreen);
        // The window does not restore this label; moving over 轮播外形框 does, as the label test below
        // checks.
        EXPECT_EQ(ui.getTextColor(添加图片), kJunk);
        EXPECT_EQ(ui.getTextColor(列表), textBefore);
        EXPECT_EQ(ui.getTimerPeriod(窗口栏出现消失时钟), 20);
    }
}

struct TextCase {
    Ctl over;
    std::vector<std::pair<Ctl, Colour>> changed; // every other text colour stays
};

TEST_F(HoverTest, LabelsLightUpAndTheirBackgroundsPutThemBack) {
    const std::vector<TextCase> cases = {
        {我知道了, {{我知道了, 0x00FFFFFF}}},
        {更多标签, {{更多标签, 0x00FFFFFF}}},
        {添加图片, {{添加图片, 0x000000FF}}},
        {上一首, {{上一首, kDarkRed}}},
        {下一首, {{下一首, kDarkRed}}},
        {轮播外形框, {{添加图片, kCyan}}},
        {帮助背景, {{我知道了, kCyan}, {更多标签, kCyan}}},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.over);
        for (Ctl label : kTextColoured)
            ui.setTextColor(label, kJunk);
        ui.fire(EventType::MouseMove, c.over);
        for (Ctl label : kTextColoured) {
            // Labels not listed for the case must keep kJunk. Over 帮助背景, for example, 我知道了 and
            // 更多标签 are expected in cyan and the other three unchanged.
            Colour expected = kJunk;
            for (const auto& [changed, colour] : c.changed)
                if (changed == label)
                    expected = colour;
            EXPECT_EQ(ui.getTextColor(label), expected) << label;
        }
    }
}

TEST_F(HoverTest, SideTabUnderTheMouseTurnsGreyTheOthersTakeTheScreenColour) {
    for (Ctl tab : {列表, 轮播, 设置}) {
        SCOPED_TRACE(tab);
        // Without this reset the grey and sampled backgrounds of the previous round would remain,
        // and a tab that was never written could pass.
        for (Ctl c : kBackColoured)
            ui.setBackColor(c, kJunk);
        ui.fire(EventType::MouseMove, tab);
        for (Ctl other : {列表, 轮播, 设置})
            EXPECT_EQ(ui.getBackColor(other), other == tab ? kGrey : kUnderWindow) << other;
        // 窗口栏 shares the sampled colour when the mouse is over the window, but a move over a side
        // tab must leave it alone.
        EXPECT_EQ(ui.getBackColor(窗口栏), kJunk);
    }
}

} // namespace
