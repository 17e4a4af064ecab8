/*
 * Simulates playback as plain state, with no clock of its own. Loading a path sets the duration,
 * file type and playing flag; after that the position changes only on a seek, a restart from the
 * end, advance() or the next load. Media references carry the load count, which ties duration and
 * item queries to the current load.
 */
#include "support/FakePlayer.h"

#include "platform/PlayerTexts.h"

#include <algorithm>

namespace testing_support {

// An empty path unloads: it still counts as a load and is listed in urlsPlayed, so references to
// the earlier media go stale.
void FakePlayer::playerSetUrl(std::string_view path) {
    url = std::string(path);
    urlsPlayed.push_back(url);
    ++loads;
    loaded = !url.empty();
    playing = loaded;
    position = 0.0;
    duration = loaded ? nextDuration : 0.0;
    fileType = platform::fileTypeOf(url);
}

platform::PlayerRef FakePlayer::playerGetCurrentMedia() {
    if (!loaded)
        return {};
    return {platform::PlayerRef::Kind::Media, static_cast<std::uint32_t>(loads)};
}

// With a duration of 180, asking for 200 records 200 in positionAsked but holds the position at
// 180.
void FakePlayer::playerSetPosition(const platform::PlayerRef&, double seconds) {
    positionAsked = seconds;
    if (loaded)
        position = std::clamp(seconds, 0.0, duration);
}

std::string FakePlayer::playerGetPositionText(const platform::PlayerRef&) {
    return loaded ? platform::clockText(position) : std::string();
}

// A reference to an earlier load holds nothing any more, as in the real player.
bool FakePlayer::holds(const platform::PlayerRef& media) const {
    return loaded && !playerMediaIsEmpty(media) && media.media == static_cast<std::uint32_t>(loads);
}

std::string FakePlayer::playerGetDurationText(const platform::PlayerRef& media) {
    return holds(media) ? platform::clockText(duration) : std::string();
}

std::string FakePlayer::playerItemInfo(const platform::PlayerRef& media, std::string_view name) {
    if (!holds(media))
        return {};
    if (name == "Duration")
        return platform::decimalSecondsText(duration);
    if (name == "FileType")
        return fileType;
    return {};
}

void FakePlayer::playerSetVolume(const platform::PlayerRef&, int value) {
    volume = std::clamp(value, 0, 100);
}

void FakePlayer::playerPlay(const platform::PlayerRef&) {
    playing = loaded;
    // Played to its end, the media starts again from its start.
    if (loaded && duration > 0 && position >= duration)
        position = 0;
}

// From 175 of 180 seconds, advance(10) stops at 180 and leaves playing true; playerPlay then
// starts again from 0.
void FakePlayer::advance(double seconds) {
    if (playing)
        position = std::min(duration, position + seconds);
}

} // namespace testing_support
