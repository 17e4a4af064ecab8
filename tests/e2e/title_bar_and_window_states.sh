#!/bin/bash
# Under a window manager: the title bar comes into view while the pointer is in the window's top
# 24 rows and goes when it leaves; a drag by the title bar moves the window; the maximise button
# fills the work area and a second click brings the earlier place and size back; the window
# manager cannot resize the window, also after restoring it from its own menu; the minimise
# button makes it iconic; a side tab turns grey under the pointer; a press on the transparency
# bar sets and stores the alpha; an open list panel closes a little more than three seconds
# after the last input. With a compositor, a stored tmd of 128 makes the window half
# transparent.
#
# Usage: title_bar_and_window_states.sh <yueting executable>
set -euo pipefail

program=$1
source "$(dirname "$0")/support/e2e_common.sh"

start_window_manager
: >"$work/app/config/set.ini"
start_program
window=$(main_window_of "$app_pid")

geometry_is() { # x y width height
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((X == $1 && Y == $2 && WIDTH == $3 && HEIGHT == $4))
}
has_state() { xprop -id "$window" _NET_WM_STATE | grep -q "$1"; }

# --- the title bar follows the pointer ---
move_mouse_away
wait_for title_bar_parked || fail "the title bar is in view with the pointer away"
opaque=$(screen_colour $((1920 / 2)) $((1080 / 2))) # the middle of the centred window
xdotool mousemove $((X + WIDTH / 2)) $((Y + 23))
wait_for title_bar_in_view || fail "the title bar did not come into view in row 23"
import -window root "$work/title-bar.png"
xdotool mousemove $((X + WIDTH / 2)) $((Y + 24))
wait_for title_bar_parked || fail "the title bar stayed in view in row 24"

# --- a drag by the title bar ---
x0=$X y0=$Y
xdotool mousemove $((X + 100)) $((Y + 10))
wait_for title_bar_in_view || fail "the title bar did not come into view to drag"
xdotool mousedown 1
for step in $(seq 10); do
    xdotool mousemove $((x0 + 100 + 15 * step)) $((y0 + 10 + 10 * step))
    sleep 0.03
done
xdotool mouseup 1
wait_for geometry_is $((x0 + 150)) $((y0 + 100)) 722 405 ||
    fail "the window is at $X,$Y after a drag by 150,100 from $x0,$y0"

# --- maximise and restore ---
before="$X $Y $WIDTH $HEIGHT"
press_title_button 49
wait_for geometry_is 0 0 1920 1080 || fail "maximised, the window is at $X,$Y ${WIDTH}x$HEIGHT"
has_state _NET_WM_STATE_MAXIMIZED_VERT || fail "the window manager does not hold it maximised"
xdotool mousemove 960 540
wait_for title_bar_parked || fail "the title bar stayed in view on the maximised window"
import -window root "$work/maximised.png"
press_title_button 49
# shellcheck disable=SC2086
wait_for geometry_is $before || fail "restored, the window is at $X,$Y ${WIDTH}x$HEIGHT, not $before"
has_state _NET_WM_STATE_MAXIMIZED_VERT && fail "the window manager still holds it maximised"

# --- the window manager cannot resize it ---
xprop -id "$window" WM_NORMAL_HINTS | grep -q 'minimum size: 722 by 405' ||
    fail "the window manager is not given the least size"
xprop -id "$window" WM_NORMAL_HINTS | grep -q 'maximum size: 722 by 405' ||
    fail "the window manager is not given the greatest size"
xdotool windowsize "$window" 900 600
# openbox resizes a window dragged with Alt and the right button.
xdotool mousemove $((X + WIDTH - 20)) $((Y + HEIGHT - 20)) keydown alt mousedown 3
for _ in $(seq 5); do
    xdotool mousemove_relative 20 20
    sleep 0.03
done
xdotool mouseup 3 keyup alt
# A move asked for after it: once it shows, the window manager has handled the resize too.
xdotool windowmove "$window" $((X + 1)) "$Y"
wait_for geometry_is $((x0 + 151)) $((y0 + 100)) 722 405 ||
    fail "the window manager made the window ${WIDTH}x$HEIGHT"

# --- minimise ---
press_title_button 76
window_state_is() { xprop -id "$window" WM_STATE | grep -q "window state: $1"; }
wait_for window_state_is Iconic || fail "the window is not iconic"
xdotool windowactivate "$window" # as from the taskbar
wait_for window_state_is Normal || fail "the window did not come back"

# --- a side tab turns grey under the pointer ---
# 列表 is an eighth of the window wide and a thirteenth high, the three tabs centred on the left
# edge with a pixel between them.
tab_height=$((HEIGHT / 13))
tab_top=$(((HEIGHT - 3 * tab_height - 2) / 2))
tab_corner_x=$((X + WIDTH / 8 - 3)) tab_corner_y=$((Y + tab_top + 2))
tab_is_grey() { [[ $(screen_colour "$tab_corner_x" "$tab_corner_y") == 979090 ]]; }
# The tabs come into view when the pointer reaches the left edge; the next move over a tab
# lights it, as the user's hand keeps moving.
hover_tab() {
    xdotool mousemove_relative -- 0 1
    tab_is_grey
}
xdotool mousemove $((X + 3)) $((Y + tab_top + tab_height / 2))
wait_for hover_tab ||
    fail "the side tab is $(screen_colour $tab_corner_x $tab_corner_y) under the pointer, not grey"
