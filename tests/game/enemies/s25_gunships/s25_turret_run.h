// The turret enemies with two-stage destruction on the enemy-type fixture: a kind of one
// of the three variants started in one slot on stage `stage`'s path 1 (or placed from
// TaskRecord +22 as kinds 0x8C and 0x86), with test templates and muzzle tables, player 1
// present.
#pragma once
#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s23_homing_run.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace s25t {

using s23::calls_of;
using s23::first_call;

constexpr int SLOT = 9;
constexpr uint32_t INIT[3] = {0x016FF8, 0x0173B4, 0x017726};
constexpr uint32_t UPDATE[3] = {0x01711E, 0x01748C, 0x017898};
constexpr uint32_t TEMPLATE[3] = {TWO_STAGE1_TEMPLATE, TWO_STAGE2_TEMPLATE, TWO_STAGE3_TEMPLATE};
constexpr uint32_t MUZZLES[3] = {TWO_STAGE1_MUZZLES, TWO_STAGE2_MUZZLES, TWO_STAGE3_MUZZLES};
constexpr uint32_t PLACED_KIND[3] = {0, 0x8C, 0x86};
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, PARTS_SYNC = 0x059DBA, SCRIPT_RUN = 0x059DEA;
constexpr uint32_t TAB128 = 0x057EBA, RANDOM_BYTE2 = 0x057DA8, RANDOM_BYTE = 0x057C84;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, SCORE_AWARD = 0x044094;
constexpr uint32_t TASK_START = 0x0581A8, POOL_SPAWN = 0x04DCDA, FRAGMENT_SPAWN = 0x04E016;
constexpr uint32_t EXPLODE_BEGIN = 0x053BCC, EXPLODE_STEP = 0x053D28, TASK_END = 0x048B0C;
constexpr uint32_t DIR_TO_OBJ = 0x059A5E, TURN_STEP = 0x059BFA, DIR_TO_PLAYER = 0x059A58;
constexpr uint32_t NEAR_CHECK = 0x014D8E, BULLET_FIRE = 0x050DDC;
constexpr uint32_t STAGING_ADD_OBJ = 0x05A8FA, STAGING_ADD_REGS = 0x05A91A, SPRITE_ADD_REGS = 0x05A7DC;
// The code of the three types, where their calls return.
constexpr uint32_t CODE_FROM = 0x016FF8, CODE_TO = 0x017B10;
constexpr uint32_t STAGING_A = 0x40C000;
// The motion script a placed kind keeps from its start (TaskRecord +18): it stands.
constexpr uint32_t PLACED_SCRIPT = 0x0DC800;

// The test template: status byte `status` (0xE0: active, harmful, hittable; 0x20 = may
// fire), colour 0x11 with byte +3 `attr_low`, code 0x7100, size 0x0202, offsets
// (-0x400, -0x300), hit box words 0x11-0x44, 0x20 hit points, speed 0, direction `dir`,
// fire bytes +28 0x40, +29 0x30, +30 0x5A, +31 `wait`.
inline void put_template(uint32_t at, uint8_t status, uint8_t attr_low, uint8_t dir, uint8_t wait) {
    vxm_test_rom_poke32(at, (uint32_t)status << 24 | 0x1100 | attr_low);
    vxm_test_rom_poke16(at + 4, 0x7100);
    vxm_test_rom_poke16(at + 6, 0x0202);
    vxm_test_rom_poke32(at + 8, 0xFC00FD00);
    vxm_test_rom_poke32(at + 12, 0x00110022);
    vxm_test_rom_poke32(at + 16, 0x00330044);
    vxm_test_rom_poke32(at + 20, 0x00200000 | dir);
    vxm_test_rom_poke32(at + 24, 0x40305A00 | wait);
}

struct Start {
    int variant = 1;                   // 1, 2, 3
    bool placed = false;               // started as kind 0x8C / 0x86
    uint32_t position = 0x30001A00;    // the path's start long (y less 0xA00 at the start)
    std::vector<uint8_t> script = {0x40, 0x00};   // stands: no motion
    uint8_t status = 0xE0, attr_low = 0x00, dir = 0x05, wait = 0x30;
    uint16_t stage = 1, level = 0, bullet_set = 0, counter = 0x0400, view_y = 0;
    uint32_t placed_at = 0x20001000;   // TaskRecord +22 (block bytes 6-9)
};

inline uint32_t task() { return enemy_record(SLOT); }
inline uint32_t part() { return enemy_part(SLOT, 0); }
inline uint32_t update_of(const Start& s) { return UPDATE[s.variant - 1]; }

// enemy_begin, the kind, the three templates and muzzle tables, variant 3's turret tables
// (animation words 0x10, 0x20, 0x30, 0x40; offset pair k (0x100 + k, 0x200 + k)), the
// game words, player 1 at (0x3000, 0x3000), the task started; the first pass (the init)
// is returned.
inline EnemyPass start(const Start& s) {
    enemy_begin();
    const int v = s.variant - 1;
    const uint32_t kind = s.placed ? PLACED_KIND[v] : 0x40 + (uint32_t)v;
    enemy_kind(kind, 0, INIT[v], UPDATE[v]);
    for (int i = 0; i < 3; ++i) {
        put_template(TEMPLATE[i], s.status, s.attr_low, s.dir, s.wait);
        enemy_muzzles(MUZZLES[i]);
    }
    for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(TWO_STAGE3_ANIM + 2 * i, (uint16_t)(0x10 * (i + 1)));
    for (uint32_t k = 0; k < 16; ++k) {
        vxm_test_rom_poke16(TWO_STAGE3_OFFSETS + 4 * k, (uint16_t)(0x100 + k));
        vxm_test_rom_poke16(TWO_STAGE3_OFFSETS + 4 * k + 2, (uint16_t)(0x200 + k));
    }
    vxm_rig_w16(w_stage, s.stage);
    enemy_stage_path(s.stage, 1, s.position, s.script);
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
        block[6 + i] = (uint8_t)(s.placed_at >> (24 - 8 * i));
    }
    enemy_task({SLOT, kind, 0, 1, 0, 0, block});
    return enemy_pass(SLOT);
}
inline Start variant(int v) {
    Start s;
    s.variant = v;
    return s;
}

// After the init: no fire or turn due for a while, turret direction `dir`, entered, an
// even frame next.
inline void quiet(uint8_t dir) {
    vxm_rig_w8(part() + 28, 0x40);
    vxm_rig_w8(task() + 24, 0x40);
    vxm_rig_w8(task() + 43, dir);
    vxm_rig_w8(part() + 27, dir);
    vxm_rig_w16(task() + 22, 1);
    vxm_rig_w16(w_frame_count, 0);
}

inline uint64_t own(const EnemyPass& p, uint32_t entry, std::initializer_list<uint32_t> tails = {}) {
    return enemy_own_cycles(p, entry, CODE_FROM, CODE_TO, tails);
}
inline std::vector<uint32_t> own_check_points(const EnemyPass& p) { return enemy_check_points_in(p, CODE_FROM, CODE_TO); }

}  // namespace s25t
