#!/usr/bin/env bash
# The Linux and the Windows program side by side on the synthetic game ROM set: the same
# hashes, files written by one read by the other, the same lines and exit codes where a
# run fails. The Windows programs run under Wine (cmake/windows/wine-run.sh).
#
#   cross_platform.sh CASE LINUX_BUILD WINDOWS_BUILD SOURCE_DIR WINEPREFIX DLL_FOLDER
set -uo pipefail
case_name=$1
linux=$2
win=$3
source=$4
prefix=$5
dlls=$6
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
            sh "$source/cmake/windows/wine-run.sh" "$prefix" "$dlls" "$win/holvane-frontend.exe" "$@" \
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
        sh "$source/cmake/windows/wine-run.sh" "$prefix" "$dlls" "$win/vxm-probe.exe" "$@" >"$out.raw" 2>&1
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
        # The restore's line ends with its time, which is the machine's.
        grep -E '^(selftest: |state restored)' "$tmp/selftest-$p" | sed 's/) in [0-9].*/)/' >"$tmp/hashes-$p"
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
eeprom)
    # The game's settings edit (the service switch held through the boot, item 1 changed,
    # the switch held again): a state whose log ends inside the game's EEPROM save, so
    # that the program, continuing from it, writes nvram.bin.
    edit=(service@150-400 down@450-455 btn1@500-505 down@600-602 btn1@640-645 service@700-900)
    for p in linux windows; do
        probe $p "$tmp/probe-$p" state "$image" 776 "$tmp/home-$p" "${edit[@]}" || fail "the $p probe: $(cat "$tmp/probe-$p")"
        ui=down,ok run $p "$tmp/home-$p" "$assets" "$tmp/save-$p" --test --turbo --frames 1000 --game vexmoor --rom "$image"
        expect_code "$tmp/save-$p" 0
        [ -f "$tmp/home-$p/data/saves/vexmoor/nvram.bin" ] || fail "the $p program wrote no nvram.bin"
    done
    cmp -s "$tmp/home-linux/data/saves/vexmoor/nvram.bin" "$tmp/home-windows/data/saves/vexmoor/nvram.bin" ||
        fail "the two programs wrote different EEPROM images"
    # Each program plays on the other's image: the self-test's hashes are those of the
    # image, not of a fresh start.
    run linux "$tmp/fresh" "$assets" "$tmp/fresh-run" --selftest-state 600 300 --turbo --rom "$image"
    for p in linux windows; do
        q=$(other $p)
        mkdir -p "$tmp/reader-$q/data/saves/vexmoor"
        cp "$tmp/home-$p/data/saves/vexmoor/nvram.bin" "$tmp/reader-$q/data/saves/vexmoor/"
        run $q "$tmp/reader-$q" "$assets" "$tmp/read-$q" --selftest-state 600 300 --turbo --rom "$image"
        expect_code "$tmp/read-$q" 0
        grep '^selftest: saved' "$tmp/read-$q" >"$tmp/read-$q.hash"
    done
    same_files "$tmp/read-linux.hash" "$tmp/read-windows.hash" "the hashes of a run on the other platform's EEPROM image"
    grep '^selftest: saved' "$tmp/fresh-run" >"$tmp/fresh.hash"
    cmp -s "$tmp/fresh.hash" "$tmp/read-linux.hash" && fail "the EEPROM image changed nothing: $(cat "$tmp/fresh.hash")"
    ;;
settings)
    # Settings other than the defaults, read by one platform and written again at exit;
    # the other platform reads that file and writes the same bytes.
    for p in linux windows; do
        q=$(other $p)
        home=$tmp/home-$p
        mkdir -p "$home/config/games"
        printf '%s\n' '{"window_w": 1024, "window_h": 640, "last_game": "vexmoor"}' >"$home/config/frontend.json"
        printf '%s\n' '{"theme": "arcade_red", "autosave_min": 2, "display": {"scan": 0.6, "gamma": 1.3, "crt": 1},' \
            ' "audio": {"master": 0.45, "latency_ms": 12}, "input": {"deadzone": 0.15}}' >"$home/config/games/vexmoor.json"
        run $p "$home" "$assets" "$tmp/write-$p" --test --start --turbo --frames 5 --rom "$image"
        expect_code "$tmp/write-$p" 0
        expect_line "$home/config/games/vexmoor.json" '"theme":	"arcade_red"'
        cp -r "$home/config" "$tmp/written-$p"
        run $q "$home" "$assets" "$tmp/reread-$q" --test --start --turbo --frames 5 --rom "$image"
        expect_code "$tmp/reread-$q" 0
        for f in frontend.json games/vexmoor.json; do
            same_files "$tmp/written-$p/$f" "$home/config/$f" "$f written by $p and again by $q"
        done
    done
    ;;
