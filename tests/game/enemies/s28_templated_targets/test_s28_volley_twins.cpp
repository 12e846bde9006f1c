// The volley twins: their inits, the fire timer and the volleys, the window margin, hits
// and kills with their burst tasks, and the wreck that counts down without firing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_dispatch.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT1 = 0x01CF52, UPDATE1 = 0x01CF6A, INIT2 = 0x01D0A6, UPDATE2 = 0x01D0CC;
constexpr uint32_t CODE_FROM = 0x01CF52, CODE_TO = 0x01D1C8;
constexpr uint32_t KIND1 = 0x40, KIND2 = 0x41;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, KILL_AWARD = 0x044010;
constexpr uint32_t KILL_CHAIN = 0x0440D2, TASK_START = 0x0581A8, SPAWN_BLOCK7 = 0x016676;
constexpr uint32_t SCREEN_X = 0x05966E, WINDOW = 0x05A2AC, FIRE = 0x050DDC, FIRE_FINE = 0x050F94;
constexpr int SLOT = 9;

struct Twin {
    uint32_t kind, init, update, fire;
    uint32_t tag;   // of its burst table
};
const Twin FIRST = {KIND1, INIT1, UPDATE1, FIRE, 1};
const Twin SECOND = {KIND2, INIT2, UPDATE2, FIRE_FINE, 2};

// One long entry each: active and hit-testable, colour 0x29, hit points `hp`, fire timer
// `timer` with reload `reload`.
void templates(uint16_t hp, uint8_t timer, uint8_t reload) {
    for (uint32_t at : {0x01D088u, 0x01D1AAu})
        enemy_template(at, {{0xC0002900, 0x4321, 0x0101, 0, 0xFC000400, 0xFC000400, (uint32_t)hp << 16,
                             (uint32_t)timer << 24 | (uint32_t)reload << 16}},
                       {});
}

// A twin started on stage 0's path 1 at (x, y + 0xA00) and run through its init.
EnemyPass start(const Twin& t, uint16_t x, uint16_t y, uint16_t hp = 0x0800, uint8_t timer = 10,
                uint8_t reload = 10, uint16_t level_half = 0) {
    enemy_begin();
    templates(hp, timer, reload);
    enemy_burst_table(0x01CFE4, 4, 1);
    enemy_burst_table(0x01D142, 4, 2);
    enemy_kind(KIND1, 0, INIT1, UPDATE1);
    enemy_kind(KIND2, 0, INIT2, UPDATE2);
    enemy_fake_kind(5);
    enemy_bullet_descriptors();
    enemy_difficulty(0, level_half, 0);
    enemy_stage_path(0, 1, (uint32_t)x << 16 | (uint16_t)(y + 0xA00), {0x10, 0x05});
    enemy_task({SLOT, t.kind, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

}  // namespace

// The inits: the template, the wreck countdown 20 and the path start they continue
// into; neither runs its update on the init frame. The second twin's timer and reload
// lose the low byte of the level half, wrapping below 0.
TEST(VolleyTwins, Inits) {
    struct Case {
        const Twin* twin;
        uint8_t timer, reload;
        uint16_t level_half;
        uint8_t want_timer, want_reload;
    } const cases[] = {
        {&FIRST, 10, 12, 0x0103, 10, 12},  {&SECOND, 10, 12, 0, 10, 12},  {&SECOND, 10, 12, 3, 7, 9},
        {&SECOND, 10, 5, 8, 2, 253},       {&SECOND, 10, 12, 0x0103, 7, 9}, {&SECOND, 3, 3, 3, 0, 0},
    };
    for (const Case& c : cases) {
        EnemyPass p = start(*c.twin, 0x3000, 0x2000, 0x0800, c.timer, c.reload, c.level_half);
        ASSERT_EQ(p.stop, 0);
        const uint32_t a = part();
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{c.twin->init == INIT1 ? 0x01CF5Eu : 0x01D0B2u});
        EXPECT_EQ(enemy_calls(p, PATH_START).size(), 1u);
        EXPECT_TRUE(enemy_calls(p, c.twin->update).empty());
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 30), 20u);
        EXPECT_EQ(vxm_rig_r32(a + 6), 0x30002000u);
        EXPECT_EQ(vxm_rig_r8(a + 28), c.want_timer) << c.level_half;
        EXPECT_EQ(vxm_rig_r8(a + 29), c.want_reload) << c.level_half;
    }
}

