// The homing ground vehicles on the enemy-type fixture: a kind of either type started in
// one slot on stage 0's path 1, and the cycles a routine spent itself in a pass.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_wram.h"

namespace s23 {

constexpr int SLOT = 9;
constexpr uint32_t INIT7 = 0x01171E, UPDATE7 = 0x0117A8, INIT8 = 0x01194C, UPDATE8 = 0x0119BE;
constexpr uint32_t PICTURE = 0x011852, SHOT = 0x01186A, DRAW = 0x0118BC, OVERLAY = 0x01190C;
constexpr uint32_t END_JUMP = 0x010A24;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA;
constexpr uint32_t RANDOM_BYTE = 0x057C84, MIRROR = 0x0161A2, OBJ_MOVE = 0x05968A;
constexpr uint32_t GROUND_TEST = 0x05A322, WINDOW_TEST = 0x05A2AC, HOME = 0x059BE8, DIR = 0x059A58;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, CLEAR_ALL = 0x053BD2;
constexpr uint32_t BULLET_FIRE = 0x050DDC, STAGING_OBJ = 0x05A9EE, STAGING_REGS = 0x05AA24;
constexpr uint32_t SHADOW = 0x05A0BA, EXPLODE_STEP = 0x053D28, TASK_END = 0x048B0C;
// The code of both types, where their calls return.
constexpr uint32_t CODE_FROM = 0x011700, CODE_TO = 0x011A98;

// The templates the tests give both types: colour 0x24, byte +3 0x30, code 0x9000, size
// 0x0303, offsets -0x600, hit box words 0x11-0x44, 3 hit points, speed 0, heading 0x20,
// last long 0x55667788 (so the aim step word starts at 0x5566).
inline void put_template(uint32_t at) {
    vxm_test_rom_poke32(at, 0xA0002430);
    vxm_test_rom_poke16(at + 4, 0x9000);
    vxm_test_rom_poke16(at + 6, 0x0303);
    vxm_test_rom_poke32(at + 8, 0xFA00FA00);
    vxm_test_rom_poke32(at + 12, 0x00110022);
    vxm_test_rom_poke32(at + 16, 0x00330044);
    vxm_test_rom_poke32(at + 20, 0x00030020);
    vxm_test_rom_poke32(at + 24, 0x55667788);
}

struct Start {
    int type = 7;                     // 7 or 8
    uint32_t kind = 0x07;
    uint32_t position = 0x30001A00;   // the path's start long (y less 0xA00 at the start)
    std::vector<uint8_t> script = {0x40, 0x00};   // stands: no motion
    uint16_t stage = 0, level = 0;
    uint8_t random = 0x80;            // the init's random byte (the first draw)
    uint16_t player_y = 0x3000;       // player 1 at x 0x3000
};

// enemy_begin, the kind of the type, both templates and the muzzle table, the stage and
// level, player 1 present, the task started on the stage's path 1; the first pass (the
// init) is returned.
inline EnemyPass start(const Start& s) {
    enemy_begin();
    enemy_kind(s.kind, 0, s.type == 7 ? INIT7 : INIT8, s.type == 7 ? UPDATE7 : UPDATE8);
    put_template(HOMING7_TEMPLATE);
    put_template(HOMING8_TEMPLATE);
    enemy_muzzles(TURRET_MUZZLES, 9);
    enemy_stage_path(s.stage, 1, s.position, s.script);
    enemy_player(0, 0x3000, s.player_y);
    vxm_rig_w16(w_stage, s.stage);
    vxm_rig_w16(w_level, s.level);
    vxm_rig_w16(w_random_index, 0x0000);
    vxm_test_rom_poke8(RANDOM_BYTES_A + 1, s.random);
    enemy_task({SLOT, s.kind, 0, 1});
    return enemy_pass(SLOT);
}
inline Start type8() {
    Start s;
    s.type = 8;
    s.kind = 0x08;
    return s;
}

inline uint32_t task() { return enemy_record(SLOT); }
inline uint32_t part() { return enemy_part(SLOT, 0); }

// Whether the entry `a` dispatches to a routine that is translated (not a stub).
inline bool translated_entry(uint32_t a) {
    if (vxm_routine_lookup(a) == nullptr) return false;
    for (int i = 0; i < vxm_routine_info_count; ++i)
        if (vxm_routine_info[i].address == a) return vxm_routine_info[i].real == 1;
    return false;
}

inline const VxmRigCall* first_call(const EnemyPass& p, uint32_t address) {
    for (const VxmRigCall& c : p.calls)
        if (c.address == address) return &c;
    return nullptr;
}
inline int calls_of(const EnemyPass& p, uint32_t address) {
    int n = 0;
    for (const VxmRigCall& c : p.calls) n += c.address == address;
    return n;
}

// The cycles of `entry`'s first run in the pass less those of the routines it called
// (the calls that return into the vehicles' code) and of the routines it continued in
// (`tails`, each by its first entry).
inline uint64_t own_cycles(const EnemyPass& p, uint32_t entry, std::initializer_list<uint32_t> tails = {}) {
    return enemy_own_cycles(p, entry, CODE_FROM, CODE_TO, tails);
}

// The check points a pass made inside the vehicles' code.
inline std::vector<uint32_t> own_check_points(const EnemyPass& p) { return enemy_check_points_in(p, CODE_FROM, CODE_TO); }

}  // namespace s23
