/*
 * Turns a count of seconds into clock text by dividing out hours and minutes and padding the
 * parts.
 */
#include "playback/TimeText.h"

#include "platform/Text.h"

namespace {

void AppendPart(std::string& text, int part) {
    if (part < 10)
        text += '0';
    text += platform::toText(part);
}

} // namespace

std::string FormatSeconds(int seconds) {
    std::string text;
    if (seconds >= 1 && seconds <= 3600) {
        const int minutes = seconds / 60;
        AppendPart(text, minutes);
        text += ':';
        AppendPart(text, seconds - 60 * minutes);
        return text;
    }
    if (seconds > 86400)
        return platform::toText(seconds);
    // 3700 gives 1 hour, leaves 100, and so reads 01:01:40. Zero misses the mm:ss range above and
    // reads 00:00:00.
    const int hours = seconds / 3600;
    const int rest = seconds - 3600 * hours;
    const int minutes = rest / 60;
    AppendPart(text, hours);
    text += ':';
    AppendPart(text, minutes);
    text += ':';
    AppendPart(text, rest - 60 * minutes);
    return text;
}
