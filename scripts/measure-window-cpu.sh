#!/bin/bash
# The CPU time that the whole player process takes with its window shown and nothing playing,
# under a window manager, side by side in one run: the pointer resting over the title bar, over
# the middle of the window and away from it, each while the user is at the desk (the pointer
# nudged a pixel and back every second, so that the 20 ms title-bar timer keeps running), and
# then with nobody at the desk (the idle check has stopped that timer).
#
# Usage: measure-window-cpu.sh [yueting executable, default build/src/yueting] [seconds, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build/src/yueting}")
seconds=${2:-20}
source tests/e2e/support/e2e_common.sh
source scripts/support/cpu.sh

start_window_manager
: >"$work/app/config/set.ini"
start_program

hand_pid=
# A hand on the mouse: one pixel right and back every second, wherever the pointer rests. It
# stops by itself when the X server has gone.
start_hand() {
    (while sleep 1 && xdotool mousemove_relative -- 1 0 mousemove_relative -- -1 0; do :; done) &
    hand_pid=$!
}
stop_hand() {
    kill "$hand_pid" && wait "$hand_pid" 2>/dev/null || true
    hand_pid=
}

measure_resting_at() { # x y label
    xdotool mousemove "$1" "$2"
    start_hand
    sleep 1 # past the changes that the pointer's arrival makes
    measure "$app_pid" "$3"
    stop_hand
}

measure_resting_at $((X + WIDTH / 2)) $((Y + 10)) "pointer over the title bar, user active"
measure_resting_at $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) "pointer over the window's middle, user active"
measure_resting_at 5 5 "pointer away from the window, user active"
xdotool mousemove 5 5
sleep 5 # more than the three idle seconds that stop the title-bar timer
measure "$app_pid" "pointer away, user idle (title-bar timer stopped)"
