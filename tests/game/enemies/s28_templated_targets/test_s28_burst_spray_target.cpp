// The burst-spray target: its two variants by kind, the window offsets, the part and its
// extras in staging list A, and the kill with its type word, eighteen bursts and wreck.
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

constexpr uint32_t INIT = 0x01C51C, UPDATE = 0x01C55A;
constexpr uint32_t OTHER_KIND = 0x50;
constexpr uint32_t PART_SETUP = 0x059F28, PATH_START = 0x059D3E, KILL_AWARD = 0x044010, KILL_CHAIN = 0x0440D2;
constexpr uint32_t TASK_START = 0x0581A8, SCREEN_X = 0x05966E, SPAWN_BLOCK7 = 0x016676;
constexpr uint32_t STAGE_OBJ = 0x05A8FA, STAGE_REGS = 0x05A91A;
constexpr uint32_t RANDOM128 = 0x057EBA, RANDOM64B = 0x057FA2, VELOCITY = 0x0596C4;
constexpr uint32_t LIST_A = 0x40C000;
constexpr int SLOT = 9;

// The two templates, told apart by their codes: colour 0x20, display offsets (0x100,
// 0x200), hit points `hp`, burst offset 0x00010900 in +26..+29.
void templates(uint16_t hp) {
    const uint32_t last = 0x09000000, hsd = (uint32_t)hp << 16 | 0x0001;
    enemy_template(0x01C72C, {{0xC0002000, 0x0AAA, 0x0101, 0x01000200, 0xFC000400, 0xFC000400, hsd, last}}, {});
    enemy_template(0x01C710, {{0xC0002000, 0x0BBB, 0x0101, 0x01000200, 0xFC000400, 0xFC000400, hsd, last}}, {});
}

// A target of `kind` at (x, y) on the screen (the path gives y + 0xA00), through its
// init frame.
EnemyPass start(uint32_t kind, uint16_t x = 0x3000, uint16_t y = 0xF800, uint16_t hp = 0x0800) {
    enemy_begin();
    templates(hp);
    enemy_burst_table(0x01C666, 6, 3);
    enemy_kind(24, 0, INIT, UPDATE);
    enemy_kind(OTHER_KIND, 0, INIT, UPDATE);
    enemy_fake_kind(5);
    enemy_stage_path(0, 1, (uint32_t)x << 16 | (uint16_t)(y + 0xA00), {0x10, 0x05});
    enemy_task({SLOT, kind, 0x01, 1});
    return enemy_pass(SLOT);
}

uint32_t part() { return enemy_part(SLOT, 0); }

std::vector<uint16_t> staged(const EnemySprite& s) { return std::vector<uint16_t>(s.w, s.w + 8); }

}  // namespace

// The variant's template, window offset and type word; +30 = 36; the init draws
// nothing and leaves +54 alone.
TEST(BurstSprayTarget, InitByKind) {
    struct Case {
        uint32_t kind;
        uint16_t code, window;
        uint16_t word_a, word_b;   // the type words after the init, both 0x5555 before
    } const cases[] = {{24, 0x0AAA, 0x1000, 0x5555, 0}, {OTHER_KIND, 0x0BBB, 0x1E00, 0, 0x5555},
                       {23, 0x0BBB, 0x1E00, 0, 0x5555}};
    for (const Case& c : cases) {
        enemy_begin();
        vxm_rig_w16(w_large_word0, 0x5555);
        vxm_rig_w16(w_large_word1, 0x5555);
        templates(0x800);
        enemy_kind(c.kind, 0, INIT, UPDATE);
        enemy_stage_path(0, 1, 0x30000200, {0x10, 0x05});
        enemy_task({SLOT, c.kind, 0x01, 1});
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const uint32_t r = enemy_record(SLOT);
        EXPECT_EQ(vxm_rig_r16(part() + 4), c.code) << c.kind;
        EXPECT_EQ(vxm_rig_r16(r + 22), c.window) << c.kind;
        EXPECT_EQ(vxm_rig_r16(r + 30), 36u);
        EXPECT_EQ(vxm_rig_r16(w_large_word0), c.word_a) << c.kind;
        EXPECT_EQ(vxm_rig_r16(w_large_word1), c.word_b) << c.kind;
        EXPECT_EQ(vxm_rig_r32(r + 54), 0xD6D7EEEEu);
        EXPECT_TRUE(p.staging_a.empty());
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01C54C});
    }
}

