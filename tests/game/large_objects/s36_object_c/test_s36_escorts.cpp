// Large object D's escorts, run through the generic object task: the init of both sides
// and its guard, one scripted run through riding, release, fly-out, return, the turn to
// the set angle and a whole swing, the placement, the shared vitality and the hits, the
// defeat by vitality, by the other escort and by the cancel event, the explosion, the
// ring and the afterimages, the launcher's and the turret's fire and the full trail table.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset_large_cd.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kKind = 0x69;
constexpr uint32_t kInit = 0x032D14, kFrame = 0x032E10, kWobble = 0x0338A4;
constexpr uint32_t kPartSetup = 0x059F28, kVelocity256 = 0x059980, kVelocity64 = 0x0596C4;
constexpr uint32_t kKillAward = 0x044010, kScoreAward = 0x044094, kCancelAward = 0x0595D4;
constexpr uint32_t kBulletFire = 0x050DDC, kExplodeStep = 0x053D28, kExplodeBegin = 0x053BCC,
                   kExplodeBeginKeep = 0x053C64, kTrailFind = 0x0507E2, kTaskStartBlock = 0x0581A8;
constexpr int kSlot = 9;
// The leader long that C's cells hold, and the one 298 bytes on that the escort follows
// after its release.
constexpr uint32_t kLeader = ENEMY_SCRATCH, kLeaderLater = ENEMY_SCRATCH + 298;
constexpr uint32_t kVitality = w_destroyed_marks;   // the shared vitality long
constexpr uint32_t kTrails = w_trail_requests;

uint32_t task() { return enemy_record(kSlot); }
uint32_t part(int n) { return enemy_part(kSlot, n); }
uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t x_of(uint32_t p) { return r16(p + 6); }
uint32_t y_of(uint32_t p) { return r16(p + 8); }

void leader(uint32_t x, uint32_t y) {
    vxm_rig_w32(kLeader, x << 16 | y);
    vxm_rig_w32(kLeaderLater, x << 16 | y);
}
uint32_t signal_word(uint32_t side) { return side ? w_large_word1 : w_large_word0; }

// The machine with the escorts' kind and tables, the leader at (0x4000, 0x3000), both
// signal words clear, the trail table empty and an escort of `side` started in the slot.
void arrange(uint32_t side, uint32_t count_word = 3) {
    enemy_begin();
    enemy_kind(kKind, count_word, kInit, kFrame);
    vxm_test_template_for_escort_init(vxm_program_rom);
    vxm_test_ring_offsets_for_escort_frame(vxm_program_rom);
    vxm_test_launcher_codes_for_escort_frame(vxm_program_rom);
    leader(0x4000, 0x3000);
    vxm_rig_w32(w_large_word0, 0);
    vxm_rig_w16(w_large_word3, 0);
    vxm_rig_w16(w_event_flags, 0);
    vxm_rig_w16(w_bullet_hold, 0);
    for (uint32_t i = 0; i < 15; ++i) {
        vxm_rig_w32(kTrails + 8 * i, 0);
        vxm_rig_w32(kTrails + 8 * i + 4, 0x5EC0E000 + i);
    }
    std::vector<uint8_t> block(40, 0);
    const uint32_t sig = signal_word(side), dy = side ? 0xEB80 : 0x1440;
    for (int i = 0; i < 4; ++i) {
        block[(size_t)i] = (uint8_t)(kLeader >> (24 - 8 * i));
        block[(size_t)(4 + i)] = (uint8_t)(sig >> (24 - 8 * i));
    }
    block[9] = (uint8_t)side;
    block[10] = (uint8_t)(dy >> 8);
    block[11] = (uint8_t)dy;
    enemy_task({kSlot, kKind, 0, 0, 0, 0, block});
}

EnemyPass pass() { return enemy_pass(kSlot); }

// An escort past its init and release, orbiting with the set angle reached, its signal
// `signal`: the state the swing tests start from.
void orbiting(uint32_t signal, uint32_t side = 0) {
    arrange(side);
    pass();
    vxm_rig_w16(part(0) + 28, 1);
    vxm_rig_w16(task() + 30, 1);
    vxm_rig_w16(task() + 36, 1);
    vxm_rig_w16(task() + 42, 1);
    vxm_rig_w16(task() + 48, 0);
    vxm_rig_w8(part(0), 0xE1);
    vxm_rig_w16(signal_word(side), signal);
}

// The velocity routines' results, as the reference of the placement.
void velocity(uint32_t entry, uint32_t speed, uint32_t dir, int16_t& dx, int16_t& dy) {
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    ASSERT_EQ(vxm_rig_call(entry), 0);
    dx = (int16_t)CPU.d[2];
    dy = (int16_t)CPU.d[3];
}

std::vector<VxmRigCall> fires(const EnemyPass& p, uint32_t type) {
    std::vector<VxmRigCall> out;
    for (const VxmRigCall& c : enemy_calls(p, kBulletFire))
        if ((c.d[0] & 0x3F) == type) out.push_back(c);
    return out;
}

}  // namespace

