#!/usr/bin/env bash
# The translated code's host instructions per 68000 instruction. The host instructions are
# counted by valgrind's callgrind in the default build ($BUILD_DIR), from the reset
# routine's first entry to the run's end, the board's frame service (sound, sprite latch)
# left out; the 68000 instructions by a build that counts them (build-count/, configured
# with VXM_COUNT_INSTRUCTIONS), on the same run. Three workloads:
#
#   insn_ratio HOST M68K BULK RATIO
#       the shipped figure: the bot game's replay (FRAMES frames of the synthetic image
#       fast-forwarded, 12,000 by default: the long game of the end-to-end tests, a player
#       who continues every 600 frames, then the attract loop) with the shortcuts on. Runs
#       of working turns passed in one step (free records skipped, unused sprite entries
#       parked) count the instructions of their turns, as the 68000 runs them one by one,
#       although the host passes them in a few instructions; the turns of the loops that
#       only wait for time to pass (the frame end's wait for the vertical blank, delay
#       loops) are left out of the ratio and shown apart as BULK.
#   insn_ratio_stepped HOST M68K RATIO
#       the same replay with every shortcut off (VXM_NO_SHORTCUTS=1): every instruction
#       runs one by one, so M68K is the count of the instructions that actually ran, and
#       RATIO the translated code's own cost.
#   insn_ratio_attract_stepped FRAMES HOST M68K RATIO
#       the attract loop from power-on (no input, ATTRACT_FRAMES frames, 6,000 by default;
#       a list such as "6000 20000" prints a line for each) with every shortcut off.
#
# ONLY=shipped, ONLY=stepped or ONLY=attract runs that workload alone.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
count=${COUNT_BUILD_DIR:-build-count}
core=${BENCH_CORE:-2}
frames=${FRAMES:-12000}
attract_frames=${ATTRACT_FRAMES:-6000}
only=${ONLY:-all}
if [ ! -d "$count" ]; then
    cmake -S . -B "$count" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVXM_COUNT_INSTRUCTIONS=ON > /dev/null
fi
cmake --build "$count" -j4 --target vxm-probe > /dev/null
cmake --build "$build" -j4 --target vxm-probe > /dev/null
rom="$build/tests/images/game/set"
held="coin@300-300 start@520-525 btn1@595-597 btn1@700-702"
for a in $(seq 2000 600 6800); do
    held="$held coin@$a-$a start@$((a + 100))-$((a + 105)) btn1@$((a + 190))-$((a + 192)) btn1@$((a + 300))-$((a + 302))"
done
out=$(mktemp /tmp/vxm-insn-XXXXXX)
trap 'rm -f "$out" "$out.txt"' EXIT

# The 68000 instructions of a run ("executed" and "in bulk"), in the counting build.
counted() {   # no_shortcuts frames args...
    local stepped="$1" n="$2"
    shift 2
    VXM_NO_SHORTCUTS="$stepped" "$count/vxm-probe" replay "$rom" "$n" "$@" |
        sed -n 's/^replay: \([0-9]*\) 68000 instructions executed, \([0-9]*\) .*/\1 \2/p'
}
# The host instructions of the same run in the default build: the reset routine's
# inclusive count less the frame service's.
host() {   # no_shortcuts frames args...
    local stepped="$1" n="$2"
    shift 2
    VXM_NO_SHORTCUTS="$stepped" taskset -c "$core" valgrind --tool=callgrind --callgrind-out-file="$out" \
        "$build/vxm-probe" replay "$rom" "$n" "$@" > /dev/null 2>&1
    callgrind_annotate --inclusive=yes "$out" > "$out.txt" 2>/dev/null
    local reset service
    reset=$(grep -E ':vxm_call_reset\(void \(\*\)\(\)\) \[' "$out.txt" | head -1 | awk '{gsub(",", "", $1); print $1}')
    service=$(grep -E ':vxm_frame_service\(\) \[' "$out.txt" | head -1 | awk '{gsub(",", "", $1); print $1}')
    echo $((reset - service))
}
ratio() { python3 -c "print(round($1 / $2, 2))"; }

if [ "$only" = all ] || [ "$only" = shipped ]; then
    # shellcheck disable=SC2086
    set -- $(counted 0 "$frames" $held)
    # shellcheck disable=SC2086
    h=$(host 0 "$frames" $held)
    echo "insn_ratio $h $1 $2 $(ratio "$h" "$1")"
fi
if [ "$only" = all ] || [ "$only" = stepped ]; then
    # shellcheck disable=SC2086
    set -- $(counted 1 "$frames" $held)
    [ "$2" = 0 ] || { echo "insn_ratio.sh: the stepped run charged $2 turns in bulk" >&2; exit 1; }
    # shellcheck disable=SC2086
    h=$(host 1 "$frames" $held)
    echo "insn_ratio_stepped $h $1 $(ratio "$h" "$1")"
fi
if [ "$only" = all ] || [ "$only" = attract ]; then
    for n in $attract_frames; do
        set -- $(counted 1 "$n")
        [ "$2" = 0 ] || { echo "insn_ratio.sh: the stepped run charged $2 turns in bulk" >&2; exit 1; }
        h=$(host 1 "$n")
        echo "insn_ratio_attract_stepped $n $h $1 $(ratio "$h" "$1")"
    done
fi
