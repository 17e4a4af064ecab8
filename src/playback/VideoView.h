#pragma once

struct App;

// While the video switch is on and the loaded file is an mp4, mkv or avi: the video fills the
// window's height from its top left corner at 16:9, and the window becomes as wide as the video.
// Otherwise the video is hidden. The other controls keep their places.
void ShowVideoView(App& app);
