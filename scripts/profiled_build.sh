#!/usr/bin/env bash
# Builds the targets given in a profile-guided build folder: the board and the game are
# compiled for the paths that a run of the game takes (GCC's -fprofile-use), which takes
# about a tenth off a replay's time and so off every state load.
#   scripts/profiled_build.sh DIR TARGET... [-- CMAKE_OPTION...]
# The first time (or with PROFILE_RETRAIN=1) it builds the probe counting branches
# (-DVXM_PROFILE=generate), writes the synthetic ROM set of the tests, runs the game on it
# (the attract loop, and a game with a coin, a start and the fire button held), and then
# builds again from those counts (-DVXM_PROFILE=use). Later builds only bring the folder
# up to date from the counts it has. The counts come from the synthetic ROM set only.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
    echo "usage: scripts/profiled_build.sh DIR TARGET... [-- CMAKE_OPTION...]" >&2
    exit 2
fi
dir=$1
shift
targets=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    targets+=("$1")
    shift
done
[ "${1:-}" = -- ] && shift
options=("$@")
jobs=${JOBS:-$(nproc)}
trained=$dir/profile/trained

if [ "${PROFILE_RETRAIN:-0}" = 1 ] || [ ! -e "$trained" ]; then
    echo "profiled_build: counting the game's branches on the synthetic ROM set (a first build compiles the game twice)"
    # The probe and the ROM set's writer come with the tests.
    cmake -S . -B "$dir" "${options[@]}" -DVXM_BUILD_TESTS=ON -DVXM_PROFILE=generate > /dev/null
    cmake --build "$dir" --target vxm-probe -j"$jobs"
    rm -f "$trained"
    find "$dir" -name '*.gcda' -delete
    mkdir -p "$dir/profile"
    "$dir/vxm-probe" romset "$dir/profile/set" > /dev/null
    "$dir/vxm-probe" replay "$dir/profile/set" 100000 > /dev/null
    "$dir/vxm-probe" replay "$dir/profile/set" 40000 coin@100-104 start@300-304 btn1@600-39999 > /dev/null
    touch "$trained"
fi
cmake -S . -B "$dir" "${options[@]}" -DVXM_PROFILE=use > /dev/null
cmake --build "$dir" --target "${targets[@]}" -j"$jobs"
