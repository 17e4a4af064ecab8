#include "QtToolkitTestSupport.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace qt_test {
namespace {

using platform::ControlId;
using platform::EventType;
using platform::kWindow;

// Places, sizes and visibility read back exactly as written, for every kind of control, the
// ones without a widget too. Negative places are kept (the form puts a button at top -2), and
// so are negative sizes, which the layout may compute for a window too small for a control:
// the widget itself is then of no size.
TEST_F(QtToolkitTest, PlacesSizesAndVisibilityReadBackAsWritten) {
    for (const ControlId id : {kFront, kLabel, kTransparent, kButton, kShape, kRadioA, kCheck,
                               kList, kCombo, kBar, kTimer, kDrop, kDialog, kPlayer}) {
        SCOPED_TRACE(id);
        ui.setLeft(id, -7);
        ui.setTop(id, 33);
        ui.setWidth(id, 51);
        ui.setHeight(id, 17);
        EXPECT_EQ(ui.getLeft(id), -7);
        EXPECT_EQ(ui.getTop(id), 33);
        EXPECT_EQ(ui.getWidth(id), 51);
        EXPECT_EQ(ui.getHeight(id), 17);
        ui.setWidth(id, -12);
        ui.setHeight(id, -3);
        EXPECT_EQ(ui.getWidth(id), -12);
        EXPECT_EQ(ui.getHeight(id), -3);
        EXPECT_EQ(ui.getLeft(id), -7);
        EXPECT_EQ(ui.getTop(id), 33);
        if (const QWidget* widget = ui.widgetOf(id)) {
            EXPECT_EQ(widget->geometry(), QRect(-7, 33, 0, 0));
        }
        ui.setWidth(id, 51);
        EXPECT_EQ(ui.getWidth(id), 51);
        EXPECT_EQ(ui.getHeight(id), -3);
        for (const bool shown : {false, true, false}) {
            ui.setVisible(id, shown);
            EXPECT_EQ(ui.isVisible(id), shown);
        }
    }
}

TEST_F(QtToolkitTest, WindowPlaceSizeAndCaptionReadBackAsWritten) {
    EXPECT_EQ(ui.getCaption(kWindow), "测试窗口");
    EXPECT_EQ(ui.getLeft(kWindow), 100);
    EXPECT_EQ(ui.getWidth(kWindow), 400);
    ui.setLeft(kWindow, 599);
    ui.setTop(kWindow, 337);
    ui.setWidth(kWindow, 722);
    ui.setHeight(kWindow, 405);
    EXPECT_EQ(ui.getLeft(kWindow), 599);
    EXPECT_EQ(ui.getTop(kWindow), 337);
    EXPECT_EQ(ui.getWidth(kWindow), 722);
    EXPECT_EQ(ui.getHeight(kWindow), 405);
    // Outer size and client area are the same: the window has no frame.
    EXPECT_EQ(ui.window()->frameGeometry().size(), QSize(722, 405));
    EXPECT_TRUE(ui.window()->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(QtToolkitTest, CaptionsAndColoursReadBackAsWritten) {
    for (const ControlId id : {kLabel, kTransparent, kRadioB, kCheck}) {
        SCOPED_TRACE(id);
        ui.setCaption(id, "\r\n初始化完成");
        EXPECT_EQ(ui.getCaption(id), "\r\n初始化完成");
        // The value of a screen read outside every screen is kept as it was written.
        ui.setBackColor(id, 0xFFFFFFFF);
        ui.setTextColor(id, 0xFF000000);
        EXPECT_EQ(ui.getBackColor(id), 0xFFFFFFFFu);
        EXPECT_EQ(ui.getTextColor(id), 0xFF000000u);
        ui.setBackColor(id, 0x00979090);
        EXPECT_EQ(ui.getBackColor(id), 0x00979090u);
    }
    EXPECT_EQ(ui.getBackColor(kFront), kFrontColour);
}

TEST_F(QtToolkitTest, CheckedStatesRowsBarsAndTimersReadBackAsWritten) {
    // Radio buttons take whatever the program writes: none checked, or two at once.
    for (const ControlId id : {kRadioA, kRadioB, kRadioC})
        ui.setChecked(id, false);
    EXPECT_FALSE(ui.isChecked(kRadioA) || ui.isChecked(kRadioB) || ui.isChecked(kRadioC));
    ui.setChecked(kRadioA, true);
    ui.setChecked(kRadioC, true);
    EXPECT_TRUE(ui.isChecked(kRadioA));
    EXPECT_TRUE(ui.isChecked(kRadioC));
    ui.setChecked(kCheck, true);
    EXPECT_TRUE(ui.isChecked(kCheck));

    EXPECT_EQ(ui.getSelectedRow(kList), -1);
    ui.setSelectedRow(kList, 2);
    EXPECT_EQ(ui.getSelectedRow(kList), 2);
    ui.setSelectedRow(kList, 9);
    EXPECT_EQ(ui.getSelectedRow(kList), -1);
    EXPECT_EQ(ui.getSelectedRow(kCombo), 2);
    ui.setSelectedRow(kCombo, 9);
    EXPECT_EQ(ui.getSelectedRow(kCombo), 9);
    EXPECT_EQ(ui.listItemText(kCombo, 9), "10");

    const struct {
        int written;
        int read;
    } bar[] = {{100, 100}, {-3, 0}, {255, 255}, {300, 255}, {0, 0}};
    for (const auto& position : bar) {
        ui.setBarPosition(kBar, position.written);
        EXPECT_EQ(ui.getBarPosition(kBar), position.read) << position.written;
    }

    EXPECT_EQ(ui.getTimerPeriod(kTimer), 0);
    EXPECT_EQ(ui.getTimerPeriod(kRunningTimer), 1000);
    ui.setTimerPeriod(kTimer, 250);
    EXPECT_EQ(ui.getTimerPeriod(kTimer), 250);
    ui.setTimerPeriod(kRunningTimer, 0);
    EXPECT_EQ(ui.getTimerPeriod(kRunningTimer), 0);
    ui.setDialogFileName(kDialog, "/tmp/图片.jpg");
    EXPECT_EQ(ui.getDialogFileName(kDialog), "/tmp/图片.jpg");
}

TEST_F(QtToolkitTest, ListRowsAsAWindowsListBox) {
    EXPECT_EQ(ui.listItemCount(kList), 4);
    EXPECT_EQ(ui.listItemText(kList, 3), "行3");
    EXPECT_EQ(ui.listItemText(kList, 4), "");
    EXPECT_EQ(ui.listItemText(kList, -1), "");
    ui.listAddItem(kList, "歌曲.mp3");
    ui.listSetItemText(kList, 0, "播放列表----4");
    EXPECT_EQ(ui.listItemText(kList, 4), "歌曲.mp3");
    EXPECT_EQ(ui.listItemText(kList, 0), "播放列表----4");

    // Deleting a row above the selection moves the selection up with its row; deleting the
    // selected row leaves none.
    ui.setSelectedRow(kList, 3);
    ui.listDeleteItem(kList, 1);
    EXPECT_EQ(ui.getSelectedRow(kList), 2);
    EXPECT_EQ(ui.listItemText(kList, 2), "行3");
    ui.listDeleteItem(kList, 2);
    EXPECT_EQ(ui.getSelectedRow(kList), -1);
    ui.listDeleteItem(kList, 17); // no such row: nothing happens
    EXPECT_EQ(ui.listItemCount(kList), 3);

    ui.listRevealRow(kList, 2);
    EXPECT_EQ(ui.getSelectedRow(kList), -1);
    ui.listClear(kList);
    EXPECT_EQ(ui.listItemCount(kList), 0);
    EXPECT_EQ(ui.getSelectedRow(kList), -1);
}

TEST_F(QtToolkitTest, ProgramWritesRaiseNoEvents) {
    ui.setShownInTaskbar(true);
    ui.setVisible(kShape, true);
    ui.setChecked(kRadioB, true);
    ui.setChecked(kCheck, true);
    ui.setSelectedRow(kList, 1);
    ui.listAddItem(kList, "新行");
    ui.listDeleteItem(kList, 1);
    ui.setSelectedRow(kCombo, 5);
    ui.listClear(kCombo);
    ui.setBarPosition(kBar, 20);
    ui.setCaption(kLabel, "新");
    ui.setLeft(kButton, 20);
    processEventsFor(50);
    for (const platform::Event& event : sink.events)
        EXPECT_EQ(event.type, EventType::TimerTick) << "event of control " << event.control;
}

// Counts the paints that a widget gets.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The 10 ms and 20 ms ticks write the same captions, colours, places and visibility again and
// again, and the transport the same pictures: none of that may cost any painting.
TEST_F(QtToolkitTest, WritesThatChangeNothingCauseNoRepaint) {
    static const QByteArray red = pictureFile(Qt::red, 16, 16);
    static const QByteArray blue = pictureFile(Qt::blue, 16, 16);
    static const QByteArray background = pictureFile(QColor(40, 40, 40), 64, 48, "JPEG");
    ui.setVisible(kShape, true);
    const struct {
        const char* what;
        ControlId painted;
        std::function<void()> write;
        std::function<void()> change;
    } cases[] = {
        {"label", kLabel,
         [&] {
             ui.setCaption(kLabel, "标签");
             ui.setTextColor(kLabel, 0x00FFFFFF);
             ui.setBackColor(kLabel, 0x00808000);
             ui.setLeft(kLabel, 10);
             ui.setTop(kLabel, 40);
             ui.setWidth(kLabel, 80);
             ui.setHeight(kLabel, 20);
             ui.setVisible(kLabel, true);
         },
         [&] { ui.setCaption(kLabel, "变了"); }},
        {"picture box", kFront, [&] { ui.setBackColor(kFront, kFrontColour); },
         [&] { ui.setBackColor(kFront, kBackColour); }},
        {"picture button", kButton,
         [&] {
             ui.setNormalPicture(kButton, bytesOf(red));
             ui.setHotPicture(kButton, bytesOf(blue));
         },
         [&] { ui.setNormalPicture(kButton, bytesOf(blue)); }},
        {"background", kWindow, [&] { ui.setBackgroundPicture(bytesOf(background)); },
         [&] { ui.setBackgroundPicture(bytesOf(pictureFile(Qt::green, 64, 48, "JPEG"))); }},
        {"radio button", kRadioA, [&] { ui.setChecked(kRadioA, true); },
         [&] { ui.setChecked(kRadioA, false); }},
        {"check box", kCheck, [&] { ui.setChecked(kCheck, false); },
         [&] { ui.setChecked(kCheck, true); }},
        {"bar", kBar, [&] { ui.setBarPosition(kBar, 0); }, [&] { ui.setBarPosition(kBar, 90); }},
        {"combo box", kCombo, [&] { ui.setSelectedRow(kCombo, 2); },
         [&] { ui.setSelectedRow(kCombo, 4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        processEventsFor(50); // the paints of the case before
        PaintCounter counter(*ui.widgetOf(c.painted));
        for (int i = 0; i < 20; ++i)
            c.write();
        processEventsFor(30);
        EXPECT_EQ(counter.paints, 0);
        c.change();
        EXPECT_TRUE(processEventsUntil([&] { return counter.paints > 0; }));
    }
}

// Constant mouse movement sets the title-bar timer to 20 ms all the time: a running timer
// given its own period again keeps counting down and still ticks.
TEST_F(QtToolkitTest, SamePeriodLeavesARunningCountdownAlone) {
    ui.setTimerPeriod(kTimer, 150);
    for (int i = 0; i < 30; ++i) {
        processEventsFor(20);
        ui.setTimerPeriod(kTimer, 150);
    }
    EXPECT_GE(sink.of(EventType::TimerTick, kTimer).size(), 2u);

    ui.setTimerPeriod(kTimer, 0);
    const std::size_t ticks = sink.of(EventType::TimerTick, kTimer).size();
    processEventsFor(300);
    EXPECT_EQ(sink.of(EventType::TimerTick, kTimer).size(), ticks);
}

TEST_F(QtToolkitTest, PlacementsMaximiseRestoreAndShowNormal) {
    const QRect normal = ui.window()->geometry();
    EXPECT_EQ(ui.getWindowPlacement(), 0);
    ui.setWindowPlacement(3);
    EXPECT_EQ(ui.getWindowPlacement(), 3);
    EXPECT_EQ(ui.window()->geometry(), ui.window()->screen()->geometry());
    ui.setWindowPlacement(0);
    EXPECT_EQ(ui.getWindowPlacement(), 0);
    EXPECT_EQ(ui.window()->geometry(), normal);

    ui.setWindowPlacement(2);
    EXPECT_EQ(ui.getWindowPlacement(), 2);
    // Shown from the menu: an ordinary window on the screen again, neither state.
    ui.setWindowPlacement(1);
    EXPECT_EQ(ui.getWindowPlacement(), 0);
    EXPECT_TRUE(ui.isVisible(kWindow));

    ui.setWindowPlacement(3);
    ui.setWindowPlacement(1);
    EXPECT_EQ(ui.getWindowPlacement(), 0);
    EXPECT_EQ(ui.window()->geometry(), normal);
}

TEST_F(QtToolkitTest, WindowAlphaIsItsOpacity) {
    ui.setWindowAlpha(ui.windowHandle(), 0);
    EXPECT_DOUBLE_EQ(ui.window()->windowOpacity(), 0.0);
    ui.setWindowAlpha(ui.windowHandle(), 252);
    EXPECT_NEAR(ui.window()->windowOpacity(), 252 / 255.0, 0.01);
    ui.setWindowAlpha(ui.windowHandle(), 255);
    EXPECT_DOUBLE_EQ(ui.window()->windowOpacity(), 1.0);
}

} // namespace
} // namespace qt_test
