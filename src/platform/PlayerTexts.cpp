/*
 * Formats playback times and file extensions as text, with fixed results for odd input: times
 * below zero count as zero, and a path without an extension gives an empty text.
 */
#include "platform/PlayerTexts.h"

#include "platform/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

std::string clockText(double seconds) {
    const long long total = seconds > 0 ? static_cast<long long>(seconds) : 0;
    char text[32];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                      total % 60);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60, total % 60);
    return text;
}

std::string decimalSecondsText(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, 3);
    // A value with too many digits for the buffer ends here.
    if (error != std::errc())
        return "0";
    std::string result(text, end);
    // Three decimals are always written, so the stripping stops at the dot at the latest: 180 goes
    // from "180.000" to "180." and then "180".
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.')
        result.pop_back();
    return result;
}

std::string fileTypeOf(std::string_view path) {
    const std::string_view extension = PathFindExtensionA(path);
    return std::string(extension.empty() ? extension : extension.substr(1));
}

} // namespace platform
