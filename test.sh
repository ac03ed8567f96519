#!/bin/sh
# Installs what is missing, builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the tests.
set -eu
cd "$(dirname "$0")"
tools/setup.sh build-test -DCMAKE_BUILD_TYPE=Debug -DBC_SANITIZE=ON -DBC_BENCH=OFF
cd build-test
ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$(nproc)"
