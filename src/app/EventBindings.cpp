#include "app/EventBindings.h"

#include "app/PlayerEventForwarding.h"
#include "app/ProgramExit.h"
#include "app/Startup.h"
#include "library/LocalList.h"
#include "library/Playlist.h"
#include "playback/ProgressTick.h"
#include "playback/Transport.h"
#include "shell/Form.h"
#include "shell/HelpOverlay.h"
#include "shell/Panels.h"
#include "shell/Tray.h"
#include "shell/WindowStates.h"
#include "state/App.h"

namespace {

using namespace form;
using platform::Event;
using platform::EventType;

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
    {列表框1, EventType::RowDoubleClicked, [](App& app, const Event&) { PlaySelectedSong(app); }},
    {音乐控制, EventType::Click, [](App& app, const Event&) { TogglePlayPause(app); }},
    {下, EventType::LeftDown, [](App& app, const Event&) { SeekToHover(app); }},
    {上, EventType::LeftDown, [](App& app, const Event&) { SeekToHover(app); }},
    {下, EventType::MouseMove, [](App& app, const Event& e) { ShowTimePreview(app, e.x); }},
    {上, EventType::MouseMove, [](App& app, const Event& e) { ShowTimePreview(app, e.x); }},
    {进度条时钟, EventType::TimerTick, [](App& app, const Event&) { ProgressTick(app); }},
};

} // namespace

std::span<const EventBinding> EventBindings() {
    return kBindings;
}