// The window: x + the variant's offset (16-bit) at 0x7E00 or more ends the task.
TEST(BurstSprayTarget, WindowOffsets) {
    struct Case {
        uint32_t kind;
        uint16_t x;
        bool ends;
    } const cases[] = {{24, 0xF000, false}, {24, 0x6DFF, false}, {24, 0x6E00, true}, {24, 0xEFFF, true},
                       {OTHER_KIND, 0xE200, false}, {OTHER_KIND, 0x5FFF, false}, {OTHER_KIND, 0x6000, true},
                       {OTHER_KIND, 0xE1FF, true}};
    for (const Case& c : cases) {
        start(c.kind);
        vxm_rig_w16(part() + 6, c.x);
        EnemyPass p = enemy_pass(SLOT);
        EXPECT_EQ(p.status, c.ends ? 0u : 0x8000u | SLOT) << c.kind << " " << c.x;
        EXPECT_EQ(p.staging_a.empty(), c.ends) << c.kind << " " << c.x;
    }
}

// The part first in list A, then the variant's extras in their order, each with the
// part's attribute word (so the flash shows on all) and display offsets 0.
TEST(BurstSprayTarget, PartAndExtrasInListA) {
    struct Case {
        uint32_t kind;
        uint32_t bits;
        uint16_t attr;
        std::vector<std::vector<uint16_t>> entries;
    } const cases[] = {
        {24, 0, 0x2000,
         {{0x8000, 0x2000, 0x0AAA, 0x3000, 0xF800, 0x0101, 0x0100, 0x0200},
          {0x8000, 0x2000, 0x60A7, 0x3300, 0x0A00, 0x0705, 0, 0}}},
        {24, 0x10, 0x1200,
         {{0x8000, 0x1200, 0x0AAA, 0x3000, 0xF800, 0x0101, 0x0100, 0x0200},
          {0x8000, 0x1200, 0x60A7, 0x3300, 0x0A00, 0x0705, 0, 0}}},
        {OTHER_KIND, 0x08, 0x1200,
         {{0x8000, 0x1200, 0x0BBB, 0x3000, 0xF800, 0x0101, 0x0100, 0x0200},
          {0x8000, 0x1200, 0x6057, 0x4900, 0xFA00, 0x0304, 0, 0},
          {0x8000, 0x1200, 0x607B, 0x4B00, 0xEA00, 0x0404, 0, 0},
          {0x8000, 0x1200, 0x6063, 0x3300, 0xEA00, 0x0604, 0, 0}}},
    };
    for (const Case& c : cases) {
        start(c.kind);
        enemy_hit(part(), c.bits, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        ASSERT_EQ(p.staging_a.size(), c.entries.size()) << c.kind;
        for (size_t i = 0; i < c.entries.size(); ++i) EXPECT_EQ(staged(p.staging_a[i]), c.entries[i]) << i;
        EXPECT_EQ(vxm_rig_r16(vxm_rig_r32(w_stage_ptr_a)), 0u);   // the end word
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_a), LIST_A + 16 * (uint32_t)c.entries.size());
        EXPECT_EQ(vxm_rig_r8(part()) & 0x1C, 0u);
        EXPECT_TRUE(p.sprites.empty());
        EXPECT_TRUE(enemy_returns(p, KILL_CHAIN).empty());
        EXPECT_EQ(enemy_returns(p, KILL_AWARD).size(), c.bits ? 1u : 0u);
        EXPECT_EQ(enemy_returns(p, STAGE_REGS).size(), c.entries.size() - 2);
    }
}

