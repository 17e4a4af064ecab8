#pragma once

struct App;

// Windows virtual-key codes of the keys the window answers.
enum ShortcutKey : int {
    KeyEscape = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
};

// The window's keys, also pressed on the video and called by the previous/next labels and the
// menu's "隐藏所有" (End). Every call first renews the player objects and restarts the title
// bar's timer, whatever the key; modifiers change nothing.
//   Esc   restores a maximised window      Space  play or pause
//   PgUp  previous playlist row, wrapping  PgDn   next playlist row, wrapping
//   End   hides panels, help, feedback     Home   hides the window and pauses
//   Left  plays, seeks back one second     Right  plays, seeks on one second
//   Up    volume up by one                 Down   volume down by one
void HandleShortcutKey(App& app, int keyCode, int modifiers);

// A press on 下一首 (">") acts as PgDn, on 上一首 ("<") as PgUp.
void NextSong(App& app);
void PreviousSong(App& app);
