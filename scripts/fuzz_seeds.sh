#!/usr/bin/env bash
# Writes the fuzz targets' seed corpora into OUT/<target>/ from files the program itself
# writes: a run of the real program (the test suite's fake adapter, in folders of its
# own) leaves a save state, both settings files and a PNG screenshot; the shipped
# profiles and themes' keys, the EEPROM image a fresh chip holds with a write command
# after it, a small JPEG and the checked-in zip archives complete them.
#   scripts/fuzz_seeds.sh OUT [BUILD]    (BUILD: a normal build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/fuzz_seeds.sh OUT [BUILD]}
build=${2:-build}
if [ ! -d "$build" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j5 --target holvane-frontend fe_fake_adapter >/dev/null
adapter=$(find "$build" -name libfe_fake_adapter.so -print -quit)
[ -n "$adapter" ] || { echo "fuzz_seeds: no fake adapter in $build" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/assets/profiles" "$work/assets/adapters" "$work/rom"
ln -s "$(realpath "$adapter")" "$work/assets/adapters/libfake.so"
printf '0123456789abcdef' > "$work/rom/fake.bin"
cat > "$work/assets/profiles/fake.json" <<'JSON'
{"game_id": "fake", "title": "Fake", "adapter": "libfake.so", "features": {"save_states": true},
 "controls": [{"id": "up"}, {"id": "btn1"}, {"id": "start"}],
 "rom": {"files": [{"name": "fake.bin", "size": 16}]}}
JSON
# 400 frames: leaving the game writes the autosave (slot 0); a shot at frame 350.
(cd "$work" && HOLVANE_FE_HOME="$work/home" HOLVANE_FE_ASSETS="$work/assets" SDL_VIDEODRIVER=dummy \
    SDL_AUDIODRIVER=dummy "$OLDPWD/$build/holvane-frontend" --test --start --turbo --frames 400 \
    --size 320x240 --shot-at 350 shot.png "$work/rom" 2>/dev/null)

mkdir -p "$out"/{state,settings,profile,theme,zip,eeprom,wallpaper}
cp "$work/home/data/states/fake/slot0.state" "$out/state/autosave.state"
# The same state without its thumbnail (76800 of its bytes), as a state saved before
# any frame was drawn has it: a small seed mutates faster.
python3 - "$out/state/autosave.state" "$out/state/no_thumbnail.state" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
blob_len, log_words = struct.unpack_from("<II", data, 8)
end = 40 + blob_len + 4 * log_words
open(sys.argv[2], "wb").write(data[:end] + struct.pack("<I", 0))
PY
cp "$work/home/config/frontend.json" "$out/settings/frontend.json"
cp "$work/home/config/games/fake.json" "$out/settings/game.json"
cp assets/profiles/*.json "$out/profile/"
cp "$work/assets/profiles/fake.json" "$out/profile/fake.json"
cat > "$out/theme/every_key.json" <<'JSON'
{"name": "seed", "label": "Seed Theme", "bg0": "#101820", "bg1": "#203040ff", "panel": "#304050",
 "accent": "#f0c040", "accent2": "#40c0f0", "text": "#ffffff", "dim": "#a0a0a0", "good": "#40f080",
 "bad": "#f04040", "scan_speed": 0.5, "glow": true, "pattern": 1}
JSON
cp fuzz/seeds/zip/* "$out/zip/"
# An erased chip (128 bytes of 0xFF), then control-line bytes: chip select with the
# clock toggling through a start bit, EWEN (0011xxxx) and a write of cell 0.
{
    head -c 128 /dev/zero | tr '\0' '\377'
    for bit in 1 0 0 1 1 0 0 0 0 1 0 1 0 0 0 0 0 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0 1 0; do
        d=$((bit * 8 + 2))
        printf "\\$(printf %03o $d)\\$(printf %03o $((d + 4)))"
    done
    printf '\000'
} > "$out/eeprom/erased_then_write.bin"
cp "$work/shot.png" "$out/wallpaper/shot.png"
# The program writes no JPEG; stb's writer, which the build has, makes a small one.
cat > "$work/jpeg.cpp" <<'CPP'
#include <stb_image_write.h>
int main(int, char** argv) {
    unsigned char px[16 * 16 * 3];
    for (int i = 0; i < 16 * 16 * 3; ++i) px[i] = (unsigned char)(i * 7);
    return stbi_write_jpg(argv[1], 16, 16, 3, px, 80) ? 0 : 1;
}
CPP
c++ -I/usr/include/stb "$work/jpeg.cpp" -lstb -o "$work/jpeg" && "$work/jpeg" "$out/wallpaper/small.jpg"
echo "seeds written to $out"
