#!/bin/bash
# The CPU time that the whole player process takes while it plays an mp3 with its window shown
# and the mouse away from it, beside the mpv command line playing the same file without video,
# one after the other on the same machine.
#
# Usage: measure-playback-cpu.sh [yueting executable, default build/src/yueting]
#                                [display number, default 95] [seconds, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build/src/yueting}")
display=:${2:-95}
seconds=${3:-30}
source tests/e2e/support/e2e_common.sh

source scripts/support/cpu.sh

song=$work/media/tone.mp3
make_tone "$song" $((seconds + 30))
write_playlist "$song"
: >"$work/app/config/set.ini"

start_program
open_list_panel
double_click_playlist_row 1
move_mouse_away
sleep 4 # past the list panel's closing and mpv's start
wait_for grep -q "$song" <(ls -l "/proc/$app_pid/fd") || fail "the program is not playing the song"
measure "$app_pid" "yueting (window shown, mouse away)"
kill "$app_pid" && wait "$app_pid" 2>/dev/null || true
app_pid=

# The same audio outputs as the player tries, so that both play in real time.
mpv --no-config --no-video --no-terminal --ao=pipewire,pulse,alsa,null "$song" >"$work/mpv.log" 2>&1 &
app_pid=$! # ended by the cleanup, as the program is
sleep 2
measure "$app_pid" "mpv --no-video"
