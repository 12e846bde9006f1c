// The per-player pools' tables in the program image: the kind-6 start-up scripts, the
// attributes of the cells the kind-6 beam start places, and the beam tip's picture
// lists (see game_romset.h).
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// Where the scripts and lists behind the pointer tables go.
constexpr uint32_t K6_SCRIPTS_AT = 0x0DD000;   // 5 scripts of 5 entries, 60 bytes each
constexpr uint32_t TIP_LISTS_AT = 0x0DD200;    // 20 lists of 4 entries, 32 bytes each
constexpr uint32_t kLevels = 5, kVariants = 3;
// The satellites' start-up templates of kinds 0-2 and 6 and scripts of kinds 0-2, one of
// each by kind.
constexpr uint32_t STARTUP_TEMPLATES_AT = 0x0DE200;   // 4 templates of 28 bytes, 32 apart
constexpr uint32_t STARTUP_SCRIPTS_AT = 0x0DE300;     // 3 scripts of 5 steps, 60 bytes each
// The beam's level tables by kind (5 longs each, 32 apart) and what they point at, one
// entry by kind.
constexpr uint32_t SEGMENT_LEVELS_AT = 0x0DE500, SEGMENT_TEMPLATES_AT = 0x0DE580;   // 24 bytes, 32 apart
constexpr uint32_t END_LEVELS_AT = 0x0DE600, END_TEMPLATES_AT = 0x0DE680;           // 26 bytes, 32 apart
constexpr uint32_t LIMIT_LEVELS_AT = 0x0DE700, LIMITS_AT = 0x0DE780;                // 4 bytes, 4 apart

// A two-level table: by kind a long to five longs by level, all pointing at entry(kind).
void by_kind_and_level(uint8_t* rom, uint32_t table, uint32_t levels_at, uint32_t (*entry)(uint32_t)) {
    for (uint32_t kind = 0; kind < 3; ++kind) {
        const uint32_t levels = levels_at + 32 * kind;
        vxm_test_poke32(rom, table + 4 * kind, levels);
        for (uint32_t level = 0; level < kLevels; ++level) vxm_test_poke32(rom, levels + 4 * level, entry(kind));
    }
}

// The start-up picture: the ship's first code, growing by a code a step.
constexpr uint32_t kStartCode = VXM_TEST_SHIP_CODE;

void step(uint8_t* rom, uint32_t at, uint32_t control, uint32_t code, uint32_t dx) {
    vxm_test_poke8(rom, at, control);
    vxm_test_poke16(rom, at + 2, code);
    vxm_test_poke16(rom, at + 4, dx);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
}

}  // namespace

// rc_plpool_k6_p1 / rc_plpool_k6_p2: one script by level. Three steps that move the
// picture 4, 8 and 12 pixels ahead of the first satellite, a step that starts the beam
// (control 0x81), and the end (0x80).
void vxm_test_k6_scripts_for_plpool_k6(uint8_t* rom) {
    for (uint32_t level = 0; level < kLevels; ++level) {
        const uint32_t at = K6_SCRIPTS_AT + 60 * level;
        vxm_test_poke32(rom, PLPOOL_K6_SCRIPTS + 4 * level, at);
        for (uint32_t s = 0; s < 3; ++s) step(rom, at + 12 * s, 0x02, kStartCode + s, 0x0100 * (s + 1));
        step(rom, at + 36, 0x81, kStartCode + 3, 0x0300);
        step(rom, at + 48, 0x80, kStartCode, 0);
    }
}

// rc_plpool_beam_start_k6: the attribute word of the ship and glow cells by ship
// variant, each variant in its own colour bank.
void vxm_test_cell_attrs_for_plpool_beam_start_k6(uint8_t* rom) {
    for (uint32_t v = 0; v < kVariants; ++v) vxm_test_poke16(rom, BEAM_CELL_ATTRS_K6 + 2 * v, 0x0030 + 0x0100 * v);
}

