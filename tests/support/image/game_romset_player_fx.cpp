// The tables of the players' effect pools in the synthetic program image. See
// game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

// rc_pool_cf16_init: the type table and the eight templates (attribute low byte 0x10,
// 16 x 16 pictures drawn 8 pixels up and left of the cell's position). Types 0 and 3
// start two codes below the end of their life (0x1E97); type 1 flashes from 0x1C00,
// type 2 counts down from 0x1C40; the sparks' codes come from their own table.
void vxm_test_fx_templates_for_pool_cf16_init(uint8_t* rom) {
    const uint16_t codes[8] = {0x1E95, 0x1C00, 0x1C40, 0x1E95, 0x1D00, 0x1D00, 0x1D00, 0x1D00};
    for (uint32_t t = 0; t < 8; ++t) {
        const uint32_t at = PLAYER_FX_TEMPLATES + 10 * t;
        vxm_test_poke32(rom, PlayerFxTypeTable + 4 * t, at);
        vxm_test_poke16(rom, at, 0x0010);
        vxm_test_poke16(rom, at + 2, codes[t]);
        vxm_test_poke16(rom, at + 4, 0x0101);
        vxm_test_poke16(rom, at + 6, 0xFE00);
        vxm_test_poke16(rom, at + 8, 0xFE00);
    }
}

// rc_pool_cf16_init, types 4-7: the code and the timer word of a spark are read 30 bytes
// apart from one run of words, so each word is both a first code (0x1D00-0x1D03) and a
// timer (29 steps a group, 0-3 groups). The run starts behind the type table, which the
// lowest indices of the code table read instead.
void vxm_test_spark_words_for_pool_cf16_init(uint8_t* rom) {
    for (uint32_t at = PlayerFxTypeTable + 32, k = 0; at < PLAYER_FX_SPARK_TIMERS + 256; at += 2, ++k)
        vxm_test_poke16(rom, at, 0x1D00 | (k & 3));
}

// rc_fx_random_dir: 64 base directions, every one once.
void vxm_test_fx_dirs_for_fx_random_dir(uint8_t* rom) {
    for (uint32_t i = 0; i < 64; ++i) vxm_test_poke8(rom, PLAYER_FX_DIRS + i, (i * 29 + 7) & 63);
}
