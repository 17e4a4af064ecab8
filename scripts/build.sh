#!/usr/bin/env bash
# Builds the player, its tests and benchmarks into build/ (or the folder given), or with
# --sanitize an ASan + UBSan build into build-asan/. With --player, only the player itself.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=()
targets=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  flags=(-DYT_SANITIZE=ON -DYT_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug)
  shift
elif [ "${1:-}" = "--player" ]; then
  targets=(--target yueting)
  shift
fi
dir=${1:-$dir}
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
