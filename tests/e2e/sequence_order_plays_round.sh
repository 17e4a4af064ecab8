#!/bin/bash
# A playlist of three short tracks in the sequence order, started by a double-click on its first
# row, plays them in order and goes round again: the end of each is recognised whatever its last
# partial second (2.02 s, 2.5 s, 2.98 s). Runs the real program with libmpv under its own Xvfb
# display and watches from outside which media file the process has open.
#
# Usage: sequence_order_plays_round.sh <yueting executable>
set -euo pipefail

program=$1
source "$(dirname "$0")/support/e2e_common.sh"

tracks=()
for seconds in 2.02 2.5 2.98; do
    make_tone "$work/media/tone-$seconds.mp3" "$seconds"
    tracks+=("$work/media/tone-$seconds.mp3")
done
write_playlist "${tracks[@]}"
printf '[set]\nbfsx=yes\n' >"$work/app/config/set.ini"

start_program
open_list_panel
double_click_playlist_row 1
move_mouse_away

# The media file the process holds open, sampled every 20 ms; each change of file is one start.
started=()
last=
deadline=$((SECONDS + 25))
while ((SECONDS < deadline && ${#started[@]} < 7)); do
    open=$(ls -l "/proc/$app_pid/fd" 2>/dev/null | grep -o "$work/media/[^ ]*\.mp3" | tail -1 || true)
    if [[ -n $open && $open != "$last" ]]; then
        started+=("$(basename "$open")")
        echo "$(date +%T.%N | cut -c1-12) $(basename "$open")"
        last=$open
    fi
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
    sleep 0.02
done

expected=(tone-2.02.mp3 tone-2.5.mp3 tone-2.98.mp3 tone-2.02.mp3 tone-2.5.mp3 tone-2.98.mp3
    tone-2.02.mp3)
[[ "${started[*]}" == "${expected[*]}" ]] ||
    fail "played: ${started[*]:-nothing}; expected: ${expected[*]}"
echo "PASS: the three tracks played in order, twice round and on"
