#!/bin/bash
# The settings panel of the real program under a window manager, while a song plays: holding
# "+" for about a second raises the stored volume by about twenty (a step every 50 ms), and a
# click on "循环" stores the play order and closes the panel a second later.
#
# Usage: settings_panel_volume_and_order.sh <yueting executable>
set -euo pipefail

program=$1
source "$(dirname "$0")/support/e2e_common.sh"

start_window_manager
make_tone "$work/media/tone.mp3" 60
write_playlist "$work/media/tone.mp3"
printf '[set]\nsound=50\nbfsx=yes\n' >"$work/app/config/set.ini"

start_program
open_list_panel
double_click_playlist_row 1
move_mouse_away

# The settings tab shows while the mouse is in the left strip; its panel opens beside it.
tab_width=$((WIDTH / 8)) tab_height=$((HEIGHT / 13))
tab_top=$(((HEIGHT - 3 * tab_height - 2) / 2 + 2 * (tab_height + 1)))
panel_left=$((X + tab_width + 10)) panel_top=$((Y + tab_top))
tab_x=$((X + tab_width / 2)) tab_y=$((Y + tab_top + tab_height / 2))
background=$(screen_colour "$tab_x" "$tab_y")
xdotool mousemove "$tab_x" "$tab_y"
tab_shown() { [[ $(screen_colour "$tab_x" "$tab_y") != "$background" ]]; }
wait_for tab_shown || fail "the side tabs did not show at the left edge"
xdotool click 1
# The panel's teal fill at a point of the panel where no control lies.
panel_shown() { [[ $(screen_colour $((panel_left + 200)) $((panel_top + 76))) == 008080 ]]; }
wait_for panel_shown || fail "the settings panel did not open"
import -window root "$work/settings.png"

# "+" held for about a second: one step every 50 ms.
volume_before=$(stored sound)
xdotool mousemove $((panel_left + 248)) $((panel_top + 40)) mousedown 1
sleep 1
xdotool mouseup 1
raised=$(($(stored sound) - volume_before))
# Twenty steps on time; a machine under load may run its ticks late.
((raised >= 10 && raised <= 26)) || fail "holding + for a second raised the volume by $raised"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
xdotool mousemove $((panel_left + 220)) $((panel_top + 16)) click 1
clicked=$(now_ms)
wait_for is_stored bfxh yes || fail "循环 stored bfxh=$(stored bfxh)"
# The keys are stored before the second's wait, during which the window goes on painting.
panel_shown || fail "the settings panel closed at once"
[[ $(stored bfsx) == no && $(stored bfsj) == no ]] ||
    fail "循环 stored bfsx=$(stored bfsx) bfsj=$(stored bfsj)"
wait_for_panel_closed() {
    for _ in $(seq 30); do
        panel_shown || return 0
        sleep 0.1
    done
    return 1
}
# The program's idle check would close the panel only 3 s after the click.
wait_for_panel_closed || fail "the settings panel did not close after the click on 循环"
closed_after=$(($(now_ms) - clicked))
((closed_after < 2500)) || fail "the settings panel closed only $closed_after ms after the click"

# Home while "+" is held hides the window under the button, which never gets its release from
# the X server: the stepping must end there all the same.
move_mouse_away
tab_hidden() { ! tab_shown; }
wait_for tab_hidden || fail "the side tabs stayed shown with the mouse away"
xdotool mousemove "$tab_x" "$tab_y"
wait_for tab_shown || fail "the side tabs did not show again"
xdotool click 1
wait_for panel_shown || fail "the settings panel did not open again"
volume_before=$(stored sound)
xdotool mousemove $((panel_left + 248)) $((panel_top + 40)) mousedown 1
has_risen() { (($(stored sound) > volume_before)); }
wait_for has_risen || fail "holding + again did not raise the volume"
xdotool key Home
window_hidden() { ! main_window_of "$app_pid"; }
wait_for window_hidden || fail "Home did not hide the window"
xdotool mouseup 1
held_at=$(stored sound)
sleep 1
[[ $(stored sound) == "$held_at" ]] ||
    fail "the volume went on from $held_at to $(stored sound) after Home hid the held +"
echo "PASS: the held + raised the volume by $raised; 循环 stored; the panel closed ${closed_after} ms later; Home ended a hold"
