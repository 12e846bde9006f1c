// The satellites' tables in the program image: the kind handlers' orbit and spread
// tables and the level records of their shots (see game_romset.h).
#include <cmath>
#include <cstdint>
#include <vector>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// Where the shot records behind the level tables go.
constexpr uint32_t K0_LEVELS = 0x0DC000, K0_DIRS = 0x0DC100, K0_DIR_RECORDS = 0x0DC200, K0_CODES = 0x0DC600;
constexpr uint32_t K1_LEVELS = 0x0DC700, K1_ANGLES = 0x0DC780, K1_ANGLE_RECORDS = 0x0DC800, K1_CODES = 0x0DCA00;
constexpr uint32_t K2_LEVELS = 0x0DCC00, K2_CODES = 0x0DCD00;

constexpr double kPi = 3.14159265358979323846;

uint32_t w16(long v) { return (uint32_t)v & 0xFFFF; }

// The half orbit of folded phase q (0-32) from the left of the ship over its top to the
// right, radius rx, ry in 1/64 pixel; the phases past 32 fold onto it below the ship.
void orbit_half(uint8_t* rom, uint32_t table, double rx, double ry) {
    for (int q = 0; q <= 32; ++q) {
        const double a = kPi * q / 32.0;
        vxm_test_poke16(rom, table + 4 * (uint32_t)q, w16(std::lround(-rx * std::cos(a))));
        vxm_test_poke16(rom, table + 4 * (uint32_t)q + 2, w16(std::lround(-ry * std::sin(a))));
    }
}

// Three codes of a shot's animation.
void code_list(uint8_t* rom, uint32_t at, uint32_t first) {
    for (uint32_t i = 0; i < 3; ++i) vxm_test_poke16(rom, at + 2 * i, first + i);
}

}  // namespace

// rc_subrec_kind1_step: what a held side takes off its phase timer (25) each frame, by
// the up and down bits: none 5, up 8, down 3, both 5.
void vxm_test_spread_timer_steps_for_subrec_kind1_step(uint8_t* rom) {
    const uint8_t steps[4] = {5, 8, 3, 5};
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke8(rom, SUBREC_SPREAD_TIMER_STEPS + i, steps[i]);
}

// rc_subrec_kind1_step: the first record's widest spread (48, up 64, down 32) and the
// second record's (256 - the same).
void vxm_test_spread_limits_for_subrec_kind1_step(uint8_t* rom) {
    const uint8_t first[4] = {48, 64, 32, 48};
    for (uint32_t i = 0; i < 4; ++i) {
        vxm_test_poke8(rom, SUBREC_SPREAD_LIMITS_1 + i, first[i]);
        vxm_test_poke8(rom, SUBREC_SPREAD_LIMITS_2 + i, (uint8_t)(256 - first[i]));
    }
}

// rc_subrec_kind1_step: nine codes of the opening satellite from 0x1140. The code index
// has no bound of its own, and a phase stepping past its limit reads on beyond the nine
// words, where the game's program has its next routine's first instructions (a second
// phase just past 0 reads index 31); here the codes run on to 32, for every size.
void vxm_test_spread_codes_for_subrec_kind1_step(uint8_t* rom) {
    for (uint32_t k = 0; k < 32; ++k) vxm_test_poke16(rom, SUBREC_SPREAD_CODES + 2 * k, 0x1140 + k);
}

// rc_subrec_orbit_draw: the satellite turns with its phase, a code every 4 phases from
// 0x1100.
void vxm_test_orbit_codes_for_subrec_orbit_draw(uint8_t* rom) {
    for (uint32_t q = 0; q <= 32; ++q) vxm_test_poke16(rom, SUBREC_ORBIT_CODES + 2 * q, 0x1100 + q / 4);
}

// rc_subrec_kind0_step: the orbits, 32 by 24 pixels for style 0, a circle of 40 for
// style 1.
void vxm_test_orbit_offsets_s0_for_subrec_kind0_step(uint8_t* rom) {
    orbit_half(rom, SUBREC_ORBIT_OFFSETS_S0, 32 * 64, 24 * 64);
}
void vxm_test_orbit_offsets_s1_for_subrec_kind0_step(uint8_t* rom) {
    orbit_half(rom, SUBREC_ORBIT_OFFSETS_S1, 40 * 64, 40 * 64);
}

