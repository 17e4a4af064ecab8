#include "platform/qt/PictureButton.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace platform::qt {

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {}

void PictureButton::setNormalPicture(QByteArray bytes) {
    setPicture(normal_, std::move(bytes));
}

void PictureButton::setHotPicture(QByteArray bytes) {
    setPicture(hot_, std::move(bytes));
}

void PictureButton::setPicture(Picture& picture, QByteArray bytes) {
    if (bytes == picture.file)
        return;
    picture.file = std::move(bytes);
    picture.pixmap = QPixmap();
    picture.pixmap.loadFromData(picture.file);
    update();
}

bool PictureButton::showsHotPicture() const {
    return lit_ && !hot_.pixmap.isNull();
}

void PictureButton::setLit(bool lit) {
    if (lit == lit_)
        return;
    lit_ = lit;
    if (!hot_.pixmap.isNull())
        update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    const QPixmap& picture = showsHotPicture() ? hot_.pixmap : normal_.pixmap;
    if (picture.isNull())
        return;
    QPainter painter(this);
    const QSize size = picture.deviceIndependentSize().toSize();
    painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, picture);
}

void PictureButton::enterEvent(QEnterEvent*) {
    setLit(true);
}

void PictureButton::leaveEvent(QEvent*) {
    setLit(false);
}

// Qt can miss the pointer's leaving: a click whose handler shrinks the window (a restore) away
// from under the pointer leaves the button marked as under the mouse. So the pointer itself
// decides whenever the button comes into view and as it moves.
void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    setLit(rect().contains(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void PictureButton::showEvent(QShowEvent* event) {
    setLit(rect().contains(mapFromGlobal(QCursor::pos())));
    QWidget::showEvent(event);
}

} // namespace platform::qt
