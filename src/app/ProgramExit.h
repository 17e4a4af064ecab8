#pragma once

struct App;

// Ends the program: the message loop ends once the window has gone, and the process exits with
// code 0. Nothing is saved here: every setting and the library were written as they changed.
void ExitProgram(App& app);
// Starts a new instance of this program's own executable, then ends this one as ExitProgram
// does, also when the new one could not be started.
void RestartProgram(App& app);
