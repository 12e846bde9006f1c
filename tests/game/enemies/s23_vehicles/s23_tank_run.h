// The turret tanks on the enemy-type fixture: a kind of either tank started in one slot
// on stage 0's path 1 (or placed from TaskRecord +22), with test templates, work fields
// and muzzle tables, player 1 present.
#pragma once
#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_homing_run.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace tank {

using s23::calls_of;
using s23::first_call;

constexpr int SLOT = 9;
constexpr uint32_t INIT_A = 0x010A2C, UPDATE_A = 0x010B70, INIT_B = 0x010D70, UPDATE_B = 0x010EC6;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, PARTS_SYNC = 0x059DBA, SCRIPT_RUN = 0x059DEA;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, OBJTAB_SPAWN = 0x03622A;
constexpr uint32_t POOL_SPAWN = 0x04DCDA, FRAGMENT_SPAWN = 0x04E016, EXPLODE_BEGIN = 0x053BCC;
constexpr uint32_t EXPLODE_STEP = 0x053D28, TASK_END = 0x048B0C;
constexpr uint32_t DIR_TO_OBJ = 0x059A5E, TURN_STEP = 0x059BFA, NEAR_CHECK = 0x014D8E;
constexpr uint32_t BULLET_FIRE = 0x050DDC, BULLET_PAIR = 0x050DBE;
// Both tanks' code, where their calls return.
constexpr uint32_t CODE_FROM = 0x010A2C, CODE_TO = 0x011126;
constexpr uint32_t STAGING_A = 0x40C000;
// The motion script a placed kind keeps from its start (TaskRecord +18): it stands.
constexpr uint32_t PLACED_SCRIPT = 0x0DC800;

// The test template of both tanks: status byte 0xA0 (active, bit 5 set), colour 0x11
// with byte +3 0x0C (both flips, no priority bits), code 0x7000, size 0x0202, offsets -0x400, hit box words 0x11-0x44,
// 0x20 hit points, speed and heading 0, `breaks` in the word +28 and `priority` in byte
// +31 (byte +30 0x5A).
inline void put_template(uint32_t at, uint16_t breaks, uint8_t priority) {
    vxm_test_rom_poke32(at, 0xA000110C);
    vxm_test_rom_poke16(at + 4, 0x7000);
    vxm_test_rom_poke16(at + 6, 0x0202);
    vxm_test_rom_poke32(at + 8, 0xFC00FC00);
    vxm_test_rom_poke32(at + 12, 0x00110022);
    vxm_test_rom_poke32(at + 16, 0x00330044);
    vxm_test_rom_poke32(at + 20, 0x00200000);
    vxm_test_rom_poke32(at + 24, (uint32_t)breaks << 16 | 0x5A00 | priority);
}

// Tank A's work fields in the tests: +22 0x0000, fire count 0x30, reload 0x40; hull base
// 0x8800, animation countdown 3; break hit points 0x0030, overlay attr 0x3810; overlay
// code 0x8080.
constexpr uint32_t WORK_A[3] = {0x00003040, 0x88000003, 0x00303810};
constexpr uint16_t WORK_A_CODE = 0x8080;

struct Start {
    bool b = false;                    // tank B
    uint32_t kind = 0x01;
    uint32_t position = 0x30001A00;    // the path's start long (y less 0xA00 at the start)
    std::vector<uint8_t> script = {0x40, 0x00};   // stands: no motion
    uint16_t breaks = 2;
    uint8_t priority = 0;              // template byte +31
    uint16_t level = 0, bullet_set = 0, counter = 0, view_y = 0;
    uint32_t placed = 0x20001000;      // TaskRecord +22 (block bytes 6-9), for kinds 0x9D / 0xA3
    uint8_t aim_count = 0x40, aim_reload = 0x07;   // TaskRecord +44, +45 from the block
};

inline uint32_t task() { return enemy_record(SLOT); }
inline uint32_t part() { return enemy_part(SLOT, 0); }

// enemy_begin, the kind, both templates, tank A's work fields, both muzzle tables, the
// game words, player 1 at (0x3000, 0x3000), the task started on stage 0's path 1; the
// first pass (the init) is returned.
inline EnemyPass start(const Start& s) {
    enemy_begin();
    enemy_kind(s.kind, 0, s.b ? INIT_B : INIT_A, s.b ? UPDATE_B : UPDATE_A);
    put_template(TANK_A_TEMPLATE, s.breaks, s.priority);
    put_template(TANK_B_TEMPLATE, s.breaks, s.priority);
    for (uint32_t i = 0; i < 3; ++i) vxm_test_rom_poke32(TANK_A_WORK + 4 * i, WORK_A[i]);
    vxm_test_rom_poke16(TANK_A_WORK + 12, WORK_A_CODE);
    enemy_muzzles(TANK_A_MUZZLES);
    enemy_muzzles(TANK_B_MUZZLES);
    enemy_stage_path(0, 1, s.position, s.script);
    enemy_player(0, 0x3000, 0x3000);
    enemy_bullet_descriptors();
    vxm_rig_w16(w_level, s.level);
    enemy_bullet_set(s.bullet_set);
    enemy_bg_counter(s.counter);
    enemy_view(s.view_y, 0);
    std::vector<uint8_t> block(40);
    for (uint32_t i = 0; i < 40; ++i) block[i] = enemy_block_byte(i);
    vxm_test_rom_poke16(PLACED_SCRIPT, 0x4000);
    for (int i = 0; i < 4; ++i) {
        block[2 + i] = (uint8_t)(PLACED_SCRIPT >> (24 - 8 * i));
        block[6 + i] = (uint8_t)(s.placed >> (24 - 8 * i));
    }
    block[28] = s.aim_count;
    block[29] = s.aim_reload;
    enemy_task({SLOT, s.kind, 0, 1, 0, 0, block});
    return enemy_pass(SLOT);
}
inline Start tank_b() {
    Start s;
    s.b = true;
    s.kind = 0x02;
    return s;
}

// After the init: no fire or aim count due for a while, heading `dir`, in view, an even
// pass next.
inline void quiet(uint8_t dir) {
    vxm_rig_w8(task() + 24, 0x40);
    vxm_rig_w8(task() + 44, 0x40);
    vxm_rig_w8(part() + 27, dir);
    vxm_rig_w16(task() + 22, 1);
    vxm_rig_w16(w_frame_count, 0);
}

inline uint64_t own(const EnemyPass& p, uint32_t entry, std::initializer_list<uint32_t> tails = {}) {
    return enemy_own_cycles(p, entry, CODE_FROM, CODE_TO, tails);
}

inline std::vector<uint32_t> own_check_points(const EnemyPass& p) { return enemy_check_points_in(p, CODE_FROM, CODE_TO); }

}  // namespace tank
