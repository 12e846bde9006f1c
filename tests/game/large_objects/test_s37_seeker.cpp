// Large object E's seeker: its first frame (the part at the pod's position plus the
// offset, the flash fields, the launch sprite in staging list B) and a full list.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/image/game_romset_large_e.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x035A36;
constexpr uint32_t kTask = 0x100002 + 64 * 9;
constexpr uint32_t kCell = w_part_pool_a + 32 * 5;
constexpr uint32_t kListB = 0x40E000;

// A seeker task released by a pod at (0xF000, 0x1000) with the offset (0x2000, 0xFF00):
// both sums carry out of their words, x into nothing and y into nothing.
void arrange(uint32_t launch_count) {
    vxm_rig_reset();
    vxm_test_template_for_seeker_init(vxm_program_rom);
    vxm_test_launch_codes_for_seeker_init(vxm_program_rom);
    vxm_rig_w16(kTask, 0x800C);
    vxm_rig_w32(kTask + 6, kCell);
    vxm_rig_w32(kTask + 16, 0xF0001000);
    vxm_rig_w32(kTask + 20, 0x2000FF00);
    vxm_rig_w16(kTask + 24, 0x0640);
    vxm_rig_w16(kTask + 26, launch_count);
    vxm_rig_w32(w_stage_ptr_b, kListB);
    CPU.a[5] = kTask;
    CPU.a[6] = kCell;
}

uint32_t staged(int entry, int word) { return vxm_rig_r16(kListB + 16 * (uint32_t)entry + 2 * (uint32_t)word); }

}  // namespace

TEST(Seeker, InitPlacesThePartAndDrawsTheLaunchSprite) {
    arrange(12);
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    // MOVEA 4, LEA 12, JSR 20, the position 72, the speed word 20, two MOVE.L #imm 48,
    // the list pointer 20, two MOVE.W #imm 24, the code 54, x and y 56, the size 12,
    // CLR.L 20, CLR.W 12, the pointer back 20, RTS 16.
    EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(0x059F28), 410u);
    EXPECT_EQ(vxm_rig_returns_of(0x059F28), std::vector<uint32_t>{0x035A44});
    // The template, then the position, words summed apart: 0xF000 + 0x2000, 0x1000 + 0xFF00.
    EXPECT_EQ(vxm_rig_r32(kCell), 0x80033130u);
    EXPECT_EQ(vxm_rig_r16(kCell + 4), VXM_TEST_SEEKER_CODE);
    EXPECT_EQ(vxm_rig_r16(kCell + 6), 0x1000u);
    EXPECT_EQ(vxm_rig_r16(kCell + 8), 0x0F00u);
    EXPECT_EQ(vxm_rig_r16(kCell + 10), 0x0101u);
    EXPECT_EQ(vxm_rig_r16(kCell + 26), 0x0640u);
    // The flash fields: delay 1, attribute 0x2130, code 0x6015, size 0x0101.
    const uint32_t task[4] = {1, 0x2130, 0x6015, 0x0101};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(vxm_rig_r16(kTask + 30 + 2 * (uint32_t)i), task[i]) << i;
    // Launch count 12: code 0 of the four; 8 pixels left and 16 up of the part.
    const uint32_t launch[8] = {0x8000, 0x3230, VXM_TEST_SEEKER_LAUNCH_CODES[0], 0x0E00, 0x0B00, 0x0202, 0, 0};
    for (int w = 0; w < 8; ++w) EXPECT_EQ(staged(0, w), launch[w]) << w;
    EXPECT_EQ(staged(1, 0), 0u);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB + 16);
}

TEST(Seeker, LaunchCodeFollowsTheCountsLowTwoBits) {
    const uint32_t counts[] = {1, 2, 3, 7, 0x8005};
    const uint32_t codes[] = {1, 2, 3, 3, 1};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(counts[i]);
        arrange(counts[i]);
        vxm_rig_w32(kListB + 2, 0xDEADBEEF);
        vxm_rig_w32(kListB + 12, 0xDEADBEEF);
        ASSERT_EQ(vxm_rig_call(kInit), 0);
        EXPECT_EQ(staged(0, 2), VXM_TEST_SEEKER_LAUNCH_CODES[codes[i]]);
        EXPECT_EQ(staged(0, 1), 0x3230u);
        EXPECT_EQ(staged(0, 6), 0u);
        EXPECT_EQ(staged(0, 7), 0u);
    }
}

TEST(Seeker, FullListTakesNoLaunchSpriteAtTheSameCost) {
    arrange(0);
    const uint64_t r0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    const uint64_t roomy = CPU.cycles - r0;
    arrange(0);
    const uint32_t full = kListB + 511 * 16;
    vxm_rig_w32(w_stage_ptr_b, full);
    vxm_rig_w16(full, 0x1234);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    EXPECT_EQ(CPU.cycles - t0, roomy);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), full);
    EXPECT_EQ(vxm_rig_r16(full), 0x1234u);
    // The part and the task are set all the same.
    EXPECT_EQ(vxm_rig_r16(kCell + 6), 0x1000u);
    EXPECT_EQ(vxm_rig_r16(kTask + 34), 0x6015u);
}
