#!/bin/bash
# The cost of playing, side by side in one run: the player's CPU (the whole process and its GUI
# thread, with the GUI thread's wakeups) and memory with nothing played, while it plays an mp3
# with its window shown and the pointer away, while it is paused (by the Space key), and while
# it plays a 720 x 405 and a 1920 x 1080 mp4 in its video view; beside it the mpv command line
# playing the same files with the same audio outputs, without video and in its own window at
# the same size. Every round measures each case once, one after the other, and prints the load
# average, since the machine may be shared.
# The two renderers of libmpv's render API are measured alike, each in a bare window of the same
# size (video-renderer-probe.cpp): the software one that the player uses, and the OpenGL one.
# Two floors show what a wakeup costs on this machine: a C loop that sleeps 10 ms at a time, and
# a bare Qt window with an empty 10 ms timer. The first round also lists the player's largest
# mappings by resident memory while it plays the mp3.
# The player's memory is also followed through a use of it: playing, paused and resumed, seeked,
# at the next track, after a dialog has been opened and closed, and a while later; each step with
# its resident memory split into file pages and anonymous memory (relocated pages of libraries
# count as anonymous).
# The player is measured once the user is idle: input (the pointer moved away, the Space key)
# runs the title bar's 20 ms tick until the idle tick finds three seconds without input.
# Given a second executable (an earlier build), each round measures its player cases without
# video too, labelled "before:", for a comparison in the same run. AUDIO_ONLY=1 leaves out the
# video cases and the renderer probes.
#
# Usage: measure-playback.sh [yueting executable, default build/src/yueting]
#                            [seconds per case, default 15] [rounds, default 3]
#                            [earlier yueting executable to compare with]
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build/src/yueting}")
seconds=${2:-15}
rounds=${3:-3}
baseline=${4:+$(realpath "$4")}
source tests/e2e/support/e2e_common.sh
source tests/e2e/support/backgrounds.sh # open_skin_dialog, window_is_still, window_is_gone

source scripts/support/cpu.sh # hertz, cpu_ticks

# The audio outputs the player tries, so that both play in real time on the same output.
audio_outputs=pipewire,pulse,alsa,null

# Nanoseconds on a CPU, and context switches (each a wakeup or a preemption), of one thread.
thread_ns() { awk '{ print $1 }' "/proc/$1/task/$2/schedstat"; }
thread_switches() {
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n }' \
        "/proc/$1/task/$2/status"
}
rss_mb() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# One line: the process's CPU over the measuring time, its main (GUI) thread's CPU and wakeups
# per second, and its resident memory at the end.
measure_process() { # pid label
    local pid=$1 ticks0 ns0 sw0 ticks1 ns1 sw1
    ticks0=$(cpu_ticks "$pid")
    ns0=$(thread_ns "$pid" "$pid")
    sw0=$(thread_switches "$pid" "$pid")
    sleep "$seconds"
    kill -0 "$pid" 2>/dev/null || fail "$2 ended before the measurement did"
    ticks1=$(cpu_ticks "$pid")
    ns1=$(thread_ns "$pid" "$pid")
    sw1=$(thread_switches "$pid" "$pid")
    awk -v t=$((ticks1 - ticks0)) -v hz="$hertz" -v s="$seconds" -v ns=$((ns1 - ns0)) \
        -v sw=$((sw1 - sw0)) -v rss="$(rss_mb "$pid")" -v label="$2" 'BEGIN {
            printf "  %-36s %6.2f %%   main thread %5.2f %%, %6.1f wakeups/s   RSS %6.1f MB\n",
                label, 100 * t / hz / s, 100 * ns / 1e9 / s, sw / s, rss
        }' | tee -a "$work/figures"
}

plays_file() { # pid path
    ls -l "/proc/$1/fd" 2>/dev/null | grep -qF "$2"
}

# The program with a fresh settings file (video switch as given), playing playlist row 1.
start_playing() { # mvyn song...
    echo -e "[set]\nmvyn=$1" >"$work/app/config/set.ini"
    shift
    write_playlist "$@"
    start_program
    open_list_panel
    double_click_playlist_row 1
    move_mouse_away
    wait_for plays_file "$app_pid" "$1" || fail "the program does not play $1"
    wait_until_user_idle
}

# The idle tick, once a second, stops the title bar's tick three seconds after the last input.
wait_until_user_idle() {
    sleep 5
}

# The mpv command line in the background; its pid in mpv_pid.
start_mpv() { # option... file
    mpv --no-config --no-terminal --log-file="$work/mpv-$round.log" --ao=$audio_outputs "$@" \
        >/dev/null 2>&1 &
    mpv_pid=$!
    wait_for plays_file "$mpv_pid" "${*: -1}" || fail "mpv does not play ${*: -1}"
    sleep 2
}
stop_mpv() {
    kill "$mpv_pid" && wait "$mpv_pid" 2>/dev/null || true
}
mpv_pid=

