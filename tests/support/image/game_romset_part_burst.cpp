// The part burst's table in the synthetic program image. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

// rc_part_burst: one byte per pass counter 10 down to 0, read as byte +14 (the first
// explosion flags: kind in the low four bits) of that pass's effect tasks. Three passes
// (counters 8, 5 and 2) start nothing, so a burst starts eleven tasks: the first, eight
// passes, the second task of pass 3 and the last.
void vxm_test_burst_table_for_part_burst(uint8_t* rom) {
    const uint8_t table[11] = {0x0C, 0x0E, 0x80, 0x0D, 0x0B, 0x80, 0x0C, 0x0E, 0x80, 0x0D, 0x0B};
    for (uint32_t i = 0; i < sizeof table; ++i) vxm_test_poke8(rom, PART_BURST_TABLE + i, table[i]);
}
