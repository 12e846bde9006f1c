// The counted ground target: its start band and set-B hit points, the flash, the kill that
// counts, starts eight burst tasks and leaves a wreck, and the wreck countdown.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x01D9D6, UPDATE = 0x01DA10, TEMPLATE = 0x01DADA, BURSTS = 0x01DA8E;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, KILL_AWARD = 0x044010;
constexpr uint32_t KILL_CHAIN = 0x0440D2, TASK_START = 0x0581A8, SPAWN_BLOCK7 = 0x016676;
constexpr uint32_t SCREEN_X = 0x05966E;
constexpr uint32_t KIND = 0x41;
constexpr int SLOT = 11;

// One long entry: colour 0x2C, attribute low byte 0x01, code 0x0D0D, hp `hp`.
EnemyPass start(uint16_t path_y = 0x2000, uint16_t hp = 0x0300, uint16_t bullet_set = 0) {
    enemy_begin();
    enemy_template(TEMPLATE, {{0xC0002C01, 0x0D0D, 0x0101, 0, 0xFC000400, 0xFC000400, (uint32_t)hp << 16}}, {});
    enemy_burst_table(BURSTS, 8, 3);
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_fake_kind(5);
    enemy_bullet_set(bullet_set);
    enemy_stage_path(0, 1, 0x30000000u | path_y, {0x10, 0x05});
    enemy_task({SLOT, KIND, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

}  // namespace

// The band: a start y (after the path start) from -0xA00 to 0x1DFF adds 4 to byte +3;
// the second bullet set gives hp 0x0F00 whatever the template says. The init draws
// nothing; the wreck countdown is 20.
TEST(CountedTarget, StartBandAndSetBHitPoints) {
    struct Case {
        uint16_t path_y;   // the part's y is this - 0xA00
        uint16_t set;
        uint16_t hp;       // the template's
        uint8_t attr_low;
        uint16_t want_hp;
    } const cases[] = {
        {0x0000, 0, 0x0300, 0x05, 0x0300},  {0x27FF, 0, 0x0300, 0x05, 0x0300}, {0x2800, 0, 0x0300, 0x01, 0x0300},
        {0xFFFF, 0, 0x0300, 0x01, 0x0300},  {0x2000, 1, 0x0300, 0x05, 0x0F00}, {0x4000, 0xFFFF, 0x7FFF, 0x01, 0x0F00},
        {0x4000, 0x8000, 0x0000, 0x01, 0x0F00},
    };
    for (const Case& c : cases) {
        EnemyPass p = start(c.path_y, c.hp, c.set);
        ASSERT_EQ(p.stop, 0);
        const uint32_t a = part();
        EXPECT_EQ(vxm_rig_r16(a + 8), (uint16_t)(c.path_y - 0x0A00));
        EXPECT_EQ(vxm_rig_r8(a + 3), c.attr_low) << c.path_y;
        EXPECT_EQ(vxm_rig_r16(a + 24), c.want_hp) << c.path_y << " " << c.set;
        EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 30), 20u);
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01D9E0});
        EXPECT_EQ(enemy_returns(p, PATH_START), std::vector<uint32_t>{0x01D9EC});
    }
}

// The init's own cycles: LEA (PC) 8, JSR 20, MOVE.W #,d16 16, JSR 20, MOVE.W d16,D1 12,
// ADDI.W 8, CMPI.W 8; outside the band BCC 10, else BCC 8 and ADDQ.B d16 16;
// TST.W abs.L 16; set A: BEQ 10, set B: BEQ 8 and MOVE.W #,d16 16; RTS 16.
TEST(CountedTarget, InitCycles) {
    struct Case {
        uint16_t path_y, set;
        uint64_t cycles;
    } const cases[] = {{0x4000, 0, 144}, {0x2000, 1, 172}, {0x2000, 0, 158}, {0x4000, 1, 158}};
    for (const Case& c : cases) {
        start(c.path_y, 0x0300, c.set);
        EXPECT_EQ(enemy_call_own_cycles(INIT, enemy_record(SLOT), part(), {PART_SETUP, PATH_START}), c.cycles)
            << c.path_y << " " << c.set;
    }
}

