#!/usr/bin/env bash
# The no-shortcuts comparison: every fast path of the translated code (loops passed in one
# step, work charged in bulk, page paths) against its stepped path. Builds the plain
# configuration (build/) once and runs, with VXM_NO_SHORTCUTS=1 (every shortcut off, every
# instruction one by one):
#   - vxm_game_tests, whose figures were worked out for the plain run;
#   - the pinned runs (vxm_adapter_tests, PinnedRuns.*), held to their pinned hashes,
#     cycle counts, pictures and sound;
#   - every end-to-end scenario with vxm-probe, with the shortcuts on and off, comparing
#     the state hash at every frame end; for each scenario that differs the first
#     differing frame is printed.
# A difference is a shortcut that does not do what its stepped path does. Exits 0 when
# nothing differs and every test passes, 1 otherwise.
#
#   scripts/no_shortcuts_compare.sh [-j JOBS] [SCENARIO...]    (default: all, 4 at a time;
#                                                              scenarios named: only those)
#
# Run time with -j 4 on a built tree: 4.5 minutes (10.5 minutes of CPU), most of it the
# whole game's five runs of 44,000-171,000 frames, each run twice; about 6 minutes on
# two cores, where scripts/test.sh runs it after the suite.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=4
if [ "${1:-}" = "-j" ]; then
    jobs="$2"
    shift 2
fi

# A build folder that exists keeps its configuration (CI's, scripts/build.sh's).
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
fi
cmake --build build -j"$jobs" --target vxm-probe e2e-scenarios vxm_game_tests vxm_adapter_tests >/dev/null

probe=build/vxm-probe
scenarios=build/tests/e2e/e2e-scenarios
out="build/no-shortcuts"
mkdir -p "$out/sets"
failed=0

if [ "$#" -eq 0 ]; then
    echo "vxm_game_tests with every shortcut off"
    if VXM_NO_SHORTCUTS=1 build/tests/vxm_game_tests --gtest_brief=1 >"$out/game_tests.log" 2>&1; then
        echo "same vxm_game_tests ($(grep -o '[0-9]* tests from' "$out/game_tests.log" | head -1 | cut -d' ' -f1) tests)"
    else
        echo "differs vxm_game_tests: see $out/game_tests.log"
        failed=1
    fi
    echo "the pinned runs with every shortcut off"
    if VXM_NO_SHORTCUTS=1 build/tests/vxm_adapter_tests --gtest_filter='PinnedRuns.*' --gtest_brief=1 \
        >"$out/pinned_runs.log" 2>&1; then
        echo "same pinned runs"
    else
        echo "differs pinned runs: see $out/pinned_runs.log"
        failed=1
    fi
    mapfile -t names < <("$scenarios" list | cut -d' ' -f1)
else
    names=("$@")
fi

run_one() {   # scenario name; prints "same NAME" or "differs NAME FRAME"
    local name="$1" frames set
    frames=$("$scenarios" list | awk -v n="$name" '$1 == n { print $2 }')
    set="$out/sets/$name"
    "$scenarios" args "$name" >"$out/$name.args"
    VXM_NO_SHORTCUTS=0 "$probe" replay "$set" "$frames" --args "$out/$name.args" --hashes "$out/$name.plain" \
        >"$out/$name.plain.log" 2>&1 &
    VXM_NO_SHORTCUTS=1 "$probe" replay "$set" "$frames" --args "$out/$name.args" --hashes "$out/$name.stepped" \
        >"$out/$name.stepped.log" 2>&1
    wait
    if [ -s "$out/$name.plain" ] && cmp -s "$out/$name.plain" "$out/$name.stepped"; then
        echo "same $name ($frames frames)"
    else
        local first
        first=$(diff "$out/$name.plain" "$out/$name.stepped" | awk '/^</ { print $2; exit }')
        echo "differs $name: first at frame ${first:-?}"
    fi
}
export -f run_one
export scenarios probe out

# The sets are written once, before the runs share them.
for name in "${names[@]}"; do "$scenarios" set "$name" "$out/sets/$name"; done
printf '%s\n' "${names[@]}" | xargs -P $(((jobs + 1) / 2)) -I{} bash -c 'run_one "$@"' _ {} | tee "$out/summary.txt"
grep -q '^differs' "$out/summary.txt" && failed=1
exit "$failed"