TEST(Escort, InitOfBothSides) {
    struct Case {
        uint32_t side, y, target, angle, phase, cycles;
    };
    // LEA 12, MOVEA 4, JSR 20, MOVEA 16, MOVE.L 12, ADD.W 12, MOVE.L 16, CLR.L 24 x 2,
    // MOVE.L # 24 x 3, MOVE.W # 16, MOVE.L 16 x 3, MOVE.W # 16, LEA 8, MOVE.L (A1)+ 12 x 5,
    // MOVE.B # 16, MOVE.L to (abs).L 32, TST.W 12, then BEQ taken 10 and RTS 16: 446; the
    // second side's BEQ falls through (8) to CLR.B 16 and two MOVE.B # 16 each: 492.
    const Case cases[] = {
        {0, 0x4440, 1, 0x54, 0x10, 446},
        {1, 0x1B80, 0, 0xAC, 0x34, 492},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        arrange(c.side);
        vxm_rig_w32(kVitality, 0x11112222);
        const EnemyPass p = pass();
        ASSERT_EQ(p.stop, 0);
        const uint32_t pos = 0x4000u << 16 | c.y;
        EXPECT_EQ(r32(part(0) + 6), pos);
        EXPECT_EQ(r8(task() + 5), c.target);
        EXPECT_EQ(r32(task() + 30), 0u);
        EXPECT_EQ(r32(task() + 34), 0u);
        EXPECT_EQ(r32(task() + 38), 0xBB0040C2u | c.angle << 16);
        EXPECT_EQ(r16(task() + 42), 0u);
        EXPECT_EQ(r16(task() + 44), 0x2000u | c.phase);
        EXPECT_EQ(r32(task() + 46), 0x80u);
        EXPECT_EQ(r16(task() + 50), 0x0102u);
        EXPECT_EQ(r32(task() + 52), pos);
        EXPECT_EQ(r16(task() + 56), 0x1006u);
        EXPECT_EQ(r32(part(0) + 82), pos);
        EXPECT_EQ(r32(part(0) + 86), pos);
        for (uint32_t h = 98; h <= 114; h += 4) EXPECT_EQ(r32(part(0) + h), pos) << h;
        // The template's cells, the vitality from cell 3 into the shared long.
        EXPECT_EQ(r16(part(0) + 4), VXM_TEST_ESCORT_BODY_CODE);
        EXPECT_EQ(r16(part(1) + 22), VXM_TEST_ESCORT_LAUNCHER_INDEX);
        EXPECT_EQ(r32(part(3) + 22), VXM_TEST_ESCORT_VITALITY);
        EXPECT_EQ(r32(kVitality), VXM_TEST_ESCORT_VITALITY);
        EXPECT_EQ(enemy_own_cycles(p, kInit, 0x032D14, 0x032DA0), c.cycles);
        EXPECT_EQ(enemy_returns(p, kPartSetup), std::vector<uint32_t>{0x032D22});
    }
}

// One escort from its start to the end of its first swing, the leader and the signal
// scripted per frame.
TEST(Escort, ScriptedRunThroughEveryPhase) {
    arrange(0);
    ASSERT_EQ(pass().stop, 0);   // pass 0: the init
    // Riding: x + 0xC00 of the centre; the first two frames' centre is still the start
    // sample with the y offset in it, the third's the leader itself.
    for (int n = 1; n <= 3; ++n) {
        pass();
        EXPECT_EQ(x_of(part(0)), 0x4C00u) << n;
        EXPECT_EQ(y_of(part(0)), n < 3 ? 0x5880u : 0x4440u) << n;
        EXPECT_EQ(r8(part(0)), 0x80u);
    }
    // The release.
    vxm_rig_w16(w_large_word0, 1);
    const EnemyPass release = pass();   // pass 4
    EXPECT_EQ(r16(w_large_word0), 0u);
    EXPECT_EQ(r16(part(0) + 28), 1u);
    EXPECT_EQ(r32(task() + 16), kLeaderLater);
    EXPECT_EQ(r8(part(0)), 0xA1u);
    EXPECT_EQ(r32(kTrails), part(0));
    EXPECT_EQ(r32(kTrails + 4), 0x5EC0E000u);
    EXPECT_EQ(r32(kTrails + 8), 0u);
    EXPECT_EQ(r8(w_event_flags) & 4, 4u);
    EXPECT_EQ(enemy_calls(release, kTrailFind).size(), 1u);
    // The fly-out: the speed falls by 8 a frame until it is 8 (seven frames from 0x40).
    // The leader moves far right meanwhile, so that the return cannot end early.
    const uint32_t speeds[] = {0x38, 0x30, 0x28, 0x20, 0x18, 0x10, 0x08};
    for (int n = 5; n <= 11; ++n) {
        if (n == 8) vxm_rig_w16(w_large_word0, 1);   // a signal during the fly-out waits
        if (n == 10) leader(0x7000, 0x3000);
        pass();
        EXPECT_EQ(r8(part(0) + 26), speeds[n - 5]) << n;
        EXPECT_EQ(r16(task() + 30), n == 11 ? 1u : 0u) << n;
        // The y is set from the centre before the move; direction 0x40 turns the speed's
        // pair a quarter, so the move adds vx of the speed before the subtraction to y.
        EXPECT_EQ(y_of(part(0)), 0x4440u + enemy_vx(speeds[n - 5] + 8)) << n;
    }
    EXPECT_EQ(r8(part(0) + 27), 0u);
    // The return: speed 8 in direction 0, until x passes the centre's x less 0x840. The
    // centre is the leader of two frames before: back at 0x4000 from pass 16 on.
    uint32_t x = x_of(part(0));
    for (int n = 12; n <= 15; ++n) {
        if (n == 14) leader(0x4000, 0x3000);
        pass();
        EXPECT_EQ(x_of(part(0)), (x + enemy_vx(8)) & 0xFFFF) << n;
        x = x_of(part(0));
        EXPECT_EQ(r16(task() + 36), 0u) << n;
        EXPECT_EQ(r8(part(0)), 0xA1u);
    }
    ASSERT_GT(x, 0x37C0u);
    pass();   // 16
    EXPECT_EQ(r16(task() + 36), 1u);
    EXPECT_EQ(r8(part(0)), 0xE1u);
    EXPECT_EQ(r16(w_large_word0), 1u);
    // The orbit starts with the waiting signal: the angle 0x54 steps down to 64 in 20 frames.
    for (int n = 17; n <= 36; ++n) {
        pass();
        EXPECT_EQ(r8(task() + 39), 0x54u - (uint32_t)(n - 16)) << n;
        EXPECT_EQ(r16(task() + 42), n == 36 ? 1u : 0u) << n;
        EXPECT_EQ(r16(w_large_word0), n == 36 ? 0u : 1u) << n;
    }
    EXPECT_EQ(r8(task() + 45), 0x24u);   // twenty wobble steps from 0x10
    pass();                              // 37: idle, the launcher hidden
    EXPECT_EQ(r16(part(1) + 4), 0u);
    // The next signal: the opening delay of 128 frames.
    vxm_rig_w16(w_large_word0, 1);
    for (int n = 38; n <= 165; ++n) {
        pass();
        EXPECT_EQ(r16(task() + 48), (uint32_t)(165 - n)) << n;
        EXPECT_EQ(r8(task() + 40), 0x40u) << n;
    }
    EXPECT_EQ(r16(part(2) + 30), 0x0102u);   // A6+94 := the step word when the delay ends
    // Meanwhile the launcher's own opening step ran every other frame, down the code table
    // from index 10 to the open code, its size changed at 0x67D8.
    EXPECT_EQ(r16(part(1) + 4), 0x67DCu);
    EXPECT_EQ(r16(part(1) + 22), 0u);
    EXPECT_EQ(r16(part(1) + 10), 0x0202u);
    EXPECT_EQ(r32(part(1) + 12), 0xF000FC00u);
    // First stage: 64 frames, step 1 for 17 frames, then 2.
    for (int n = 166; n <= 229; ++n) {
        pass();
        const uint32_t steps = n <= 182 ? (uint32_t)(n - 165) : 17 + 2 * (uint32_t)(n - 182);
        EXPECT_EQ(r8(task() + 39), 0x40u + steps) << n;
        EXPECT_EQ(r8(task() + 50), n < 182 ? 1u : 2u) << n;
    }
    EXPECT_EQ(r8(task() + 39), 0xAFu);
    EXPECT_EQ(r8(task() + 40), 0u);
    // Second stage: the step 2 rises in the seventh frame and then every fourth while +41
    // is 144 or more (up to 14 at pass 280), then falls by 1 every fourth frame.
    for (int n = 230; n <= 336; ++n) {
        pass();
        uint32_t step = 2;
        if (n >= 236 && n <= 280) step = 3 + (uint32_t)(n - 236) / 4;
        if (n > 280) step = 14 - (uint32_t)(n - 280) / 4;
        if (n >= 336) step = 1;
        EXPECT_EQ(r8(task() + 51), step) << n;
    }
    // At pass 336 the step would have reached 0: +41 := 2 (the angle is no stop angle),
    // and one frame later the swing ends.
    EXPECT_EQ(r8(task() + 41), 1u);
    const uint32_t angle = r8(task() + 39);
    vxm_rig_w16(w_large_word0, 1);
    pass();   // 337
    EXPECT_EQ(r8(task() + 39), (angle + 1 - 2) & 0xFF);
    EXPECT_EQ(r16(w_large_word0), 0u);
    EXPECT_EQ(r16(task() + 40), 0x40C2u);
    EXPECT_EQ(r16(task() + 48), 0x0080u);
    EXPECT_EQ(r8(part(1) + 18), 0x84u);
    EXPECT_EQ(r16(task() + 56), 0x1006u);
    EXPECT_EQ(r16(task() + 50), 0x0102u);
    EXPECT_EQ(r8(part(3) + 1) & 1, 1u);
    EXPECT_EQ(r8(part(2) + 16), 0x08u);
    EXPECT_EQ(r8(part(2) + 28), VXM_TEST_ESCORT_TURRET_RELOAD);
}

