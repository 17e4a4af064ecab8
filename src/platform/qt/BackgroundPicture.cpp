#include "platform/qt/BackgroundPicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace platform::qt {

QImage DecodePictureAt(const QByteArray& bytes, QSize size) {
    QByteArray data = bytes; // shared, not copied: the buffer only reads
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // JPEG: libjpeg scales by up to 1/8 while it decodes, and Qt the rest of the way.
        reader.setScaledSize(size);
        return reader.read();
    }
    // Formats that cannot scale while decoding are decoded whole, within Qt's allocation limit,
    // which refuses a picture too large to hold.
    QImage image = reader.read();
    if (!image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

bool BackgroundPicture::replace(QByteArray bytes, QSize size) {
    if (!cached_.isNull() && bytes == bytes_)
        return false;
    if (size.isEmpty())
        size = QSize(1, 1);
    QImage image = DecodePictureAt(bytes, size);
    if (image.isNull())
        return false;
    bytes_ = std::move(bytes);
    cachedSize_ = size;
    cached_ = QPixmap::fromImage(std::move(image));
    return true;
}

const QPixmap& BackgroundPicture::at(QSize size) {
    if (size == cachedSize_ || size.isEmpty() || bytes_.isEmpty())
        return cached_;
    QImage image = DecodePictureAt(bytes_, size);
    if (!image.isNull()) {
        cachedSize_ = size;
        cached_ = QPixmap::fromImage(std::move(image));
    }
    return cached_;
}

} // namespace platform::qt
