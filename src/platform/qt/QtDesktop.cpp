#include "platform/qt/QtDesktop.h"

#include "platform/qt/InputWatcher.h"
#include "platform/qt/QtText.h"
#include "platform/qt/X11Screen.h"

#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace platform::qt {

namespace {

constexpr Colour kInvalidColour = 0xFFFFFFFF;

} // namespace

int trayEventType(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return 1;
    case QSystemTrayIcon::DoubleClick:
        return 2;
    case QSystemTrayIcon::Context:
        return 3;
    case QSystemTrayIcon::MiddleClick:
        return 4;
    default:
        return 0;
    }
}

QtDesktop::QtDesktop(QWidget* window) : window_(window), screen_(std::make_unique<X11Screen>()) {
    if (!screen_->hasIdleTime())
        inputWatcher_ = std::make_unique<InputWatcher>([this] { return getTickCount(); });
}

QtDesktop::~QtDesktop() = default;

void QtDesktop::setWindow(QWidget* window) {
    window_ = window;
}

int QtDesktop::screenWidth() const {
    return QGuiApplication::primaryScreen()->geometry().width();
}

int QtDesktop::screenHeight() const {
    return QGuiApplication::primaryScreen()->geometry().height();
}

// Each read of the pointer is a round trip to the X server, and the handlers read x and then y
// many times a second: a position read within the last millisecond serves both.
QPoint QtDesktop::mousePosition() const {
    constexpr qint64 kFreshForMilliseconds = 1;
    if (!mouseReadAt_.isValid() || mouseReadAt_.elapsed() >= kFreshForMilliseconds) {
        mouse_ = QCursor::pos();
        mouseReadAt_.start();
    }
    return mouse_;
}

int QtDesktop::mouseX() const {
    return mousePosition().x();
}

int QtDesktop::mouseY() const {
    return mousePosition().y();
}

Colour QtDesktop::sampleScreenPixel(int x, int y) {
    const QPoint point(x, y);
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        return kInvalidColour;
    // Qt keeps each screen's origin in device pixels and scales only the distance from it.
    const QPoint origin = screen->geometry().topLeft();
    const qreal ratio = screen->devicePixelRatio();
    const QPoint device = origin + (point - origin) * ratio;
    return screen_->pixel(device.x(), device.y()).value_or(kInvalidColour);
}

bool QtDesktop::getLastInputInfo(LastInputInfo& info) {
    if (info.cbSize != sizeof(LastInputInfo))
        return false;
    if (inputWatcher_) {
        info.dwTime = inputWatcher_->lastInputTick();
        return true;
    }
    const std::optional<std::uint32_t> idle = screen_->idleMilliseconds();
    if (!idle)
        return false;
    info.dwTime = getTickCount() - *idle;
    return true;
}

std::uint32_t QtDesktop::getTickCount() const {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

void QtDesktop::shellOpen(std::string_view path) {
    // Always the desktop's program for the document's type, never the file itself: files copied
    // from FAT or NTFS or unpacked from archives often carry an execute bit, and a document must
    // not run as a script because of it.
    QDesktopServices::openUrl(QUrl::fromLocalFile(toQString(path)));
}

void QtDesktop::startProgram(std::string_view executable,
                             const std::vector<std::string>& arguments) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(arguments.size()));
    for (const std::string& argument : arguments)
        list.append(toQString(argument));
    QProcess::startDetached(toQString(executable), list);
}

void QtDesktop::waitMilliseconds(int milliseconds) {
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtDesktop::setTrayIcon(Bytes icon, std::string_view tip,
                            std::function<void(int type)> onTrayEvent) {
    onTrayEvent_ = std::move(onTrayEvent);
    if (!tray_) {
        tray_ = std::make_unique<QSystemTrayIcon>();
        QObject::connect(tray_.get(), &QSystemTrayIcon::activated,
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (onTrayEvent_)
                                 onTrayEvent_(trayEventType(reason));
                         });
    }
    QPixmap picture;
    picture.loadFromData(icon.data(), static_cast<uint>(icon.size()));
    tray_->setIcon(QIcon(picture));
    tray_->setToolTip(toQString(tip));
    tray_->show();
}

void QtDesktop::showTrayMenu(QMenu* menu) {
    const QRect icon = trayIconGeometry();
    if (icon.isEmpty()) {
        menu->exec(QCursor::pos());
        return;
    }
    // Below an icon in the upper half of its screen, above one in the lower half.
    const QScreen* screen = QGuiApplication::screenAt(icon.center());
    const bool lowerHalf = screen && icon.center().y() > screen->geometry().center().y();
    menu->exec(lowerHalf ? icon.topLeft() - QPoint(0, menu->sizeHint().height())
                         : icon.bottomLeft() + QPoint(0, 1));
}

QRect QtDesktop::trayIconGeometry() const {
    return tray_ && tray_->isVisible() ? tray_->geometry() : QRect();
}

bool QtDesktop::hasNotificationArea() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace platform::qt
