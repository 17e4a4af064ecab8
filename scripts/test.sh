#!/usr/bin/env bash
# Builds the player and runs every test, the real-window ones on a virtual X display.
# With --sanitize, the same tests in an ASan + UBSan build.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  shift
  scripts/build.sh --sanitize
  # LeakSanitizer stays off: Qt, fontconfig and mpv keep caches for the life of the process
  # that it would report as leaks.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  scripts/build.sh
fi

export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-noreset -screen 0 1920x1080x24" \
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "$@"
