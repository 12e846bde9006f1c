// The four-muzzle volley battery: its init, the burst timeline, the muzzles and their
// aims kept for a burst, the lost volley without a player, the kill, the wreck and the
// window steps.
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

constexpr uint32_t INIT = 0x01D632, UPDATE = 0x01D674, CODE_FROM = 0x01D632, CODE_TO = 0x01D7CC;
constexpr uint32_t KIND = 0x43;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, KILL_AWARD = 0x044010;
constexpr uint32_t KILL_CHAIN = 0x0440D2, TASK_START = 0x0581A8, WINDOW = 0x05A2AC;
constexpr uint32_t FIRE_FINE = 0x050F94, DIR256 = 0x059C66;
constexpr int SLOT = 9;

EnemyPass start(uint16_t hp = 0x0800, uint8_t timer = 100, uint8_t pause = 20, uint16_t excess = 0) {
    enemy_begin();
    enemy_template(0x01D7AE, {{0xC0002900, 0x4330, 0x0101, 0, 0xFC000400, 0xFC000400, (uint32_t)hp << 16,
                               (uint32_t)timer << 24 | (uint32_t)pause << 16}},
                   {});
    enemy_burst_table(0x01D6EE, 6, 4);
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_fake_kind(5);
    enemy_bullet_descriptors();
    enemy_difficulty(0, 0, excess);
    enemy_player(0, 0x0800, 0x2000);
    enemy_stage_path(0, 1, 0x30002A00, {0x10, 0x05});
    enemy_task({SLOT, KIND, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }
uint32_t task() { return enemy_record(SLOT); }
uint16_t aim(int m) { return (uint16_t)vxm_rig_r16(task() + 22 + 2 * m); }

}  // namespace

// The init: the burst pause loses the low byte of half the level excess (wrapping), the
// aims are clear, interval 3, seven volleys (word +50 0x0707), wreck countdown 20.
TEST(MuzzleBattery, Init) {
    struct Case {
        uint8_t pause;
        uint16_t excess;
        uint8_t want;
    } const cases[] = {{10, 0, 10}, {10, 24, 0xFE}, {10, 7, 7}, {10, 0x0202, 9}, {30, 0xFFFF, 31}};
    for (const Case& c : cases) {
        EnemyPass p = start(0x0800, 100, c.pause, c.excess);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(part() + 29), c.want) << c.excess;
        for (int m = 0; m < 4; ++m) EXPECT_EQ(aim(m), 0xFFFFu) << m;
        EXPECT_EQ(vxm_rig_r16(task() + 48), 3u);
        EXPECT_EQ(vxm_rig_r16(task() + 50), 0x0707u);
        EXPECT_EQ(vxm_rig_r16(task() + 52), 20u);
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01D63E});
        EXPECT_TRUE(p.sprites.empty());
    }
    EnemyPass p = start();
    EXPECT_EQ(enemy_own_cycles(p, INIT, CODE_FROM, CODE_TO, {PATH_START}), 184u);
}

// The timeline, P the update on which the countdown first borrows (+28 + 1): volleys on
// P, P+4, ..., P+24; on P+28 the burst ends (aims cleared, target player switched) and
// the next volley comes P+28 + pause + 1.
TEST(MuzzleBattery, BurstTimeline) {
    constexpr int T = 3, PAUSE = 9, P = T + 1;
    start(0x0800, T, PAUSE);
    std::vector<int> volleys;
    const uint32_t target = vxm_rig_r8(task() + 5);
    for (int u = 1; u <= P + 28 + PAUSE + 1 + 24; ++u) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const size_t shots = enemy_calls(p, FIRE_FINE).size();
        if (shots) {
            EXPECT_EQ(shots, 4u) << u;
            volleys.push_back(u);
        }
        if (u == P + 27) { EXPECT_EQ(aim(0) >> 8, 0u); }
        if (u == P + 28) {
            for (int m = 0; m < 4; ++m) EXPECT_EQ(aim(m), 0xFFFFu) << m;
            EXPECT_EQ(vxm_rig_r8(task() + 5), target ^ 1);
            EXPECT_EQ(vxm_rig_r8(task() + 50), 7u);
            EXPECT_EQ(vxm_rig_r8(part() + 28), PAUSE);
        }
    }
    std::vector<int> want;
    for (int b = 0; b < 2; ++b)
        for (int v = 0; v < 7; ++v) want.push_back(P + b * (28 + PAUSE + 1) + 4 * v);
    EXPECT_EQ(volleys, want);
}

