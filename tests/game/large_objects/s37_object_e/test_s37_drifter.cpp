// Large object E's drifting object: the launch frame (launch look, then the flying look and
// the velocity) and the hit rules of its update.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/image/game_romset_large_e.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Launches the object by calling its init, then overwrites position, velocity, status and hit
// points in the cell and task to put the update into one chosen situation. The init stages the
// launch look and leaves the flying look in the cell, with the velocity in the task for the
// updates that follow. Results are read from the cell, the task, the staging list and the trace of
// entered routines. Most tests call the two routines directly with A5 and A6 set; one goes through
// the generic object task, where the spawn data and view movement come in as well.
constexpr uint32_t kInit = 0x035B8E, kUpdate = 0x035C24;
constexpr uint32_t kTask = 0x100002 + 64 * 10;
constexpr uint32_t kCell = w_part_pool_a + 32 * 6;
constexpr uint32_t kParent = w_part_pool_a + 32 * 31;
constexpr uint32_t kListB = 0x40E000;

// A drifter launched from a parent at (0x3000, 0x2000) with the offset (0x0A40, 0xEFC0),
// speed 32 and direction 32, the view moving 0x10 this frame.
void arrange() {
    vxm_rig_reset();
    vxm_test_template_for_e_drifter_init(vxm_program_rom);
    vxm_test_velocity_tables_for_velocity(vxm_program_rom);
    vxm_rig_w16(kTask, 0x800C);
    vxm_rig_w32(kTask + 6, kCell);
    vxm_rig_w32(kTask + 16, kParent);
    // The y offset is negative as a 16-bit value: 0x2000 + 0xEFC0 drops its carry and gives
    // 0x0FC0.
    vxm_rig_w32(kTask + 20, 0x0A40EFC0);
    // The high byte is the speed and the low byte the direction, both 32 here.
    vxm_rig_w16(kTask + 24, 0x2020);
    vxm_rig_w32(kParent + 6, 0x30002000);
    vxm_rig_w16(w_view_y_delta, 0x0010);
    // The pointer moves on with each staged entry, so a test that wants its next entry at index 0
    // has to set it back after the init.
    vxm_rig_w32(w_stage_ptr_b, kListB);
    CPU.a[5] = kTask;
    CPU.a[6] = kCell;
}

uint32_t staged(int entry, int word) { return vxm_rig_r16(kListB + 16 * (uint32_t)entry + 2 * (uint32_t)word); }

}  // namespace