import -window root "$work/side-tab-grey.png"
xdotool mousemove $((X + 3)) $((Y + HEIGHT - 60))
tab_not_grey() { ! tab_is_grey; }
wait_for tab_not_grey || fail "the side tab stayed grey after the pointer left it"

# --- a press on the settings panel's transparency bar ---
# The settings panel opens beside its tab, 10 pixels right of the tabs; its bar lies 128 pixels
# into the panel and 56 down, 104 pixels wide. A press 52 pixels into it gives the alpha 127.
settings_top=$((tab_top + 2 * (tab_height + 1)))
bar="104x16+$((X + WIDTH / 8 + 10 + 128))+$((Y + settings_top + 56))"
closed_bar=$(screen_sum "$bar")
xdotool mousemove $((X + 3)) $((Y + settings_top + tab_height / 2))
xdotool click 1
wait_for has_changed "$bar" "$closed_bar" || fail "the settings panel did not open"
wait_for is_still "$bar" || fail "the settings panel did not settle"
xdotool mousemove $((X + WIDTH / 8 + 10 + 128 + 52)) $((Y + settings_top + 56 + 8))
xdotool click 1
opacity_is() { xprop -id "$window" _NET_WM_WINDOW_OPACITY | grep -q "= $1\$"; }
wait_for opacity_is 2139062143 ||
    fail "after a press on the bar the opacity is $(xprop -id "$window" _NET_WM_WINDOW_OPACITY)"
grep -q '^tmd=127$' "$work/app/config/set.ini" || fail "tmd is not stored as 127"
import -window root "$work/settings-panel.png"

# --- the list panel closes after three seconds without input ---
list_x=$((X + WIDTH / 2 - 20)) list_y=$((Y + HEIGHT / 2))
closed=$(screen_sum "10x10+$list_x+$list_y")
list_closed() { [[ $(screen_sum "10x10+$list_x+$list_y") == "$closed" ]]; }
list_open() { ! list_closed; }
# Timed from just before the wheel that opens the panel, the user's last input: on a busy
# machine seeing the panel open and settle can take a good part of the three seconds.
opened_at=$(date +%s%N)
open_list_panel
wait_for list_open || fail "the list panel did not open"
wait_for list_closed || fail "the list panel stayed open"
closed_after_ms=$((($(date +%s%N) - opened_at) / 1000000))
((closed_after_ms >= 3000 && closed_after_ms <= 5500)) ||
    fail "the list panel closed ${closed_after_ms} ms after the last input, not a little after 3 s"

# --- restored from the window manager's own menu, the window still cannot be resized ---
# Last: nothing lays the window out again for a size that the window manager gives it.
before="$X $Y $WIDTH $HEIGHT"
press_title_button 49
wait_for geometry_is 0 0 1920 1080 || fail "maximised again, the window is at $X,$Y"
xdotool mousemove 960 540
wait_for title_bar_parked || fail "the title bar stayed in view on the maximised window"
corner=$(screen_sum 60x60+0+0)
menu_shown() { [[ $(screen_sum 60x60+0+0) != "$corner" ]]; }
xdotool key alt+space # openbox's window menu, at the window's corner
wait_for menu_shown || fail "openbox's window menu did not open"
xdotool key Down Down Down Return # its third item: Restore
# shellcheck disable=SC2086
wait_for geometry_is $before || fail "restored by openbox, the window is at $X,$Y ${WIDTH}x$HEIGHT"
xprop -id "$window" WM_NORMAL_HINTS | grep -q 'maximum size: 722 by 405' ||
    fail "restored by openbox, the window can be resized: $(xprop -id "$window" WM_NORMAL_HINTS)"
stop_program

# --- half transparent ---
start_compositor
printf '[set]\ntmd=128\n' >"$work/app/config/set.ini"
start_program
window=$(main_window_of "$app_pid")
xprop -id "$window" _NET_WM_WINDOW_OPACITY | grep -q '= 2155905152' ||
    fail "the window's opacity is $(xprop -id "$window" _NET_WM_WINDOW_OPACITY), not 128/255"
# Half transparent, the window's middle is halfway between its opaque colour and the
# compositor's backdrop, as seen beside the window.
half_bright() {
    local now backdrop
    now=$(screen_colour $((1920 / 2)) $((1080 / 2)))
    backdrop=$(screen_colour 5 5)
    for i in 0 2 4; do
        local o=$((16#${opaque:i:2})) n=$((16#${now:i:2})) b=$((16#${backdrop:i:2}))
        ((2 * n >= o + b - 4 && 2 * n <= o + b + 4)) || return 1
    done
}
wait_for half_bright ||
    fail "the window's middle is $(screen_colour $((1920 / 2)) $((1080 / 2))), opaque $opaque, \
backdrop $(screen_colour 5 5)"
import -window root "$work/half-transparent.png"
echo "PASS: title bar, drag, maximise and restore, fixed size, minimise, side tab, idle, transparency"
