// The drifting animated object: its init (template, start, velocity), the move that
// ignores the freeze, the two windows, the frames running backwards and the staging entry,
// and the ends.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kInit = 0x03F8F8, kUpdate = 0x03F94E;
constexpr uint32_t kTask = 0x100002 + 64 * 14;
constexpr uint32_t kCell = w_part_pool_a + 32 * 5;
constexpr uint32_t kListB = 0x40E000;

// A drifter task whose starter gave speed `speed`, direction word `dir`, start
// (0x2000, 0x1800) and first frame offset `frame`.
void arrange(uint32_t speed = 0x10, uint32_t dir = 0x0045, uint32_t frame = 16) {
    vxm_rig_reset();
    vxm_test_template_for_drifter_init(vxm_program_rom);
    vxm_test_frames_for_drifter_update(vxm_program_rom);
    vxm_test_velocity_tables_for_velocity(vxm_program_rom);
    vxm_rig_w16(kTask, 0x800E);
    vxm_rig_w8(kTask + 4, 0);
    vxm_rig_w32(kTask + 6, kCell);
    vxm_rig_w16(kTask + 16, speed);
    vxm_rig_w16(kTask + 18, dir);
    vxm_rig_w32(kTask + 20, 0x20001800);
    vxm_rig_w16(kTask + 24, frame);
    vxm_rig_w32(w_stage_ptr_b, kListB);
    CPU.a[5] = kTask;
    CPU.a[6] = kCell;
}

// A drifter after its init at (x, y) with velocity (vx, vy).
void drifting(uint32_t x, uint32_t y, uint32_t vx, uint32_t vy, uint32_t frame = 16) {
    arrange(0x10, 0x0045, frame);
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    vxm_rig_w16(kTask + 16, vx);
    vxm_rig_w16(kTask + 18, vy);
    vxm_rig_w16(kCell + 6, x);
    vxm_rig_w16(kCell + 8, y);
    vxm_rig_w32(w_stage_ptr_b, kListB);
    CPU.a[5] = kTask;
    CPU.a[6] = kCell;
}

uint32_t staged(int word) { return vxm_rig_r16(kListB + 2 * (uint32_t)word); }

void expect_ended() {
    EXPECT_EQ(vxm_rig_r16(kTask), 0u);
    EXPECT_EQ(vxm_rig_r8(kCell), 1u);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB);
    EXPECT_EQ(staged(0), 0u);
}

}  // namespace

TEST(DriftingObject, InitCopiesTheTemplateAndTurnsSpeedAndDirectionIntoAVelocity) {
    // Direction word 0x45: only its low six bits, 5, count.
    arrange(0x10, 0x0045);
    CPU.d[0] = 0x10;
    CPU.d[1] = 5;
    ASSERT_EQ(vxm_rig_call(0x0596C4), 0);
    const uint32_t vx = CPU.d[2] & 0xFFFF, vy = CPU.d[3] & 0xFFFF;
    ASSERT_NE(vx, 0u);
    ASSERT_NE(vy, 0u);
    arrange(0x10, 0x0045);
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    // LEA 12, MOVEA 4, the template moves 20 + 12 + 24 + 4 x 20, MOVEQ 4, MOVE.W 12 + 12,
    // ANDI 8, JSR 20, two MOVE.W 12, RTS 16.
    EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(0x0596C4), 248u);
    EXPECT_EQ(vxm_rig_returns_of(0x0596C4), std::vector<uint32_t>{0x03F924});
    EXPECT_EQ(vxm_rig_r32(kCell + 0), 0xA0003630u);
    EXPECT_EQ(vxm_rig_r16(kCell + 4), VXM_TEST_DRIFTER_CODE);
    EXPECT_EQ(vxm_rig_r32(kCell + 6), 0x20001800u);
    EXPECT_EQ(vxm_rig_r32(kCell + 10), 0x0101FE00u);
    EXPECT_EQ(vxm_rig_r32(kCell + 14), 0xFE00FC00u);
    EXPECT_EQ(vxm_rig_r32(kCell + 18), 0x04000400u);
    EXPECT_EQ(vxm_rig_r32(kCell + 22), 0x04000010u);
    EXPECT_EQ(vxm_rig_r16(kTask + 16), vx);
    EXPECT_EQ(vxm_rig_r16(kTask + 18), vy);
}

