// The award entry points: the four-byte decimal addition with its flags and registers,
// against integer arithmetic on random valid operands, and the player choice by bits.
#include <gtest/gtest.h>

#include <string>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t BCD_ADD = 0x044428, AWARD = 0x044094, ADD_P1 = 0x0440B6, ADD_P2 = 0x0440C0;
constexpr uint32_t kTarget = 0x108000;   // scratch work RAM for a target long

void seed_registers(uint32_t d0) {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00A00000u + 0x100u * (uint32_t)i;
    CPU.d[0] = d0;
}

// What every award entry keeps: D0, D1, D3-D7, A2-A6 and the stack pointer; D2's high word.
void expect_kept(const uint32_t (&d)[8], const uint32_t (&a)[8]) {
    for (int i : {0, 1, 3, 4, 5, 6, 7}) EXPECT_EQ(CPU.d[i], d[i]) << "D" << i;
    for (int i = 2; i < 8; ++i) EXPECT_EQ(CPU.a[i], a[i]) << "A" << i;
    EXPECT_EQ(CPU.d[2] >> 16, d[2] >> 16);
    EXPECT_EQ(CPU.d[2] & 0xFFFF, 0u);
    EXPECT_EQ(CPU.a[1], w_points_add);
}

uint32_t to_bcd(uint64_t v) {
    uint32_t r = 0;
    for (int i = 0; i < 8; ++i, v /= 10) r |= (uint32_t)(v % 10) << (4 * i);
    return r;
}
uint64_t from_bcd(uint32_t b) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v * 10 + ((b >> (4 * i)) & 0xF);
    return v;
}

}  // namespace

TEST(BcdAwards, AddLongAddsDigitPairsWithCarryAndDropsTheTopCarry) {
    struct Case {
        uint32_t target, amount, sum;
        int x, z;
    };
    const Case cases[] = {
        {0x00000095, 0x00000007, 0x00000102, 0, 0},   // the carry passes into the next pair
        {0x99999999, 0x00000001, 0x00000000, 1, 1},   // past eight digits: wraps to 0
        {0x00000000, 0x00000000, 0x00000000, 0, 1},
        {0x0000000A, 0x00000000, 0x00000010, 0, 0},   // a non-decimal nibble by the byte rule
        {0x00990000, 0x00010000, 0x01000000, 0, 0},
        {0x50000000, 0x50000000, 0x00000000, 1, 1},
        {0x12345678, 0x87654321, 0x99999999, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " + " + std::to_string(c.amount));
        vxm_rig_reset();
        vxm_rig_w32(kTarget, c.target);
        vxm_rig_w32(kTarget + 4, 0x5A5A5A5A);
        vxm_rig_w32(kTarget - 4, 0x5A5A5A5A);
        seed_registers(c.amount);
        CPU.a[0] = kTarget + 4;
        CPU.flag_x = 1;   // a stale X must not reach the lowest pair
        uint32_t d[8], a[8];
        for (int i = 0; i < 8; ++i) d[i] = CPU.d[i], a[i] = CPU.a[i];
        ASSERT_EQ(vxm_rig_call(BCD_ADD), 0);
        EXPECT_EQ(vxm_rig_r32(kTarget), c.sum);
        EXPECT_EQ(vxm_rig_r32(kTarget + 4), 0x5A5A5A5Au);
        EXPECT_EQ(vxm_rig_r32(kTarget - 4), 0x5A5A5A5Au);
        EXPECT_EQ(vxm_rig_r32(w_points_add), c.amount);
        EXPECT_EQ(CPU.flag_x, c.x);
        EXPECT_EQ(CPU.flag_c, c.x);
        EXPECT_EQ(CPU.flag_z, c.z);
        EXPECT_EQ(CPU.a[0], kTarget);
        expect_kept(d, a);
        // MOVE.L D0,abs.L 20, LEA abs.L 12, SUB.W D2,D2 4, four ABCD -(A1),-(A0) 18, RTS 16.
        EXPECT_EQ(CPU.cycles, 20u + 12 + 4 + 4 * 18 + 16);
    }
}

TEST(BcdAwards, AddLongMatchesDecimalArithmeticOnValidOperands) {
    uint32_t seed = 0x2468ACE1;
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    for (int n = 0; n < 300; ++n) {
        const uint64_t x = next() % 100000000u, y = next() % 100000000u;
        vxm_rig_reset();
        vxm_rig_w32(kTarget, to_bcd(x));
        CPU.d[0] = to_bcd(y);
        CPU.a[0] = kTarget + 4;
        ASSERT_EQ(vxm_rig_call(BCD_ADD), 0);
        const uint64_t sum = x + y;
        ASSERT_EQ(vxm_rig_r32(kTarget), to_bcd(sum % 100000000u)) << x << " + " << y;
        ASSERT_EQ(CPU.flag_x, sum >= 100000000u ? 1 : 0) << x << " + " << y;
        ASSERT_EQ(from_bcd(vxm_rig_r32(kTarget)), sum % 100000000u);
    }
}

