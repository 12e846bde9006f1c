// The program image's enemy rows: the objects of the enemy kinds that the first stage's
// spawn list starts, each on a path of its own. See game_romset.h.
//
// A row's spawn entry names path 1 + r (path 0 of every stage is the carrier's); its
// kind's ObjectTypeTable entry and tables are written by the kind's own functions.
//
// The homing vehicles of type 7 (game_romset_enemies_23.cpp) come between the volleys
// and before a game's first ship is lost, near the high-x edge of the view, heading
// toward lower x at speed 0x10; they drive on and turn toward the player, kind 0x17
// from a start mirrored away from its target player. Type 8's come between the third
// and the fourth volley, run a short script first and then drive and turn as type 7's
// do.
//
// The group-6 ground types (game_romset_enemies_28.cpp) lie between the volleys'
// triggers (75 + 250 k), before the counter value that a bot game's play reaches
// (about 860).
#include <cstdint>
#include <vector>

#include "support/image/game_romset.h"
#include "support/program_rom.h"

namespace {
bool rows_on = true;
}  // namespace

void vxm_test_set_enemy_rows(bool on) { rows_on = on; }

const std::vector<VxmTestEnemyRow>& vxm_test_enemy_rows() {
    static const std::vector<VxmTestEnemyRow> none;
    if (!rows_on) return none;
    static const std::vector<VxmTestEnemyRow> rows = {
        {VXM_TEST_HOMING7_KIND, 120, 0, 0x48002800, {0xC0, 0x10, 0x20, 0x00}},
        {VXM_TEST_HOMING7_KIND | 0x10, 200, 0, 0x48001800, {0xC0, 0x10, 0x20, 0x00}},
        // Type 8 drives its script (speed 0x10 toward lower x for 48 frames) and then
        // stands, which, inside the ground window, hands it over to the homing drive.
        {VXM_TEST_HOMING8_KIND, 680, 0, 0x48002800, {0xC0, 0x10, 0x20, 0x30, 0x40, 0x00}},
        {VXM_TEST_HOMING8_KIND | 0x10, 720, 0, 0x48001800, {0xC0, 0x10, 0x20, 0x30, 0x40, 0x00}},
        // The single-shot ground guns: standing still (direction 0x40 held), near the
        // top of the play area, between the volleys of triggers 75 and 325 and of 325
        // and 575.
        {VXM_TEST_SHOT_GUN_KIND, 200, 0x00, 0x24001400, {0x40, 0x00}},
        {VXM_TEST_SLOW_GUN_KIND, 450, 0x00, 0x44001400, {0x40, 0x00}},
        // The group-6 ground types stand near the high x edge of the play area, y 0x2000
        // after the path start's -0xA00, and scroll down with layer 1.
        {VXM_TEST_WRECK1_KIND, 140, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_WRECK2_KIND, 260, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_GROUND21_KIND, 450, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_GROUND22_KIND, 640, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_GROUND_KIND, 760, 0x01, 0x4C002A00, {0x00, 0x00}},
        // The two-barrelled ground gun stands as the single-shot guns do, after the
        // volley of trigger 575.
        {VXM_TEST_TWIN_GUN_KIND, 700, 0x00, 0x34001400, {0x40, 0x00}},
        // The turning ground gun, the same way, near the end of the first stage's
        // counter that a bot game reaches.
        {VXM_TEST_TURNING_GUN_KIND, 780, 0x00, 0x2C001400, {0x40, 0x00}},
        // The opening emplacement, standing the same way.
        {VXM_TEST_EMPLACEMENT_KIND, 800, 0x00, 0x3C001800, {0x40, 0x00}},
        // The three-part turret low in the play area, so mirrored.
        {VXM_TEST_TURRET3_KIND, 820, 0x00, 0x44002C00, {0x40, 0x00}},
        // The distance-keeping vehicle drives its path toward lower x for 48 frames; the
        // path then clears its part's byte +31 (command 0x81) and it keeps its distance.
        // The swivel guns stand on the ground, the first at x 0x4000, the turrets in the
        // visible window, between the volleys of triggers 325 and 575.
        {VXM_TEST_KEEPER_KIND, 400, 0x00, 0x48002400, {0xC0, 0x10, 0x20, 0x30, 0x81, 0x00, 0x20, 0x00}},
        {VXM_TEST_SWIVEL_GUN_KIND, 410, 0x01, 0x40002A00, {0xC0, 0x00, 0x20, 0x00}},
        {VXM_TEST_TWIN_SWIVEL_KIND, 420, 0x01, 0x30002A00, {0xC0, 0x00, 0x20, 0x00}},
        {VXM_TEST_SLOW_SWIVEL_KIND, 430, 0x01, 0x38002A00, {0xC0, 0x00, 0x20, 0x00}},
        // The gun and turret vehicles of types 9-14 just before the volleys of trigger
        // 325, each kind at y 0x2800 and with bit 4 at y 0x1800 (mirrored away from its
        // target player), entering from the high-x edge toward lower x at speed 8. Types
        // 9, 10, 11 and 13 brake to a halt inside the ground window (their updates do not
        // run the script); type 12's script drives, turns, waits and drives off; type
        // 14's drives and then stands, which inside the window lets it go off its path.
        // The volleys' kinds fire from the registers the task before them left (D3 as
        // the parent), so the first row enters further in and at speed 4: it leaves the
        // view before trigger 325 and frees the lowest slot for the volleys.
        {VXM_TEST_TURNBACK_KIND, 300, 0, 0x54002800, {0xC0, 0x04, 0x20, 0x00}},
        {VXM_TEST_CHASER_KIND, 302, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_REVERSER_KIND, 304, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_PATH_TURRET_KIND, 306, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x30, 0x28, 0x20, 0x60, 0x40, 0x18, 0x00}},
        {VXM_TEST_BURST_KIND, 308, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_BREAKAWAY_KIND, 310, 0, 0x48002800, {0xC0, 0x08, 0x20, 0x30, 0x68, 0x00}},
        {VXM_TEST_TURNBACK_KIND | 0x10, 312, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_CHASER_KIND | 0x10, 314, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_REVERSER_KIND | 0x10, 316, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_PATH_TURRET_KIND | 0x10, 318, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x30, 0x28, 0x20, 0x60, 0x40, 0x18, 0x00}},
        {VXM_TEST_BURST_KIND | 0x10, 320, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x00}},
        {VXM_TEST_BREAKAWAY_KIND | 0x10, 322, 0, 0x48001800, {0xC0, 0x08, 0x20, 0x30, 0x68, 0x00}},
    };
    return rows;
}

// rc_motion_path_start: row r's path (its start long, then the script bytes) from `at`,
// its offset from `base` as the signed word of path 1 + r.
void vxm_test_enemy_paths(uint8_t* rom, uint32_t offsets, uint32_t base, uint32_t at) {
    uint32_t path = 1;
    for (const VxmTestEnemyRow& row : vxm_test_enemy_rows()) {
        vxm_test_poke16(rom, offsets + 2 * path, (at - base) & 0xFFFF);
        vxm_test_poke32(rom, at, row.position);
        vxm_test_poke_bytes(rom, at + 4, row.script);
        at += 4 + (((uint32_t)row.script.size() + 1) & ~1u);
        ++path;
    }
}

// rc_spawn_scheduler: the rows' entries of the first stage's list, in row order.
std::vector<VxmTestSpawnEntry> vxm_test_enemy_spawn_entries() {
    std::vector<VxmTestSpawnEntry> entries;
    uint32_t path = 1;
    for (const VxmTestEnemyRow& row : vxm_test_enemy_rows())
        entries.push_back({row.trigger, row.kind << 24 | (row.obj_flags & 0xFF) << 16 | path++});
    return entries;
}
