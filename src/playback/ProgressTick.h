#pragma once

struct App;

// Each 10 ms tick of 进度条时钟: while something is loaded the track's length and position, the
// volume and the video view; then the end of the track with the play order, and the progress bar.
void ProgressTick(App& app);
