#include "platform/qt/MainWindow.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace platform::qt {

namespace {

bool hasLocalFiles(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls())
        return false;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return true;
    }
    return false;
}

} // namespace

MainWindow::MainWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MainWindow::setPlace(const QRect& place) {
    if (!isMaximized())
        fixSize(place.size());
    setGeometry(place);
    // Qt takes a maximised window out of that state when its geometry is set: from then on the
    // window manager must not resize it either.
    if (!isMaximized())
        fixSize(place.size());
}

void MainWindow::fixSize(const QSize& size) {
    fixedSize_ = size;
    setFixedSize(size);
}

// The window manager can restore a maximised window by itself (from its window menu). Its state
// and its size arrive in either order, so the size is fixed again once both have: not before,
// or the window manager would be told to keep the maximised size.
void MainWindow::fixSizeOnceRestored() {
    if (!isMaximized() && !isMinimized() && size() == fixedSize_ && minimumSize() != fixedSize_)
        setFixedSize(fixedSize_);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        fixSizeOnceRestored();
}

void MainWindow::releaseSize() {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void MainWindow::setBackgroundPicture(QByteArray bytes) {
    if (!background_.replace(std::move(bytes), size()))
        return;
    paintPending_ = true;
    update();
}

void MainWindow::paintPendingNow() {
    if (paintPending_ && isVisible())
        repaint();
}

void MainWindow::resizeEvent(QResizeEvent*) {
    paintPending_ = true;
    fixSizeOnceRestored();
    if (onResize_)
        onResize_();
}

void MainWindow::acceptFileDrops(std::function<void(const QString&)> onFile) {
    onFile_ = std::move(onFile);
    setAcceptDrops(true);
}

void MainWindow::paintEvent(QPaintEvent*) {
    paintPending_ = false;
    QPainter painter(this);
    const QPixmap& picture = background_.at(size());
    if (picture.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawPixmap(0, 0, picture);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (onFile_ && hasLocalFiles(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (onFile_ && hasLocalFiles(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (!onFile_ || !hasLocalFiles(event->mimeData()))
        return;
    event->acceptProposedAction();
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    // The files are handed on after the drop has ended: a handler that shows a message box
    // must not keep the program the files came from waiting.
    QMetaObject::invokeMethod(
        this,
        [this, paths] {
            for (const QString& path : paths)
                onFile_(path);
        },
        Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose_)
        onClose_();
}

} // namespace platform::qt
