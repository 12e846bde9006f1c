// The whole game's variant of the program image: the thirteen stages' spawn lists, each
// with the carrier, the stage's enemy rows and the stage's large object, and the set with
// the EEPROM that gives a game the most ships. See game_romset.h.
//
// What was chosen so that a scripted bot plays the whole game through, and why:
// - Not the plain first stage's enemy rows, volleys or muster: the first stage's volleys
//   take a standing ship's ships long before its large object comes. The stages' own rows
//   bring the image's enemy types instead, a dozen or so a stage, all before the large
//   object's trigger (they start within the stage's first 20 frames and share its fight).
//   No stage of the first loop may take a ship (both players, and player 2 alone, get
//   every stage-clear bonus there), and the second loop has room only for what B takes:
//   rows whose bodies stood on the sweeping ship's line, or whose shots met it, stand
//   further along y than the plain stage puts them, and the types that took ships wherever
//   they stood (see stage_rows()) are left out.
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

// The stages' enemy rows: every enemy type that the image knows comes in at least once
// over the thirteen stages, each stage's rows before its large object's trigger (the
// image's choice), so the fights keep their course. The rows take the places and paths
// the plain first stage gives the same kinds (game_romset_enemies.cpp): ground types
// stand near an edge and ride layer 1 out of the ground window, fliers come in from the
// high-x edge and leave on the other side. Rows that the plain stage starts in slot group
// 5 and part pool B (obj_flags bit 7) start in the other groups here: group 5 and pool B
// are the large object's, which comes at kTrigger. The second loop's last stage brings
// none: its path start reads its base from the program's code (see above). Left out, since
// it took ships on every stage and place tried: the twin launcher with its pods. Left out
// too: the kinds that read fields their starter's spawn block gives them (the looping
// effect's parent and offset, the side opener's copy's script and start position): a spawn
// list's start leaves those fields as the slot's last task left them, and the types follow
// them into unmapped memory. The looping effect runs on its own variant of the image
// (vxm_test_game_romset_with_loop_effect_launches); the copy belongs to a side opener
// killed while it emerges.
struct StageRow {
    int stage;   // the loop index
    VxmTestEnemyRow row;
};
const std::vector<StageRow>& stage_rows() {
    static const std::vector<StageRow> rows = {
        // The first stage: the path shooter and the turret base, the wrecks, the ground
        // types of the sixth group with their two-part and remnant targets, the counted
        // target, the second group's volley vehicle and counter targets, and the indexed
        // and marking types, all on the ground near the high-x edge (the volley vehicle
        // and the counter targets near the low-x edge).
        {0, {VXM_TEST_PATH_SHOOTER_KIND, 4, 0x01, 0x4C002A00, {0x00, 0x00}}},
        {0, {VXM_TEST_TURRET_BASE_KIND, 6, 0x01, 0x44002A00, {0x40, 0x00}}},
        {0, {VXM_TEST_WRECK1_KIND, 1, 0x01, 0x4C002A00, {0x00, 0x00}}},
        {0, {VXM_TEST_WRECK2_KIND, 2, 0x01, 0x4C002A00, {0x00, 0x00}}},
        {0, {VXM_TEST_GROUND21_KIND, 3, 0x01, 0x4C002A00, {0x00, 0x00}}},
        {0, {VXM_TEST_GROUND22_KIND, 5, 0x01, 0x4C002A00, {0x00, 0x00}}},
        {0, {VXM_TEST_GROUND_KIND, 7, 0x01, 0x4C002A00, {0x00, 0x00}}},
        {0, {VXM_TEST_TWO_PART_KIND, 8, 0x01, 0x4C002A00, {0x00, 0x00}}},
        {0, {VXM_TEST_REMNANT63_KIND, 9, 0x01, 0x4C003400, {0x00, 0x00}}},
        {0, {VXM_TEST_REMNANT_KIND, 10, 0x01, 0x4C003400, {0x00, 0x00}}},
        {0, {VXM_TEST_COUNTED_TARGET_KIND, 11, 0x01, 0x4C004400, {0x00, 0x00}}},
        {0, {VXM_TEST_VOLLEY_VEHICLE_KIND, 12, 0x01, 0x18002000, {0x82, 0x00, 0xC0, 0x10, 0x20, 0x00}}},
        {0, {VXM_TEST_COUNTER_TARGET_KIND, 13, 0x01, 0x04001A00, {0x00, 0x00}}},
        {0, {VXM_TEST_MIRROR_TARGET_KIND, 14, 0x01, 0x04002A00, {0x00, 0x00}}},
        {0, {VXM_TEST_INDEXED_FIRING_KIND, 15, 0x01, 0x40004000, {0x00, 0x00}}},
        {0, {VXM_TEST_INDEXED_PLAIN_KIND, 16, 0x01, 0x48004400, {0x00, 0x00}}},
        {0, {VXM_TEST_MARKING_KIND, 17, 0x01, 0x40003400, {0x00, 0x00}}},
        // The second stage: a path shooter on the ground (where the looping effect stood,
        // so the stage keeps the course that spares every ship of the first loop), the
        // steered hatch gunner and the splitting flyer from the high-x edge, as the plain
        // stage's rows start them; the gun and turret vehicles of types 9-14 from the high-x edge toward lower x, each
        // kind at y 0x2800 and with bit 4 (or its mirrored kind) at y 0x1800.
        {1, {VXM_TEST_PATH_SHOOTER_KIND, 4, 0x01, 0x4C002A00, {0x00, 0x00}}},
        {1, {VXM_TEST_HATCH_STEERED_KIND, 6, 0x00, 0x28001E00, {0x40, 0x00}}},
        {1, {VXM_TEST_HALVES_KIND, 8, 0x01, 0x48001000, {0xC0, 0x08, 0x20, 0x00}}},
        {1, {VXM_TEST_TURNBACK_KIND, 1, 0, 0x54002800, {0xC0, 0x04, 0x20, 0x00}}},
        {1, {VXM_TEST_CHASER_KIND, 2, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x00}}},
        {1, {VXM_TEST_REVERSER_KIND, 3, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x00}}},
        {1, {VXM_TEST_PATH_TURRET_KIND, 5, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x30, 0x28, 0x20, 0x60, 0x40, 0x18, 0x00}}},
        {1, {VXM_TEST_BURST_KIND, 7, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x00}}},
        {1, {VXM_TEST_BREAKAWAY_KIND, 9, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x30, 0x68, 0x00}}},
        {1, {VXM_TEST_TURNBACK_KIND | 0x10, 10, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x00}}},
        {1, {VXM_TEST_CHASER_KIND | 0x10, 11, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x00}}},
        {1, {VXM_TEST_REVERSER_MIRRORED_KIND, 12, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x00}}},
        {1, {VXM_TEST_PATH_TURRET_KIND | 0x10, 13, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x30, 0x28, 0x20, 0x60, 0x40, 0x18, 0x00}}},
        {1, {VXM_TEST_BURST_KIND | 0x10, 14, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x00}}},
        {1, {VXM_TEST_BREAKAWAY_KIND | 0x10, 15, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x30, 0x68, 0x00}}},
        // The third stage: the homing vehicles of types 7 and 8 (bit 4: mirrored away from
        // the target player), the ground guns standing near the top of the play area, the
        // opening emplacement and the three-part turret, and the stick-steered types at
        // the picture's centre.
        {2, {VXM_TEST_HOMING7_KIND, 1, 0, 0x48002800, {0xC0, 0x10, 0x20, 0x00}}},
        {2, {VXM_TEST_HOMING7_KIND | 0x10, 2, 0, 0x48001800, {0xC0, 0x10, 0x20, 0x00}}},
        {2, {VXM_TEST_HOMING8_KIND, 3, 0, 0x48002800, {0xC0, 0x10, 0x20, 0x30, 0x40, 0x00}}},
        {2, {VXM_TEST_HOMING8_KIND | 0x10, 4, 0, 0x48001800, {0xC0, 0x10, 0x20, 0x30, 0x40, 0x00}}},
        {2, {VXM_TEST_SHOT_GUN_KIND, 5, 0x00, 0x24001400, {0x40, 0x00}}},
        {2, {VXM_TEST_SLOW_GUN_KIND, 6, 0x00, 0x44001400, {0x40, 0x00}}},
        {2, {VXM_TEST_TWIN_GUN_KIND, 7, 0x00, 0x34001400, {0x40, 0x00}}},
        {2, {VXM_TEST_TURNING_GUN_KIND, 8, 0x00, 0x2C001400, {0x40, 0x00}}},
        {2, {VXM_TEST_EMPLACEMENT_KIND, 9, 0x00, 0x3C001000, {0x40, 0x00}}},
        {2, {VXM_TEST_TURRET3_KIND, 10, 0x00, 0x44002C00, {0x40, 0x00}}},
        {2, {VXM_TEST_MATERIALISER_KIND, 12, 0x00, 0x28001E00, {0x40, 0x00}}},
        {2, {VXM_TEST_STICK_TWIN1_KIND, 14, 0x00, 0x28001E00, {0x40, 0x00}}},
        {2, {VXM_TEST_STICK_TWIN1_KIND + 1, 16, 0x00, 0x28001E00, {0x40, 0x00}}},
        // The fourth stage: the drifting animation, which the plain stage starts only as a
        // child, from the high-x edge;
        // the turret tanks, the distance keeper, the swivel guns, the twin-gun vehicles,
        // and the animated spawner, the cycling launcher and the twin-turret craft on the
        // ground near the low-x edge.
        {3, {VXM_TEST_DRIFT_ANIM_KIND, 8, 0x00, 0x58002800, {0x00, 0x00}}},
        {3, {VXM_TEST_TANK_A_KIND, 1, 0x01, 0x4C004800, {0xC0, 0x10, 0x00, 0x00}}},
        {3, {VXM_TEST_TANK_B_KIND, 2, 0x01, 0x4C004000, {0xC0, 0x10, 0x00, 0x00}}},
        {3, {VXM_TEST_TANK_B_PRIORITY_KIND, 3, 0x01, 0x4C004C00, {0x81, 0x01, 0xC0, 0x10, 0x00, 0x00}}},
        {3, {VXM_TEST_KEEPER_KIND, 5, 0x00, 0x48002400, {0xC0, 0x10, 0x20, 0x30, 0x81, 0x00, 0x20, 0x00}}},
        {3, {VXM_TEST_SWIVEL_GUN_KIND, 7, 0x01, 0x40002A00, {0xC0, 0x00, 0x20, 0x00}}},
        {3, {VXM_TEST_TWIN_SWIVEL_KIND, 9, 0x01, 0x30002A00, {0xC0, 0x00, 0x20, 0x00}}},
        {3, {VXM_TEST_SLOW_SWIVEL_KIND, 10, 0x01, 0x38002A00, {0xC0, 0x00, 0x20, 0x00}}},
        {3, {VXM_TEST_DASH_TWIN_KIND, 11, 0x00, 0x5E005000, {0xC0, 0x00, 0x10, 0x00}}},
        {3, {VXM_TEST_PATH_TWIN_KIND, 12, 0x00, 0x54002A00, {0xC0, 0x10, 0x20, 0x18, 0x00, 0x00}}},
        {3, {VXM_TEST_ANIMATED_SPAWNER_KIND, 13, 0x01, 0x04002A00, {0x00, 0x00}}},
        {3, {VXM_TEST_CYCLING_LAUNCHER_KIND, 14, 0x01, 0x18000E00, {0x00, 0x00}}},
        {3, {VXM_TEST_POD_CRAFT_KIND, 15, 0x01, 0x0C003400, {0x00, 0x00}}},
        // The fifth stage: the fan unit's follow-up, which the plain stage starts only from
        // its parent, on its parent's path; the homing
        // craft, the spinner and the hidden targets, the second group's formation starter,
        // spawner and break-ups, a static target, the re-aiming dart and the end jump's
        // kind.
        {4, {VXM_TEST_FAN_FOLLOW_KIND, 6, 0x01, 0x48002000, {0xC0, 0x08, 0x20, 0x00}}},
        {4, {VXM_TEST_CRAFT3_KIND, 1, 0x00, 0x48002A00, {0xC0, 0x18, 0x20, 0x30, 0x60, 0x00}}},
        {4, {VXM_TEST_SPINNER_KIND, 2, 0x00, 0x1E000A00, {0x40, 0x00}}},
        {4, {VXM_TEST_HIDDEN_TARGET_KIND, 3, 0x01, 0x44001900, {0x00, 0x00}}},
        {4, {VXM_TEST_REVEAL_TARGET_KIND, 5, 0x01, 0x4C001E00, {0x00, 0x00}}},
        {4, {VXM_TEST_FORMATION_KIND, 7, 0x01, 0x30002A00, {0x00, 0x00}}},
        {4, {VXM_TEST_SPAWNER_KIND, 8, 0x01, 0x38002A00, {0x00, VXM_TEST_COUNTER_TARGET_KIND, 0x00, 0x03, 0x00, 0x30}}},
        {4, {VXM_TEST_BREAKUP6_KIND, 9, 0x01, 0x30002000, {0x00, 0x00}}},
        {4, {VXM_TEST_BREAKUP6_ALT_KIND, 10, 0x01, 0x30002000, {0x00, 0x00}}},
        {4, {VXM_TEST_BREAKUP7_KIND, 11, 0x01, 0x30002000, {0x00, 0x00}}},
        {4, {VXM_TEST_STATIC_TARGET_KIND, 12, 0x01, 0x40002000, {0x00, 0x00}}},
        {4, {VXM_TEST_DART_KIND, 13, 0x00, 0x28001E00, {0x40, 0x00}}},
        {4, {VXM_TEST_END_JUMP_KIND, 14, 0x00, 0x28001E00, {0x40, 0x00}}},
        {4, {VXM_TEST_FOUR_GUN_KIND, 15, 0x00, 0x30001400, {0x40, 0x00}}},
        {4, {VXM_TEST_PAIR_GUN_KIND, 16, 0x00, 0x38001400, {0x48, 0x00}}},
        {4, {VXM_TEST_TWIN_MUZZLE_GUN_KIND, 17, 0x00, 0x28001400, {0x40, 0x00}}},
        // The sixth stage: the shadowed gunships, the turret enemies with two-stage
        // destruction, the ground emplacements with an overlay, the corner sprayer and the
        // fixed object.
        {5, {VXM_TEST_GUNSHIP1_KIND, 1, 0x00, 0x58002200, {0x20, 0x00}}},
        {5, {VXM_TEST_GUNSHIP2_KIND, 2, 0x00, 0x58003600, {0x20, 0x00}}},
        {5, {VXM_TEST_GUNSHIP3_MIRRORED_KIND, 3, 0x00, 0x58003400, {0xC0, 0x10, 0x84, 0x01, 0x20, 0x30, 0x40, 0x00}}},
        {5, {VXM_TEST_GUNSHIP3_KIND, 4, 0x00, 0x58002400, {0xC0, 0x10, 0x84, 0x01, 0x20, 0x30, 0x40, 0x00}}},
        {5, {VXM_TEST_TWO_STAGE1_KIND, 5, 0x01, 0x4C002A00, {0xC0, 0x10, 0x20, 0x30, 0x40, 0x00}}},
        {5, {VXM_TEST_TWO_STAGE2_KIND, 6, 0x01, 0x4C004000, {0x82, 0x00, 0xC0, 0x10, 0x20, 0x30, 0x40, 0x00}}},
        {5, {VXM_TEST_TWO_STAGE3_KIND, 7, 0x01, 0x4C003400, {0x82, 0x00, 0xC0, 0x10, 0x20, 0x30, 0x40, 0x00}}},
        {5, {VXM_TEST_SWEEP_EMPLACEMENT_KIND, 8, 0x01, 0x40002A00, {0x00, 0x00}}},
        {5, {VXM_TEST_SLIDE_EMPLACEMENT_KIND, 9, 0x01, 0x30002A00, {0x00, 0x00}}},
        {5, {VXM_TEST_FIXED_OBJECT_KIND, 11, 0x01, 0x38001E00, {0x00, 0x00}}},
        // The second loop's first stage: the fourth and fifth groups' multi-part ground
        // enemies (the crawler, the side opener, the twin-turret units, the volley gun, the
        // fan unit with the shadowed pair that its large-enemy flag holds back, the
        // shadowed pair), the random-spread gun and the large ground structure.
        {6, {VXM_TEST_TWIN_VOLLEY_KIND, 1, 0x01, 0x48002A00, {0x82, 0x00, 0xC0, 0x08, 0x20, 0x00}}},
        {6, {VXM_TEST_SIDE_OPENER_KIND, 2, 0x01, 0x48002A00, {0xC0, 0x08, 0x20, 0x00}}},
        {6, {VXM_TEST_TWIN_TURRET_KIND, 3, 0x00, 0x54002400, {0xC0, 0x08, 0x20, 0x00}}},
        {6, {VXM_TEST_SHADOW_TURRET_KIND, 4, 0x00, 0x54003400, {0xC0, 0x08, 0x20, 0x00}}},
        {6, {VXM_TEST_VOLLEY_GUN_KIND, 5, 0x01, 0x48002A00, {0x82, 0x00, 0xC0, 0x08, 0x20, 0x00}}},
        {6, {VXM_TEST_FAN_UNIT_KIND, 6, 0x01, 0x48002000, {0x82, 0x00, 0xC0, 0x08, 0x20, 0x00}}},
        {6, {VXM_TEST_SHADOWED_PAIR_BLOCKED_KIND, 7, 0x00, 0x4C003400, {0xC0, 0x10, 0x20, 0x00}}},
        {6, {VXM_TEST_SHADOWED_PAIR_KIND, 8, 0x00, 0x4C003000, {0xC0, 0x10, 0x20, 0x00}}},
        {6, {VXM_TEST_SPREAD_GUN_KIND, 9, 0x01, 0x22002A00, {0x00, 0x00}}},
        {6, {VXM_TEST_GROUND_STRUCTURE_KIND, 10, 0x01, 0x1C003400, {0x00, 0x00}}},
        // The second loop's second stage: the score pairs, the signal emplacement and the
        // vehicle that waits for its signal, the spiral-volley enemy, the twin-hatch
        // gunner, the battery, the five-part mover and the three-part target, and the
        // auxiliary multi-part object.
        {7, {VXM_TEST_SCORE_PAIR1_KIND, 1, 0x01, 0x40002000, {0x00, 0x00}}},
        {7, {VXM_TEST_SCORE_PAIR2_KIND, 2, 0x01, 0x40002000, {0x00, 0x00}}},
        {7, {VXM_TEST_SIGNAL_EMPLACEMENT_KIND, 3, 0x01, 0x14002200, {0x00, 0x00}}},
        {7, {VXM_TEST_SIGNAL_VEHICLE_KIND, 4, 0x01, 0x20002200, {0xC0, 0x08, 0x20, 0x00}}},
        {7, {VXM_TEST_SPIRAL_VOLLEY_KIND, 5, 0x00, 0x58002A00,
             {0xC0, 0x10, 0x20, 0x60, 0x40, 0xFF, 0x40, 0x80, 0xC0, 0x09, 0x00, 0x00}}},
        {7, {VXM_TEST_HATCH_GUNNER_KIND, 6, 0x01, 0x48002A00, {0x00, 0x00}}},
        {7, {VXM_TEST_POD_BATTERY_KIND, 7, 0x01, 0x40002A00, {0x00, 0x00}}},
        {7, {VXM_TEST_FIVE_PART_MOVER_KIND, 8, 0x01, 0x48002A00, {0xC0, 0x08, 0x20, 0x00}}},
        {7, {VXM_TEST_THREE_PART_TARGET_KIND, 9, 0x01, 0x40002A00, {0x00, 0x00}}},
        {7, {VXM_TEST_AUX_OBJECT_KIND, 10, 0x00, 0x30002800, {0x00, 0x00}}},
        {7, {VXM_TEST_WRECK_KIND, 11, 0x00, 0x48002800, {0x40, 0x00}}},
        {7, {VXM_TEST_DASHER_KIND, 12, 0x00, 0x48003400, {0xC0, 0x08, 0x20, 0x00}}},
        {7, {VXM_TEST_CORNER_SPRAYER_KIND, 13, 0x00, 0x58004800, {0xC0, 0x10, 0x20, 0x00}}},
        // The second loop's third stage: the scripted movers (the flicker mover under its
        // three kinds, the mover with attachment), the burst-spray and delayed-drop
        // targets, the scripted gunship and the bullet tester, the volley twins and the
        // nine-part timeline enemy (in pool A here).
        {8, {VXM_TEST_FLICKER168_KIND, 1, 0x01, 0x48003400, {0xC0, 0x10, 0x20, 0x00}}},
        {8, {VXM_TEST_FLICKER169_KIND, 2, 0x01, 0x48003000, {0xC0, 0x10, 0x1F, 0x00}}},
        {8, {VXM_TEST_FLICKER_KIND, 3, 0x01, 0x48002A00, {0xC0, 0x10, 0x20, 0x00}}},
        {8, {VXM_TEST_ATTACHED_KIND, 4, 0x01, 0x48002A00, {0xC0, 0x0C, 0x1F, 0x00}}},
        {8, {VXM_TEST_SPRAY_KIND, 5, 0x01, 0x20003000, {0x00, 0x00}}},
        {8, {VXM_TEST_DELAYED_DROP_KIND, 6, 0x01, 0x20003400, {0x00, 0x00}}},
        {8, {VXM_TEST_GUNSHIP_KIND, 7, 0x00, 0x58004000, {0x85, 56, 0x04, 0x00, 0x00, 0xF0, 0xC0, 10, 0x20, 0x00}}},
        {8, {VXM_TEST_BULLET_TESTER_KIND, 8, 0x00, 0x28003800, {0x40, 0x00}}},
        {8, {VXM_TEST_VOLLEY_TWIN1_KIND, 9, 0x01, 0x4C004400, {0x00, 0x00}}},
        {8, {VXM_TEST_VOLLEY_TWIN2_KIND, 10, 0x01, 0x4C004400, {0x00, 0x00}}},
        {8, {VXM_TEST_NINE_PART_KIND, 11, 0x00, 0x58004000, {0xC0, 0x10, 0x20, 0x20, 0x40, 0x60, 0x20, 0x00}}},
        // The second loop's fourth stage (the one where B's body takes ships): the sixth
        // group's turret types on the ground near the high-x edge and the eight-part
        // timeline enemy (in pool A).
        {9, {VXM_TEST_EXTENDING_KIND, 1, 0x01, 0x4C004400, {0x00, 0x00}}},
        {9, {VXM_TEST_MUZZLE_BATTERY_KIND, 2, 0x01, 0x4C004400, {0x00, 0x00}}},
        {9, {VXM_TEST_SINGLE_TURRET_KIND, 3, 0x01, 0x4C004400, {0x00, 0x00}}},
        {9, {VXM_TEST_TURRET_CARRIER_KIND, 4, 0x01, 0x4C004400, {0x00, 0x00}}},
        {9, {VXM_TEST_BURST_TURRET_KIND, 5, 0x01, 0x4C004400, {0x00, 0x00}}},
        {9, {VXM_TEST_EIGHT_PART_KIND, 6, 0x00, 0x58003400, {0xC0, 0x10, 0x20, 0x20, 0x40, 0xFF, 0x20, 0x00}}},
        // The second loop's fifth stage: the ground core and the fan turret (whose kills
        // start the weaving body), the shutter turret's two heavier kinds, the fan gunner,
        // the countdown and bonus targets, and the linked type with the markers of both
        // bytes.
        {10, {VXM_TEST_GROUND_CORE_KIND, 1, 0x01, 0x0B003400, {0x00, 0x00}}},
        {10, {VXM_TEST_FAN_TURRET_KIND, 2, 0x01, 0x20002800, {0x00, 0x00}}},
        {10, {VXM_TEST_FAN_GUNNER_KIND, 4, 0x01, 0x1C003000, {0x00, 0x00}}},
        {10, {VXM_TEST_SHUTTER_HEAVY_KIND, 5, 0x01, 0x4C003400, {0x00, 0x00}}},
        {10, {VXM_TEST_SHUTTER_HEAVY2_KIND, 6, 0x01, 0x4C004000, {0x00, 0x00}}},
        {10, {VXM_TEST_COUNTDOWN_TARGET_KIND, 8, 0x01, 0x24003400, {0x00, 0x00}}},
        {10, {VXM_TEST_BONUS_TARGET_KIND, 9, 0x01, 0x28003C00, {0x00, 0x00}}},
        {10, {VXM_TEST_LINKED_KIND, 10, 0x01, 0x48002800, {0x00, 0x00}}},
        {10, {VXM_TEST_HIGH_MARKER_KIND, 11, 0x01, 0x44003000, {0x00, 0x00}}},
        {10, {VXM_TEST_LOW_MARKER_KIND, 12, 0x01, 0x40001400, {0x00, 0x00}}},
        // The second loop's sixth stage: the eighth group's fragment target, sliding gun,
        // panel and relay objects, the four bonus carriers, the twin ground targets, the
        // aiming ground turret, the path-driven turret carrier, the ball-passing pod
        // formation (in pool A), the spiral formation, the layer-1 strip clearer, the
        // straight mover and the accelerating object from the high-x edge (on the fourth
        // stage, where the plain stage's rows put them, they took ships), and the twin-pod
        // gunner (on the loop's fifth stage it took ships).
        {11, {VXM_TEST_FRAGMENT_TARGET_KIND, 1, 0x01, 0x2C003400, {0x00, 0x00}}},
        {11, {VXM_TEST_SLIDING_GUN_KIND, 2, 0x01, 0x20002C00, {0x00, 0x00}}},
        {11, {VXM_TEST_PANEL_OBJECT_KIND, 3, 0x01, 0x18003400, {0x00, 0x00}}},
        {11, {VXM_TEST_RELAY_OBJECT_KIND, 4, 0x01, 0x30002800, {0x00, 0x00}}},
        {11, {VXM_TEST_CARRIER1_KIND, 5, 0x01, 0x20003400, {0x00, 0x00}}},
        {11, {VXM_TEST_CARRIER1_KIND + 1, 6, 0x01, 0x20002C00, {0x00, 0x00}}},
        {11, {VXM_TEST_CARRIER1_KIND + 2, 7, 0x01, 0x24001000, {0x00, 0x00}}},
        {11, {VXM_TEST_CARRIER1_KIND + 3, 8, 0x01, 0x24002600, {0xC0, 0x08, 0x20, 0x00}}},
        {11, {VXM_TEST_TWIN_TARGET1_KIND, 9, 0x01, 0x40001200, {0x40, 0x00}}},
        {11, {VXM_TEST_TWIN_TARGET1_KIND + 1, 10, 0x01, 0x40003600, {0x40, 0x00}}},
        {11, {VXM_TEST_GROUND_TURRET_KIND, 11, 0x01, 0x48002600, {0x00, 0x00}}},
        {11, {VXM_TEST_PATH_CARRIER_KIND, 12, 0x01, 0x44003400, {0x00, 0x00}}},
        {11, {VXM_TEST_BALL_FORMATION_KIND, 13, 0x00, 0x28001E00, {0x40, 0x00}}},
        {11, {VXM_TEST_SPIRAL_FORMATION_KIND, 15, 0x04, 0x30002000, {0x00, 0x00}}},
        {11, {VXM_TEST_STRIP_CLEARER_KIND, 16, 0x01, 0x30003400, {0x00, 0x00}}},
        {11, {VXM_TEST_STRAIGHT_MOVER_KIND, 17, 0x00, 0x58003000, {0x00, 0x00}}},
        {11, {VXM_TEST_ACCEL_OBJECT_KIND, 18, 0x00, 0x58004400, {0x00, 0x00}}},
        {11, {VXM_TEST_TWIN_POD_KIND, 19, 0x01, 0x4C004800, {0x00, 0x00}}},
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
