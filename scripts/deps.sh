#!/usr/bin/env bash
# Installs the Debian packages the project needs, only when some are missing.
set -euo pipefail

# fonts-vlgothic draws what DejaVu lacks: the Japanese message texts and the
# halfwidth dots of some names. The window tests run the game on a virtual
# display of their own with a window manager (xvfb, openbox) and read and
# drive it with the window system's tools (xdotool, x11-utils). clang with
# its sanitizer runtime compiles the test build (test.sh).
packages=(
  build-essential cmake ninja-build ccache pkg-config lld clang libclang-rt-14-dev
  qt6-base-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont fonts-dejavu-core fonts-vlgothic
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb openbox xdotool x11-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
