#!/usr/bin/env bash
# Builds the fuzz targets of the file readers (clang, libFuzzer, ASan and UBSan, in
# build-fuzz/) and runs each for SECONDS, from the seeds of scripts/fuzz_seeds.sh and
# what earlier runs found (build-fuzz/corpus/<target>, kept between runs). Prints one
# line per target; a finding is kept as build-fuzz/findings/<target>/crash-* (or
# leak-, timeout-, oom-) and makes the script fail.
#   scripts/fuzz.sh [SECONDS [TARGET...]]     default 60 seconds, all seven targets
#   FUZZ_JOBS=N  runs N targets at a time (default 1)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(state settings profile theme zip eeprom wallpaper)
jobs=${FUZZ_JOBS:-1}

if [ ! -f build-fuzz/CMakeCache.txt ]; then
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVXM_FUZZ=ON -DVXM_BUILD_TESTS=OFF \
        -DVXM_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build-fuzz -j5 --target $(printf 'fuzz_%s ' "${targets[@]}") >/dev/null
[ -d build-fuzz/seeds ] || bash scripts/fuzz_seeds.sh build-fuzz/seeds

# The largest input worth trying: a state with its thumbnail is 77 kB.
max_len() {
    case $1 in
        state) echo 80000 ;;
        wallpaper) echo 16384 ;;
        *) echo 4096 ;;
    esac
}

run_one() {
    local t=$1 corpus=build-fuzz/corpus/$1 found=build-fuzz/findings/$1
    mkdir -p "$corpus" "$found"
    cp -n build-fuzz/seeds/"$t"/* "$corpus"/ 2>/dev/null || true
    local log=build-fuzz/findings/$t.log start=$SECONDS
    if build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" -timeout=10 \
        -rss_limit_mb=2560 -print_final_stats=1 -artifact_prefix="$found/" "$corpus" >"$log" 2>&1; then
        echo "fuzz_$t: clean for $((SECONDS - start)) s, $(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" |
            grep -o '[0-9]*$') inputs, corpus $(ls "$corpus" | wc -l) files"
    else
        echo "fuzz_$t: FINDING after $((SECONDS - start)) s: $(ls "$found" | tr '\n' ' ') (log $log)"
        return 1
    fi
}

status=0
running=0
for t in "${targets[@]}"; do
    run_one "$t" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || status=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || status=1
    running=$((running - 1))
done
exit $status
