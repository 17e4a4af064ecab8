#pragma once

struct App;

// Each 10 ms tick of 进度条时钟 while something plays: the track's length and position, the
// volume, the video view, the end of the track with the play order, and the progress bar.
void ProgressTick(App& app);
