/*
 * Resets the program's one state record and lets go of what it holds; on release the counts,
 * indexes and sizes keep their last values.
 */
#include "state/AppState.h"

void InitAppState(AppState& state) {
    state = AppState{};
}

void ReleaseAppState(AppState& state) {
    // clear() alone would keep the capacity, so shrink_to_fit() follows to ask for the memory
    // back.
    state.feedbackLog.clear();
    state.feedbackLog.shrink_to_fit();
    platform::Player::playerRelease(state.currentMedia);
    platform::Player::playerRelease(state.playerControls);
    state.pictureList.clear();
    state.pictureList.shrink_to_fit();
    platform::Player::playerRelease(state.playerSettings);
    state.chosenPictureFiles.clear();
    state.chosenPictureFiles.shrink_to_fit();
    state.foundFileName.clear();
    state.foundFileName.shrink_to_fit();
    state.fileType.clear();
    state.fileType.shrink_to_fit();
    state.chosenSongFiles.clear();
    state.chosenSongFiles.shrink_to_fit();
    state.lastInputInfo = {};
    platform::Player::playerRelease(state.mediaRestingAtEnd);
}
