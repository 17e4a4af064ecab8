#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A reference to one sub-object of the media player control: its controls, its current
// media or its settings. A value, cheap to take and release; an empty one holds nothing.
struct PlayerRef {
    enum class Kind : std::uint8_t { Empty, Controls, Media, Settings };
    Kind kind = Kind::Empty;
    std::uint32_t media = 0; // for Media: which load of the player it refers to

    bool operator==(const PlayerRef&) const = default;
};

// The media player control placed on the window as 播放器1.
class Player {
  public:
    virtual ~Player() = default;

    // Loads the file and starts playing it at once; the current media changes. The empty path
    // closes the current media: nothing is loaded afterwards.
    virtual void playerSetUrl(std::string_view path) = 0;

    virtual PlayerRef playerGetControls() = 0;
    virtual PlayerRef playerGetCurrentMedia() = 0; // empty while nothing is loaded
    virtual PlayerRef playerGetSettings() = 0;
    static void playerRelease(PlayerRef& ref) { ref = PlayerRef{}; }
    static bool playerMediaIsEmpty(const PlayerRef& media) {
        return media.kind != PlayerRef::Kind::Media;
    }

    virtual void playerPlay(const PlayerRef& controls) = 0;
    virtual void playerPause(const PlayerRef& controls) = 0;
    // Real seconds; a set takes effect at once.
    virtual double playerGetPosition(const PlayerRef& controls) = 0;
    virtual void playerSetPosition(const PlayerRef& controls, double seconds) = 0;
    // mm:ss below an hour, as the Windows control shows them.
    virtual std::string playerGetPositionText(const PlayerRef& controls) = 0;
    virtual std::string playerGetDurationText(const PlayerRef& media) = 0;
    // "Duration": seconds as decimal text; "FileType": the file name's extension without
    // the dot, as spelled. "" when absent.
    virtual std::string playerItemInfo(const PlayerRef& media, std::string_view name) = 0;
    // 0..100, read back as the player holds it.
    virtual int playerGetVolume(const PlayerRef& settings) = 0;
    virtual void playerSetVolume(const PlayerRef& settings, int volume) = 0;
};

} // namespace platform
