// The player sparks: the burst over a table with known random tables (every spark gets
// the same rate, direction and speed, so the code sequence and the fields can be worked
// out by hand), and the run over single sparks at the window's edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Entry addresses handed to vxm_rig_call. Neither routine takes arguments from the test directly;
// both work from A5, A6 and the work RAM that fresh sets up.
constexpr uint32_t BURST = 0x00735C, RUN = 0x0072C8;
// Entries whose calls random_calls adds up. Each one has its own table, planted by fresh: rates,
// directions and speeds.
constexpr uint32_t RANDOMS[3] = {0x057F4E, 0x057DA8, 0x057EBA};
// Each table is 0x578 bytes, which is 100 records of 14. Player 1's table ends exactly where
// player 2's begins, so a loop running one record too far for player 1 would land in player 2's
// sparks.
constexpr uint32_t TABLE[2] = {0x103FFC, 0x104574};
constexpr uint32_t TABLE_END[2] = {0x104574, 0x104AEC};
constexpr uint32_t REC = 0x102C8C;
constexpr uint32_t STAGING_B = 0x40E000;
constexpr uint32_t RATE = 3;                       // every tab64a byte
// DY is a negative word, -69 as a signed value. The expected fields compare raw 16-bit words, so
// it is kept here in its unsigned form.
constexpr uint32_t DX = 0x0123, DY = 0xFFBB;       // speed 2 + 8, direction 0

// The player number counts from 1, unlike the index byte in the task record, which counts from 0.
uint32_t spark(int player, uint32_t i) { return TABLE[player - 1] + 14 * i; }

// Every burst spark: rate 3, direction 0, speed 10, whose velocity is (DX, DY); the code
// at byte offset o of the code table is 0x7000 + o.
void fresh(int player) {
    vxm_rig_reset();
    // Each of the 32 words holds its own byte offset, so a code read back from a spark shows which
    // entry was used: 0x700C means offset 12.
    for (uint32_t o = 0; o < 64; o += 2) vxm_test_rom_poke16(0x0073C6 + o, 0x7000 + o);
    for (uint32_t i = 0; i < 64; ++i) vxm_test_rom_poke8(0x057F62 + i, RATE);
    for (uint32_t i = 0; i < 256; ++i) vxm_test_rom_poke8(0x057DBA + i, 0);
    for (uint32_t i = 0; i < 128; ++i) vxm_test_rom_poke8(0x057ECE + i, 2);
    // With every direction word zero, a direction adds nothing to the velocity address, so the
    // pair planted at 0x0E0000 is the one read.
    for (uint32_t d = 0; d < 256; ++d) vxm_test_rom_poke16(0x059740 + 2 * d, 0);
    // The speed table holds long pointers, and only the entry for speed 10 is planted. A burst
    // that worked out another speed would not reach the planted velocity.
    vxm_test_rom_poke32(0x05AAFA + 4 * 10, 0x0E0000);
    // Velocities are stored as signed longs at 16 times the word the spark receives. The cast
    // through int16_t extends the sign first: 0xFFBB becomes -69, then -1104. Without it DY would
    // be planted as a large positive number.
    vxm_test_rom_poke32(0x0E0000, (uint32_t)((int32_t)(int16_t)DX * 16));
    vxm_test_rom_poke32(0x0E0004, (uint32_t)((int32_t)(int16_t)DY * 16));
    // Player 1 uses task slot 2 and player 2 slot 3. The zero-based index in byte 7 is set along
    // with it, and A5 must point at this same record.
    const uint32_t task = w_task_records + 64 * (uint32_t)(player + 1);
    vxm_rig_w8(task + 7, (uint32_t)(player - 1));
    // One long fills two words, x 0x2345 and y 0x1234. A burst copies it into each spark it fills,
    // and A6 is REC for both players, so the expected position is the same for both.
    vxm_rig_w32(REC + 6, 0x23451234);
    vxm_rig_w32(w_stage_ptr_b, STAGING_B);
    CPU.a[5] = task;
    CPU.a[6] = REC;
    // Entry tracing has to be on before the routine runs, because random_calls is built on the
    // recorded entries.
    vxm_rig_trace_entries(true);
}

