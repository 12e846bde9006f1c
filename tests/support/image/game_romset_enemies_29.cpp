// The program image's tables of the small object types of the auxiliary group: the
// invulnerable straight mover and the two drifting fragment types. See game_romset.h.
// No stage row starts them: they take their start from a spawn block that other types
// fill with a position when they start them. Their kinds are the image's choice: 0x98,
// which a mount starts, is fragment type B; the straight mover and type A take the
// free kinds 0xAC and 0xAD, since this image gives the child kinds 0x1D and 0x1E to the
// gun vehicles' mirrored copies.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kMoverInit = 0x01E4AE, kMoverUpdate = 0x01E4F0;
constexpr uint32_t kFragmentAInit = 0x01E5D4, kFragmentAUpdate = 0x01E610;
constexpr uint32_t kFragmentBInit = 0x01E69A, kFragmentBUpdate = 0x01E6A8;

// A part entry of the long form: its eight fields in template order.
struct LongEntry {
    uint32_t status_attr;
    uint16_t code, size;
    uint32_t offsets, box_lr, box_tb, l24, l28;
};
void put_entry(uint8_t* rom, uint32_t at, const LongEntry& e) {
    vxm_test_poke32(rom, at, e.status_attr);
    vxm_test_poke16(rom, at + 4, e.code);
    vxm_test_poke16(rom, at + 6, e.size);
    uint32_t field = at + 4;
    for (uint32_t v : {e.offsets, e.box_lr, e.box_tb, e.l24, e.l28}) vxm_test_poke32(rom, field += 4, v);
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entries (one part each).
void vxm_test_aux_kinds_for_obj_task(uint8_t* rom) {
    struct Kind {
        uint32_t kind, init, update;
    } const kinds[] = {{VXM_TEST_STRAIGHT_MOVER_KIND, kMoverInit, kMoverUpdate},
                       {VXM_TEST_FRAGMENT_A_KIND, kFragmentAInit, kFragmentAUpdate},
                       {VXM_TEST_FRAGMENT_B_KIND, kFragmentBInit, kFragmentBUpdate}};
    for (const Kind& k : kinds) vxm_test_put_object_kind(rom, k.kind, k.init, k.update, 0);
}

// rc_straight_mover_init: the straight mover's template: active and hit-testable, 80 x 16 pixels
// with its display offsets, a 32 x 32 hit box, hit points 0x7FFF.
void vxm_test_template_for_straight_mover_init(uint8_t* rom) {
    put_entry(rom, 0x01E5B6, {0xC0002000, 0x850E, 0x0501, 0xF600FE00, 0x04000400, 0x04000400, 0x7FFF0000, 0});
}

// rc_straight_mover_update: the eight look entries (code, size, offsets), all the cycle's first look.
void vxm_test_looks_for_straight_mover_update(uint8_t* rom) {
    for (uint32_t i = 0; i < 8; ++i) {
        vxm_test_poke16(rom, 0x01E576 + 8 * i, 0x850E);
        vxm_test_poke16(rom, 0x01E576 + 8 * i + 2, 0x0501);
        vxm_test_poke32(rom, 0x01E576 + 8 * i + 4, 0xF600FE00);
    }
}

// rc_drifting_fragment_a_init and rc_drifting_fragment_b_init: the two fragment templates: active, not hit-testable, colour
// 0x2F, 16 x 16 centred; no drift, mark timer 8, table offset 0, mark code 0x6020,
// mark size 16 x 16.
void vxm_test_templates_for_fragment_inits(uint8_t* rom) {
    for (uint32_t at : {0x01E67Cu, 0x01E71Eu})
        put_entry(rom, at, {0x80002F00, (uint16_t)(at == 0x01E67C ? 0x6009 : 0x600D), 0x0101, 0xFE00FE00,
                            0x00000008, 0x00006020, 0x01010000, 0});
}

// The fragments' mark: nine timer words of 6 frames, which take the code from 0x6020 by
// 0x6021 and eight steps of 4 past 0x603E.
void vxm_test_timers_for_fragment_marks(uint8_t* rom) {
    for (uint32_t i = 0; i < 9; ++i) vxm_test_poke16(rom, 0x01E7A8 + 2 * i, 6);
}

// ---- The auxiliary multi-part object ------------------------------------------------
// Its kind joins the image with its update; until then only the tables its init and
// opening read are here. Image-chosen colours lie in the scratch area from 0x0E1000.
namespace {

constexpr uint32_t kAuxColours = 0x0E1000;        // colour k of the colour-load table at + 2k
constexpr uint32_t kAuxCountWord = 0x01E96A;      // in front of the init
constexpr uint32_t kAuxParts = 21;
// Part 0 is never drawn: its colour, code and size bytes are the object's phase state.
// The phase step 0xFC, so that the first step gives the first phase; table offset 0; no
// opening flag set, so the opening runs first. The code word is the side-part counter
// (1) and the half selector (0): the first half (fan and ring, attack run, in turn) until
// the side parts break off, both in the same frame, then the second half.
constexpr uint16_t kAuxPhaseStart = 0x0100;

bool aux_body_part(uint32_t n) { return n == 16 || (n >= 8 && n <= 11); }

}  // namespace

// rc_obj_task: the object's kind (the image's choice) runs the init and the update; the
// count word in front of the init is 20 (parts 0-20).
void vxm_test_aux_object_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_AUX_OBJECT_KIND, kAuxCountWord + 2, 0x01EA72, 20);
}

