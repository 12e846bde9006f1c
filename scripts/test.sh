#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite under a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
xvfb-run -a ctest --output-on-failure -j"$(nproc)"
cd ..
# Every shortcut off against on: the game tests, the pinned runs and every scenario's
# state hash at each frame end (about 6 minutes on two cores).
bash scripts/no_shortcuts_compare.sh -j "$(nproc)"
cd build
# How much of the game is translated so far.
./tests/vxm_adapter_tests --gtest_filter='RoutineProgress.*' | grep -E '^(translated|  subsystem)' || true
# The Windows stage: the same tree cross-built with MinGW-w64 into build-win/, its tests
# run under Wine (scripts/windows.sh; skipped with one line where SDL2's and cJSON's
# release tarballs are missing, except under CI=true).
cd ..
WINDOWS_OPTIONAL=1 bash scripts/windows.sh
