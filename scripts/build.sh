#!/usr/bin/env bash
# Builds the player into build/ (or the folder given), or with --sanitize an ASan + UBSan
# build into build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  flags=(-DYT_SANITIZE=ON -DYT_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug)
  shift
fi
dir=${1:-$dir}
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
