#include "platform/qt/PictureButton.h"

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
    return underMouse() && !hot_.pixmap.isNull();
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
    if (!hot_.pixmap.isNull())
        update();
}

void PictureButton::leaveEvent(QEvent*) {
    if (!hot_.pixmap.isNull())
        update();
}

} // namespace platform::qt
