// The picture records of the long (type 9) and bursting (type 13) bullets of both sets in
// the synthetic program image: 8 bytes each (code, size, off_x, off_y). See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// Record k: `code` + k, `size`, and the offsets that centre it on the bullet.
void pictures(uint8_t* rom, uint32_t table, uint32_t count, uint32_t code, uint32_t size) {
    const uint32_t w = size >> 8, h = size & 0xFF;
    const uint32_t offsets = (uint32_t)(uint16_t)(-(int)(w * 512)) << 16 | (uint16_t)(-(int)(h * 512));
    for (uint32_t k = 0; k < count; ++k) {
        vxm_test_poke16(rom, table + 8 * k, code + k);
        vxm_test_poke16(rom, table + 8 * k + 2, size);
        vxm_test_poke32(rom, table + 8 * k + 4, offsets);
    }
}

}  // namespace

// rc_bullet_update_t09_b and rc_bullet_update_t09_a (the long bullet's lead-in, offsets 8 to 48 read):
// seven 2 x 2 pictures from 0x8520, in both sets.
void vxm_test_bullet_t09_flash_for_bullet_update_t09(uint8_t* rom) {
    pictures(rom, BULLET_T09_FLASH_B, 7, 0x8520, 0x0202);
    pictures(rom, BULLET_T09_FLASH, 7, 0x8520, 0x0202);
}

// rc_bullet_update_t13_b and rc_bullet_update_t13_a (the bursting bullet's sequence, records 0 to 25):
// 26 2 x 2 pictures from 0x8540, in both sets.
void vxm_test_bullet_t13_frames_for_bullet_update_t13(uint8_t* rom) {
    pictures(rom, BULLET_T13_FRAMES_B, 26, 0x8540, 0x0202);
    pictures(rom, BULLET_T13_FRAMES, 26, 0x8540, 0x0202);
}
