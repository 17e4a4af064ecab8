#!/usr/bin/env bash
# Times a whole test run (the wall time of ctest, as scripts/test.sh runs it) for the working
# tree and for an earlier revision, side by side, each built in a folder of its own.
#
#   scripts/measure-test-time.sh <revision> [runs]
#
# The revision is taken with git archive into a temporary folder, so no checkout changes. Each
# run of each tree gets its own virtual display, as scripts/test.sh gives it.
set -euo pipefail
cd "$(dirname "$0")/.."

revision=${1:?"usage: $0 <revision> [runs]"}
runs=${2:-3}
jobs=$(nproc)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/base"
git archive "$revision" | tar -x -C "$work/base"
echo "building $revision and the working tree..." >&2
for tree in "$work/base" .; do
  cmake -S "$tree" -B "$work/build-$(basename "$(realpath "$tree")")" -G Ninja -DYT_BENCHMARKS=OFF \
    >/dev/null
done
for build in "$work"/build-*; do
  cmake --build "$build" -j 8 >/dev/null
done

# The wall seconds of one ctest run, or "failed".
time_ctest() { # build folder
  local start=${EPOCHREALTIME/./} tenths
  if QT_QPA_PLATFORM=xcb xvfb-run -a -s "-noreset -screen 0 1920x1080x24" \
    ctest --test-dir "$1" -j "$jobs" >"$work/ctest.log" 2>&1; then
    tenths=$(((${EPOCHREALTIME/./} - start) / 100000))
    echo "$((tenths / 10)).$((tenths % 10)) s"
  else
    echo failed
  fi
}

base_build="$work/build-base"
tree_build="$work/build-$(basename "$(realpath .)")"
printf '%-5s %14s %14s\n' run "$revision" "working tree"
for run in $(seq "$runs"); do
  printf '%-5s %14s %14s\n' "$run" "$(time_ctest "$base_build")" "$(time_ctest "$tree_build")"
done
printf 'tests: %s in %s, %s in the working tree\n' \
  "$(ctest --test-dir "$base_build" -N | grep -c 'Test *#')" "$revision" \
  "$(ctest --test-dir "$tree_build" -N | grep -c 'Test *#')"
