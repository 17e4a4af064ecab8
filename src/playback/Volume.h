#pragma once

struct App;

// The volume is the position of 音量进度条 (0..100). Whoever changes it shows it in 音量标签 and
// keeps it in the settings key `sound`, which the next start-up gives back to the bar; the
// progress tick hands the bar to the player while a song plays.

// The period of 控制时钟 while 音量加 or 音量减 is held is also the direction of the stepping.
enum VolumeHoldPeriod : int {
    VolumeHoldStopped = 0,
    VolumeHoldUp = 50,   // one step up every 50 ms
    VolumeHoldDown = 51, // one step down every 51 ms
};

// "音量" followed by the volume, in 音量标签.
void ShowVolumeCaption(App& app, int volume);
// The volume as the settings key `sound`; a failed write is not reported.
void StoreVolume(App& app, int volume);

// The bar has been set: its position is shown, stored, reported in the feedback line and, when
// media is loaded, given to the player.
void CommitVolume(App& app);
// A left press on 音量进度条, x pixels from its left end.
void SetVolumeFromBar(App& app, int x);
// A press on 音量加 (VolumeHoldUp) or 音量减 (VolumeHoldDown) starts stepping with the first
// tick of 控制时钟; the idle check rests until the release.
void StartVolumeHold(App& app, VolumeHoldPeriod direction);
// A release on either label.
void StopVolumeHold(App& app);
// A tick of 控制时钟: one step in the direction of its period, none past 0 or 100.
void VolumeHoldTick(App& app);
// A press on 静音: volume 0 with "静音" in the label. Not a toggle: nothing is remembered.
void MuteVolume(App& app);
