// Large object E's converging particle, run through the generic object task: the init's
// random shrink rate, turn and angle, the first orbit frame with its trail, the view
// scroll on the trail, the code animation and the lifecycle from the shrinking orbit to
// the rest and the end.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset_large_e.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kKind = VXM_TEST_PARTICLE_KIND;
constexpr uint32_t kInit = 0x035CDC, kUpdate = 0x035D3A;
constexpr uint32_t kRandom = 0x057C84, kRandom2 = 0x057DA8, kVelocity256 = 0x059980,
                   kAddRegs = 0x05AA24, kAddObj = 0x05A9EE;
constexpr int kSlot = 12;
constexpr uint32_t kCentre = ENEMY_SCRATCH;   // E's main gun record
constexpr uint32_t kIndex = 0x20;              // the random index before the init

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t part() { return enemy_part(kSlot, 0); }
uint32_t task() { return enemy_record(kSlot); }

// A particle started around the centre at (0x2000, 0x3000), the draws of the init
// poked: r1 (shrink addend), r2 (turn), the angle.
void arrange(uint8_t r1, uint8_t r2, uint8_t angle, uint16_t large_word0 = 0) {
    enemy_begin();
    vxm_test_particle_kind_for_obj_task(vxm_program_rom);
    vxm_test_template_for_particle_init(vxm_program_rom);
    vxm_rig_w32(kCentre + 6, 0x20003000);
    vxm_rig_w16(w_large_word0, large_word0);
    vxm_rig_w16(w_random_index, kIndex);
    vxm_test_rom_poke8(RANDOM_BYTES_A + kIndex + 1, r1);
    vxm_test_rom_poke8(RANDOM_BYTES_A + kIndex + 2, r2);
    vxm_test_rom_poke8(RANDOM_BYTES_B + kIndex + 3, angle);
    std::vector<uint8_t> block(40, 0);
    for (int i = 0; i < 4; ++i) block[(size_t)i] = (uint8_t)(kCentre >> (24 - 8 * i));
    enemy_task({kSlot, kKind, 0, 0, 0, 0, block});
}

// The velocity routine's step for a radius and angle, the reference of the orbit.
void velocity(uint32_t radius, uint32_t angle, int16_t& dx, int16_t& dy) {
    CPU.d[0] = radius;
    CPU.d[1] = angle;
    ASSERT_EQ(vxm_rig_call(kVelocity256), 0);
    dx = (int16_t)CPU.d[2];
    dy = (int16_t)CPU.d[3];
}

}  // namespace

TEST(ConvergingParticle, InitDrawsShrinkTurnAndAngle) {
    struct Case {
        uint8_t r1, r2;
        uint16_t large_word0;
        uint8_t shrink, turn, attr;
    };
    const Case cases[] = {
        {0x80, 0x00, 0, 2 + 0x80, 8, 0x21},   // -0x80 stays 0x80; a turn of 0 becomes 8
        {0xFF, 0x90, 0, 2 + 1, 0x90, 0x21},   // -1 gives 1; 0x90 turns backwards
        {0x05, 0x01, 12, 2 + 5, 0x01, 0},     // late in the fight: no attribute byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.r1 << " " << (int)c.r2);
        arrange(c.r1, c.r2, 0x44, c.large_word0);
        vxm_rig_trace_entries(true);
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(r8(part() + 30), c.shrink);
        EXPECT_EQ(r8(part() + 31), c.turn);
        EXPECT_EQ(r8(part() + 27), 0x44u);
        EXPECT_EQ(r8(part() + 2), c.attr);
        EXPECT_EQ(r8(part() + 26), VXM_TEST_PARTICLE_RADIUS);
        EXPECT_EQ(r16(part() + 4), 0x1E93u);
        EXPECT_EQ(r8(w_random_index + 1), kIndex + 3);
        EXPECT_EQ(enemy_returns(p, kRandom), (std::vector<uint32_t>{0x035CFA, 0x035D0A}));
        EXPECT_EQ(enemy_returns(p, kRandom2), std::vector<uint32_t>{0x035D1A});
    }
}

TEST(ConvergingParticle, FirstOrbitFrameFillsTheTrailAndDrawsIt) {
    arrange(0, 4, 0x10);
    enemy_pass(kSlot);                      // the init
    vxm_rig_w16(w_frame_count, 0x0031);     // an odd frame
    enemy_view(0x0100, 0x0040);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    int16_t dx, dy;
    velocity(VXM_TEST_PARTICLE_RADIUS, 0x10, dx, dy);
    const uint16_t x = (uint16_t)(0x2000 + 2 * dx), y = (uint16_t)(0x3000 + 4 * dy);
    EXPECT_EQ(r16(part() + 6), x);
    EXPECT_EQ(r16(part() + 8), y);
    EXPECT_EQ(r8(part() + 1) & 1, 1u);
    // Nine trail sprites on the first point, 8 pixels up and left, then the particle.
    ASSERT_EQ(p.staging_b.size(), 10u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const uint16_t want[8] = {0x8000, 0x2130, 0x1E93, (uint16_t)(x - 0x200), (uint16_t)(y - 0x200), 0x0101, 0, 0};
        for (int w = 0; w < 8; ++w) EXPECT_EQ(p.staging_b[(size_t)i].w[w], want[w]) << w;
    }
    EXPECT_EQ(p.staging_b[9].w[3], x);
    EXPECT_EQ(enemy_returns(p, kAddRegs).size(), 9u);
    EXPECT_EQ(enemy_returns(p, kAddObj), std::vector<uint32_t>{0x035E22});
    // Every history long then loses the scroll; the angle turns by 4, the radius shrinks.
    for (uint32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(r16(task() + 24 + 4 * i), x) << i;
        EXPECT_EQ(r16(task() + 26 + 4 * i), (uint16_t)(y - 0x40)) << i;
    }
    EXPECT_EQ(r8(part() + 27), 0x14u);
    EXPECT_EQ(r8(part() + 26), VXM_TEST_PARTICLE_RADIUS - VXM_TEST_PARTICLE_SHRINK);
}

