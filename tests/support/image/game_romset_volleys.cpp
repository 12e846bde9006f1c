// The program image's volleys of the first stage: walls of enemy bullets that rise from
// the low edge of the screen across the whole play area, so that a game on this image
// loses its ships without any enemy type of its own. See game_romset.h.
//
// A volley is a row of spawn-list entries of one trigger. Each starts an object of the
// volley kind, whose init is the fire entry rc_bullet_fire itself and whose update is
// the generic end: on its first run the object fires one bullet and on its second it
// ends. The generic object task calls an init with D0 = the target player (the bullet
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

constexpr uint32_t kFireEntry = 0x050DDC;        // rc_bullet_fire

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

// The parent offset the fire entry adds to y: the status word of the object's slot,
// 0x8000 + slot, as rc_task_start leaves it in D4.
constexpr uint32_t kOffsetY = 0x8007;

}  // namespace

// rc_obj_task: the volley kind's ObjectTypeTable entry (one part).
void vxm_test_volley_kind_for_obj_task(uint8_t* rom) {
    vxm_test_put_object_kind(rom, VXM_TEST_VOLLEY_KIND, kFireEntry, VXM_TEST_OBJ_TASK_END, 0);
}

// rc_bullet_fire: the parent records of a row, bullet i at (kRowX, 0x0400 + 0x0400 i).
void vxm_test_volley_origins_for_bullet_fire(uint8_t* rom) {
    for (uint32_t i = 0; i < kRowBullets; ++i) {
        const uint32_t at = ORIGINS + 16 * i;
        vxm_test_poke16(rom, at + 6, kRowX);
        vxm_test_poke16(rom, at + 8, (0x0400 + 0x0400 * i - kOffsetY) & 0xFFFF);
    }
}

// rc_spawn_scheduler: the list of the first stage with bullet set 0, the stage a game
// starts on: the carrier at the first counter value, as every other stage's list has
// it, then a row every kTriggerStep counter values with the enemy rows merged in by
// trigger, and the closing entry.
void vxm_test_volleys_for_spawn_scheduler(uint8_t* rom) {
    std::vector<VxmTestSpawnEntry> entries;
    for (uint32_t r = 0; r < kRows; ++r)
        for (uint32_t i = 0; i < kRowBullets; ++i)
            entries.push_back({kFirstTrigger + kTriggerStep * r + i, VXM_TEST_VOLLEY_KIND << 24 | (ORIGINS + 16 * i)});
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
