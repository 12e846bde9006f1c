// The program image's enemy rows: the objects of the enemy kinds that the first stage's
// spawn list starts, each on a path of its own. See game_romset.h.
//
// A row's spawn entry names path 1 + r (path 0 of every stage is the carrier's); its
// kind's ObjectTypeTable entry and tables are written by the kind's own functions. The
// rows lie between the volleys' triggers (75 + 250 k), one kind at a time, before the
// counter value that a bot game's play reaches (about 860).
#include <cstdint>
#include <vector>

#include "support/image/game_romset.h"
#include "support/program_rom.h"

const std::vector<VxmTestEnemyRow>& vxm_test_enemy_rows() {
    // The group-6 ground types stand near the high x edge of the play area, y 0x2000
    // after the path start's -0xA00, and scroll down with layer 1.
    static const std::vector<VxmTestEnemyRow> rows = {
        {VXM_TEST_WRECK1_KIND, 140, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_WRECK2_KIND, 260, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_GROUND21_KIND, 450, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_GROUND22_KIND, 640, 0x01, 0x4C002A00, {0x00, 0x00}},
        {VXM_TEST_GROUND_KIND, 760, 0x01, 0x4C002A00, {0x00, 0x00}},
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
