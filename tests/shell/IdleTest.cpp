/*
 * Feeds 空闲时钟 chosen input and clock times and checks when missing input closes the list panel,
 * hides the feedback line and stops 窗口栏出现消失时钟. Each tick with a successful read stores the time
 * since the last input in app.state.idleMilliseconds. Above 3000 the idle effects are expected,
 * otherwise the feedback line is shown and the panel stays.
 */
#include "support/AppFixture.h"

#include "shell/Panels.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace form;
using platform::EventType;
using testing_support::AppFixture;

class IdleTest : public AppFixture {
  protected:
    void SetUp() override { start(); }
    void openListPanelAndFeedbackLine() {
        ui.setVisible(列表框1, true);
        SyncListButtons(app);
        // Hidden on purpose, so that an active tick has to show it. The open list and the period
        // of 20 are what an idle tick has to undo.
        ui.setVisible(控制反馈标签, false);
        ui.setTimerPeriod(窗口栏出现消失时钟, 20);
    }
    void tick() { ui.fire(EventType::TimerTick, 空闲时钟); }
    // This is not the plain opposite of activeEffects(): a state in which only some of the effects
    // happened satisfies neither.
    bool idleEffects() const {
        return !ui.isVisible(列表框1) && !ui.isVisible(清空1) && !ui.isVisible(控制反馈标签) &&
               ui.getTimerPeriod(窗口栏出现消失时钟) == 0;
    }
    bool activeEffects() const {
        return ui.isVisible(列表框1) && ui.isVisible(控制反馈标签) &&
               ui.getTimerPeriod(窗口栏出现消失时钟) == 20;
    }
};

struct IdleCase {
    std::string name;
    std::uint32_t lastInput;
    std::uint32_t now;
    std::int32_t idleMilliseconds;
};

TEST_F(IdleTest, MoreThanThreeSecondsWithoutInputClosesThePanels) {
    // The last two cases cross the 32-bit limit of the tick count. Unsigned subtraction still
    // gives the distance: 0x00000A00 - 0xFFFFFF00 = 0xB00, which is 2816.
    const std::vector<IdleCase> cases = {
        {"3000 ms is still active", 7000, 10000, 3000},
        {"3001 ms is idle", 6999, 10000, 3001},
        {"input just now", 10000, 10000, 0},
        {"active across the wrap", 0xFFFFFF00u, 0x00000A00u, 2816},
        {"idle across the wrap", 0xFFFFF000u, 0x00000100u, 4352},
    };
    for (const IdleCase& c : cases) {
        SCOPED_TRACE(c.name);
        openListPanelAndFeedbackLine();
        ui.lastInputTick = c.lastInput;
        ui.tickCount = c.now;
        tick();
        EXPECT_EQ(app.state.lastInputInfo.cbSize, 8u);
        EXPECT_EQ(app.state.idleMilliseconds, c.idleMilliseconds);
        if (c.idleMilliseconds > 3000)
            EXPECT_TRUE(idleEffects());
        else
            EXPECT_TRUE(activeEffects());
    }
}

// Going idle leaves the title bar and the help overlay as they were.
TEST_F(IdleTest, GoingIdleHidesNothingButThePanelsAndTheFeedbackLine) {
    ui.setTop(窗口栏, 0);
    ui.setVisible(窗口栏, true);
    ui.setVisible(帮助背景, true);
    ui.lastInputTick = 0;
    // 5000 - 0 is more than 3000, so this tick counts as idle.
    ui.tickCount = 5000;
    tick();
    EXPECT_TRUE(ui.isVisible(窗口栏));
    EXPECT_EQ(ui.getTop(窗口栏), 0);
    EXPECT_TRUE(ui.isVisible(帮助背景));
}

TEST_F(IdleTest, FailedReadKeepsTheLastMeasurement) {
    // Failing from the first tick on: 0 ms, so never idle, and the feedback line comes back.
    ui.lastInputAvailable = false;
    // Far beyond 3000, so a time computed in spite of the failed read would show up as idle.
    ui.tickCount = 99999;
    openListPanelAndFeedbackLine();
    tick();
    tick();
    EXPECT_EQ(app.state.idleMilliseconds, 0);
    EXPECT_TRUE(activeEffects());

    // After an idle reading, failures go on counting as idle.
    ui.lastInputAvailable = true;
    ui.lastInputTick = 95000;
    tick();
    ui.lastInputAvailable = false;
    // A successful read would now give 0. The result stays 99999 - 95000 = 4999, which shows that
    // the old measurement was kept.
    ui.lastInputTick = 99999;
    openListPanelAndFeedbackLine();
    tick();
    EXPECT_EQ(app.state.idleMilliseconds, 4999);
    EXPECT_TRUE(idleEffects());
}

} // namespace