// rc_aux_init: the 21 part templates and the empty spawn list behind them. Part n (from
// 1) shows code 0x7100 + n with colour 0x20 (attribute low byte n), 32 x 32 pixels
// centred. Part 0 is a long entry with the park bit (byte +1 bit 4) whose other bytes
// are the phase state of kAuxPhaseStart. The body parts 8-11 and 16 are
// long entries, hit-testable (status 0xC0) with a 32 x 32 hit box and 0x7FFF hit points:
// the init switches their hit test off until the fight starts. The others are short
// entries, active.
void vxm_test_template_for_aux_object_init(uint8_t* rom) {
    uint32_t at = AUX_TEMPLATE;
    for (uint32_t n = 0; n < kAuxParts; ++n) {
        const bool body = aux_body_part(n);
        const uint32_t status = n == 0 ? 0x8010FC00 : (body ? 0xC0000000 : 0x00000000) | 0x2000 | n;
        vxm_test_poke32(rom, at, status);
        vxm_test_poke16(rom, at + 4, n == 0 ? kAuxPhaseStart : 0x7100 + n);
        vxm_test_poke16(rom, at + 6, n == 0 ? 0x0000 : 0x0202);
        vxm_test_poke32(rom, at + 8, 0xF800F800);
        if (n == 0 || body) {
            vxm_test_poke32(rom, at + 12, body ? 0x08000800 : 0);
            vxm_test_poke32(rom, at + 16, body ? 0x08000800 : 0);
            vxm_test_poke32(rom, at + 20, 0x7FFF0000);
            vxm_test_poke32(rom, at + 24, 0);
            at += 28;
        } else {
            vxm_test_poke32(rom, at + 12, 0);
            at += 16;
        }
    }
    vxm_test_poke16(rom, at, 0x8000);
}

// rc_aux_init: the burst times of parts 4-7, one every 50 frames of the end phase's count.
void vxm_test_burst_times_for_aux_object_init(uint8_t* rom) {
    const uint16_t times[] = {250, 200, 150, 100};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke16(rom, AUX_BURST_TIMES + 2 * i, times[i]);
}

// rc_aux_opening: the 30 colour loads. Entry k loads one colour, 0x0100 + k, into colour k of
// blocks 6 and 7 of group 1 (the blocks the opening blackens each frame), so every entry
// has a place of its own.
void vxm_test_colour_loads_for_aux_object_opening(uint8_t* rom) {
    for (uint32_t k = 0; k < 30; ++k) {
        vxm_test_poke32(rom, AUX_COLOUR_LOADS + 8 * k, 0x00010000 | (0x400 + 6 * 32 + 2 * k));
        vxm_test_poke32(rom, AUX_COLOUR_LOADS + 8 * k + 4, kAuxColours + 2 * k);
        vxm_test_poke16(rom, kAuxColours + 2 * k, 0x0100 + k);
    }
}

// rc_aux_opening: the four fade sources: blocks of group 1 from block 6 toward their default
// colours, one step a pass. A type-0x04 fade takes one target pointer per block: the
// later three fade blocks 6-11, the first only block 6, as its source ends where the
// colour-load table begins.
void vxm_test_fade_sources_for_aux_object_opening(uint8_t* rom) {
    for (uint32_t at : {AUX_FADE_FIRST, AUX_FADE_SECOND, AUX_FADE_THIRD, AUX_FADE_LAST}) {
        const uint32_t blocks = at == AUX_FADE_FIRST ? 1 : 6;
        vxm_test_poke16(rom, at, 0);
        vxm_test_poke32(rom, at + 2, blocks << 16 | 1 << 10 | 6 << 5);
        for (uint32_t b = 0; b < blocks; ++b) vxm_test_poke32(rom, at + 6 + 4 * b, DEFAULT_PALETTE_BLOCKS + (38 + b) * 32);
    }
}

// rc_aux_body_move: the nine waypoints of the patrol, inside the window band (y as world y, the
// body's y + 0x0A00 with the view at 0), each with its wait and speed limit.
void vxm_test_waypoints_for_aux_object_moves(uint8_t* rom) {
    const uint16_t points[9][4] = {{0x3800, 0x2800, 40, 8},  {0x3000, 0x1800, 30, 10}, {0x4000, 0x3800, 20, 12},
                                   {0x3400, 0x3000, 50, 6},  {0x2C00, 0x2000, 10, 14}, {0x4400, 0x1C00, 60, 9},
                                   {0x3C00, 0x4000, 25, 11}, {0x2800, 0x2C00, 35, 7},  {0x4800, 0x2400, 45, 13}};
    for (uint32_t i = 0; i < 9; ++i)
        for (uint32_t w = 0; w < 4; ++w) vxm_test_poke16(rom, AUX_WAYPOINTS + 8 * i + 2 * w, points[i][w]);
}
