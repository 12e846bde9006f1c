#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UBSan into build-asan/ and runs the whole
# suite under them, the end-to-end tests included. For developers: it takes several
# minutes and is not part of .ci/run. JOBS sets the parallel jobs (default 8).
#
# Leak reports are suppressed only for system libraries that the program does not own
# (scripts/sanitize-leaks.supp); any report of the project's own code fails its test, and
# so does every UBSan report.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs="${JOBS:-8}"
bash scripts/deps.sh
start=$SECONDS
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVXM_SANITIZE=ON -DVXM_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
cd build-asan
# The full unwinder reaches past frames of libraries that are unloaded at exit.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize-leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
xvfb-run -a ctest --output-on-failure -j"$jobs"
echo "sanitize: build and suite in $((SECONDS - start)) s"
