/*
 * Reads single pixels and the idle time from an X display. The constructor finds the connection
 * and prepares what the reads need: the root window's size, the three colour channels of the
 * default visual and a reusable screen saver record. Without a display, the size stays 0 and
 * hasScreenSaver_ false, and both reads return nothing.
 */
#include "platform/qt/X11Screen.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/scrnsaver.h>

namespace platform::qt {

X11Screen::Channel::Channel(unsigned long channelMask) : mask(channelMask) {
    // A mask of 0 would keep the loop below from ending; with the defaults left in place, value
    // gives 0.
    if (mask == 0)
        return;
    while (((mask >> lowBit) & 1UL) == 0)
        ++lowBit;
    // The channel's largest value: mask 0xF800 has lowBit 11 and maximum 31.
    maximum = mask >> lowBit;
}

std::uint32_t X11Screen::Channel::value(unsigned long pixel) const {
    // Scaled so that the maximum becomes 255, rounding down: with a maximum of 31, 16 gives 4080 /
    // 31 = 131.
    return static_cast<std::uint32_t>(((pixel & mask) >> lowBit) * 255UL / maximum);
}

X11Screen::X11Screen() {
    if (auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        display_ = x11->display();
    if (!display_) {
        display_ = XOpenDisplay(nullptr);
        // Only a connection opened here is closed by the destructor; Qt's belongs to Qt.
        ownsDisplay_ = display_ != nullptr;
    }
    if (!display_)
        return;

    const int screen = DefaultScreen(display_);
    readRootSize();
    const Visual* visual = DefaultVisual(display_, screen);
    red_ = Channel(visual->red_mask);
    green_ = Channel(visual->green_mask);
    blue_ = Channel(visual->blue_mask);

    int eventBase = 0;
    int errorBase = 0;
    if (XScreenSaverQueryExtension(display_, &eventBase, &errorBase)) {
        screenSaverInfo_ = XScreenSaverAllocInfo();
        hasScreenSaver_ = screenSaverInfo_ != nullptr;
    }
}

X11Screen::~X11Screen() {
    if (screenSaverInfo_)
        XFree(screenSaverInfo_);
    if (ownsDisplay_)
        XCloseDisplay(display_);
}

void X11Screen::readRootSize() {
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    // When the query fails, the last known size stays.
    if (XGetGeometry(display_, DefaultRootWindow(display_), &root, &x, &y, &width, &height, &border,
                     &depth)) {
        width_ = static_cast<int>(width);
        height_ = static_cast<int>(height);
    }
}

std::optional<Colour> X11Screen::pixel(int x, int y) {
    if (!display_ || x < 0 || y < 0)
        return std::nullopt;
    // Reading outside the root window is a protocol error, so such points never reach the
    // server. The root window grows when a monitor is added: look again before giving up.
    if (x >= width_ || y >= height_) {
        readRootSize();
        if (x >= width_ || y >= height_)
            return std::nullopt;
    }
    XImage* image =
        XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    const unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // Red goes in the lowest byte: red 255, green 128 and blue 0 give 0x0080FF.
    return red_.value(value) | green_.value(value) << 8 | blue_.value(value) << 16;
}

std::optional<std::uint32_t> X11Screen::idleMilliseconds() const {
    if (!hasScreenSaver_)
        return std::nullopt;
    // The one record is overwritten by each query, so the idle time is copied out before
    // returning.
    auto* info = static_cast<XScreenSaverInfo*>(screenSaverInfo_);
    if (!XScreenSaverQueryInfo(display_, DefaultRootWindow(display_), info))
        return std::nullopt;
    return static_cast<std::uint32_t>(info->idle);
}

} // namespace platform::qt
