// The explosion objects' data in the synthetic program image: the part-count words that
// the generic object task reads in front of their init code, and the object kind that the
// explosion bursts start. See game_romset.h.
#include <cstdint>

#include "support/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kBurstKind = 5;   // the kind every burst task is started with

}  // namespace

// rc_obj_task (first run): byte A5+4 := the low byte of the word the init long points at.
// Every explosion object has a single part.
void vxm_test_part_counts_for_obj_task(uint8_t* rom) {
    for (uint32_t at : {EXPLOSION_OBJ_COUNT, EXPLOSION_DRIFT_COUNT, EXPLOSION_TILE_COUNT}) vxm_test_poke16(rom, at, 0x0000);
}

// rc_obj_task: ObjectTypeTable entry of the bursts' kind, the fixed explosion object (init
// long at its count word, update long at its per-frame routine).
void vxm_test_explosion_kind_for_obj_task(uint8_t* rom) {
    vxm_test_poke32(rom, ObjectTypeTable + 8 * kBurstKind, EXPLOSION_OBJ_COUNT);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * kBurstKind + 4, 0x053FF6);
}
