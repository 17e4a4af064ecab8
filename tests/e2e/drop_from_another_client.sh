#!/bin/bash
# A real XDND drag and drop from another X client (the tests' drag source, driven by xdotool):
# a dropped .jpg becomes the background and switches the running slideshow off; a dropped .mp3
# plays. Screenshots: drop-before.png, drop-picture.png.
#
# Usage: drop_from_another_client.sh <yueting executable> <drag source executable>
set -euo pipefail

program=$1
drag_source=$2
source "$(dirname "$0")/support/e2e_common.sh"
source "$(dirname "$0")/support/backgrounds.sh"

mkdir -p "$work/app/backpic"
make_picture "$work/app/backpic/a.jpg" red 640x360
printf '[set]\nlbyn=yes\nbjszzq=0\n' >"$work/app/config/set.ini"
make_picture "$work/media/Dropped.JPG" blue 640x360
make_tone "$work/media/dropped.mp3" 30

# Drags the given files from the drag source to the middle of the window and drops them there;
# the drag source stays until end_drag.
drag_to_window() { # path...
    "$drag_source" "$@" >>"$work/program.log" 2>&1 &
    source_pid=$!
    wait_for xdotool search --onlyvisible --pid "$source_pid" --name 'drag source' ||
        fail "the drag source did not appear"
    local source_window step
    source_window=$(xdotool search --onlyvisible --pid "$source_pid" --name 'drag source')
    wait_for window_is_still "$source_window" || fail "the drag source did not settle"
    xdotool mousemove --sync 60 40
    xdotool mousedown 1
    # In steps, as a hand moves: each motion is one round of the XDND protocol between the two
    # clients.
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --sync $((60 + (X + WIDTH / 2 - 60) * step / 8)) \
            $((40 + (Y + HEIGHT / 2 - 40) * step / 8))
        sleep 0.1
    done
    xdotool mouseup 1
}

end_drag() {
    kill "$source_pid" 2>/dev/null || true
    wait "$source_pid" 2>/dev/null || true
}

start_program
move_mouse_away
read -r px py < <(background_point)
wait_for colour_is red "$px" "$py" || fail "the slideshow did not show its picture"
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/drop-before.png"

drag_to_window "$work/media/Dropped.JPG"
wait_for colour_is blue "$px" "$py" || fail "the dropped picture did not become the background"
end_drag
[[ $(setting lbyn) == no ]] || fail "lbyn=$(setting lbyn) after the dropped picture"
# The slideshow's period is a second: no slide for two and a half seconds shows that it stopped
# (waiting for something not to happen takes a fixed time).
sleep 2.5
colour_is blue "$px" "$py" || fail "the slideshow went on after the dropped picture"
move_mouse_away
wait_for is_still "${WIDTH}x${HEIGHT}+$X+$Y" || fail "the window did not settle"
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/drop-picture.png"

drag_to_window "$work/media/dropped.mp3"
# Playing it, the player holds the file open.
wait_for bash -c "ls -l /proc/$app_pid/fd | grep -q dropped.mp3" || fail "the dropped song is not playing"
end_drag
echo "PASS: a dropped .jpg became the background and stopped the slideshow; a dropped .mp3 played"
