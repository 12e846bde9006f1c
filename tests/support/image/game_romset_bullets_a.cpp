// Set A's enemy-bullet tables of the synthetic program image: the type descriptors that
// the fire entries copy, and the frame, direction and start-code tables of the type
// initialisers. See game_romset.h.
#include <cstdint>

#include "s15_bullets.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// The 40 descriptors, 14 bytes each, just behind their pointer table.
constexpr uint32_t DESCRIPTORS = BULLET_DESCRIPTORS_A + 64 * 4;
constexpr uint32_t DESCRIPTOR_BYTES = 14;
constexpr uint32_t TYPES = 40;

// The types whose bullets are steered (moved by speed and direction, their routine
// called by the processor).
bool steered(uint32_t type) {
    return type == 10 || type == 14 || type == 15 || type == 16 || type == 19 || type == 20 || type == 23;
}

// The image's variant for the set-A bullet types (vxm_test_set_volley_bullet_types).
uint32_t volley_first_type;

}  // namespace

void vxm_test_set_volley_bullet_types(uint32_t first) { volley_first_type = first; }

// rc_bullet_fire and the seven other fire entries, set A (pointers by type from
// 0x05104E): type k starts new (first run) with its type number, steered for the
// steered types, in colour 0x35 with a 16 x 16 code 0x0200 + k centred on its position,
// and a base speed of 8 + k mod 8. The pointers of 40-63 lead to type 0's descriptor,
// so a type above 39 fires a type-0 bullet. In the variant for the bullet types the
// pointers of types 0 and 1 lead to the descriptors of the variant's two types.
void vxm_test_bullet_descriptors_for_bullet_fire_a(uint8_t* rom) {
    for (uint32_t k = 0; k < TYPES; ++k) {
        const uint32_t d = DESCRIPTORS + DESCRIPTOR_BYTES * k;
        const uint32_t status = BULLET_ALIVE | BULLET_NEW | (steered(k) ? BULLET_STEERED : 0) | k;
        vxm_test_poke32(rom, d + BulletDescriptor::status_attr, status << 16 | 0x3530);
        vxm_test_poke16(rom, d + BulletDescriptor::code, 0x0200 + k);
        vxm_test_poke16(rom, d + BulletDescriptor::sprite_size, 0x0101);
        vxm_test_poke32(rom, d + BulletDescriptor::offsets, 0xFE00FE00);
        vxm_test_poke16(rom, d + BulletDescriptor::speed_base, 8 + k % 8);
    }
    for (uint32_t k = 0; k < 64; ++k) {
        const uint32_t type = k < 2 && volley_first_type ? volley_first_type + k : k < TYPES ? k : 0;
        vxm_test_poke32(rom, BULLET_DESCRIPTORS_A + 4 * k, DESCRIPTORS + DESCRIPTOR_BYTES * type);
    }
}

// rc_bullet_frame_pick_a, table 1 (the first frame of most plain types): frame d shows
// code 0x0240 + d where the bullet is, the horizontal flip for the left half of the
// circle.
void vxm_test_bullet_frames_1_for_bullet_frame_pick_a(uint8_t* rom) {
    for (uint32_t d = 0; d < 32; ++d) {
        vxm_test_poke16(rom, BULLET_FRAMES_1_A + 8 * d, d >= 16 ? 0x0008 : 0);
        vxm_test_poke16(rom, BULLET_FRAMES_1_A + 8 * d + 2, 0x0240 + d);
        vxm_test_poke32(rom, BULLET_FRAMES_1_A + 8 * d + 4, 0);
    }
}

// rc_bullet_frame_pick_a, table 2: code 0x0260 + d, the picture moved 2 pixels along
// the axis the direction leans to.
void vxm_test_bullet_frames_2_for_bullet_frame_pick_a(uint8_t* rom) {
    for (uint32_t d = 0; d < 32; ++d) {
        const bool across = (d + 4) % 16 < 8;
        vxm_test_poke16(rom, BULLET_FRAMES_2_A + 8 * d, 0);
        vxm_test_poke16(rom, BULLET_FRAMES_2_A + 8 * d + 2, 0x0260 + d);
        vxm_test_poke16(rom, BULLET_FRAMES_2_A + 8 * d + 4, across ? 0 : 128);
        vxm_test_poke16(rom, BULLET_FRAMES_2_A + 8 * d + 6, across ? 128 : 0);
    }
}

// The direction-coded set-A initialisers (types 3-6, 8, 14, 18-20, 29, 36, 37): the 32
// directions share out the nine codes of a start-code table, d * 9 / 32.
void vxm_test_bullet_dir_frame_index_for_bullet_init_a(uint8_t* rom) {
    for (uint32_t d = 0; d < 32; ++d) vxm_test_poke16(rom, BULLET_DIR_FRAME_INDEX_A + 2 * d, 2 * (d * 9 / 32));
}

// Set-A types 29 and 36: the vertical flip for the lower half of the circle.
void vxm_test_bullet_dir_flips_for_bullet_init_a(uint8_t* rom) {
    for (uint32_t d = 0; d < 32; ++d) vxm_test_poke16(rom, BULLET_DIR_FLIPS_A + 2 * d, d >= 8 && d < 24 ? 0x0004 : 0);
}

// The direction-coded set-A initialisers: each type's nine start codes, 0x0280 + 16 x
// its table's place + j.
void vxm_test_bullet_start_codes_for_bullet_init_a(uint8_t* rom) {
    const uint32_t tables[] = {BULLET_T03_CODES_A, BULLET_T04_CODES_A, BULLET_T05_CODES_A, BULLET_T06_CODES_A,
                               BULLET_T08_CODES_A, BULLET_T14_CODES_A, BULLET_T19_CODES_A, BULLET_T29_CODES_A,
                               BULLET_T36_CODES_A, BULLET_T37_CODES_A};
    uint32_t place = 0;
    for (const uint32_t t : tables) {
        for (uint32_t j = 0; j < 9; ++j) vxm_test_poke16(rom, t + 2 * j, 0x0280 + 16 * place + j);
        ++place;
    }
}
