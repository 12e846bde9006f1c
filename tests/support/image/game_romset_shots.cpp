// The tables of the player shot handlers in the synthetic program image. See
// game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// Six code-offset words by anim_index: the even entries 0, the odd ones one code on,
// so a shot with code_flag set alternates with its neighbour by anim_index.
void code_offsets(uint8_t* rom, uint32_t table) {
    for (uint32_t i = 0; i < 6; ++i) vxm_test_poke16(rom, table + 2 * i, (uint16_t)(i & 1));
}

// Three impact blocks right behind the table's three pointers (a fourth pointer, read
// for a word +28 with bits 2 and 3 set, is the first block's code and size): 16 x 16
// pictures centred on the shot, from `code` in steps of 8 codes.
void impact_blocks(uint8_t* rom, uint32_t table, uint16_t code) {
    for (uint32_t k = 0; k < 3; ++k) {
        const uint32_t block = table + 12 + 8 * k;
        vxm_test_poke32(rom, table + 4 * k, block);
        vxm_test_poke16(rom, block, (uint16_t)(code + 8 * k));
        vxm_test_poke16(rom, block + 2, 0x0101);
        vxm_test_poke32(rom, block + 4, 0xFE00FE00);
    }
}

// Six code-toggle words by anim_index: one code on and back, frame by frame.
void code_toggles(uint8_t* rom, uint32_t table) {
    for (uint32_t i = 0; i < 6; ++i) vxm_test_poke16(rom, table + 2 * i, 0x0001);
}

}  // namespace

// rc_shot_kind0_start, rc_shot_kind1_start, rc_shot_kind2_start and their twins
// rc_shot_kind0_start_f11, rc_shot_kind1_start_f11, rc_shot_kind2_start_f11.
void vxm_test_code_offsets_for_shot_kind0_start(uint8_t* rom) { code_offsets(rom, SHOT_K0_CODE_OFFSETS); }
void vxm_test_code_offsets_for_shot_kind1_start(uint8_t* rom) { code_offsets(rom, SHOT_K1_CODE_OFFSETS); }
void vxm_test_code_offsets_for_shot_kind2_start(uint8_t* rom) { code_offsets(rom, SHOT_K2_CODE_OFFSETS); }
void vxm_test_code_offsets_for_shot_kind0_start_f11(uint8_t* rom) { code_offsets(rom, SHOT_K0_CODE_OFFSETS_F11); }
void vxm_test_code_offsets_for_shot_kind1_start_f11(uint8_t* rom) { code_offsets(rom, SHOT_K1_CODE_OFFSETS_F11); }
void vxm_test_code_offsets_for_shot_kind2_start_f11(uint8_t* rom) { code_offsets(rom, SHOT_K2_CODE_OFFSETS_F11); }

// rc_shot_kind11_run, rc_shot_kind12_run, rc_shot_kind13_run: the impact pictures of kinds 11, 12 and 13.
void vxm_test_impacts_for_shot_kind11(uint8_t* rom) { impact_blocks(rom, SHOT_K11_IMPACTS, 0x1240); }
void vxm_test_impacts_for_shot_kind12(uint8_t* rom) { impact_blocks(rom, SHOT_K12_IMPACTS, 0x1260); }
void vxm_test_impacts_for_shot_kind13(uint8_t* rom) { impact_blocks(rom, SHOT_K13_IMPACTS, 0x1280); }

// rc_shot_kind8_run, rc_shot_kind9_run, rc_shot_kind10_run and their twins
// rc_shot_kind8_run_f11, rc_shot_kind9_run_f11, rc_shot_kind10_run_f11: the code toggles
// of kinds 8, 9 and 10.
void vxm_test_code_toggles_for_shot_kind8(uint8_t* rom) { code_toggles(rom, SHOT_K8_CODE_TOGGLES); }
void vxm_test_code_toggles_for_shot_kind9(uint8_t* rom) { code_toggles(rom, SHOT_K9_CODE_TOGGLES); }
void vxm_test_code_toggles_for_shot_kind10(uint8_t* rom) { code_toggles(rom, SHOT_K10_CODE_TOGGLES); }
void vxm_test_code_toggles_for_shot_kind8_f11(uint8_t* rom) { code_toggles(rom, SHOT_K8_CODE_TOGGLES_F11); }
void vxm_test_code_toggles_for_shot_kind9_f11(uint8_t* rom) { code_toggles(rom, SHOT_K9_CODE_TOGGLES_F11); }
void vxm_test_code_toggles_for_shot_kind10_f11(uint8_t* rom) { code_toggles(rom, SHOT_K10_CODE_TOGGLES_F11); }

// rc_shot_kind8_run, rc_shot_kind9_run, rc_shot_kind10_run: the impact pictures of kinds 8, 9 and 10.
void vxm_test_impacts_for_shot_kind8(uint8_t* rom) { impact_blocks(rom, SHOT_K8_IMPACTS, 0x12A0); }
void vxm_test_impacts_for_shot_kind9(uint8_t* rom) { impact_blocks(rom, SHOT_K9_IMPACTS, 0x12C0); }
void vxm_test_impacts_for_shot_kind10(uint8_t* rom) { impact_blocks(rom, SHOT_K10_IMPACTS, 0x12E0); }