// A volley's muzzles: (x - 0x100, y - 0x480), (x - 0x100, y - 0x180), then y + 0x180 and
// y + 0x480, each with D0 0x000A0026 and no parent; the position is back afterwards. Each
// aim word goes from 0xFFFF to 0x00nn on the muzzle's first shot, the bullet flying
// along nn; later volleys of the burst keep it while the player moves.
TEST(MuzzleBattery, MuzzlesAndAims) {
    start(0x0800, 0, 20);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> shots = enemy_calls(p, FIRE_FINE), dirs = enemy_calls(p, DIR256);
    ASSERT_EQ(shots.size(), 4u);
    ASSERT_EQ(dirs.size(), 4u);
    const uint32_t at[4] = {0x2F001B80, 0x2F001E80, 0x2F002180, 0x2F002480};
    std::vector<uint32_t> first;
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(shots[m].d[0], 0x000A0026u) << m;
        EXPECT_EQ(shots[m].d[2], at[m]) << m;
        EXPECT_EQ(shots[m].d[3], 0u) << m;
        EXPECT_EQ(dirs[m].a[6], part()) << m;
        EXPECT_EQ(aim(m) & 0xFF00, 0u) << m;
        EXPECT_EQ(shots[m].d[1] & 0xFF, aim(m) & 0xFFu) << m;
        first.push_back(aim(m));
    }
    EXPECT_EQ(vxm_rig_r32(part() + 6), 0x30002000u);
    EXPECT_EQ(enemy_returns(p, FIRE_FINE), std::vector<uint32_t>(4, 0x01D79C));
    EXPECT_EQ(enemy_returns(p, DIR256), std::vector<uint32_t>(4, 0x01D782));
    EXPECT_EQ(enemy_returns(p, WINDOW), std::vector<uint32_t>{0x01D764});
    // The muzzles aim at different places, so their aims differ from each other.
    EXPECT_NE(first[0], first[3]);
    enemy_player(0, 0x0800, 0x0400);
    for (int f = 1; f <= 4; ++f) {
        EnemyPass q = enemy_pass(SLOT);
        if (f < 4) {
            EXPECT_TRUE(enemy_calls(q, FIRE_FINE).empty()) << f;
            continue;
        }
        const std::vector<VxmRigCall> again = enemy_calls(q, FIRE_FINE);
        ASSERT_EQ(again.size(), 4u);
        EXPECT_TRUE(enemy_calls(q, DIR256).empty());
        for (int m = 0; m < 4; ++m) EXPECT_EQ(again[m].d[1] & 0xFF, first[m] & 0xFFu) << m;
    }
}

// Without a player the first muzzle ends the volley: no shot, the aims stay clear, the
// counters run on and the volley is lost.
TEST(MuzzleBattery, NoPlayerLosesTheVolley) {
    start(0x0800, 0, 20);
    enemy_player_absent(0);
    enemy_player_absent(1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_TRUE(enemy_calls(p, FIRE_FINE).empty());
    EXPECT_EQ(enemy_calls(p, DIR256).size(), 1u);
    for (int m = 0; m < 4; ++m) EXPECT_EQ(aim(m), 0xFFFFu);
    EXPECT_EQ(vxm_rig_r8(task() + 50), 6u);
    EXPECT_EQ(vxm_rig_r8(part() + 28), 3u);
    EXPECT_EQ(vxm_rig_r32(part() + 6), 0x30002000u);
}

// Windows: the margin step ends the task for x in 0xEC00-0xF3FF; outside rc_window_test's
// window the counters run and the volley is skipped.
TEST(MuzzleBattery, Windows) {
    struct Case {
        uint16_t x, y;
        bool ends, fires;
    } const cases[] = {{0xEC00, 0x2000, true, false}, {0xF3FF, 0x2000, true, false}, {0xF400, 0x2000, false, false},
                        {0x5000, 0x2000, false, false}, {0x4FFF, 0x2000, false, true}, {0x3000, 0x3C01, false, false}};
    for (const Case& c : cases) {
        start(0x0800, 0, 20);
        vxm_rig_w16(part() + 6, c.x);
        vxm_rig_w16(part() + 8, c.y);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT) << std::hex << c.x;
        EXPECT_EQ(enemy_calls(p, FIRE_FINE).empty(), !c.fires) << std::hex << c.x;
        if (!c.ends) { EXPECT_EQ(vxm_rig_r8(task() + 50), 6u) << std::hex << c.x; }
    }
}