// The swing's end in the frame whose step would reach 0: at once on the angles 66 and 194,
// else one frame later; the step falls back to 1 either way.
TEST(Escort, SwingEndsAtOnceOnTheStopAngles) {
    struct Case {
        uint32_t angle_before;
        bool ends;
    };
    for (const Case& c : {Case{65, true}, Case{193, true}, Case{64, false}, Case{192, false}}) {
        SCOPED_TRACE(c.angle_before);
        orbiting(1);
        vxm_rig_w16(part(1) + 4, 0x67DC);
        vxm_rig_w8(task() + 39, c.angle_before);
        vxm_rig_w8(task() + 40, 0);
        vxm_rig_w8(task() + 41, 100);
        vxm_rig_w8(task() + 51, 1);
        vxm_rig_w8(task() + 57, 0);
        pass();
        if (c.ends) {
            EXPECT_EQ(r8(task() + 39), c.angle_before + 1 - 2);
            EXPECT_EQ(r16(task() + 40), 0x40C2u);
            EXPECT_EQ(r16(w_large_word0), 0u);
        } else {
            EXPECT_EQ(r8(task() + 39), c.angle_before + 1);
            EXPECT_EQ(r8(task() + 41), 1u);
            EXPECT_EQ(r8(task() + 51), 1u);
            EXPECT_EQ(r16(w_large_word0), 1u);
        }
    }
}

// The second swing turns the other way; its end raises the launcher's byte +21 and copies
// it into +20.
TEST(Escort, SecondSwingTurnsBackAndCountsTheLauncherByte) {
    orbiting(1);
    vxm_rig_w16(part(1) + 4, 0x67DC);
    vxm_rig_w8(part(3) + 1, 1);
    vxm_rig_w8(task() + 39, 0x80);
    pass();
    EXPECT_EQ(r8(task() + 39), 0x7Fu);
    vxm_rig_w8(task() + 40, 0);
    vxm_rig_w8(task() + 41, 1);
    vxm_rig_w8(task() + 51, 3);
    vxm_rig_w8(task() + 57, 5);
    vxm_rig_w16(part(1) + 20, 0x0004);
    pass();
    // -3, then back by 2 x 3 the other way.
    EXPECT_EQ(r8(task() + 39), 0x7Fu - 3 + 6);
    EXPECT_EQ(r8(part(3) + 1) & 1, 0u);
    EXPECT_EQ(r16(part(1) + 20), 0x0505u);
}

