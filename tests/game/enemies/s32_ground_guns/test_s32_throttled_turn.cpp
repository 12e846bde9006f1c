// The ground guns' slow turn: the call counter against the part's interval, the one
// step toward the player when it falls due, and the carry the callers branch on.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "vxm_cpu.h"
#include "vxm_rc.h"

namespace {

constexpr uint32_t TURN = 0x0271E4, HOME = 0x059BE8;
constexpr int SLOT = 12;
constexpr uint32_t PART = ENEMY_SCRATCH;
// Player 1 straight below the part (+y) is aimed at as block 0, ratio 0 of the seeded
// aiming table: direction 1.
constexpr uint8_t AIM = 1;

uint32_t record() { return enemy_record(SLOT); }

void begin(uint8_t counter, uint8_t interval, uint8_t dir, bool player) {
    enemy_begin();
    enemy_task({SLOT, 0x40, 0, 0});
    vxm_rig_w8(record() + 24, counter);
    vxm_rig_w8(record() + 5, 0);
    vxm_rig_w16(PART + 6, 0x2000);
    vxm_rig_w16(PART + 8, 0x2000);
    vxm_rig_w8(PART + 27, dir);
    vxm_rig_w8(PART + 31, interval);
    if (player) enemy_player(0, 0x2000, 0x3000);
}

struct Call {
    bool carry;
    uint8_t counter, dir;
};
Call call() {
    CPU.a[5] = record();
    CPU.a[6] = PART;
    EXPECT_EQ(vxm_rig_call(TURN), 0);
    return {CPU.flag_c != 0, (uint8_t)vxm_rig_r8(record() + 24), (uint8_t)vxm_rig_r8(PART + 27)};
}

}  // namespace

TEST(ThrottledTurn, CountsCallsAndTurnsOneStep) {
    struct Case {
        const char* what;
        uint8_t counter, interval, dir;
        bool player;
        std::vector<Call> calls;
    };
    const Case cases[] = {
        {"interval 3 from 0", 0, 3, 10, true, {{true, 1, 10}, {true, 2, 10}, {false, 0, 9}}},
        {"interval 1", 0, 1, 10, true, {{false, 0, 9}, {false, 0, 8}, {false, 0, 7}}},
        {"interval 0", 0, 0, 10, true, {{false, 0, 9}, {false, 0, 8}}},
        {"interval 0x80", 0, 0x80, 10, true, {{false, 0, 9}, {false, 0, 8}}},
        {"no player: counter zeroed, +27 kept", 2, 3, 10, false, {{true, 0, 10}, {true, 1, 10}}},
        {"already aimed", 0, 1, AIM, true, {{false, 0, AIM}}},
        {"difference 32 turns down", 0, 1, 33, true, {{false, 0, 32}}},
        {"63 turns up through 0", 0, 1, 63, true, {{false, 0, 0}}},
        {"counter at the interval turns at once", 0x40, 0x10, 10, true, {{false, 0, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.counter, c.interval, c.dir, c.player);
        for (size_t i = 0; i < c.calls.size(); ++i) {
            SCOPED_TRACE(i);
            const Call got = call();
            EXPECT_EQ(got.carry, c.calls[i].carry);
            EXPECT_EQ(got.counter, c.calls[i].counter);
            EXPECT_EQ(got.dir, c.calls[i].dir);
        }
    }
}

// Counter 0x80, interval 5: 132 calls unturned (0x81-0xFF with the carry clear, then
// 0x00-0x04 with it set), the 133rd turns.
TEST(ThrottledTurn, NegativeCounterDelaysTheTurn) {
    begin(0x80, 5, 10, true);
    for (int i = 1; i <= 132; ++i) {
        const Call got = call();
        ASSERT_EQ(got.dir, 10) << i;
        ASSERT_EQ(got.counter, (uint8_t)(0x80 + i)) << i;
        ASSERT_EQ(got.carry, i >= 128) << i;
    }
    const Call got = call();
    EXPECT_FALSE(got.carry);
    EXPECT_EQ(got.counter, 0);
    EXPECT_EQ(got.dir, 9);
}

// Unturned: ADDQ.B d16 16, MOVE.B d16,Dn 12 + 12, CMP.B 4, BLT.S taken 10, RTS 16 = 70.
// Due: the same to the BLT not taken (8): 52, CLR.B d16 16, JSR (xxx).L 20, RTS 16 =
// 104 beside the homing routine's own, which returns to 0x0271FE.
TEST(ThrottledTurn, CyclesAndReturnAddress) {
    begin(0, 3, 10, true);
    uint64_t before = CPU.cycles;
    call();
    EXPECT_EQ(CPU.cycles - before, 70u);
    call();
    vxm_rig_trace_entries(true);
    before = CPU.cycles;
    call();
    EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(HOME), 104u);
    EXPECT_EQ(vxm_rig_returns_of(HOME), std::vector<uint32_t>{0x0271FE});
}
