// The program image's tables of the enemy library: the stage distances of the shooters'
// proximity test and the object-table type that the type-0x93 spawn block starts. Task
// kind 0xB3, which the library's task start launches, is the weaving body's
// (game_romset_enemies_31.cpp). The library's steering reads the stick directions of
// the ships (STICK_DIRS, vxm_test_stick_dirs_for_ship_move). See game_romset.h.
#include <cstdint>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// The drifting object-table explosion: its init and its update.
constexpr uint32_t kDriftInit = 0x05432E, kDriftUpdate = 0x0543E6;

}  // namespace

// rc_near_player_check: a present player nearer than 48 pixels on the first stage keeps
// a shooter from firing, 8 pixels more on each later one (the seventh word past the
// stages' six).
void vxm_test_near_distances_for_near_player_check(uint8_t* rom) {
    for (uint32_t st = 0; st < 7; ++st) vxm_test_poke16(rom, STAGE_NEAR_DISTANCES + 2 * st, 0x0C00 + 0x0200 * st);
}

// rc_objtab_spawn: ObjectTypeTable entry of type 0x93. Which object the game gives that
// type is the ROM set's; this image's choice is the drifting object-table explosion, so
// a released block shows as an explosion that drifts off.
void vxm_test_type93_for_objtab_spawn(uint8_t* rom) {
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_TYPE93, kDriftInit);
    vxm_test_poke32(rom, ObjectTypeTable + 8 * VXM_TEST_TYPE93 + 4, kDriftUpdate);
}