TEST(Escort, PlacementOnTheEllipseWithTheWobble) {
    orbiting(0);
    int16_t dx, dy, wx, wy;
    velocity(kVelocity256, 0xBB, 0x40, dx, dy);
    velocity(kVelocity64, 0x20, 0x17, wx, wy);
    orbiting(0);
    vxm_rig_w8(task() + 39, 0x40);
    vxm_rig_w8(task() + 45, 0x57);   // the phase counts modulo 64
    pass();
    // The centre is the leader of two frames before: the init's start sample here.
    const uint32_t cx = 0x4000, cy = 0x4440;
    EXPECT_EQ(x_of(part(0)), (cx + 3 * dx + wx) & 0xFFFFu);
    EXPECT_EQ(y_of(part(0)), (cy + 4 * dy) & 0xFFFFu);
    EXPECT_EQ(r8(task() + 45), 0x18u);
    // Parts 1 and 2 follow, the turret 0x200 to the left.
    EXPECT_EQ(r32(part(1) + 6), r32(part(0) + 6));
    EXPECT_EQ(x_of(part(2)), (x_of(part(0)) - 0x200) & 0xFFFF);
    EXPECT_EQ(y_of(part(2)), y_of(part(0)));
}

TEST(Escort, WobbleCyclesAndReturnAddress) {
    orbiting(0);
    vxm_rig_trace_entries(true);
    const EnemyPass p = pass();
    EXPECT_EQ(enemy_calls(p, kWobble).size(), 1u);
    EXPECT_EQ(enemy_returns(p, kVelocity64), std::vector<uint32_t>{0x0338B8});
    // MOVEQ 4, MOVE.B 12, MOVEQ 4, AND.B 12, MOVE.W 4, JSR 20, ADD.W 16, ADDQ.B 4,
    // ANDI.B 8, MOVE.B 12, RTS 16.
    EXPECT_EQ(enemy_own_cycles(p, kWobble, 0x0338A4, 0x0338C8), 112u);
}

TEST(Escort, SharedVitalityTakesTheSmallerUnsigned) {
    struct Case {
        uint32_t shared, own, both;
    };
    const Case cases[] = {
        {0x2000, 0x3000, 0x2000},
        {0x3000, 0x2000, 0x2000},
        {0xFFFF0000, 0x3000, 0x3000},   // unsigned: the large value loses
    };
    for (const Case& c : cases) {
        arrange(0);
        pass();
        vxm_rig_w32(kVitality, c.shared);
        vxm_rig_w32(part(3) + 22, c.own);
        pass();
        EXPECT_EQ(r32(kVitality), c.both);
        EXPECT_EQ(r32(part(3) + 22), c.both);
    }
}

TEST(Escort, HitsOfTheBodyDamageAndFlash) {
    arrange(0);
    pass();
    vxm_rig_trace_entries(true);
    // A hit on the launcher counts for nothing.
    enemy_hit(part(1), 0x10, 0x100);
    EnemyPass p = pass();
    EXPECT_EQ(r32(part(3) + 22), 0x3000u);
    EXPECT_EQ(enemy_calls(p, kKillAward).size(), 0u);
    EXPECT_EQ(r8(part(0) + 2), 0x22u);
    // Two hit frames on the body: the damage is the counter's drop; the flash alternates.
    struct Frame {
        uint32_t damage, vitality, shared, attr0, attr1;
    };
    // The shared long takes the smaller value before the hit test: a frame late.
    for (const Frame& f : {Frame{0x100, 0x2F00, 0x3000, 0x12, 0x12}, Frame{0x0280, 0x2C80, 0x2F00, 0x22, 0x2F}}) {
        enemy_hit(part(0), 0x0C, f.damage);
        p = pass();
        EXPECT_EQ(r32(part(3) + 22), f.vitality);
        EXPECT_EQ(r32(kVitality), f.shared);
        EXPECT_EQ(r16(part(0) + 24), 0x7FFFu);
        EXPECT_EQ(r8(part(0)) & 0x1C, 0u);
        EXPECT_EQ(r8(part(0) + 2), f.attr0);
        EXPECT_EQ(r8(part(2) + 2), f.attr0);
        EXPECT_EQ(r8(part(1) + 2), f.attr1);
        const auto awards = enemy_calls(p, kKillAward);
        ASSERT_EQ(awards.size(), 1u);
        EXPECT_EQ(awards[0].d[1] & 0xFF, 0x0Cu);
        EXPECT_EQ(awards[0].a[6], part(0));
    }
}

TEST(Escort, LowVitalityBlinks) {
    struct Case {
        uint32_t vitality, frame, attr;
    };
    const Case cases[] = {
        {0x1BFF, 0x10, 0x00}, {0x1BFF, 0x11, 0x00}, {0x1BFF, 0x12, 0x22}, {0x1C00, 0x10, 0x22},
    };
    for (const Case& c : cases) {
        arrange(0);
        pass();
        vxm_rig_w32(kVitality, c.vitality);
        vxm_rig_w32(part(3) + 22, c.vitality);
        vxm_rig_w16(w_frame_count, c.frame);
        pass();
        EXPECT_EQ(r8(part(0) + 2), c.attr) << c.vitality << " " << c.frame;
        EXPECT_EQ(r8(part(1) + 2), c.attr ? 0x2Fu : 0u);
    }
}