// rc_subrec_kind0_shot: by shot level a record of the 17 directions of the half circle
// (straight up at entry 0, sideways at 16), a hit box growing with the level and the
// damage word, speed 0x30 and direction 0. Each direction: three codes from 0x1180 + 3e,
// 4 pixels out along it, a 16 x 16 sprite centred, first code 0x11B0 + e.
void vxm_test_kind0_levels_for_subrec_kind0_shot(uint8_t* rom) {
    for (uint32_t level = 0; level < 5; ++level) {
        const uint32_t rec = K0_LEVELS + 16 * level;
        vxm_test_poke32(rom, SUBSHOT_K0_LEVELS + 4 * level, rec);
        vxm_test_poke32(rom, rec, K0_DIRS);
        vxm_test_poke32(rom, rec + 4, 0xFE00FE00);
        vxm_test_poke32(rom, rec + 8, (0x0400 + 0x40 * level) * 0x10001);
        vxm_test_poke32(rom, rec + 12, (1 + level) << 16 | 0x3000);
    }
    for (uint32_t e = 0; e < 17; ++e) {
        const uint32_t rec = K0_DIR_RECORDS + 24 * e, codes = K0_CODES + 8 * e;
        const double a = kPi * e / 32.0;
        vxm_test_poke32(rom, K0_DIRS + 4 * e, rec);
        vxm_test_poke32(rom, rec, codes);
        vxm_test_poke16(rom, rec + 4, w16(std::lround(256 * std::sin(a))));
        vxm_test_poke16(rom, rec + 6, w16(std::lround(-256 * std::cos(a))));
        vxm_test_poke16(rom, rec + 8, 0x0101);
        vxm_test_poke32(rom, rec + 10, 0xFE00FE00);
        vxm_test_poke32(rom, rec + 14, (0x11B0 + e) << 16 | 0x0101);
        vxm_test_poke32(rom, rec + 18, 0xFE00FE00);
        code_list(rom, codes, 0x1180 + 3 * e);
    }
}

// The kind-1 firing code: by shot level the 16 angles of the spread and the damage
// word and speed 0x28 (the direction byte is the record's phase). Each angle record:
// three codes from 0x11E0 + 3e, dx 4 pixels, dy by the angle, a 16 x 16 sprite centred,
// a hit box, first code 0x1210 + e.
void vxm_test_kind1_levels_for_subrec_kind1_fire(uint8_t* rom) {
    for (uint32_t level = 0; level < 5; ++level) {
        const uint32_t rec = K1_LEVELS + 8 * level;
        vxm_test_poke32(rom, SUBSHOT_K1_LEVELS + 4 * level, rec);
        vxm_test_poke32(rom, rec, K1_ANGLES);
        vxm_test_poke32(rom, rec + 4, (1 + level) << 16 | 0x2800);
    }
    for (uint32_t e = 0; e < 16; ++e) {
        const uint32_t rec = K1_ANGLE_RECORDS + 32 * e, codes = K1_CODES + 8 * e;
        vxm_test_poke32(rom, K1_ANGLES + 4 * e, rec);
        vxm_test_poke32(rom, rec, codes);
        vxm_test_poke16(rom, rec + 4, 0x0100);
        vxm_test_poke16(rom, rec + 6, w16(-(long)(16 * e)));
        vxm_test_poke16(rom, rec + 8, 0x0101);
        vxm_test_poke32(rom, rec + 10, 0xFE00FE00);
        vxm_test_poke32(rom, rec + 14, 0xFE00FE00);
        vxm_test_poke32(rom, rec + 18, 0x04000400);
        vxm_test_poke32(rom, rec + 22, (0x1210 + e) << 16 | 0x0101);
        vxm_test_poke32(rom, rec + 26, 0xFE00FE00);
        code_list(rom, codes, 0x11E0 + 3 * e);
    }
}

