#!/bin/bash
# The notification-area icon and the pop-up menu on a desktop with a window manager (openbox).
# Without a notification area the title bar's "关闭" minimises the window and keeps its taskbar
# entry. With one (trayer) the icon shows; "关闭" and "关闭主窗口" take the window and its taskbar
# entry away; a click on the icon or "显示主窗口" brings it back; the right button pops the menu up
# at the icon with the items of the window's state, and a right press on the window pops it up
# at the pointer; "退出" ends the process with 0, "重启" too, and the new instance shows the same
# lists.
#
# Usage: tray_icon_and_menu.sh <yueting executable>
# Leaves its screenshots in $E2E_KEEP when that names a folder.
set -euo pipefail

program=$1
source "$(dirname "$0")/support/e2e_common.sh"

start_window_manager
# trayer, like openbox, ends by itself with the X server.
trayer_pid=
start_trayer() {
    trayer --edge bottom --align right --widthtype request --height 32 --SetDockType true \
        >>"$work/trayer.log" 2>&1 &
    trayer_pid=$!
    wait_for xdotool search --onlyvisible --class trayer || fail "trayer did not start"
}
stop_trayer() {
    kill "$trayer_pid"
    wait "$trayer_pid" 2>/dev/null || true
    trayer_pid=
}

main_window() { main_window_of "$app_pid"; }

# The window ids of the program's mapped windows other than the main window: the tray icon
# and, while one is open, the menu.
other_windows() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$app_pid"); do
        [[ $w == "$window" ]] || echo "$w"
    done
}

# Sets WX, WY, WW, WH to a window's place and size on the screen.
geometry_of() { # window
    local info
    info=$(xwininfo -id "$1")
    WX=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    WY=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WW=$(awk '/Width:/ {print $2}' <<<"$info")
    WH=$(awk '/Height:/ {print $2}' <<<"$info")
}

# The icon counts as docked once it stands in trayer's strip along the bottom of the screen.
icon_is_docked() {
    local w
    for w in $(other_windows); do
        geometry_of "$w"
        if ((WY >= 1080 - 40 && WW <= 40)); then
            icon=$w
            return 0
        fi
    done
    return 1
}

# Sets menu to the open menu's window id: the one larger than an icon.
menu_is_open() {
    local w
    for w in $(other_windows); do
        geometry_of "$w"
        if ((WW > 60 && WH > 60)); then
            menu=$w
            return 0
        fi
    done
    return 1
}
menu_is_closed() { ! menu_is_open; }

# Pops the menu up with the right button at a point and waits for it; MX, MY, MW, MH hold its
# place and size.
open_menu_at() { # x y
    xdotool mousemove --sync "$1" "$2"
    xdotool click 3
    wait_for menu_is_open || fail "no menu popped up at $1,$2"
    geometry_of "$menu"
    MX=$WX MY=$WY MW=$WW MH=$WH
}
open_tray_menu() {
    geometry_of "$icon"
    open_menu_at $((WX + WW / 2)) $((WY + WH / 2))
}
close_menu() {
    xdotool key Escape
    wait_for menu_is_closed || fail "the menu did not close"
}
# Clicks the menu item at a height from the menu's top (positive) or bottom (negative).
choose_item() { # offset
    local y=$(($1 >= 0 ? MY + $1 : MY + MH + $1))
    xdotool mousemove --sync $((MX + MW / 2)) "$y"
    xdotool click 1
}
# The items are 24 pixels high: the first one's middle lies 12 below the top, "退出" 12 above
# the bottom and "重启" 36 above it.
readonly FIRST_ITEM=12 RESTART_ITEM=-36 EXIT_ITEM=-12

in_client_list() { xprop -root _NET_CLIENT_LIST | grep -qi "$(printf '0x%x' "$window")"; }
not_in_client_list() { ! in_client_list; }
is_unmapped() { xwininfo -id "$window" | grep -q IsUnMapped; }
is_viewable() { xwininfo -id "$window" | grep -q IsViewable; }
is_iconic() { xprop -id "$window" WM_STATE | grep -q Iconic; }
is_normal() { xprop -id "$window" WM_STATE | grep -q Normal; }
skips_taskbar() { xprop -id "$window" _NET_WM_STATE | grep -q SKIP_TASKBAR; }

