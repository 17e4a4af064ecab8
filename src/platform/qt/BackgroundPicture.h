#pragma once

// The window's background picture, stretched to whatever size the window has. The file bytes
// are kept and decoded straight at the size asked for (a JPEG decodes scaled down much faster
// and in far less memory than whole), once per picture and size: a picture is never decoded
// larger than it is drawn.

#include <QByteArray>
#include <QPixmap>
#include <QSize>

namespace platform::qt {

class BackgroundPicture {
  public:
    // Takes the bytes when they decode as a picture at this size, and then false when they are
    // the bytes it has already. Bytes that are no picture (none, damaged, another kind of file)
    // leave the picture as it was and give false.
    bool replace(QByteArray bytes, QSize size);
    // The picture at exactly this size; null before any picture was taken.
    const QPixmap& at(QSize size);

  private:
    QByteArray bytes_;
    QSize cachedSize_;
    QPixmap cached_;
};

// The picture in the bytes decoded at this size, stretched; null when they are no picture.
QImage DecodePictureAt(const QByteArray& bytes, QSize size);

} // namespace platform::qt