// The kill: only the variant's type word becomes 1, the chain award gets 0x67; six
// table bursts from entries 5 down to 0 with byte +12 alternating 0, 32 and +16 = 6;
// twelve random bursts on paths 0x0D08..0x0D1E, their bytes and velocities from the
// random tables; the random index 36 on; the position back, drawn at the old place.
TEST(BurstSprayTarget, KillStartsEighteenBursts) {
    // Directions in octant 0 (the pair unchanged), the speed byte doubled past 8 bits.
    auto tab128 = [](uint32_t i) { return (uint8_t)((i * 5) & 7); };
    auto tab64b = [](uint32_t i) { return (uint8_t)(0x60 + 3 * i); };
    struct Case {
        uint32_t kind;
        uint16_t word_a, word_b;
    } const cases[] = {{24, 7, 1}, {OTHER_KIND, 1, 7}};
    for (const Case& c : cases) {
        start(c.kind, 0x3000, 0xF800, 0);
        for (uint32_t i = 0; i < 128; ++i) vxm_test_rom_poke8(0x057ECE + i, tab128(i));
        for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(0x057FB6 + i, tab64b(i));
        vxm_rig_w16(w_large_word0, 7);
        vxm_rig_w16(w_large_word1, 7);
        vxm_rig_w16(w_random_index, 0x0020);
        const uint32_t a = part();
        enemy_hit(a, 0x10, 1);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(vxm_rig_r16(w_large_word0), c.word_a);
        EXPECT_EQ(vxm_rig_r16(w_large_word1), c.word_b);
        const std::vector<VxmRigCall> chain = enemy_calls(p, KILL_CHAIN);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], 0x67u);
        EXPECT_EQ(chain[0].d[1] & 0xFF, 0x10u);
        EXPECT_EQ(vxm_rig_r16(w_random_index), 0x0020u + 36);

        const std::vector<EnemyTaskRecord> tasks = enemy_tasks(7, 54, SLOT);
        ASSERT_EQ(tasks.size(), 18u);
        for (size_t i = 0; i < 18; ++i) {
            SCOPED_TRACE(i);
            const EnemyTaskRecord& t = tasks[i];
            const std::vector<uint8_t>& b = t.block;
            EXPECT_EQ(t.kind, 5u);
            EXPECT_EQ(t.obj_flags, 1u);
            // Block +0: the position moved by 0x00010900 (y 0xF800 + 0x900 carries).
            EXPECT_EQ(b[0] << 8 | b[1], 0x3002);
            EXPECT_EQ(b[2] << 8 | b[3], 0x0100);
            EXPECT_EQ(b[16] << 24 | b[17] << 16 | b[18] << 8 | b[19], 6);
            if (i < 6) {
                const uint32_t entry = 5 - (uint32_t)i;
                EXPECT_EQ(t.path, enemy_burst_path(3, entry));
                EXPECT_EQ((uint32_t)(b[6] << 24 | b[7] << 16 | b[8] << 8 | b[9]), enemy_burst_long(3, entry));
                EXPECT_EQ(b[10] << 8 | b[11], enemy_burst_word(3, entry));
                EXPECT_EQ(b[12], i % 2 ? 32 : 0);
            } else {
                const uint32_t j = (uint32_t)i - 6, draw = 0x20 + 3 * j;
                const uint8_t speed = (uint8_t)(2 * tab64b((draw + 2) & 63));
                EXPECT_EQ(t.path, 0x0D08 + 2 * j);
                EXPECT_EQ(b[12], 32);
                EXPECT_EQ(b[11], tab128((draw + 1) & 127));
                EXPECT_EQ(b[10], (uint8_t)(32 + speed));
                EXPECT_EQ(b[6] << 8 | b[7], (uint16_t)(8 * enemy_vx(speed)));
                EXPECT_EQ(b[8] << 8 | b[9], (uint16_t)(8 * enemy_vy(speed)));
                EXPECT_EQ(t.d2 & 0xFFFF, (uint32_t)(b[6] << 8 | b[7]));   // +10 equals +22
                EXPECT_EQ(t.d1, 0u);                                       // octant 0 of a zero-extended direction
            }
        }
        EXPECT_EQ(vxm_rig_r16(a + 6), 0x3000u);
        EXPECT_EQ(vxm_rig_r16(a + 8), 0xF800u);
        EXPECT_EQ(vxm_rig_r16(a), 0x8080u);
        EXPECT_EQ(vxm_rig_r8(a + 2), 0x20u);
        ASSERT_FALSE(p.staging_a.empty());
        EXPECT_EQ(p.staging_a[0].w[1], 0x2000u);
        EXPECT_EQ(p.staging_a[0].w[3], 0x3000u);
        EXPECT_EQ(p.staging_a[0].w[4], 0xF800u);
        EXPECT_EQ(enemy_returns(p, KILL_CHAIN), std::vector<uint32_t>{0x01C5D0});
        EXPECT_EQ(enemy_returns(p, SPAWN_BLOCK7), std::vector<uint32_t>{0x01C5E0});
        EXPECT_EQ(enemy_returns(p, RANDOM64B), std::vector<uint32_t>(12, 0x01C634));
        std::vector<uint32_t> draws;
        for (int j = 0; j < 12; ++j) draws.insert(draws.end(), {0x01C620, 0x01C644});
        EXPECT_EQ(enemy_returns(p, RANDOM128), draws);
        EXPECT_EQ(enemy_returns(p, VELOCITY), std::vector<uint32_t>(12, 0x01C64E));
        std::vector<uint32_t> loops(5, 0x01C606);
        loops.insert(loops.end(), 11, 0x01C662);
        EXPECT_EQ(enemy_check_points_in(p, 0x01C51C, 0x01C710), loops);
    }
}

