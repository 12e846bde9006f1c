// The phase of parts 2 and 3 of the auxiliary multi-part object: the start fields in
// both bullet sets with the triggers swapped by the random byte's bit 7, nothing before
// bit 6, the chase offset, the zero trigger and a busy partner, bit 3 and the freeze,
// the end with the pause 128 - 2L; the players' band comparison's loop and cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s29_aux_object_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t JAB_PHASE = 0x0204A4;

using namespace aux_fields;
uint32_t t16(uint32_t at) { return vxm_rig_r16(aux_record() + at); }
void tw16(uint32_t at, uint32_t v) { vxm_rig_w16(aux_record() + at, v); }

// A random index whose next draw (index + 1 of the seeded table) has bit 7 as asked.
uint16_t index_for(bool bit7) {
    for (uint32_t i = 0; i < 255; ++i)
        if (((enemy_random_a(i + 1) & 0x80) != 0) == bit7) return (uint16_t)i;
    return 0;
}

// A running phase (part 16 started) with the body near its target (bit 6), the run on.
void running(uint8_t legs = 0x40) {
    aux_begin();
    aux_direct();
    w8(16, 1, 0x80);
    w8(0, 31, legs);
    tw16(44, 1);
    w16(0, 8, 0x2000);
}

}  // namespace

// The first call: triggers (part 10, part 11) = (0, 0x2800) or swapped when the random
// byte has bit 7, 0x2200 with set B; parts 2 and 3 idle with offset 0; limit and speed
// 26 (64 with set B); legs 0; run 1; chase 0; part 16 started.
TEST(AuxObjectJabPhase, StartFields) {
    struct Case {
        uint16_t set;
        bool bit7;
        uint16_t part10, part11;
        uint32_t speed;
    } const cases[] = {{0, false, 0, 0x2800, 26}, {0, true, 0x2800, 0, 26}, {1, false, 0, 0x2200, 64},
                       {1, true, 0x2200, 0, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        SCOPED_TRACE(c.bit7);
        aux_begin();
        aux_direct();
        enemy_bullet_set(c.set);
        vxm_rig_w16(w_random_index, index_for(c.bit7));
        for (int n : {2, 3}) {
            w8(n, 1, 0x05);
            w16(n, 18, 0x0123);
        }
        w8(0, 31, 0xFF & ~0x40);
        w16(0, 24, 0x4444);
        ASSERT_EQ(aux_call(JAB_PHASE, 0), 0);
        EXPECT_EQ(r16(10, 28), c.part10);
        EXPECT_EQ(r16(11, 28), c.part11);
        for (int n : {2, 3}) {
            EXPECT_EQ(r8(n, 1), 0u);
            EXPECT_EQ(r16(n, 18), 0u);
        }
        EXPECT_EQ(t16(42), c.speed);
        EXPECT_EQ(r8(0, 26), c.speed);
        EXPECT_EQ(r8(0, 31), 0u);
        EXPECT_EQ(t16(44), 1u);
        EXPECT_EQ(r16(0, 24), 0u);
        EXPECT_EQ(r8(16, 1), 0x80u);
    }
}

// Before bit 6 nothing; with it +24 += 4 a call. The trigger at 0 fires on the first
// call that reaches the triggers (the part's bit 0, the reload), the other counts down;
// a partner whose +1 is not 0 is not started and its trigger stays 0. Bit 3 or the
// freeze keep the triggers as they are (the chase still grows).
TEST(AuxObjectJabPhase, ChaseAndTriggers) {
    running(0x00);
    w16(10, 28, 0x0000);
    w16(11, 28, 0x2800);
    ASSERT_EQ(aux_call(JAB_PHASE, 0), 0);
    EXPECT_EQ(r16(0, 24), 0u);
    EXPECT_EQ(r16(11, 28), 0x2800u);

    struct Case {
        uint8_t legs, jab2_flags;
        uint16_t freeze;
        uint8_t part10_after, jab2_after, part11_after;
    } const cases[] = {{0x40, 0x00, 0, 0x07, 0x01, 0x27}, {0x40, 0x02, 0, 0x00, 0x02, 0x27},
                       {0x48, 0x00, 0, 0x00, 0x00, 0x28}, {0x40, 0x00, 1, 0x00, 0x00, 0x28}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.legs);
        SCOPED_TRACE((int)c.jab2_flags);
        SCOPED_TRACE(c.freeze);
        running(c.legs);
        enemy_motion_freeze(c.freeze);
        w8(10, 28, 0x00);
        w8(10, 29, 0x07);
        w8(11, 28, 0x28);
        w8(2, 1, c.jab2_flags);
        ASSERT_EQ(aux_call(JAB_PHASE, 0), 0);
        EXPECT_EQ(r16(0, 24), 4u);
        EXPECT_EQ(r8(10, 28), c.part10_after);
        EXPECT_EQ(r8(2, 1), c.jab2_after);
        EXPECT_EQ(r8(11, 28), c.part11_after);
        EXPECT_EQ(r8(3, 1), 0u);
    }
}

// The run's end (A5+44 = 0) ends the phase only with bit 6 set: the pause 128 - 2L,
// part 16 +1 := 0, the triggers untouched.
TEST(AuxObjectJabPhase, EndsWithTheRun) {
    for (uint16_t level : {0, 63}) {
        SCOPED_TRACE(level);
        running(0x40);
        tw16(44, 0);
        vxm_rig_w16(w_level, level);
        w8(10, 28, 5);
        ASSERT_EQ(aux_call(JAB_PHASE, 0), 0);
        EXPECT_EQ(r16(0, 28), 128u - 2 * level);
        EXPECT_EQ(r8(16, 1), 0u);
        EXPECT_EQ(r8(10, 28), 5u);
    }
    running(0x00);
    tw16(44, 0);
    w16(0, 28, 9);
    ASSERT_EQ(aux_call(JAB_PHASE, 0), 0);
    EXPECT_EQ(r16(0, 28), 9u);
    EXPECT_EQ(r8(16, 1), 0x80u);
}

// The band comparison: the loop's DBRA turns back after player 1 unless player 1 is
// present and outside the band (at most y - 0x1200 or above y + 0x1200); its outcome
// changes nothing. Own cycles with no player present: 380 from the instruction times.
TEST(AuxObjectJabPhase, BandComparisonAndCycles) {
    struct Case {
        bool present;
        uint16_t py;
        bool turns;
    } const cases[] = {{false, 0x2000, true}, {true, 0x2000, true},  {true, 0x0E01, true},
                       {true, 0x0E00, false}, {true, 0x3200, true},  {true, 0x3201, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.py);
        running(0x40);
        w8(10, 28, 5);
        w8(11, 28, 5);
        if (c.present) enemy_player(0, 0x3000, c.py);
        vxm_rig_trace_check_points(JAB_PHASE, 0x0205CA);
        ASSERT_EQ(aux_call(JAB_PHASE, 0), 0);
        EXPECT_EQ(vxm_rig_check_points(), c.turns ? std::vector<uint32_t>{0x020574} : std::vector<uint32_t>{});
        EXPECT_EQ(r8(10, 28), 4u);
        EXPECT_EQ(r8(11, 28), 4u);
    }
    running(0x40);
    w8(10, 28, 5);
    w8(11, 28, 5);
    EXPECT_EQ(aux_own_cycles(JAB_PHASE, 0, 0x0205CA), 380u);
}
