// The bullet-cancel object's tables of states 0-2 and 4 in the synthetic program image: the
// templates, frame lists and step tables that the state handlers read. See
// game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/image/game_romset_frames.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// State 1's lists, placed after its column blocks (the firing list has its own place).
constexpr uint32_t kBeamStartup = 0x00BDB8;               // 3 frames of 16 bytes
constexpr uint32_t kBeamHead = kBeamStartup + 3 * 16;     // 2 sets of 2 frames of 8 bytes
constexpr uint32_t kBeamMuzzle = kBeamHead + 4 * 8;       // 2 sets of 3 frames of 16 bytes
constexpr uint32_t kBeamImpact = kBeamMuzzle + 6 * 16;    // the same
// State 2's trail frames, between its code and the trail template.
constexpr uint32_t kTrailFrames = 0x00B25A;

// Loop-end codes of the two animation sets of state 1: record 0, head, muzzle, impact.
constexpr uint32_t kLoopEnd[2][4] = {{0x0B02, 0x0B11, 0x0B22, 0x0B32}, {0x0B05, 0x0B13, 0x0B25, 0x0B35}};

}  // namespace

// rc_cancel_state0 (state 0, the normal bomb of ship variant 0): the picture stands at x 0x2800
// on the owner's y, waits 3 frames after the opening, shows its main picture for 80
// frames in all and then ends; anim_ptr starts at the head of the main list.
void vxm_test_template_for_cancel_state0(uint8_t* rom) {
    const uint32_t t = CANCEL_TEMPLATE0;
    vxm_test_poke32(rom, t, 0x06200A00);          // attr, code
    vxm_test_poke16(rom, t + 4, 0x2800);          // x
    vxm_test_poke16(rom, t + 6, 0x0404);          // size
    vxm_test_poke32(rom, t + 8, 0xF000F000);      // off_x, off_y
    vxm_test_poke16(rom, t + 12, 0);              // +16
    vxm_test_poke16(rom, t + 14, 3);              // delay
    vxm_test_poke16(rom, t + 16, 80);             // duration
    vxm_test_poke16(rom, t + 18, 0);              // +22
    vxm_test_poke16(rom, t + 20, 0);              // phase
    vxm_test_poke16(rom, t + 22, 0);              // +26
    vxm_test_poke16(rom, t + 24, 1);              // tick
    vxm_test_poke16(rom, t + 26, 0);              // blast_on
    vxm_test_poke16(rom, t + 28, 0);              // +32
    vxm_test_poke32(rom, t + 30, CANCEL_LIST0_RESTART);   // anim_ptr
}

// rc_cancel_state0: the main picture's list, six frames from code 0x0920; its last one, the
// closing code 0x0925, sends the list back to its head.
void vxm_test_main_frames_for_cancel_state0(uint8_t* rom) {
    for (uint32_t i = 0; i < 6; ++i)
        vxm_test_put_frame8(rom, CANCEL_LIST0_RESTART + 8 * i, 0x0920 + i, 0x0E0E, 0xE400E400);
}

// rc_cancel_state4 (state 4, the normal bomb of ship variant 2): the picture stands at (0x2800,
// 0x1E00), waits 3 frames after the opening, shows its main picture for 80 frames in all
// and then ends; anim_ptr starts at the head of the main list.
void vxm_test_template_for_cancel_state4(uint8_t* rom) {
    const uint32_t t = CANCEL_TEMPLATE4;
    vxm_test_poke32(rom, t, 0x06200A00);          // attr, code
    vxm_test_poke32(rom, t + 4, 0x28001E00);      // x, y
    vxm_test_poke16(rom, t + 8, 0x0404);          // size
    vxm_test_poke32(rom, t + 10, 0xF000F000);     // off_x, off_y
    vxm_test_poke16(rom, t + 14, 0);              // +16
    vxm_test_poke16(rom, t + 16, 3);              // delay
    vxm_test_poke16(rom, t + 18, 80);             // duration
    vxm_test_poke16(rom, t + 20, 0);              // +22
    vxm_test_poke16(rom, t + 22, 0);              // phase
    vxm_test_poke16(rom, t + 24, 0);              // +26
    vxm_test_poke16(rom, t + 26, 1);              // tick
    vxm_test_poke16(rom, t + 28, 0);              // blast_on
    vxm_test_poke16(rom, t + 30, 0);              // +32
    vxm_test_poke32(rom, t + 32, CANCEL_LIST4_RESTART);   // anim_ptr
}

