// Group 7's path-driven turret carrier: the init, the composition and its running gear, the
// gun base's slide and the phase timing, the spread volleys of both bullet sets, the aimed
// pairs, the turret's aim, hits, the kill with its nine explosions, and the window's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s30_pass_checks.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

using s30_checks::own_cycles;

constexpr int SLOT = 18;
constexpr uint32_t KIND = 0xF0;
constexpr uint32_t INIT = 0x02102A, UPDATE = 0x0210BA;
constexpr uint32_t ENTRY = 0x0215A4, EXPLOSIONS = 0x019086;
constexpr uint32_t PART_INIT = 0x02C77E, AWARD = 0x044010, CHAIN = 0x0440D2, POOL = 0x04DCDA,
                   C1F6 = 0x01664E, FIRE = 0x050DDC, FAST_FINE = 0x050F58, SPRITE_REGS = 0x05A7DC,
                   EXPLODE_STEP = 0x053D28, EXPLODE_KEEP = 0x053C64, TASK_END = 0x048B0C,
                   WINDOW = 0x05A2AC;
constexpr uint16_t X = 0x3000, Y = 0x2000;
constexpr uint16_t BODY_CODE = 0x1111;

uint32_t task() { return enemy_record(SLOT); }
uint32_t part(int n = 0) { return enemy_part(SLOT, n); }
uint32_t at(uint16_t x, uint16_t y) { return (uint32_t)x << 16 | y; }

struct Start {
    uint16_t hp = 400;
    uint16_t attr = 0x4020;
    uint16_t x = X, y = Y;
    std::vector<uint8_t> script = {0x40, 0x00};   // standing
    uint32_t count_word = 8;
    bool player = false;
};

// The nine explosion entries: delay 0, drift 0x0100 + n, offset (0x10 n, 0x20 n).
uint32_t explosion_offset(uint32_t n) { return 0x00100020u * n; }

void setup(const Start& s) {
    enemy_begin();
    enemy_bullet_descriptors();
    vxm_test_rom_poke32(ENTRY, 0xA1000000u | s.attr);
    vxm_test_rom_poke16(ENTRY + 4, BODY_CODE);
    vxm_test_rom_poke16(ENTRY + 6, 0x0202);
    vxm_test_rom_poke32(ENTRY + 8, 0xFE00FE00);
    vxm_test_rom_poke32(ENTRY + 12, 0xFC000400);
    vxm_test_rom_poke32(ENTRY + 16, 0xFC000400);
    vxm_test_rom_poke32(ENTRY + 20, (uint32_t)s.hp << 16);
    vxm_test_rom_poke32(ENTRY + 24, 0);
    for (uint32_t n = 0; n < 9; ++n) {
        vxm_test_rom_poke16(EXPLOSIONS + 8 * n, 0);
        vxm_test_rom_poke16(EXPLOSIONS + 8 * n + 2, (uint16_t)(0x0100 + n));
        vxm_test_rom_poke32(EXPLOSIONS + 8 * n + 4, explosion_offset(n));
    }
    enemy_kind(KIND, s.count_word, INIT, UPDATE);
    for (uint32_t st = 0; st < 8; ++st)
        enemy_stage_path(st, 3, (uint32_t)s.x << 16 | (uint16_t)(s.y + 0xA00), s.script);
    if (s.player) enemy_player(0, 0x1000, 0x3800);
    enemy_task({SLOT, KIND, 0x00, 3});
}

EnemyPass start(const Start& s) {
    setup(s);
    return enemy_pass(SLOT);
}

// The firing state without the opening delay: slide out, no delay, the given phase bits.
void arm(uint8_t phase) {
    vxm_rig_w8(task() + 28, 0);
    vxm_rig_w16(task() + 26, 0x580);
    vxm_rig_w8(task() + 30, 0);
    vxm_rig_w8(task() + 53, phase);
}

// Passes until one runs on a frame with w_frame_count & 7 = 0 (that pass is returned).
EnemyPass to_volley_frame() {
    for (;;) {
        const bool due = (vxm_rig_r16(w_frame_count) & 7) == 0;
        EnemyPass p = enemy_pass(SLOT);
        if (due) return p;
    }
}

}  // namespace

