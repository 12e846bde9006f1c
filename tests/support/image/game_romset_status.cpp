// The status display's edge sprite codes in the synthetic program image (see game_romset.h).
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

// rc_status_sprites_frame steps edge sprite 1 through these fifteen codes from the last
// to the first (edge sprite 2 shows each code + 75): a run of every other code from 401.
void vxm_test_edge_codes_for_status_sprites_frame(uint8_t* rom) {
    for (uint32_t k = 0; k < 15; ++k) vxm_test_poke16(rom, EDGE_SPRITE_CODES + 2 * k, 401 + 2 * k);
}

// rc_status_chain_timer_draw: both bullet sets' byte tables of the chain timer's bar,
// one table for both: a step of the bar every 16 frames left, the chain-timer cap of the
// image (0x80) at step 8, and the rest of the byte range held there.
void vxm_test_timer_codes_for_status_chain_timer_draw(uint8_t* rom) {
    constexpr uint32_t kTimerCodes = 0x0DF000;
    for (uint32_t t = 0; t < 0x100; ++t) vxm_test_poke8(rom, kTimerCodes + t, t < 0x80 ? t / 16 : 8);
    for (uint32_t set = 0; set < 2; ++set) vxm_test_poke32(rom, STATUS_TIMER_TABLE + 4 * set, kTimerCodes);
}
