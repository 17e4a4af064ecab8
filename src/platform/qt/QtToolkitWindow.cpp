// The window's own operations and the places and visibility of every control.

#include "platform/qt/QtToolkit.h"

#include "platform/qt/MainWindow.h"
#include "platform/qt/QtBytes.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/TaskbarEntry.h"
#include "platform/qt/X11WindowManager.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace platform::qt {

QRect QtToolkit::placeOf(ControlId id) const {
    if (id == kWindow)
        return window_ ? window_->geometry() : QRect();
    return control(id).place;
}

// Writes only what changes: the layout writes the same places again and again.
void QtToolkit::place(ControlId id, const QRect& rect) {
    if (rect == placeOf(id))
        return;
    if (id == kWindow) {
        if (!window_)
            return;
        // A size the program sets while the window manager holds the window maximised (the
        // video view widens it) takes the window out of the window manager's maximised state.
        // It still counts as maximised, and restoring still brings back its earlier place.
        const bool heldMaximised = window_->isMaximized() && !window_->isMinimized();
        window_->setPlace(
            widgetGeometry(QRect(rect.x(), rect.y(), std::min(rect.width(), kLongestWindowSide),
                                 std::min(rect.height(), kLongestWindowSide))));
        if (heldMaximised && !window_->isMaximized())
            coversScreen_ = true;
        return;
    }
    QtControl& c = control(id);
    c.place = rect;
    if (c.widget)
        c.widget->setGeometry(widgetGeometry(rect));
}

int QtToolkit::getLeft(ControlId id) const {
    return placeOf(id).x();
}
int QtToolkit::getTop(ControlId id) const {
    return placeOf(id).y();
}
int QtToolkit::getWidth(ControlId id) const {
    return placeOf(id).width();
}
int QtToolkit::getHeight(ControlId id) const {
    return placeOf(id).height();
}

void QtToolkit::setLeft(ControlId id, int value) {
    const QRect rect = placeOf(id);
    place(id, QRect(value, rect.y(), rect.width(), rect.height()));
}

void QtToolkit::setTop(ControlId id, int value) {
    const QRect rect = placeOf(id);
    place(id, QRect(rect.x(), value, rect.width(), rect.height()));
}

void QtToolkit::setWidth(ControlId id, int value) {
    const QRect rect = placeOf(id);
    place(id, QRect(rect.x(), rect.y(), value, rect.height()));
}

void QtToolkit::setHeight(ControlId id, int value) {
    const QRect rect = placeOf(id);
    place(id, QRect(rect.x(), rect.y(), rect.width(), value));
}

bool QtToolkit::isVisible(ControlId id) const {
    if (id == kWindow)
        return window_ && window_->isVisible();
    const QtControl& c = control(id);
    // A control's own state: inside a hidden shape box it still reads as shown.
    return c.widget ? !c.widget->isHidden() : c.shown;
}

void QtToolkit::setVisible(ControlId id, bool shown) {
    if (id == kWindow) {
        if (!window_ || window_->isVisible() == shown)
            return;
        if (shown) {
            // Shown again from the tray, the window takes the focus, so that the keys reach it.
            window_->show();
            window_->raise();
            window_->activateWindow();
        } else if (desktop_->hasNotificationArea()) {
            window_->hide();
            watchNotificationArea();
        } else
            window_->showMinimized(); // without a tray a hidden window could never come back
        return;
    }
    QtControl& c = control(id);
    if (c.widget) {
        if (c.widget->isHidden() == shown)
            c.widget->setVisible(shown);
    } else {
        c.shown = shown;
    }
}

void QtToolkit::setBackgroundPicture(Bytes picture) {
    if (window_)
        window_->setBackgroundPicture(copyBytes(picture));
}

