#pragma once

struct App;

// 添加符号 clicked: adds songs chosen in a file dialog, with the idle timer held meanwhile.
void HandleAddSongsClick(App& app);
// The song dialog and the adding of each chosen path that the library does not hold yet.
void AddSongsToLibrary(App& app);
// A row of 列表框2 selected.
void OnLocalSongSelected(App& app);
// Right button released over 列表框2: removes the song of the selected local row.
void RemoveLocalSong(App& app);
// 清空2 clicked: deletes the library file after a question.
void ClearLibrary(App& app);
