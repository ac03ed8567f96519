#!/bin/sh
# Installs what is missing, then builds the game and its tests twice and runs them: with g++,
# AddressSanitizer and UndefinedBehaviorSanitizer, and with clang++ without sanitizers. Warnings
# are errors in both builds. Last, checks the format of the lines changed since .ci/format-base.
set -eu
cd "$(dirname "$0")"
export BC_EXTRA_PACKAGES="clang clang-format"
tools/setup.sh build-test -DCMAKE_BUILD_TYPE=Debug -DBC_SANITIZE=ON -DBC_BENCH=OFF -DBC_WERROR=ON
(cd build-test && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$(nproc)")
tools/setup.sh build-clang -DCMAKE_BUILD_TYPE=Debug -DBC_BENCH=OFF -DBC_WERROR=ON -DCMAKE_CXX_COMPILER=clang++
(cd build-clang && ctest --output-on-failure -j "$(nproc)")
tools/format_check.sh
