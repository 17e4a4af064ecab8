#include "platform/qt/VideoSurface.h"

#include <QPainter>

namespace platform::qt {

VideoSurface::VideoSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Only this widget needs an X window of its own; its parents stay as they are.
    setAttribute(Qt::WA_DontCreateNativeAncestors);
}

quint64 VideoSurface::nativeId() {
    setAttribute(Qt::WA_NativeWindow);
    return static_cast<quint64>(winId());
}

void VideoSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

} // namespace platform::qt
