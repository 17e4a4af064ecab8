#pragma once

#include <cstdint>
#include <vector>

namespace mpv_test {

// What an X11 window asks of the server, read through a connection of the test's own.
struct ChildWindow {
    std::uint64_t id = 0;
    long selectedEvents = 0; // the events any client selects on it
    long unpropagated = 0;   // the events it keeps from its parent
};

std::vector<ChildWindow> childWindowsOf(std::uint64_t window);

// The X11 event masks of pointer and key input.
long pointerAndKeyEvents();

} // namespace mpv_test
