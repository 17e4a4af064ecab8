#pragma once

struct App;

// Rebuilds the local list 列表框2 and the playlist 列表框1 from the song library file, with
// their header rows, and takes librarySongCount and playlistOrderCount from the file.
void ReloadSongLists(App& app);
// After a write to the library file that did not reach it: the lists are rebuilt from what the
// file holds, and the feedback line says that the change was not saved.
void ReportLibraryWriteFailure(App& app);
// Sets playlistCount and localCount from the list boxes and writes the header rows with them.
void UpdateHeaderRows(App& app);

// The song number of local row `row` (from 1): the row-th song whose path is not empty, in
// ascending number among 1 to librarySongCount; 0 when there are fewer.
int LocalRowSongNumber(App& app, int row);
