// The program image's data of large object C's kinds. See game_romset_large_c.h.
#include "support/image/game_romset_large_c.h"

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

// rc_obj_task: each kind's ObjectTypeTable entry and the part-count word in front of
// its init (cells - 1).
// One part.
void vxm_test_shell_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_SHELL_KIND, 0x0336CC, 0x03374C, 0);
}
// Ten cells: the init fills ten records whatever the count says.
void vxm_test_tile_block_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_TILE_BLOCK_KIND, 0x0337EE, 0x033836, 9);
}
// Five and seven explosion pieces.
void vxm_test_blast_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_BLAST_KIND, 0x033C16, 0x033DD2, 4);
}
void vxm_test_blast_e_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_BLAST_E_KIND, 0x035F8E, 0x0361CC, 6);
}

// rc_launched_shell_init: the shell's one long template entry. Status 0xC004: active, taken by the hit
// pass, explosion type 4; attribute 0x3630 (drawn in staging list B); a 16 x 16 sprite
// centred by the offsets 0xFE00; the image's hit points and extra lives.
void vxm_test_template_for_shell_init(uint8_t* rom) {
    const uint32_t at = SHELL_TEMPLATE;
    vxm_test_poke32(rom, at + 0, 0xC0043630);
    vxm_test_poke16(rom, at + 4, VXM_TEST_SHELL_CODE);
    vxm_test_poke16(rom, at + 6, 0x0101);
    vxm_test_poke32(rom, at + 8, 0xFE00FE00);      // +12
    vxm_test_poke32(rom, at + 12, 0);              // +16
    vxm_test_poke32(rom, at + 16, 0);              // +20
    vxm_test_poke32(rom, at + 20, VXM_TEST_SHELL_HIT_POINTS << 16);   // +24 hit points, +26 drift 0
    vxm_test_poke32(rom, at + 24, VXM_TEST_SHELL_EXTRA_LIVES);        // +28..+30 0, +31 extra lives
}

// rc_launched_shell_init: the muzzle flash's codes by w_variant_cycle: the image's three ship variants.
void vxm_test_flash_codes_for_shell_init(uint8_t* rom) {
    for (uint32_t i = 0; i < 3; ++i) vxm_test_poke16(rom, SHELL_FLASH_CODES + 2 * i, VXM_TEST_SHELL_FLASH_CODES[i]);
}

// rc_large_c_tile_block_init: the four start codes; the last lies eight codes before the restart at 0x4000.
void vxm_test_start_codes_for_tile_block_init(uint8_t* rom) {
    for (uint32_t i = 0; i < 4; ++i) vxm_test_poke16(rom, TILE_BLOCK_CODES + 2 * i, VXM_TEST_TILE_BLOCK_CODES[i]);
}