// rc_beam_tip_start, read by rc_player_aux_run: a list of four pictures by variant and
// level, and by level for style 1; each list steps through four ship codes at 2 x 2
// cells, centred.
void vxm_test_tip_lists_for_beam_tip_start(uint8_t* rom) {
    uint32_t list = TIP_LISTS_AT;
    auto put_list = [&](uint32_t pointer_at, uint32_t first_code) {
        vxm_test_poke32(rom, pointer_at, list);
        for (uint32_t e = 0; e < 4; ++e) {
            vxm_test_poke16(rom, list + 8 * e, first_code + e);
            vxm_test_poke16(rom, list + 8 * e + 2, 0x0101);
            vxm_test_poke32(rom, list + 8 * e + 4, 0xFC00FC00);
        }
        list += 32;
    };
    for (uint32_t v = 0; v < kVariants; ++v)
        for (uint32_t level = 0; level < kLevels; ++level)
            put_list(BEAM_TIP_LISTS + 20 * v + 4 * level, VXM_TEST_SHIP_CODE + 20 * v);
    for (uint32_t level = 0; level < kLevels; ++level) put_list(BEAM_TIP_LISTS_STYLE1 + 4 * level, VXM_TEST_SHIP_CODE);
}

// rc_beam_startup_fill: for levels 0-3 the start-up cell of the kind, in start-up mode
// (status 0xC040 + kind), and at level 4 (full power) for every kind the cell of kind 6,
// the larger beam; in colour 0x30 at the ship's first code, 4 pixels ahead of the first
// satellite, 16 x 16 and centred; each hands the beam the long 0x00100010 and the word
// 0x0200, and starts at step 0.
void vxm_test_startup_templates_for_beam_startup_fill(uint8_t* rom) {
    const uint32_t kinds[4] = {0, 1, 2, 6};
    for (uint32_t k = 0; k < 4; ++k) {
        const uint32_t t = STARTUP_TEMPLATES_AT + 32 * k;
        vxm_test_poke16(rom, t, 0xC040 + kinds[k]);      // status
        vxm_test_poke16(rom, t + 2, 0x0030);             // attr
        vxm_test_poke16(rom, t + 4, kStartCode);         // code
        vxm_test_poke16(rom, t + 6, 0x0100);             // displacement
        vxm_test_poke16(rom, t + 8, 0x0101);             // size
        vxm_test_poke32(rom, t + 10, 0xFC00FC00);        // offsets
        vxm_test_poke32(rom, t + 14, 0);                 // +16
        vxm_test_poke32(rom, t + 18, 0x00100010);        // +20, to the beam
        vxm_test_poke16(rom, t + 22, 0x0200);            // +24, to the beam
        vxm_test_poke32(rom, t + 24, 0);                 // flags, step index, +30
    }
    for (uint32_t kind = 0; kind < 3; ++kind)
        for (uint32_t level = 0; level < kLevels; ++level)
            vxm_test_poke32(rom, BEAM_STARTUP_TEMPLATES + 4 * kind + 12 * level,
                            STARTUP_TEMPLATES_AT + 32 * (level == kLevels - 1 ? 3 : kind));
}

// rc_plpool_k0_p1 .. rc_plpool_k2_p2: one script by kind for every level, the steps of
// the kind-6 scripts (three moves ahead, the beam start, the end).
void vxm_test_startup_scripts_for_plpool_k0_k2(uint8_t* rom) {
    const uint32_t tables[3] = {PLPOOL_K0_SCRIPTS, PLPOOL_K1_SCRIPTS, PLPOOL_K2_SCRIPTS};
    for (uint32_t kind = 0; kind < 3; ++kind) {
        const uint32_t at = STARTUP_SCRIPTS_AT + 60 * kind;
        for (uint32_t level = 0; level < kLevels; ++level) vxm_test_poke32(rom, tables[kind] + 4 * level, at);
        for (uint32_t s = 0; s < 3; ++s) step(rom, at + 12 * s, 0x02, kStartCode + s, 0x0100 * (s + 1));
        step(rom, at + 36, 0x81, kStartCode + 3, 0x0300);
        step(rom, at + 48, 0x80, kStartCode, 0);
    }
}

// rc_plpool_beam_start: the attribute word of the ship and glow cells of kinds 3 and 4
// by ship variant, as for kind 6.
void vxm_test_cell_attrs_for_plpool_beam_start(uint8_t* rom) {
    for (uint32_t v = 0; v < kVariants; ++v) vxm_test_poke16(rom, BEAM_CELL_ATTRS + 2 * v, 0x0030 + 0x0100 * v);
}

