#include "QtToolkitTestSupport.h"

#include "platform/qt/TaskbarEntry.h"

#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <gtest/gtest.h>

namespace qt_test {
namespace {

// The window's _NET_WM_STATE as the window manager will read it when the window is mapped.
bool skipsTaskbar(QWidget& window) {
    Display* display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom skip = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, static_cast<Window>(window.winId()), state, 0, 64, False,
                           XA_ATOM, &type, &format, &count, &remaining, &data) == Success &&
        data != nullptr) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i)
            found = found || atoms[i] == skip;
        XFree(data);
    }
    return found;
}

// Hidden to the tray, the window takes its taskbar button with it.
TEST_F(QtToolkitTest, HiddenWindowLeavesTheTaskbarUntilShownThereAgain) {
    QWidget& window = *ui.window();
    window.hide();
    platform::qt::setShownInTaskbar(window, false);
    EXPECT_TRUE(skipsTaskbar(window));
    platform::qt::setShownInTaskbar(window, true);
    EXPECT_FALSE(skipsTaskbar(window));
}

// Without a notification area, hiding minimises the window, and its taskbar button is the way
// back.
TEST_F(QtToolkitTest, WithoutANotificationAreaTheTaskbarButtonStays) {
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "this desktop has a notification area";
    QWidget& window = *ui.window();
    ui.setVisible(platform::kWindow, false);
    ui.setShownInTaskbar(false);
    EXPECT_EQ(ui.getWindowPlacement(), 2);
    EXPECT_FALSE(skipsTaskbar(window));
    ui.setWindowPlacement(1);
}

} // namespace
} // namespace qt_test