messages)
    # Runs that fail or meet damaged files: both programs print the same lines (the
    # system's own reason why a library does not load aside) and end with the same code,
    # and no file is lost.
    broken_assets=$tmp/broken-assets
    cp -r "$assets" "$broken_assets"
    sed -i 's/"adapter": "vexmoor"/"adapter": "broken"/' "$broken_assets/profiles/vexmoor.json"
    mkdir -p "$broken_assets/adapters"
    echo "not a library" >"$broken_assets/adapters/broken"
    # A zip whose first central-directory entry puts its member past the end of the file.
    python3 - "$image" "$tmp/hostile.zip" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
at = data.find(b"PK\x01\x02")
struct.pack_into("<I", data, at + 42, 0x7FFFFFF0)
open(sys.argv[2], "wb").write(data)
PY
    hostile_sum=$(sha256sum "$tmp/hostile.zip")
    probe linux "$tmp/probe-state" state "$image" 300 "$tmp/state-home" || fail "the probe: $(cat "$tmp/probe-state")"
    # The state's header claims more frames than its log holds.
    python3 - "$tmp/state-home/data/states/vexmoor/slot1.state" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
struct.pack_into("<I", data, 4, 0xFFFFFFFF)
open(sys.argv[1], "wb").write(data)
PY
    mkdir -p "$tmp/settings-home/config/games"
    damaged='{"theme": "arcade_red",,
 "autosave_min": 2}'
    for p in linux windows; do
        run $p "$tmp/h1-$p" "$assets" "$tmp/missing-$p" --test --start --rom "$tmp/missing.zip"
        expect_code "$tmp/missing-$p" 1
        run $p "$tmp/h2-$p" "$assets" "$tmp/option-$p" --test --start --frames abc --rom "$image"
        expect_code "$tmp/option-$p" 1
        run $p "$tmp/h3-$p" "$broken_assets" "$tmp/adapter-$p" --test --start --rom "$image"
        expect_code "$tmp/adapter-$p" 1
        sed -i 's/^\(profile vexmoor: cannot load adapter [^ ]*\) (.*)$/\1 (...)/' "$tmp/adapter-$p"
        run $p "$tmp/h4-$p" "$assets" "$tmp/zip-$p" --test --start --rom "$tmp/hostile.zip"
        expect_code "$tmp/zip-$p" 1
        [ "$(sha256sum "$tmp/hostile.zip")" = "$hostile_sum" ] || fail "the $p program changed the hostile zip"
        rm -rf "$tmp/h5-$p" && cp -r "$tmp/state-home" "$tmp/h5-$p"
        ui=down,ok run $p "$tmp/h5-$p" "$assets" "$tmp/state-$p" --test --turbo --frames 20 --game vexmoor --rom "$image"
        expect_code "$tmp/state-$p" 0
        cmp -s "$tmp/state-home/data/states/vexmoor/slot1.state" "$tmp/h5-$p/data/states/vexmoor/slot1.state" ||
            fail "the $p program changed the damaged state"
        rm -rf "$tmp/h6-$p" && mkdir -p "$tmp/h6-$p/config/games"
        printf '%s\n' "$damaged" >"$tmp/h6-$p/config/games/vexmoor.json"
        run $p "$tmp/h6-$p" "$assets" "$tmp/settings-$p" --test --start --turbo --frames 5 --rom "$image"
        expect_code "$tmp/settings-$p" 0
        [ "$(cat "$tmp/h6-$p/config/games/vexmoor.json.bad")" = "$damaged" ] || fail "the $p program lost the damaged settings"
        # The folders differ by platform in the settings line only.
        sed -i "s#$tmp/h6-$p#HOME#g" "$tmp/settings-$p"
    done
    for what in missing option adapter zip state settings; do
        same_files "$tmp/$what-linux" "$tmp/$what-windows" "the lines of the $what run"
    done
    expect_line "$tmp/missing-linux" "no usable ROM set for vexmoor: not found"
    expect_line "$tmp/option-linux" "usage: --frames abc: "
    expect_line "$tmp/adapter-linux" "no usable game adapters"
    expect_line "$tmp/zip-linux" "romset: the local header of 'b1.u27' lies past the end of the archive"
    expect_line "$tmp/state-linux" "the header says 4294967295 frames"
    expect_line "$tmp/settings-linux" "does not parse (error at byte 24); kept as HOME/config/games/vexmoor.json.bad"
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
