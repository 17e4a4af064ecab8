#pragma once

struct App;

// The volume is the position of 音量进度条 (0..100). Whoever changes it shows it in 音量标签 and
// keeps it in the settings key `sound`, which the next start-up gives back to the bar.

// "音量" followed by the volume, in 音量标签.
void ShowVolumeCaption(App& app, int volume);
// The volume as the settings key `sound`; a failed write is not reported.
void StoreVolume(App& app, int volume);
