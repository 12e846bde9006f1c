// The program image's data of large objects C and D. See game_romset_large_cd.h.
#include "support/image/game_romset_large_cd.h"

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kExplosionUpdate = 0x053FF6;   // the fixed explosion object (kind 5)

}  // namespace

// rc_large_d_escort_init: the escort's four cells, all drawn through staging list A (attribute bits
// 4-5 = 1) when they explode. Body: not yet hit-tested, explosion type 1, its hit counter
// full, the fly-out speed and direction. Launcher: hidden (code 0), its countdowns, start
// index and the ring's attribute, first code and size. Turret: its direction, fire
// countdown and reload. Work cell: the vitality long at +22 (the low word of +20, the
// high word of +24).
void vxm_test_template_for_escort_init(uint8_t* rom) {
    const uint32_t at = ESCORT_TEMPLATE;
    vxm_test_put_long_entry(rom, at + 0, 0x80012210, VXM_TEST_ESCORT_BODY_CODE, 0x0303,
                            {0xF400F400, 0, 0, 0x7FFF0000 | VXM_TEST_ESCORT_FLY_SPEED << 8 | VXM_TEST_ESCORT_FLY_DIR,
                             0x00002200});
    vxm_test_put_long_entry(rom, at + 28, 0x80022F10, 0, 0x0102,
                            {0xF400FC00, 0x01000000 | VXM_TEST_ESCORT_FIRE_COUNT << 8, VXM_TEST_ESCORT_LAUNCHER_INDEX,
                             VXM_TEST_ESCORT_RING_ATTR, 0x64A30000 | VXM_TEST_ESCORT_RING_SIZE});
    vxm_test_put_long_entry(rom, at + 56, 0x80032210, 0x824D, 0x0101,
                            {0xF800F800, 0x00080000, 0, VXM_TEST_ESCORT_TURRET_DIR,
                             VXM_TEST_ESCORT_TURRET_COUNT << 24 | VXM_TEST_ESCORT_TURRET_RELOAD << 16});
    vxm_test_put_long_entry(rom, at + 84, 0x80000000, 0, 0,
                            {0, 0, VXM_TEST_ESCORT_VITALITY >> 16, VXM_TEST_ESCORT_VITALITY << 16, 0});
}

// rc_large_d_escort_update: the ring's sixteen offset pairs.
void vxm_test_ring_offsets_for_escort_frame(uint8_t* rom) {
    for (uint32_t i = 0; i < 16; ++i) {
        vxm_test_poke16(rom, ESCORT_RING_OFFSETS + 4 * i, (uint16_t)vxm_test_escort_ring_dx(i));
        vxm_test_poke16(rom, ESCORT_RING_OFFSETS + 4 * i + 2, (uint16_t)vxm_test_escort_ring_dy(i));
    }
}

// rc_large_d_escort_update: the launcher's code table.
void vxm_test_launcher_codes_for_escort_frame(uint8_t* rom) {
    for (uint32_t i = 0; i < 8; ++i) vxm_test_poke16(rom, ESCORT_LAUNCHER_CODES + 2 * i, VXM_TEST_ESCORT_LAUNCHER_CODES[i]);
}