int random_calls() { return vxm_rig_entry_calls(RANDOMS[0]) + vxm_rig_entry_calls(RANDOMS[1]) + vxm_rig_entry_calls(RANDOMS[2]); }

// With no free record the burst must still walk the whole table, but draw no random number and
// write nothing. The code words differ per record, so a write to a wrong record would show.
TEST(PlayerSparks, ABurstOnAFullTableChangesNothing) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        fresh(n);
        for (uint32_t i = 0; i < 100; ++i) {
            vxm_rig_w16(spark(n, i), 0x8000);
            vxm_rig_w16(spark(n, i) + 4, 0x1000 + i);
        }
        vxm_rig_w16(w_random_index, 0x0005);
        ASSERT_EQ(vxm_rig_call(BURST), 0);
        EXPECT_EQ(random_calls(), 0);
        EXPECT_EQ(vxm_rig_r16(w_random_index), 0x0005u);
        for (uint32_t i = 0; i < 100; ++i) {
            EXPECT_EQ(vxm_rig_r16(spark(n, i) + 4), 0x1000u + i);
            EXPECT_EQ(vxm_rig_r32(spark(n, i) + 6), 0u);
        }
        // A0 at the table's end shows that the scan covered all 100 records, and a low word of
        // 0xFFFF in D7 is how a DBRA counter looks once it has run out.
        EXPECT_EQ(CPU.a[0], TABLE_END[n - 1]);
        EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(CPU.d[6] & 0xFFFF, 0x0005u);
    }
}

// The offset follows from the previous one as ((d + 1) & 31) * 2, starting from the random word.
// From 5: 6 gives 12, 13 gives 26, 27 gives 54, 55 & 31 = 23 gives 46, 47 & 31 = 15 gives 30, 31
// gives 62. After that 62 reproduces itself, so every later spark gets offset 62.
TEST(PlayerSparks, ABurstFillsTheFreeRecordsWithTheCodeOffsetsItDoubles) {
    struct Case {
        uint32_t random_word;
        std::vector<uint32_t> active;       // records live before the burst
        std::vector<uint32_t> offsets;      // of the first records filled
        uint32_t want_random;
    };
    const Case cases[] = {
        {0x0005, {}, {12, 26, 54, 46, 30, 62, 62, 62}, 0x0031},
        {0x001F, {}, {0, 2, 6, 14, 30, 62, 62}, 0x004B},
        {0x0005, {0, 2}, {12, 26, 54, 46, 30, 62}, 0x002B},      // 98 filled: 294 draws
    };
    for (int n = 1; n <= 2; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << n << " random 0x" << std::hex << c.random_word);
            fresh(n);
            for (uint32_t i : c.active) {
                vxm_rig_w16(spark(n, i), 0x8000);
                vxm_rig_w16(spark(n, i) + 4, 0x5555);
            }
            vxm_rig_w16(w_random_index, c.random_word);
            ASSERT_EQ(vxm_rig_call(BURST), 0);
            // The index advances by one per draw and wraps at 256. A full burst makes 300 draws: 5
            // + 300 = 305, which is 0x131 and leaves 0x31.
            EXPECT_EQ(vxm_rig_r16(w_random_index), c.want_random);
            size_t filled = 0;
            for (uint32_t i = 0; i < 100; ++i) {
                const uint32_t s = spark(n, i);
                EXPECT_EQ(vxm_rig_r16(s), 0x8000u);
                bool was_active = false;
                for (uint32_t a : c.active) was_active |= a == i;
                if (was_active) {
                    EXPECT_EQ(vxm_rig_r16(s + 4), 0x5555u);
                    EXPECT_EQ(vxm_rig_r32(s + 6), 0u);
                    continue;
                }
                // Offsets are counted by records filled, not by table position, since a live
                // record is skipped without advancing the sequence. Past the listed offsets the
                // sequence stays at 62.
                const uint32_t offset = filled < c.offsets.size() ? c.offsets[filled] : 62;
                ++filled;
                EXPECT_EQ(vxm_rig_r8(s + 2), RATE);
                EXPECT_EQ(vxm_rig_r8(s + 3), RATE);
                EXPECT_EQ(vxm_rig_r16(s + 4), 0x7000u + offset) << "record " << i;
                EXPECT_EQ(vxm_rig_r32(s + 6), 0x23451234u);
                EXPECT_EQ(vxm_rig_r16(s + 10), DX);
                EXPECT_EQ(vxm_rig_r16(s + 12), DY);
            }
            // Three draws per filled record, one each for rate, direction and speed. Live records
            // cost none.
            EXPECT_EQ(random_calls(), (int)(3 * filled));
            EXPECT_EQ(CPU.a[0], TABLE_END[n - 1]);
            // D5 still holds the mask 31 and D6 the last offset, 62, where the sequence has
            // settled.
            EXPECT_EQ(CPU.d[5], 31u);
            EXPECT_EQ(CPU.d[6] & 0xFFFF, 62u);
            EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
            EXPECT_EQ(CPU.a[6], REC);
        }
    }
}

