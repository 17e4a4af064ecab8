#!/usr/bin/env bash
# Times one slide of the slideshow on the real window (a 12-megapixel JPEG and one of
# 20000 x 20000, each read, decoded at the window's size, drawn and laid out), beside the same
# pictures decoded at their full size, with the peak memory of each; on a virtual X display.
#
#   scripts/measure-slides.sh [benchmark options]
set -euo pipefail
cd "$(dirname "$0")/.."

bench=build/bench/QtSlideBench
[ -x "$bench" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-noreset -screen 0 1920x1080x24" "$bench" "$@"
