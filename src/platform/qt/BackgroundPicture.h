#pragma once

// The window's background picture, stretched to whatever size the window has. The file bytes
// are kept and decoded straight at the size asked for (a JPEG decodes scaled down much faster
// than whole), once per picture and size.

#include <QByteArray>
#include <QPixmap>
#include <QSize>

namespace platform::qt {

class BackgroundPicture {
  public:
    void setBytes(QByteArray bytes);
    const QByteArray& bytes() const { return bytes_; }
    // The picture at exactly this size; null when the bytes are no picture.
    const QPixmap& at(QSize size);

  private:
    QByteArray bytes_;
    QSize cachedSize_;
    QPixmap cached_;
};

} // namespace platform::qt
