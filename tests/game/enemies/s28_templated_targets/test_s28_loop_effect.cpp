// The attached looping effect: its random animation and loop count, the animation's
// steps on odd frames, the parent it follows and the staging-list entry it leaves.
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

constexpr uint32_t INIT = 0x01C36C, UPDATE = 0x01C3B2, KIND = 0x32;
constexpr uint32_t PART_SETUP = 0x059F28, RANDOM_BYTE = 0x057C84, RANDOM_128 = 0x057EBA;
constexpr int SLOT = 12;
constexpr uint32_t PARENT = ENEMY_SCRATCH;

// Animation a (0-3): start code 0x1000 a + 0x100, loop end start + 8, final start + 0x10.
uint16_t start_code(uint32_t a) { return (uint16_t)(0x1100 + 0x1000 * a); }

// The effect's task with the parent and offset longs in its block, the random draws of
// its init poked: the byte of rc_random_byte and that of rc_random_tab128.
uint32_t begin(uint8_t anim_byte, uint8_t loop_byte, uint32_t offset = 0x00000200) {
    enemy_begin();
    enemy_template(0x01C408, {{0x00001E00, 0x0000, 0x0202, 0x00400040, 0, 0, 0, 0x12345678}}, {});
    for (uint32_t a = 0; a < 4; ++a) {
        vxm_test_rom_poke16(0x01C39A + 2 * a, start_code(a));
        vxm_test_rom_poke16(0x01C3A2 + 2 * a, start_code(a) + 8);
        vxm_test_rom_poke16(0x01C3AA + 2 * a, start_code(a) + 0x10);
    }
    vxm_rig_w16(w_random_index, 0x0040);
    vxm_test_rom_poke8(RANDOM_BYTES_A + 0x41, anim_byte);
    vxm_test_rom_poke8(RANDOM_TAB128 + 0x42, loop_byte);
    enemy_kind(KIND, 0, INIT, UPDATE);
    vxm_rig_w32(PARENT + 6, 0x3000FF00);
    std::vector<uint8_t> block = {(uint8_t)(PARENT >> 24), (uint8_t)(PARENT >> 16), (uint8_t)(PARENT >> 8),
                                  (uint8_t)PARENT,     (uint8_t)(offset >> 24), (uint8_t)(offset >> 16),
                                  (uint8_t)(offset >> 8), (uint8_t)offset};
    for (uint32_t i = 8; i < 40; ++i) block.push_back(enemy_block_byte(i));
    return enemy_task({SLOT, KIND, 0x00, 0, 0, 0, block});
}

}  // namespace

// The init draws nothing; the animation index is the random byte AND 6, the loop count
// the table byte AND 3, the code the animation's start code.
TEST(LoopEffect, InitChoosesAnimationAndLoops) {
    struct Case {
        uint8_t anim_byte, loop_byte;
        uint16_t anim, loops;
    } const cases[] = {{0x02, 0x01, 2, 1}, {0xFF, 0xFE, 6, 2}, {0xF8, 0x07, 0, 3}, {0x04, 0x04, 4, 0}};
    for (const Case& c : cases) {
        begin(c.anim_byte, c.loop_byte);
        EnemyPass p = enemy_pass(SLOT);
        ASSERT_EQ(p.stop, 0);
        const uint32_t a = enemy_part(SLOT, 0);
        EXPECT_EQ(vxm_rig_r16(a + 16), c.anim);
        EXPECT_EQ(vxm_rig_r16(a + 18), c.loops);
        EXPECT_EQ(vxm_rig_r16(a + 4), start_code(c.anim / 2));
        EXPECT_TRUE(p.staging_b.empty());
        EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01C376});
        EXPECT_EQ(enemy_returns(p, RANDOM_BYTE), std::vector<uint32_t>{0x01C37C});
        EXPECT_EQ(enemy_returns(p, RANDOM_128), std::vector<uint32_t>{0x01C390});
    }
}

