#!/usr/bin/env bash
# Installs what the player needs to build, run and be tested, from Debian's packages.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  # the window toolkit, the media player, the desktop-wide idle time
  qt6-base-dev libmpv-dev libxss-dev libx11-dev
  # every caption is Chinese, also of Qt's own dialogs
  fonts-wqy-zenhei qt6-translations-l10n
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # tests of the real window and real playback
  xvfb xauth xdotool imagemagick ffmpeg x11-utils xcompmgr trayer mpv openbox
  # recordings of what the player sounds, through a null sink of a PulseAudio of the test's own
  pulseaudio pulseaudio-utils python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
