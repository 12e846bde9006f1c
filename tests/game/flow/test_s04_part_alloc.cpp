// The part cells of the object tasks: the run allocator over the three pools, the sweep of
// released cells in pools a and b, and the choice of the target player.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPoolA = 0x104AF6, kPoolB = 0x1054F6, kPoolC = 0x10D696;
constexpr uint32_t kRecord = 0x100002 + 64 * 9;   // slot 9

uint32_t cell(uint32_t pool, int n) { return pool + 32 * (uint32_t)n; }

// The loop PCs of every check point of a call.

// Every byte of the three pools gets a value of its own with byte +0 of each cell 0
// (free), so a stray write shows.
void fill_pools() {
    for (uint32_t pool : {kPoolA, kPoolC}) {
        const uint32_t end = pool == kPoolA ? 0x105936 : 0x10DFB6;
        for (uint32_t a = pool; a < end; ++a) vxm_rig_w8(a, ((a - pool) % 32) ? (a * 5 + 1) & 0xFF : 0);
    }
}

std::vector<uint8_t> snapshot(uint32_t from, uint32_t to) {
    std::vector<uint8_t> v;
    for (uint32_t a = from; a < to; ++a) v.push_back((uint8_t)vxm_rig_r8(a));
    return v;
}

}  // namespace

