// The program image's tables of the shadowed gunships (types 1-3 of the third enemy
// group): their kinds, templates, muzzles, shadow and overlay codes, and the frame-16
// tables of the direction lookup their shadows use. See game_romset.h.
//
// Kind 0x21 runs type 3, as the mirroring by kind asks. Kind 0x20 is the image's
// carrier, so types 1 and 2 run here under kinds of the image's choice, which do not
// mirror; so does type 3's second kind.
#include <cmath>
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit1 = 0x0167F2, kUpdate1 = 0x016870;
constexpr uint32_t kInit2 = 0x016AF2, kUpdate2 = 0x016B68;
constexpr uint32_t kInit3 = 0x016DEA, kUpdate3 = 0x016E28;
constexpr uint32_t kBodyCodes = 0x8000, kShadowCodes = 0x8030, kOverlayCodes = 0x8040;

// A long part entry: status 0xA1, `colour`, priority bits 0x30 (drawn into staging list
// B when exploding), the first body frame, 32 x 32 centred, a hit box of 32 x 32, the
// hit points, speed and direction `hp_speed_dir` and the long +28 `last` (the fire
// countdown and reload, then the word +30 and the motion flags).
void put_gunship(uint8_t* rom, uint32_t at, uint32_t colour, uint32_t hp_speed_dir, uint32_t last) {
    vxm_test_poke32(rom, at, 0xA1000030 | colour << 8);
    vxm_test_poke16(rom, at + 4, kBodyCodes);
    vxm_test_poke16(rom, at + 6, 0x0202);
    vxm_test_poke32(rom, at + 8, 0xFC00FC00);
    vxm_test_poke32(rom, at + 12, 0x04000400);
    vxm_test_poke32(rom, at + 16, 0x04000400);
    vxm_test_poke32(rom, at + 20, hp_speed_dir);
    vxm_test_poke32(rom, at + 24, last);
}

// Muzzle n of the unflipped frames lies 16 pixels out along the frame's direction, n
// sixteenths of a turn (x = cos, y = sin, raster axes).
void put_muzzles(uint8_t* rom, uint32_t at) {
    for (uint32_t n = 0; n < 9; ++n) {
        const double a = 2 * 3.14159265358979323846 * n / 16.0;
        const uint16_t dx = (uint16_t)(int16_t)std::lround(0x400 * std::cos(a));
        const uint16_t dy = (uint16_t)(int16_t)std::lround(0x400 * std::sin(a));
        vxm_test_poke32(rom, at + 4 * n, (uint32_t)dx << 16 | dy);
    }
}

void put_codes(uint8_t* rom, uint32_t at, uint32_t first, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) vxm_test_poke16(rom, at + 2 * i, first + i);
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entries (one part each).
void vxm_test_gunship_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_GUNSHIP1_KIND, kInit1, kUpdate1, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_GUNSHIP2_KIND, kInit2, kUpdate2, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_GUNSHIP3_MIRRORED_KIND, kInit3, kUpdate3, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_GUNSHIP3_KIND, kInit3, kUpdate3, 0);
}

// rc_part_setup, from type 1's init: colour 0x00, 3 hit points, heading 0x20; the first
// shot's countdown 0x10 and a reload of 0x30.
void vxm_test_template_for_gunship1_init(uint8_t* rom) { put_gunship(rom, GUNSHIP1_TEMPLATE, 0x00, 0x00030020, 0x10300000); }

// rc_part_setup, from type 2's init: colour 0x34, 3 hit points (its init sets the fire
// bytes).
void vxm_test_template_for_gunship2_init(uint8_t* rom) { put_gunship(rom, GUNSHIP2_TEMPLATE, 0x34, 0x00030020, 0); }

// rc_part_setup, from type 3's init: colour 0x2C, 5 hit points, speed 0x10 (its path's
// script sets its own), a countdown 0x20 and a reload of 0x40.
void vxm_test_template_for_gunship3_init(uint8_t* rom) { put_gunship(rom, GUNSHIP3_TEMPLATE, 0x2C, 0x00051020, 0x20400000); }

// rc_shadowed_gunship_1_update, rc_shadowed_gunship_2_update, rc_shadowed_gunship_3_update: the muzzles of the nine body frames.
void vxm_test_muzzles_for_gunship1_update(uint8_t* rom) { put_muzzles(rom, GUNSHIP1_MUZZLES); }
void vxm_test_muzzles_for_gunship2_update(uint8_t* rom) { put_muzzles(rom, GUNSHIP2_MUZZLES); }
void vxm_test_muzzles_for_gunship3_update(uint8_t* rom) { put_muzzles(rom, GUNSHIP3_MUZZLES); }

// The same updates: the five shadow codes and the four overlay codes, shared by the
// three types' tables.
void vxm_test_shadows_for_gunship_updates(uint8_t* rom) {
    for (uint32_t at : {GUNSHIP1_SHADOWS, GUNSHIP2_SHADOWS, GUNSHIP3_SHADOWS}) put_codes(rom, at, kShadowCodes, 5);
}
void vxm_test_overlays_for_gunship_updates(uint8_t* rom) {
    for (uint32_t at : {GUNSHIP1_OVERLAYS, GUNSHIP2_OVERLAYS, GUNSHIP3_OVERLAYS}) put_codes(rom, at, kOverlayCodes, 4);
}

// rc_dir_to_frame16: sectors 9-15 (the lower half of the turn) add the flip in y to the
// caller's byte; the word of sector k is the byte offset of the frame's shadow, two
// frames a shadow (frame n = k, or 16 - k past the half turn).
void vxm_test_flips_for_dir_to_frame16(uint8_t* rom) {
    for (uint32_t k = 0; k < 16; ++k) vxm_test_poke8(rom, FRAME16_BYTES + k, k > 8 ? 0x04 : 0x00);
}
void vxm_test_offsets_for_dir_to_frame16(uint8_t* rom) {
    for (uint32_t k = 0; k < 16; ++k) {
        const uint32_t n = k <= 8 ? k : 16 - k;
        vxm_test_poke16(rom, FRAME16_WORDS + 2 * k, 2 * (n / 2));
    }
}
