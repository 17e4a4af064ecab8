// The program's own form on the real toolkit: built as designed, and its events reach their
// handlers through the program's binding table.

#include "QtToolkitTestSupport.h"

#include "app/EventBindings.h"
#include "shell/Form.h"
#include "state/App.h"
#include "support/FakePlayer.h"
#include "support/TempDir.h"

#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

namespace qt_test {
namespace {

using platform::EventType;

// The sinks are the fixture's, so that they outlive the window, which goes in TearDown.
class QtMainWindowForm : public testing::Test {
  protected:
    void TearDown() override { ui.destroyWindow(); }

    void build(platform::EventSink& receiver) {
        ui.createWindow(form::MainWindowForm(), receiver);
        ASSERT_TRUE(processEventsUntil([] { return nativeWindow()->isExposed(); }));
    }

    platform::qt::QtToolkit& ui = toolkit();
    RecordingSink sink;
    testing_support::TempDir dir;
    testing_support::FakePlayer player;
    App app{ui, player, dir.path(), "yueting"};
    std::optional<EventDispatcher> events;
};

TEST_F(QtMainWindowForm, IsBuiltAsDesigned) {
    build(sink);
    EXPECT_EQ(ui.getCaption(form::MainWindow), "悦听小窗");
    EXPECT_EQ(ui.window()->geometry(), QRect(50, 50, 722, 385));
    EXPECT_EQ(ui.getTop(form::皮肤), -2);
    EXPECT_EQ(ui.getSelectedRow(form::背景时钟组合框), 2);
    EXPECT_EQ(ui.listItemCount(form::背景时钟组合框), 10);
    EXPECT_TRUE(ui.isChecked(form::播放随机));
    EXPECT_TRUE(ui.isChecked(form::顺序轮播));
    EXPECT_FALSE(ui.isChecked(form::播放顺序));
    EXPECT_EQ(ui.getTimerPeriod(form::窗口栏出现消失时钟), 20);
    EXPECT_EQ(ui.getTimerPeriod(form::空闲时钟), 1000);
    EXPECT_FALSE(ui.isVisible(form::窗口栏));
    EXPECT_TRUE(ui.isVisible(form::关闭));

    // The played part of the progress bar covers the full length where they overlap.
    ui.setVisible(form::上, true);
    ui.setVisible(form::下, true);
    EXPECT_EQ(pixelAt(QPoint(98, 347)), 0x00797B13u);
    EXPECT_EQ(pixelAt(QPoint(400, 347)), 0x00464246u);
}

TEST_F(QtMainWindowForm, FeedbackLineTakesNoInputTheWindowDoes) {
    build(sink);
    sink.events.clear();
    pressAt(QPoint(20, 300)); // on 控制反馈标签
    EXPECT_TRUE(sink.typesOf(form::控制反馈标签).empty());
    ASSERT_EQ(sink.of(EventType::LeftDown, form::MainWindow).size(), 1u);
    EXPECT_EQ(sink.of(EventType::LeftDown, form::MainWindow)[0].x, 20);
    releaseAt(QPoint(20, 300));
}

TEST_F(QtMainWindowForm, EventsReachTheirHandlersThroughTheBindingTable) {
    events.emplace(app);
    build(*events);
    // The created event ran the start-up sequence.
    EXPECT_EQ(ui.getCaption(form::控制反馈标签), "\r\n初始化完成");

    // A press on the side tab opens the list panel.
    ui.setVisible(form::列表, true);
    const QPoint tab = centreOf(form::列表);
    pressAt(tab);
    releaseAt(tab);
    EXPECT_TRUE(ui.isVisible(form::列表框1));
    EXPECT_NE(ui.getCaption(form::控制反馈标签).find("弹出列表"), std::string::npos);

    // A press on the bare background closes it again.
    const QPoint background(700, 30);
    pressAt(background);
    releaseAt(background);
    EXPECT_FALSE(ui.isVisible(form::列表框1));
    EXPECT_EQ(ui.getCaption(form::控制反馈标签), "");
}

} // namespace
} // namespace qt_test
