/*
 * Maps what happens on the window, its controls, menu items and timers to the functions that carry
 * it out. Each row of one constant table names a control, an event type and a handler; the handler
 * takes the App and the Event and passes on just the parts its function needs, such as a mouse
 * position, a key code or a dropped path. Several rows may lead to one function, as a side tab,
 * the wheel and a menu item all toggle the list panel, but no pair of control and event appears
 * twice. The table holds no state: whatever lasts between events lives behind App.
 */
#include "app/EventBindings.h"

#include "app/PlayerEventForwarding.h"
#include "app/ProgramExit.h"
#include "app/Startup.h"
#include "backgrounds/DroppedFiles.h"
#include "backgrounds/PictureFolder.h"
#include "backgrounds/SkinPicture.h"
#include "backgrounds/Slideshow.h"
#include "library/LocalList.h"
#include "library/Playlist.h"
#include "playback/PlaySettings.h"
#include "playback/ProgressTick.h"
#include "playback/Shortcuts.h"
#include "playback/Transport.h"
#include "playback/Volume.h"
#include "shell/Drag.h"
#include "shell/Form.h"
#include "shell/HelpOverlay.h"
#include "shell/Hover.h"
#include "shell/Idle.h"
#include "shell/Panels.h"
#include "shell/TitleBar.h"
#include "shell/Transparency.h"
#include "shell/Tray.h"
#include "shell/WindowStates.h"
#include "state/App.h"

