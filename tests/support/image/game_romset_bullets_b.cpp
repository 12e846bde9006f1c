// Set B's enemy-bullet tables of the synthetic program image: the type descriptors that
// the second processor's allocators copy, its frame tables and start codes, and the
// direction-offset tables of both sets' velocity routine. See game_romset.h.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "s15_bullets.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// The 40 descriptors, 16 bytes apart (the fine allocator reads a word past the 14 bytes
// of each), in the play tables' pool.
constexpr uint32_t DESCRIPTORS = VXM_TEST_PLAY_POOL + 0x1000;
constexpr uint32_t DESCRIPTOR_STEP = 16;
constexpr uint32_t TYPES = 40;

bool steered(uint32_t type) {
    return type == 10 || type == 14 || type == 15 || type == 16 || type == 19 || type == 20 || type == 23;
}

// The whole game's variant for the set-B bullet types (vxm_test_set_second_loop_bullet_types):
// the types that the pointers of VXM_TEST_SECOND_LOOP_FIRED_TYPES lead to, in their order.
std::vector<uint32_t> second_loop_types;

}  // namespace

void vxm_test_set_second_loop_bullet_types(const std::vector<uint32_t>& types) {
    if (types.size() > std::size(VXM_TEST_SECOND_LOOP_FIRED_TYPES))
        ADD_FAILURE() << "more set-B types than the second loop's first stage fires";
    second_loop_types = types;
}

// rc_bullet_alloc and rc_bullet_alloc_fine, the allocators of set B (pointers by type from 0x054FA8):
// as set A's, in colour 0x36: type k starts new with its type number, steered for the
// steered types, a 16 x 16 code 0x0200 + k centred on its position and a base speed of
// 8 + k mod 8; the extra word 0. The pointers of 40-63 lead to type 0's descriptor. In
// the whole game's variant for the set-B types the pointers of the types that the
// second loop's first stage fires lead to the descriptors of the variant's types.
void vxm_test_bullet_descriptors_for_bullet_alloc(uint8_t* rom) {
    for (uint32_t k = 0; k < TYPES; ++k) {
        const uint32_t d = DESCRIPTORS + DESCRIPTOR_STEP * k;
        const uint32_t status = BULLET_ALIVE | BULLET_NEW | (steered(k) ? BULLET_STEERED : 0) | k;
        vxm_test_poke32(rom, d + BulletDescriptor::status_attr, status << 16 | 0x3630);
        vxm_test_poke16(rom, d + BulletDescriptor::code, 0x0200 + k);
        vxm_test_poke16(rom, d + BulletDescriptor::sprite_size, 0x0101);
        vxm_test_poke32(rom, d + BulletDescriptor::offsets, 0xFE00FE00);
        vxm_test_poke16(rom, d + BulletDescriptor::speed_base, 8 + k % 8);
        vxm_test_poke16(rom, d + BulletDescriptor::extra, 0);
    }
    for (uint32_t k = 0; k < 64; ++k) {
        uint32_t type = k < TYPES ? k : 0;
        for (size_t i = 0; i < second_loop_types.size(); ++i)
            if (k == VXM_TEST_SECOND_LOOP_FIRED_TYPES[i]) type = second_loop_types[i];
        vxm_test_poke32(rom, BULLET_DESCRIPTORS_B + 4 * k, DESCRIPTORS + DESCRIPTOR_STEP * type);
    }
}

// The set-B frame picker, table 1: frame d shows code 0x0240 + d, the horizontal flip
// for the left half of the circle (as set A's).
void vxm_test_bullet_frames_1_for_bullet_frame_pick_b(uint8_t* rom) {
    for (uint32_t d = 0; d < 32; ++d) {
        vxm_test_poke16(rom, BULLET_FRAMES_1_B + 8 * d, d >= 16 ? 0x0008 : 0);
        vxm_test_poke16(rom, BULLET_FRAMES_1_B + 8 * d + 2, 0x0240 + d);
        vxm_test_poke32(rom, BULLET_FRAMES_1_B + 8 * d + 4, 0);
    }
}

// Table 2: code 0x0260 + d, the picture moved 2 pixels along the axis the direction
// leans to.
void vxm_test_bullet_frames_2_for_bullet_frame_pick_b(uint8_t* rom) {
    for (uint32_t d = 0; d < 32; ++d) {
        const bool across = (d + 4) % 16 < 8;
        vxm_test_poke16(rom, BULLET_FRAMES_2_B + 8 * d, 0);
        vxm_test_poke16(rom, BULLET_FRAMES_2_B + 8 * d + 2, 0x0260 + d);
        vxm_test_poke16(rom, BULLET_FRAMES_2_B + 8 * d + 4, across ? 0 : 128);
        vxm_test_poke16(rom, BULLET_FRAMES_2_B + 8 * d + 6, across ? 128 : 0);
    }
}

// The direction-coded set-B initialisers: each type's nine start codes, 0x0280 + 16 x
// its table's place + j (set A's codes; the types share the pictures). Types 14 and 19
// start on the codes their running routines read from the same tables
// (vxm_test_bullet_codes_for_bullet_update_t10_b).
void vxm_test_bullet_start_codes_for_bullet_init_b(uint8_t* rom) {
    const uint32_t tables[] = {BULLET_T03_CODES_B, BULLET_T04_CODES_B, BULLET_T05_CODES_B, BULLET_T06_CODES_B,
                               BULLET_T08_CODES_B, 0, 0, BULLET_T29_CODES_B,
                               BULLET_T36_CODES_B, BULLET_T37_CODES_B};
    uint32_t place = 0;
    for (const uint32_t t : tables) {
        if (t)
            for (uint32_t j = 0; j < 9; ++j) vxm_test_poke16(rom, t + 2 * j, 0x0280 + 16 * place + j);
        ++place;
    }
}

// rc_bullet_velocity_a and rc_bullet_velocity_b: a speed's block holds the 33 pairs of
// the first octant's 256-step directions 0-32; a direction of an even octant takes the
// pair of its place in the octant, one of an odd octant the mirrored pair (the odd
// octants' fix-ups exchange x and y). The blocks are the movers' (SPEED_PAIR_TABLE).
void vxm_test_vel_offsets_for_bullet_velocity(uint8_t* rom) {
    for (uint32_t table : {BULLET_VEL_OFFSETS_A, BULLET_VEL_OFFSETS_B})
        for (uint32_t d = 0; d < 256; ++d) {
            const uint32_t r = d & 31;
            const uint32_t pair = (d >> 5) & 1 ? 32 - r : r;
            vxm_test_poke16(rom, table + 2 * d, 8 * pair);
        }
}