TEST(BcdAwards, AwardCreditsThePlayersItsBitsName) {
    struct Case {
        uint32_t bits;
        uint32_t pending1, pending2;
        bool written;   // w_points_add written at all
    };
    const Case cases[] = {
        {0x18, 0x00012345, 0x00002345, true},
        {0x10, 0x00012345, 0x00001000, true},
        {0x08, 0x00011000, 0x00002345, true},
        {0x04, 0x00011000, 0x00001000, false},
        {0x00, 0x00011000, 0x00001000, false},
        {0xE7, 0x00011000, 0x00001000, false},   // every other bit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        vxm_rig_reset();
        vxm_rig_w32(w_pending1, 0x00011000);
        vxm_rig_w32(w_pending2, 0x00001000);
        vxm_rig_w32(w_points_add, 0x77777777);
        seed_registers(0x00001345);
        CPU.d[1] = c.bits;
        uint32_t d[8], a[8];
        for (int i = 0; i < 8; ++i) d[i] = CPU.d[i], a[i] = CPU.a[i];
        ASSERT_EQ(vxm_rig_call(AWARD), 0);
        EXPECT_EQ(vxm_rig_r32(w_pending1), c.pending1);
        EXPECT_EQ(vxm_rig_r32(w_pending2), c.pending2);
        EXPECT_EQ(vxm_rig_r32(w_points_add), c.written ? 0x00001345u : 0x77777777u);
        if (c.written) {
            expect_kept(d, a);
            EXPECT_EQ(CPU.a[0], (c.bits & 0x08) ? w_pending2 : w_pending1);
        } else {
            for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], d[i]) << "D" << i;
            for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.a[i], a[i]) << "A" << i;
        }
    }
    // Both players: BTST 10, BEQ.S not taken 8, LEA 12, BSR.W 18, the addition 124,
    // BTST 10, BEQ.S not taken 8, LEA 12, BRA.W 10, the addition 124.
    vxm_rig_reset();
    CPU.d[1] = 0x18;
    ASSERT_EQ(vxm_rig_call(AWARD), 0);
    EXPECT_EQ(CPU.cycles, 10u + 8 + 12 + 18 + 124 + 10 + 8 + 12 + 10 + 124);
}

TEST(BcdAwards, FixedPlayerEntriesAddIntoTheirPendingLong) {
    struct Case {
        uint32_t entry;
        uint32_t pending1, pending2, a0;
    };
    for (const Case c : {Case{ADD_P1, 0x00010250, 0x00000700, w_pending1},
                         Case{ADD_P2, 0x00009999, 0x00000950, w_pending2}}) {
        SCOPED_TRACE(c.entry);
        vxm_rig_reset();
        vxm_rig_trace_entries(true);
        vxm_rig_w32(w_pending1, 0x00009999);
        vxm_rig_w32(w_pending2, 0x00000700);
        seed_registers(c.entry == ADD_P1 ? 0x00000251 : 0x00000250);
        uint32_t d[8], a[8];
        for (int i = 0; i < 8; ++i) d[i] = CPU.d[i], a[i] = CPU.a[i];
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(vxm_rig_r32(w_pending1), c.pending1);
        EXPECT_EQ(vxm_rig_r32(w_pending2), c.pending2);
        EXPECT_EQ(CPU.a[0], c.a0);
        expect_kept(d, a);
        EXPECT_EQ(vxm_rig_entry_calls(BCD_ADD), 1);
        // LEA 12, BRA.W 10, the addition 124.
        EXPECT_EQ(CPU.cycles, 12u + 10 + 124);
    }
    // An amount of 0 still writes w_points_add and clears D2.w.
    vxm_rig_reset();
    vxm_rig_w32(w_pending1, 0x00000420);
    vxm_rig_w32(w_points_add, 0x12345678);
    CPU.d[0] = 0;
    CPU.d[2] = 0xABCDEF01;
    ASSERT_EQ(vxm_rig_call(ADD_P1), 0);
    EXPECT_EQ(vxm_rig_r32(w_pending1), 0x00000420u);
    EXPECT_EQ(vxm_rig_r32(w_points_add), 0u);
    EXPECT_EQ(CPU.d[2], 0xABCD0000u);
}
