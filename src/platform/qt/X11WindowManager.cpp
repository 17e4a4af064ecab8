#include "platform/qt/X11WindowManager.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

namespace platform::qt {

namespace {

// The window named by a window's WINDOW property, if it has one.
std::optional<Window> windowProperty(Display* display, Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::optional<Window> named;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr) {
        if (type == XA_WINDOW && format == 32 && count == 1)
            named = *reinterpret_cast<const Window*>(data);
        XFree(data);
    }
    return named;
}

// A check window left behind by a window manager that has gone is a protocol error to read:
// such errors are ignored while looking.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

bool windowManagerRuns() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr)
        return false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const std::optional<Window> named = windowProperty(display, DefaultRootWindow(display), check);
    if (!named)
        return false;
    XSync(display, False);
    const auto previous = XSetErrorHandler(ignoreError);
    const std::optional<Window> self = windowProperty(display, *named, check);
    XSync(display, False);
    XSetErrorHandler(previous);
    return self == named;
}

} // namespace platform::qt