TEST(Drifter, LaunchFrameDrawsTheTemplateLookThenTakesTheFlyingLook) {
    arrange();
    // The expected velocity comes from the velocity routine itself, with speed in D0 and direction
    // in D1, so the test holds for whatever tables the rig has loaded.
    CPU.d[0] = 32;
    CPU.d[1] = 32;
    ASSERT_EQ(vxm_rig_call(0x0596C4), 0);
    const uint32_t vx = CPU.d[2] & 0xFFFF, vy = CPU.d[3] & 0xFFFF;
    // A zero velocity would let the later comparison pass even if the init stored nothing.
    ASSERT_NE(vx | vy, 0u);
    // The direct velocity call has changed registers, so the launch starts again from a fresh
    // state.
    arrange();
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    // MOVEA 4, LEA 12, JSR 20, the start 100, the view 32, the speed word 20, the code 32,
    // JSR 20, the flying look 108, the velocity call 40 and its results 24, the counter
    // 32, BNE taken 10, the store 16, RTS 16.
    EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(0x059F28) - vxm_rig_entry_cycles(0x05A9EE) -
                  vxm_rig_entry_cycles(0x0596C4),
              450u);
    EXPECT_EQ(vxm_rig_returns_of(0x059F28), std::vector<uint32_t>{0x035B9C});
    EXPECT_EQ(vxm_rig_returns_of(0x05A9EE), std::vector<uint32_t>{0x035BD4});
    EXPECT_EQ(vxm_rig_returns_of(0x0596C4), std::vector<uint32_t>{0x035C02});
    // The launch look at (0x3A40, 0x0FC0 - 0x10), code + 0.
    const uint32_t launch[8] = {0x8000, 0x3830, VXM_TEST_E_DRIFTER_CODE, 0x3A40, 0x0FB0, 0x0202, 0xFC00, 0xFC00};
    for (int w = 0; w < 8; ++w) EXPECT_EQ(staged(0, w), launch[w]) << w;
    // From here on the cell holds the flying look, which the staged entry does not show yet.
    EXPECT_EQ(vxm_rig_r16(kCell + 2), 0x3930u);
    EXPECT_EQ(vxm_rig_r16(kCell + 4), 0x8A56u);
    // The switch to the flying look moves x back by 0x400, from 0x3A40 to 0x3640, while y stays.
    // The velocity is not in this position; the first update adds it.
    EXPECT_EQ(vxm_rig_r16(kCell + 6), 0x3640u);
    EXPECT_EQ(vxm_rig_r16(kCell + 8), 0x0FB0u);
    EXPECT_EQ(vxm_rig_r16(kCell + 10), 0x0101u);
    // Both drawing offsets are halved from 0xFC00 to 0xFE00, as the size goes from 0x0202 to
    // 0x0101.
    EXPECT_EQ(vxm_rig_r32(kCell + 12), 0xFE00FE00u);
    EXPECT_EQ(vxm_rig_r16(kCell + 26), 0x2020u);
    EXPECT_EQ(vxm_rig_r16(kTask + 28), vx);
    EXPECT_EQ(vxm_rig_r16(kTask + 30), vy);
    // The launch uses the counter's old value and then adds 36, so this first one drew with + 0.
    // At 108 the counter returns to 0.
    EXPECT_EQ(vxm_rig_r16(w_variant_cycle), 36u);
    // Three more launches: the code + 36, + 72, then + 0 again; the counter 72, 0, 36.
    const uint32_t add[3] = {36, 72, 0}, cycle[3] = {72, 0, 36};
    // The loop must not call arrange(), since the reset would put the shared counter back to 0 and
    // every launch would show the same code.
    for (int i = 0; i < 3; ++i) {
        vxm_rig_w32(w_stage_ptr_b, kListB);
        CPU.a[5] = kTask;
        CPU.a[6] = kCell;
        ASSERT_EQ(vxm_rig_call(kInit), 0);
        EXPECT_EQ(staged(0, 2), VXM_TEST_E_DRIFTER_CODE + add[i]) << i;
        EXPECT_EQ(vxm_rig_r16(w_variant_cycle), cycle[i]) << i;
    }
}

TEST(Drifter, HitsFlashAndBit2HitsLiveOnTheReserve) {
    struct Case {
        const char* what;
        uint32_t status, hp, reserve;
        bool explodes;
        uint32_t attr, status_after, hp_after, reserve_after;
    };
    // Hit points count as signed, so 0 survives and 0xFFFF is spent. A spent object lives on if
    // status bit 2 is set and the reserve is not 0: the reserve drops by one, the points return to
    // 8 and the status becomes 0x80. A survived ordinary hit just clears bit 4, from 0xD0 to 0xC0.
    // The zeros in the exploding rows are not compared.
    const Case cases[] = {
        {"no hit", 0xC0, 2, 1, false, 0x00, 0xC0, 2, 1},
        {"a hit, points at 0", 0xD0, 0, 1, false, 0x2B, 0xC0, 0, 1},
        {"bit 2, a reserve left", 0xC4, 0xFFFF, 1, false, 0x2B, 0x80, 8, 0},
        {"bit 2, no reserve", 0xC4, 0xFFFF, 0, true, 0, 0, 0, 0},
        {"without bit 2", 0xD8, 0xFFFF, 1, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        ASSERT_EQ(vxm_rig_call(kInit), 0);
        vxm_rig_w32(w_stage_ptr_b, kListB);
        // One long holds both speeds, x in the high word: 0x4000 becomes 0x4010 and y gets no
        // speed.
        vxm_rig_w32(kTask + 28, 0x00100000);
        vxm_rig_w16(kCell + 6, 0x4000);
        vxm_rig_w16(kCell + 8, 0x1000);
        vxm_rig_w8(kCell, c.status);
        // The attribute byte starts at the flying look's 0x39, so the test sees that the update
        // replaces it on a frame without a hit too.
        vxm_rig_w8(kCell + 2, 0x39);
        vxm_rig_w16(kCell + 24, c.hp);
        vxm_rig_w8(kCell + 31, c.reserve);
        CPU.a[5] = kTask;
        CPU.a[6] = kCell;
        ASSERT_EQ(vxm_rig_call(kUpdate), 0);
        if (c.explodes) {
            EXPECT_NE(vxm_rig_r8(kCell + 1) & 0x80, 0u);
            continue;
        }
        EXPECT_EQ(vxm_rig_r16(kCell + 6), 0x4010u);
        EXPECT_EQ(vxm_rig_r8(kCell + 2), c.attr);
        EXPECT_EQ(vxm_rig_r8(kCell), c.status_after);
        EXPECT_EQ(vxm_rig_r16(kCell + 24), c.hp_after);
        EXPECT_EQ(vxm_rig_r8(kCell + 31), c.reserve_after);
        EXPECT_EQ(staged(0, 0), 0x8000u);
        EXPECT_EQ(staged(0, 1), c.attr << 8 | 0x30);
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB + 16);
    }
}

