/*
 * Checks QtDesktop's tray icon in a real notification area: clicks arrive as numeric event types,
 * and the menu opens beside the icon. The suite's set-up provides such an area if it can, then
 * each test's set-up installs the icon and waits until it has a place. The tests click at the
 * centre of that place with xdotool, and the callback collects the reported types in a vector for
 * them to examine.
 */
#include "platform/qt/QtDesktop.h"

#include "QtDesktopTestSupport.h"
#include "QtToolkitTestSupport.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

#include <vector>

using desktop_test::xdotool;
using platform::qt::QtDesktop;
using qt_test::processEventsUntil;

namespace {

// An icon in a notification area: trayer's, started once here when the desktop has none.
class QtDesktopTray : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (QSystemTrayIcon::isSystemTrayAvailable())
            return;
        // The pointer stays null when the desktop already has a notification area, so the
        // tear-down ends only a process started here.
        trayer = new QProcess;
        trayer->start(QStringLiteral("trayer"),
                      {"--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width",
                       "120", "--height", "24", "--SetDockType", "false"});
        trayer->waitForStarted();
        processEventsUntil([] { return QSystemTrayIcon::isSystemTrayAvailable(); });
    }
    static void TearDownTestSuite() {
        if (trayer) {
            trayer->terminate();
            trayer->waitForFinished();
        }
        delete trayer;
        trayer = nullptr;
    }
    // A skip or failed assertion here keeps the test body from running without a placed icon.
    void SetUp() override {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            GTEST_SKIP() << "no notification area on this desktop";
        desktop.setTrayIcon(qt_test::bytesOf(icon), "悦听小筑在这里啦",
                            [this](int type) { types.push_back(type); });
        // Until the notification area has taken the icon in, it stands at the screen's corner.
        ASSERT_TRUE(processEventsUntil([&] {
            const QRect at = desktop.trayIconGeometry();
            return !at.isEmpty() && at.topLeft() != QPoint(0, 0);
        }));
    }
    // The geometry is asked for at each use, so a click follows the icon if the area has moved it.
    QString x() const { return QString::number(desktop.trayIconGeometry().center().x()); }
    QString y() const { return QString::number(desktop.trayIconGeometry().center().y()); }

    static inline QProcess* trayer = nullptr;
    QByteArray icon = qt_test::pictureFile(Qt::red, 16, 16);
    QtDesktop desktop;
    std::vector<int> types;
};

} // namespace

TEST_F(QtDesktopTray, ClicksOnTheIconBecomeTrayEventTypes) {
    EXPECT_TRUE(desktop.hasNotificationArea());
    // One left click gives 1, a double click 2, the right button 3 and the middle button 4.
    const struct {
        const char* button;
        const char* repeat;
        int expected;
    } cases[] = {{"1", "1", 1}, {"1", "2", 2}, {"3", "1", 3}, {"2", "1", 4}};
    for (const auto& c : cases) {
        types.clear();
        ASSERT_TRUE(xdotool(
            {"mousemove", x(), y(), "click", "--repeat", c.repeat, "--delay", "60", c.button}));
        // Only the last type counts, so a double click may report its first click as well.
        EXPECT_TRUE(processEventsUntil([&] {
            return !types.empty() && types.back() == c.expected;
        })) << "button "
            << c.button << " x" << c.repeat;
        // Far enough apart that the next click starts no double click.
        qt_test::processEventsFor(600);
    }
}

TEST_F(QtDesktopTray, TheMenuIsNotAttachedAndPopsUpAtTheIcon) {
    QMenu menu;
    menu.addAction(QStringLiteral("显示主窗口"));
    menu.addAction(QStringLiteral("退出"));
    ASSERT_TRUE(xdotool({"mousemove", x(), y(), "click", "3"}));
    ASSERT_TRUE(processEventsUntil([&] { return !types.empty(); }));
    qt_test::processEventsFor(100);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu came up by itself";

    QRect shown;
    // The timer is set before the menu opens because it must fire inside showTrayMenu: the result
    // is read right after that call, with no events pumped in between. It notes the popup's place
    // and closes it so that the call can return.
    QTimer::singleShot(100, [&] {
        if (auto* popup = QApplication::activePopupWidget()) {
            shown = popup->geometry();
            popup->close();
        }
    });
    desktop.showTrayMenu(&menu);
    // QRect's bottom is its last row, so a menu ending at row 1055 stands right above an icon
    // whose top is 1056.
    const QRect at = desktop.trayIconGeometry();
    ASSERT_FALSE(shown.isEmpty());
    // Right above or right below the icon, overlapping it sideways.
    EXPECT_TRUE(shown.bottom() + 1 == at.top() || shown.top() == at.bottom() + 1)
        << shown.top() << ".." << shown.bottom() << " icon " << at.top() << ".." << at.bottom();
    EXPECT_TRUE(shown.left() <= at.right() && shown.right() >= at.left());
}
