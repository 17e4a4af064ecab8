#pragma once

struct App;

// What follows the end of a track: the first checked of 播放顺序, 播放循环 and 播放随机, in this
// order; with none checked nothing follows.
enum class PlayMode { Sequence, Loop, Random, None };

PlayMode CurrentPlayMode(App& app);

// Playback rests at the end of a track whose end started nothing, and 上 shows that end: true
// while it rests, and on the tick on which the rest ends, once another track (or none) is loaded
// or the position has left the end.
bool EndAlreadyFollowed(App& app);

// A track has ended: chooses the next playlist row by the PlayMode and plays it.
void FollowPlayOrder(App& app);