// The init: all nine parts from the one entry (0, then 1-8), the explosion kinds 0x59,
// 0x79 x 3, 0x74, 0x79 x 4, the timers, part 0 on the path; 596 own cycles (LEA 12, MOVEQ 4,
// JSR 20, MOVEQ 4, 8 x (ADDQ.W 4, JSR 20), DBRA 7 x 10 + 14, MOVE.B # 16, MOVEQ 4,
// 7 x MOVE.B Dn 12, MOVE.B # 16, CLR.W 16, MOVE.W # 16, CLR.W 16, 2 x MOVE.B # 16,
// MOVE.W # 16, MOVE.B # 16, CLR.L 24, CLR.W 16, JMP 12) = 600.
TEST(PathTurretCarrier, Init) {
    EnemyPass p = start({});
    ASSERT_EQ(p.status, 0x8000u | SLOT);
    const std::vector<VxmRigCall> inits = enemy_calls(p, PART_INIT);
    ASSERT_EQ(inits.size(), 9u);
    for (uint32_t n = 0; n < 9; ++n) {
        EXPECT_EQ(inits[n].d[0] & 0xFFFF, n);
        EXPECT_EQ(inits[n].a[0], ENTRY);
        EXPECT_EQ(inits[n].ret, n == 0 ? 0x021038u : 0x021042u);
    }
    const uint8_t kinds[9] = {0x59, 0x79, 0x79, 0x79, 0x74, 0x79, 0x79, 0x79, 0x79};
    for (int n = 0; n < 9; ++n) EXPECT_EQ(vxm_rig_r8(part(n) + 1), kinds[n]) << n;
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 24), 0x6000u);
    EXPECT_EQ(vxm_rig_r16(task() + 26), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 28), 32u);
    EXPECT_EQ(vxm_rig_r8(task() + 29), 8u);
    EXPECT_EQ(vxm_rig_r16(task() + 30), 0xE040u);
    EXPECT_EQ(vxm_rig_r8(task() + 32), 32u);
    EXPECT_EQ(vxm_rig_r32(task() + 34), 0u);
    EXPECT_EQ(vxm_rig_r16(task() + 52), 0u);
    EXPECT_EQ(vxm_rig_r32(part() + 6), at(X, Y));
    EXPECT_EQ(std::count(p.check_points.begin(), p.check_points.end(), 0x021042u), 7);
    EXPECT_EQ(own_cycles(p, INIT), 600u);
}

// A living frame: parts 1-8 on part 0; 13 sprite entries in order (gear x 4, body x 3,
// part 0, body x 2, gun base, gun x 2) at their pixel places from (192, 128); the attribute
// 0x3420 after a frame without a hit. Update 1 (no player, standing, slide delay running)
// costs 1310 own cycles, worked out instruction by instruction.
TEST(PathTurretCarrier, Composition) {
    start({});
    vxm_rig_w32(part(5) + 6, 0);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    for (int n = 1; n < 9; ++n) EXPECT_EQ(vxm_rig_r32(part(n) + 6), at(X, Y)) << n;
    EXPECT_EQ(vxm_rig_r16(part() + 2), 0x3420u);
    struct Sprite {
        uint16_t attr, code, x, y, size;
    } const want[13] = {
        {0x2630, 0x6000, 0x80, 0x58, 0x0101}, {0x2630, 0x6000, 0x80, 0x98, 0x0101},
        {0x2630, 0x6000, 0x88, 0x88, 0x0101}, {0x2630, 0x6000, 0x88, 0x68, 0x0101},
        {0x3420, 0x61FB, 0x88, 0x70, 0x0602}, {0x3420, 0x61D1, 0x80, 0x48, 0x0603},
        {0x3420, 0x61E3, 0x80, 0x88, 0x0604}, {0x3420, BODY_CODE, 0, 0, 0},
        {0x3420, 0x61C5, 0x80, 0x50, 0x0302}, {0x3420, 0x61CB, 0x80, 0x90, 0x0302},
        {0x3420, 0x619E, 0xB8, 0x70, 0x0202}, {0x3420, 0x822D, 0xC0, 0x48, 0x0202},
        {0x3420, 0x822D, 0xC0, 0x98, 0x0202},
    };
    ASSERT_EQ(p.sprites.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.sprites[i].w[0], want[i].attr);
        EXPECT_EQ(p.sprites[i].w[1], want[i].code);
        if (i == 7) continue;   // part 0's own entry, placed by its offsets
        EXPECT_EQ(p.sprites[i].w[2], want[i].x);
        EXPECT_EQ(p.sprites[i].w[3], want[i].y);
        EXPECT_EQ(p.sprites[i].w[4], want[i].size);
    }
    const std::vector<uint32_t> back = enemy_returns(p, SPRITE_REGS);
    ASSERT_EQ(back.size(), 12u);
    EXPECT_EQ(std::vector<uint32_t>(back.begin(), back.begin() + 11),
              (std::vector<uint32_t>{0x0211A8, 0x0211BA, 0x0211CC, 0x0211DE, 0x0211FC, 0x021216, 0x021230,
                                     0x021250, 0x021266, 0x0213B6, 0x021446}));
    EXPECT_EQ(own_cycles(p, UPDATE), 1310u);
}