// Colours: 0x2C without hits, XOR 0x3E on a hit frame (0x2C shows 0x12); bits taken.
TEST(CountedTarget, Flash) {
    struct Case {
        uint8_t old_colour;
        uint32_t bits;
        uint8_t colour;
    } const cases[] = {{0x2C, 0x10, 0x12}, {0x12, 0x08, 0x2C}, {0x12, 0x00, 0x2C}, {0x00, 0x04, 0x3E}};
    for (const Case& c : cases) {
        start();
        const uint32_t a = part();
        vxm_rig_w8(a + 2, c.old_colour);
        enemy_hit(a, c.bits, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r8(a + 2), c.colour);
        EXPECT_EQ(vxm_rig_r8(a) & 0x1C, 0u);
        EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[0], (uint16_t)(c.colour << 8 | 0x05));   // +3: 1, and 4 for the band
    }
}

// The kill: the count goes up by exactly 1 (16-bit) before the chain award, which gets
// D0 = 0x46 and the hit bits; eight group-7 tasks of kind 5 from the table's entries 7
// down to 0 (path word, the long at +22, the word at +26); the wreck mark, colour 0x2C,
// and the part drawn in the kill frame.
TEST(CountedTarget, KillCountsAndStartsEightBursts) {
    struct Case {
        uint16_t count, after;
    } const cases[] = {{0, 1}, {5, 6}, {0xFFFF, 0}};
    for (const Case& c : cases) {
        start(0x2000, 0x0001);
        vxm_rig_w16(w_target_kill_count, c.count);
        enemy_watch(KILL_CHAIN, w_target_kill_count, 1);
        const uint32_t a = part();
        enemy_hit(a, 0x08, 2);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(w_target_kill_count), c.after);
        EXPECT_EQ(p.watched, std::vector<uint16_t>{c.after});   // already counted at the chain award
        const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x46u);
        EXPECT_EQ(chain[0].d[1] & 0xFF, 0x08u);
        EXPECT_EQ(chain[0].ret, 0x01DA70u);
        EXPECT_EQ(enemy_returns(p, KILL_AWARD).size(), 1u);
        EXPECT_EQ(enemy_returns(p, SPAWN_BLOCK7), std::vector<uint32_t>{0x01DA74});
        EXPECT_EQ(enemy_returns(p, TASK_START), std::vector<uint32_t>(8, 0x01DA8C));
        const std::vector<EnemyTaskRecord> t = enemy_tasks(7, 54, SLOT);
        ASSERT_EQ(t.size(), 8u);
        for (uint32_t i = 0; i < 8; ++i) {
            const uint32_t entry = 7 - i;
            EXPECT_EQ(t[i].kind, 5u);
            EXPECT_EQ(t[i].obj_flags, 1u);
            EXPECT_EQ(t[i].path, enemy_burst_path(3, entry)) << i;
            const std::vector<uint8_t>& b = t[i].block;
            EXPECT_EQ((uint32_t)b[6] << 24 | b[7] << 16 | b[8] << 8 | b[9], enemy_burst_long(3, entry)) << i;
            EXPECT_EQ((uint16_t)(b[10] << 8 | b[11]), enemy_burst_word(3, entry)) << i;
            EXPECT_EQ((uint16_t)(b[0] << 8 | b[1]), 0x3000u) << i;   // the part's position
        }
        EXPECT_EQ(enemy_check_points_in(p, 0x01D9D6, 0x01DAF8), std::vector<uint32_t>(7, 0x01DA8C));
        EXPECT_EQ(vxm_rig_r16(a), 0x8080u);
        EXPECT_EQ(vxm_rig_r8(a + 2), 0x2Cu);
        ASSERT_EQ(p.sprites.size(), 1u);
        EXPECT_EQ(p.sprites[0].w[0] >> 8, 0x2Cu);
        EXPECT_EQ(p.status, 0x8000u | SLOT);
    }
}

