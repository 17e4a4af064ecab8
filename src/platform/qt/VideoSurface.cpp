/*
 * Shows a player's frames through an image laid over aligned memory. A new frame is drawn into
 * that memory at once, within frameReady, and paintEvent only copies the image to the widget. When
 * the player or the size has changed, or frames came while the control was hidden, stale_ makes
 * paintEvent fetch the current frame first.
 */
#include "platform/qt/VideoSurface.h"

#include <QPainter>

#include <cstring>
#include <new>

namespace platform::qt {

namespace {

constexpr std::size_t kAlignment = 64;

std::size_t alignedStride(int width) {
    const std::size_t bytes = static_cast<std::size_t>(width) * 4;
    // Rounded up to a multiple of 64: a width of 100 needs 400 bytes and gets 448.
    return (bytes + kAlignment - 1) / kAlignment * kAlignment;
}

} // namespace

VideoSurface::VideoSurface(QWidget* parent) : QWidget(parent) {
    // The frame covers the whole control: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoSurface::setFrames(VideoFrames* frames) {
    frames_ = frames;
    stale_ = true;
    update();
}

void VideoSurface::frameReady() {
    if (frames_ == nullptr)
        return;
    if (!isVisible()) {
        // Hidden, the control keeps the player going at the least cost, and draws the current
        // frame again when it is shown.
        drawInto(offscreen_, QSize(16, 16));
        stale_ = true;
        return;
    }
    drawInto(shown_, pixelSize());
    stale_ = false;
    update();
}

QSize VideoSurface::pixelSize() const {
    // Device pixels, at least 1 by 1, so that a control without area still gets a buffer.
    return (QSizeF(size()) * devicePixelRatioF()).toSize().expandedTo(QSize(1, 1));
}

void VideoSurface::resize(Frame& frame, QSize size) {
    if (frame.image.size() == size)
        return;
    const std::size_t stride = alignedStride(size.width());
    // The old image points into the memory freed on the next line, so it goes first.
    frame.image = QImage();
    // aligned_alloc wants a size that is a multiple of the alignment, which the rounded stride
    // ensures.
    frame.memory.reset(std::aligned_alloc(kAlignment, stride * size.height()));
    if (!frame.memory)
        throw std::bad_alloc();
    frame.image = QImage(static_cast<uchar*>(frame.memory.get()), size.width(), size.height(),
                         static_cast<qsizetype>(stride), QImage::Format_RGB32);
}

void VideoSurface::drawInto(Frame& frame, QSize size) {
    resize(frame, size);
    uchar* pixels = frame.image.bits();
    const auto stride = static_cast<std::size_t>(frame.image.bytesPerLine());
    if (frames_ != nullptr)
        frames_->drawFrame(pixels, size.width(), size.height(), stride);
    else
        std::memset(pixels, 0, stride * size.height());
}

void VideoSurface::paintEvent(QPaintEvent*) {
    if (stale_) {
        drawInto(shown_, pixelSize());
        stale_ = false;
    }
    // With the ratio set, each image pixel lands on one device pixel instead of being scaled up.
    shown_.image.setDevicePixelRatio(devicePixelRatioF());
    QPainter(this).drawImage(QPointF(0, 0), shown_.image);
}

void VideoSurface::resizeEvent(QResizeEvent*) {
    stale_ = true;
}

} // namespace platform::qt