// With task group 7 full, nothing starts and the kill still completes.
TEST(BurstSprayTarget, FullTaskGroupAtTheKill) {
    start(OTHER_KIND, 0x3000, 0xF800, 0);
    enemy_fill_task_group7(SLOT, 0x77);
    const uint32_t a = part();
    enemy_hit(a, 0x08, 1);
    EnemyPass p = enemy_pass(SLOT);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_returns(p, TASK_START).size(), 18u);
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, SLOT)) EXPECT_EQ(t.kind, 0x77u);
    EXPECT_EQ(vxm_rig_r16(w_large_word0), 1u);
    EXPECT_EQ(vxm_rig_r16(a + 6), 0x3000u);
    EXPECT_EQ(vxm_rig_r16(a + 8), 0xF800u);
    EXPECT_EQ(vxm_rig_r16(a), 0x8080u);
    EXPECT_EQ(p.staging_a.size(), 4u);
}

// Hit points exactly 0 are no kill; the wreck draws 35 more frames and ends on the 36th.
TEST(BurstSprayTarget, HpZeroAndTheWreck) {
    start(24, 0x3000, 0xF800, 1);
    enemy_hit(part(), 0x08, 1);
    EnemyPass z = enemy_pass(SLOT);
    EXPECT_TRUE(enemy_returns(z, KILL_CHAIN).empty());
    EXPECT_EQ(vxm_rig_r16(part()) & 0xFFE3, 0xC000u);

    start(24, 0x3000, 0xF800, 0);
    enemy_hit(part(), 0x08, 1);
    ASSERT_EQ(enemy_pass(SLOT).status, 0x8000u | SLOT);
    for (int f = 1; f < 36; ++f) {
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.status, 0x8000u | SLOT) << f;
        ASSERT_EQ(p.staging_a.size(), 2u) << f;
        EXPECT_EQ(p.staging_a[0].w[1], 0x2000u) << f;
    }
    EnemyPass p = enemy_pass(SLOT);
    EXPECT_EQ(p.status, 0u);
    EXPECT_TRUE(p.staging_a.empty());
}