// One spark in record 5 of player 1's table.
void one_spark(uint32_t countdown, uint32_t reload, uint32_t code, uint32_t x, uint32_t y, uint32_t dx, uint32_t dy) {
    // Starts from fresh, so the task, the registers and the staging pointer are ready for RUN and
    // the other 99 records are free. Values are stored as given, which lets a case begin right at
    // an edge.
    fresh(1);
    const uint32_t s = spark(1, 5);
    vxm_rig_w16(s, 0x8000);
    vxm_rig_w8(s + 2, countdown);
    vxm_rig_w8(s + 3, reload);
    vxm_rig_w16(s + 4, code);
    vxm_rig_w16(s + 6, x);
    vxm_rig_w16(s + 8, y);
    vxm_rig_w16(s + 10, dx);
    vxm_rig_w16(s + 12, dy);
}

// A countdown above zero is only decremented; at zero it is reloaded and the code moves on by one.
// With 3 the frames leave 2, 1, 0 and the fourth steps, hence 4, 8, 12. A reload of 0 steps on
// every frame.
TEST(PlayerSparks, TheCodeStepsEveryReloadPlusOneFrames) {
    struct Case {
        uint32_t countdown_reload;
        std::vector<int> step_frames;
    };
    const Case cases[] = {{3, {4, 8, 12}}, {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown_reload);
        one_spark(c.countdown_reload, c.countdown_reload, 0x7000, 0x1000, 0x1000, 0, 0);
        uint32_t code = 0x7000;
        for (int f = 1; f <= 12; ++f) {
            // Drawing a spark moves this pointer on by 16 bytes. Without the rewind, the second
            // frame's entry would land elsewhere and the check at STAGING_B + 4 would keep reading
            // the first frame's code.
            vxm_rig_w32(w_stage_ptr_b, STAGING_B);
            ASSERT_EQ(vxm_rig_call(RUN), 0);
            for (int s : c.step_frames) code += s == f;
            EXPECT_EQ(vxm_rig_r16(spark(1, 5) + 4), code) << "frame " << f;
            EXPECT_EQ(vxm_rig_r16(STAGING_B + 4), code) << "frame " << f;   // drawn each frame
        }
    }
}

