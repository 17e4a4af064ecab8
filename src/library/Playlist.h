#pragma once

struct App;

// A row of 列表框1 selected.
void OnPlaylistSongSelected(App& app);
// A row of 列表框2 double-clicked: its song becomes the last of the playlist.
void AddSongToPlaylist(App& app);
// Right button released over 列表框1: the song of row playlistIndex leaves the playlist.
void RemoveFromPlaylist(App& app);
// 清空1 clicked: every song leaves the playlist after a question.
void ClearPlaylist(App& app);
