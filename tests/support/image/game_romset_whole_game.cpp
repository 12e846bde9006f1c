// The whole game's variant of the program image: the thirteen stages' spawn lists, each
// with the carrier and the stage's large object, and the set with the EEPROM that gives
// a game the most ships. See game_romset.h.
//
// What was chosen so that a scripted bot plays the whole game through, and why:
// - No enemy rows, volleys or muster: the first stage's volleys take a standing ship's
//   ships long before its large object comes.
// - The ship's hit box is a point (vxm_test_player_tables_for_player_tasks): the large
//   objects' bullets, aimed or not, pass by it, and only a part's box that covers the
//   ship's very point takes a ship. The second loop is reached only by a player who has
//   not continued in the first (the end-of-loop task's loop test), and the last stage's
//   ship conversion only pays for ships that are left; a bot that sweeps the screen
//   through thirteen fights would otherwise lose its ships long before.
// - Five ships (setting byte 0, VXM_TEST_WHOLE_GAME_SETTINGS): room for the parts that
//   run over the ship (B's, which comes down the screen again and again, takes some on
//   the second loop's fourth stage).
// - Each stage's large object starts at counter value kTrigger on its own path (the
//   start its variant's run has), where the ship's sweep (e2e_scenarios.h) meets it. The
//   strengths are the objects' own: the sweep beats each in 5,000 to 20,000 frames.
// - On the second loop's last stage (w_stage 6) the path start reads its tables one long
//   past their six stages' entries, into its own code in the game: the path builder
//   (vxm_test_paths_for_motion_path_start) writes that code word as the plain image has
//   it, 0, so the carrier's path starts from the same (unmapped) place with every fill.
//   The stage keeps B, which starts no path itself; another object would not help, since
//   the carrier, which every list starts first, takes the path start on every stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/image/game_romset.h"
#include "support/image/game_romset_large_b.h"
#include "support/image/game_romset_large_cd.h"
#include "support/image/game_romset_large_e.h"
#include "support/program_rom.h"
#include "support/test_tmpdir.h"
#include "vxm_wram.h"

namespace {

bool whole_game = false;

constexpr int kLoopStages = 13;          // loop index 0-5: first loop; 6-12: the second
constexpr uint32_t kTrigger = 20;
// Thirteen lists of three entries (the carrier, the object, the closing entry), in the
// demo pool's room between the two strip lists.
constexpr uint32_t WHOLE_GAME_LISTS = VXM_TEST_DEMO_POOL + 0x3A00;
constexpr uint32_t kListBytes = 0x18;

// The large objects whose bot game runs to their defeat, as their variants' rows give
// them (game_romset_large_*.cpp, e2e_scenarios.h).
VxmTestEnemyRow row_a() {
    return {VXM_TEST_TYPE_A_KIND, kTrigger, 0xC0, 0x58002800, {0xC0, 0x10, 0x20, 0x70, 0x84, 0x01, 0x40, 0x00}};
}
VxmTestEnemyRow row_b() { return {VXM_TEST_LARGE_B_KIND, kTrigger, 0xC0, 0x6C001E00, {0x00, 0x00}}; }
VxmTestEnemyRow row_c() {
    return {VXM_TEST_LARGE_C_KIND, kTrigger, 0x80, 0x54002800, {0xC0, 0x10, 0x20, 0x40, 0x40, 0x00}};
}
VxmTestEnemyRow row_e() {
    return {VXM_TEST_LARGE_E_KIND, kTrigger, 0xC0, 0x58002800, {0xC0, 0x10, 0x20, 0x70, 0x40, 0x00}};
}

}  // namespace

void vxm_test_set_whole_game(bool on) { whole_game = on; }
bool vxm_test_whole_game() { return whole_game; }

// The stages' large objects by loop index: the image's choice (the game's data names no
// stage's object), the four whose fights run to their defeat: A, E and C in turn, B on the
// second loop's fourth and last stages. Large objects F, G and H take stages here once
// their runs beat them (a row function each, as row_a).
const std::vector<VxmTestEnemyRow>& vxm_test_whole_game_rows() {
    static const std::vector<VxmTestEnemyRow> none;
    static const std::vector<VxmTestEnemyRow> rows = {row_a(), row_e(), row_c(), row_a(), row_e(), row_c(), row_a(),
                                                      row_e(), row_c(), row_b(), row_e(), row_c(), row_b()};
    return whole_game ? rows : none;
}

// rc_spawn_scheduler: list k (4 x w_stage, + 24 in the second loop: k = the loop index)
// starts the carrier at the stage's first counter value, as the plain lists do, then the
// stage's large object on its path (the k-th after the enemy rows'), then the closing
// entry, whose trigger the counter never reaches.
void vxm_test_whole_game_spawn_lists(uint8_t* rom) {
    const uint32_t first_path = 1 + (uint32_t)vxm_test_enemy_rows().size();
    for (int k = 0; k < kLoopStages; ++k) {
        const VxmTestEnemyRow& row = vxm_test_whole_game_rows()[(size_t)k];
        const uint32_t at = WHOLE_GAME_LISTS + kListBytes * (uint32_t)k;
        vxm_test_poke32(rom, at, 0x00000000);
        vxm_test_poke32(rom, at + 4, VXM_TEST_CARRIER_KIND << 24 | 0x40u << 16 | VXM_TEST_CARRIER_PATH);
        vxm_test_poke16(rom, at + 8, row.trigger);
        vxm_test_poke16(rom, at + 10, 0);
        vxm_test_poke32(rom, at + 12, row.kind << 24 | (row.obj_flags & 0xFF) << 16 | (first_path + (uint32_t)k));
        vxm_test_poke16(rom, at + 16, 0x7FFF);
        vxm_test_poke32(rom, SPAWN_LIST_TABLE + 4 * (uint32_t)k, at);
    }
}

std::string vxm_test_game_romset_whole_game(int fill, uint32_t fill_from) {
    VxmTestRomset set;
    vxm_test_set_enemy_rows(false);
    vxm_test_set_whole_game(true);
    vxm_test_game_romset(&set);
    if (fill) vxm_test_romset_set_program(&set, vxm_test_game_program_filled(fill, fill_from).data());
    vxm_test_set_whole_game(false);
    vxm_test_set_enemy_rows(true);
    vxm_test_romset_data(&set, "eeprom-vexmoor.bin") = vxm_test_game_eeprom(0x00, VXM_TEST_WHOLE_GAME_SETTINGS);
    const std::string dir = vxm_test_tmpdir("game-romset-whole-game" + (fill ? "-" + std::to_string(fill) : std::string())) + "/set";
    if (!vxm_test_romset_write(dir, set)) ADD_FAILURE() << "cannot write " << dir;
    return dir;
}
