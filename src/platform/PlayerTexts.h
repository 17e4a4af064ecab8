#pragma once

#include <string>
#include <string_view>

namespace platform {

// Texts of the media player control.

// The time as the Windows control shows it, of whole seconds (truncated): "mm:ss" below an hour,
// "hh:mm:ss" from an hour on. Negative times read as 0.
std::string clockText(double seconds);

// Seconds as a short decimal text: at most three decimals, no trailing zeros ("2.5", "180").
// Written without regard to the locale, so that it reads back as a number anywhere.
std::string decimalSecondsText(double seconds);

// The file name's extension without its dot, as spelled ("MP3" stays "MP3"); "" when none.
std::string fileTypeOf(std::string_view path);

} // namespace platform
