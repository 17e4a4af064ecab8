/*
 * Carries out the user's playback actions: starting a playlist row, switching between play and
 * pause, and previewing or seeking on the progress bar. A row's text is matched to a song, whose
 * path goes to the player. The bar works in two steps that share hoverX: `ShowTimePreview` stores
 * the mouse position there, and `SeekToHover` seeks to that stored point.
 */
#include "playback/Transport.h"

#include "library/PlaylistMatch.h"
#include "library/SongLibraryFile.h"
#include "playback/PlayState.h"
#include "playback/PlayerObjects.h"
#include "playback/TimeText.h"
#include "shell/Feedback.h"
#include "shell/Form.h"
#include "shell/Panels.h"
#include "shell/Pictures.h"
#include "state/App.h"

using namespace form;
using platform::floorToInt;
using platform::toNumber;
using platform::truncateToInt;

void ShowPlayingPictures(App& app) {
    app.ui.setNormalPicture(音乐控制, pictures::PlayingButtonPicture());
    app.ui.setHotPicture(音乐控制, pictures::PlayingButtonHotPicture());
}

void ShowPausedPictures(App& app) {
    app.ui.setNormalPicture(音乐控制, pictures::PausedButtonPicture());
    app.ui.setHotPicture(音乐控制, pictures::PausedButtonHotPicture());
}

void PlayPlaylistRow(App& app) {
    const std::string row = app.ui.listItemText(列表框1, app.state.playlistIndex);
    const std::optional<PlaylistSong> song = FindPlaylistRowSong(app, row);
    // A removed library entry has the empty path, which closes the current media.
    if (!song)
        return;
    app.player.playerSetUrl(song->path);
    PushFeedback(app, "播放" + FileNamePart(song->path));
}

void PlaySelectedSong(App& app) {
    PlayPlaylistRow(app);
    ShowPlayingPictures(app);
    app.ui.setTimerPeriod(进度条时钟, 10);
    // The new URL can change the player's current media, so the references are renewed after it is
    // set.
    RefreshPlayerObjects(app);
    DelayedHide(app, 2000, 列表框1);
}

void PlayDoubleClickedRow(App& app) {
    // After the play order has moved playlistIndex on, the row the user picked is still
    // highlighted, and a double-click on it changes no selection: without this the song playing
    // would start again instead of the row clicked.
    const int row = app.ui.getSelectedRow(列表框1);
    // The selection event has to come before `PlaySelectedSong`, which goes by playlistIndex and
    // not by the highlighted row.
    if (row >= 0 && row != app.state.playlistIndex && app.events != nullptr) {
        platform::Event selected;
        selected.type = platform::EventType::RowSelected;
        selected.control = 列表框1;
        app.events->handleEvent(selected);
    }
    PlaySelectedSong(app);
}

void TogglePlayPause(App& app) {
    // Renewed first because `NothingLoaded` judges by the stored media, which may be out of date.
    RefreshControlsAndMedia(app);
    if (NothingLoaded(app)) {
        ToggleListPanel(app);
        return;
    }
    AppState& state = app.state;
    if (state.playState == PlayStatePaused) {
        PushFeedback(app, "播放");
        app.player.playerPlay(state.playerControls);
        state.playState = PlayStatePlaying;
        ShowPlayingPictures(app);
        app.ui.setTimerPeriod(进度条时钟, 10);
    } else {
        app.player.playerPause(state.playerControls);
        PushFeedback(app, "暂停");
        state.playState = PlayStatePaused;
        ShowPausedPictures(app);
        app.ui.setTimerPeriod(进度条时钟, 0);
    }
    app.ui.setCaption(歌曲长度标签, app.player.playerGetDurationText(state.currentMedia));
    // Pausing has just stopped the progress tick that otherwise keeps durationSeconds current, and
    // `SeekToHover` multiplies by it.
    state.durationSeconds =
        truncateToInt(toNumber(app.player.playerItemInfo(state.currentMedia, "Duration")));
}

void SeekToHover(App& app) {
    if (NothingLoaded(app)) {
        ToggleListPanel(app);
        return;
    }
    AppState& state = app.state;
    app.ui.setWidth(上, state.hoverX);
    // The share is read back from the width just set. With 下 500 wide, hoverX 125 and a 240 s
    // track it is 0.25, which seeks to 60 s.
    const double share = static_cast<double>(app.ui.getWidth(上)) / app.ui.getWidth(下);
    app.player.playerSetPosition(state.playerControls, share * state.durationSeconds);
    app.ui.setLeft(时间标签, app.ui.getLeft(上) + app.ui.getWidth(上));
    app.ui.setCaption(时间标签, app.player.playerGetPositionText(state.playerControls));
    PushFeedback(app, "调节播放进度至" + app.player.playerGetPositionText(state.playerControls));
}

void ShowTimePreview(App& app, int x) {
    AppState& state = app.state;
    state.hoverX = x;
    app.ui.setLeft(时间标签, state.hoverX + app.ui.getLeft(上));
    // Same scale as in `SeekToHover`, but nothing is sent to the player: 125 of 500 in a 240 s
    // track shows 01:00.
    const double share = static_cast<double>(state.hoverX) / app.ui.getWidth(下);
    app.ui.setCaption(时间标签, FormatSeconds(floorToInt(share * state.durationSeconds)));
}