// The first twin's volley: six bullets of type 17 from x - 0x200, in pairs at 32, 28
// (y + 0x240) and 36 (y - 0x240), with the speed offsets 0, -6, -3, -9, -3, -9; no parent.
TEST(VolleyTwins, FirstTwinVolley) {
    start(FIRST, 0x3000, 0x2000, 0x0800, 1, 10);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> calls = enemy_calls(p, FIRE);
    struct Shot {
        uint32_t d1, d2, d0;
    } const want[] = {
        {32, 0x2E002000, 0x00000011}, {32, 0x2E002000, 0xFFFA0011}, {28, 0x2E002240, 0xFFFD0011},
        {28, 0x2E002240, 0xFFF70011}, {36, 0x2E001DC0, 0xFFFD0011}, {36, 0x2E001DC0, 0xFFF70011},
    };
    ASSERT_EQ(calls.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(calls[i].d[0], want[i].d0) << i;
        EXPECT_EQ(calls[i].d[1], want[i].d1) << i;
        EXPECT_EQ(calls[i].d[2], want[i].d2) << i;
        EXPECT_EQ(calls[i].d[3], 0u) << i;
    }
    EXPECT_EQ(enemy_returns(p, FIRE),
              (std::vector<uint32_t>{0x01D03E, 0x01D04A, 0x01D05C, 0x01D068, 0x01D07A, 0x01D086}));
    EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x01D026});
    const std::vector<EnemyBullet> bullets = enemy_bullets();
    ASSERT_EQ(bullets.size(), 6u);
    const int offsets[6] = {0, -6, -3, -9, -3, -9};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(bullets[i].type, 17u) << i;
        EXPECT_EQ(bullets[i].dir, want[i].d1) << i;
        EXPECT_EQ(bullets[i].speed_offset, offsets[i]) << i;
        EXPECT_FALSE(bullets[i].fine) << i;
    }
    EXPECT_EQ(vxm_rig_r8(part() + 28), 10u);   // reloaded
    EXPECT_EQ(p.sprites.size(), 1u);
}

// The second twin's volley: three fine bullets, D0 0x00040011, from x - 0x300, at 125,
// 128 and 131.
TEST(VolleyTwins, SecondTwinVolley) {
    start(SECOND, 0x3000, 0x2000, 0x0800, 1, 10);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> calls = enemy_calls(p, FIRE_FINE);
    ASSERT_EQ(calls.size(), 3u);
    const uint32_t dirs[3] = {125, 128, 131};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].d[0], 0x00040011u) << i;
        EXPECT_EQ(calls[i].d[1] & 0xFF, dirs[i]) << i;
        EXPECT_EQ(calls[i].d[2], 0x2D002000u) << i;
        EXPECT_EQ(calls[i].d[3], 0u) << i;
    }
    EXPECT_EQ(enemy_returns(p, FIRE_FINE), (std::vector<uint32_t>{0x01D1A0, 0x01D1A8, 0x01D1B0}));
    EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x01D184});
    const std::vector<EnemyBullet> bullets = enemy_bullets();
    ASSERT_EQ(bullets.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bullets[i].type, 17u) << i;
        EXPECT_EQ(bullets[i].dir, dirs[i]) << i;
        EXPECT_EQ(bullets[i].speed_offset, 4) << i;
        EXPECT_TRUE(bullets[i].fine) << i;
    }
}

