#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite under a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
xvfb-run -a ctest --output-on-failure -j"$(nproc)"
# How much of the game is translated so far.
./tests/vxm_adapter_tests --gtest_filter='RoutineProgress.*' | grep -E '^(translated|  subsystem)' || true
