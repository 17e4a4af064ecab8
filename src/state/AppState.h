#pragma once

#include "platform/Player.h"
#include "platform/Toolkit.h"

#include <cstdint>
#include <string>
#include <vector>

// The one record of the program's state. Every handler reads and writes it directly on the
// GUI thread. The initialisers are the values before the first handler runs.
struct AppState {
    std::int32_t selectedLocalIndex = 0;
    std::int32_t librarySongCount = 0;
    std::vector<std::string> feedbackLog;
    std::int32_t playlistCount = 0;
    std::int32_t localCount = 0;
    std::int32_t playlistOrderCount = 0;
    platform::PlayerRef currentMedia;
    std::int32_t hoverX = 0;
    platform::PlayerRef playerControls;
    std::int32_t durationSeconds = 0;
    std::int32_t playState = 0; // 1 paused, 2 playing, 0 before the first use
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
    std::int32_t pictureWidth = 0;
    std::int32_t pictureHeight = 0;
    std::int32_t listLeft = 0;
    std::int32_t slideIntervalMs = 0;
    std::int32_t slideIndex = 0;
    std::vector<std::string> pictureList;
    std::int32_t playlistIndex = 0;
    platform::PlayerRef playerSettings;
    std::vector<std::string> chosenPictureFiles;
    std::string foundFileName;
    std::int32_t positionSeconds = 0;
    std::string fileType;
    std::vector<std::string> chosenSongFiles;
    std::int32_t alreadyInPlaylist = 0;
    std::int32_t dragOffsetX = 0;
    std::int32_t dragOffsetY = 0;
    platform::LastInputInfo lastInputInfo;
    std::int32_t idleMilliseconds = 0;
    // The media whose end was followed by a row that started nothing: playback rests at its end,
    // and that end is not followed again, until the user plays something else or seeks back.
    platform::PlayerRef mediaRestingAtEnd;
};

// Gives every field its start value.
void InitAppState(AppState& state);
// Releases the player references and frees every list and text.
void ReleaseAppState(AppState& state);
