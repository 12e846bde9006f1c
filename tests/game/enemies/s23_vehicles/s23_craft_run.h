// The twin-gun craft, the spinner and the hidden bonus targets (types 3-6) on the
// enemy-type fixture: one kind of a type started in one slot on stage 0's path 1 (or the
// stage given), their templates and muzzle tables in place, and what a pass spent in
// their own code.
#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

namespace s23f {

constexpr int SLOT = 11;
constexpr uint32_t INIT3 = 0x011128, UPDATE3 = 0x011186, INIT4 = 0x011312, UPDATE4 = 0x01136A;
constexpr uint32_t INIT5 = 0x0114F6, UPDATE5 = 0x011552, INIT6 = 0x011686, UPDATE6 = 0x0116B6;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, SCRIPT_RUN = 0x059DEA;
constexpr uint32_t RANDOM64 = 0x057FA2, AIM = 0x059A24, HOME = 0x059BE8, OBJ_MOVE = 0x05968A;
constexpr uint32_t GROUND_TEST = 0x05A322, WINDOW_TEST = 0x05A2AC, BULLET_FIRE = 0x050DDC;
constexpr uint32_t STAGING_B = 0x05A9EE, SHADOW = 0x05A090, SPRITE_ADD = 0x05A7B0;
constexpr uint32_t KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2, CLEAR_ALL = 0x053BD2;
constexpr uint32_t EXPLODE_STEP = 0x053D28, TASK_END = 0x048B0C, BONUS_SPAWN = 0x04D12C;
constexpr uint32_t LIVE_MASK = 0x05A688, SCREEN_X = 0x05966E;
// The four types' code, where their calls return.
constexpr uint32_t CODE_FROM = 0x011124, CODE_TO = 0x01171C;

// The part templates: a long form record each, told apart by colour, code and hit points.
// Type 3: colour 0x3A, code 0x9180, 3 hit points, speed 0x18, heading 0x20. Type 4:
// colour 0x3B, code 0x91A4, 5 hit points, speed 0x10, heading 0. Types 5 and 6: colour
// 0x24 and 0x26, no hit points; type 5's last byte `variant`.
constexpr uint32_t CRAFT_BOX = 0xFC000400;
inline void templates(uint8_t variant) {
    enemy_template(CRAFT3_TEMPLATE, {{0xA1003A30, 0x9180, 0x0202, 0xF800F800, CRAFT_BOX, CRAFT_BOX, 0x00031820, 0x00000000}}, {});
    enemy_template(SPINNER_TEMPLATE, {{0xA1003B30, 0x91A4, 0x0202, 0xF800F800, CRAFT_BOX, CRAFT_BOX, 0x00051000, 0x00000000}}, {});
    enemy_template(REVEAL_TARGET_TEMPLATE, {{0xA1002430, 0x9440, 0x0101, 0, CRAFT_BOX, CRAFT_BOX, 0x00000000, 0x00030000u | variant}}, {});
    enemy_template(HIDDEN_TARGET_TEMPLATE, {{0xA1002630, 0x9441, 0x0101, 0, CRAFT_BOX, CRAFT_BOX, 0x00000000, 0x00000000}}, {});
}

// Every byte of the 64-byte random table the craft's speed is raised by.
constexpr uint8_t SPEED_RANDOM = 0x07;

struct Start {
    int type = 3;                     // 3-6
    uint32_t position = 0x30002000;   // the path's start long (x high, y low)
    std::vector<uint8_t> script = {0x40, 0x00};   // stands: no motion
    uint16_t stage = 0, level = 0;
    uint8_t variant = 0;              // type 5's template byte +31
    bool player = true;               // player 1 present at (0x3000, 0x2000)
};

inline uint32_t init_of(int type) {
    const uint32_t inits[] = {INIT3, INIT4, INIT5, INIT6};
    return inits[type - 3];
}
inline uint32_t update_of(int type) {
    const uint32_t updates[] = {UPDATE3, UPDATE4, UPDATE5, UPDATE6};
    return updates[type - 3];
}

// enemy_begin, the type's kind (kind = type), the templates, both muzzle tables (18
// muzzles each, entry i the muzzles 2i and 2i+1), the stage and level, player 1, the
// task on the stage's path 1; the first pass (the init) is returned.
inline EnemyPass start(const Start& s) {
    enemy_begin();
    enemy_kind((uint32_t)s.type, 0, init_of(s.type), update_of(s.type));
    templates(s.variant);
    enemy_muzzles(CRAFT3_MUZZLES, 18);
    enemy_muzzles(SPINNER_MUZZLES, 18);
    for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(RANDOM_TAB64B + i, SPEED_RANDOM);
    enemy_bullet_descriptors();
    enemy_stage_path(s.stage, 1, s.position, s.script);
    if (s.player) enemy_player(0, 0x3000, 0x2000);
    vxm_rig_w16(w_stage, s.stage);
    vxm_rig_w16(w_level, s.level);
    enemy_task({SLOT, (uint32_t)s.type, 0x01, 1});
    return enemy_pass(SLOT);
}
inline Start of_type(int type) {
    Start s;
    s.type = type;
    return s;
}

inline uint32_t task() { return enemy_record(SLOT); }
inline uint32_t part() { return enemy_part(SLOT, 0); }

inline int calls_of(const EnemyPass& p, uint32_t address) { return (int)enemy_calls(p, address).size(); }

// The cycles of `entry`'s first run in the pass, less those of the calls that returned
// into the four types' code and of the routines it ended in (`tails`, by their first
// entry).
inline uint64_t own_cycles(const EnemyPass& p, uint32_t entry, std::initializer_list<uint32_t> tails = {}) {
    std::vector<VxmRigCall> runs = enemy_calls(p, entry);
    if (runs.empty()) return 0;
    const VxmRigCall run = runs[0];
    uint64_t total = run.cycles_out - run.cycles_in;
    std::vector<VxmRigCall> ends;
    for (uint32_t t : tails) {
        std::vector<VxmRigCall> c = enemy_calls(p, t);
        if (!c.empty()) ends.push_back(c[0]);
    }
    for (const VxmRigCall& e : ends) total -= e.cycles_out - e.cycles_in;
    // The calls returning into the code, each once: one entered inside another (a routine
    // that continues in a second one with the same return) is in the outer one's count.
    std::vector<VxmRigCall> direct;
    for (const VxmRigCall& c : p.calls) {
        const bool ours = c.ret >= CODE_FROM && c.ret < CODE_TO && c.returned;
        const bool within = c.cycles_in >= run.cycles_in && c.cycles_out <= run.cycles_out;
        bool in_end = false;
        for (const VxmRigCall& e : ends) in_end = in_end || (c.cycles_in >= e.cycles_in && c.cycles_out <= e.cycles_out);
        if (ours && within && !in_end && c.address != entry) direct.push_back(c);
    }
    for (size_t i = 0; i < direct.size(); ++i) {
        bool nested = false;
        for (size_t j = 0; j < direct.size(); ++j)
            nested = nested || (j != i && direct[j].cycles_in <= direct[i].cycles_in &&
                                direct[i].cycles_out <= direct[j].cycles_out &&
                                (direct[j].cycles_in < direct[i].cycles_in || j < i));
        if (!nested) total -= direct[i].cycles_out - direct[i].cycles_in;
    }
    return total;
}

// Whether the pass made a check point inside the four types' code (they have none: every
// branch of theirs goes forward).
inline bool own_check_point(const EnemyPass& p) {
    return std::any_of(p.check_points.begin(), p.check_points.end(),
                       [](uint32_t a) { return a >= CODE_FROM && a < CODE_TO; });
}

// The init's one part setup: from `template_at`, with A1 the init's own address (the task
// walk's call of it) and A6 the part; its return address `ret`.
inline void expect_setup(const EnemyPass& p, uint32_t template_at, uint32_t init, uint32_t ret) {
    const std::vector<VxmRigCall> setup = enemy_calls(p, PART_SETUP);
    ASSERT_EQ(setup.size(), 1u);
    EXPECT_EQ(setup[0].a[0], template_at);
    EXPECT_EQ(setup[0].a[1], init);
    EXPECT_EQ(setup[0].a[6], part());
    EXPECT_EQ(setup[0].ret, ret);
}

// A hidden target's kill in the pass: the chain award's D0 and player bits, the bonus
// item's kind, the two calls' returns, the wreck's scroll word (byte +19) and the
// explosion begun.
struct Kill {
    uint32_t points, bits, bonus, chain_ret, bonus_ret;
    uint8_t scroll_word;
};
inline void expect_kill(const EnemyPass& p, const Kill& k) {
    const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN), bonus = enemy_calls(p, BONUS_SPAWN);
    ASSERT_EQ(chain.size(), 1u);
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(chain[0].d[0], k.points);
    EXPECT_EQ(chain[0].d[1] & 0xFF, k.bits);
    EXPECT_EQ(chain[0].ret, k.chain_ret);
    EXPECT_EQ(bonus[0].d[0] & 0xFFFF, k.bonus);
    EXPECT_EQ(bonus[0].ret, k.bonus_ret);
    EXPECT_EQ(vxm_rig_r8(part() + 19), k.scroll_word);
    EXPECT_EQ(calls_of(p, CLEAR_ALL), 1);
    EXPECT_NE(vxm_rig_r8(part() + 1) & 0x80, 0u);
}

}  // namespace s23f
