// The enemy-type fixture itself: a started kind's first pass runs its init with the
// block its task got, later passes its update, and a stage path reaches
// rc_motion_path_start.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

TEST(EnemyFixture, FirstPassRunsTheInitWithTheTasksBlock) {
    enemy_begin();
    enemy_fake_kind(0x41);
    const uint32_t r = enemy_task({11, 0x41, 0x08, 2});
    EnemyPass p = enemy_pass(11);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(enemy_started().size(), 1u);
    const EnemyStarted& s = enemy_started()[0];
    EXPECT_EQ(s.kind, 0x41u);
    EXPECT_EQ(s.record, r);
    EXPECT_EQ(s.a[6], enemy_part(11, 0));
    for (uint32_t i = 0; i < 40; ++i) EXPECT_EQ(s.block[i], enemy_block_byte(i)) << i;
    EXPECT_EQ(vxm_rig_r16(r + 14), 2u);
    ASSERT_FALSE(p.calls.empty());
    EXPECT_EQ(p.calls[0].address, TaskClassTable + 8 * 11);   // the slot's handler, from the walk
    EXPECT_EQ(p.calls[0].ret, 0x000ACCu);
    EXPECT_EQ(p.calls[0].d[4], 0x800Bu);
    EXPECT_EQ(p.status, 0x800Bu);
    // The second pass runs the update, here the generic end.
    EnemyPass q = enemy_pass(11);
    ASSERT_EQ(q.stop, 0);
    EXPECT_EQ(enemy_started().size(), 1u);
    EXPECT_EQ(q.status, 0u);
    EXPECT_EQ(vxm_rig_r16(w_frame_count), 2u);
}

TEST(EnemyFixture, StagePathsReachTheMotionPathStart) {
    enemy_begin();
    enemy_stage_path(0, 1, 0x12340800, {0x10, 0x05});
    enemy_stage_path(0, 2, 0x23451000, {0x83, 0x00, 0x20, 0x00});
    enemy_task({11, 0x41, 0, 2});
    vxm_rig_w32(enemy_record(11) + 6, ENEMY_SCRATCH);
    vxm_rig_w16(enemy_record(11) + 10, 0);
    vxm_rig_w8(enemy_record(11) + 4, 0);
    vxm_rig_w16(w_view_y, 0x0100);
    CPU.a[5] = enemy_record(11);
    CPU.a[6] = ENEMY_SCRATCH;
    ASSERT_EQ(vxm_rig_call(0x059D3E), 0);
    EXPECT_EQ(vxm_rig_r16(ENEMY_SCRATCH + 6), 0x2345u);
    // y: the start, the 0x83 prefix's view offset, then the path start's own -0xA00.
    EXPECT_EQ(vxm_rig_r16(ENEMY_SCRATCH + 8), (uint16_t)(0x1000 - 0x0100 - 0x0A00));
    EXPECT_EQ(vxm_rig_r8(vxm_rig_r32(enemy_record(11) + 18)), 0x20u);
}

TEST(EnemyFixture, HitsAsTheHitPassLeavesThem) {
    enemy_begin();
    vxm_rig_w8(ENEMY_SCRATCH, 0x81);
    vxm_rig_w16(ENEMY_SCRATCH + 24, 3);
    enemy_hit(ENEMY_SCRATCH, 0x10 | 0x04 | 0x01, 5);
    EXPECT_EQ(vxm_rig_r8(ENEMY_SCRATCH), 0x95u);
    EXPECT_EQ(vxm_rig_r16(ENEMY_SCRATCH + 24), 0xFFFEu);
}

// The seeded aiming table reaches the object library's direction body: a target
// straight along +y from the source is block 0 at ratio 0; along -x, block 4 + 1.
TEST(EnemyFixture, AimingTablesAsSeeded) {
    struct Case {
        uint16_t tx, ty;
        uint32_t block;
    };
    const Case cases[] = {{0x2000, 0x3000, 0}, {0x1000, 0x2000, 5}};
    for (const Case& c : cases) {
        enemy_begin();
        vxm_rig_w16(ENEMY_SCRATCH + 6, 0x2000);
        vxm_rig_w16(ENEMY_SCRATCH + 8, 0x2000);
        CPU.a[6] = ENEMY_SCRATCH;
        CPU.d[2] = c.tx;
        CPU.d[3] = c.ty;
        ASSERT_EQ(vxm_rig_call(0x059A64), 0);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, enemy_angle(c.block, 0)) << c.block;
    }
}

// The bullet reader, on what rc_bullet_fire leaves from the fixture's descriptors: set A one bullet, set B (its shooter's
// part without status bit 1) two at speed offsets +0 and +6 above the caller's.
TEST(EnemyFixture, BulletsAsFired) {
    struct Case {
        uint16_t set;
        std::vector<int> offsets;
    } const cases[] = {{0, {2}}, {1, {2, 8}}};
    for (const Case& c : cases) {
        enemy_begin();
        enemy_bullet_set(c.set);
        enemy_bullet_descriptors();
        const uint32_t shooter = ENEMY_SCRATCH, shooter_part = ENEMY_SCRATCH + 0x40;
        vxm_rig_w32(shooter + 6, shooter_part);
        vxm_rig_w8(shooter + 13, 0);
        vxm_rig_w16(shooter_part, 0x8000);
        CPU.a[5] = shooter;
        CPU.d[0] = 0x00020003;   // type 3, speed offset +2
        CPU.d[1] = 0x10;
        CPU.d[2] = 0x12345678;
        CPU.d[3] = 0;
        ASSERT_EQ(vxm_rig_call(0x050DDC), 0);
        const std::vector<EnemyBullet> b = enemy_bullets();
        ASSERT_EQ(b.size(), c.offsets.size()) << c.set;
        for (size_t i = 0; i < b.size(); ++i) {
            EXPECT_EQ(b[i].type, 3u);
            EXPECT_EQ(b[i].dir, 0x10u);
            EXPECT_EQ(b[i].speed_offset, c.offsets[i]);
            EXPECT_EQ(b[i].position, 0x12345678u);
            EXPECT_EQ(b[i].parent, 0u);
            EXPECT_FALSE(b[i].fine);
        }
    }
}

// The setters and the pending-points reader write and read the named words.
TEST(EnemyFixture, GameWideWords) {
    enemy_begin();
    enemy_difficulty(0x0102, 0x0304, 0x0506);
    enemy_view(0x0708, 0x090A);
    enemy_motion_freeze(0x0B0C);
    enemy_bg_counter(0x0D0E);
    const uint32_t words[][2] = {{w_level, 0x0102}, {w_level_half, 0x0304}, {w_level_excess, 0x0506},
                                 {w_view_y, 0x0708}, {w_view_y_delta, 0x090A}, {w_motion_freeze, 0x0B0C},
                                 {w_bg_counter, 0x0D0E}};
    for (const auto& w : words) EXPECT_EQ(vxm_rig_r16(w[0]), w[1]) << std::hex << w[0];
    vxm_rig_w32(w_pending1, 0x00001234);
    vxm_rig_w32(w_pending2, 0x00005678);
    EXPECT_EQ(enemy_pending(0), 0x1234u);
    EXPECT_EQ(enemy_pending(1), 0x5678u);
}