// The defeat by the escort's own damage, by the other escort's and by the cancel event.
TEST(Escort, DefeatAwardsItemsBurstsAndExplosion) {
    enum Cause { kDamage, kOther, kCancel };
    struct Case {
        Cause cause;
        uint32_t delay;   // TaskRecord +48
        uint32_t stage1;  // +40
        uint32_t score;   // 0: no award
        size_t items;
    };
    const Case cases[] = {
        {kDamage, 0x0050, 0x40, 0x1000, 1}, {kDamage, 0, 0x20, 0x2000, 5}, {kDamage, 0, 0, 0x4000, 5},
        {kOther, 0x0050, 0x40, 0, 1},      {kOther, 0, 0, 0, 5},           {kCancel, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.cause * 100 + (int)c.items);
        arrange(0);
        pass();
        pass();
        vxm_rig_w16(task() + 48, c.delay);
        vxm_rig_w8(task() + 40, c.stage1);
        for (uint32_t k = 0; k < 4; ++k) vxm_rig_w32(part(0) + 102 + 4 * k, 0x21000800u + 0x01000100u * k);
        vxm_rig_w8(part(0) + 30, 0x2A);
        vxm_rig_w32(w_large_word0, 0x00010001);
        const uint32_t x0 = x_of(part(0)), x1 = x_of(part(1)), x2 = x_of(part(2));
        const uint32_t pos = r32(part(0) + 6);
        if (c.cause == kDamage) {
            vxm_rig_w32(part(3) + 22, 0x100);
            enemy_hit(part(0), 0x10, 0x101);
        }
        if (c.cause == kOther) vxm_rig_w16(w_large_word3, 1);
        if (c.cause == kCancel) vxm_rig_w8(w_event_flags, 0x80);
        vxm_rig_trace_entries(true);
        const EnemyPass p = pass();
        const auto scores = enemy_calls(p, kScoreAward);
        if (c.score) {
            ASSERT_EQ(scores.size(), 1u);
            EXPECT_EQ(scores[0].d[0], c.score);
            EXPECT_EQ(scores[0].d[1] & 0xFF, 0x10u);
        } else {
            EXPECT_EQ(scores.size(), 0u);
        }
        const std::vector<EnemyItem> items = enemy_bonus_items();
        ASSERT_EQ(items.size(), c.items);
        if (c.items) {
            EXPECT_EQ((uint32_t)items[0].x << 16 | items[0].y, pos);
        }
        for (size_t k = 1; k < items.size(); ++k) {
            EXPECT_EQ(items[k].status, 0x8004u);
            // Oldest first: +114, +110, +106, +102.
            EXPECT_EQ((uint32_t)items[k].x << 16 | items[k].y, 0x21000800u + 0x01000100u * (uint32_t)(4 - k)) << k;
        }
        EXPECT_EQ(r32(part(0) + 6) & 0xFFFF, pos & 0xFFFF);   // the position is given back
        const std::vector<EnemyTaskRecord> bursts = enemy_tasks(7, 54, kSlot);
        if (c.cause == kCancel) {
            EXPECT_EQ(enemy_calls(p, kCancelAward).size(), 0u);
            EXPECT_EQ(r16(w_large_word3), 0u);
            EXPECT_EQ(r32(w_large_word0), 0x00010001u);
            EXPECT_EQ(bursts.size(), 0u);
            EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 0u);
        } else {
            EXPECT_EQ(enemy_calls(p, kCancelAward).size(), 1u);
            EXPECT_EQ(r16(w_large_word3), 1u);
            EXPECT_EQ(r32(w_large_word0), 0u);
            EXPECT_EQ(enemy_cells(w_fragment_pool, 20).size(), 4u);
            ASSERT_EQ(bursts.size(), 4u);
            for (uint32_t k = 0; k < 4; ++k) {
                const EnemyTaskRecord& b = bursts[k];
                EXPECT_EQ(b.kind, 5u);
                EXPECT_EQ(b.obj_flags, 0u);
                EXPECT_EQ(b.path, 0x0500u + 8 * k);
                const uint32_t at = (uint32_t)b.block[0] << 24 | b.block[1] << 16 | b.block[2] << 8 | b.block[3];
                EXPECT_EQ(at, 0x21000800u + 0x01000100u * k);
                EXPECT_EQ(b.block[4] | b.block[5] | b.block[6] | b.block[7] | b.block[8] | b.block[9] | b.block[10] |
                              b.block[11] | b.block[13],
                          0);
                EXPECT_EQ(b.block[12], r8(part(0) + 3));
                EXPECT_EQ(b.block[14], 1);
                EXPECT_EQ(b.block[15], 0x2A);
                EXPECT_EQ((uint32_t)b.block[16] << 24 | b.block[17] << 16 | b.block[18] << 8 | b.block[19], 0x00020000u);
            }
        }
        // The explosion: body and launcher keep their speeds and timers, the turret begins.
        EXPECT_EQ(x_of(part(0)), (x0 - 0x400) & 0xFFFF);
        EXPECT_EQ(x_of(part(1)), (x1 - 0x800) & 0xFFFF);
        EXPECT_EQ(x_of(part(2)), (x2 - 0x400) & 0xFFFF);
        EXPECT_EQ(r16(part(0) + 26), 0x103Eu);
        EXPECT_EQ(r16(part(1) + 26), 0x1802u);
        const auto keeps = enemy_calls(p, kExplodeBeginKeep);
        ASSERT_EQ(keeps.size(), 2u);
        EXPECT_EQ(keeps[0].a[6], part(0));
        EXPECT_EQ(keeps[1].a[6], part(1));
        const auto begins = enemy_calls(p, kExplodeBegin);
        ASSERT_EQ(begins.size(), 1u);
        EXPECT_EQ(begins[0].a[6], part(2));
        EXPECT_EQ(r8(part(2) + 1) & 0x80, 0x80u);
    }
}

TEST(Escort, ExplodingFrameStepsTurretLauncherBody) {
    arrange(0);
    pass();
    vxm_rig_w8(w_event_flags, 0x80);
    pass();
    vxm_rig_w8(w_event_flags, 0);
    const uint32_t flags[3] = {r8(part(2) + 1), r8(part(1) + 1), r8(part(0) + 1)};
    vxm_rig_trace_entries(true);
    const EnemyPass p = pass();
    const auto steps = enemy_calls(p, kExplodeStep);
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0].a[6], part(2));
    EXPECT_EQ(steps[1].a[6], part(1));
    EXPECT_EQ(steps[2].a[6], part(0));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(steps[(size_t)k].d[4] & 0xFF, flags[k]) << k;
    EXPECT_EQ(enemy_returns(p, kExplodeStep)[0], 0x032E26u);
    EXPECT_EQ(enemy_returns(p, kExplodeStep)[1], 0x032E34u);
    EXPECT_EQ(enemy_calls(p, kKillAward).size() + enemy_calls(p, kWobble).size(), 0u);
}

