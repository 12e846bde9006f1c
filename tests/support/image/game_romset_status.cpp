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
