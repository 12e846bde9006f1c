// The program image's sources of the fourth stage's palette pulse. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

// rc_fade_step's pulse on stage 4 (w_stage 4): two type-4 fades, started in turn while no
// fade runs, over colour block 24 of the tile layers' group (as the type-selection
// screen's pulse), one step every second frame: toward the title's flash colours and
// back toward the block's default bank.
void vxm_test_pulse_sources_for_fade_step(uint8_t* rom) {
    const uint32_t block = 1u << 16 | 2u << 10 | 24u << 5;
    vxm_test_poke16(rom, PULSE_SOURCE_B, 1);
    vxm_test_poke32(rom, PULSE_SOURCE_B + 2, block);
    vxm_test_poke32(rom, PULSE_SOURCE_B + 6, TITLE_FLASH_COLOURS);
    vxm_test_poke16(rom, PULSE_SOURCE_A, 1);
    vxm_test_poke32(rom, PULSE_SOURCE_A + 2, block);
    vxm_test_poke32(rom, PULSE_SOURCE_A + 6, DEFAULT_PALETTE_BANKS + 24 * 512);
}
