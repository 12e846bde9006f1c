// The whole game's variant of the program image: the thirteen stages' spawn lists, each
// with the carrier, the stage's enemy rows and the stage's large object, and the set with
// the EEPROM that gives a game the most ships. See game_romset.h.
//
// What was chosen so that a scripted bot plays the whole game through, and why:
// - Not the plain first stage's enemy rows, volleys or muster: the first stage's volleys
//   take a standing ship's ships long before its large object comes. A stage's own rows
//   are the enemy types that the plain stage never starts, a few at a time, each before
//   the large object's trigger, where they leave the fights' course as it was.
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
//   strengths are the objects' own: the sweep beats each in 1,000 to 20,000 frames.
// - F's end sets no defeat flags; the kind it starts then (game_romset_large_h.cpp) is H
//   on this variant, whose defeat ends F's stage. H's time limit is shorter here, so that
//   it runs out (a defeat, with the ship alive) before H's later volleys meet the sweep,
//   and H starts weak, in its last attack state, whose star passes the ship's point.
// - On the second loop's last stage (w_stage 6) the path start reads its tables one long
//   past their six stages' entries, into its own code in the game: the path builder
//   (vxm_test_paths_for_motion_path_start) writes that code word as the plain image has
//   it, 0, so the carrier's path starts from the same (unmapped) place with every fill.
//   The stage keeps B, which starts no path itself; another object would not help, since
//   the carrier, which every list starts first, takes the path start on every stage.
#include <gtest/gtest.h>

#include <algorithm>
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
// Thirteen lists (the carrier, the stage's enemy rows, the object, the closing entry), in
// the demo pool's clear room.
constexpr uint32_t WHOLE_GAME_LISTS = VXM_TEST_DEMO_POOL + 0x6000;
constexpr uint32_t WHOLE_GAME_LISTS_END = VXM_TEST_DEMO_POOL + 0x8E00;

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
VxmTestEnemyRow row_f() { return {VXM_TEST_LARGE_F_KIND, kTrigger, 0x80, 0x38001C40, {0x00}}; }
VxmTestEnemyRow row_g() { return {VXM_TEST_LARGE_G_KIND, kTrigger, 0x80, 0x38001E00, {0x00}}; }

// The enemy types that the plain first stage's rows never start, each on one stage before
// its large object's trigger (the image's choice), so the fights keep their course. Not
// the kinds that read fields their starter's spawn block gives them (the looping effect's
// parent and offset, the side opener's copy's script and start position): a spawn list's
// start leaves those fields as the slot's last task left them, and the types follow them
// into unmapped memory. The looping effect runs on its own variant of the image
// (vxm_test_game_romset_with_loop_effect_launches); the copy belongs to a side opener
// killed while it emerges.
struct StageRow {
    int stage;   // the loop index
    VxmTestEnemyRow row;
};
const std::vector<StageRow>& stage_rows() {
    static const std::vector<StageRow> rows = {
        // The first stage: the path shooter and the turret base stand on the ground near
        // the high-x edge, as the plain stage's rows put them; layer 1 carries them out
        // before the object comes.
        {0, {VXM_TEST_PATH_SHOOTER_KIND, 4, 0x01, 0x4C002A00, {0x00, 0x00}}},
        {0, {VXM_TEST_TURRET_BASE_KIND, 6, 0x01, 0x44002A00, {0x40, 0x00}}},
        // The second stage: the steered hatch gunner and the splitting flyer from the
        // high-x edge, as the plain stage's rows start them.
        {1, {VXM_TEST_HATCH_STEERED_KIND, 4, 0x00, 0x28001E00, {0x40, 0x00}}},
        {1, {VXM_TEST_HALVES_KIND, 6, 0x01, 0x48001000, {0xC0, 0x08, 0x20, 0x00}}},
        // The fourth stage: the straight mover, the accelerating object and the drifting
        // animation, which the plain stage starts only as children, from the high-x edge.
        {3, {VXM_TEST_STRAIGHT_MOVER_KIND, 4, 0x00, 0x58002000, {0x00, 0x00}}},
        {3, {VXM_TEST_ACCEL_OBJECT_KIND, 6, 0x00, 0x58001800, {0x00, 0x00}}},
        {3, {VXM_TEST_DRIFT_ANIM_KIND, 8, 0x00, 0x58002800, {0x00, 0x00}}},
        // The fifth stage: the fan unit's follow-up, which the plain stage starts only from
        // its parent, on its parent's path.
        {4, {VXM_TEST_FAN_FOLLOW_KIND, 6, 0x01, 0x48002000, {0xC0, 0x08, 0x20, 0x00}}},
    };
    return rows;
}

}  // namespace

void vxm_test_set_whole_game(bool on) { whole_game = on; }
bool vxm_test_whole_game() { return whole_game; }

