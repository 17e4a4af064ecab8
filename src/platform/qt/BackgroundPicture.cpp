#include "platform/qt/BackgroundPicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace platform::qt {

void BackgroundPicture::setBytes(QByteArray bytes) {
    bytes_ = std::move(bytes);
    cachedSize_ = QSize();
    cached_ = QPixmap();
}

const QPixmap& BackgroundPicture::at(QSize size) {
    if (size == cachedSize_ || size.isEmpty())
        return cached_;
    cachedSize_ = size;
    QBuffer buffer(&bytes_);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image;
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
        reader.setScaledSize(size);
        image = reader.read();
    } else {
        image = reader.read();
        if (!image.isNull() && image.size() != size)
            image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    cached_ = QPixmap::fromImage(std::move(image));
    return cached_;
}

} // namespace platform::qt
