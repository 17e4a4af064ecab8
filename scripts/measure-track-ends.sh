#!/bin/bash
# How long each track is heard before the next begins: three 3.03 s tones of different pitch as a
# playlist in the sequence order, recorded from a PulseAudio null sink of the script's own, played
# by the player (one or more builds of it) and by the mpv command line on the same files and sink,
# one after the other. The player follows the order at a track's last whole second, so each tone
# should sound 3 s; the command line plays each file to its end.
#
# Usage: measure-track-ends.sh [yueting executable...] (default build/src/yueting)
set -euo pipefail
cd "$(dirname "$0")/.."

programs=("${@:-build/src/yueting}")
program=$(realpath "${programs[0]}")
source tests/e2e/support/e2e_common.sh
source tests/e2e/support/pulse_recording.sh

frequencies=(440 660 880)
make_tone_playlist 3.03 "${frequencies[@]}"

# Prints the seconds that each of the three tones sounded, on one line.
tone_lengths() { # recording label
    python3 tests/e2e/support/tone_lengths.py "$1" "${frequencies[@]}" |
        awk -v label="$2" 'NR <= 3 { s = s sprintf("  %s Hz %.3f s", $1, $2) }
            END { printf "%-36s%s\n", label, s }'
}

for build in "${programs[@]}"; do
    cp "$build" "$work/app/yueting"
    write_playlist "${tracks[@]}"
    start_program
    record_playlist_round "$work/player.raw" 4
    stop_program
    tone_lengths "$work/player.raw" "player $build"
done

start_recording "$work/mpv.raw"
mpv --no-config --no-video --ao=pulse --really-quiet "${tracks[@]}"
sleep 0.3
stop_recording
tone_lengths "$work/mpv.raw" "mpv command line"