// Hit points exactly 0 are no kill; a part whose destroyed bit other code set runs the
// wreck countdown without counting.
TEST(CountedTarget, OnlyItsOwnKillsCount) {
    start(0x2000, 0x0001);
    vxm_rig_w16(w_target_kill_count, 3);
    enemy_hit(part(), 0x10, 1);
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_calls(p, KILL_CHAIN).empty());
    EXPECT_EQ(vxm_rig_r16(w_target_kill_count), 3u);

    start();
    vxm_rig_w16(w_target_kill_count, 3);
    vxm_rig_w16(part(), 0x8080);
    for (int f = 1; f < 20; ++f) {
        EnemyPass q = enemy_pass(SLOT);
        ASSERT_EQ(q.status, 0x8000u | SLOT) << f;
        ASSERT_EQ(q.sprites.size(), 1u) << f;
    }
    EXPECT_EQ(enemy_pass(SLOT).status, 0u);
    EXPECT_EQ(vxm_rig_r16(w_target_kill_count), 3u);
}

// The wreck: drawn in the kill frame and 19 more; the 20th frame after the kill ends the
// task undrawn. A full task group takes the burst starts it has room for.
TEST(CountedTarget, WreckCountdownAndFullGroup) {
    for (int free_slots : {48, 3, 0}) {
        start(0x2000, 0x0001);
        int left = free_slots;
        for (int slot = 7; slot <= 54; ++slot) {
            if (slot == SLOT) continue;
            if (left > 0) { --left; continue; }
            vxm_rig_w16(enemy_record(slot), 0x8000 | (uint32_t)slot);
            vxm_rig_w8(enemy_record(slot) + 12, 0x77);
        }
        enemy_hit(part(), 0x10, 2);
        EnemyPass k = enemy_pass(SLOT);
        ASSERT_EQ(k.stop, 0);
        EXPECT_EQ(enemy_returns(k, TASK_START).size(), 8u);
        int bursts = 0;
        for (const EnemyTaskRecord& t : enemy_tasks(7, 54, SLOT)) bursts += t.kind == 5;
        EXPECT_EQ(bursts, free_slots < 8 ? free_slots : 8);
        EXPECT_EQ(k.sprites.size(), 1u);
        for (int f = 1; f < 20; ++f) {
            EnemyPass q = enemy_pass(SLOT);
            ASSERT_EQ(q.status, 0x8000u | SLOT) << f;
            ASSERT_EQ(q.sprites.size(), 1u) << f;
        }
        EnemyPass e = enemy_pass(SLOT);
        EXPECT_EQ(e.status, 0u);
        EXPECT_TRUE(e.sprites.empty());
    }
}

// A live, unhit frame's own cycles: MOVE.B 12, BPL 10, JSR 20, MOVE.W 12, ADDI 8, CMPI 8,
// BCS 10, MOVEQ 4, AND.B 8, BNE 8, MOVE.B # 16, BRA 10; the sprite 204; RTS 16: 346.
// A wreck frame: BPL 8, SUBQ.W d16 16, BNE 10 in place of BPL 10: 370.
TEST(CountedTarget, FrameCycles) {
    struct Case {
        bool wreck;
        uint64_t cycles;
    } const cases[] = {{false, 346}, {true, 370}};
    for (const Case& c : cases) {
        start();
        if (c.wreck) vxm_rig_w16(part(), 0x8080);
        EXPECT_EQ(enemy_call_own_cycles(UPDATE, enemy_record(SLOT), part(), {SCREEN_X}), c.cycles) << c.wreck;
        EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x01DA28});
    }
}