// The running gear's code steps on frames with w_frame_count & 3 = 0: up 0x6000-0x6002 with
// direction bit 5, down without; standing (64+) and frozen it holds. A hit frame's attribute
// 0x1230 (0x34 ^ 0x26 over a low byte 0x30) gives the gear the same attribute; the first
// frame's flash starts from the entry's own high byte (0x40 ^ 0x26 = 0x66).
TEST(PathTurretCarrier, RunningGear) {
    struct Case {
        uint8_t dir;
        uint16_t freeze;
        std::vector<uint16_t> codes;   // after updates 1-12
    } const cases[] = {
        {0x20, 0, {0x6000, 0x6000, 0x6000, 0x6001, 0x6001, 0x6001, 0x6001, 0x6002, 0x6002, 0x6002, 0x6002, 0x6000}},
        {0x10, 0, {0x6000, 0x6000, 0x6000, 0x6002, 0x6002, 0x6002, 0x6002, 0x6001, 0x6001, 0x6001, 0x6001, 0x6000}},
        {0x20, 1, std::vector<uint16_t>(12, 0x6000)},
        {0x40, 0, std::vector<uint16_t>(12, 0x6000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir + 256 * c.freeze);
        start({.script = {0xC0, 0x01, c.dir, 0x00}});
        enemy_motion_freeze(c.freeze);
        std::vector<uint16_t> codes;
        for (int n = 0; n < 12; ++n) {
            ASSERT_EQ(vxm_rig_r16(w_frame_count), (uint16_t)(n + 1));
            EnemyPass p = enemy_pass(SLOT);
            codes.push_back((uint16_t)vxm_rig_r16(task() + 24));
            ASSERT_EQ(p.sprites.size(), 13u);
            EXPECT_EQ(p.sprites[0].w[1], codes.back());
        }
        EXPECT_EQ(codes, c.codes);
    }
    start({.attr = 0x4030});
    enemy_hit(part(), 0x10, 1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part() + 2), 0x6630u);
    enemy_pass(SLOT);
    enemy_hit(part(), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(part() + 2), 0x1230u);
    EXPECT_EQ(p.sprites[0].w[0], 0x1230u);
    EXPECT_EQ(p.sprites[4].w[0], 0x1230u);
}

