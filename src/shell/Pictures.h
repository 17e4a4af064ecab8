#pragma once

#include <cstdint>
#include <span>

// The program's built-in pictures, embedded from assets/ by the build. Each function returns
// the whole file (PNG or JPEG) as it lies in assets/; the bytes live as long as the program.
namespace pictures {

// The form's background at creation: a summer valley, JPEG 888 x 520.
std::span<const std::uint8_t> FormBackgroundPicture();
// The background while no skin picture is stored: mountains at dusk, JPEG 1920 x 1080.
std::span<const std::uint8_t> DefaultBackgroundPicture();
// The notification-area icon: a green disc with a smile, PNG 32 x 32.
std::span<const std::uint8_t> TrayIconPicture();

// Play/pause button while paused: a green ring around a play triangle, PNG 32 x 32.
std::span<const std::uint8_t> PausedButtonPicture();
// Play/pause button while paused, under the mouse: the same in red.
std::span<const std::uint8_t> PausedButtonHotPicture();
// Play/pause button while playing: a green ring around a pause sign, PNG 32 x 32.
std::span<const std::uint8_t> PlayingButtonPicture();
// Play/pause button while playing, under the mouse: the same in red.
std::span<const std::uint8_t> PlayingButtonHotPicture();

// Title-bar icon: a green disc with a smiling mouth cut out, PNG 24 x 24.
std::span<const std::uint8_t> SmileButtonPicture();
// Help button: a green disc with a question mark cut out, PNG 24 x 24.
std::span<const std::uint8_t> HelpButtonPicture();
// Help button under the mouse: the same in red.
std::span<const std::uint8_t> HelpButtonHotPicture();
// Skin button: a green T-shirt, PNG 32 x 32.
std::span<const std::uint8_t> SkinButtonPicture();
// Skin button under the mouse: the same in brown.
std::span<const std::uint8_t> SkinButtonHotPicture();
// Minimise button: a green 12 x 2 bar in the middle, PNG 24 x 24.
std::span<const std::uint8_t> MinimiseButtonPicture();
// Minimise button under the mouse: the same in brown.
std::span<const std::uint8_t> MinimiseButtonHotPicture();
// Maximise button: a green square outline with a short bar inside, PNG 16 x 16.
std::span<const std::uint8_t> MaximiseButtonPicture();
// Maximise button under the mouse: the same in orange.
std::span<const std::uint8_t> MaximiseButtonHotPicture();
// Close button: a thin green diagonal cross, PNG 16 x 16.
std::span<const std::uint8_t> CloseButtonPicture();
// Close button under the mouse: the same in red.
std::span<const std::uint8_t> CloseButtonHotPicture();

// Add-songs button: a green plus sign, PNG 24 x 24.
std::span<const std::uint8_t> AddButtonPicture();
// Add-songs button under the mouse: the same in red.
std::span<const std::uint8_t> AddButtonHotPicture();
// Clear-list buttons: a green waste bin with a lid, PNG 24 x 24.
std::span<const std::uint8_t> BinButtonPicture();
// Clear-list buttons under the mouse: the same in red.
std::span<const std::uint8_t> BinButtonHotPicture();

} // namespace pictures
