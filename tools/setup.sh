#!/bin/sh
# Installs what the build needs (Debian packages) when it is missing, then configures and builds.
# Usage: [BC_EXTRA_PACKAGES="..."] tools/setup.sh BUILD_DIR [cmake options...]
# BC_EXTRA_PACKAGES names tools the test build needs beside the game's own (clang, clang-format).
set -eu
cd "$(dirname "$0")/.."
packages="g++ cmake make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
nlohmann-json3-dev libgtest-dev libbenchmark-dev libvorbis-dev fonts-dejavu-core ${BC_EXTRA_PACKAGES:-}"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi
build="$1"
shift
cmake -S . -B "$build" "$@" > /dev/null
cmake --build "$build" -j "$(nproc)"
