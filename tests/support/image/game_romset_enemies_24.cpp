// The program image's tables of the group-2 enemy types built so far: the ground
// emplacement that opens and fires bursts and the three-part turret with sweeping
// volleys. See game_romset.h. Their kinds are the image's choice.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kEmplacementInit = 0x0136C2, kEmplacementUpdate = 0x01373A;
constexpr uint32_t kEmplacementBlock = 0x0136F6, kEmplacementTemplate = 0x01370C;
constexpr uint32_t kEmplacementOffsets = 0x013A2E;
constexpr uint32_t kTurretInit = 0x013DF6, kTurretUpdate = 0x013EEA;
constexpr uint32_t kTurretMirror = 0x013E78, kTurretTemplate = 0x013E84;

// A long part entry: colour 0x39, `code` 32 x 32 centred on the offsets `offsets`, a hit
// box of 32 x 32 on it, `hp_bytes` (hit points, then the two bytes +26/+27) and the long
// +28.
void long_entry(uint8_t* rom, uint32_t at, uint16_t code, uint32_t offsets, uint32_t hp_bytes, uint32_t last) {
    vxm_test_poke32(rom, at, 0xC0003900);
    vxm_test_poke16(rom, at + 4, code);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, offsets);
    vxm_test_poke32(rom, at + 12, 0xFC000400);
    vxm_test_poke32(rom, at + 16, 0xFC000400);
    vxm_test_poke32(rom, at + 20, hp_bytes);
    vxm_test_poke32(rom, at + 24, last);
}

}  // namespace

// rc_obj_task: the ObjectTypeTable entries (one part each).
void vxm_test_group2_kinds_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_EMPLACEMENT_KIND, kEmplacementInit, kEmplacementUpdate, 0);
    vxm_test_put_object_kind(rom, VXM_TEST_TURRET3_KIND, kTurretInit, kTurretUpdate, 2);
}

// rc_0136c2: the emplacement's set-up block: a wait of 0x40 frames and 0x60 after each
// cycle, the other three quadrants 32 pixels right, below and both of the first, a
// first burst 9 frames after opening, twelve bursts a phase.
void vxm_test_block_for_emplacement_init(uint8_t* rom) {
    const uint8_t block[22] = {0, 0, 0x40, 0x60, 0x00, 0x00, 0xF8, 0x00, 0xF8, 0x00, 0x00, 0x00,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x0C, 0x00, 0x00};
    for (uint32_t i = 0; i < 22; ++i) vxm_test_poke8(rom, kEmplacementBlock + i, block[i]);
}

// rc_0136c2 (through rc_part_setup): the emplacement's one long entry, colour 0x39, the
// closed picture, a 64 x 64 hit box, 0x600 hit points; an empty spawn list.
void vxm_test_template_for_emplacement_init(uint8_t* rom) {
    vxm_test_poke32(rom, kEmplacementTemplate, 0xC0003900);
    vxm_test_poke16(rom, kEmplacementTemplate + 4, 0x9435);
    vxm_test_poke16(rom, kEmplacementTemplate + 6, 0x0101);
    vxm_test_poke32(rom, kEmplacementTemplate + 8, 0xF800F800);
    vxm_test_poke32(rom, kEmplacementTemplate + 12, 0xF8000800);
    vxm_test_poke32(rom, kEmplacementTemplate + 16, 0xF8000800);
    vxm_test_poke32(rom, kEmplacementTemplate + 20, 0x06000000);
    vxm_test_poke32(rom, kEmplacementTemplate + 24, 0);
    vxm_test_poke16(rom, kEmplacementTemplate + 28, 0x8000);
}

// rc_01373a: the seven muzzles of a burst, in a row across the emplacement's front.
void vxm_test_offsets_for_emplacement_burst(uint8_t* rom) {
    for (uint32_t k = 0; k < 7; ++k)
        vxm_test_poke32(rom, kEmplacementOffsets + 4 * k, ((0xFD00u + 0x100 * k) & 0xFFFF) << 16 | 0x0400);
}

// rc_013df6 (through rc_part_setup): the turret's three long entries: the body, two
// steps from open; the second part with the life 0x0400; the third with the sweep steps
// +4 and -3 and the starting directions 0x80 and 0x90. An empty spawn list.
void vxm_test_template_for_turret3_init(uint8_t* rom) {
    long_entry(rom, kTurretTemplate, 0x95AD, 0xF800F800, 0x7FFF0000, 0);
    long_entry(rom, kTurretTemplate + 28, 0x95C0, 0xF8000000, 0x7FFF0000, 0x04000000);
    long_entry(rom, kTurretTemplate + 56, 0x95C4, 0x0000F800, 0x7FFF04FD, 0x80900000);
    vxm_test_poke16(rom, kTurretTemplate + 84, 0x8000);
}

// rc_013df6: the mirrored offsets of parts 0 and 1 and the mirrored boxes of parts 1 and 2.
void vxm_test_mirror_for_turret3_init(uint8_t* rom) {
    vxm_test_poke16(rom, kTurretMirror, 0x0000);
    vxm_test_poke16(rom, kTurretMirror + 2, 0xF800);
    vxm_test_poke32(rom, kTurretMirror + 4, 0xFC000400);
    vxm_test_poke32(rom, kTurretMirror + 8, 0xFC000400);
}

// The pictures of the emplacement (closed 0x9435 to open 0x9507, 30 apart, the last one
// taking the 16 codes after it) and of the three-part turret (its closed-to-open run
// 0x9585-0x95BD and the two side parts' codes), framed squares as the panel sprites are.
void vxm_test_sprites_for_group2_guns(VxmTestRomset* set) {
    vxm_test_framed_sprites(set, 0x9435, 0x9507 + 16);
    vxm_test_framed_sprites(set, 0x9585, 0x95BD + 8);
    vxm_test_framed_sprites(set, 0x95C0, 0x95C8);
}
