#pragma once

// The X server behind the screen: pixels of the root window and the desktop-wide idle time.
// Kept apart so that the Xlib headers, whose macros clash with Qt's names, stay in one file.

#include "platform/Types.h"

#include <cstdint>
#include <optional>

struct _XDisplay;

namespace platform::qt {

class X11Screen {
  public:
    // Uses Qt's own connection on X11, else opens one; without an X server every read fails.
    X11Screen();
    ~X11Screen();
    X11Screen(const X11Screen&) = delete;
    X11Screen& operator=(const X11Screen&) = delete;

    // The root window's pixel at device coordinates as COLORREF; nothing outside the root
    // window or without an X server.
    std::optional<Colour> pixel(int x, int y);

    bool hasIdleTime() const { return hasScreenSaver_; }
    // Milliseconds since the last input anywhere on the display; nothing when the server lacks
    // the screen saver extension.
    std::optional<std::uint32_t> idleMilliseconds() const;

  private:
    // One colour channel of the root visual, scaled to 0..255 when read.
    struct Channel {
        unsigned long mask = 0;
        int lowBit = 0;
        unsigned long maximum = 1;
        explicit Channel(unsigned long channelMask = 0);
        std::uint32_t value(unsigned long pixel) const;
    };

    void readRootSize();

    _XDisplay* display_ = nullptr;
    bool ownsDisplay_ = false;
    int width_ = 0;
    int height_ = 0;
    Channel red_, green_, blue_;
    bool hasScreenSaver_ = false;
    void* screenSaverInfo_ = nullptr; // XScreenSaverInfo, allocated once
};

} // namespace platform::qt