TEST(ObjCellsAlloc, TakesTheFirstRunOfFreeCellsOfTheChosenPool) {
    struct Case {
        const char* what;
        uint32_t flags;
        uint32_t count_m1;
        std::vector<std::pair<uint32_t, uint32_t>> taken;   // cell address, byte +0
        uint32_t first;                                      // the run's first cell
    };
    const Case cases[] = {
        {"one cell: the first free one", 0x00, 0, {{cell(kPoolA, 0), 0x80}}, cell(kPoolA, 1)},
        {"a released cell breaks a run", 0x40, 2, {{cell(kPoolA, 2), 0x01}}, cell(kPoolA, 3)},
        {"a cell in use breaks a run", 0x00, 1, {{cell(kPoolA, 1), 0xC3}}, cell(kPoolA, 2)},
        {"a run ending at the pool's last cell", 0x7F, 1,
         {{cell(kPoolA, 0), 0x80}}, cell(kPoolA, 78)},
        {"pool b for bit 7", 0x80, 3, {{cell(kPoolA, 0), 0x00}}, cell(kPoolB, 0)},
        {"pool c for bits 7 and 2", 0x84, 0, {{cell(kPoolC, 0), 0x7F}}, cell(kPoolC, 1)},
        {"bit 2 alone stays in pool a", 0x04, 0, {}, cell(kPoolA, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        fill_pools();
        for (const auto& [a, b] : c.taken) vxm_rig_w8(a, b);
        if (c.flags == 0x7F) {   // only the last two cells of pool a are free
            for (int n = 0; n < 78; ++n) vxm_rig_w8(cell(kPoolA, n), 0x80);
        }
        vxm_rig_w8(kRecord + 13, c.flags);
        const std::vector<uint8_t> a_before = snapshot(kPoolA, 0x105936);
        const std::vector<uint8_t> c_before = snapshot(kPoolC, 0x10DFB6);
        CPU.a[5] = kRecord;
        CPU.d[0] = 0xABCD0000 | c.count_m1;
        CPU.d[1] = 0x12340000;
        ASSERT_EQ(vxm_rig_call(0x048A2E), 0);
        EXPECT_FALSE(CPU.flag_c);
        EXPECT_EQ(CPU.a[6], c.first);
        EXPECT_EQ(CPU.d[0], 0xABCDFFFFu);
        EXPECT_EQ(CPU.d[1] >> 16, 0x1234u);
        // Exactly the words +0 of the run became 0x8000.
        std::vector<uint8_t> a_want = a_before, c_want = c_before;
        for (uint32_t i = 0; i <= c.count_m1; ++i) {
            const uint32_t at = c.first + 32 * i;
            std::vector<uint8_t>& want = at >= kPoolC ? c_want : a_want;
            const uint32_t off = at - (at >= kPoolC ? kPoolC : kPoolA);
            want[off] = 0x80;
            want[off + 1] = 0x00;
        }
        EXPECT_EQ(snapshot(kPoolA, 0x105936), a_want);
        EXPECT_EQ(snapshot(kPoolC, 0x10DFB6), c_want);
    }
}

// A run is never completed across the end of its pool: pool a's last cell free and
// pool b's first free do not make two cells of pool a.
TEST(ObjCellsAlloc, FailsWithoutARunInsideThePool) {
    struct Case {
        const char* what;
        uint32_t flags;
        uint32_t pool, cells, end;
    };
    const Case cases[] = {
        {"pool a", 0x00, kPoolA, 80, 0x1054F6},
        {"pool b", 0x80, kPoolB, 34, 0x105936},
        {"pool c", 0x84, kPoolC, 73, 0x10DFB6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        fill_pools();
        // Every other cell free: runs of one only; for pool a, its last cell and pool b's first.
        for (uint32_t n = 0; n < c.cells; n += 2) vxm_rig_w8(cell(c.pool, (int)n), 0x01);
        if (c.pool == kPoolA) vxm_rig_w8(cell(kPoolB, 0), 0x00);
        vxm_rig_w8(kRecord + 13, c.flags);
        const std::vector<uint8_t> a_before = snapshot(kPoolA, 0x105936);
        const std::vector<uint8_t> c_before = snapshot(kPoolC, 0x10DFB6);
        CPU.a[5] = kRecord;
        CPU.d[0] = 1;
        ASSERT_EQ(vxm_rig_call(0x048A2E), 0);
        EXPECT_TRUE(CPU.flag_c);
        EXPECT_TRUE(CPU.flag_x);
        EXPECT_EQ(CPU.d[2] & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(CPU.a[6], c.end);
        EXPECT_EQ(snapshot(kPoolA, 0x105936), a_before);
        EXPECT_EQ(snapshot(kPoolC, 0x10DFB6), c_before);
    }
}

// Cycles: 50 to choose pool a (4 + 12 + 8 + 12 + 4 + 10), 52 for a free cell that
// completes the run (4 + 8 + 8 + 8 + 10 + 14), 34 to mark one cell, 16 for the RTS.
// Pool b costs 62 to choose; a taken cell 50 (4 + 8 + 8 + 8 + 8 + 4 + 10); the exhausted
// pool 14 (4 + 10).
TEST(ObjCellsAlloc, CostsItsInstructionsAndChecksEveryRepeat) {
    vxm_rig_reset();
    fill_pools();
    CPU.a[5] = kRecord;
    CPU.d[0] = 0;
    ASSERT_EQ(vxm_rig_call(0x048A2E), 0);
    EXPECT_EQ(CPU.cycles, 50u + 52 + 34 + 16);

    vxm_rig_reset();
    fill_pools();
    for (int n = 0; n < 34; ++n) vxm_rig_w8(cell(kPoolB, n), 0x80);
    vxm_rig_w8(kRecord + 13, 0x80);
    CPU.a[5] = kRecord;
    CPU.d[0] = 0;
    ASSERT_EQ(vxm_rig_call(0x048A2E), 0);
    EXPECT_EQ(CPU.cycles, 62u + 34 * 50 + 14 + 16);

    // A taken cell, two free ones completing a run of three after a taken one, and the
    // marking of three cells.
    vxm_rig_reset();
    fill_pools();
    vxm_rig_w8(cell(kPoolA, 0), 0x80);
    vxm_rig_w8(cell(kPoolA, 2), 0x01);
    CPU.a[5] = kRecord;
    CPU.d[0] = 2;
    vxm_rig_trace_check_points();
    ASSERT_EQ(vxm_rig_call(0x048A2E), 0);
    EXPECT_EQ(vxm_rig_check_points(), (std::vector<uint32_t>{0x048A66, 0x048A68, 0x048A66, 0x048A68,
                                                   0x048A68, 0x048A74, 0x048A74}));
    EXPECT_EQ(CPU.a[6], cell(kPoolA, 3));
}

// Cycles: 20 to set up; a free cell 36 (8 + 10 + 8 + 10), a released one 50
// (8 + 8 + 8 + 8 + 8 + 10), one in use 44 (8 + 8 + 10 + 8 + 10); the last DBRA 4 more,
// then the RTS.
TEST(PoolAbSweep, FreesTheReleasedCellsOfPoolsAAndBOnly) {
    vxm_rig_reset();
    fill_pools();
    const std::vector<std::pair<uint32_t, uint32_t>> marks{
        {cell(kPoolA, 0), 0x01}, {cell(kPoolA, 5), 0x7F}, {cell(kPoolA, 79), 0x80},
        {cell(kPoolB, 0), 0x01}, {cell(kPoolB, 33), 0x42}, {cell(kPoolB, 10), 0xFF},
        {cell(kPoolC, 0), 0x01}, {cell(kPoolA, 6), 0x01}};
    for (const auto& [a, b] : marks) vxm_rig_w8(a, b);
    // The cell after pool b is not part of the sweep.
    vxm_rig_w16(0x105936, 0x0155);
    const std::vector<uint8_t> a_before = snapshot(kPoolA, 0x105938);
    const std::vector<uint8_t> c_before = snapshot(kPoolC, 0x10DFB6);
    CPU.d[0] = 0x55550000;
    CPU.d[1] = 0xFFFFFFFF;
    vxm_rig_trace_check_points();
    ASSERT_EQ(vxm_rig_call(0x048B26), 0);
    std::vector<uint8_t> want = a_before;
    for (uint32_t a : {cell(kPoolA, 0), cell(kPoolA, 5), cell(kPoolA, 6), cell(kPoolB, 0),
                       cell(kPoolB, 33)}) {
        want[a - kPoolA] = 0;
        want[a - kPoolA + 1] = 0;
    }
    EXPECT_EQ(snapshot(kPoolA, 0x105938), want);
    EXPECT_EQ(snapshot(kPoolC, 0x10DFB6), c_before);
    EXPECT_EQ(CPU.d[0], 0x0000FFFFu);
    EXPECT_EQ(CPU.d[1], 0u);
    EXPECT_EQ(CPU.a[0], 0x105936u);
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>(113, 0x048B3C));
    EXPECT_EQ(CPU.cycles, 20u + 107 * 36 + 5 * 50 + 2 * 44 + 4 + 16);
}

// Without a check point at every turn, the sweep ends as above; and with the cycle limit
// inside it, the DBRA that first reaches the limit stops the run after the turns before
// it. Cells 0-2 of pool a in use, 3 released, 4 free, 5 in use, the rest free: the DBRA
// of cell k comes 20 + 44, 88, 132, 182, 218, 262, then 36 more a cell, into the call.
TEST(PoolAbSweep, TheCheckPointThatReachesTheLimitIsTheOneTurnByTurn) {
    struct Case {
        const char* what;
        uint64_t limit;            // cycles into the call; 0: no limit inside the sweep
        uint64_t at, check_points;
    };
    const Case cases[] = {
        {"no limit inside", 0, 0, 0},
        {"cell 0's DBRA, in use", 20 + 1, 20 + 44, 1},
        {"cell 2's DBRA, reached exactly", 20 + 132, 20 + 132, 3},
        {"cell 3's, released", 20 + 133, 20 + 182, 4},
        {"cell 5's, in use, one cycle short of cell 4's", 20 + 219, 20 + 262, 6},
        {"cell 40's, free", 20 + 262 + 35 * 36, 20 + 262 + 35 * 36, 41},
        {"cell 112's, the last DBRA taken", 20 + 262 + 107 * 36 - 35, 20 + 262 + 107 * 36, 113},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        fill_pools();
        for (int k : {0, 1, 2, 5}) vxm_rig_w8(cell(kPoolA, k), 0x80 | (uint32_t)k);
        vxm_rig_w8(cell(kPoolA, 3), 0x33);
        const uint64_t start = CPU.cycles, count = CPU.boundary_count;
        vxm_rig_stops.clear();
        if (c.limit) {
            vxm_test_frame_hook = vxm_rig_record_stop;
            CPU.next_frame_cycle = CPU.cycle_limit = start + c.limit;
        }
        ASSERT_EQ(vxm_rig_call(0x048B26), 0);
        if (c.limit) {
            ASSERT_EQ(vxm_rig_stops.size(), 1u);
            EXPECT_EQ(vxm_rig_stops[0].cycles - start, c.at);
            EXPECT_EQ(vxm_rig_stops[0].check_points - count, c.check_points);
            EXPECT_EQ(vxm_rig_stops[0].loop_pc, 0x048B3Cu);
        }
        EXPECT_EQ(CPU.cycles - start, 20u + 109 * 36 + 50 + 4 * 44 + 4 + 16);
        EXPECT_EQ(CPU.boundary_count - count, 113u);
        EXPECT_EQ(CPU.a[0], 0x105936u);
        EXPECT_EQ(CPU.d[0] & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(vxm_rig_r16(cell(kPoolA, 3)), 0u);
        EXPECT_EQ(vxm_rig_r8(cell(kPoolA, 5)), 0x85u);
        // The last cell is free: the TST.B's Z set, N clear.
        EXPECT_EQ(vxm_sr_word() & 0x0C, 0x04u);
    }
}

TEST(PickTargetPlayer, PrefersTheSlotsPlayerWhilePresentOrInPlay) {
    struct Case {
        const char* what;
        int slot;
        uint32_t p1, p2;
        uint32_t target;
        uint32_t a0;
    };
    constexpr uint32_t P1 = 0x102C8C, P2 = 0x102CCC;
    const Case cases[] = {
        {"even slot, player 1 present", 6, 0x8000, 0x8000, 0, P1},
        {"even slot, player 1 absent", 6, 0x0000, 0x8000, 1, P1},
        {"even slot, bit 8 keeps player 1", 8, 0x0100, 0x8000, 0, P1},
        {"odd slot, player 2 present", 7, 0x8000, 0x8000, 1, P2},
        {"odd slot, bit 8 keeps player 2", 7, 0x8000, 0x0100, 1, P2},
        {"odd slot, other bits do not", 7, 0x8000, 0x7EFF, 0, P2},
        {"odd slot, nobody: player 1 untested", 9, 0x0000, 0x0000, 0, P2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        const uint32_t rec = 0x100002 + 64 * (uint32_t)c.slot;
        vxm_rig_w16(rec, 0x8000 | (uint32_t)c.slot);
        vxm_rig_w8(rec + 5, 0xEE);
        vxm_rig_w16(P1, c.p1);
        vxm_rig_w16(P2, c.p2);
        CPU.a[5] = rec;
        CPU.d[0] = 0xFFFFFFFF;
        ASSERT_EQ(vxm_rig_call(0x048B42), 0);
        EXPECT_EQ(CPU.d[0], c.target);
        EXPECT_EQ(vxm_rig_r8(rec + 5), c.target);
        EXPECT_EQ(CPU.a[0], c.a0);
        EXPECT_EQ(vxm_rig_r16(rec), 0x8000u | (uint32_t)c.slot);
    }
}
