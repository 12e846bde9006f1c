#!/usr/bin/env bash
# Installs what is missing, builds the program (with the built-in adapter) and starts it;
# arguments go to the program (for example the path of your ROM set). It builds in a
# folder of its own, as a release is built (no debug information, no test suite):
# scripts/test.sh builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cores=$(nproc)
# The processor time a first build of the program takes (GCC 12, measured on a fresh
# clone): the wait is about that shared among the cores.
first_build_cpu_s=300
minutes=$(( (first_build_cpu_s + cores * 60 - 1) / (cores * 60) ))
if [ ! -x build-run/holvane-frontend ]; then
    echo "run.sh: building the program for the first time; this takes about $minutes minute(s)" \
         "on this machine's $cores core(s). Later runs rebuild only what changed."
else
    echo "run.sh: bringing the program up to date (a first build takes about $minutes minute(s)" \
         "on $cores core(s); this is usually much quicker)."
fi
cmake -S . -B build-run -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
      -DVXM_BUILD_TESTS=OFF -DVXM_BUILD_BENCH=OFF > /dev/null
cmake --build build-run --target holvane-frontend -j"$cores"
exec ./build-run/holvane-frontend "$@"
