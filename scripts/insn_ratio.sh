#!/usr/bin/env bash
# The translated code's host instructions per 68000 instruction on the bot game's replay
# (12,000 frames of the synthetic image fast-forwarded, the long game of the end-to-end
# tests: a player who continues every 600 frames, then the attract loop). The host
# instructions are counted by valgrind's callgrind in the default build ($BUILD_DIR), from
# the reset routine's first entry to the run's end, the board's frame service (sound,
# sprite latch) left out; the 68000 instructions by a build that counts them
# (build-count/, configured with VXM_COUNT_INSTRUCTIONS). Runs of working turns passed in
# one step (free records skipped, unused sprite entries parked) count the instructions of
# their turns, as the 68000 runs them one by one; the turns of the loops that only wait for
# time to pass (the frame end's wait for the vertical blank, delay loops) are left out of
# the ratio and shown apart as BULK_TURNS. Prints one line:
#   insn_ratio HOST_INSNS M68K_INSNS BULK_TURNS RATIO
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
count=${COUNT_BUILD_DIR:-build-count}
core=${BENCH_CORE:-2}
frames=${FRAMES:-12000}
if [ ! -d "$count" ]; then
    cmake -S . -B "$count" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVXM_COUNT_INSTRUCTIONS=ON > /dev/null
fi
cmake --build "$count" -j8 --target vxm-probe > /dev/null
cmake --build "$build" -j8 --target vxm-probe > /dev/null
rom="$build/tests/images/game/set"
held="coin@300-300 start@520-525 btn1@595-597 btn1@700-702"
for a in $(seq 2000 600 6800); do
    held="$held coin@$a-$a start@$((a + 100))-$((a + 105)) btn1@$((a + 190))-$((a + 192)) btn1@$((a + 300))-$((a + 302))"
done
out=$(mktemp /tmp/vxm-insn-XXXXXX)
trap 'rm -f "$out" "$out.txt"' EXIT
# shellcheck disable=SC2086
counted=$("$count/vxm-probe" replay "$rom" "$frames" $held | sed -n 's/^replay: \([0-9]*\) 68000 instructions executed, \([0-9]*\) .*/\1 \2/p')
# shellcheck disable=SC2086
taskset -c "$core" valgrind --tool=callgrind --callgrind-out-file="$out" "$build/vxm-probe" replay "$rom" "$frames" $held > /dev/null 2>&1
callgrind_annotate --inclusive=yes "$out" > "$out.txt" 2>/dev/null
inclusive() { grep -E "$1" "$out.txt" | head -1 | awk '{gsub(",", "", $1); print $1}'; }
reset=$(inclusive ':vxm_call_reset\(void \(\*\)\(\)\) \[')
service=$(inclusive ':vxm_frame_service\(\) \[')
set -- $counted
python3 -c "import sys; h=$reset-$service; print('insn_ratio', h, $1, $2, round(h/$1, 2))"
