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
# The end-to-end runs take several times longer under the sanitizers.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVXM_SANITIZE=ON -DVXM_BUILD_BENCH=OFF \
      -DFE_E2E_TIMEOUT=900 >/dev/null
cmake --build build-asan -j"$jobs"
cd build-asan
# Mesa's software driver (and its EGL vendor library, when there is no display) is
# loaded by SDL's OpenGL renderer and unloaded again before the leak check at exit:
# its blocks would be reported from a module without a name that no suppression can
# match. Preloaded, the libraries stay, and what they keep stays reachable. ASan then
# does not come first among the preloaded libraries, which it accepts when told.
preload=""
for lib in /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so /usr/lib/x86_64-linux-gnu/libEGL_mesa.so.0; do
    if [ -e "$lib" ]; then preload="$preload $lib"; fi
done
export LD_PRELOAD="${preload# }"
export ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize-leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export FE_E2E_TIME_SCALE=6
xvfb-run -a ctest --output-on-failure -j"$jobs"
echo "sanitize: build and suite in $((SECONDS - start)) s"