// The codes shown, frame by frame: even frames show nothing and change nothing; the
// loop-end code steps back 0x20 while loops remain and is not shown; the final code ends
// the task unshown.
TEST(LoopEffect, AnimationLoopsAndEnds) {
    struct Case {
        uint8_t loop_byte;
        std::vector<uint16_t> shown;   // offsets from the start code
    } const cases[] = {
        {0, {4, 8, 0xC}},
        {1, {4, 0xFFE8, 0xFFEC, 0xFFF0, 0xFFF4, 0xFFF8, 0xFFFC, 0, 4, 8, 0xC}},
    };
    for (const Case& c : cases) {
        begin(0x02, c.loop_byte);
        enemy_pass(SLOT);   // init on frame 0
        std::vector<uint16_t> shown;
        for (int f = 1; f < 60; ++f) {
            const uint16_t before = (uint16_t)vxm_rig_r16(enemy_part(SLOT, 0) + 4);
            EnemyPass p = enemy_pass(SLOT);
            ASSERT_EQ(p.stop, 0);
            if ((f & 1) == 0) {
                EXPECT_TRUE(p.staging_b.empty()) << f;
                EXPECT_EQ(vxm_rig_r16(enemy_part(SLOT, 0) + 4), before) << f;
                continue;
            }
            if (p.status == 0) {
                EXPECT_TRUE(p.staging_b.empty());
                break;
            }
            ASSERT_EQ(p.staging_b.size(), 1u);
            shown.push_back((uint16_t)(p.staging_b[0].w[2] - start_code(1)));
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// The entry: 0x8000, then the part's words +2..+15 unconverted, then the end word; the
// position is the parent's plus the offset as one long (a carry out of y reaches x).
TEST(LoopEffect, FollowsTheParentIntoStagingListB) {
    begin(0x02, 0x01);
    enemy_pass(SLOT);
    EnemyPass p = enemy_pass(SLOT);   // frame 1
    ASSERT_EQ(p.staging_b.size(), 1u);
    const uint16_t want[8] = {0x8000, 0x1E00, (uint16_t)(start_code(1) + 4), 0x3001, 0x0100, 0x0202, 0x0040, 0x0040};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p.staging_b[0].w[i], want[i]) << i;
}

// Cycles of the routines' own instructions (callees apart). Init: LEA 8, JSR 20, JSR 20,
// ANDI 8, MOVE.W 12, MOVE.W (PC,Xn) 22, JSR 20, ANDI 8, MOVE.W 12, RTS 16: 146.
// An odd frame with loops left and no loop end: BTST 20, BEQ 8, ADDQ 16, MOVE.W 12,
// MOVE.W 12, TST.W 12, BEQ 8, CMP.W 14, BNE 10, MOVEA 16, MOVE.L 16, ADD.L 18, MOVE.L 16,
// MOVEA 20, MOVE.W # 12, LEA 8, 3 x MOVE.L 20, MOVE.W 12, MOVE.L 20, CLR.W 12, RTS 16:
// 338, with staging list B full as well (nothing written). An even frame: BTST 20,
// BEQ 10, RTS 16: 46.
TEST(LoopEffect, Cycles) {
    const uint32_t r = begin(0x02, 0x01);
    const uint32_t a = ENEMY_SCRATCH + 0x100;
    vxm_rig_w32(r + 6, a);
    vxm_rig_w8(r + 4, 0);
    CPU.a[5] = r;
    CPU.a[6] = a;
    vxm_rig_trace_entries(true);
    uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(INIT), 0);
    EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(PART_SETUP) - vxm_rig_entry_cycles(RANDOM_BYTE) -
                  vxm_rig_entry_cycles(RANDOM_128),
              146u);
    struct Case {
        uint16_t frame;
        uint32_t list_b;
        uint64_t cycles;
        size_t written;
    } const cases[] = {{1, 0x40E000, 338, 1}, {1, 0x40E000 + 0x1FF0, 338, 0}, {2, 0x40E000, 46, 0}};
    for (const Case& c : cases) {
        vxm_rig_w16(a + 4, start_code(1));
        vxm_rig_w16(w_frame_count, c.frame);
        vxm_rig_w32(w_stage_ptr_b, c.list_b);
        vxm_rig_w16(c.list_b, 0x5555);
        CPU.a[5] = r;
        CPU.a[6] = a;
        before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(UPDATE), 0);
        EXPECT_EQ(CPU.cycles - before, c.cycles) << c.list_b;
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), c.list_b + 16 * c.written);
        EXPECT_EQ(vxm_rig_r16(c.list_b), c.written ? 0x8000u : 0x5555u);
    }
}
