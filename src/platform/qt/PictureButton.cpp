#include "platform/qt/PictureButton.h"

#include <QPainter>

namespace platform::qt {

namespace {

QPixmap decode(const QByteArray& bytes) {
    QPixmap picture;
    picture.loadFromData(bytes);
    return picture;
}

} // namespace

PictureButton::PictureButton(QWidget* parent) : QWidget(parent) {}

void PictureButton::setNormalPicture(const QByteArray& bytes) {
    normal_ = decode(bytes);
    update();
}

void PictureButton::setHotPicture(const QByteArray& bytes) {
    hot_ = decode(bytes);
    update();
}

bool PictureButton::showsHotPicture() const {
    return underMouse() && !hot_.isNull();
}

void PictureButton::paintEvent(QPaintEvent*) {
    const QPixmap& picture = showsHotPicture() ? hot_ : normal_;
    if (picture.isNull())
        return;
    QPainter painter(this);
    const QSize size = picture.deviceIndependentSize().toSize();
    painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, picture);
}

void PictureButton::enterEvent(QEnterEvent*) {
    if (!hot_.isNull())
        update();
}

void PictureButton::leaveEvent(QEvent*) {
    if (!hot_.isNull())
        update();
}

} // namespace platform::qt