// A released escort draws its ring and afterimages on odd frames only; the body and the
// turret every frame; the launcher not before the set angle.
TEST(Escort, RingAndAfterimagesOnOddFramesFromTheRelease) {
    arrange(0);
    pass();
    // Riding, odd frame: body and turret only.
    vxm_rig_w16(w_frame_count, 1);
    EnemyPass p = pass();
    ASSERT_EQ(p.staging_a.size(), 2u);
    EXPECT_EQ(p.staging_a[0].w[2], VXM_TEST_ESCORT_BODY_CODE);
    vxm_rig_w16(part(0) + 28, 1);
    vxm_rig_w16(task() + 30, 1);
    vxm_rig_w16(task() + 36, 1);
    for (uint32_t k = 0; k < 5; ++k) vxm_rig_w32(part(0) + 98 + 4 * k, 0x30000600u + 0x00100010u * k);
    // Even frame.
    vxm_rig_w16(w_frame_count, 2);
    p = pass();
    EXPECT_EQ(p.staging_a.size(), 2u);
    // Odd frame: the ring, the history shifted, four afterimages of body and turret.
    vxm_rig_w16(w_frame_count, 3);
    p = pass();
    ASSERT_EQ(p.staging_a.size(), 16u + 8u + 2u);
    const uint32_t x = x_of(part(0)), y = y_of(part(0));
    for (uint32_t k = 0; k < 16; ++k) {
        const EnemySprite& s = p.staging_a[k];
        const uint32_t pair = k == 0 ? 0 : 16 - k;   // offsets 0, 60, 56, ..., 4
        EXPECT_EQ(s.w[0], 0x8000u);
        EXPECT_EQ(s.w[1], VXM_TEST_ESCORT_RING_ATTR);
        EXPECT_EQ(s.w[2], 0x64A3u + k % 6) << k;
        EXPECT_EQ(s.w[3], (x + (uint32_t)vxm_test_escort_ring_dx(pair)) & 0xFFFF) << k;
        EXPECT_EQ(s.w[4], (y + (uint32_t)vxm_test_escort_ring_dy(pair)) & 0xFFFF) << k;
        EXPECT_EQ(s.w[5], VXM_TEST_ESCORT_RING_SIZE);
    }
    EXPECT_EQ(r16(part(1) + 28), 0x64A4u);
    // History: +98 the body's position of this frame, +102 .. +114 the older samples.
    EXPECT_EQ(r32(part(0) + 98), r32(part(0) + 6));
    EXPECT_EQ(r32(part(0) + 114), 0x30300630u);
    const uint32_t attrs[] = {0x2630, 0x2530, 0x2430, 0x2330};
    for (uint32_t k = 0; k < 4; ++k) {
        const uint32_t h = 0x30300630u - 0x00100010u * k;   // +114, +110, +106, +102
        const EnemySprite& body = p.staging_a[16 + 2 * k];
        const EnemySprite& turret = p.staging_a[17 + 2 * k];
        EXPECT_EQ(body.w[1], attrs[k]);
        EXPECT_EQ(body.w[2], VXM_TEST_ESCORT_BODY_CODE);
        EXPECT_EQ(body.w[3], ((h >> 16) + 0xF400) & 0xFFFF);
        EXPECT_EQ(body.w[4], ((h & 0xFFFF) + 0xF400) & 0xFFFF);
        EXPECT_EQ(body.w[5], 0x0303u);
        EXPECT_EQ(turret.w[1], attrs[k]);
        EXPECT_EQ(turret.w[3], ((h >> 16) - 0x200 + 0xF800) & 0xFFFF);
        EXPECT_EQ(turret.w[4], ((h & 0xFFFF) + 0xF800) & 0xFFFF);
        EXPECT_EQ(turret.w[5], 0x0101u);
    }
    // The turret's frame by its direction 0x20 rounded: 0x824D + 0x20.
    EXPECT_EQ(p.staging_a[25].w[2], 0x826Du);
}

TEST(Escort, LauncherImagesJoinTheAfterimagesWhenOut) {
    orbiting(0);
    vxm_rig_w16(part(1) + 4, 0x67D8);
    vxm_rig_w16(part(1) + 10, 0x0202);
    vxm_rig_w32(part(1) + 12, 0xF000FC00);
    vxm_rig_w16(w_frame_count, 5);
    const EnemyPass p = pass();
    // Ring 16, afterimages 3 x 4, body, launcher, turret.
    ASSERT_EQ(p.staging_a.size(), 16u + 12u + 3u);
    const uint32_t launcher_attrs[] = {0x2D30, 0x2C30, 0x2B30, 0x2A30};
    for (uint32_t k = 0; k < 4; ++k) {
        const EnemySprite& s = p.staging_a[16 + 3 * k + 2];
        EXPECT_EQ(s.w[1], launcher_attrs[k]);
        EXPECT_EQ(s.w[2], 0x67D8u);
        EXPECT_EQ(s.w[5], 0x0202u);
    }
    EXPECT_EQ(p.staging_a[29].w[2], 0x67D8u);
}

