/*
 * Checks QtDesktop's pixel sampling, pointer position, idle time and event-filtering wait on a
 * real X display. Input comes from xdotool, a separate process, so it passes through the X server
 * before Qt sees it. ColourWindow puts known pixels on the screen for the sampling test and counts
 * paints and presses for the wait test.
 */
#include "platform/qt/QtDesktop.h"

#include "QtDesktopTestSupport.h"
#include "QtToolkitTestSupport.h"

#include <QPalette>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>

using desktop_test::xdotool;
using platform::Colour;
using platform::LastInputInfo;
using platform::qt::QtDesktop;
using qt_test::processEventsUntil;

namespace {

// A borderless window of one colour at a fixed place that counts its paints and presses.
class ColourWindow : public QWidget {
  public:
    ColourWindow(const QColor& colour, const QRect& geometry) {
        // Without a window manager in between, nothing adds a frame or moves the window, so its
        // pixels lie exactly at the requested geometry.
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, colour);
        setPalette(palette);
        setGeometry(geometry);
        show();
    }
    int paints = 0;
    int presses = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// The current tick is read after the record, so an input arriving between the two calls cannot
// make the difference negative.
std::int32_t idleMilliseconds(QtDesktop& desktop) {
    LastInputInfo info;
    info.cbSize = sizeof(LastInputInfo);
    EXPECT_TRUE(desktop.getLastInputInfo(info));
    return static_cast<std::int32_t>(desktop.getTickCount() - info.dwTime);
}

QString number(int value) {
    return QString::number(value);
}

} // namespace

TEST(QtDesktopScreen, SamplesThePixelOnScreenAsColorref) {
    QtDesktop desktop;
    // Distinct red, green and blue bytes show the byte order.
    const struct {
        // Red is the lowest byte: 10, 200, 30 are 0x0A, 0xC8, 0x1E and give 0x001EC80A.
        QColor colour;
        Colour expected;
    } cases[] = {{QColor(10, 200, 30), 0x001EC80A}, {QColor(255, 0, 128), 0x008000FF}};
    for (const auto& c : cases) {
        ColourWindow window(c.colour, QRect(100, 120, 80, 60));
        ASSERT_TRUE(processEventsUntil([&] { return window.paints > 0; }));
        // The two points are the window's first and last pixels: 100 + 80 - 1 = 179 across and 120
        // + 60 - 1 = 179 down. A counted paint does not yet prove that the screen shows the
        // colour, so sampling is repeated.
        EXPECT_TRUE(processEventsUntil([&] {
            return desktop.sampleScreenPixel(100, 120) == c.expected &&
                   desktop.sampleScreenPixel(179, 179) == c.expected;
        })) << std::hex
            << desktop.sampleScreenPixel(100, 120);
    }
}

TEST(QtDesktopScreen, PointsOffEveryScreenGiveTheInvalidColour) {
    QtDesktop desktop;
    const int w = desktop.screenWidth();
    const int h = desktop.screenHeight();
    // Valid coordinates end at w - 1 and h - 1, so w and h themselves are already outside; the
    // last check samples the corner just inside.
    const struct {
        int x, y;
    } points[] = {{-1, 10}, {10, -1}, {w, 10}, {10, h}, {-5000, -5000}, {w + 5000, h + 5000}};
    for (const auto& p : points)
        EXPECT_EQ(desktop.sampleScreenPixel(p.x, p.y), 0xFFFFFFFFu) << p.x << ", " << p.y;
    EXPECT_NE(desktop.sampleScreenPixel(w - 1, h - 1), 0xFFFFFFFFu);
}

TEST(QtDesktopScreen, MouseIsReportedInScreenCoordinates) {
    QtDesktop desktop;
    ASSERT_TRUE(xdotool({"mousemove", "321", "234"}));
    EXPECT_TRUE(
        processEventsUntil([&] { return desktop.mouseX() == 321 && desktop.mouseY() == 234; }));
}

TEST(QtDesktopIdle, GrowsWithoutInputAndRestartsAtAnyInputOnTheDesktop) {
    QtDesktop desktop;
    LastInputInfo unsized;
    EXPECT_FALSE(desktop.getLastInputInfo(unsized)) << "the record's size must be filled in";

    ASSERT_TRUE(xdotool({"mousemove", "10", "10"}));
    EXPECT_LT(idleMilliseconds(desktop), 500);
    QThread::msleep(1200);
    const std::int32_t idle = idleMilliseconds(desktop);
    // The lower bound leaves 100 ms of slack under the 1200 ms sleep, the upper one leaves room
    // for a slow machine.
    EXPECT_GE(idle, 1100);
    EXPECT_LT(idle, 5000);
    // The pointer moves over no window of this program: the input still counts.
    ASSERT_TRUE(xdotool({"mousemove", "700", "500"}));
    EXPECT_LT(idleMilliseconds(desktop), 500);
}

TEST(QtDesktopWait, KeepsTimersAndPaintingGoingWhileUserInputWaits) {
    QtDesktop desktop;
    ColourWindow window(Qt::darkCyan, QRect(300, 300, 100, 100));
    ASSERT_TRUE(processEventsUntil([&] { return window.paints > 0; }));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);

    // The window covers 300 to 399 both ways, so 350, 350 is inside it.
    ASSERT_TRUE(xdotool({"mousemove", number(350), number(350), "click", "1"}));
    QThread::msleep(100); // the click reaches Qt's queue before the wait begins
    const int paintsBefore = window.paints;
    // update() only schedules a paint, so the count can rise only if the wait delivers it.
    window.update();
    desktop.waitMilliseconds(300);

    // A 10 ms timer could fire about 30 times in 300 ms; five are enough on a busy machine.
    EXPECT_GE(ticks, 5);
    EXPECT_GT(window.paints, paintsBefore);
    EXPECT_EQ(window.presses, 0) << "input was handled during the wait";
    EXPECT_TRUE(processEventsUntil([&] { return window.presses == 1; }))
        << "the click was lost instead of kept for after the wait";
}