// The window is x below 0x5400 and y below 0x3C00, compared unsigned, so a coordinate that goes
// below zero (0x0008 - 0x10 = 0xFFF8) also counts as outside. The code is tested before any
// movement, and y is moved and tested before x.
TEST(PlayerSparks, ARunFreesAtTheLastCodeAndAtTheWindowsEdges) {
    struct Case {
        uint32_t countdown, code, x, y, dx, dy;
        bool freed;
        uint32_t want_code, want_x, want_y;
    };
    const Case cases[] = {
        {0, 0x7D09, 0x1000, 0x1000, 0x10, 0x10, true, 0x7D0A, 0x1000, 0x1000},    // not moved
        {1, 0x7000, 0x1000, 0x3BF0, 0x10, 0x10, true, 0x7000, 0x1000, 0x3C00},    // x not moved
        {1, 0x7000, 0x53F0, 0x1000, 0x10, 0x01, true, 0x7000, 0x5400, 0x1001},
        {1, 0x7000, 0x0008, 0x1000, 0xFFF0, 0x00, true, 0x7000, 0xFFF8, 0x1000},
        {1, 0x7000, 0x0008, 0x0008, 0x0000, 0xFFF0, true, 0x7000, 0x0008, 0xFFF8},
        {1, 0x7000, 0x53EF, 0x3BEF, 0x10, 0x10, false, 0x7000, 0x53FF, 0x3BFF},
        {0, 0x7000, 0x0000, 0x0000, 0x00, 0x00, false, 0x7001, 0x0000, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "code " << c.code << " at " << c.x << "," << c.y);
        // The reload of 9 differs from both starting countdowns, so the byte read back tells a
        // reload from a decrement.
        one_spark(c.countdown, 9, c.code, c.x, c.y, c.dx, c.dy);
        ASSERT_EQ(vxm_rig_call(RUN), 0);
        const uint32_t s = spark(1, 5);
        EXPECT_EQ(vxm_rig_r16(s), c.freed ? 0u : 0x8000u);
        EXPECT_EQ(vxm_rig_r8(s + 2), c.countdown ? c.countdown - 1 : 9u);
        EXPECT_EQ(vxm_rig_r16(s + 4), c.want_code);
        EXPECT_EQ(vxm_rig_r16(s + 6), c.want_x);
        EXPECT_EQ(vxm_rig_r16(s + 8), c.want_y);
        // A spark freed in this frame is not drawn, so the pointer stays put; a surviving one
        // takes exactly one 16-byte entry.
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), c.freed ? STAGING_B : STAGING_B + 16);
        if (!c.freed) {
            // The entry holds the position less 0x200, wrapped to a word: x 0 is stored as 0xFE00.
            // Eight words make up the entry, and the ninth checks that nothing is written beyond
            // it.
            const uint32_t want[9] = {0x8000, 0x1430, c.want_code, (c.want_x - 0x200) & 0xFFFF,
                                      (c.want_y - 0x200) & 0xFFFF, 0x0101, 0, 0, 0};
            for (uint32_t w = 0; w < 9; ++w) EXPECT_EQ(vxm_rig_r16(STAGING_B + 2 * w), want[w]) << "word " << w;
        }
        EXPECT_EQ(CPU.a[3], TABLE_END[0]);
        // D5 and D6 hold two of the entry's constant words even when the spark was freed, so they
        // do not depend on a draw.
        EXPECT_EQ(CPU.d[5] & 0xFFFF, 0x0101u);
        EXPECT_EQ(CPU.d[6] & 0xFFFF, 0x1430u);
        EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
    }
}

