#pragma once

struct App;

// Plays the song of playlist row playlistIndex, found by the row's text; plays nothing when no
// song matches. Leaves the selection, PlayState, the button's pictures and the timer alone.
void PlayPlaylistRow(App& app);

// A row of 列表框1 double-clicked: plays row playlistIndex and closes the lists after 2 s.
void PlaySelectedSong(App& app);
// The double-click event of 列表框1: plays the row under the pointer, which is the selected one.
// When that row is not the one last selected, its selection runs first, as a click on it would.
void PlayDoubleClickedRow(App& app);
// 音乐控制 clicked (or the Space key): play after a pause, else pause; with nothing loaded it
// opens or closes the list panel instead.
void TogglePlayPause(App& app);
// A press on the progress bar seeks to the point of the last mouse movement over it.
void SeekToHover(App& app);
// The mouse moved over the progress bar, x pixels from its left end: the time at that point.
void ShowTimePreview(App& app, int x);

// The pictures of 音乐控制: a pause sign while playing, a play triangle while paused.
void ShowPlayingPictures(App& app);
void ShowPausedPictures(App& app);