# The process has ended (a child of this script stays a zombie until it is waited for).
has_ended() { # pid
    local state
    state=$(ps -o stat= -p "$1" || true)
    [[ -z $state || $state == Z* ]]
}
# Waits for the program to end and checks its exit code.
expect_exit_code_zero() {
    wait_for has_ended "$app_pid" || fail "the program did not end"
    local code=0
    wait "$app_pid" || code=$?
    app_pid=
    ((code == 0)) || fail "the program exited with $code"
}

screenshot() { # name x y width height
    import -window root -crop "$4x$5+$2+$3" +repage "$work/$1"
}

# The title bar's 关闭 button: its left edge is 24 pixels from the window's right edge.
readonly CLOSE_BUTTON=24

# --- No notification area: closing minimises, and the taskbar entry stays.
start_program
window=$(main_window)
press_title_button $CLOSE_BUTTON
wait_for is_iconic || fail "without a notification area the window was not minimised"
skips_taskbar && fail "the minimised window lost its taskbar entry"
in_client_list || fail "the minimised window left the window manager's list"
stop_program

# --- With a notification area.
make_tone "$work/media/one.mp3" 2
make_tone "$work/media/two.mp3" 2
write_playlist "$work/media/one.mp3" "$work/media/two.mp3"
start_trayer
start_program
window=$(main_window)
wait_for icon_is_docked || fail "the icon did not appear in the notification area"
geometry_of "$icon"
screenshot tray.png $((WX - 40)) $((WY - 8)) $((WW + 48)) $((WH + 8))
# The icon is a green disc: left of its middle it is green.
colour=$(screen_colour $((WX + WW / 2 - 6)) $((WY + WH / 2)))
red=$((16#${colour:0:2})) green=$((16#${colour:2:2})) blue=$((16#${colour:4:2}))
((green > 120 && red < 100 && blue < 150)) || fail "the icon does not look green: $colour"

# The menu at the icon, with the window on the screen.
open_tray_menu
on_screen_height=$MH
geometry_of "$icon"
((MY + MH == WY || MY == WY + WH + 1)) || fail "the menu is not at the icon ($MY+$MH, icon $WY)"
((MX <= WX + WW && MX + MW >= WX)) || fail "the menu is not beside the icon ($MX, icon $WX)"
screenshot menu_on_screen.png $((MX - 20)) $((MY - 20)) $((MW + 60)) $((MH + 60))
close_menu
press_title_button $CLOSE_BUTTON
wait_for is_unmapped || fail "关闭 did not hide the window"
# Taskbars list the window manager's clients; a withdrawn window's own state is the window
# manager's to clear, so it is not looked at here.
wait_for not_in_client_list || fail "the hidden window is still in the window manager's list"

# Off the screen the menu holds only 显示主窗口, the separators, 重启 and 退出.
open_tray_menu
off_screen_height=$MH
((off_screen_height < on_screen_height - 80)) ||
    fail "the hidden window's menu is not the short one ($off_screen_height vs $on_screen_height)"
screenshot menu_off_screen.png $((MX - 20)) $((MY - 20)) $((MW + 60)) $((MH + 60))
close_menu

# A click on the icon brings the window back with its taskbar entry.
geometry_of "$icon"
xdotool mousemove --sync $((WX + WW / 2)) $((WY + WH / 2))
xdotool click 1
wait_for is_viewable || fail "a click on the icon did not bring the window back"
wait_for in_client_list || fail "the window came back without its taskbar entry"
skips_taskbar && fail "the window came back without its taskbar entry"
# Hidden, it had lost the focus; back, it takes it again, so that the keys reach it.
has_focus() { [[ $(xdotool getwindowfocus) == "$window" ]]; }
wait_for has_focus || fail "the window came back from the icon without the focus"

# Hidden again, 显示主窗口 brings it back too.
open_tray_menu
choose_item $FIRST_ITEM # 关闭主窗口
wait_for is_unmapped || fail "关闭主窗口 did not hide the window"
open_tray_menu
choose_item $FIRST_ITEM # 显示主窗口
wait_for is_viewable || fail "显示主窗口 did not bring the window back"
wait_for is_normal || fail "显示主窗口 did not bring the window back as a normal window"

# A right press on the window: the menu at the pointer, in the on-screen state.
open_menu_at $((X + 250)) $((Y + 150))
((MX == X + 250 && MY == Y + 150)) || fail "the window's menu is at $MX,$MY, not at the pointer"
((MH == on_screen_height)) || fail "the window's menu is not the full one"
screenshot menu_window.png "$X" "$Y" "$WIDTH" "$HEIGHT"
close_menu

# The notification area goes away while the window is hidden in it: the window is minimised
# with its taskbar entry, so that there is still a way back to it.
press_title_button $CLOSE_BUTTON
wait_for is_unmapped || fail "关闭 did not hide the window"
stop_trayer
wait_for is_iconic || fail "the window stayed hidden after the notification area went away"
in_client_list || fail "the minimised window is not in the window manager's list"
skips_taskbar && fail "the minimised window has no taskbar entry"
xdotool windowactivate "$window"
wait_for is_normal || fail "the minimised window could not be brought back"

# With the notification area gone, closing minimises instead.
open_menu_at $((X + 300)) $((Y + 200))
choose_item $FIRST_ITEM # 关闭主窗口
wait_for is_iconic || fail "with the notification area gone the window was not minimised"
skips_taskbar && fail "the minimised window lost its taskbar entry"
xdotool windowactivate "$window"
wait_for is_normal || fail "the minimised window could not be brought back"

# 退出 ends the process with 0.
open_menu_at $((X + 300)) $((Y + 200))
choose_item $EXIT_ITEM
expect_exit_code_zero

# 重启: this process ends with 0 and a new one of the same executable shows the same lists.
# The lists, once they are drawn, with the pointer off them.
lists_picture() { # name
    open_list_panel
    xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT - 60))
    local lists
    lists=$(lists_rectangle)
    wait_for is_still "$lists" || fail "the lists did not settle"
    import -window root -crop "$lists" +repage "$work/$1"
}

