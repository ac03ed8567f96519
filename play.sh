#!/bin/sh
# Installs what is missing, builds the game and starts it.
set -eu
cd "$(dirname "$0")"
tools/setup.sh build -DCMAKE_BUILD_TYPE=Release -DBC_TESTS=OFF
exec build/backcountry "$@"