// The open launcher fires every 17 frames, the first time 133 frames after a countdown of
// 0x84; the muzzles alternate.
TEST(Escort, LauncherFireAndMuzzles) {
    orbiting(1);
    for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(RANDOM_BYTES_A + i, 0x90);
    vxm_rig_w16(part(1) + 4, 0x67DC);
    vxm_rig_w8(part(1) + 18, 0x84);
    vxm_rig_trace_entries(true);
    std::vector<int> fired;
    std::vector<VxmRigCall> calls;
    std::vector<uint32_t> drawn;
    for (int n = 1; n <= 151; ++n) {
        const EnemyPass p = pass();
        const auto f = fires(p, 0x26);
        if (!f.empty()) {
            fired.push_back(n);
            calls.push_back(f[0]);
            for (const EnemySprite& e : p.staging_a)
                if (e.w[2] == 0x67E4 || e.w[2] == 0x67E0) drawn.push_back(e.w[2]);
            EXPECT_EQ(r16(part(1) + 4), 0x67DCu);
        }
    }
    EXPECT_EQ(fired, (std::vector<int>{133, 150}));
    ASSERT_EQ(calls.size(), 2u);
    // 0x90 is -112: -56 - 12 = -68 as the speed offset.
    for (const VxmRigCall& c : calls) {
        EXPECT_EQ(c.d[0], 0xFFBC0026u);
        EXPECT_EQ(c.d[1], 32u);
        EXPECT_EQ(c.d[3], 0u);
    }
    EXPECT_EQ(drawn, (std::vector<uint32_t>{0x67E4, 0x67E0}));
}

TEST(Escort, LauncherMuzzlePositions) {
    orbiting(1);
    vxm_rig_w16(part(1) + 4, 0x67DC);
    vxm_rig_w8(part(1) + 18, 0);
    vxm_rig_trace_entries(true);
    EnemyPass p = pass();
    auto f = fires(p, 0x26);
    ASSERT_EQ(f.size(), 1u);
    const uint32_t pos = r32(part(1) + 6);
    EXPECT_EQ(f[0].d[2], ((pos - 0x0DC00000u) & 0xFFFF0000u) | ((pos + 0x0180) & 0xFFFF));
    vxm_rig_w8(part(1) + 18, 0);
    p = pass();
    f = fires(p, 0x26);
    ASSERT_EQ(f.size(), 1u);
    const uint32_t pos2 = r32(part(1) + 6);
    EXPECT_EQ(f[0].d[2], ((pos2 - 0x0DC00000u) & 0xFFFF0000u) | ((pos2 - 0x01C0) & 0xFFFF));
}

TEST(Escort, LauncherHiddenAndSilentBeforeTheSetAngle) {
    orbiting(1);
    vxm_rig_w16(task() + 42, 0);
    vxm_rig_w16(part(1) + 4, 0x67DC);
    vxm_rig_w8(part(1) + 18, 0);
    vxm_rig_w8(task() + 40, 0);
    vxm_rig_w8(part(2) + 28, 1);
    vxm_rig_w16(w_frame_count, 2);
    vxm_rig_trace_entries(true);
    const EnemyPass p = pass();
    EXPECT_EQ(enemy_calls(p, kBulletFire).size(), 0u);
    EXPECT_EQ(p.staging_a.size(), 2u);   // body and turret
}

// The turret streams in the second stage of the swing; toward the centre its speed
// offset alternates -9 / -5, toward the player it stays -9.
TEST(Escort, TurretStreamInTheSecondStage) {
    struct Case {
        uint32_t side_bit;
        std::vector<uint32_t> words;
    };
    const Case cases[] = {
        {0, {0xFFF70011, 0xFFF70011, 0xFFF70011}},
        {1, {0xFFF70011, 0xFFFB0011, 0xFFF70011}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side_bit);
        orbiting(1);
        enemy_player(0, 0x6000, 0x2000);
        vxm_rig_w16(part(1) + 4, 0x67DC);
        vxm_rig_w8(part(1) + 18, 0x40);
        vxm_rig_w8(part(3) + 1, c.side_bit);
        vxm_rig_w8(task() + 40, 0);
        vxm_rig_w8(task() + 41, 100);
        vxm_rig_w8(part(2) + 28, 2);
        vxm_rig_trace_entries(true);
        EXPECT_EQ(fires(pass(), 0x11).size(), 0u);   // the countdown 2 -> 1
        for (uint32_t w : c.words) {
            const uint32_t dir = r8(part(2) + 27);
            const uint32_t rounded = (dir + 2) & 0x3C;
            const EnemyPass p = pass();
            const auto f = fires(p, 0x11);
            ASSERT_EQ(f.size(), 1u);
            EXPECT_EQ(f[0].d[0], w);
            EXPECT_EQ(f[0].d[1] & 0xFF, r8(part(0) + 31));
            EXPECT_EQ(f[0].d[1] & 0xFF, r8(part(2) + 27));
            EXPECT_EQ(f[0].d[2], r32(part(2) + 6) + r32(GROUND_SHOT_MUZZLES + rounded));
            EXPECT_EQ(f[0].d[3], 0u);
            EXPECT_EQ(r16(part(2) + 4), 0x824Du + rounded);
        }
    }
}

TEST(Escort, FrozenTurretNeitherTurnsNorFires) {
    orbiting(1);
    enemy_player(0, 0x6000, 0x2000);
    vxm_rig_w16(part(1) + 4, 0x67DC);
    vxm_rig_w8(part(1) + 18, 0x40);
    vxm_rig_w8(task() + 40, 0);
    vxm_rig_w8(task() + 41, 100);
    vxm_rig_w8(part(2) + 28, 1);
    vxm_rig_w8(part(2) + 27, 0x0F);
    enemy_motion_freeze(1);
    vxm_rig_trace_entries(true);
    const EnemyPass p = pass();
    EXPECT_EQ(fires(p, 0x11).size(), 0u);
    EXPECT_EQ(r8(part(2) + 27), 0x0Fu);
    EXPECT_EQ(r16(part(2) + 4), 0x824Du + 0x10);
}

// With every trail entry taken the release registers nothing: the word after the table
// (w_large_enemy_present) and the one after it stay.
TEST(Escort, ReleaseWithTheTrailTableFull) {
    arrange(0);
    pass();
    for (uint32_t i = 0; i < 15; ++i) vxm_rig_w32(kTrails + 8 * i, 0x00100000 + i);
    vxm_rig_w32(w_large_enemy_present, 0xA5A55A5A);
    vxm_rig_w16(w_large_word0, 1);
    pass();
    EXPECT_EQ(r32(w_large_enemy_present), 0xA5A55A5Au);
    for (uint32_t i = 0; i < 15; ++i) EXPECT_EQ(r32(kTrails + 8 * i), 0x00100000u + i);
    EXPECT_EQ(r16(part(0) + 28), 1u);
    EXPECT_EQ(r8(part(0)), 0xA1u);
    EXPECT_EQ(r8(w_event_flags) & 4, 4u);
}

