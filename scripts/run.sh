#!/usr/bin/env bash
# Installs what is missing, builds the program (with the built-in adapter) and starts it;
# arguments go to the program (for example the path of your ROM set). It builds in a
# folder of its own, without the test suite: scripts/test.sh builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-run -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
      -DVXM_BUILD_TESTS=OFF -DVXM_BUILD_BENCH=OFF
cmake --build build-run --target holvane-frontend -j"$(nproc)"
exec ./build-run/holvane-frontend "$@"