start_program
window=$(main_window)
lists_picture lists_before.png
old_pid=$app_pid
# Right of the lists, on the window's background, away from the side tabs.
open_menu_at $((X + WIDTH - 60)) $((Y + HEIGHT / 2))
choose_item $RESTART_ITEM
expect_exit_code_zero
new_window() {
    local w
    for w in $(xdotool search --onlyvisible --name '悦听小窗'); do
        app_pid=$(xdotool getwindowpid "$w")
        [[ $app_pid != "$old_pid" ]] && return 0
    done
    app_pid=
    return 1
}
wait_for new_window || fail "no new instance showed its window after 重启"
[[ $(readlink "/proc/$app_pid/exe") == "$work/app/yueting" ]] ||
    fail "the new instance runs $(readlink "/proc/$app_pid/exe")"
window=$(main_window)
wait_for window_is_centred "$window" || fail "the new instance's window was not centred"
wait_for is_still "${WIDTH}x${HEIGHT}+$X+$Y" || fail "the new instance's window did not settle"
lists_picture lists_after.png
difference=$(compare -metric AE "$work/lists_before.png" "$work/lists_after.png" null: 2>&1 || true)
[[ $difference == 0 ]] || fail "the lists look different after 重启 ($difference pixels)"

# The new instance is not this script's child: 退出 must simply end it.
open_menu_at $((X + WIDTH - 60)) $((Y + HEIGHT / 2))
choose_item $EXIT_ITEM
wait_for has_ended "$app_pid" || fail "the restarted program did not end on 退出"
app_pid=
echo "PASS: tray icon, menu in both states, hide and show, restart and exit"
