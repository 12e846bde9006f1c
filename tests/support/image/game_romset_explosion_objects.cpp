// The explosion objects' data in the synthetic program image: the part-count words that
// the generic object task reads in front of their init code, the object kind that the
// explosion bursts start, the kinds' blink words and scripts, and the debris tables with
// the debris objects' type. See game_romset.h.
#include <cstdint>
#include <vector>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kBurstKind = 5;   // the kind every burst task is started with
// One script serves every explosion kind. It lies in the data between the kinds' tables
// and the first explosion routine.
constexpr uint32_t kScript = 0x053378;
constexpr uint32_t kDebrisType = 0x95;

// A debris table: entry j places its object on a square grid seven cells wide around the
// destroyed object, 16 pixels apart, and gives it status 0x8090 (explosion kind 0, park
// at the script's end) and a start delay of j AND 7 frames.
void put_debris_table(uint8_t* rom, uint32_t at, uint32_t entries) {
    for (uint32_t j = 0; j < entries; ++j) {
        const uint32_t dx = (uint32_t)(((int)(j % 7) - 3) * 0x400) & 0xFFFF;
        const uint32_t dy = (uint32_t)(((int)(j / 7) - 3) * 0x400) & 0xFFFF;
        vxm_test_poke32(rom, at + 8 * j, dx << 16 | dy);
        vxm_test_poke32(rom, at + 8 * j + 4, 0x80900000u | (j & 7));
    }
}

}  // namespace

// rc_obj_task (first run): byte A5+4 := the low byte of the word the init long points at.
// Every explosion object has a single part.
void vxm_test_part_counts_for_obj_task(uint8_t* rom) {
    for (uint32_t at : {EXPLOSION_OBJ_COUNT, EXPLOSION_DRIFT_COUNT, EXPLOSION_TILE_COUNT}) vxm_test_poke16(rom, at, 0x0000);
}

// rc_obj_task: ObjectTypeTable entry of the bursts' kind, the fixed explosion object (init
// long at its count word, update long at its per-frame routine).
// The effects' variant gives the kind the tile-clearing explosion object instead.
void vxm_test_explosion_kind_for_obj_task(uint8_t* rom) {
    const bool tiles = vxm_test_effects();
    vxm_test_poke32(rom, ObjectTypeTable + 8 * kBurstKind, tiles ? EXPLOSION_TILE_COUNT : EXPLOSION_OBJ_COUNT);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * kBurstKind + 4, tiles ? 0x05466A : 0x053FF6);
}

// The object-table explosion start (and every other start): word k of the blink table and
// long k of the script table for explosion kind k. No kind blinks; each plays the script
// at kScript: the colour set, the ship's three codes four steps each, then the end, whose
// frame entry the record parks on (or its task ends with). The effects' variant's script
// runs every other command between the colour and the frames: the layer scroll's end
// (which a start's mark +18 keeps from acting), the offset additions in pairs that cancel
// out (y, x, both), both offsets -8 pixels and the size one unit each way as a delayed
// start leaves them, the size and the colour once more by the two stores, and the
// attribute low byte 0.
void vxm_test_explosion_tables_for_objtab_explode_start(uint8_t* rom) {
    const std::vector<uint16_t> plain = {0x801C, 0x0700, 3, 0x0100, 3, 0x0101, 3, 0x0102, 0x8000, 0, 0x0102};
    const std::vector<uint16_t> every = {0x801C, 0x0700, 0x800C, 0x8038, 0x0040, 0x8038, 0xFFC0, 0x804A, 0x0040,
                                         0x804A, 0xFFC0, 0x8078, 0x0040, 0x0080, 0x8078, 0xFFC0, 0xFF80, 0x8032,
                                         0xFE00, 0xFE00, 0x802C, 0x0101, 0x805C, 0x000A, 0x0101, 0x8066, 0x0002,
                                         0x0007, 0x8024, 0x0000, 3,      0x0100, 3,      0x0101, 3,      0x0102,
                                         0x8000, 0,      0x0102};
    const std::vector<uint16_t>& script = vxm_test_effects() ? every : plain;
    for (uint32_t i = 0; i < script.size(); ++i) vxm_test_poke16(rom, kScript + 2 * i, script[i]);
    for (uint32_t k = 0; k < 16; ++k) {
        vxm_test_poke16(rom, EXPLODE_BLINK_TABLE + 2 * k, 0);
        vxm_test_poke32(rom, EXPLODE_SCRIPT_TABLE + 4 * k, kScript);
    }
}

// rc_objtab_spawn and rc_objtab_update: ObjectTypeTable entry of the debris objects, the
// tile-clearing object-table explosion.
void vxm_test_debris_type_for_objtab_spawn(uint8_t* rom) {
    vxm_test_poke32(rom, ObjectTypeTable + 8 * kDebrisType, 0x05473E);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * kDebrisType + 4, 0x054800);
}

// rc_debris_spawn_a, _b and _c: their tables of 47, 45 and 24 entries, one after another.
void vxm_test_debris_table_for_debris_spawn_a(uint8_t* rom) { put_debris_table(rom, 0x054A82, 47); }
void vxm_test_debris_table_for_debris_spawn_b(uint8_t* rom) { put_debris_table(rom, 0x054BFA, 45); }
void vxm_test_debris_table_for_debris_spawn_c(uint8_t* rom) { put_debris_table(rom, 0x054D62, 24); }