TEST(Drifter, CancelAttackLeavesABonusTheEventNoneAndTheWindowEndsIt) {
    struct Case {
        const char* what;
        uint32_t x, cancel_obj, event;
        bool bonus, explodes, ended;
    };
    // A cancel word with bit 15 set and bit 0 clear gives the bonus and the explosion; 0x8001 is
    // ignored. The last row has the attack active as well, which shows that leaving the window
    // wins: no bonus and no explosion.
    const Case cases[] = {
        {"bullet-cancel attack", 0x4000, 0x8000, 0, true, true, false},
        {"attack with bit 0 set", 0x4000, 0x8001, 0, false, false, false},
        {"cancel event", 0x4000, 0, 0x80, false, true, false},
        {"outside the window", 0x7000, 0x8000, 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        ASSERT_EQ(vxm_rig_call(kInit), 0);
        vxm_rig_w32(w_stage_ptr_b, kListB);
        // With no speed the object is tested at exactly the x of the case.
        vxm_rig_w32(kTask + 28, 0);
        vxm_rig_w16(kCell + 6, c.x);
        vxm_rig_w16(kCell + 8, 0x1000);
        vxm_rig_w16(w_bullet_cancel_obj, c.cancel_obj);
        vxm_rig_w8(w_event_flags, c.event);
        CPU.a[5] = kTask;
        CPU.a[6] = kCell;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(kUpdate), 0);
        EXPECT_EQ(vxm_rig_returns_of(0x04D12C).size(), c.bonus ? 1u : 0u);
        if (c.bonus) { EXPECT_EQ(vxm_rig_returns_of(0x04D12C), std::vector<uint32_t>{0x035C6A}); }
        EXPECT_EQ(vxm_rig_r8(kCell + 1) >> 7, c.explodes ? 1u : 0u);
        // The low four bits of this byte are compared for the bonus case alone, where they must be
        // 13.
        if (c.bonus) { EXPECT_EQ(vxm_rig_r8(kCell + 1) & 0x0F, 13u); }
        // An exploding object keeps its task word, while one that left the window gives its task
        // up at once.
        EXPECT_EQ(vxm_rig_r16(kTask), c.ended ? 0u : 0x800Cu);
        if (c.ended) { EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB); }
    }
}

TEST(Drifter, DriftsWhileFrozenAndScoresNothing) {
    arrange();
    ASSERT_EQ(vxm_rig_call(kInit), 0);
    vxm_rig_w32(w_stage_ptr_b, kListB);
    // The y speed is -0x10. Adding it to 0x1000 carries out of the low word, and that carry must
    // not reach x: the result is 0x40100FF0, not 0x40110FF0.
    vxm_rig_w32(kTask + 28, 0x0010FFF0);
    vxm_rig_w32(kCell + 6, 0x40001000);
    vxm_rig_w16(w_motion_freeze, 1);
    vxm_rig_w8(kCell, 0xD0);
    // Spent points, no reserve and a status without bit 2 make this hit destroy the object, so the
    // two award counts below are checked on a real kill.
    vxm_rig_w16(kCell + 24, 0xFFFF);
    vxm_rig_w8(kCell + 31, 0);
    CPU.a[5] = kTask;
    CPU.a[6] = kCell;
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_call(kUpdate), 0);
    EXPECT_EQ(vxm_rig_r32(kCell + 6), 0x40100FF0u);
    EXPECT_NE(vxm_rig_r8(kCell + 1) & 0x80, 0u);   // destroyed by the hit
    EXPECT_EQ(vxm_rig_entry_calls(0x044094), 0);   // rc_score_award
    EXPECT_EQ(vxm_rig_entry_calls(0x044010), 0);   // rc_kill_award
}

