// The bullet-cancel object's tables of states 3 and 5 in the synthetic program image: the
// templates, frame lists, stream rows, column sets and level tables that the two beam
// handlers read. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/image/game_romset_frames.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// States 3 and 5: where their tables and lists lie. The charge and head lists sit after
// the template, the muzzle and impact lists after the column blocks.
struct BeamTables {
    uint32_t start, charged, stream, column, levels;
    uint32_t charge, head, muzzle, impact;
    uint32_t segment_code;
};
constexpr BeamTables kBeam3 = {CANCEL_TEMPLATE3, CANCEL_CHARGED3, CANCEL_STREAM3, CANCEL_COLUMN3, CANCEL_LEVELS3,
                               0x00C568, 0x00C598, 0x00C9B8, 0x00CA18, 0x0C40};
constexpr BeamTables kBeam5 = {CANCEL_TEMPLATE5, CANCEL_CHARGED5, CANCEL_STREAM5, CANCEL_COLUMN5, CANCEL_LEVELS5,
                               0x00D154, 0x00D184, 0x00D5A4, 0x00D604, 0x0D40};

// Loop-end codes of the two animation sets: record 0, head, muzzle, impact (by state's
// code base: 0x0C00 for state 3, 0x0D00 for state 5).
uint32_t loop_end(const BeamTables& b, int set, int part) {
    return (b.segment_code & 0xFF00) + (uint32_t)(0x10 * part + 3 * set + 2);
}

// The controller: 3 charge frames, two level steps; head, muzzle and impact hidden.
void beam_template(uint8_t* rom, const BeamTables& b) {
    const uint32_t t = b.start;
    vxm_test_poke32(rom, t, 0x06300000 | (b.segment_code & 0xFF00));
    vxm_test_poke16(rom, t + 4, 0x0404);
    const uint32_t eight[8] = {0xF000F000, 0, 0, b.charge, loop_end(b, 0, 0) << 16 | 3, 16,
                               w_p1_subrecs + 6, w_player1_dx};
    for (uint32_t i = 0; i < 8; ++i) vxm_test_poke32(rom, t + 6 + 4 * i, eight[i]);
    const uint32_t five[5] = {16, b.charged, b.head, b.muzzle, b.impact};
    for (uint32_t i = 0; i < 5; ++i) vxm_test_poke32(rom, t + 38 + 4 * i, five[i]);
    const uint32_t lists[3] = {b.head, b.muzzle, b.impact};
    for (uint32_t p = 0; p < 3; ++p) {
        vxm_test_poke32(rom, t + 58 + 12 * p, 0x83000630 + p);
        vxm_test_poke32(rom, t + 62 + 12 * p, lists[p]);
        vxm_test_poke32(rom, t + 66 + 12 * p, loop_end(b, 0, (int)p + 1) << 16);
    }
}

// Index 8 keeps the first set, index 0 changes to the second.
void beam_levels(uint8_t* rom, const BeamTables& b) {
    for (int part = 0; part < 4; ++part) {
        vxm_test_poke16(rom, b.levels + 2 * (uint32_t)part, loop_end(b, 1, part));
        vxm_test_poke16(rom, b.levels + 8 + 2 * (uint32_t)part, loop_end(b, 0, part));
    }
}

// Two sets of three frames for record 0's loop, the head, the muzzle and the impact.
void beam_frames(uint8_t* rom, const BeamTables& b) {
    const uint32_t base = b.segment_code & 0xFF00;
    for (uint32_t i = 0; i < 3; ++i) vxm_test_put_frame16(rom, b.charge + 16 * i, base + 0xF0 + i, 0x0404, 0xF000F000);
    for (uint32_t i = 0; i < 6; ++i) {
        vxm_test_put_frame16(rom, b.charged + 16 * i, base + i, 0x0404, 0xF000F000);
        vxm_test_put_frame8(rom, b.head + 8 * i, base + 0x10 + i, 0x0608, 0xF540F000);
        vxm_test_put_frame16(rom, b.muzzle + 16 * i, base + 0x20 + i, 0x0407, 0xFE00F200);
        vxm_test_put_frame16(rom, b.impact + 16 * i, base + 0x30 + i, 0x0606, 0xF400F400);
    }
}

// The eight stream rows of three frames and column blocks 1 and 2.
void beam_segments(uint8_t* rom, const BeamTables& b) {
    for (uint32_t row = 0; row < 8; ++row)
        for (uint32_t f = 0; f < 3; ++f)
            vxm_test_put_frame8(rom, b.stream + 24 * row + 8 * f, b.segment_code + f, 0x0202, 0xF800F800);
    for (uint32_t block = 1; block <= 2; ++block)
        for (uint32_t e = 0; e < 8; ++e) {
            const uint32_t at = b.column + 96 * block + 12 * e;
            vxm_test_put_frame8(rom, at, b.segment_code + 8 + (e & 3), 0x0202, 0xF800F800);
            vxm_test_poke32(rom, at + 8, 0x0C000C00);
        }
}

}  // namespace

// rc_cancel_state3 and rc_cancel_state5: the controllers.
void vxm_test_beam_template_for_cancel_state3(uint8_t* rom) { beam_template(rom, kBeam3); }
void vxm_test_beam_template_for_cancel_state5(uint8_t* rom) { beam_template(rom, kBeam5); }
// The level tables.
void vxm_test_beam_levels_for_cancel_state3(uint8_t* rom) { beam_levels(rom, kBeam3); }
void vxm_test_beam_levels_for_cancel_state5(uint8_t* rom) { beam_levels(rom, kBeam5); }
// The frame lists of record 0, head, muzzle and impact.
void vxm_test_beam_frames_for_cancel_state3(uint8_t* rom) { beam_frames(rom, kBeam3); }
void vxm_test_beam_frames_for_cancel_state5(uint8_t* rom) { beam_frames(rom, kBeam5); }
// The stream rows and the column blocks.
void vxm_test_beam_segments_for_cancel_state3(uint8_t* rom) { beam_segments(rom, kBeam3); }
void vxm_test_beam_segments_for_cancel_state5(uint8_t* rom) { beam_segments(rom, kBeam5); }