// rc_subrec_beam_step: the segments of kinds 0-2 (status 0x8000 + kind, segment mode),
// 16 x 16 pictures centred from code 0x0240, handing the beam the long 0x00100010.
void vxm_test_segment_templates_for_subrec_beam_step(uint8_t* rom) {
    by_kind_and_level(rom, BEAM_SEGMENT_TEMPLATES, SEGMENT_LEVELS_AT, [](uint32_t k) { return SEGMENT_TEMPLATES_AT + 32 * k; });
    for (uint32_t kind = 0; kind < 3; ++kind) {
        const uint32_t t = SEGMENT_TEMPLATES_AT + 32 * kind;
        vxm_test_poke16(rom, t, 0x8000 + kind);          // status
        vxm_test_poke16(rom, t + 2, 0x0030);             // attr
        vxm_test_poke16(rom, t + 4, 0x0240);             // code
        vxm_test_poke16(rom, t + 6, 0x0101);             // size
        vxm_test_poke32(rom, t + 8, 0xFC00FC00);         // offsets
        vxm_test_poke32(rom, t + 12, 0);                 // +16
        vxm_test_poke32(rom, t + 16, 0x00100010);        // +20, to the beam
        vxm_test_poke32(rom, t + 20, 0);                 // +24
    }
}

// rc_subrec_beam_step: the end effect of cell 20, a 16 x 16 picture centred from code
// 0x0244, its x corrected by 2 pixels.
void vxm_test_end_templates_for_subrec_beam_step(uint8_t* rom) {
    by_kind_and_level(rom, BEAM_END_TEMPLATES, END_LEVELS_AT, [](uint32_t k) { return END_TEMPLATES_AT + 32 * k; });
    for (uint32_t kind = 0; kind < 3; ++kind) {
        const uint32_t t = END_TEMPLATES_AT + 32 * kind;
        vxm_test_poke32(rom, t, 0x00300244);             // attr, code
        vxm_test_poke16(rom, t + 4, 0x0080);             // x correction
        vxm_test_poke16(rom, t + 6, 0x0101);             // size
        vxm_test_poke32(rom, t + 8, 0xFC00FC00);         // offsets
        for (uint32_t i = 12; i < 26; i += 2) vxm_test_poke16(rom, t + i, 0);   // +16..+29
    }
}

// rc_subrec_beam_step: the segments' code offset steps by 1 and wraps at 3 (three
// pictures a beam), and the end effect's byte +31 is 0 at every level.
void vxm_test_code_limits_for_subrec_beam_step(uint8_t* rom) {
    by_kind_and_level(rom, BEAM_SEGMENT_LIMITS, LIMIT_LEVELS_AT, [](uint32_t k) { return LIMITS_AT + 4 * k; });
    for (uint32_t kind = 0; kind < 3; ++kind) vxm_test_poke32(rom, LIMITS_AT + 4 * kind, 0x00030001);
    for (uint32_t level = 0; level < kLevels; ++level) vxm_test_poke8(rom, BEAM_END_BYTES + level, 0);
}

// rc_plpool_k4_p1 / rc_plpool_k4_p2: the glow cell by level, 16 x 16 centred, stepping
// one code a pass through four codes from the ship's code + 8 (+ 20 by variant).
void vxm_test_frames_for_plpool_k4(uint8_t* rom) {
    for (uint32_t level = 0; level < kLevels; ++level) {
        const uint32_t e = PLPOOL_K4_FRAMES + 20 * level;
        vxm_test_poke16(rom, e, 0x0101);
        vxm_test_poke32(rom, e + 2, 0xFC00FC00);
        vxm_test_poke16(rom, e + 6, 1);
        for (uint32_t v = 0; v < kVariants; ++v) {
            const uint32_t first = VXM_TEST_SHIP_CODE + 8 + 20 * v;
            vxm_test_poke16(rom, e + 8 + 4 * v, first + 4);
            vxm_test_poke16(rom, e + 10 + 4 * v, first);
        }
    }
}

namespace {

// Style 1's templates, one of each (by level, and by kind where the table has kinds).
constexpr uint32_t S1_STARTUP_AT = 0x0DE800;                                      // 26 bytes
constexpr uint32_t S1_SEGMENT_LEVELS_AT = 0x0DE840, S1_SEGMENT_AT = 0x0DE8C0;     // 24 bytes, 32 apart
constexpr uint32_t S1_END_LEVELS_AT = 0x0DE940, S1_END_AT = 0x0DE9C0;             // 25 bytes, 32 apart
constexpr uint32_t S1_LIMITS_AT = 0x0DEA40;                                       // 4 bytes

}  // namespace

