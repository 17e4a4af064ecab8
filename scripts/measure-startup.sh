#!/usr/bin/env bash
# Times the start of the player: from exec to its window being mapped on the screen, and its
# memory (VmRSS) once idle 3 s later; the same for a bare Qt 6 window as the baseline.
#
#   scripts/measure-startup.sh [runs] [executable]
#
# Runs on a virtual X display of its own. The player runs from a folder holding only a copy of
# the executable (its first run there creates its data files; the later runs find them).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10}
program=${2:-}
if [ -z "$program" ]; then
  for candidate in build/src/yueting build-qt/src/yueting; do
    if [ -x "$candidate" ]; then
      program=$candidate
      break
    fi
  done
fi
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "no executable of the player: build it first or name it" >&2
  exit 1
fi
for tool in Xvfb xdotool g++ pkg-config; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
export DISPLAY=":$(tr -d '\n' <"$work/display")"
export QT_QPA_PLATFORM=xcb

# The baseline: an empty frameless Qt window of the player's size.
cat >"$work/baseline.cpp" <<'EOF'
#include <QApplication>
#include <QWidget>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("基线窗口"));
    window.setGeometry(599, 337, 722, 405);
    window.show();
    return app.exec();
}
EOF
# shellcheck disable=SC2046
g++ -std=c++17 -O2 -fPIC "$work/baseline.cpp" -o "$work/baseline" \
  $(pkg-config --cflags --libs Qt6Widgets)

mkdir "$work/player"
cp "$program" "$work/player/yueting"

# One start: prints the milliseconds from exec to the mapped window and the idle VmRSS in MB.
measure() {
  local title=$1
  shift
  local start now pid
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "failed failed"
      return
    fi
  done
  now=$(date +%s%N)
  sleep 3
  local rss
  rss=$(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((now - start) / 1000000)) $rss"
}

# Median, minimum and maximum of a column of numbers.
summary() {
  sort -n | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "-", "-", "-"; exit }
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    print m, v[1], v[NR] }'
}

row() {
  local name=$1 title=$2
  shift 2
  local results=()
  for _ in $(seq "$runs"); do
    results+=("$(measure "$title" "$@")")
    sleep 0.3
  done
  local times rss
  times=$(printf '%s\n' "${results[@]}" | awk '$1 != "failed" { print $1 }' | summary)
  rss=$(printf '%s\n' "${results[@]}" | awk '$2 != "failed" { print $2 }' | summary)
  # shellcheck disable=SC2086
  printf '%-34s %8s %8s %8s   %10s %8s %8s\n' "$name" $times $rss
}

echo "$runs starts each on $DISPLAY; $program"
printf '%-34s %8s %8s %8s   %10s %8s %8s\n' "" "map ms" "min" "max" "idle RSS MB" "min" "max"
(cd "$work/player" && row "player" "悦听小窗" ./yueting)
row "bare Qt 6 window" "基线窗口" "$work/baseline"
row "bare Qt 6 window, no GL integration" "基线窗口" env QT_XCB_GL_INTEGRATION=none "$work/baseline"
