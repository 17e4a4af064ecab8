#include "shell/Form.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace form;
using platform::ControlKind;

TEST(FormTest, HoldsEveryControlOnceInFrontToBackOrder) {
    const platform::FormDescription& f = MainWindowForm();
    ASSERT_EQ(f.controls.size(), 56u);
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

} // namespace