TEST(ConvergingParticle, EvenFramesDrawNoTrailAndKeepTheHistory) {
    arrange(0, 4, 0x10);
    enemy_pass(kSlot);
    vxm_rig_w16(w_frame_count, 0x0031);
    enemy_pass(kSlot);
    const uint32_t newest = r32(task() + 24);
    vxm_rig_w32(kCentre + 6, 0x21003000);   // the centre moves: the trail does not follow
    vxm_rig_w16(w_frame_count, 0x0032);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.staging_b.size(), 1u);
    EXPECT_EQ(r32(task() + 24), newest);
}

TEST(ConvergingParticle, OrbitShrinksToZeroThenRestsAndEnds) {
    arrange(0, 4, 0x10);
    enemy_pass(kSlot);
    // Even frames only: no trail, so a pass draws the particle alone.
    auto even_pass = [] {
        vxm_rig_w16(w_frame_count, 0x0040);
        return enemy_pass(kSlot);
    };
    vxm_rig_w8(part() + 26, 4);
    vxm_rig_w8(part() + 30, 4);
    vxm_rig_w16(part() + 18, 2);
    // A decrement equal to the radius: radius 0, still orbiting.
    EnemyPass p = even_pass();
    EXPECT_EQ(r8(part() + 26), 0u);
    EXPECT_EQ(r16(part() + 16), 0u);
    // The next frame orbits at radius 0; the borrow starts the rest.
    const uint32_t turn_at = r8(part() + 27);
    int16_t dx, dy;
    velocity(0, turn_at, dx, dy);
    p = even_pass();
    EXPECT_EQ(r16(part() + 6), (uint16_t)(0x2000 + 2 * dx));
    EXPECT_EQ(r16(part() + 8), (uint16_t)(0x3000 + 4 * dy));
    EXPECT_EQ(r16(part() + 16), 1u);
    EXPECT_EQ(p.staging_b.size(), 1u);
    const uint8_t angle = (uint8_t)r8(part() + 27);
    // Rest: drawn, no turn; the last frame of rest ends the task undrawn.
    p = even_pass();
    EXPECT_EQ(r16(part() + 18), 1u);
    EXPECT_EQ(r8(part() + 27), angle);
    EXPECT_EQ(p.staging_b.size(), 1u);
    p = even_pass();
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(r8(part()), 1u);
    EXPECT_TRUE(p.staging_b.empty());
    EXPECT_EQ(enemy_calls(p, 0x048B1E).size(), 1u);   // through the common end
}

// The init with a positive shrink draw and a turn that is not 0: MOVEA 4, LEA (PC) 8,
// JSR 20, TST.W 16, BEQ 10, JSR 20, TST.B 4, BPL 10, ADD.B 16, JSR 20, TST.B 4, BNE 10,
// MOVE.B 12, JSR 20, MOVE.B 12, RTS 16. A frame of rest on an even frame: MOVEA.L 16,
// MOVE.L 28, TST.W 12, BNE 10, BTST 20, BEQ 10, MOVE.W 16, LEA 8, MOVEQ 4, the view
// loop 10 x 20 + 9 x 10 + 14, SUBQ.W 16, BNE 10, TST.W 12, BEQ 8, SUBQ.W 16, BNE 10,
// JSR 20, TST.W 12, BNE 10, RTS 16.
TEST(ConvergingParticle, Cycles) {
    arrange(0x10, 4, 0x10);
    const EnemyPass init = enemy_pass(kSlot);
    EXPECT_EQ(enemy_own_cycles(init, kInit, kInit, 0x035D20), 202u);
    vxm_rig_w16(part() + 16, 1);
    vxm_rig_w16(part() + 18, 5);
    vxm_rig_w16(part() + 28, 7);
    vxm_rig_w16(w_frame_count, 0x0040);
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(enemy_own_cycles(p, kUpdate, kUpdate, 0x035E32), 558u);
    EXPECT_EQ(enemy_check_points_in(p, kUpdate, 0x035E32), std::vector<uint32_t>(9, 0x035DD8));
}

TEST(ConvergingParticle, CodeStepsEveryThirtyTwoFramesAndWraps) {
    struct Case {
        uint16_t code, countdown, code_after, countdown_after;
    };
    const Case cases[] = {{0x1E96, 1, 0x1E93, 32}, {0x1E93, 1, 0x1E94, 32}, {0x1E95, 5, 0x1E95, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        arrange(0, 4, 0x10);
        enemy_pass(kSlot);
        vxm_rig_w16(part() + 4, c.code);
        vxm_rig_w16(part() + 28, c.countdown);
        enemy_pass(kSlot);
        EXPECT_EQ(r16(part() + 4), c.code_after);
        EXPECT_EQ(r16(part() + 28), c.countdown_after);
    }
}

TEST(ConvergingParticle, EntriesRunThroughTheDispatcher) {
    EXPECT_TRUE(enemy_translated(kInit));
    EXPECT_TRUE(enemy_translated(kUpdate));
}
