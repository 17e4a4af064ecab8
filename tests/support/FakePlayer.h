#pragma once

#include "platform/Player.h"

#include <string>
#include <vector>

namespace testing_support {

// A player that plays nothing but keeps what a real one reports: the loaded file, position,
// duration, file type, volume and whether it plays. Tests move time on with advance().
// tests/mpv/PlayerContractTest.cpp checks it against the mpv player where the two can be
// compared.
class FakePlayer : public platform::Player {
  public:
    void playerSetUrl(std::string_view path) override;
    platform::PlayerRef playerGetControls() override {
        return {platform::PlayerRef::Kind::Controls, 0};
    }
    platform::PlayerRef playerGetCurrentMedia() override;
    platform::PlayerRef playerGetSettings() override {
        return {platform::PlayerRef::Kind::Settings, 0};
    }
    void playerPlay(const platform::PlayerRef&) override;
    void playerPause(const platform::PlayerRef&) override { playing = false; }
    double playerGetPosition(const platform::PlayerRef&) override { return position; }
    void playerSetPosition(const platform::PlayerRef&, double seconds) override;
    std::string playerGetPositionText(const platform::PlayerRef&) override;
    std::string playerGetDurationText(const platform::PlayerRef& media) override;
    std::string playerItemInfo(const platform::PlayerRef& media, std::string_view name) override;
    int playerGetVolume(const platform::PlayerRef&) override { return volume; }
    void playerSetVolume(const platform::PlayerRef&, int value) override;

    // Plays on for the given seconds, stopping at the end of the media.
    void advance(double seconds);

    // What the next playerSetUrl loads: its duration and file type (by default the extension).
    double nextDuration = 180.0;

    std::string url;
    bool loaded = false;
    bool playing = false;
    double position = 0.0;
    double duration = 0.0;
    std::string fileType;
    int volume = 50;
    int loads = 0;              // how many times a URL was set
    double positionAsked = 0.0; // the last position asked for, before the player held it
    std::vector<std::string> urlsPlayed;

  private:
    bool holds(const platform::PlayerRef& media) const;
};

} // namespace testing_support
