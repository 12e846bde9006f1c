// The code-offset tables of the table-walk bullet types of both sets in the synthetic
// program image. See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// Six code offsets: walked backwards (types 31, 33, 35, 39) the bullet pulses through
// 1, 2, 3, 2, 1 and its base code, forwards (type 32) the other way round.
constexpr uint16_t kPulse[6] = {0, 1, 2, 3, 2, 1};

void put_pulse(uint8_t* rom, uint32_t table) {
    for (uint32_t k = 0; k < 6; ++k) vxm_test_poke16(rom, table + 2 * k, kPulse[k]);
}

}  // namespace

// rc_bullet_update_t31_a, rc_bullet_update_t33_a, rc_bullet_update_t35_a and rc_bullet_update_t32_a (set A's types 31, 32, 33, 35, 39).
void vxm_test_bullet_phase_table_for_bullet_table_walk_a(uint8_t* rom) { put_pulse(rom, BULLET_PHASE_TABLE_A); }

// rc_bullet_update_t31_b, rc_bullet_update_t32_b, rc_bullet_update_t33_b and rc_bullet_update_t35_b (set B's types 31, 32, 33, 35, 39).
void vxm_test_bullet_phase_table_for_bullet_table_walk_b(uint8_t* rom) { put_pulse(rom, BULLET_PHASE_TABLE_B); }