// The fire timer acts on the frame its decrement gives 0: the first volley on update
// +28, then every +29 updates; a reload of 0 runs through 255 to 0 (every 256 updates).
TEST(VolleyTwins, FireTimerResultZero) {
    struct Case {
        uint8_t timer, reload;
        int updates;
        std::vector<int> volleys;   // the update numbers (from 1) that fire
    } const cases[] = {
        {3, 4, 12, {3, 7, 11}},
        {1, 1, 4, {1, 2, 3, 4}},
        {2, 0, 260, {2, 258}},
    };
    for (const Twin* t : {&FIRST, &SECOND}) {
        for (const Case& c : cases) {
            start(*t, 0x3000, 0x2000, 0x0800, c.timer, c.reload);
            std::vector<int> fired;
            for (int u = 1; u <= c.updates; ++u) {
                EnemyPass p = enemy_pass(SLOT);
                ASSERT_EQ(p.stop, 0);
                if (!enemy_calls(p, t->fire).empty()) fired.push_back(u);
            }
            EXPECT_EQ(fired, c.volleys) << std::hex << t->kind << " " << (int)c.timer << " " << (int)c.reload;
        }
    }
}

// The window: the margin step ends the task for x in -0x1400..-0x0C01 (signed) before
// drawing; the fire step's window test (x 0x1C00-0x4FFF, y 0x0200-0x3C00) only holds the
// volley back, the timer reloading all the same.
TEST(VolleyTwins, WindowMarginAndFireWindow) {
    struct Case {
        uint16_t x, y;
        bool ends, fires;
    } const cases[] = {
        {0x3000, 0x2000, false, true},  {0xEC00, 0x2000, true, false}, {0xF3FF, 0x2000, true, false},
        {0xEBFF, 0x2000, false, false}, {0xF400, 0x2000, false, false}, {0x1BFF, 0x2000, false, false},
        {0x1C00, 0x2000, false, true},  {0x4FFF, 0x2000, false, true},  {0x5000, 0x2000, false, false},
        {0x3000, 0x01FF, false, false}, {0x3000, 0x3C00, false, true},  {0x3000, 0x3C01, false, false},
    };
    for (const Twin* t : {&FIRST, &SECOND}) {
        for (const Case& c : cases) {
            start(*t, 0x3000, 0x2000, 0x0800, 1, 7);
            vxm_rig_w16(part() + 6, c.x);
            vxm_rig_w16(part() + 8, c.y);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT) << std::hex << c.x << " " << c.y;
            EXPECT_EQ(p.sprites.size(), c.ends ? 0u : 1u) << std::hex << c.x << " " << c.y;
            EXPECT_EQ(!enemy_calls(p, t->fire).empty(), c.fires) << std::hex << c.x << " " << c.y;
            if (!c.ends) { EXPECT_EQ(vxm_rig_r8(part() + 28), 7u) << std::hex << c.x; }
        }
    }
}

// Colours: 0x29 on a frame without hits, the old colour ^ 0x3B on a hit frame; the hit
// bits are taken. A hit that does not kill on the timer's frame still lets it fire.
TEST(VolleyTwins, HitsAndColours) {
    struct Case {
        uint8_t old_colour;
        uint32_t bits;
        uint8_t colour;
    } const cases[] = {{0x29, 0x10, 0x12}, {0x12, 0x08, 0x29}, {0x00, 0x04, 0x3B}, {0x12, 0x00, 0x29}};
    for (const Twin* t : {&FIRST, &SECOND}) {
        for (const Case& c : cases) {
            start(*t, 0x3000, 0x2000, 0x0800, 1, 5);
            const uint32_t a = part();
            vxm_rig_w8(a + 2, c.old_colour);
            enemy_hit(a, c.bits, 1);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            EXPECT_EQ(vxm_rig_r8(a + 2), c.colour) << (int)c.old_colour;
            EXPECT_EQ(vxm_rig_r8(a) & 0x1C, 0u);
            EXPECT_EQ(enemy_returns(p, KILL_AWARD).size(), c.bits ? 1u : 0u);
            EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
            EXPECT_FALSE(enemy_calls(p, t->fire).empty());
        }
    }
}