// The kind-2 firing code: by shot level one record: three codes from 0x1230, 4 pixels
// to the right and 2 up, a 16 x 16 sprite centred, a hit box growing with the level,
// the damage word, speed 6 and 64-step direction 2 (the first record's shot mirrored to
// 62), first code 0x1240.
void vxm_test_kind2_levels_for_subrec_kind2_fire(uint8_t* rom) {
    code_list(rom, K2_CODES, 0x1230);
    for (uint32_t level = 0; level < 5; ++level) {
        const uint32_t rec = K2_LEVELS + 36 * level;
        vxm_test_poke32(rom, SUBSHOT_K2_LEVELS + 4 * level, rec);
        vxm_test_poke32(rom, rec, K2_CODES);
        vxm_test_poke16(rom, rec + 4, 0x0100);
        vxm_test_poke16(rom, rec + 6, w16(-0x80));
        vxm_test_poke16(rom, rec + 8, 0x0101);
        vxm_test_poke32(rom, rec + 10, 0xFE00FE00);
        vxm_test_poke32(rom, rec + 14, 0xFE00FE00);
        vxm_test_poke32(rom, rec + 18, (0x0400 + 0x40 * level) * 0x10001);
        vxm_test_poke16(rom, rec + 22, 1 + level);
        vxm_test_poke8(rom, rec + 24, 6);
        vxm_test_poke8(rom, rec + 25, 2);
        vxm_test_poke32(rom, rec + 26, 0x12400101);
        vxm_test_poke32(rom, rec + 30, 0xFE00FE00);
    }
}

namespace {

constexpr uint32_t SUBREC_FIRST_RUN = 0x0DE000;      // 3 templates of 54 bytes, clear of the pools' kind-6 scripts
constexpr uint32_t SUBREC_ATTACK_SCRIPT = 0x0DE100;

}  // namespace

// rc_player_subrecs_run, first run: for each ship variant the 54-byte template of the
// pair (first record +2, +4, +10..+31; second record +0, +2, +4, +10..+31), a marker
// ring of 32 x 32 pixels beside the ship at radius 24, the variant's kind, resting above
// and below it, and an attack script of one entry that shows the ring again.
void vxm_test_templates_for_subrec_driver(uint8_t* rom) {
    const std::vector<uint8_t> script = {0x80, 0x00, 0x00, 0x00, (uint8_t)(VXM_TEST_MARKER_CODE >> 8), 0x00};
    vxm_test_poke_bytes(rom, SUBREC_ATTACK_SCRIPT, script);
    for (uint32_t v = 0; v < 3; ++v) {
        const uint32_t t = SUBREC_FIRST_RUN + 64 * v;
        vxm_test_poke32(rom, SUBREC_TEMPLATES + 4 * v, t);
        std::vector<uint8_t> b;
        auto w = [&](uint32_t x) { b.push_back((uint8_t)(x >> 8)); b.push_back((uint8_t)x); };
        auto l = [&](uint32_t x) { w(x >> 16); w(x & 0xFFFF); };
        // First record: attr, code; size, offsets, kind, script tag, the two bytes +20,
        // +21, the script pointer, radius and dir, frame step and phase, x shift.
        w(0x0030); w(VXM_TEST_MARKER_CODE);
        w(0x0202); w(0xFC00); w(0xFC00); w(v); w(0); w(0x0804); l(0); w(24 << 8 | 16); w(0); w(0);
        // Second record: status, attr, code; size, offsets, the attack script, step and
        // hold delays, the two rest dirs, slide index, radius and dir, frame step and
        // phase, the last word.
        w(0x8000); w(0x0030); w(VXM_TEST_MARKER_CODE);
        w(0x0202); l(0xFC00FC00); l(SUBREC_ATTACK_SCRIPT); w(0 << 8 | 10); w(16 << 8 | 48); w(0); w(24 << 8 | 48);
        w(32); w(0);
        vxm_test_poke_bytes(rom, t, b);
    }
}

// rc_player_subrecs_run, first run: the beam tip's code words by ship variant.
void vxm_test_tip_words_for_subrec_driver(uint8_t* rom) {
    for (uint32_t v = 0; v < 3; ++v) vxm_test_poke16(rom, SUBREC_TIP_WORDS + 2 * v, VXM_TEST_MARKER_CODE + 8);
}

// rc_player_subrecs_run, the park (a lost ship's pair): the 42-byte template's first 26
// bytes are zero, so both records park switched off, with no picture, offsets or
// motion; its last 16 bytes are the first orbit codes (SUBREC_ORBIT_CODES), with which
// the template shares its place.
void vxm_test_park_template_for_subrec_driver(uint8_t* rom) {
    for (uint32_t b = 0; b < SUBREC_ORBIT_CODES - SUBREC_PARK_TEMPLATE; ++b) vxm_test_poke8(rom, SUBREC_PARK_TEMPLATE + b, 0);
}