void QtToolkit::watchNotificationArea() {
    // No signal tells that the notification area has gone; a look each second is cheap.
    constexpr int kLookEveryMilliseconds = 1000;
    if (!trayWatch_) {
        trayWatch_ = std::make_unique<QTimer>();
        QObject::connect(trayWatch_.get(), &QTimer::timeout, [this] {
            if (destroyed_ || !window_ || window_->isVisible()) {
                trayWatch_->stop();
            } else if (!desktop_->hasNotificationArea()) {
                trayWatch_->stop();
                window_->showMinimized();
                platform::qt::setShownInTaskbar(*window_, true);
            }
        });
    }
    trayWatch_->start(kLookEveryMilliseconds);
}

// What the window manager reports: a minimise from the taskbar reads as minimised too.
int QtToolkit::getWindowPlacement() const {
    if (!window_)
        return PlacementNormal;
    if (window_->isMinimized())
        return PlacementMinimised;
    return coversScreen_ || window_->isMaximized() ? PlacementMaximised : PlacementNormal;
}

void QtToolkit::setWindowPlacement(int placement) {
    if (!window_)
        return;
    switch (placement) {
    case PlacementMinimised:
        window_->showMinimized();
        break;
    case PlacementMaximised:
        maximise();
        break;
    case PlacementShown:
        // Back as an ordinary window on the screen, from minimised or hidden alike.
        restore();
        window_->show();
        window_->raise();
        window_->activateWindow();
        break;
    default:
        restore();
        break;
    }
}

// The window manager's maximised state, which fills the work area and so leaves the desktop's
// own panels (a taskbar) in view. Where no window manager runs, the window covers its screen by
// itself.
void QtToolkit::maximise() {
    const bool maximised = coversScreen_ || window_->isMaximized(); // also when minimised
    if (maximised && !window_->isMinimized())
        return;
    if (!maximised)
        normalGeometry_ = window_->geometry();
    if (!windowManagerRuns()) {
        window_->showNormal();
        const QScreen* screen =
            window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        window_->setPlace(screen->geometry());
        coversScreen_ = true;
        return;
    }
    window_->releaseSize();
    const QRect before = window_->geometry();
    window_->showMaximized();
    if (!maximised)
        waitForNewGeometry(before);
}

// Back to the place and size the window had before it was maximised. The window manager puts
// it back by itself; the place is set again for one that does not.
void QtToolkit::restore() {
    if (coversScreen_) {
        coversScreen_ = false;
        window_->setPlace(normalGeometry_);
    }
    const bool maximised = window_->isMaximized(); // also when minimised from maximised
    if (!maximised) {
        if (window_->isMinimized())
            window_->showNormal();
        return;
    }
    const QRect before = window_->geometry();
    window_->showNormal();
    waitForNewGeometry(before);
    window_->setPlace(normalGeometry_.isValid() ? normalGeometry_ : window_->geometry());
}

// The handlers lay the window out for its new size right after asking for a state, so the
// answer, which comes from another process, is waited for here.
void QtToolkit::waitForNewGeometry(const QRect& before) {
    constexpr int kLongestWaitMilliseconds = 1000;
    constexpr int kLookEveryMilliseconds = 5;
    if (window_->geometry() != before)
        return;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (window_->geometry() != before)
            loop.quit();
    });
    look.start(kLookEveryMilliseconds);
    QTimer::singleShot(kLongestWaitMilliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Without a notification area a window hidden there is minimised instead, and keeps its
// taskbar entry: the entry is then the one way back.
void QtToolkit::setShownInTaskbar(bool shown) {
    if (window_)
        platform::qt::setShownInTaskbar(*window_, shown || !desktop_->hasNotificationArea());
}

WindowHandle QtToolkit::windowHandle() const {
    return window_ ? static_cast<WindowHandle>(window_->winId()) : 0;
}

void QtToolkit::setWindowAlpha(WindowHandle, int alpha) {
    if (window_)
        window_->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
}

void QtToolkit::registerDropTarget(ControlId target, WindowHandle) {
    if (!window_)
        return;
    dropTarget_ = target;
    window_->acceptFileDrops([this](const QString& path) {
        Event dropped;
        dropped.type = EventType::FileDropped;
        dropped.control = dropTarget_;
        dropped.path = path.toStdString();
        raise(dropped);
    });
}

} // namespace platform::qt
