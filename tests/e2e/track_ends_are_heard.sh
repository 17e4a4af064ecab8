#!/bin/bash
# Every track is heard to its end: three 3.03 s tones in the sequence order, recorded from a
# PulseAudio null sink of the script's own, each sound 3 s (the order follows at the track's
# last whole second) before the next begins. A position that ran ahead of what was heard, or an
# end reported while the sound output still held the tail, would cut each tone short.
#
# Usage: track_ends_are_heard.sh <yueting executable>
set -euo pipefail

program=$1
here=$(dirname "$0")
source "$here/support/e2e_common.sh"
source "$here/support/pulse_recording.sh"

frequencies=(440 660 880)
make_tone_playlist 3.03 "${frequencies[@]}"

start_program
record_playlist_round "$work/recording.raw" 4

mapfile -t heard < <(python3 "$here/support/tone_lengths.py" "$work/recording.raw" \
    "${frequencies[@]}")
printf 'heard: %s\n' "${heard[@]}"
((${#heard[@]} >= 3)) || fail "fewer than three tones were heard"
for i in 0 1 2; do
    read -r frequency seconds <<<"${heard[$i]}"
    [[ $frequency == "${frequencies[$i]}" ]] || fail "tone $((i + 1)) was $frequency Hz"
    awk -v s="$seconds" 'BEGIN { exit !(s >= 2.985 && s <= 3.1) }' ||
        fail "the $frequency Hz tone sounded $seconds s, not 3 s"
done
echo "PASS: each tone sounded 3 s before the next began"
