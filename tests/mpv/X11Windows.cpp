/*
 * Asks the X server, over a connection opened and closed within the call, for the direct children
 * of a window and their event masks; a display that cannot be opened gives the same empty list as
 * a childless window.
 */
#include "X11Windows.h"

#include <X11/Xlib.h>

namespace mpv_test {

std::vector<ChildWindow> childWindowsOf(std::uint64_t window) {
    std::vector<ChildWindow> result;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return result;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) != 0)
                result.push_back(
                    {children[i], attributes.all_event_masks, attributes.do_not_propagate_mask});
        }
        // XQueryTree allocates this list and leaves its release to the caller.
        XFree(children);
    }
    XCloseDisplay(display);
    return result;
}

long pointerAndKeyEvents() {
    return ButtonPressMask | ButtonReleaseMask | PointerMotionMask | ButtonMotionMask |
           KeyPressMask | KeyReleaseMask;
}

} // namespace mpv_test
