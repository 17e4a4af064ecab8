// The window's own operations and the places and visibility of every control.

#include "platform/qt/QtToolkit.h"

#include "platform/qt/MainWindow.h"
#include "platform/qt/QtBytes.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/TaskbarEntry.h"

#include <QGuiApplication>
#include <QScreen>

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
        if (window_)
            window_->setGeometry(widgetGeometry(rect));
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
        if (shown)
            window_->show();
        else if (desktop_->hasNotificationArea())
            window_->hide();
        else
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

int QtToolkit::getWindowPlacement() const {
    if (!window_)
        return PlacementNormal;
    if (window_->isMinimized())
        return PlacementMinimised;
    // Also a window that the desktop maximised (some window managers do so by a shortcut).
    return maximised_ || window_->isMaximized() ? PlacementMaximised : PlacementNormal;
}

void QtToolkit::setWindowPlacement(int placement) {
    if (!window_)
        return;
    switch (placement) {
    case PlacementMinimised:
        window_->showMinimized();
        break;
    case PlacementMaximised:
        if (window_->isMinimized())
            window_->showNormal();
        setMaximised(true);
        break;
    case PlacementShown:
        // Back as an ordinary window on the screen, from minimised or hidden alike.
        setMaximised(false);
        window_->showNormal();
        window_->raise();
        window_->activateWindow();
        break;
    default:
        if (window_->isMinimized() || window_->isMaximized())
            window_->showNormal();
        setMaximised(false);
        break;
    }
}

// The window has no frame for the desktop to maximise: it covers its screen by itself, which
// also works where no window manager runs.
void QtToolkit::setMaximised(bool maximised) {
    if (maximised == maximised_)
        return;
    if (maximised) {
        normalGeometry_ = window_->geometry();
        const QScreen* screen =
            window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        window_->setGeometry(screen->geometry());
    } else {
        window_->setGeometry(normalGeometry_);
    }
    maximised_ = maximised;
}

void QtToolkit::setShownInTaskbar(bool shown) {
    if (!window_)
        return;
    // A window minimised in place of hiding it, for want of a notification area, keeps its
    // taskbar entry: that entry is the only way back.
    if (!shown && window_->isVisible() && !desktop_->hasNotificationArea())
        return;
    platform::qt::setShownInTaskbar(*window_, shown);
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
