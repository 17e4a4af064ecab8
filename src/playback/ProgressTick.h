#pragma once

struct App;

// Each 10 ms tick of 进度条时钟: while something is loaded the track's length and position, the
// volume and the video view; then the end of the track with the play order, and the progress bar.
// The ticks that would draw the same as this one are left to rest until the next second.
void ProgressTick(App& app);
