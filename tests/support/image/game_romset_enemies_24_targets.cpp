// The program image's tables of the static ground target with five colour variants and
// of the two proximity-charged score pairs (group-2 enemy types). See game_romset.h.
// Their kinds are the image's choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kTargetInit = 0x014894, kTargetUpdate = 0x014904;
constexpr uint32_t kPair1Init = 0x01499C, kPair1Update = 0x014A02;
constexpr uint32_t kPair2Init = 0x014B5E, kPair2Update = 0x014BC4;

// A score pair's part entry (long form, 28 bytes): active but not hittable, colour 0x3A,
// a 32 x 32 picture centred on its position; its code is rewritten every frame.
void pair_part(uint8_t* rom, uint32_t at, uint16_t code) {
    vxm_test_poke32(rom, at, 0x80003A10);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    for (uint32_t i = 12; i < 28; i += 4) vxm_test_poke32(rom, at + i, 0);
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entries (the target one part, each pair two).
void vxm_test_static_target_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_STATIC_TARGET_KIND, kTargetInit, kTargetUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_SCORE_PAIR1_KIND, kPair1Init, kPair1Update, 1);
    vxm_test_put_object_kind(rom, VXM_TEST_SCORE_PAIR2_KIND, kPair2Init, kPair2Update, 1);
}

// rc_static_target_init: the five variants' normal colour and flash mask.
void vxm_test_colours_for_static_target_init(uint8_t* rom) {
    const uint16_t colours[5] = {0x3912, 0x3A24, 0x3B36, 0x3C48, 0x3D5A};
    for (uint32_t v = 0; v < 5; ++v) vxm_test_poke16(rom, STATIC_TARGET_COLOURS + 2 * v, colours[v]);
}

// rc_static_target_init: the five variants' attribute (the normal colour in its high byte) and code.
void vxm_test_looks_for_static_target_init(uint8_t* rom) {
    for (uint32_t v = 0; v < 5; ++v) {
        vxm_test_poke16(rom, STATIC_TARGET_LOOKS + 4 * v, (uint16_t)((0x39 + v) << 8 | 0x20));
        vxm_test_poke16(rom, STATIC_TARGET_LOOKS + 4 * v + 2, (uint16_t)(0x9440 + v));
    }
}

// rc_static_target_init (through rc_part_setup): one long entry, active and hittable, a 32 x 32
// picture and hit box centred on the position, 0x80 hit points, variant byte 4. The other
// drops' variants: status bit 8 as well, which the shots' test needs beside bit 13, and
// no hit points, so that the long play's first shot on it destroys it.
void vxm_test_template_for_static_target_init(uint8_t* rom) {
    const uint32_t at = STATIC_TARGET_TEMPLATE;
    const bool other = vxm_test_other_drops() >= 0;
    vxm_test_poke32(rom, at, other ? 0xA1003920 : 0xA0003920);
    vxm_test_poke16(rom, at + 4, 0x9440);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    vxm_test_poke32(rom, at + 12, 0x04000400);
    vxm_test_poke32(rom, at + 16, 0x04000400);
    vxm_test_poke32(rom, at + 20, other ? 0 : 0x00800000);
    vxm_test_poke32(rom, at + 24, 0x00000004);
}

// rc_score_pair_a_init, rc_score_pair_b_init: the two pairs' part entries.
void vxm_test_part_for_score_pair1_init(uint8_t* rom) { pair_part(rom, SCORE_PAIR1_PART, 0x8F81); }
void vxm_test_part_for_score_pair2_init(uint8_t* rom) { pair_part(rom, SCORE_PAIR2_PART, 0x8F5B); }

// rc_score_pair_a_update, rc_score_pair_b_update: the extra sprites by cycle 0, 2, ... 10; the zeros show none.
void vxm_test_extras_for_score_pair1_update(uint8_t* rom) {
    const uint16_t codes[6] = {0x8FA8, 0, 0x8FAA, 0x8FAB, 0x8FAC, 0};
    for (uint32_t i = 0; i < 6; ++i) vxm_test_poke16(rom, SCORE_PAIR1_EXTRAS + 2 * i, codes[i]);
}
void vxm_test_extras_for_score_pair2_update(uint8_t* rom) {
    const uint16_t codes[6] = {0, 0x8F90, 0x8F91, 0, 0x8F93, 0x8F94};
    for (uint32_t i = 0; i < 6; ++i) vxm_test_poke16(rom, SCORE_PAIR2_EXTRAS + 2 * i, codes[i]);
}