// rc_cancel_state4: the main picture's list, six frames up to the closing code 0x5C00, which
// sends the list back to its head.
void vxm_test_main_frames_for_cancel_state4(uint8_t* rom) {
    for (uint32_t i = 0; i < 6; ++i)
        vxm_test_put_frame8(rom, CANCEL_LIST4_RESTART + 8 * i, 0x5BFB + i, 0x0D0D, 0xE600E600);
}

// rc_cancel_state2 (and the picture states): the opening animation, three frames.
void vxm_test_opening_for_cancel_state2(uint8_t* rom) {
    for (uint32_t i = 0; i < 3; ++i)
        vxm_test_put_frame8(rom, CANCEL_OPENING_LIST + 8 * i, 0x0A00 + i, 0x0404, 0xF000F000);
    vxm_test_poke16(rom, CANCEL_OPENING_LIST + 24, 0xFFFF);
}

// rc_cancel_state2: record 0 (a 20-frame delay, 300 frames of movers) and the eight
// movers, spread round the centre, heading out in eight directions at speed 0x20.
void vxm_test_mover_templates_for_cancel_state2(uint8_t* rom) {
    const uint32_t t = CANCEL_TEMPLATE2;
    vxm_test_poke32(rom, t, 0x06200A00);          // attr, code
    vxm_test_poke32(rom, t + 4, 0x28001E00);      // x, y
    vxm_test_poke16(rom, t + 8, 0x0404);          // size
    vxm_test_poke32(rom, t + 10, 0xF000F000);     // offsets
    vxm_test_poke32(rom, t + 14, 20);             // +16, delay
    vxm_test_poke32(rom, t + 18, 300u << 16);     // duration, +22
    vxm_test_poke32(rom, t + 22, 0);              // phase, +26
    vxm_test_poke32(rom, t + 26, 0);              // tick, blast_on
    for (uint32_t n = 0; n < 8; ++n) {
        const uint32_t m = CANCEL_MOVER_TEMPLATES + 28 * n;
        vxm_test_poke16(rom, m, 0x8100);
        vxm_test_poke16(rom, m + 2, 0x0628);
        vxm_test_poke16(rom, m + 4, 0x0A10);
        vxm_test_poke16(rom, m + 6, 0x2400 + 0x100 * n);
        vxm_test_poke16(rom, m + 8, 0x1A00 + 0x80 * n);
        vxm_test_poke16(rom, m + 10, 0x0202);
        vxm_test_poke32(rom, m + 12, 0xF800F800);
        vxm_test_poke16(rom, m + 20, 0);          // the countdown; its low byte is random
        vxm_test_poke8(rom, m + 26, 0x20);
        vxm_test_poke8(rom, m + 27, 8 * n);
    }
}

// rc_cancel_state2: the trail template and a four-frame trail.
void vxm_test_trail_for_cancel_state2(uint8_t* rom) {
    vxm_test_poke16(rom, CANCEL_TRAIL_TEMPLATE, 0x0A20);
    vxm_test_poke16(rom, CANCEL_TRAIL_TEMPLATE + 2, 0x0202);
    vxm_test_poke32(rom, CANCEL_TRAIL_TEMPLATE + 4, 0xF800F800);
    vxm_test_poke32(rom, CANCEL_TRAIL_TEMPLATE + 8, kTrailFrames);
    for (uint32_t i = 0; i < 4; ++i) vxm_test_put_frame8(rom, kTrailFrames + 8 * i, 0x0A21 + i, 0x0202, 0xF800F800);
    vxm_test_put_frame8(rom, kTrailFrames + 32, 0, 0, 0);
}