// The kill: the hit award, the kill award with the same bits (0x82 or 0x57), four burst
// tasks from entry 3 down to 0 (path word, +22 long and +26 word from the entry, +4 the
// hit bits left in D1), the wreck mark, colour 0x29 and no volley on the timer's frame.
TEST(VolleyTwins, KillBurstsAndWreckMark) {
    struct Case {
        const Twin* twin;
        uint32_t value;
        uint32_t loop_at;   // the DBRA
    } const cases[] = {{&FIRST, 0x82, 0x01CFDC}, {&SECOND, 0x57, 0x01D13A}};
    for (const Case& c : cases) {
        start(*c.twin, 0x3000, 0x2000, 0, 1, 5);
        const uint32_t a = part();
        enemy_hit(a, 0x08, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const std::vector<VxmRigCall> award = enemy_calls(p, KILL_AWARD), chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(award.size(), 1u);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_LT(award[0].cycles_in, chain[0].cycles_in);
        EXPECT_EQ(award[0].d[1] & 0xFF, 0x08u);
        EXPECT_EQ(chain[0].d[0], c.value);
        EXPECT_EQ(chain[0].d[1] & 0xFF, 0x08u);
        EXPECT_EQ(enemy_calls(p, SPAWN_BLOCK7).size(), 1u);
        const std::vector<EnemyTaskRecord> bursts = enemy_tasks(7, 54, SLOT);
        ASSERT_EQ(bursts.size(), 4u);
        for (uint32_t i = 0; i < 4; ++i) {
            const uint32_t entry = 3 - i;
            EXPECT_EQ(bursts[i].kind, 5u);
            EXPECT_EQ(bursts[i].obj_flags, 0x01u);
            EXPECT_EQ(bursts[i].path, enemy_burst_path(c.twin->tag, entry));
            EXPECT_EQ(bursts[i].d1, 0x08u);
            const std::vector<uint8_t>& b = bursts[i].block;   // +16..+55
            EXPECT_EQ((uint32_t)b[6] << 24 | b[7] << 16 | b[8] << 8 | b[9], enemy_burst_long(c.twin->tag, entry));
            EXPECT_EQ((uint32_t)(b[10] << 8 | b[11]), enemy_burst_word(c.twin->tag, entry));
            EXPECT_EQ((uint32_t)b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3], 0x30002000u);   // the part's position
        }
        EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>(4, c.loop_at));
        EXPECT_EQ(enemy_check_points_in(p, CODE_FROM, CODE_TO), std::vector<uint32_t>(3, c.loop_at));
        EXPECT_EQ(vxm_rig_r16(a), 0x8080u);
        EXPECT_EQ(vxm_rig_r8(a + 2), 0x29u);
        EXPECT_TRUE(enemy_calls(p, c.twin->fire).empty());
        EXPECT_EQ(vxm_rig_r8(a + 28), 5u);   // the timer still ran and reloaded
        EXPECT_EQ(p.sprites.size(), 1u);
    }
}

// The wreck: drawn on the kill frame and the 19 after it, never firing, its timer
// running on; on the 20th frame after the kill the task ends without drawing.
TEST(VolleyTwins, WreckCountdown) {
    for (const Twin* t : {&FIRST, &SECOND}) {
        start(*t, 0x3000, 0x2000, 0, 30, 2);
        const uint32_t a = part();
        enemy_hit(a, 0x10, 1);
        ASSERT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
        EXPECT_EQ(vxm_rig_r8(a + 28), 29u);
        int volleys = 0;
        for (int f = 1; f < 20; ++f) {
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.sprites.size(), 1u) << f;
            ASSERT_EQ(p.status, 0x8000u | SLOT) << f;
            volleys += (int)enemy_calls(p, t->fire).size();
            EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 30), (uint32_t)(20 - f)) << f;
        }
        EXPECT_EQ(volleys, 0);
        EXPECT_EQ(vxm_rig_r8(a + 28), 10u);   // 29 - 19
        EXPECT_EQ(vxm_rig_r8(a + 2), 0x29u);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(p.status, 0u);
        EXPECT_EQ(vxm_rig_r8(a), 1u);   // released
    }
}

