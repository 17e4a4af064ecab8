#include "support/FakePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace testing_support {

namespace {
std::string mmss(double seconds) {
    int total = static_cast<int>(seconds < 0 ? 0 : seconds);
    char text[32];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", total / 3600, total / 60 % 60,
                      total % 60);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", total / 60, total % 60);
    return text;
}
} // namespace

void FakePlayer::playerSetUrl(std::string_view path) {
    url = std::string(path);
    urlsPlayed.push_back(url);
    ++loads;
    loaded = !url.empty();
    playing = loaded;
    position = 0.0;
    duration = loaded ? nextDuration : 0.0;
    std::size_t slash = url.find_last_of('/');
    std::size_t dot = url.find_last_of('.');
    fileType = (dot != std::string::npos && (slash == std::string::npos || dot > slash))
                   ? url.substr(dot + 1)
                   : std::string();
}

platform::PlayerRef FakePlayer::playerGetCurrentMedia() {
    if (!loaded)
        return {};
    return {platform::PlayerRef::Kind::Media, static_cast<std::uint32_t>(loads)};
}

void FakePlayer::playerSetPosition(const platform::PlayerRef&, double seconds) {
    if (loaded)
        position = std::clamp(seconds, 0.0, duration);
}

std::string FakePlayer::playerGetPositionText(const platform::PlayerRef&) {
    return loaded ? mmss(position) : std::string();
}

std::string FakePlayer::playerGetDurationText(const platform::PlayerRef& media) {
    return playerMediaIsEmpty(media) || !loaded ? std::string() : mmss(duration);
}

std::string FakePlayer::playerItemInfo(const platform::PlayerRef& media, std::string_view name) {
    if (playerMediaIsEmpty(media) || !loaded)
        return {};
    if (name == "Duration") {
        char text[32];
        std::snprintf(text, sizeof text, "%g", duration);
        return text;
    }
    if (name == "FileType")
        return fileType;
    return {};
}

void FakePlayer::playerSetVolume(const platform::PlayerRef&, int value) {
    volume = std::clamp(value, 0, 100);
}

void FakePlayer::advance(double seconds) {
    if (playing)
        position = std::min(duration, position + seconds);
}

} // namespace testing_support