# Both renderers in the probe's bare window.
measure_probes() { # width height file
    local renderer
    for renderer in sw gl; do
        "$probe" "$renderer" "$1" "$2" "$3" >>"$work/probe.log" 2>&1 &
        mpv_pid=$!
        wait_for plays_file "$mpv_pid" "$3" || fail "the $renderer probe does not play $3"
        sleep 2
        measure_process "$mpv_pid" "render API $renderer, ${1}x$2"
        stop_mpv
    done
}
trap 'stop_mpv 2>/dev/null; e2e_cleanup' EXIT

length=$((seconds + 20))
song=$work/media/tone.mp3
make_tone "$song" "$length"
second_song=$work/media/second-tone.mp3
make_tone "$second_song" $((length + 60))
# A moving test picture with a tone, h264 and AAC as a camera or a download would give them.
make_clip() { # path size
    ffmpeg -loglevel error -y -f lavfi -i "testsrc2=size=$2:rate=25:duration=$length" \
        -f lavfi -i "sine=frequency=440:duration=$length" -c:v libx264 -preset veryfast \
        -pix_fmt yuv420p -c:a aac -shortest "$1"
}
small=$work/media/clip-720x405.mp4
large=$work/media/clip-1920x1080.mp4
make_clip "$small" 720x405
make_clip "$large" 1920x1080

probe=$work/video-renderer-probe
# Debian's qt6-base-dev has no development link for libQt6OpenGL: the probe names the library.
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC -o "$probe" scripts/video-renderer-probe.cpp \
    $(pkg-config --cflags Qt6OpenGLWidgets mpv) -lQt6OpenGLWidgets -l:libQt6OpenGL.so.6 \
    $(pkg-config --libs Qt6Widgets mpv) || fail "the renderer probe does not build"

cat >"$work/floor.c" <<'EOF'
#include <poll.h>
int main(void) { for (;;) poll(0, 0, 10); }
EOF
cat >"$work/floor-qt.cpp" <<'EOF'
#include <QApplication>
#include <QTimer>
#include <QWidget>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setGeometry(599, 337, 722, 405);
    window.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(10);
    return app.exec();
}
EOF
gcc -O2 -o "$work/floor" "$work/floor.c"
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -fPIC -o "$work/floor-qt" "$work/floor-qt.cpp" $(pkg-config --cflags --libs Qt6Widgets)

# Runs a floor program for one measurement.
measure_floor() { # label program
    QT_XCB_GL_INTEGRATION=none "$2" >/dev/null 2>&1 &
    mpv_pid=$!
    sleep 2
    measure_process "$mpv_pid" "$1"
    stop_mpv
}

# The mappings of a process with the most resident memory, and its anonymous memory.
largest_mappings() { # pid
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anonymous]" }
         /^Rss:/ { rss[name] += $2 }
         END { for (n in rss) printf "    %7.1f MB  %s\n", rss[n] / 1024, n }' "/proc/$1/smaps" |
        sort -rn | head -n 15
    awk '/^(Rss|Anonymous):/ { printf "    %s %.1f MB\n", $1, $2 / 1024 }' "/proc/$1/smaps_rollup"
}

# One line: the resident memory of the process now, and its file pages and anonymous memory.
rss_line() { # pid label
    awk -v label="$2" '/^(VmRSS|RssFile|RssAnon):/ { kb[$1] = $2 }
        END { printf "  %-44s RSS %6.1f MB   file %6.1f MB, anonymous %6.1f MB\n", label,
                  kb["VmRSS:"] / 1024, kb["RssFile:"] / 1024, kb["RssAnon:"] / 1024 }' \
        "/proc/$1/status" | tee -a "$work/rss-figures"
}

# Whatever the player does a few seconds after an input or a new file has been done.
settle() { sleep 8; }

# The player's memory through a use: the playlist holds two songs; keys go to its window.
measure_rss_through_use() { # executable label-prefix
    local window dialog
    cp "$1" "$work/app/yueting"
    start_playing no "$song" "$second_song"
    settle
    rss_line "$app_pid" "${2}yueting, playing"
    window=$(main_window_of "$app_pid")
    xdotool windowfocus --sync "$window" key space
    sleep 2
    xdotool windowfocus --sync "$window" key space
    settle
    rss_line "$app_pid" "${2}yueting, paused and resumed"
    xdotool windowfocus --sync "$window" key Right Right Right
    settle
    rss_line "$app_pid" "${2}yueting, seeked"
    xdotool windowfocus --sync "$window" key Next
    wait_for plays_file "$app_pid" "$second_song" || fail "the next track did not play"
    settle
    rss_line "$app_pid" "${2}yueting, next track"
    dialog=$(open_skin_dialog)
    wait_for window_is_still "$dialog" || fail "the file dialog did not settle"
    xdotool windowfocus --sync "$dialog" key Escape
    wait_for window_is_gone "$dialog" || fail "the file dialog stayed open"
    move_mouse_away
    settle
    rss_line "$app_pid" "${2}yueting, after a dialog"
    sleep "$seconds"
    rss_line "$app_pid" "${2}yueting, ${seconds} s later"
    stop_program
}