// rc_cancel_state1: the controller (3 start-up frames, two steps), the head, muzzle and
// impact hidden until the start-up ends.
void vxm_test_beam_template_for_cancel_state1(uint8_t* rom) {
    const uint32_t t = CANCEL_TEMPLATE1;
    vxm_test_poke32(rom, t, 0x06300B00);                       // attr, code
    vxm_test_poke16(rom, t + 4, 0x0404);                       // size
    const uint32_t eight[8] = {0xF000F000, 0, 0, kBeamStartup, kLoopEnd[0][0] << 16 | 3, 16,
                               w_p1_subrecs + 6, w_player1_dx};
    for (uint32_t i = 0; i < 8; ++i) vxm_test_poke32(rom, t + 6 + 4 * i, eight[i]);
    const uint32_t five[5] = {16, CANCEL_FIRING1, kBeamHead, kBeamMuzzle, kBeamImpact};
    for (uint32_t i = 0; i < 5; ++i) vxm_test_poke32(rom, t + 38 + 4 * i, five[i]);
    const uint32_t lists[3] = {kBeamHead, kBeamMuzzle, kBeamImpact};
    for (uint32_t p = 0; p < 3; ++p) {
        vxm_test_poke32(rom, t + 58 + 12 * p, 0x83000630 + p);
        vxm_test_poke32(rom, t + 62 + 12 * p, lists[p]);
        vxm_test_poke32(rom, t + 66 + 12 * p, kLoopEnd[0][p + 1] << 16);
    }
}

// rc_cancel_state1: the step table (index 8 keeps the first set, index 0 changes to
// the second) and the frame lists of both sets.
void vxm_test_beam_steps_for_cancel_state1(uint8_t* rom) {
    for (uint32_t i = 0; i < 4; ++i) {
        vxm_test_poke16(rom, CANCEL_STEPS1 + 2 * i, kLoopEnd[1][i]);
        vxm_test_poke16(rom, CANCEL_STEPS1 + 8 + 2 * i, kLoopEnd[0][i]);
    }
}

void vxm_test_beam_frames_for_cancel_state1(uint8_t* rom) {
    for (uint32_t i = 0; i < 3; ++i) vxm_test_put_frame16(rom, kBeamStartup + 16 * i, 0x0AF0 + i, 0x0404, 0xF000F000);
    for (uint32_t i = 0; i < 6; ++i) {
        vxm_test_put_frame16(rom, CANCEL_FIRING1 + 16 * i, 0x0B00 + i, 0x0404, 0xF000F000);
        vxm_test_put_frame16(rom, kBeamMuzzle + 16 * i, 0x0B20 + i, 0x0405, 0xFE00F600);
        vxm_test_put_frame16(rom, kBeamImpact + 16 * i, 0x0B30 + i, 0x0606, 0xF400F400);
    }
    for (uint32_t i = 0; i < 4; ++i) vxm_test_put_frame8(rom, kBeamHead + 8 * i, 0x0B10 + i, 0x0606, 0xF800F400);
}

// rc_cancel_state1: the eight pre-column sets of three frames, and column blocks 1 and 2
// (block 0 is the last four sets).
void vxm_test_beam_segments_for_cancel_state1(uint8_t* rom) {
    for (uint32_t set = 0; set < 8; ++set)
        for (uint32_t f = 0; f < 3; ++f)
            vxm_test_put_frame8(rom, CANCEL_PRECOLUMN1 + 24 * set + 8 * f, 0x0B40 + f, 0x0202, 0xF800F800);
    for (uint32_t block = 1; block <= 2; ++block)
        for (uint32_t e = 0; e < 8; ++e) {
            const uint32_t at = CANCEL_COLUMN1 + 96 * block + 12 * e;
            vxm_test_put_frame8(rom, at, 0x0B48 + (e & 3), 0x0202, 0xF800F800);
            vxm_test_poke32(rom, at + 8, 0x0A000A00);
        }
}

// rc_cancel_part_step: the owner's first satellite wobbles round a small triangle (speed
// 8 at directions 0, 21 and 43, close to a third of a turn apart) once its slide back,
// one pixel at each of the slide indices 38 down to 2, is done.
void vxm_test_wobble_for_cancel_part_step(uint8_t* rom) {
    const uint32_t dirs[3] = {0, 21, 43};
    for (uint32_t i = 0; i < 3; ++i) {
        vxm_test_poke16(rom, CANCEL_WOBBLE + 4 * i, 8);
        vxm_test_poke16(rom, CANCEL_WOBBLE + 4 * i + 2, dirs[i]);
    }
}
void vxm_test_slide_for_cancel_part_step(uint8_t* rom) {
    for (uint32_t at = 2; at <= 38; at += 2) vxm_test_poke16(rom, CANCEL_SLIDE + at, 0x0040);
}
