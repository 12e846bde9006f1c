// The program image's volleys of the first stage: walls of enemy bullets that rise from
// the low edge of the screen across the whole play area, so that a game on this image
// loses its ships without any enemy type of its own. See game_romset.h.
//
// A volley is a row of spawn-list entries, one a trigger. Each starts an object of a
// volley kind, whose init is one of the eight fire entries itself and whose update is
// the generic end: on its first run the object fires one bullet and on its second it
// ends. Row r fires through the kind of entry r mod 8; in bullet set A each entry makes
// one bullet, the four 256-step entries taking D1's low byte 0xFF as direction 255. The generic object task calls an init with D0 = the target player (the bullet
// type, 0 or 1, no speed offset) and D1.w = 0xFFFF (direction 63: up the screen, a
// little toward lower y), and D3 still holds the spawn entry's long; its low 24 bits
// are taken as the bullet's parent, a record here whose +6 and +8 words put the bullet
// at its place in the row (D4 then holds the slot's status word 0x80nn, which the fire
// entry adds to y as the parent offset; the rows allow for it).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace {

// rc_bullet_fire first (the first rows, which a one-player game meets), then
// rc_bullet_fire_fast, _pair_speeds, _pair_spread, _fine_mode, _fast_fine,
// _pair_spread_fine and _fine.
constexpr uint32_t kFireEntries[VXM_TEST_VOLLEY_KINDS] = {0x050DDC, 0x050DA0, 0x050DBE, 0x050DCE,
                                                          0x050EB4, 0x050F58, 0x050F86, 0x050F94};

// The rows' parent records (16 bytes each) and the stage's spawn list. The spawn
// entry's byte +5, the object's obj_flags, is the records' address bits 16-23: 0x08
// sets only bit 3, which nothing reads, so the objects start in slot group 7 whether or
// not both players are in play.
constexpr uint32_t ORIGINS = 0x080000;
constexpr uint32_t GAME_SPAWN_LIST = 0x081000;

constexpr uint32_t kRowBullets = 14;             // 16 pixels apart, across y 0x0400-0x3800
constexpr uint32_t kRows = 12;
constexpr uint32_t kFirstTrigger = 75;
constexpr uint32_t kTriggerStep = 250;
constexpr uint32_t kRowX = 0x0100;                // 4 pixels above the low edge
constexpr uint32_t kMusterTrigger = 60;
constexpr uint32_t kMusterSlots = 2 + 48;         // slots 5-6 and 7-54

// The parent offset the fire entry adds to y: the status word of the object's slot,
// 0x8000 + slot, as rc_task_start leaves it in D4.
constexpr uint32_t kOffsetY = 0x8007;

}  // namespace

// rc_obj_task: the volley kinds' ObjectTypeTable entries (one part each).
void vxm_test_volley_kind_for_obj_task(uint8_t* rom) {
    for (uint32_t k = 0; k < VXM_TEST_VOLLEY_KINDS; ++k)
        vxm_test_put_object_kind(rom, VXM_TEST_VOLLEY_KIND + k, kFireEntries[k], VXM_TEST_OBJ_TASK_END, 0);
}

// rc_bullet_fire: the parent records of a row, bullet i at (kRowX, 0x0400 + 0x0400 i).
void vxm_test_volley_origins_for_bullet_fire(uint8_t* rom) {
    for (uint32_t i = 0; i < kRowBullets; ++i) {
        const uint32_t at = ORIGINS + 16 * i;
        vxm_test_poke16(rom, at + 6, kRowX);
        vxm_test_poke16(rom, at + 8, (0x0400 + 0x0400 * i - kOffsetY) & 0xFFFF);
    }
}

// rc_obj_task: the muster kind's ObjectTypeTable entry (one part): the image's choice of
// an object that takes its slot and cell and ends on its first run.
void vxm_test_muster_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_MUSTER_KIND, VXM_TEST_OBJ_TASK_END, VXM_TEST_OBJ_TASK_END, 0);
}

// rc_spawn_scheduler: the list of the first stage with bullet set 0, the stage a game
// starts on: the carrier at the first counter value, as every other stage's list has
// it; a muster at kMusterTrigger, between the carrier's end and the first row: objects
// of the muster kind in one pass, two in the slot group from slot 5 (obj_flags bit 7)
// and 48 in the one from slot 7, every slot of both, so that the main loop runs each
// slot's handler; then a row every kTriggerStep counter values with the enemy rows
// merged in by trigger, and the closing entry.
void vxm_test_volleys_for_spawn_scheduler(uint8_t* rom) {
    if (vxm_test_whole_game()) return vxm_test_whole_game_spawn_lists(rom);   // no volleys there
    std::vector<VxmTestSpawnEntry> entries;
    for (uint32_t m = 0; m < kMusterSlots; ++m)
        entries.push_back({kMusterTrigger, VXM_TEST_MUSTER_KIND << 24 | (m < 2 ? 0x80u << 16 : 0)});
    for (uint32_t r = 0; r < kRows; ++r)
        for (uint32_t i = 0; i < kRowBullets; ++i)
            entries.push_back({kFirstTrigger + kTriggerStep * r + i,
                               (VXM_TEST_VOLLEY_KIND + r % VXM_TEST_VOLLEY_KINDS) << 24 | (ORIGINS + 16 * i)});
    for (const VxmTestSpawnEntry& e : vxm_test_enemy_spawn_entries()) entries.push_back(e);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const VxmTestSpawnEntry& a, const VxmTestSpawnEntry& b) { return a.trigger < b.trigger; });
    uint32_t at = GAME_SPAWN_LIST;
    vxm_test_poke32(rom, at, 0x00000000);
    vxm_test_poke32(rom, at + 4, VXM_TEST_CARRIER_KIND << 24 | 0x40u << 16 | VXM_TEST_CARRIER_PATH);
    at += 8;
    for (const VxmTestSpawnEntry& e : entries) {
        vxm_test_poke16(rom, at, e.trigger);
        vxm_test_poke16(rom, at + 2, 0);
        vxm_test_poke32(rom, at + 4, e.entry);
        at += 8;
    }
    vxm_test_poke16(rom, at, 0x7FFF);
    vxm_test_poke32(rom, SPAWN_LIST_TABLE, GAME_SPAWN_LIST);
}