TEST(PlayerSparks, PlayerTwoTouchesOnlyItsOwnTable) {
    fresh(2);
    std::vector<uint8_t> before;
    // Player 1's table full of live sparks at the window's edge, a byte on either side.
    for (uint32_t a = TABLE[0] - 2; a < TABLE_END[0]; ++a) vxm_rig_w8(a, (a * 7) & 0xFF);
    // The patterned status words are replaced by live ones, so a burst or run that strayed into
    // this table would have sparks to move or free. The snapshot must be taken after this write.
    for (uint32_t i = 0; i < 100; ++i) vxm_rig_w16(spark(1, i), 0x8000);
    vxm_rig_w16(TABLE_END[1], 0xA5A5);
    for (uint32_t a = TABLE[0] - 2; a < TABLE_END[0]; ++a) before.push_back((uint8_t)vxm_rig_r8(a));
    vxm_rig_w16(w_random_index, 0x0005);
    ASSERT_EQ(vxm_rig_call(BURST), 0);
    for (int f = 0; f < 3; ++f) {
        vxm_rig_w32(w_stage_ptr_b, STAGING_B);
        ASSERT_EQ(vxm_rig_call(RUN), 0);
    }
    for (uint32_t a = TABLE[0] - 2; a < TABLE_END[0]; ++a) EXPECT_EQ(vxm_rig_r8(a), before[a - (TABLE[0] - 2)]) << std::hex << a;
    EXPECT_EQ(vxm_rig_r16(TABLE_END[1]), 0xA5A5u);
    for (uint32_t i = 0; i < 100; ++i) EXPECT_EQ(vxm_rig_r16(spark(2, i)), 0x8000u);
    // The spark starts at the ship's x and moves by DX on each of the three runs: 0x2345 + 0x369 =
    // 0x26AE.
    EXPECT_EQ(vxm_rig_r16(spark(2, 0) + 6), 0x2345u + 3 * DX);
}

}  // namespace

// The free records passed together stop where they stop one by one: player 1's table
// (LEA 12, TST.B 12, BEQ.S taken 10), the two MOVE.W #imm 8 each and the MOVEQ 4 (54),
// then 36 a free record (TST.W 8, BPL.S taken 10, LEA 8, the DBRA taken 10, its check
// point), the last DBRA out 14 and the RTS 16. A spark in record 5 is drawn between.
TEST(PlayerSparks, FreeRecordsStopAtTheCheckPointTheyStopAtOneByOne) {
    struct Case {
        uint64_t limit;   // cycles after the call
        uint64_t records;  // DBRAs taken by the stop
    };
    // A limit may fall between two check points, and the stop then belongs to the next one. The
    // first limit, 90, is exactly the first check point. The second, 157, lies past the second at
    // 126, so the run stops at the third, 162.
    const Case cases[] = {{54 + 36, 1}, {54 + 3 * 36 - 5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        one_spark(3, 3, 0x7000, 0x1000, 0x1000, 0, 0);
        const uint64_t start = CPU.cycles, count = CPU.boundary_count;
        vxm_rig_stops.clear();
        vxm_test_frame_hook = vxm_rig_record_stop;
        // Both fields are set relative to the cycle count before the call, because the counter is
        // not assumed to start at zero.
        CPU.next_frame_cycle = CPU.cycle_limit = start + c.limit;
        const int rc = vxm_rig_call(RUN);
        // The hook is removed before the assertion on rc, since a failed ASSERT leaves the test at
        // once and would otherwise leave the hook installed for later tests.
        vxm_test_frame_hook = nullptr;
        ASSERT_EQ(rc, 0);
        ASSERT_EQ(vxm_rig_stops.size(), 1u);
        EXPECT_EQ(vxm_rig_stops[0].cycles - start, 54 + 36 * c.records);
        EXPECT_EQ(vxm_rig_stops[0].check_points - count, c.records);
        EXPECT_EQ(vxm_rig_stops[0].loop_pc, 0x007340u);
        // For 100 records the DBRA is taken 99 times, with one check point each; the last one
        // falls through without a check point. The count must be the same whether or not free
        // records are passed together.
        EXPECT_EQ(CPU.boundary_count - count, 99u);
        EXPECT_EQ(CPU.a[3], TABLE_END[0]);
        EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(vxm_rig_r16(spark(1, 5) + 4), 0x7000u);
        EXPECT_EQ(vxm_rig_r16(STAGING_B + 4), 0x7000u);   // drawn
    }
}