# The player's cases without video: nothing played, an mp3 playing, and paused.
measure_player_without_video() { # executable label-prefix
    cp "$1" "$work/app/yueting"
    # Nothing played: only the timers that also run while paused (the progress tick stops).
    echo -e "[set]\nmvyn=no" >"$work/app/config/set.ini"
    write_playlist "$song"
    start_program
    move_mouse_away
    wait_until_user_idle
    measure_process "$app_pid" "${2}yueting, nothing played"
    stop_program

    start_playing no "$song"
    measure_process "$app_pid" "${2}yueting, mp3 playing"
    if ((round == 1)) && [[ -z $2 ]]; then
        echo "  the player's largest mappings while it plays the mp3:"
        largest_mappings "$app_pid"
    fi
    window=$(xdotool search --pid "$app_pid" --name '悦听小窗' | head -1)
    xdotool windowfocus --sync "$window" key space # the play/pause shortcut
    wait_until_user_idle
    measure_process "$app_pid" "${2}yueting, mp3 paused"
    stop_program
}

echo "$(nproc) cores; ${seconds} s a case; $(basename "$program") at $program"
for round in $(seq "$rounds"); do
    echo "round $round, load average $(cut -d' ' -f1-3 /proc/loadavg)"

    measure_floor "floor: C loop, 10 ms sleeps" "$work/floor"
    measure_floor "floor: Qt window, 10 ms timer" "$work/floor-qt"

    measure_player_without_video "$program" ""
    measure_rss_through_use "$program" ""
    if [[ -n $baseline ]]; then
        measure_player_without_video "$baseline" "before: "
        measure_rss_through_use "$baseline" "before: "
        cp "$program" "$work/app/yueting"
    fi
    start_mpv --no-video "$song"
    measure_process "$mpv_pid" "mpv --no-video, mp3 playing"
    stop_mpv
    start_mpv --no-video --pause "$song"
    measure_process "$mpv_pid" "mpv --no-video, mp3 paused"
    stop_mpv
    [[ -n ${AUDIO_ONLY:-} ]] && continue

    start_playing yes "$small"
    window=$(xdotool search --pid "$app_pid" --name '悦听小窗' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ $WIDTH == 720 ]] || fail "the video view did not take the window (width $WIDTH)"
    measure_process "$app_pid" "yueting, 720x405 mp4 in 720x405"
    stop_program
    start_mpv --geometry=720x405+0+0 "$small"
    measure_process "$mpv_pid" "mpv, 720x405 mp4 in 720x405"
    stop_mpv
    measure_probes 720 405 "$small"

    # The window made as large as the screen, as maximising does; the video view follows its
    # height at the next tick.
    start_playing yes "$large"
    window=$(xdotool search --pid "$app_pid" --name '悦听小窗' | head -1)
    xdotool windowmove "$window" 0 0 windowsize "$window" 1920 1080
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ $WIDTH == 1920 && $HEIGHT == 1080 ]] || fail "the window is $WIDTH x $HEIGHT"
    measure_process "$app_pid" "yueting, 1920x1080 mp4 in 1920x1080"
    stop_program
    start_mpv --geometry=1920x1080+0+0 "$large"
    measure_process "$mpv_pid" "mpv, 1920x1080 mp4 in 1920x1080"
    stop_mpv
    measure_probes 1920 1080 "$large"
done
echo "load average at the end $(cut -d' ' -f1-3 /proc/loadavg)"
echo "mpv's video output: $(grep -h -m1 -o 'VO: \[[a-z0-9_]*\]' "$work"/mpv-*.log 2>/dev/null | head -1)"

# The mean of each case over the rounds.
echo "means over $rounds rounds:"
awk '{
        label = substr($0, 3, 36); sub(/ +$/, "", label)
        if (!(label in n)) order[++cases] = label
        n[label]++; cpu[label] += $(NF - 10); main[label] += $(NF - 6); wake[label] += $(NF - 4)
        rss[label] += $(NF - 1)
     }
     END {
        for (i = 1; i <= cases; i++) {
            l = order[i]
            printf "  %-36s %6.2f %%   main thread %5.2f %%, %6.1f wakeups/s   RSS %6.1f MB\n",
                l, cpu[l] / n[l], main[l] / n[l], wake[l] / n[l], rss[l] / n[l]
        }
     }' "$work/figures"
echo "the player's memory through a use, means over $rounds rounds:"
awk '{
        label = substr($0, 3, 44); sub(/ +$/, "", label)
        if (!(label in n)) order[++cases] = label
        n[label]++; rss[label] += $(NF - 7); file[label] += $(NF - 4); anon[label] += $(NF - 1)
     }
     END {
        for (i = 1; i <= cases; i++) {
            l = order[i]
            printf "  %-44s RSS %6.1f MB   file %6.1f MB, anonymous %6.1f MB\n",
                l, rss[l] / n[l], file[l] / n[l], anon[l] / n[l]
        }
     }' "$work/rss-figures"