// Hits: the award with the hit bits, then the attribute byte 0x34 -> 0x12 -> 0x34 on
// consecutive hit frames and 0x34 on the first frame without; the hit bits are cleared.
TEST(PathTurretCarrier, HitColours) {
    start({});
    enemy_pass(SLOT);
    const bool hits[5] = {true, true, true, false, true};
    const uint8_t want[5] = {0x12, 0x34, 0x12, 0x34, 0x12};
    for (int i = 0; i < 5; ++i) {
        if (hits[i]) enemy_hit(part(), 0x08, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(vxm_rig_r8(part() + 2), want[i]) << i;
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        const std::vector<VxmRigCall> award = enemy_calls(p, AWARD);
        ASSERT_EQ(award.size(), hits[i] ? 1u : 0u);
        if (hits[i]) {
            EXPECT_EQ(award[0].d[1] & 0xFF, 0x08u);
            EXPECT_EQ(award[0].ret, 0x02111Au);
        }
    }
}

// The gun base slides +64 a frame on updates 33-54 (to 0x580); the phase delay counts on
// updates 1-32 and from 55, so phase A starts on update 246. Frozen the slide goes on.
TEST(PathTurretCarrier, SlideAndPhaseTiming) {
    start({});
    enemy_motion_freeze(1);
    std::vector<uint16_t> slide;
    for (int n = 1; n <= 246; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        slide.push_back((uint16_t)vxm_rig_r16(task() + 26));
        EXPECT_EQ((vxm_rig_r8(task() + 53) & 1) != 0, n == 246) << n;
        if (n == 40) {
            EXPECT_EQ(p.sprites[10].w[2], (uint16_t)((X - 0x200 + 8 * 64) >> 6));
        }
    }
    EXPECT_EQ(slide[31], 0u);
    EXPECT_EQ(slide[32], 64u);
    EXPECT_EQ(slide[52], 0x540u);
    EXPECT_EQ(slide[53], 0x580u);
    EXPECT_EQ(slide[245], 0x580u);
    EXPECT_EQ(vxm_rig_r8(task() + 30), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 28), 0u);
}

