#!/usr/bin/env bash
# Runs the benchmarks of the program's speed figures in one run, pinned to one core,
# and prints each figure with its ratio to the figure of the program before the speed
# work (measured on the synthetic image, interleaved, and kept below). A ratio above 1
# is always better: for times it is before / now, for rates now / before.
#   scripts/bench.sh            # builds build/ (the default build) first
#   BUILD_DIR=build-run BENCH_CORE=3 scripts/bench.sh
#   COUNT=0 scripts/bench.sh    # without the host instructions per 68000 instruction
#                               # (valgrind, and a second build that counts them)
#   PROFILED=1 scripts/bench.sh # the profile-guided build (build-profiled/), as
#                               # PROFILED=1 scripts/run.sh builds the program
set -euo pipefail
cd "$(dirname "$0")/.."
core=${BENCH_CORE:-2}
if [ "${PROFILED:-0}" = 1 ]; then
    build=${BUILD_DIR:-build-profiled}
    JOBS=8 scripts/profiled_build.sh "$build" vxm_bench holvane-frontend vxm-probe vxm_test_images_written -- \
        -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
else
    build=${BUILD_DIR:-build}
    if [ ! -d "$build" ]; then
        cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
    fi
    cmake --build "$build" -j8 --target vxm_bench holvane-frontend
fi
out=$(mktemp /tmp/vxm-bench-XXXXXX.json)
trap 'rm -f "$out"' EXIT
filter='BM_(ReplayGame|ReplayAttractLoop|ProgramStateLoad|ProgramStateLoadBotGame|ProgramLoadVsReplay|ProgramMenuLoadVsReplay|ProgramTurboVsAdapter|GameTurboDrawn|AttractTurboDrawn|VideoRenderBusyFrame|VideoVblankFullList|SoundMixFrameEightAdpcmVoices|PacedFrameSoftware|PowerOnStepped|PowerOnChecksumStepped)'
taskset -c "$core" "$build/bench/vxm_bench" --benchmark_filter="$filter" \
    --benchmark_format=json --benchmark_out="$out" --benchmark_out_format=json > /dev/null
ratios=""
power_on=""
if [ "${COUNT:-1}" != 0 ] && command -v valgrind > /dev/null; then
    ratios=$(BUILD_DIR="$build" BENCH_CORE="$core" scripts/insn_ratio.sh | tr '\n' ' ')
    # The 68000 instructions of the power-on benchmark's frames (the 1st frame end to the
    # 100th, every shortcut off), counted by the build that counts them.
    power_on=$(for n in 1 100; do
        VXM_NO_SHORTCUTS=1 "${COUNT_BUILD_DIR:-build-count}/vxm-probe" replay "$build/tests/images/game/set" "$n" |
            sed -n 's/^replay: \([0-9]*\) 68000 instructions executed.*/\1/p'
    done | awk 'NR == 1 {a = $1} NR == 2 {print $1 - a}')
fi
python3 - "$out" "$ratios" "$power_on" <<'PY'
import json, sys

