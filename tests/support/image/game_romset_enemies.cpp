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
//
// The twin-gun craft and the hidden bonus targets (types 3-6, game_romset_enemies_23.cpp)
// come after the third volley's row and before trigger 600, where the continuing player
// of the two-player game is in play.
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
        // The craft and the hidden targets come after the third volley's row (triggers
        // 575-588): a volley object started in a later slot than one of them would take
        // the D3 it leaves for its bullet's parent. Type 3 follows its script toward lower
        // x and then flies straight on, homing; type 4 starts at its fixed point whatever
        // its path; the hidden targets stand on the background near the high-x edge, type
        // 5 the revealing variant.
        {VXM_TEST_HIDDEN_TARGET_KIND, 598, 0x01, 0x44001900, {0x00, 0x00}},
        {VXM_TEST_REVEAL_TARGET_KIND, 599, 0x01, 0x4C001E00, {0x00, 0x00}},
        {VXM_TEST_CRAFT3_KIND, 590, 0x00, 0x48002A00, {0xC0, 0x18, 0x20, 0x30, 0x60, 0x00}},
        {VXM_TEST_SPINNER_KIND, 597, 0x00, 0x1E000A00, {0x40, 0x00}},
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