// Colours and the kill: 0x29 without hits, ^ 0x3B on a hit frame; a kill awards 0x110
// with the hit bits, starts six bursts from entry 5 down to 0 and takes the wreck mark;
// the wreck fires nothing, its counters running, and ends on the 20th frame after the
// kill without drawing.
TEST(MuzzleBattery, HitsKillAndWreck) {
    start(0x0800, 100, 20);
    vxm_rig_w8(part() + 2, 0x12);
    enemy_hit(part(), 0x08, 1);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x29u);
    enemy_pass(SLOT);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x29u);

    start(0, 0, 2);
    enemy_hit(part(), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x110u);
    EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
    EXPECT_EQ(enemy_calls(p, KILL_AWARD).size(), 1u);
    const std::vector<EnemyTaskRecord> bursts = enemy_tasks(7, 54, SLOT);
    ASSERT_EQ(bursts.size(), 6u);
    for (uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(bursts[i].path, enemy_burst_path(4, 5 - i));
        const std::vector<uint8_t>& b = bursts[i].block;
        EXPECT_EQ((uint32_t)b[6] << 24 | b[7] << 16 | b[8] << 8 | b[9], enemy_burst_long(4, 5 - i));
        EXPECT_EQ((uint32_t)(b[10] << 8 | b[11]), enemy_burst_word(4, 5 - i));
    }
    EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>(6, 0x01D6E6));
    EXPECT_EQ(vxm_rig_r16(part()), 0x8080u);
    EXPECT_EQ(vxm_rig_r8(part() + 2), 0x29u);
    EXPECT_TRUE(enemy_calls(p, FIRE_FINE).empty());
    EXPECT_EQ(p.sprites.size(), 1u);
    for (int f = 1; f < 20; ++f) {
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.sprites.size(), 1u) << f;
        EXPECT_TRUE(enemy_calls(q, FIRE_FINE).empty()) << f;
        EXPECT_EQ(vxm_rig_r16(task() + 52), (uint32_t)(20 - f)) << f;
    }
    EXPECT_NE(vxm_rig_r8(task() + 50), 7u);   // the counters ran
    EnemyPass q = enemy_pass(SLOT);
    EXPECT_EQ(q.status, 0u);
    EXPECT_TRUE(q.sprites.empty());
}

// Own cycles, callees apart. A live frame without hits or borrow: MOVE.B 12, BPL 10,
// JSR 20, MOVE.W 12, ADDI 8, CMPI 8, BHI.W 12, MOVEQ 4, AND.B 8, BNE.S 8, MOVE.B # 16,
// BRA 10 (128), SUBQ.B 16, BCC 10, the sprite 204, RTS 16: 374. A volley with all four
// aims set: 128, SUBQ.B 16, BCC 8, MOVE.B 20, SUBQ.B 16, BCC 10, TST.B 12, BMI 8, JSR 20,
// BCS 8, MOVE.L -(A7) 24, SUBI.L 32, LEA 8, MOVEQ 4, four muzzles of MOVE.W 8, BPL 10,
// MOVE.L # 12, MOVE.L 16, MOVEQ 4, JSR 20, ADDI.W 20, ADDQ.L 8 (98) with DBRA 3 x 10 +
// 14, MOVE.L (A7)+ 24, the sprite 204, RTS 16: 994.
TEST(MuzzleBattery, Cycles) {
    start();
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(enemy_own_cycles(p, UPDATE, CODE_FROM, CODE_TO), 374u);
    start(0x0800, 0, 20);
    enemy_pass(SLOT);   // the first volley aims
    for (int f = 0; f < 3; ++f) enemy_pass(SLOT);
    EnemyPass q = enemy_pass(SLOT);
    ASSERT_EQ(enemy_calls(q, FIRE_FINE).size(), 4u);
    EXPECT_EQ(enemy_own_cycles(q, UPDATE, CODE_FROM, CODE_TO), 994u);
}

TEST(MuzzleBattery, EntriesDispatch) {
    for (uint32_t pc : {INIT, UPDATE}) {
        EXPECT_TRUE(enemy_translated(pc)) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
}
