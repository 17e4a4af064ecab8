# A PulseAudio server of the script's own, whose only sink is a null sink that can be recorded
# from its monitor. Source it after e2e_common.sh ($work, fail, wait_for). Programs started
# afterwards play into it; start_recording and stop_recording record what they play.

pulse_pid=
recording_pid=

pulse_cleanup() {
    set +e
    if [[ -n $recording_pid ]]; then kill "$recording_pid" && wait "$recording_pid"; fi 2>/dev/null
    if [[ -n $pulse_pid ]]; then kill "$pulse_pid" && wait "$pulse_pid"; fi 2>/dev/null
    e2e_cleanup
}
trap pulse_cleanup EXIT

command -v pulseaudio >/dev/null && command -v parecord >/dev/null ||
    fail "needs pulseaudio and pulseaudio-utils (scripts/setup.sh)"

export PULSE_RUNTIME_PATH=$work/pulse/run PULSE_STATE_PATH=$work/pulse/state
export PULSE_COOKIE=$work/pulse/cookie
unset PULSE_SERVER
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
cat >"$work/pulse/default.pa" <<'PA'
load-module module-native-protocol-unix
load-module module-null-sink sink_name=recorded rate=44100
set-default-sink recorded
PA
# -n: none of the system's configuration, so no real device and no other module is loaded.
pulseaudio -n --daemonize=no --exit-idle-time=-1 -F "$work/pulse/default.pa" \
    >"$work/pulse.log" 2>&1 &
pulse_pid=$!
wait_for pactl info || fail "PulseAudio did not start"

# Records the null sink, mono 16-bit at 44100 Hz, into the given raw file.
start_recording() { # file
    parecord --raw --format=s16le --channels=1 --rate=44100 --latency-msec=20 \
        -d recorded.monitor "$1" &
    recording_pid=$!
    wait_for test -e "$1" || fail "the recording did not start"
}

stop_recording() {
    kill "$recording_pid"
    wait "$recording_pid" 2>/dev/null || true
    recording_pid=
}

# A sine tone of the given frequency and seconds as an mp3.
make_pitched_tone() { # path seconds frequency
    ffmpeg -loglevel error -y -f lavfi -i "sine=frequency=$3:duration=$2:sample_rate=44100" \
        -c:a libmp3lame -q:a 2 "$1"
}

# Tones of the given seconds and frequencies as songs of the playlist, in the sequence order;
# their paths in `tracks`.
make_tone_playlist() { # seconds frequency...
    local seconds=$1 f
    shift
    tracks=()
    for f in "$@"; do
        make_pitched_tone "$work/media/tone-$f.mp3" "$seconds" "$f"
        tracks+=("$work/media/tone-$f.mp3")
    done
    write_playlist "${tracks[@]}"
    printf '[set]\nbfsx=yes\n' >"$work/app/config/set.ini"
}

# Records the started program while it plays the playlist from its first row, until the given
# number of tracks have started (watched from outside: the media file the process holds open).
record_playlist_round() { # file starts
    start_recording "$1"
    open_list_panel
    double_click_playlist_row 1
    move_mouse_away
    local starts=0 last= open deadline=$((SECONDS + 30))
    while ((SECONDS < deadline && starts < $2)); do
        open=$(ls -l "/proc/$app_pid/fd" 2>/dev/null | grep -o "$work/media/[^ ]*\.mp3" | tail -1 || true)
        if [[ -n $open && $open != "$last" ]]; then
            starts=$((starts + 1))
            last=$open
        fi
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
        sleep 0.02
    done
    ((starts == $2)) || fail "only $starts tracks started"
    sleep 0.5
    stop_recording
}