// rc_beam_startup_fill_s1: the start-up cell of style 1 at every level, as style 0's of
// kind 0 (start-up mode, colour 0x30 plus the variant, the ship's first code, 4 pixels
// ahead, 16 x 16 centred, the long 0x00100010 to the beam), +28 := 0.
void vxm_test_startup_template_for_beam_startup_fill_s1(uint8_t* rom) {
    const uint32_t t = S1_STARTUP_AT;
    vxm_test_poke16(rom, t, 0xC040);
    vxm_test_poke16(rom, t + 2, 0x0030);
    vxm_test_poke16(rom, t + 4, kStartCode);
    vxm_test_poke16(rom, t + 6, 0x0100);
    vxm_test_poke16(rom, t + 8, 0x0101);
    vxm_test_poke32(rom, t + 10, 0xFC00FC00);
    vxm_test_poke32(rom, t + 14, 0);
    vxm_test_poke32(rom, t + 18, 0x00100010);
    vxm_test_poke16(rom, t + 22, 0x0200);
    vxm_test_poke16(rom, t + 24, 0);
    for (uint32_t level = 0; level < kLevels; ++level) vxm_test_poke32(rom, BEAM_STARTUP_TEMPLATES_S1 + 4 * level, t);
}

// rc_subrec_beam_step_s1: segments as style 0's (from code 0x0248), the kind-9 end
// effect (code 0x024C, x corrected by 2 pixels, +26 := 0, +31 := 0), and the segment
// code offset stepping by 1 to 3 at every level.
void vxm_test_beam_tables_for_subrec_beam_step_s1(uint8_t* rom) {
    by_kind_and_level(rom, BEAM_SEGMENT_TEMPLATES_S1, S1_SEGMENT_LEVELS_AT, [](uint32_t k) { return S1_SEGMENT_AT + 32 * k; });
    by_kind_and_level(rom, BEAM_END_TEMPLATES_S1, S1_END_LEVELS_AT, [](uint32_t k) { return S1_END_AT + 32 * k; });
    for (uint32_t kind = 0; kind < 3; ++kind) {
        const uint32_t s = S1_SEGMENT_AT + 32 * kind;
        vxm_test_poke16(rom, s, 0x8000 + kind);
        vxm_test_poke16(rom, s + 2, 0x0030);
        vxm_test_poke16(rom, s + 4, 0x0248);
        vxm_test_poke16(rom, s + 6, 0x0101);
        vxm_test_poke32(rom, s + 8, 0xFC00FC00);
        vxm_test_poke32(rom, s + 12, 0);
        vxm_test_poke32(rom, s + 16, 0x00100010);
        vxm_test_poke32(rom, s + 20, 0);
        const uint32_t e = S1_END_AT + 32 * kind;
        vxm_test_poke32(rom, e, 0x0030024C);             // attr, code
        vxm_test_poke16(rom, e + 4, 0x0080);             // x correction
        vxm_test_poke16(rom, e + 6, 0x0101);             // size
        vxm_test_poke32(rom, e + 8, 0xFC00FC00);         // offsets
        for (uint32_t i = 12; i < 24; i += 2) vxm_test_poke16(rom, e + i, 0);   // +16..+27
        vxm_test_poke8(rom, e + 24, 0);                  // +31
    }
    for (uint32_t level = 0; level < kLevels; ++level) vxm_test_poke32(rom, BEAM_SEGMENT_LIMITS_S1 + 4 * level, 0x00030001);
}

// rc_plpool_k8_p1 / rc_plpool_k8_p2: the kind-8 cell by level as kind 4's, from the
// ship's code + 12 (+ 20 by variant).
void vxm_test_frames_for_plpool_k8(uint8_t* rom) {
    for (uint32_t level = 0; level < kLevels; ++level) {
        const uint32_t e = PLPOOL_K8_FRAMES + 20 * level;
        vxm_test_poke16(rom, e, 0x0101);
        vxm_test_poke32(rom, e + 2, 0xFC00FC00);
        vxm_test_poke16(rom, e + 6, 1);
        for (uint32_t v = 0; v < kVariants; ++v) {
            const uint32_t first = VXM_TEST_SHIP_CODE + 12 + 20 * v;
            vxm_test_poke16(rom, e + 8 + 4 * v, first + 4);
            vxm_test_poke16(rom, e + 10 + 4 * v, first);
        }
    }
}