// Fly-out lengths from other template speeds: only a speed of 8 after the subtraction
// ends it, through a wrap if need be.
TEST(Escort, FlyOutEndsOnlyAtSpeedEight) {
    struct Case {
        uint32_t speed;
        int frames;
    };
    for (const Case& c : {Case{0x40, 7}, Case{0x00, 31}, Case{0x08, 32}, Case{0x10, 1}}) {
        SCOPED_TRACE(c.speed);
        arrange(0);
        pass();
        vxm_rig_w16(part(0) + 28, 1);
        vxm_rig_w8(part(0) + 26, c.speed);
        int n = 0;
        while (r16(task() + 30) == 0 && n < 40) {
            pass();
            ++n;
        }
        EXPECT_EQ(n, c.frames);
        EXPECT_EQ(r8(part(0) + 26), 8u);
    }
}

TEST(Escort, FrozenFlyOutCountsDownWithoutMoving) {
    arrange(0);
    pass();
    vxm_rig_w16(part(0) + 28, 1);
    const uint32_t x = x_of(part(0));
    enemy_motion_freeze(1);
    pass();
    EXPECT_EQ(x_of(part(0)), x);
    EXPECT_EQ(r8(part(0) + 26), VXM_TEST_ESCORT_FLY_SPEED - 8);
}

TEST(Escort, FrameCyclesOnTheRidingPath) {
    arrange(0);
    pass();
    vxm_rig_w16(w_frame_count, 2);
    vxm_rig_trace_entries(true);
    const EnemyPass p = pass();
    // Opening tests: BTST 16, BEQ 10, TST.W (abs) 16, BMI.W 12, TST.W (abs) 16, BNE.W 12
    // (82). Samples: MOVE.L d16,d16 28 x 2, MOVEA 16, MOVE.L (A0),d16 24, MOVE.W (abs) 16,
    // SUB.W to d16 16 x 2 (144). Vitality, both equal: MOVE.L (abs) 20, MOVE.L d16 16,
    // CMP.L 6, BCC taken 10, MOVE.L to (abs) 20 (72). No hit: MOVEQ 4, AND.B 8, BEQ 10,
    // MOVEQ 4 x 2, CMPI.L 24, BCC taken 10 (64); attributes MOVE.B 12 x 3 (36). Riding:
    // TST.W 12, BNE 8, MOVE.L 16, ADDI.L 16, MOVE.L 16, MOVE.W 12, ADD.W 12, MOVE.W 12,
    // MOVEA 16, TST.W 8, BEQ.W taken 10 (138). Drawing: TST.W 12, BEQ.W 10, JSR 20,
    // MOVE.L d16,d16 28, MOVE.L 16, SUBI.L 16, MOVE.L 16, LEA 8, TST.W 12, BEQ.W 10 (148).
    // Turret: LEA 8, MOVEQ 4, MOVE.B 12, ADDQ.B 4, ANDI.B 8, MOVE.W 4, TST.W (abs) 16,
    // BNE.W 12, BTST 16, BEQ 10, JSR 20, MOVEQ 4, MOVE.B 12, TST.W 12, BEQ 10, MOVE.W 4,
    // ADDI.W 8, MOVE.W 12 (176). The append: MOVEA (abs) 20, LEA 8, MOVE.W #,(A0)+ 12,
    // MOVE.L (A1)+,(A0)+ 20 x 3, MOVE.W 12, CLR.W 12, MOVE.L to (abs) 20 (144); RTS 16.
    EXPECT_EQ(enemy_own_cycles(p, kFrame, 0x032E10, 0x03367C), 1020u);
}

// The movement's opening step has no lower bound on the launcher index: below the table it
// reads the words in front of it (here the ring table's last dy word) through the bus.
TEST(Escort, MovementOpeningReadsBelowTheCodeTable) {
    orbiting(1);
    vxm_rig_w16(part(1) + 4, 0x67D8);
    vxm_rig_w16(part(1) + 22, 0xFFFE);
    vxm_rig_w8(part(1) + 16, 0);
    pass();
    EXPECT_EQ(r16(part(1) + 4), (uint32_t)(uint16_t)vxm_test_escort_ring_dy(15));
    EXPECT_EQ(r16(part(1) + 22), 0xFFFCu);
    EXPECT_EQ(r8(part(1) + 16), 0u);   // reloaded to 1, then the launcher's own step ran it down
}

// The first signal in the orbit turns each side one step a frame to its set angle: side 0
// down from 0x54 to 64, side 1 up from 0xAC to 192, twenty frames each; the signal is
// cleared on arrival.
TEST(Escort, TurnToTheSetAngleOfEachSide) {
    struct Case {
        uint32_t side, from, to;
        int step;
    };
    for (const Case& c : {Case{0, 0x54, 64, -1}, Case{1, 0xAC, 192, 1}}) {
        SCOPED_TRACE(c.side);
        orbiting(1, c.side);
        vxm_rig_w16(task() + 42, 0);
        vxm_rig_w16(signal_word(c.side), 1);
        for (int n = 1; n <= 20; ++n) {
            pass();
            EXPECT_EQ(r8(task() + 39), (c.from + (uint32_t)(c.step * n)) & 0xFF) << n;
            EXPECT_EQ(r16(task() + 42), n == 20 ? 1u : 0u) << n;
            EXPECT_EQ(r16(signal_word(c.side)), n == 20 ? 0u : 1u) << n;
        }
        EXPECT_EQ(r8(task() + 39), c.to);
    }
}