// A frame without hits. MOVE.B 12, BPL 10, TST.B 16, BMI 8, the move 52, JSR 20, BCS 8,
// MOVE.W 16, BPL 10, MOVEQ 4, AND.B 8, BNE 8, MOVEQ 4, BRA 10, MOVE.B 12; the staging
// entry: MOVEA.L 20, LEA 8, MOVE.W #imm 12, three MOVE.L 60, MOVE.W 12, CLR.W 12, MOVE.L
// 20; RTS 16. A full list writes nothing at the same cycles.
TEST(Drifter, UpdateCyclesAndAFullList) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full list" : "room");
        arrange();
        ASSERT_EQ(vxm_rig_call(kInit), 0);
        // Entry 511 is the limit: with the pointer there the list counts as full.
        const uint32_t at = full ? kListB + 511 * 16 : kListB;
        vxm_rig_w32(w_stage_ptr_b, at);
        // The marker tells the two runs apart: a full list leaves it, and otherwise the entry's
        // status word 0x8000 replaces it.
        vxm_rig_w16(at, 0x1234);
        vxm_rig_w32(kTask + 28, 0);
        vxm_rig_w32(kCell + 6, 0x40001000);
        CPU.a[5] = kTask;
        CPU.a[6] = kCell;
        vxm_rig_trace_entries(true);
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kUpdate), 0);
        EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(0x05A322), 358u);
        EXPECT_EQ(vxm_rig_returns_of(0x05A322), std::vector<uint32_t>{0x035C4C});
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), full ? at : at + 16);
        EXPECT_EQ(vxm_rig_r16(at), full ? 0x1234u : 0x8000u);
    }
}

// Through the generic object task, launched from part 10 of large object E's block.
TEST(Drifter, LaunchedFromAPartOfLargeObjectE) {
    enemy_begin();
    vxm_test_e_drifter_kind_for_obj_task(vxm_program_rom);
    vxm_test_template_for_e_drifter_init(vxm_program_rom);
    vxm_test_velocity_tables_for_velocity(vxm_program_rom);
    const uint32_t block = ENEMY_SCRATCH, pod = block + 32 * 10;
    vxm_rig_w32(pod + 6, 0x30002000);
    // The bytes are the parent pointer, high byte first, the offset pair 0x0A40 and 0x1040, then
    // speed and direction. They match what arrange() writes from +16 of the task.
    const std::vector<uint8_t> spawn = {(uint8_t)(pod >> 24), (uint8_t)(pod >> 16), (uint8_t)(pod >> 8), (uint8_t)pod,
                                        0x0A, 0x40, 0x10, 0x40, 0x20, 0x20};
    constexpr int slot = 14;
    enemy_task({slot, VXM_TEST_E_DRIFTER_KIND, 0, 0, 0, 0, spawn});
    EnemyPass p = enemy_pass(slot);
    ASSERT_EQ(p.stop, 0);
    ASSERT_EQ(p.staging_b.size(), 1u);
    EXPECT_EQ(p.staging_b[0].w[3], 0x3A40u);
    // No view movement has been set yet, so y is the plain sum 0x2000 + 0x1040.
    EXPECT_EQ(p.staging_b[0].w[4], 0x3040u);
    const uint32_t cell = enemy_part(slot, 0);
    // Velocity and position are saved after the launch pass, because the second pass moves the
    // object and the expected place is worked out from the old values.
    const uint32_t vel = vxm_rig_r32(enemy_record(slot) + 28);
    const uint32_t x = vxm_rig_r16(cell + 6), y = vxm_rig_r16(cell + 8);
    EXPECT_EQ(x, 0x3640u);
    enemy_view(0, 0x0020);
    p = enemy_pass(slot);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(vxm_rig_r16(cell + 6), (x + (vel >> 16)) & 0xFFFF);
    // On this path y also loses the view's 0x20. Adding the whole velocity long is fine, since the
    // mask keeps the low word, which holds the y speed.
    EXPECT_EQ(vxm_rig_r16(cell + 8), (y - 0x20 + vel) & 0xFFFF);
    ASSERT_EQ(p.staging_b.size(), 1u);
    EXPECT_EQ(p.staging_b[0].w[1], 0x0030u);   // no hit: attribute byte 0
}

TEST(Drifter, EntriesRunThroughTheDispatcher) {
    EXPECT_TRUE(enemy_translated(kInit));
    EXPECT_TRUE(enemy_translated(kUpdate));
}
