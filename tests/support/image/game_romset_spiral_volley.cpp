// The program image's tables of the large spiral-volley enemy (the second enemy group):
// its kind, its sixteen part templates and spawn list, the two phase tables, the arming
// and destruction fade sources, its palette, and the kind its wreck throws out as small
// explosions. See game_romset.h. The kinds are the image's choice; the colours lie in the
// image's free area at 0x0EE000.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x014E5E, kUpdate = 0x015114;
constexpr uint32_t kColours = 0x0EE000;    // two blocks of 16 colours: the loaded palette
constexpr uint32_t kArmColours = 0x0EE040; // one block: the armed colours
constexpr uint32_t kPaletteAt = 0x0420;    // group 1, blocks 1 and 2 (the colour bytes 33 and 34)
constexpr uint32_t kDriftUpdate = 0x0542B6;   // rc_explosion_obj_drift_update

// A part entry at `at`, colour 33, 32 x 32 centred; the long form carries a 64 x 64 hit
// box and 0x7FFF hit points. Returns the next entry's address.
uint32_t entry(uint8_t* rom, uint32_t at, bool long_form, uint16_t code, uint32_t last) {
    vxm_test_poke32(rom, at, long_form ? 0x80002100u : 0x00002100u);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    at += 12;
    if (long_form) {
        vxm_test_poke32(rom, at, 0x08000800);
        vxm_test_poke32(rom, at + 4, 0x08000800);
        vxm_test_poke32(rom, at + 8, 0x7FFF0000);
        at += 12;
    }
    vxm_test_poke32(rom, at, last);
    return at + 4;
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entries: the enemy (sixteen parts: the count word 15),
// and kind 0x4B, the small explosions of its wreck, which runs the drifting explosion
// object (its count word is the explosion objects' own); the started blocks fill its
// fields.
void vxm_test_spiral_volley_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_SPIRAL_VOLLEY_KIND, kInit, kUpdate, 15);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_WRECK_BLAST_KIND, EXPLOSION_DRIFT_COUNT);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_WRECK_BLAST_KIND + 4, kDriftUpdate);
}

// rc_spiral_volley_enemy_init (through rc_part_setup): the body, parts 3, 4, 11 and 12 in the long form
// (the hittable ones), the others short; part 4's phase index 16, parts 13-15 the
// flicker sprites' first codes. An empty spawn list behind them.
void vxm_test_template_for_spiral_volley_init(uint8_t* rom) {
    uint32_t at = SPIRAL_TEMPLATE;
    for (uint32_t n = 0; n < 16; ++n) {
        const bool hittable = n == 0 || n == 3 || n == 4 || n == 11 || n == 12;
        const uint16_t code = n == 13 || n == 14 ? 0x6307 : n == 15 ? 0x6317 : (uint16_t)(0x9700 + 4 * n);
        at = entry(rom, at, hittable, code, n == 4 ? 0x00100000u : n == 0 ? 0x00002100u : 0u);
    }
    vxm_test_poke32(rom, at, 0x80000000);
}

// rc_spiral_volley_enemy_update: parts 11 and 12 spread apart in y and parts 5 and 6 swing out as the phase
// index closes: 2 pixels a step.
void vxm_test_phases_for_spiral_volley_update(uint8_t* rom) {
    for (uint32_t k = 0; k <= 32; k += 2) {
        vxm_test_poke16(rom, SPIRAL_PHASE_Y + k, (uint16_t)(0x0400 + 0x40 * k));
        vxm_test_poke16(rom, SPIRAL_PHASE_XY + 2 * k, (uint16_t)(0x0040 * k));
        vxm_test_poke16(rom, SPIRAL_PHASE_XY + 2 * k + 2, (uint16_t)(0x0600 + 0x40 * k));
    }
}

// rc_spiral_volley_enemy_init and rc_spiral_volley_enemy_update: the palette (two blocks of greys), the arming fade to a
// brighter first block every second pass, and the destruction fade (also the final
// blast's flash source) to reds, every pass.
void vxm_test_palettes_for_spiral_volley(uint8_t* rom) {
    for (uint32_t i = 0; i < 32; ++i) {
        vxm_test_poke16(rom, kColours + 2 * i, (uint16_t)(0x0421 * (i & 15)));
        vxm_test_poke16(rom, kColours + 0x60 + 2 * i, (uint16_t)(0x0001 * (i & 15) + 0x0010));
    }
    for (uint32_t i = 0; i < 16; ++i) vxm_test_poke16(rom, kArmColours + 2 * i, (uint16_t)(0x0421 * (16 + (i & 15))));
    vxm_test_poke32(rom, SPIRAL_PALETTE, 0x00020000u | kPaletteAt);
    vxm_test_poke32(rom, SPIRAL_PALETTE + 4, kColours);
    vxm_test_poke16(rom, SPIRAL_FADE_ARM, 1);
    vxm_test_poke32(rom, SPIRAL_FADE_ARM + 2, 0x00010000u | kPaletteAt);
    vxm_test_poke32(rom, SPIRAL_FADE_ARM + 6, kArmColours);
    vxm_test_poke16(rom, SPIRAL_FADE_KILL, 0);
    vxm_test_poke32(rom, SPIRAL_FADE_KILL + 2, 0x00020000u | kPaletteAt);
    vxm_test_poke32(rom, SPIRAL_FADE_KILL + 6, kColours + 0x60);
    vxm_test_poke32(rom, SPIRAL_FADE_KILL + 10, kColours + 0x80);
}