// The stages' large objects by loop index: the image's choice (the game's data names no
// stage's object): A, E and C in turn, G on the second loop's second stage, B on its
// fourth and last, F (then H) on its sixth. The stages' enemy rows follow the thirteen
// objects' (their paths come after the objects').
const std::vector<VxmTestEnemyRow>& vxm_test_whole_game_rows() {
    static const std::vector<VxmTestEnemyRow> none;
    static const std::vector<VxmTestEnemyRow> rows = [] {
        std::vector<VxmTestEnemyRow> all = {row_a(), row_e(), row_c(), row_a(), row_e(), row_c(), row_a(),
                                            row_g(), row_c(), row_b(), row_e(), row_f(), row_b()};
        for (const StageRow& s : stage_rows()) all.push_back(s.row);
        return all;
    }();
    return whole_game ? rows : none;
}

// rc_spawn_scheduler: list k (4 x w_stage, + 24 in the second loop: k = the loop index)
// starts the carrier at the stage's first counter value, as the plain lists do, then the
// stage's enemy rows by trigger, each on its own path, then the stage's large object on
// its path (the k-th after the enemy rows'), then the closing entry, whose trigger the
// counter never reaches.
void vxm_test_whole_game_spawn_lists(uint8_t* rom) {
    const uint32_t first_path = 1 + (uint32_t)vxm_test_enemy_rows().size();
    uint32_t at = WHOLE_GAME_LISTS;
    const auto entry = [&](uint32_t trigger, uint32_t kind, uint32_t flags, uint32_t path) {
        vxm_test_poke16(rom, at, trigger);
        vxm_test_poke16(rom, at + 2, 0);
        vxm_test_poke32(rom, at + 4, kind << 24 | (flags & 0xFF) << 16 | path);
        at += 8;
    };
    for (int k = 0; k < kLoopStages; ++k) {
        const VxmTestEnemyRow& row = vxm_test_whole_game_rows()[(size_t)k];
        vxm_test_poke32(rom, SPAWN_LIST_TABLE + 4 * (uint32_t)k, at);
        entry(0, VXM_TEST_CARRIER_KIND, 0x40, VXM_TEST_CARRIER_PATH);
        std::vector<size_t> mine;
        for (size_t r = 0; r < stage_rows().size(); ++r)
            if (stage_rows()[r].stage == k) mine.push_back(r);
        std::stable_sort(mine.begin(), mine.end(),
                         [](size_t a, size_t b) { return stage_rows()[a].row.trigger < stage_rows()[b].row.trigger; });
        for (size_t r : mine) {
            const VxmTestEnemyRow& e = stage_rows()[r].row;
            if (e.trigger >= row.trigger) ADD_FAILURE() << "a stage's enemy row comes after its large object";
            entry(e.trigger, e.kind, e.obj_flags, first_path + (uint32_t)kLoopStages + (uint32_t)r);
        }
        entry(row.trigger, row.kind, row.obj_flags, first_path + (uint32_t)k);
        vxm_test_poke16(rom, at, 0x7FFF);
        at += 8;
    }
    if (at > WHOLE_GAME_LISTS_END) ADD_FAILURE() << "the whole game's spawn lists run into the strip lists";
}

namespace {

// The whole game's set with the set-B types `types` (none: the whole game itself), in
// "game-romset-whole-game<name>".
std::string write_whole_game(const std::vector<uint32_t>& types, int fill, uint32_t fill_from, const std::string& name) {
    VxmTestRomset set;
    vxm_test_set_enemy_rows(false);
    vxm_test_set_whole_game(true);
    vxm_test_set_second_loop_bullet_types(types);
    vxm_test_game_romset(&set);
    if (fill) vxm_test_romset_set_program(&set, vxm_test_game_program_filled(fill, fill_from).data());
    vxm_test_set_second_loop_bullet_types({});
    vxm_test_set_whole_game(false);
    vxm_test_set_enemy_rows(true);
    vxm_test_romset_data(&set, "eeprom-vexmoor.bin") = vxm_test_game_eeprom(0x00, VXM_TEST_WHOLE_GAME_SETTINGS);
    const std::string dir =
        vxm_test_tmpdir("game-romset-whole-game" + name + (fill ? "-" + std::to_string(fill) : std::string())) + "/set";
    if (!vxm_test_romset_write(dir, set)) ADD_FAILURE() << "cannot write " << dir;
    return dir;
}

}  // namespace

std::string vxm_test_game_romset_whole_game(int fill, uint32_t fill_from) { return write_whole_game({}, fill, fill_from, ""); }

std::string vxm_test_game_romset_whole_game_with_bullet_types(const std::vector<uint32_t>& types, int fill,
                                                              uint32_t fill_from) {
    std::string name = "-types";
    for (uint32_t t : types) name += "-" + std::to_string(t);
    return write_whole_game(types, fill, fill_from, name);
}
