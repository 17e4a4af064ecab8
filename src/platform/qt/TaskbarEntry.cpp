#include "platform/qt/TaskbarEntry.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace platform::qt {

namespace {

// A window that is not mapped keeps the state in its own property, which the window manager
// reads when the window is mapped (and Qt merges with its own states).
void writeStateProperty(Display* display, Window window, Atom state, Atom skip, bool shown) {
    std::vector<Atom> states;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 1024, False, XA_ATOM, &type, &format, &count,
                           &remaining, &data) == Success &&
        data != nullptr) {
        if (type == XA_ATOM && format == 32) {
            const auto* atoms = reinterpret_cast<const Atom*>(data);
            for (unsigned long i = 0; i < count; ++i) {
                if (atoms[i] != skip)
                    states.push_back(atoms[i]);
            }
        }
        XFree(data);
    }
    if (!shown)
        states.push_back(skip);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()),
                    static_cast<int>(states.size()));
}

// A mapped window asks the window manager, which owns the property then.
void askWindowManager(Display* display, Window window, Atom state, Atom skip, bool shown) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = shown ? 0 : 1; // _NET_WM_STATE_REMOVE or _NET_WM_STATE_ADD
    event.xclient.data.l[1] = static_cast<long>(skip);
    event.xclient.data.l[3] = 1; // from an application
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

} // namespace

void setShownInTaskbar(QWidget& window, bool shown) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    if (display == nullptr) {
        // Elsewhere a tool window has no taskbar button; changing the flags hides the window.
        const bool visible = window.isVisible();
        window.setWindowFlag(Qt::Tool, !shown);
        if (visible)
            window.show();
        return;
    }
    const auto id = static_cast<Window>(window.winId());
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom skip = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
    if (window.isVisible())
        askWindowManager(display, id, state, skip, shown);
    else
        writeStateProperty(display, id, state, skip, shown);
    XFlush(display);
}

} // namespace platform::qt