// rc_large_c_init: large object C's thirteen cells, long entries each, 16 x 16 sprites laid out
// around part 0 by their display offsets: parts 0-4 in bank 0x22, 5-10 in 0x2F, the
// launcher in 0x21, all drawn through staging list A when thrown apart. The five hittable
// parts (0, 1, 2, 7, 8) have boxes of their own and full hit points; part 0 counts to the
// first mouth volley; part 5 holds the animation and mouth counters and the closed mouth;
// the guns their first countdowns, rest, pattern 0's shots, the first muzzle entry and
// the sweeps' start values; the launcher its countdown, launches, delay, speed, direction
// and step. Part 0 (the anchor) and part 12 (history only) have no sprite. Behind them
// the scheduled-spawn list, empty: its end mark.
void vxm_test_template_for_large_c_init(uint8_t* rom) {
    struct Cell {
        uint32_t code, offsets, box_x, box_y, l24, l16, l20, l28;
    };
    const uint32_t hp = 0x7FFF0000, code = VXM_TEST_LARGE_C_CODE;
    const uint32_t mouth = VXM_TEST_LARGE_C_ANIM_RELOAD << 24 | VXM_TEST_LARGE_C_ANIM_RELOAD << 16 |
                           VXM_TEST_LARGE_C_MOUTH_RELOAD << 8 | VXM_TEST_LARGE_C_MOUTH_RELOAD;
    const uint32_t gun = VXM_TEST_LARGE_C_GUN_REST << 16 | VXM_TEST_LARGE_C_SHOTS[0] << 8 | VXM_TEST_LARGE_C_SHOTS[0];
    const uint32_t sweeps = VXM_TEST_LARGE_C_SWEEP << 8 | VXM_TEST_LARGE_C_SWEEP;
    const uint32_t sweeps2 = VXM_TEST_LARGE_C_SWEEP2 << 24 | VXM_TEST_LARGE_C_SWEEP2 << 16;
    const Cell cells[VXM_TEST_LARGE_C_CELLS] = {
        {0, 0, 0x04000400, 0x04000400, hp, 0, 0, VXM_TEST_LARGE_C_MOUTH_COUNT << 16},
        {code + 1, 0xF800F800, 0xFC000800, 0xFC000800, hp, 0, 0, 0},
        {code + 2, 0xF8000400, 0xFC000800, 0x0800FC00, hp, 0, 0, 0},
        {code + 3, 0xFC00F800, 0, 0, 0, 0, 0, 0},
        {code + 4, 0xFC000400, 0, 0, 0, 0, 0, 0},
        {0x6786, 0xFC00FE00, 0, 0, VXM_TEST_LARGE_C_RING_COUNT << 16, mouth, 0x6F630000, 0},
        {code + 6, 0x0000FE00, 0, 0, 0, 0, 0, 0},
        {code + 7, 0x0000F800, 0x04000000, 0xFC000800, hp, 0, 0, 0},
        {code + 8, 0x00000400, 0x04000000, 0x0800FC00, hp, 0, 0, 0},
        {0x67C8, 0x0400FA00, 0, 0, 52 << 16 | sweeps, VXM_TEST_LARGE_C_GUN_COUNT << 24 | gun, 0x0008000C, sweeps2},
        {0x67C8, 0x04000200, 0, 0, sweeps, (VXM_TEST_LARGE_C_GUN_COUNT + 4) << 24 | gun, 0x0008000C, sweeps2},
        {0x6766, 0xF400FE00, 0, 0, 0, 0x06000001, 18 << 16 | VXM_TEST_LARGE_C_LAUNCH_DELAY,
         0x10800000 | VXM_TEST_LARGE_C_LAUNCH_STEP << 8},
        {0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (uint32_t i = 0; i < VXM_TEST_LARGE_C_CELLS; ++i) {
        const uint32_t bank = i <= 4 ? 0x22 : i <= 10 ? 0x2F : 0x21;
        const Cell& c = cells[i];
        const bool boxed = c.box_x != 0;
        vxm_test_put_long_entry(rom, LARGE_C_TEMPLATE + 28 * i, 0x80010010 | bank << 8, c.code, c.code ? 0x0101 : 0,
                                {c.offsets, boxed ? c.box_x : c.l16, boxed ? c.box_y : c.l20, c.l24, c.l28});
    }
    vxm_test_poke32(rom, LARGE_C_TEMPLATE + 28 * VXM_TEST_LARGE_C_CELLS, 0xFFFFFFFF);
}

// rc_obj_task: C's kind with its thirteen cells, the escorts' kind with their four, and the
// kind of the launcher's explosions at kind 5's entry (the image's choice), the fixed
// explosion object, whose block C's launch fits (a position and a value).
void vxm_test_large_c_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_LARGE_C_KIND, 0x031982, 0x031C30, VXM_TEST_LARGE_C_CELLS - 1);
}
void vxm_test_escort_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_ESCORT_KIND, 0x032D14, 0x032E10, 3);
}
void vxm_test_launch_blast_kind_for_obj_task(uint8_t* rom) {
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_LAUNCH_BLAST_KIND, EXPLOSION_OBJ_COUNT);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_LAUNCH_BLAST_KIND + 4, kExplosionUpdate);
}

// rc_large_c_update's guns: the three muzzle offsets.
void vxm_test_muzzles_for_large_c_guns(uint8_t* rom) {
    for (uint32_t i = 0; i < 3; ++i) vxm_test_poke32(rom, LARGE_C_MUZZLES + 4 * i, VXM_TEST_LARGE_C_MUZZLES[i]);
}
// The sweeping pairs' turns once an escort is lost, words at byte offsets 0-50; the word
// at 52 is the ring table's first.
void vxm_test_sweep_turns_for_large_c_guns(uint8_t* rom) {
    for (uint32_t i = 0; i < 26; ++i) vxm_test_poke16(rom, LARGE_C_SWEEP_ANGLES + 2 * i, (uint16_t)vxm_test_large_c_sweep_turn(i));
}
// The mouth ring's bullet words by the pattern that ended.
void vxm_test_ring_bullets_for_large_c_ring(uint8_t* rom) {
    for (uint32_t i = 0; i < 3; ++i) vxm_test_poke32(rom, LARGE_C_RING_BULLETS + 4 * i, VXM_TEST_LARGE_C_RING_BULLETS[i]);
}
// The shots of each pattern (pattern 3, a random draw, too), plain and extra.
void vxm_test_shots_for_large_c_pattern_change(uint8_t* rom) {
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke8(rom, LARGE_C_PATTERN_SHOTS + i, VXM_TEST_LARGE_C_SHOTS[i]);
}
void vxm_test_extra_shots_for_large_c_pattern_change(uint8_t* rom) {
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke8(rom, LARGE_C_EXTRA_SHOTS + i, VXM_TEST_LARGE_C_EXTRA_SHOTS[i]);
}
// The image's random pattern numbers are any byte, so the shot bytes and the ring's
// bullet longs of a pattern above 3 lie on behind the tables, over the escort's code up
// to the ring long of pattern 255. Here those bytes are 0 (no shots, bullet word 0),
// except the escort kind's count word and its template.
void vxm_test_pattern_overrun_for_large_c_guns(uint8_t* rom) {
    const uint32_t from = LARGE_C_EXTRA_SHOTS + 4, to = LARGE_C_RING_BULLETS + 4 * 256;
    for (uint32_t at = from; at < to; ++at) {
        const bool count_word = at < from + 2;
        const bool escort_template = at >= ESCORT_TEMPLATE && at < ESCORT_TEMPLATE + 4 * 28;
        if (!count_word && !escort_template) vxm_test_poke8(rom, at, 0);
    }
}

