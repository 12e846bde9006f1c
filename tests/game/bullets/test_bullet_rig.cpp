// The bullet rig's own parts that later bullet tests lean on: the record builder, the
// frame driver and the cost helper.
#include <gtest/gtest.h>

#include "support/bullet_rig.h"
#include "support/game_rig.h"
#include "vxm_rc.h"

TEST(BulletRig, RecordBuilderWritesRecordNAtItsOffsets) {
    vxm_bullet_rig_reset();
    // Each field gets a distinct value, so a write to a wrong offset shows up in the reads below.
    const uint32_t rec = vxm_bullet_put(244, {.status = 0x8305, .attr = 0x3500, .code = 0x1234, .x = 0x0100,
                                              .y = 0x0200, .size = 0x0203, .off_x = 0xFE00, .off_y = 0xFC00,
                                              .speed = 9, .dir = 200, .parent = 0x102C8C,
                                              .parent_offset = 0x00100020, .vel_x = 0xFFFE, .vel_y = 3,
                                              .handler = 0x0568A0});
    EXPECT_EQ(rec, 0x10A9B6u);   // the last record: 0x10A9F6 - 64
    // Speed and direction are bytes sharing the word at +26: speed 9 in the high byte and
    // direction 200 (0xC8) in the low one give 0x09C8.
    const uint32_t words[][2] = {{0, 0x8305}, {2, 0x3500}, {4, 0x1234}, {6, 0x0100}, {8, 0x0200},
                                 {10, 0x0203}, {12, 0xFE00}, {14, 0xFC00}, {26, 0x09C8}, {42, 0xFFFE},
                                 {44, 3}};
    for (auto& w : words) EXPECT_EQ(vxm_rig_r16(rec + w[0]), w[1]) << "+" << w[0];
    EXPECT_EQ(vxm_rig_r32(rec + 32), 0x102C8Cu);
    EXPECT_EQ(vxm_rig_r32(rec + 36), 0x00100020u);
    EXPECT_EQ(vxm_rig_r32(rec + 60), 0x0568A0u);
}

TEST(BulletRig, FrameDriverRestartsTheListAndCountsTheFrame) {
    vxm_bullet_rig_reset();
    // Two frames from 0x00FF end at 0x0101, so the count has to carry into the high byte.
    vxm_rig_w16(w_frame_count, 0x00FF);
    const uint32_t rec = vxm_bullet_put(0, {.attr = 0x0100, .code = 0x0200, .x = 0x0400, .y = 0x0800});
    for (int frame = 0; frame < 2; ++frame) {
        // A6 carries the record's address into the routine and is loaded again before each frame.
        CPU.a[6] = rec;
        const VxmBulletFrame f = vxm_bullet_frame(0x05A7B0);   // rc_sprite_add_obj
        ASSERT_EQ(f.code, 0);
        EXPECT_EQ(f.cycles, 180u);
        // One sprite on the second pass too shows that the list restarts; without that it would
        // hold two. The assert also guards the index below.
        ASSERT_EQ(f.sprites.size(), 1u);
        // Positions come out divided by 64: 0x0400 gives 0x10 and 0x0800 gives 0x20.
        EXPECT_EQ(f.sprites[0], (VxmBulletSprite{0x0100, 0x0200, 0x10, 0x20, 0x0101}));
    }
    EXPECT_EQ(vxm_rig_r16(w_frame_count), 0x0101u);
}

TEST(BulletRig, CostHelperMeasuresAndPutsTheStateBack) {
    vxm_bullet_rig_reset();
    vxm_bullet_velocity_fixture(0x056ED6);
    CPU.d[0] = 1;
    CPU.d[1] = 40;   // octant 5
    CPU.d[2] = 0x8000;
    // Starting from nonzero cycle and frame counts tells a restored value from a cleared one.
    CPU.cycles = 1000;
    vxm_rig_w16(w_frame_count, 7);
    const VxmBulletCost c = vxm_bullet_cost_of(0x056E4E);
    EXPECT_EQ(c.code, 0);
    EXPECT_EQ(c.cycles, 230u);
    // The check point passed during the measured call is reported here, while CPU.boundary_count
    // below still reads 0.
    EXPECT_EQ(c.check_points, 1u);
    EXPECT_EQ(c.loop_pc, 0x056EC2u);
    EXPECT_EQ(CPU.cycles, 1000u);
    EXPECT_EQ(CPU.d[1], 40u);
    EXPECT_EQ(CPU.d[2], 0x8000u);
    EXPECT_EQ(CPU.boundary_count, 0u);
    EXPECT_EQ(vxm_rig_r16(w_frame_count), 7u);
}