TEST(DriftingObject, MovesWhateverTheFreezeHoldsAndDrawsIntoStagingListB) {
    for (uint32_t freeze : {0u, 1u}) {
        drifting(0x4FE0, 0x1000, 0x0010, 0xFFF0, 16);
        vxm_rig_w16(w_motion_freeze, freeze);
        vxm_rig_w16(w_view_y, 0x0100);
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kUpdate), 0);
        // The whole drawn frame with the offset not wrapping, worked out instruction by
        // instruction: the tests and moves 172, the frame 126, the staging entry 132.
        EXPECT_EQ(CPU.cycles - t0, 430u) << freeze;
        EXPECT_EQ(vxm_rig_r16(kCell + 6), 0x4FF0u) << freeze;
        EXPECT_EQ(vxm_rig_r16(kCell + 8), 0x0FF0u) << freeze;
        // Frame offset 16: the table's third entry.
        EXPECT_EQ(vxm_rig_r16(kCell + 4), VXM_TEST_DRIFTER_CODE + 2);
        EXPECT_EQ(vxm_rig_r16(kCell + 10), 0x0103u);
        EXPECT_EQ(vxm_rig_r32(kCell + 12), 0xFE00FE02u);
        EXPECT_EQ(vxm_rig_r16(kTask + 24), 8u);
        const std::vector<uint32_t> want = {0x8000, 0x3630, VXM_TEST_DRIFTER_CODE + 2, 0x4FF0, 0x0FF0,
                                            0x0103, 0xFE00, 0xFE02, 0};
        for (int i = 0; i < 9; ++i) EXPECT_EQ(staged(i), want[(size_t)i]) << freeze << " word " << i;
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB + 16);
        EXPECT_EQ(vxm_rig_r16(kTask), 0x800Eu);
    }
}

TEST(DriftingObject, MoveWrapsAtSixteenBits) {
    drifting(0xFFF0, 0x1000, 0x0020, 0x0000);
    ASSERT_EQ(vxm_rig_call(kUpdate), 0);
    EXPECT_EQ(vxm_rig_r16(kCell + 6), 0x0010u);
    EXPECT_EQ(vxm_rig_r16(kTask), 0x800Eu);
}

TEST(DriftingObject, FramesRunBackwardsFromTheFirstOffsetAndRestartAtTheLast) {
    drifting(0x2000, 0x1000, 0, 0, 16);
    const uint32_t want[] = {2, 1, 0, 11, 10, 9};
    for (uint32_t k : want) {
        vxm_rig_w32(w_stage_ptr_b, kListB);
        CPU.a[5] = kTask;
        CPU.a[6] = kCell;
        ASSERT_EQ(vxm_rig_call(kUpdate), 0);
        EXPECT_EQ(vxm_rig_r16(kCell + 4), VXM_TEST_DRIFTER_CODE + k);
        EXPECT_EQ(staged(2), VXM_TEST_DRIFTER_CODE + k);
    }
}

TEST(DriftingObject, WindowsKeepOrEndTheObject) {
    struct Case {
        uint32_t x, y, view;
        bool kept;
    };
    // Positions after the move (the velocity is 0); y is tested with the view added.
    const Case cases[] = {
        {0x4FFF, 0x1000, 0, true},  {0x5000, 0x1000, 0, false}, {0xFC00, 0x1000, 0, true},
        {0xFBFF, 0x1000, 0, false}, {0x2000, 0x48FF, 0x0100, true}, {0x2000, 0x4900, 0x0100, false},
        {0x2000, 0xF100, 0x0100, true}, {0x2000, 0xF0FF, 0x0100, false},
    };
    for (const Case& c : cases) {
        drifting(c.x, c.y, 0, 0);
        vxm_rig_w16(w_view_y, c.view);
        ASSERT_EQ(vxm_rig_call(kUpdate), 0);
        if (c.kept) {
            EXPECT_EQ(vxm_rig_r16(kTask), 0x800Eu) << std::hex << c.x << " " << c.y;
            EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB + 16) << std::hex << c.x << " " << c.y;
        } else {
            SCOPED_TRACE(::testing::Message() << std::hex << c.x << " " << c.y);
            expect_ended();
        }
    }
}

TEST(DriftingObject, LargeObjectWordEndsItUndrawnOnItsSecondFrame) {
    drifting(0x2000, 0x1000, 0x10, 0x10);
    vxm_rig_w16(w_large_word0, 1);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_call(kUpdate), 0);
    expect_ended();
    // Nothing moved and nothing was drawn.
    EXPECT_EQ(vxm_rig_r16(kCell + 6), 0x2000u);
    EXPECT_EQ(vxm_rig_r16(kCell + 4), VXM_TEST_DRIFTER_CODE);
}

TEST(DriftingObject, FullStagingListTakesNothingAtTheSameCycles) {
    drifting(0x2000, 0x1000, 0, 0);
    const uint32_t full = kListB + 511 * 16;
    vxm_rig_w32(w_stage_ptr_b, full);
    vxm_rig_w16(full, 0x1234);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kUpdate), 0);
    EXPECT_EQ(CPU.cycles - t0, 430u);
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), full);
    EXPECT_EQ(vxm_rig_r16(full), 0x1234u);
    // The frame still moves on.
    EXPECT_EQ(vxm_rig_r16(kTask + 24), 8u);
}

TEST(DriftingObject, TheImageKindSelectsBothRoutines) {
    vxm_rig_reset();
    vxm_test_drifter_kind_for_obj_task(vxm_program_rom);
    const uint32_t entry = 0x015A8A + 8 * VXM_TEST_DRIFTER_KIND;
    EXPECT_EQ(vxm_rig_r32(entry), 0x03F8F6u);
    EXPECT_EQ(vxm_rig_r32(entry + 4), 0x03F94Eu);
    EXPECT_EQ(vxm_rig_r16(0x03F8F6), 0u);
}
