// The jab cycle of parts 2 and 3: set A's push, hold and pull-back with its child start,
// set B's fans and restarts, the placement bounds and the freeze's countdowns, and the
// fan of 72 bullets with the child behind it; return addresses, check points, cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "s29_aux_object_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t JAB = 0x01F4AC, FAN = 0x01F680;
constexpr uint32_t FIRE_FAST = 0x050DA0, TASK_START = 0x0581A8;

using namespace aux_fields;

// The object with part 0 at x 0x3000 and the jab part placed on it (x as the update
// leaves it, the place the offset starts from).
void jab_begin(uint16_t bullet_set) {
    aux_begin();
    aux_direct();
    enemy_bullet_set(bullet_set);
    w16(0, 6, 0x3000);
}
// One call of the step on part n after the update put it at part 0's x.
void jab(int n) {
    w16(n, 6, 0x3000);
    ASSERT_EQ(aux_call(JAB, n), 0);
}
int16_t offset(int n) { return (int16_t)r16(n, 16); }
std::vector<EnemyTaskRecord> children() {
    std::vector<EnemyTaskRecord> out;
    for (const EnemyTaskRecord& t : enemy_tasks(7, 54, AUX_SLOT))
        if (t.kind == 0x50) out.push_back(t);
    return out;
}
uint32_t block_long(const EnemyTaskRecord& t) {
    return (uint32_t)(t.block[0] << 24 | t.block[1] << 16 | t.block[2] << 8 | t.block[3]);
}

}  // namespace

// Set A going out: 32 a call to 416, then 448 turns into 320 with bit 1 on the same
// call; the first call starts the child bound to part 12; held out nothing changes.
TEST(AuxObjectJab, SetAGoesOutAndHolds) {
    jab_begin(0);
    w8(2, 1, 0x01);
    for (int k = 1; k <= 13; ++k) {
        jab(2);
        EXPECT_EQ(offset(2), 32 * k) << k;
        EXPECT_EQ(r8(2, 1), 0x01u) << k;
        EXPECT_EQ(r16(2, 6), 0x3000u + (uint32_t)(32 * k)) << k;
        EXPECT_EQ(children().size(), 1u) << k;
    }
    jab(2);
    EXPECT_EQ(offset(2), 320);
    EXPECT_EQ(r8(2, 1), 0x03u);
    EXPECT_EQ(r16(2, 18), 14u);
    jab(2);
    EXPECT_EQ(offset(2), 320);
    EXPECT_EQ(r16(2, 6), 0x3000u + 320);
    const auto kids = children();
    ASSERT_EQ(kids.size(), 1u);
    EXPECT_EQ(block_long(kids[0]), aux_part(12));
    EXPECT_EQ(kids[0].obj_flags, 0u);
    EXPECT_EQ(kids[0].path, 0u);
}

// Set A's pull-back from 320: 64, -192, -448, then -704 clamped to -512 with bit 5 and
// raised to -448 in the same call, then -384 ... 0: eleven calls, the last clearing the
// long +16 and byte +1. The placement clamps at -512 where the offset goes below.
TEST(AuxObjectJab, SetAPullsBackInElevenCalls) {
    jab_begin(0);
    w8(3, 1, 0x13);
    w16(3, 16, 320);
    w16(3, 18, 14);
    const int16_t offsets[] = {64, -192, -448, -448, -384, -320, -256, -192, -128, -64, 0};
    const uint8_t flags[] = {0x13, 0x13, 0x13, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x00};
    for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        jab(3);
        EXPECT_EQ(offset(3), offsets[k]);
        EXPECT_EQ(r8(3, 1), flags[k]);
        EXPECT_EQ(r16(3, 6), (uint32_t)(0x3000 + offsets[k]) & 0xFFFF);
    }
    EXPECT_EQ(r16(3, 18), 0u);
    EXPECT_TRUE(children().empty());
}

