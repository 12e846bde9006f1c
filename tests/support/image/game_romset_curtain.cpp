// The block curtain's tables in the synthetic program image (see game_romset.h).
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

// rc_curtain_pass gives each block of grid column c the y speed of word c (1/64 pixel a pass)
// at its set-up: the columns fan out from the middle one, which goes straight.
void vxm_test_y_speeds_for_curtain(uint8_t* rom) {
    for (uint32_t c = 0; c < 15; ++c)
        vxm_test_poke16(rom, CURTAIN_Y_SPEEDS + 2 * c, (uint32_t)(((int32_t)c - 7) * 0x20) & 0xFFFF);
}

// rc_curtain_pass starts the scatter's fade in from white on the first stage with this source
// (a pace word, a range long: 16 blocks from byte 0, the colours' address): the first 16
// default sprite blocks, so that the fade ends on the colours rc_palette_load_default gives.
void vxm_test_fade_source_for_curtain(uint8_t* rom) {
    vxm_test_poke16(rom, CURTAIN_FADE_SOURCE, 0);
    vxm_test_poke32(rom, CURTAIN_FADE_SOURCE + 2, 0x00100000);
    vxm_test_poke32(rom, CURTAIN_FADE_SOURCE + 6, DEFAULT_PALETTE_BLOCKS);
}
