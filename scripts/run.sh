#!/usr/bin/env bash
# Installs what is missing, builds the program (with the built-in adapter) and starts it;
# arguments go to the program (for example the path of your ROM set). It builds in a
# folder of its own, as a release is built (no debug information, no test suite):
# scripts/test.sh builds everything.
#   PROFILED=1 bash scripts/run.sh ROMSET   # a profile-guided build in build-run-profiled/:
#       the game's state loads take about a tenth less time, and a first build compiles the
#       game twice and runs it once on the tests' synthetic ROM set (about 2.5 times as long)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cores=$(nproc)
# The processor time a first build of the program takes (GCC 12, measured on a fresh
# clone): the wait is about that shared among the cores.
first_build_cpu_s=300
dir=build-run
if [ "${PROFILED:-0}" = 1 ]; then
    # The profile-guided build's first time (GCC 12, the same fresh clone): the game
    # compiled twice, the probe and the tests' ROM-set writer, and the counting run.
    first_build_cpu_s=760
    dir=build-run-profiled
fi
minutes=$(( (first_build_cpu_s + cores * 60 - 1) / (cores * 60) ))
if [ ! -x "$dir/holvane-frontend" ]; then
    echo "run.sh: building the program for the first time; this takes about $minutes minute(s)" \
         "on this machine's $cores core(s). Later runs rebuild only what changed."
else
    echo "run.sh: bringing the program up to date (a first build takes about $minutes minute(s)" \
         "on $cores core(s); this is usually much quicker)."
fi
if [ "$dir" = build-run-profiled ]; then
    JOBS=$cores bash scripts/profiled_build.sh "$dir" holvane-frontend -- \
        -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" -DVXM_BUILD_BENCH=OFF
else
    cmake -S . -B build-run -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
          -DVXM_BUILD_TESTS=OFF -DVXM_BUILD_BENCH=OFF > /dev/null
    cmake --build build-run --target holvane-frontend -j"$cores"
fi
exec "./$dir/holvane-frontend" "$@"
