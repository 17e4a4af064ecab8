/*
 * Checks the fixed description that MainWindowForm() returns, without starting the application:
 * control order, parents, timers, menu, help text and colours. Ids are one-based positions in the
 * control list, so id n is found at index n - 1, and both specOf() and the parent check depend on
 * that.
 */
#include "shell/Form.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace form;
using platform::ControlKind;

TEST(FormTest, HoldsEveryControlOnceInFrontToBackOrder) {
    const platform::FormDescription& f = MainWindowForm();
    ASSERT_EQ(f.controls.size(), 56u);
    // Ids must run without gaps: index 0 holds id 1 and index 55 holds id 56. A control moved
    // within the list without a new id fails here.
    for (std::size_t i = 0; i < f.controls.size(); ++i)
        EXPECT_EQ(f.controls[i].id, static_cast<int>(i) + 1) << f.controls[i].name;
    // Children of a panel lie inside it.
    for (const platform::ControlSpec& c : f.controls) {
        if (c.parent != MainWindow) {
            EXPECT_EQ(f.controls[static_cast<std::size_t>(c.parent) - 1].kind,
                      ControlKind::ShapeBox)
                << c.name;
        }
    }
}

TEST(FormTest, StartsOnlyTheTwoTimersThatRunFromCreation) {
    // Comparing the whole set of names catches a timer that is missing as well as one that should
    // not run yet.
    std::set<std::string_view> running;
    for (const platform::ControlSpec& c : MainWindowForm().controls)
        if (c.kind == ControlKind::Timer && c.timerPeriod != 0)
            running.insert(c.name);
    EXPECT_EQ(running, (std::set<std::string_view>{"窗口栏出现消失时钟", "空闲时钟"}));
}

TEST(FormTest, MenuHasTenItemsWithOnlyTheFirstTwoHidden) {
    const platform::FormDescription& f = MainWindowForm();
    ASSERT_EQ(f.menu.size(), 10u);
    for (const platform::MenuItemSpec& item : f.menu)
        EXPECT_EQ(item.shown, item.id != menu::显示主窗口 && item.id != menu::关闭主窗口)
            << item.caption;
    EXPECT_EQ(f.menuCaption, "菜单");
}

const platform::ControlSpec& specOf(Ctl id) {
    // Turns the one-based id into an index; at() throws for an id outside the list instead of
    // reading past its end.
    return MainWindowForm().controls.at(static_cast<std::size_t>(id) - 1);
}

// Splits at each "\r\n" and keeps empty pieces, so "\r\na" gives "" and "a", and a trailing break
// gives a last empty line. The results are views into the text, which must outlive them.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find("\r\n", from);
        // On the last line end is npos, and the huge length is cut by substr to whatever text
        // remains.
        lines.push_back(text.substr(from, end - from));
        if (end == std::string_view::npos)
            return lines;
        from = end + 2;
    }
}

TEST(FormTest, HelpTextHasItsNineLines) {
    // The comparison is exact, so lines made only of spaces must keep their number of spaces.
    const std::vector<std::string_view> expected = {
        "",
        "      ",
        "信息： ",
        "      一款简约风格的音乐播放软件",
        "     ",
        "作者：",
        "      青禾小唱   木棉社区",
        "      版本：1.0",
        "  ",
    };
    EXPECT_EQ(linesOf(specOf(帮助文字).text), expected);
}

// Only these controls have colours of their own; every other one has the toolkit's.
TEST(FormTest, ColoursAreTheFormsAndNoOthers) {
    using Colour = std::optional<platform::Colour>;
    // The bytes run blue, green, red from high to low, so cyan 0x00FFFF00 is full blue and green
    // with no red.
    constexpr platform::Colour white = 0x00FFFFFF, black = 0, cyan = 0x00FFFF00, teal = 0x00808000,
                               green = 0x0054BD11, grey = 0x00606060;
    // Each pair is text colour, then background, and {} means that the control sets none. That
    // differs from black, which is an optional holding 0.
    const std::map<Ctl, std::pair<Colour, Colour>> coloured = {
        {音量减, {white, {}}},
        {音量加, {white, {}}},
        {静音, {white, {}}},
        {音量标签, {black, {}}},
        {透明度标签, {black, {}}},
        {周期标签, {white, {}}},
        {图片分数, {0x0000FF00, {}}},
        {添加图片, {cyan, {}}},
        {下一首, {green, {}}},
        {上一首, {green, {}}},
        {控制反馈标签, {white, {}}},
        {我知道了, {cyan, {}}},
        {帮助文字, {white, {}}},
        {更多标签, {cyan, teal}},
        {帮助背景, {{}, teal}},
        {列表, {white, cyan}},
        {轮播, {white, cyan}},
        {设置, {white, cyan}},
        {窗口栏, {white, grey}},
        {歌曲长度标签, {white, 0x00808040}},
        {时间标签, {white, 0x0080E000}},
        {上, {{}, 0x00797B13}},
        {下, {{}, 0x00464246}},
        {列表框1, {cyan, grey}},
        {列表框2, {cyan, grey}},
        {背景时钟组合框, {black, white}},
        {播放随机, {white, teal}},
        {播放顺序, {white, teal}},
        {播放循环, {white, teal}},
        {视频开关, {white, teal}},
        {轮播开关, {white, teal}},
        {顺序轮播, {white, teal}},
        {随机轮播, {white, teal}},
        {设置外形框, {{}, teal}},
        {轮播外形框, {{}, teal}},
    };
    for (const platform::ControlSpec& c : MainWindowForm().controls) {
        const auto it = coloured.find(static_cast<Ctl>(c.id));
        // A control without an entry is expected to have neither colour, so a colour added to the
        // form must be added to the table too.
        const std::pair<Colour, Colour> expected =
            it == coloured.end() ? std::pair<Colour, Colour>{} : it->second;
        EXPECT_EQ(c.textColor, expected.first) << c.name;
        EXPECT_EQ(c.backColor, expected.second) << c.name;
    }
}

} // namespace