// Phase A with bullet set A: on each eighth frame four type-0x18 fine bullets, directions
// 0x70, 0x90, 0x60, 0xA0 from (x+0x200, y-0x280), (x+0x200, y+0x280), (x+0x440, y+0x180),
// (x+0x440, y-0x180); at y = 0x0240 the borrow gives x + 0x1FF and x + 0x43F. After eight
// volleys phase B (its first pair on the same frame), +34 = 0 (and +36 the 0x18 left
// in D0).
TEST(PathTurretCarrier, SpreadVolleysSetA) {
    struct Case {
        uint16_t y;
        uint32_t from[4];
    } const cases[] = {
        {Y, {at(X + 0x200, Y - 0x280), at(X + 0x200, Y + 0x280), at(X + 0x440, Y + 0x180), at(X + 0x440, Y - 0x180)}},
        {0x0240, {at(X + 0x1FF, 0xFFC0), at(X + 0x1FF, 0x04C0), at(X + 0x43F, 0x03C0), at(X + 0x43F, 0x00C0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        start({.y = c.y});
        arm(1);
        for (int v = 0; v < 8; ++v) {
            EnemyPass p = to_volley_frame();
            const std::vector<VxmRigCall> fire = enemy_calls(p, FAST_FINE);
            ASSERT_EQ(fire.size(), 4u);
            const uint8_t dirs[4] = {0x70, 0x90, 0x60, 0xA0};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(fire[i].d[0], 0x18u);
                EXPECT_EQ(fire[i].d[1] & 0xFF, dirs[i]);
                EXPECT_EQ(fire[i].d[2], c.from[i]);
                EXPECT_EQ(fire[i].d[3], 0u);
            }
            EXPECT_EQ(enemy_returns(p, FAST_FINE),
                      (std::vector<uint32_t>{0x0212E4, 0x0212F6, 0x021308, 0x02131A}));
            // The last volley's frame also fires phase B's first pair and counts it.
            EXPECT_EQ(vxm_rig_r8(task() + 29), v == 7 ? 7u : (uint32_t)(7 - v));
            EXPECT_EQ(enemy_calls(p, FIRE).size(), v == 7 ? 2u : 0u);
        }
        EXPECT_EQ(vxm_rig_r8(task() + 53), 2u);
        EXPECT_EQ(vxm_rig_r16(task() + 34), 0u);
        EXPECT_EQ(vxm_rig_r16(task() + 36), 0x18u);
    }
}

// Phase A with bullet set B: the spreads widen by 6 and 3 a volley and a second group of
// type 0x23 (speed offset -4) follows with b. Ending on a fired volley leaves +34/+36 =
// 0xFFFC/0x0023; ending outside the window at y = 0x3C10 leaves 0 and the 0x000F the
// window test left in D0, and nothing is fired on that frame though it counts.
TEST(PathTurretCarrier, SpreadVolleysSetB) {
    for (bool outside_last : {false, true}) {
        SCOPED_TRACE(outside_last);
        start({});
        enemy_bullet_set(1);
        arm(1);
        for (int v = 1; v <= 8; ++v) {
            if (v == 8 && outside_last) {
                vxm_rig_w16(part() + 8, 0x3C10);
                vxm_rig_w16(task() + 22, 0);
            }
            EnemyPass p = to_volley_frame();
            const std::vector<VxmRigCall> fire = enemy_calls(p, FAST_FINE);
            if (v == 8 && outside_last) {
                EXPECT_TRUE(fire.empty());
                EXPECT_EQ(enemy_calls(p, WINDOW).size(), 1u);
                continue;
            }
            ASSERT_EQ(fire.size(), 8u);
            const uint32_t a = 6u * v, b = 3u * v;
            const uint32_t dirs[8] = {0x70 + a, 0x90 - a, 0x60 + a, 0xA0 - a, 0x70 + b, 0x90 - b, 0x60 + b, 0xA0 - b};
            for (int i = 0; i < 8; ++i) {
                EXPECT_EQ(fire[i].d[0], i < 4 ? 0x18u : 0xFFFC0023u);
                EXPECT_EQ(fire[i].d[1] & 0xFF, dirs[i] & 0xFF);
            }
            EXPECT_EQ(fire[4].d[2], at(X + 0x200, Y - 0x280));
            EXPECT_EQ(fire[7].d[2], at(X + 0x440, Y - 0x180));
        }
        EXPECT_EQ(vxm_rig_r8(task() + 53), 2u);
        EXPECT_EQ(vxm_rig_r16(task() + 34), outside_last ? 0u : 0xFFFCu);
        EXPECT_EQ(vxm_rig_r16(task() + 36), outside_last ? 0x000Fu : 0x0023u);
    }
}

// Phase B: eight type-8 pairs along the gun's direction from (x+0x400, y-0xA00) and
// (x+0x400, y+0xA00) on each eighth frame; then the delay reloads to 64 and phase A starts
// 64 frames later. Without a player the gun keeps its direction 32.
TEST(PathTurretCarrier, AimedPairs) {
    start({});
    arm(2);
    for (int v = 0; v < 8; ++v) {
        EnemyPass p = to_volley_frame();
        const std::vector<VxmRigCall> fire = enemy_calls(p, FIRE);
        ASSERT_EQ(fire.size(), 2u);
        for (const VxmRigCall& f : fire) {
            EXPECT_EQ(f.d[0], 8u);
            EXPECT_EQ(f.d[1] & 0xFF, 32u);
            EXPECT_EQ(f.d[3], 0u);
        }
        EXPECT_EQ(fire[0].d[2], at(X + 0x400, Y - 0xA00));
        EXPECT_EQ(fire[1].d[2], at(X + 0x400, Y + 0xA00));
        EXPECT_EQ(enemy_returns(p, FIRE), (std::vector<uint32_t>{0x0213F6, 0x021406}));
    }
    EXPECT_EQ(vxm_rig_r8(task() + 53), 0u);
    EXPECT_EQ(vxm_rig_r8(task() + 29), 8u);
    EXPECT_EQ(vxm_rig_r8(task() + 30), 64u);
    for (int n = 1; n <= 64; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_TRUE(enemy_calls(p, FIRE).empty());
        EXPECT_EQ(vxm_rig_r8(task() + 53), n == 64 ? 1u : 0u) << n;
    }
}

// The turret turns one step a frame toward the target player and holds on target; the
// gun sprites' code follows its sector.
TEST(PathTurretCarrier, TurretAims) {
    start({.player = true});
    const uint8_t target = enemy_dir_to_player_64(SLOT);
    ASSERT_NE(target, 32u);
    uint8_t dir = 32;
    for (int n = 0; n < 40; ++n) {
        EnemyPass p = enemy_pass(SLOT);
        const uint8_t now = (uint8_t)vxm_rig_r8(task() + 32);
        if (dir != target) {
            EXPECT_EQ((uint8_t)(now - dir) == 1 || (uint8_t)(dir - now) == 1, true) << n;
        } else {
            EXPECT_EQ(now, target);
        }
        dir = now;
        ASSERT_EQ(p.sprites.size(), 13u);
        EXPECT_EQ(p.sprites[11].w[1], 0x820D + ((now + 2) & 0x3C));
    }
    EXPECT_EQ(dir, target);
}

// The destroying frame: the chain award 0x150 with the hit bits; four remains (type 2) with
// part 0 at (x-0x700, y-0x400), (x-0x700, y+0x400), (x-0x180, y+0x480), (x-0x180, y-0x480);
// fragment sets at y+0x400 then y-0x400; parts 0-8 explode with their entries' drift and
// offsets and byte +19 = 4; no composition. Then it ends on the first frame all nine
// colour bytes are 0. Both nine-part loops close with a DBRA, a check point each turn.
TEST(PathTurretCarrier, KillAndEnd) {
    start({.hp = 0});
    enemy_pass(SLOT);
    enemy_watch(POOL, part() + 6, 2);
    enemy_hit(part(), 0x10, 1);
    EnemyPass k = enemy_pass(SLOT);
    ASSERT_EQ(k.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(k, CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x150u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
    const std::vector<VxmRigCall> pool = enemy_calls(k, POOL);
    ASSERT_EQ(pool.size(), 4u);
    for (const VxmRigCall& c : pool) EXPECT_EQ(c.d[0] & 0xFFFF, 2u);
    EXPECT_EQ(k.watched, (std::vector<uint16_t>{X - 0x700, Y - 0x400, X - 0x700, Y + 0x400, X - 0x180,
                                                Y + 0x480, X - 0x180, Y - 0x480}));
    EXPECT_EQ(enemy_returns(k, C1F6), (std::vector<uint32_t>{0x0214AE, 0x0214BA}));
    const std::vector<VxmRigCall> keep = enemy_calls(k, EXPLODE_KEEP);
    ASSERT_EQ(keep.size(), 9u);
    for (int n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(keep[n].a[6], part(n));
        EXPECT_EQ(vxm_rig_r32(part(n) + 6), at(X, Y) + explosion_offset(n));
        EXPECT_EQ(vxm_rig_r8(part(n) + 27), (uint32_t)n);   // the drift's direction (its speed is the explosion's)
        EXPECT_EQ(vxm_rig_r8(part(n) + 19), 4u);
    }
    EXPECT_EQ(std::count(k.check_points.begin(), k.check_points.end(), 0x0214E6u), 8);
    for (const EnemySprite& s : k.sprites) EXPECT_NE(s.w[1], 0x61FBu);
    EXPECT_TRUE(enemy_calls(k, FAST_FINE).empty());
    // Exploding: all nine step while any colour shows, each with its own status byte in D4.
    for (int n = 1; n < 9; ++n) vxm_rig_w8(part(n) + 2, 0);
    vxm_rig_w8(part(8) + 2, 0x20);
    EnemyPass e = enemy_pass(SLOT);
    EXPECT_EQ(e.status, 0x8000u | SLOT);
    const std::vector<VxmRigCall> steps = enemy_calls(e, EXPLODE_STEP);
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[4].d[4] & 0xFF, vxm_rig_r8(part(4) + 1));
    EXPECT_EQ(std::count(e.check_points.begin(), e.check_points.end(), 0x021528u), 8);
    for (int n = 0; n < 9; ++n) vxm_rig_w8(part(n) + 2, 0);
    EnemyPass f = enemy_pass(SLOT);
    EXPECT_EQ(f.status, 0u);
    EXPECT_TRUE(enemy_calls(f, EXPLODE_STEP).empty());
}

// An object that starts outside the wide ground window runs on; once it has been inside,
// leaving ends it, unpaid.
TEST(PathTurretCarrier, WindowEndsOnlyAfterComingIn) {
    start({.x = 0x7400});
    for (int n = 0; n < 3; ++n) EXPECT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 0u);
    vxm_rig_w16(part() + 6, X);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r16(task() + 22), 1u);
    vxm_rig_w16(part() + 6, 0x7400);
    enemy_hit(part(), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(enemy_calls(p, AWARD).empty());
}

// Both entries are translated and reached through the dispatcher.
TEST(PathTurretCarrier, Dispatch) {
    enemy_begin();
    EXPECT_TRUE(enemy_translated(INIT));
    EXPECT_TRUE(enemy_translated(UPDATE));
}
