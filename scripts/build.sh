#!/usr/bin/env bash
# Configures and builds into build/ (RelWithDebInfo unless BUILD_TYPE says otherwise).
# VXM_CCACHE=1 compiles through ccache (Debian's package): a build of unchanged sources in
# a fresh folder (build/ removed, a branch switched back) then takes a fifteenth of the
# processor time, while on an empty cache it costs about a sixth more, so a build that
# runs once in a fresh clone (CI) goes without it. The precompiled headers are cached
# only with the sloppiness set here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
launcher=()
if [ "${VXM_CCACHE:-0}" = 1 ] && command -v ccache > /dev/null; then
    cc="$(command -v cmake);-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;$(command -v ccache)"
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$cc" -DCMAKE_C_COMPILER_LAUNCHER="$cc")
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}"
cmake --build build -j"$(nproc)"