// Set B: the first call fires the fan; the order sets bit 5 and fires unless part 0's
// bit 3; the next call drops 320 + 64 to 0 with the counter 1, and restarts the cycle
// unless frozen or bit 3.
TEST(AuxObjectJab, SetBFansAndRestarts) {
    jab_begin(1);
    w8(2, 1, 0x01);
    jab(2);
    EXPECT_EQ(aux_calls(FAN).size(), 1u);
    EXPECT_EQ(aux_calls(FAN)[0].ret, 0x01F5C0u);
    EXPECT_EQ(offset(2), 32);
    jab(2);
    EXPECT_TRUE(aux_calls(FAN).empty());
    struct Case {
        uint8_t bit3;
        uint16_t freeze;
        bool fan, restart;
    } const cases[] = {{0, 0, true, true}, {0x08, 0, false, false}, {0, 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE((int)c.bit3);
        SCOPED_TRACE(c.freeze);
        jab_begin(1);
        w8(0, 31, c.bit3);
        w8(2, 1, 0x13);
        w16(2, 16, 320);
        w16(2, 18, 1);
        jab(2);
        EXPECT_EQ(r8(2, 1), 0x33u);
        EXPECT_EQ(aux_calls(FAN).size(), c.fan ? 1u : 0u);
        if (c.fan) {
            EXPECT_EQ(aux_calls(FAN)[0].ret, 0x01F5A8u);
        }
        EXPECT_EQ(offset(2), 320);
        enemy_motion_freeze(c.freeze);
        jab(2);
        EXPECT_EQ(offset(2), 0);
        EXPECT_EQ(r16(2, 18), 1u);
        EXPECT_EQ(r8(2, 1), c.restart ? 0x01u : 0x00u);
        EXPECT_TRUE(aux_calls(FAN).empty());
    }
    // A restarted cycle (counter 1) goes out without a fan; part 0's bit 3 does not
    // stop the first-call fan of a new cycle.
    jab_begin(1);
    w8(2, 1, 0x01);
    w16(2, 18, 1);
    jab(2);
    EXPECT_TRUE(aux_calls(FAN).empty());
    EXPECT_EQ(offset(2), 32);
    jab_begin(1);
    w8(0, 31, 0x08);
    w8(2, 1, 0x01);
    jab(2);
    EXPECT_EQ(aux_calls(FAN).size(), 1u);
}

// The placement: x - part 0's x + offset at 448 or more is put at +448, at -512 or
// less at -512; in between x + offset, and only then does a freeze set the countdowns
// of parts 10 and 11 (0 and 0x2800, or 0x2200 with set B). Bit 0 clear: placement only.
TEST(AuxObjectJab, PlacementBoundsAndFreeze) {
    struct Case {
        int16_t rel, off;
        uint16_t set, freeze;
        int16_t rel_after;
        bool countdowns;
    } const cases[] = {
        {448, 0, 0, 0, 448, false},    {447, 0, 0, 0, 447, false},   {400, 100, 0, 0, 448, false},
        {-512, 0, 0, 0, -512, false},  {-511, 0, 0, 0, -511, false}, {-500, -100, 0, 0, -512, false},
        {0, 100, 0, 1, 100, true},     {0, 100, 1, 1, 100, true},    {500, 0, 0, 1, 448, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rel);
        SCOPED_TRACE(c.off);
        jab_begin(c.set);
        enemy_motion_freeze(c.freeze);
        w16(3, 16, (uint16_t)c.off);
        w16(3, 6, (uint16_t)(0x3000 + c.rel));
        w16(10, 28, 0x1111);
        w16(11, 28, 0x2222);
        ASSERT_EQ(aux_call(JAB, 3), 0);
        EXPECT_EQ((int16_t)(r16(3, 6) - 0x3000), c.rel_after);
        EXPECT_EQ(r16(10, 28), c.countdowns ? 0u : 0x1111u);
        EXPECT_EQ(r16(11, 28), c.countdowns ? (c.set ? 0x2200u : 0x2800u) : 0x2222u);
        EXPECT_EQ(offset(3), c.off);
    }
}

// The going-out call's own cycles (set A, not the first), worked out by hand.
TEST(AuxObjectJab, Cycles) {
    jab_begin(0);
    w8(2, 1, 0x01);
    w16(2, 18, 3);
    w16(2, 16, 64);
    w16(2, 6, 0x3000);
    EXPECT_EQ(enemy_call_own_cycles(JAB, aux_record(), aux_part(2), {}), 356u);
    // The first call's child start pushes the address behind its JSR.
    jab_begin(0);
    w8(2, 1, 0x01);
    jab(2);
    EXPECT_EQ(aux_calls(TASK_START)[0].ret, 0x01F530u);
    EXPECT_EQ(aux_calls(TASK_START)[0].d[3], 0x50000000u);
}

// The fan: 72 bullets of type 7 from x - 0x2C0 without a parent, six sweeps at speed
// offsets 12, 9, ..., -3; part 2 over 24, 22, ..., 2 and back, part 3 over 40, ..., 62
// and back; then the child with +4 = the last direction and +8 = the fan's point.
TEST(AuxObjectFan, SixSweepsThenTheChild) {
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        aux_begin();
        aux_direct();
        w32(n, 6, 0x31002400);
        vxm_rig_trace_check_points(FAN, 0x01F6E8);
        ASSERT_EQ(aux_call(FAN, n), 0);
        const auto shots = aux_calls(FIRE_FAST);
        ASSERT_EQ(shots.size(), 72u);
        const uint32_t speeds[] = {0x000C0007, 0x00090007, 0x00060007, 0x00030007, 0x00000007, 0xFFFD0007};
        for (size_t i = 0; i < 72; ++i) {
            SCOPED_TRACE(i);
            const size_t sweep = i / 12, k = i % 12;
            const uint32_t step = (sweep % 2 == 0) ? k : 11 - k;
            const uint32_t dir = n == 2 ? 24 - 2 * step : 40 + 2 * step;
            EXPECT_EQ(shots[i].d[0], speeds[sweep]);
            EXPECT_EQ(shots[i].d[1] & 0xFF, dir);
            EXPECT_EQ(shots[i].d[2], 0x2E402400u);
            EXPECT_EQ(shots[i].d[3], 0u);
            EXPECT_EQ(shots[i].ret, 0x01F6AEu);
        }
        const auto kids = children();
        ASSERT_EQ(kids.size(), 1u);
        EXPECT_EQ(block_long(kids[0]), aux_part(n + 10));
        EXPECT_EQ(kids[0].d1 & 0xFF, n == 2 ? 24u : 40u);
        EXPECT_EQ(kids[0].d2, 0x2E402400u);
        // 66 DBRA turns back and five sweeps' BNE.
        size_t dbra = 0, bne = 0;
        for (uint32_t at : vxm_rig_check_points()) {
            dbra += at == 0x01F6B0;
            bne += at == 0x01F6C4;
        }
        EXPECT_EQ(dbra, 66u);
        EXPECT_EQ(bne, 5u);
    }
    aux_begin();
    aux_direct();
    EXPECT_EQ(enemy_call_own_cycles(FAN, aux_record(), aux_part(2), {FIRE_FAST, TASK_START}), 2938u);
}