# benchmark name (up to the first '/'), figure (a counter, or "time" in ms), the figure
# before the speed work, whether higher is better, what it stands for.
BEFORE = [
    ("BM_ProgramStateLoad", "load_ms", 1762, False, "state load after 8.7 minutes of play, ms (program)"),
    ("BM_ProgramStateLoad", "s_3_hours", 36.5, False, "the same for 3 hours of play, s"),
    ("BM_ProgramStateLoad", "replay_frames_per_s", 20103, True, "program state load, frames/s (the whole load since the line gives it)"),
    ("BM_ProgramStateLoad", "x_real_time", 349.3, True, "program state load, x real time (the same)"),
    # The bot game's state: measured against the program as it was before the fast-forward
    # work, each on the synthetic image of its own tree.
    ("BM_ProgramStateLoadBotGame", "load_ms", 1772, False, "state load after a 17.4-minute bot game, ms (program)"),
    ("BM_ProgramStateLoadBotGame", "replay_frames_per_s", 37956, True, "its load, frames/s (the whole load)"),
    ("BM_ProgramStateLoadBotGame", "s_3_hours", 18.36, False, "the same for 3 hours of it, s"),
    # The program against the adapter alone on the same frames (the program's speed over
    # the adapter's; 1 means the program adds nothing). Before: the program before the
    # frame-copy, fake-audio and progress-screen work, paired with the adapter of the
    # same tree (medians of two interleaved runs on one core). The self-test's load
    # follows a turbo run that drew nothing, so its first progress screen also makes the
    # display's caches of the background; a player's load from a menu finds them made.
    ("BM_ProgramLoadVsReplay", "program_frames_per_s", 119400, True, "program state load (8.7 minutes), frames/s"),
    ("BM_ProgramLoadVsReplay", "adapter_frames_per_s", 141200, True, "adapter replay of the same frames, frames/s"),
    ("BM_ProgramLoadVsReplay", "ratio", 0.835, True, "program load / adapter replay (target 0.90)"),
    ("BM_ProgramLoadVsReplayBotGame", "ratio", 0.90, True, "the same for the bot game's state (17.4 minutes)"),
    ("BM_ProgramMenuLoadVsReplay/30000", "ratio", 0.857, True, "the same, 8.7 minutes loaded from the pause menu"),
    ("BM_ProgramMenuLoadVsReplay/621540", "load_ms", 4362, False, "3-hour state loaded from the pause menu, ms"),
    ("BM_ProgramMenuLoadVsReplay/621540", "ratio", 0.95, True, "its load / adapter replay (target 0.90)"),
    ("BM_ProgramTurboVsAdapterAttract", "program_frames_per_s", 6773, True, "program turbo, attract loop, frames/s"),
    ("BM_ProgramTurboVsAdapterAttract", "adapter_frames_per_s", 10588, True, "adapter drawn turbo of the same frames, frames/s"),
    ("BM_ProgramTurboVsAdapterAttract", "ratio", 0.647, True, "program turbo / adapter drawn turbo (target 0.80)"),
    ("BM_ProgramTurboVsAdapterGame", "ratio", 0.66, True, "the same for the game script"),
    ("BM_ReplayGame", "frames_per_s", 37870, True, "adapter replay of the game script, frames/s"),
    ("BM_ReplayAttractLoop", "frames_per_s", 29434, True, "adapter replay of the attract loop, frames/s"),
    ("BM_GameTurboDrawn", "x_real_time", 32.15, True, "turbo with rendering, game script, x real time"),
    ("BM_AttractTurboDrawn", "x_real_time", 43.48, True, "turbo with rendering, attract, x real time"),
    ("BM_VideoRenderBusyFrame", "time", 1.270, False, "one busy frame (3 layers, 834 sprites), ms"),
    ("BM_VideoRenderBusyFrameBaseline", "time", 1.270, False, "the same in the baseline form (no AVX2), ms"),
    ("BM_VideoVblankFullList", "time", 0.00508, False, "sprite latch of a full list, ms"),
    ("BM_SoundMixFrameEightAdpcmVoices", "time", 0.0569, False, "sound mix of a frame, 8 ADPCM voices, ms"),
    ("BM_PacedFrameSoftwareCrtOff", "frames_per_s", 31.6, True, "paced frame 1280x800, software, CRT off, frames/s"),
    ("BM_PacedFrameSoftwareCrtOn", "frames_per_s", 17.1, True, "paced frame 1280x800, software, CRT on, frames/s"),
    ("BM_PacedFrameSoftwareCrtCurved", "frames_per_s", 16.3, True, "paced frame, software, CRT on and curved, frames/s"),
    # Fullscreen at 1920x1200 (the logical screen scaled 1.5 times), before the cached
    # shades and the strips around the picture followed the scale.
    ("BM_PacedFrameSoftware1920CrtOff", "frames_per_s", 16.8, True, "paced frame 1920x1200, software, CRT off, frames/s"),
    ("BM_PacedFrameSoftware1920CrtOn", "frames_per_s", 15.9, True, "paced frame 1920x1200, software, CRT on, frames/s"),
    ("BM_PacedFrameSoftware1920CrtCurved", "frames_per_s", 13.1, True, "paced frame 1920x1200, CRT on and curved, frames/s"),
    # scripts/insn_ratio.sh: callgrind's count over the count of a build that counts the
    # 68000 instructions; before: the program at the start of the translated-code work.
    ("insn_ratio", "ratio", 16.35, False, "host instructions per 68000 instruction, bot game replay"),
    # The same with every shortcut off (every instruction runs; the acceptance figure is
    # the attract loop's, at most 5); before: the program at the start of that work.
    ("insn_ratio_stepped", "ratio", 12.22, False, "the same, every shortcut off"),
    ("insn_ratio_attract_stepped", "ratio", 11.87, False, "the same, attract loop (6,000 frames), every shortcut off"),
    ("BM_ReplayAttractLoop", "stepped_frames_per_s", 46400, True, "adapter replay of the attract loop, every shortcut off, frames/s"),
    ("BM_PowerOnStepped", "m68k_m_per_s", 889, True, "power-on loops, every shortcut off, M 68000 instructions/s (counted)"),
    ("BM_PowerOnChecksumStepped", "checksum_m_per_s", 1800, True, "its checksum loop alone, M 68000 instructions/s (all that ran)"),
]
UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}

runs = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    runs.setdefault(b["name"].split("/")[0], b)
    # A benchmark of several sizes is also found by its name and size.
    parts = b["name"].split("/")
    if len(parts) > 1 and parts[1].isdigit():
        runs.setdefault(parts[0] + "/" + parts[1], b)
# scripts/insn_ratio.sh's lines: "insn_ratio H M BULK RATIO", "insn_ratio_stepped H M RATIO",
# "insn_ratio_attract_stepped FRAMES H M RATIO" (the first of those).
words = sys.argv[2].split() if len(sys.argv) > 2 else []
for i, w in enumerate(words):
    at = {"insn_ratio": 4, "insn_ratio_stepped": 3, "insn_ratio_attract_stepped": 4}.get(w)
    if at is not None and w not in runs and i + at < len(words):
        runs[w] = {"ratio": float(words[i + at]), "real_time": 0, "time_unit": "ms"}
b = runs.get("BM_PowerOnStepped")
if b is not None and not b.get("error_occurred") and len(sys.argv) > 3 and sys.argv[3]:
    seconds = b["real_time"] * UNIT_MS[b["time_unit"]] / 1000.0
    b["m68k_m_per_s"] = int(sys.argv[3]) / seconds / 1e6
b = runs.get("BM_PowerOnChecksumStepped")
if b is not None and "checksum_m68k_per_s" in b:
    b["checksum_m_per_s"] = b["checksum_m68k_per_s"] / 1e6
print(f"{'figure':<52} {'now':>12} {'before':>12} {'ratio':>7}")
for name, key, before, higher, what in BEFORE:
    b = runs.get(name)
    # A figure worked out from a count that was not taken (COUNT=0) is not run either.
    if b is None or b.get("error_occurred") or (key != "time" and key not in b):
        print(f"{what:<52} {'(not run)':>12} {before:>12.6g}")
        continue
    now = b["real_time"] * UNIT_MS[b["time_unit"]] if key == "time" else b[key]
    ratio = now / before if higher else before / now
    print(f"{what:<52} {now:>12.6g} {before:>12.6g} {ratio:>6.2f}x")
PY