namespace {

using namespace form;
using platform::Event;
using platform::EventType;

// The mouse-moved handlers that tell apart the control they were raised on.
void HoverLabel(App& app, const Event& e) {
    // The control comes from the event, so one function serves the five labels bound to it: 我知道了,
    // 更多标签, 添加图片, 上一首 and 下一首. A further label needs only another MouseMove row. Clicks on these
    // labels have rows of their own, so a change here touches the hover behaviour alone.
    HoverHighlight(app, e.control);
}
// Bound to 轮播外形框 and 帮助背景. The table has no event for the mouse leaving a label, so a move over
// one of these two is what calls for the reset.
void HoverLabelBackground(App& app, const Event& e) {
    // Passes on which of the two was crossed, as the reset is told the control and not just that a
    // move took place.
    ResetHoverColors(app, e.control);
}
// Kept apart from HoverLabel because the side tabs go to a highlight function of their own;
// binding a tab to HoverLabel would compile just as well but take the other path.
void HoverSideTab(App& app, const Event& e) {
    // Gets 列表, 轮播 or 设置, the same three controls whose LeftDown rows toggle the panels. A new side
    // tab therefore needs two rows, one for the press and one for the hover.
    HighlightSideTab(app, e.control);
}

// Each subsystem's rows stay together, under its heading.
const EventBinding kBindings[] = {
    // --- start-up ---
    {MainWindow, EventType::Created, [](App& app, const Event&) { OnMainWindowCreated(app); }},

    // --- shell: panels, feedback line, help overlay ---
    {列表, EventType::LeftDown, [](App& app, const Event&) { ToggleListPanel(app); }},
    {MainWindow, EventType::Wheel, [](App& app, const Event&) { ToggleListPanel(app); }},
    {menu::列表, EventType::MenuItemSelected, [](App& app, const Event&) { ToggleListPanel(app); }},
    {轮播, EventType::LeftDown, [](App& app, const Event&) { ToggleSlideshowPanel(app); }},
    {menu::轮播, EventType::MenuItemSelected,
     [](App& app, const Event&) { ToggleSlideshowPanel(app); }},
    {设置, EventType::LeftDown, [](App& app, const Event&) { ToggleSettingsPanel(app); }},
    {menu::设置, EventType::MenuItemSelected,
     [](App& app, const Event&) { ToggleSettingsPanel(app); }},
    {帮助, EventType::Click, [](App& app, const Event&) { ToggleHelpOverlay(app); }},
    {我知道了, EventType::LeftDown, [](App& app, const Event&) { HideHelpOverlay(app); }},
    {更多标签, EventType::LeftDown, [](App& app, const Event&) { OpenInstructions(app); }},
    {MainWindow, EventType::LeftDown, [](App& app, const Event&) { HidePanelsOnClick(app); }},
    {播放器1, EventType::Wheel, ForwardPlayerEvent},
    {播放器1, EventType::MouseMove, ForwardPlayerEvent},
    {播放器1, EventType::RightDown, ForwardPlayerEvent},
    {播放器1, EventType::KeyDown, ForwardPlayerEvent},
    {播放器1, EventType::DoubleClick, ForwardPlayerEvent},

    // --- shell: title bar, window states, dragging, transparency, idle ---
    {窗口栏出现消失时钟, EventType::TimerTick, [](App& app, const Event&) { AutoShowBars(app); }},
    {窗口栏, EventType::LeftDown, [](App& app, const Event& e) { BeginWindowDrag(app, e.x, e.y); }},
    {启动窗口移动时钟, EventType::TimerTick, [](App& app, const Event&) { DragWindowTick(app); }},
    {窗口栏, EventType::LeftUp, [](App& app, const Event&) { EndWindowDrag(app); }},
    {最大化, EventType::Click, [](App& app, const Event&) { ToggleMaximized(app); }},
    {MainWindow, EventType::DoubleClick, [](App& app, const Event&) { ToggleMaximized(app); }},
    {最小化, EventType::Click, [](App& app, const Event&) { MinimizeMainWindow(app); }},
    {关闭, EventType::Click, [](App& app, const Event&) { HideMainWindow(app); }},
    {透明度进度条, EventType::LeftDown,
     [](App& app, const Event& e) { SetTransparencyFromBar(app, e.x); }},
    {空闲时钟, EventType::TimerTick, [](App& app, const Event&) { IdleTick(app); }},

    // --- shell: hover colours and mouse movement ---
    {MainWindow, EventType::MouseMove, [](App& app, const Event&) { HandleWindowMouseMove(app); }},
    {我知道了, EventType::MouseMove, HoverLabel},
    {更多标签, EventType::MouseMove, HoverLabel},
    {添加图片, EventType::MouseMove, HoverLabel},
    {上一首, EventType::MouseMove, HoverLabel},
    {下一首, EventType::MouseMove, HoverLabel},
    {轮播外形框, EventType::MouseMove, HoverLabelBackground},
    {帮助背景, EventType::MouseMove, HoverLabelBackground},
    {列表, EventType::MouseMove, HoverSideTab},
    {轮播, EventType::MouseMove, HoverSideTab},
    {设置, EventType::MouseMove, HoverSideTab},

    // --- shell: tray icon, pop-up menu, restart and exit ---
    {MainWindow, EventType::TrayEvent,
     [](App& app, const Event& e) { HandleTrayEvent(app, e.trayType); }},
    {MainWindow, EventType::RightDown, [](App& app, const Event&) { ShowWindowMenu(app); }},
    {menu::显示主窗口, EventType::MenuItemSelected,
     [](App& app, const Event&) { ShowMainWindow(app); }},
    {menu::关闭主窗口, EventType::MenuItemSelected,
     [](App& app, const Event&) { HideMainWindow(app); }},
    {menu::隐藏所有, EventType::MenuItemSelected, [](App& app, const Event&) { HideAll(app); }},
    {menu::重启, EventType::MenuItemSelected, [](App& app, const Event&) { RestartProgram(app); }},
    {menu::退出, EventType::MenuItemSelected, [](App& app, const Event&) { ExitProgram(app); }},

    // --- library: local list and playlist ---
    {添加符号, EventType::Click, [](App& app, const Event&) { HandleAddSongsClick(app); }},
    {清空2, EventType::Click, [](App& app, const Event&) { ClearLibrary(app); }},
    {清空1, EventType::Click, [](App& app, const Event&) { ClearPlaylist(app); }},
    {列表框2, EventType::RowSelected, [](App& app, const Event&) { OnLocalSongSelected(app); }},
    {列表框2, EventType::RightUp, [](App& app, const Event&) { RemoveLocalSong(app); }},
    {列表框2, EventType::RowDoubleClicked, [](App& app, const Event&) { AddSongToPlaylist(app); }},
    {列表框1, EventType::RowSelected, [](App& app, const Event&) { OnPlaylistSongSelected(app); }},
    {列表框1, EventType::RightUp, [](App& app, const Event&) { RemoveFromPlaylist(app); }},

    // --- playback: transport, progress, keys, settings panel ---
    {列表框1, EventType::RowDoubleClicked,
     [](App& app, const Event&) { PlayDoubleClickedRow(app); }},
    {音乐控制, EventType::Click, [](App& app, const Event&) { TogglePlayPause(app); }},
    {下, EventType::LeftDown, [](App& app, const Event&) { SeekToHover(app); }},
    {上, EventType::LeftDown, [](App& app, const Event&) { SeekToHover(app); }},
    {下, EventType::MouseMove, [](App& app, const Event& e) { ShowTimePreview(app, e.x); }},
    {上, EventType::MouseMove, [](App& app, const Event& e) { ShowTimePreview(app, e.x); }},
    {进度条时钟, EventType::TimerTick, [](App& app, const Event&) { ProgressTick(app); }},
    {MainWindow, EventType::KeyDown,
     [](App& app, const Event& e) { HandleShortcutKey(app, e.keyCode, e.modifiers); }},
    {下一首, EventType::LeftDown, [](App& app, const Event&) { NextSong(app); }},
    {上一首, EventType::LeftDown, [](App& app, const Event&) { PreviousSong(app); }},
    {播放顺序, EventType::Click, [](App& app, const Event&) { SavePlayMode(app, 播放顺序); }},
    {播放随机, EventType::Click, [](App& app, const Event&) { SavePlayMode(app, 播放随机); }},
    {播放循环, EventType::Click, [](App& app, const Event&) { SavePlayMode(app, 播放循环); }},
    {视频开关, EventType::Click, [](App& app, const Event&) { SaveVideoSwitch(app); }},
    {音量进度条, EventType::LeftDown, [](App& app, const Event& e) { SetVolumeFromBar(app, e.x); }},
    {音量加, EventType::LeftDown,
     [](App& app, const Event&) { StartVolumeHold(app, VolumeHoldUp); }},
    {音量减, EventType::LeftDown,
     [](App& app, const Event&) { StartVolumeHold(app, VolumeHoldDown); }},
    {音量加, EventType::LeftUp, [](App& app, const Event&) { StopVolumeHold(app); }},
    {音量减, EventType::LeftUp, [](App& app, const Event&) { StopVolumeHold(app); }},
    {控制时钟, EventType::TimerTick, [](App& app, const Event&) { VolumeHoldTick(app); }},
    {静音, EventType::LeftDown, [](App& app, const Event&) { MuteVolume(app); }},

    // --- backgrounds: skin picture, slideshow, dropped files ---
    {皮肤, EventType::Click, [](App& app, const Event&) { ChooseSkinPicture(app); }},
    {添加图片, EventType::LeftDown, [](App& app, const Event&) { AddBackgroundPictures(app); }},
    {轮播开关, EventType::Click, [](App& app, const Event&) { ApplySlideshowSwitch(app); }},
    {背景时钟组合框, EventType::RowSelected,
     [](App& app, const Event&) { SetSlideshowPeriod(app); }},
    {背景时钟, EventType::TimerTick, [](App& app, const Event&) { ShowNextSlide(app); }},
    {随机轮播, EventType::Click, [](App& app, const Event&) { SaveSlideshowOrder(app, 随机轮播); }},
    {顺序轮播, EventType::Click, [](App& app, const Event&) { SaveSlideshowOrder(app, 顺序轮播); }},
    {拖放对象1, EventType::FileDropped,
     [](App& app, const Event& e) { HandleDroppedFile(app, e.path); }},
};

} // namespace

// Gives read-only access to the whole table without copying it. The array has static storage, so
// the span and references to its rows stay valid until the program ends, and a caller may keep
// them. Some rows only work as a set: a window drag needs the press and release on 窗口栏 and the
// tick of 启动窗口移动时钟, and a held volume label needs its press, its release and the tick of 控制时钟.
// Removing one row of such a set leaves the action without its start, its steps or its end.
std::span<const EventBinding> EventBindings() {
    // The span takes its length from the array type, so a row can be added or removed with no
    // count to keep in step.
    return kBindings;
}
