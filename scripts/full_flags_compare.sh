#!/usr/bin/env bash
# The full-flag comparison: builds the plain configuration (build/) and the full-flag one
# (build-fullflags/, CMake option VXM_FULL_FLAGS, where every flag left out for speed is
# computed), runs every end-to-end scenario with vxm-probe in both (the coverage runs'
# scenarios on the plain and scoring sets, the whole game's four, among them the pinned
# runs' game, which is the one-player scenario) and compares the state hash at every
# frame end. A difference is a flag left out where something reads it (a check point's
# interrupt, or the hash itself): for each scenario that differs the first differing frame
# is printed. Exits 0 when no scenario differs, 1 when one does.
#
#   scripts/full_flags_compare.sh [-j JOBS] [SCENARIO...]    (default: all, 4 at a time)
#
# Run time with -j 4: the two builds (about a minute and a half each from ccache's cache)
# and 3 minutes of runs, most of them the whole game's four of 44,000-171,000 frames.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=4
if [ "${1:-}" = "-j" ]; then
    jobs="$2"
    shift 2
fi

configure() {   # build folder, extra options
    local dir="$1"
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache "$@" >/dev/null
    cmake --build "$dir" -j"$jobs" --target vxm-probe e2e-scenarios >/dev/null
}
configure build -DVXM_FULL_FLAGS=OFF
configure build-fullflags -DVXM_FULL_FLAGS=ON -DVXM_BUILD_BENCH=OFF

plain_probe=build/vxm-probe
full_probe=build-fullflags/vxm-probe
scenarios=build/tests/e2e/e2e-scenarios
out="build-fullflags/compare"
mkdir -p "$out/sets"

if [ "$#" -gt 0 ]; then
    names=("$@")
else
    mapfile -t names < <("$scenarios" list | cut -d' ' -f1)
fi

run_one() {   # scenario name; prints "same NAME" or "differs NAME FRAME"
    local name="$1" frames set
    frames=$("$scenarios" list | awk -v n="$name" '$1 == n { print $2 }')
    set="$out/sets/$name"
    "$scenarios" args "$name" >"$out/$name.args"
    "$plain_probe" replay "$set" "$frames" --args "$out/$name.args" --hashes "$out/$name.plain" \
        >"$out/$name.plain.log" 2>&1 &
    "$full_probe" replay "$set" "$frames" --args "$out/$name.args" --hashes "$out/$name.full" \
        >"$out/$name.full.log" 2>&1
    wait
    if cmp -s "$out/$name.plain" "$out/$name.full"; then
        echo "same $name ($frames frames)"
    else
        local first
        first=$(diff "$out/$name.plain" "$out/$name.full" | awk '/^</ { print $2; exit }')
        echo "differs $name: first at frame ${first:-?}"
    fi
}
export -f run_one
export scenarios plain_probe full_probe out

# The sets are written once, before the runs share them.
for name in "${names[@]}"; do "$scenarios" set "$name" "$out/sets/$name"; done
printf '%s\n' "${names[@]}" | xargs -P $(((jobs + 1) / 2)) -I{} bash -c 'run_one "$@"' _ {} | tee "$out/summary.txt"
! grep -q '^differs' "$out/summary.txt"