// Hit points exactly 0 after a hit are no kill.
TEST(VolleyTwins, HpZeroIsNoKill) {
    for (const Twin* t : {&FIRST, &SECOND}) {
        start(*t, 0x3000, 0x2000, 1);
        enemy_hit(part(), 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
        EXPECT_TRUE(enemy_tasks(7, 54, SLOT).empty());
        EXPECT_EQ(vxm_rig_r16(part()) & 0xFFE3, 0xC000u);
    }
}

// Own cycles, callees apart.
// Inits: LEA abs.L 12, JSR 20, MOVE.W #,d16 16, JMP abs.L 12: 60; the second adds
// MOVE.W abs.L,D0 16 and two SUB.B D0,d16 16 + 16: 108.
// A live frame without hits or volley: MOVE.B 12, BPL 10, JSR 20, MOVE.W 12, ADDI 8,
// CMPI 8, BHI.W 12, MOVEQ 4, AND.B 8, BNE.S 8, MOVE.B # 16, BRA 10, SUBQ.B 16, BNE 10,
// the sprite 204, RTS 16: 374.
// The first twin's volley frame: up to the SUBQ.B 144, BNE 8, MOVE.B 20, TST.B 12, BMI 8,
// JSR 20, BCS 8, MOVE.L 16, SUBI.L 16, three MOVEQ 12, JSR 20, MOVE.L 12 + JSR 20,
// ADDI.W 8 + MOVEQ 4 + MOVE.L 12 + JSR 20, MOVE.L 12 + JSR 20, again 44 and 32, the
// sprite 204, RTS 16: 688. The second twin's: 220, MOVE.L 16, SUBI.L 16, MOVEQ 4,
// MOVE.L 12, MOVEQ 4, JSR 20, twice ADDQ.W 4 + JSR 20, the sprite 204, RTS 16: 560.
// The first twin's kill frame: 94, BNE 10, ANDI.B 16, JSR 20, EORI.B 20, TST.W 12,
// BPL 8, MOVE.L 12 (the second twin's MOVEQ 4: 924), JSR 20, JSR 20, MOVEQ 4, four turns of MOVE.W 4, LSL 12, LEA 12,
// MOVE.W 8, MOVE.L 20, MOVE.W 16, JSR 20 (92) with DBRA 3 x 10 + 14, BRA.W 10,
// MOVE.W # 12, MOVE.B # 16, SUBQ.B 16, BNE 10, the sprite 204, RTS 16: 932.
TEST(VolleyTwins, Cycles) {
    struct Case {
        const Twin* twin;
        int frame;   // 0 the init, 1 the live frame, 2 the volley, 3 the kill
        uint64_t cycles;
    } const cases[] = {
        {&FIRST, 0, 60},    {&SECOND, 0, 108}, {&FIRST, 1, 374}, {&SECOND, 1, 374},
        {&FIRST, 2, 688},   {&SECOND, 2, 560}, {&FIRST, 3, 932}, {&SECOND, 3, 924},
    };
    for (const Case& c : cases) {
        EnemyPass p = start(*c.twin, 0x3000, 0x2000, c.frame == 3 ? 0 : 0x0800, c.frame == 2 ? 1 : 10);
        if (c.frame == 0) {
            EXPECT_EQ(enemy_own_cycles(p, c.twin->init, CODE_FROM, CODE_TO, {PATH_START}), c.cycles);
            continue;
        }
        if (c.frame == 3) enemy_hit(part(), 0x10, 1);
        EnemyPass q = enemy_pass(SLOT);
        EXPECT_EQ(enemy_own_cycles(q, c.twin->update, CODE_FROM, CODE_TO), c.cycles)
            << std::hex << c.twin->kind << " " << c.frame;
        EXPECT_EQ(enemy_returns(q, SCREEN_X), std::vector<uint32_t>{c.twin == &FIRST ? 0x01CF7Eu : 0x01D0E0u});
    }
}

// The four entries are translated routines the dispatcher finds.
TEST(VolleyTwins, EntriesDispatch) {
    for (uint32_t pc : {INIT1, UPDATE1, INIT2, UPDATE2}) {
        EXPECT_TRUE(enemy_translated(pc)) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
}
