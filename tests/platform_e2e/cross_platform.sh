#!/usr/bin/env bash
# The Linux and the Windows program side by side on the synthetic game ROM set: the same
# hashes, files written by one read by the other, the same lines and exit codes where a
# run fails. The Windows programs run under Wine (cmake/windows/wine-run.sh).
#
#   cross_platform.sh CASE LINUX_BUILD WINDOWS_BUILD SOURCE_DIR WINEPREFIX
set -uo pipefail
case_name=$1
linux=$2
win=$3
source=$4
prefix=$5
tmp=$(mktemp -d "${TMPDIR:-/tmp}/holvane-cross-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# run PLATFORM HOME ASSETS OUT [ARGS...]: the program of PLATFORM (linux or windows)
# with the home and assets folders given, standard error (CR removed) into OUT and its
# exit code into OUT.code. The variable ui, when set, is the run's FE_UI_SCRIPT.
ui=
run() {
    local platform=$1 home=$2 assets=$3 out=$4
    shift 4
    local code
    if [ "$platform" = linux ]; then
        (cd "$tmp" && env -u APPDATA -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u FE_UI_SCRIPT -u DISPLAY \
            HOLVANE_FE_HOME="$home" HOLVANE_FE_ASSETS="$assets" HOME="$tmp" ${ui:+FE_UI_SCRIPT=$ui} \
            SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$linux/holvane-frontend" "$@" \
            >/dev/null 2>"$out.raw")
        code=$?
    else
        (cd "$tmp" && env -u APPDATA -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u FE_UI_SCRIPT -u DISPLAY \
            HOLVANE_FE_HOME="$home" HOLVANE_FE_ASSETS="$assets" HOME="$tmp" ${ui:+FE_UI_SCRIPT=$ui} \
            sh "$source/cmake/windows/wine-run.sh" "$prefix" "$win/holvane-frontend.exe" "$@" \
            >/dev/null 2>"$out.raw")
        code=$?
    fi
    tr -d '\r' <"$out.raw" >"$out"
    echo "$code" >"$out.code"
}

# probe PLATFORM OUT ARGS...: the developer's probe, standard output (CR removed) into OUT.
probe() {
    local platform=$1 out=$2
    shift 2
    if [ "$platform" = linux ]; then
        "$linux/vxm-probe" "$@" >"$out.raw" 2>&1
    else
        sh "$source/cmake/windows/wine-run.sh" "$prefix" "$win/vxm-probe.exe" "$@" >"$out.raw" 2>&1
    fi
    local code=$?
    tr -d '\r' <"$out.raw" >"$out"
    return $code
}

expect_code() {  # OUT CODE
    local got
    got=$(cat "$1.code")
    [ "$got" = "$2" ] || fail "$(basename "$1"): exit code $got, expected $2; it printed:
$(cat "$1")"
}

expect_line() {  # OUT TEXT
    grep -qF -- "$2" "$1" || fail "$(basename "$1") lacks \"$2\"; it printed:
$(cat "$1")"
}

same_files() {  # A B WHAT
    cmp -s "$1" "$2" || fail "$3 differ:
--- $(basename "$1")
$(cat "$1")
--- $(basename "$2")
$(cat "$2")"
}

other() { [ "$1" = linux ] && echo windows || echo linux; }

assets=$tmp/assets
cp -r "$source/assets" "$assets"
image=$tmp/image.zip
probe linux "$tmp/romset-linux.txt" romset "$image" || { cat "$tmp/romset-linux.txt"; exit 1; }

case "$case_name" in
selftest)
    # The Windows probe writes the same image, byte for byte.
    probe windows "$tmp/romset-windows.txt" romset "$tmp/image-windows.zip" || fail "the Windows probe: $(cat "$tmp/romset-windows.txt")"
    cmp -s "$image" "$tmp/image-windows.zip" || fail "the two probes wrote different images"
    for p in linux windows; do
        run $p "$tmp/home-$p" "$assets" "$tmp/selftest-$p" --selftest-state 600 300 --turbo --rom "$image"
        expect_code "$tmp/selftest-$p" 0
        expect_line "$tmp/selftest-$p" "-> IDENTICAL (deterministic)"
        grep -E '^(selftest: |state restored)' "$tmp/selftest-$p" >"$tmp/hashes-$p"
    done
    [ "$(wc -l <"$tmp/hashes-linux")" -eq 4 ] || fail "the Linux self-test printed $(wc -l <"$tmp/hashes-linux") hash lines, not 4"
    same_files "$tmp/hashes-linux" "$tmp/hashes-windows" "the self-test's hash lines"
    ;;
state)
    # A state written by one platform's probe (slot 1, with the frontend's own writer)
    # continued by the other's program from the start menu's second item.
    for p in linux windows; do
        q=$(other $p)
        home=$tmp/home-$p
        probe $p "$tmp/probe-$p" state "$image" 700 "$home" || fail "the $p probe: $(cat "$tmp/probe-$p")"
        hash=$(sed -n 's/.*hash \([0-9a-f]\{16\}\).*/\1/p' "$tmp/probe-$p" | tail -1)
        [ -n "$hash" ] || fail "the $p probe printed no hash: $(cat "$tmp/probe-$p")"
        ui=down,ok run $q "$home" "$assets" "$tmp/continue-$q" \
            --test --turbo --frames 900 --game vexmoor --rom "$image"
        expect_code "$tmp/continue-$q" 0
        expect_line "$tmp/continue-$q" "state restored and verified (hash $hash, frame input 699)"
    done
    ;;
*)
    echo "unknown case $case_name"
    exit 2
    ;;
esac

if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "$case_name: both platforms agree"
