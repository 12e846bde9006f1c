// The program image's tables of the auxiliary objects built so far: the layer-1 strip
// clearer and the spiral piece formation. See game_romset.h. Both kinds are the image's
// choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kClearerInit = 0x01E88E, kClearerUpdate = 0x01E8B2;
constexpr uint32_t kFormationInit = 0x02086C, kFormationUpdate = 0x020A52;
constexpr uint32_t kClearerThresholds = 0x01E914, kClearerTemplate = 0x01E926;
constexpr uint32_t kFormationFill = 0x020E98, kFormationFade = 0x020EA6, kFormationGauges = 0x020CDE;
constexpr uint32_t kStages = 7;

}  // namespace

// rc_obj_task: the clearer's one part, the formation's 73 (all of pool C).
void vxm_test_auxiliary_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_STRIP_CLEARER_KIND, kClearerInit, kClearerUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_SPIRAL_FORMATION_KIND, kFormationInit, kFormationUpdate, 72);
}

// rc_strip_clearer_init: one short part entry: frame counter 0, walk offset 0, the first strip at
// layer offset 0x318, not done.
void vxm_test_template_for_strip_clearer_init(uint8_t* rom) {
    vxm_test_poke32(rom, kClearerTemplate, 0);
    vxm_test_poke16(rom, kClearerTemplate + 4, 0);
    vxm_test_poke16(rom, kClearerTemplate + 6, 0x0318);
    vxm_test_poke32(rom, kClearerTemplate + 8, 0);
    vxm_test_poke32(rom, kClearerTemplate + 12, 0);
}

// rc_strip_clearer_update: four strips, one every eight frames, then the end mark.
void vxm_test_thresholds_for_strip_clearer_update(uint8_t* rom) {
    const uint16_t words[] = {0, 8, 16, 24, 0x8000};
    for (uint32_t i = 0; i < 5; ++i) vxm_test_poke16(rom, kClearerThresholds + 2 * i, words[i]);
}

// rc_spiral_formation_update: the palette fill (sprite block 31 of group 0 in black), the fade source
// (a pace word, that one block as the range, its default colours as the target block
// of the cross-fade and the colours of the fade in from white: both fades end where
// the colours were) and, per stage, a gauge value below zero (the gauge stays off) and
// a unit long.
void vxm_test_tables_for_spiral_formation_update(uint8_t* rom) {
    constexpr uint32_t kBlock = 0x00010000 | 0 << 10 | 31 << 5;
    vxm_test_poke32(rom, kFormationFill, kBlock);
    vxm_test_poke16(rom, kFormationFill + 4, 0x0000);
    vxm_test_poke16(rom, kFormationFade, 0);
    vxm_test_poke32(rom, kFormationFade + 2, kBlock);
    vxm_test_poke32(rom, kFormationFade + 6, DEFAULT_PALETTE_BLOCKS + 31 * 32);
    for (uint32_t s = 0; s < kStages; ++s) {
        vxm_test_poke32(rom, kFormationGauges + 8 * s, 0xFFFFFFFF);
        vxm_test_poke32(rom, kFormationGauges + 8 * s + 4, 0x00000100);
    }
}

// rc_pool_c_head_draw: the formation's pictures as framed squares: picture A's 48 codes
// from 0x5E05, picture B's looks from 0x5E35 (four of 22 codes, then 16 from 0x5E8D),
// the fixed pairs' four from 0x5E9D and the pieces' sixteen sectors from 0x5EA3.
void vxm_test_sprites_for_spiral_formation(VxmTestRomset* set) { vxm_test_framed_sprites(set, 0x5E05, 0x5EC3); }
