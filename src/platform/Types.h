#pragma once

#include <cstdint>
#include <span>

namespace platform {

// A control of the window, by the id that the form's enumeration gives it. Id 0 is the window.
using ControlId = int;
constexpr ControlId kWindow = 0;

// A menu item, by the id that the form's menu enumeration gives it.
using MenuItemId = int;

// Colours are Windows COLORREF values: 0x00BBGGRR, red in the low byte.
using Colour = std::uint32_t;

// An opaque handle of the main window, as the window operations hand it around.
using WindowHandle = std::uintptr_t;

using Bytes = std::span<const std::uint8_t>;

} // namespace platform