// Cycles. The init's own (callees apart): CMPI.B 16, then kind 24: BNE 8, LEA 8,
// MOVE.W #,d16 16, CLR.W abs.L 20, BRA 10; else BNE 10, LEA 8, MOVE.W 16, CLR.W 20;
// then JSR 20, MOVE.W #,d16 16, JMP 12: 126 and 118.
// A live unhit frame: MOVE.B 12, BPL 10, JSR 20, MOVE.W 12, ADD.W 12, CMPI.W 8, BCS 10,
// MOVEQ 4, AND.B 8, BNE 8, MOVE.B #,d16 16, BRA.W 10 (130); JSR 20, MOVE.W d16 12 x 5
// less one ADD (12 each, five), CMPI.B 16 (96); kind 24: BNE 8, MOVE.W/ADDI/ADDI/MOVE.W
// 8 each, BRA 10 (50); else BNE 10, twelve moves 8 each and two JSR 20 (146 - 16 = 130);
// the inline entry MOVE.L A0,-(A7) 12, MOVEA.L abs 20, MOVE.W #,(A0)+ 12, five MOVE.W
// 8, MOVEQ 4, MOVE.L D0,(A0)+ 12, MOVE.W D0,(A0) 8, MOVE.L A0,abs 20, MOVEA.L (A7)+ 12,
// RTS 16 (156): 432 and 512. The same with list A full: nothing written, same cycles.
TEST(BurstSprayTarget, Cycles) {
    struct InitCase {
        uint32_t kind;
        uint64_t cycles;
    } const inits[] = {{24, 126}, {OTHER_KIND, 118}};
    for (const InitCase& c : inits) {
        start(c.kind);
        EXPECT_EQ(enemy_call_own_cycles(INIT, enemy_record(SLOT), part(), {PART_SETUP, PATH_START}), c.cycles)
            << c.kind;
        EXPECT_EQ(vxm_rig_returns_of(PART_SETUP), std::vector<uint32_t>{0x01C54C});
    }
    struct LiveCase {
        uint32_t kind;
        uint32_t list_at;
        uint64_t cycles;
        uint32_t entries;
    } const lives[] = {{24, LIST_A, 432, 2}, {OTHER_KIND, LIST_A, 512, 4}, {24, LIST_A + 0x1FF0, 432, 0}};
    for (const LiveCase& c : lives) {
        start(c.kind);
        vxm_rig_w32(w_stage_ptr_a, c.list_at);
        vxm_rig_w16(c.list_at, 0x5555);
        EXPECT_EQ(enemy_call_own_cycles(UPDATE, enemy_record(SLOT), part(), {SCREEN_X, STAGE_OBJ, STAGE_REGS}),
                  c.cycles)
            << c.kind;
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_a), c.list_at + 16 * c.entries);
        EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x01C572});
        EXPECT_EQ(vxm_rig_returns_of(STAGE_OBJ), std::vector<uint32_t>{0x01C67A});
        if (c.kind != 24) {
            EXPECT_EQ(vxm_rig_returns_of(STAGE_REGS), (std::vector<uint32_t>{0x01C6BA, 0x01C6D0}));
        }
        if (c.entries == 0) {
            EXPECT_EQ(vxm_rig_r16(c.list_at), 0x5555u);
        }
    }
}

TEST(BurstSprayTarget, EntriesDispatch) {
    for (uint32_t pc : {INIT, UPDATE}) {
        EXPECT_TRUE(enemy_translated(pc)) << std::hex << pc;
        EXPECT_NE(vxm_routine_lookup(pc), nullptr) << std::hex << pc;
    }
}