// rc_large_c_update's palette sequence: seven type-0x0C sources (pace word 0, the range, one
// target colour) fading the black body bank toward lighter greys.
void vxm_test_palette_steps_for_large_c_frame(uint8_t* rom) {
    for (uint32_t k = 0; k < 7; ++k) {
        vxm_test_poke16(rom, LARGE_C_PALETTE_STEPS + 8 * k, 0);
        vxm_test_poke32(rom, LARGE_C_PALETTE_STEPS + 8 * k + 2, VXM_TEST_LARGE_C_BANK_RANGE);
        vxm_test_poke16(rom, LARGE_C_PALETTE_STEPS + 8 * k + 6, vxm_test_large_c_step_grey(k));
    }
}
// The final step, type 0x14 (in from white): the body bank from its fight colours.
void vxm_test_final_fade_for_large_c_frame(uint8_t* rom) {
    vxm_test_poke16(rom, LARGE_C_FINAL_FADE, 0);
    vxm_test_poke32(rom, LARGE_C_FINAL_FADE + 2, VXM_TEST_LARGE_C_BANK_RANGE);
    vxm_test_poke32(rom, LARGE_C_FINAL_FADE + 6, LARGE_C_FIGHT_COLOURS_A + 8 + 32);
}
// The fight colours, loaded at the activation (each PaletteLoadDesc a range and the address
// of its colours, here right behind it): banks 0x21 and 0x22 (greens, then blue-greens),
// and bank 0x2F (reds and greens).
void vxm_test_fight_colours_a_for_large_c_frame(uint8_t* rom) {
    vxm_test_poke32(rom, LARGE_C_FIGHT_COLOURS_A, VXM_TEST_LARGE_C_COLOURS_A);
    vxm_test_poke32(rom, LARGE_C_FIGHT_COLOURS_A + 4, LARGE_C_FIGHT_COLOURS_A + 8);
    for (uint32_t i = 0; i < 16; ++i) {
        vxm_test_poke16(rom, LARGE_C_FIGHT_COLOURS_A + 8 + 2 * i, (uint16_t)(i << 6 | 0x0400));
        vxm_test_poke16(rom, LARGE_C_FIGHT_COLOURS_A + 40 + 2 * i, (uint16_t)(i << 1 | i << 6));
    }
}
void vxm_test_fight_colours_b_for_large_c_frame(uint8_t* rom) {
    vxm_test_poke32(rom, LARGE_C_FIGHT_COLOURS_B, VXM_TEST_LARGE_C_COLOURS_B);
    vxm_test_poke32(rom, LARGE_C_FIGHT_COLOURS_B + 4, LARGE_C_FIGHT_COLOURS_B + 8);
    for (uint32_t i = 0; i < 16; ++i) vxm_test_poke16(rom, LARGE_C_FIGHT_COLOURS_B + 8 + 2 * i, (uint16_t)(i << 11 | i << 6));
}
// rc_large_c_update's destruction: a type-0x04 source (pace 0, the range, one target block)
// toward the burnt colours.
void vxm_test_end_fade_for_large_c_destruction(uint8_t* rom) {
    vxm_test_poke16(rom, LARGE_C_END_FADE, 0);
    vxm_test_poke32(rom, LARGE_C_END_FADE + 2, VXM_TEST_LARGE_C_BANK_RANGE);
    vxm_test_poke32(rom, LARGE_C_END_FADE + 6, VXM_TEST_LARGE_C_BURNT);
}
void vxm_test_burnt_colours_for_large_c_destruction(uint8_t* rom) {
    for (uint32_t i = 0; i < 16; ++i) vxm_test_poke16(rom, VXM_TEST_LARGE_C_BURNT + 2 * i, (uint16_t)(i << 11 | i << 2));
}

// The sprites of C (parts, guns, launcher, the mouth's codes) and of its escorts (body,
// launcher, turret, ring), framed squares.
void vxm_test_sprites_for_large_c(VxmTestRomset* set) {
    vxm_test_framed_sprites(set, 0x6700, 0x67E0);
    vxm_test_framed_sprites(set, 0x6F63, 0x6F6B);
    vxm_test_framed_sprites(set, 0x64A3, 0x64A4);
    vxm_test_framed_sprites(set, 0x824D, 0x824E);
}
