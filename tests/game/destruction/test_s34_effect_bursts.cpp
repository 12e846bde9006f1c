// Bursts of effect tasks: the part burst with its eleven passes, its random and
// rate-limited entries, and the block that starts one task per table entry.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t BLOCK = 0x02C7E4, LIMITED = 0x02E430, RANDOM = 0x02E43E, BURST = 0x02E44E;
constexpr uint32_t START_WITH_BLOCK = 0x0581A8;
constexpr uint32_t PART = 0x104B16;      // the part the burst happens at
constexpr uint32_t CALLER = 0x100002 + 64 * 5;
constexpr uint32_t TABLE = 0x071200;     // the block's entries
constexpr uint8_t BLOCK_TAIL = 0x6C;     // w_spawn_params +20..+39 as an earlier user left them

uint32_t slot(int n) { return 0x100002 + 64 * (uint32_t)n; }

// The group of slots 7-54, free but for `busy` ones, the part at PART, the block's tail
// bytes, the caller's D1, D2 and D6, the entry trace on.
void burst_rig(uint8_t size, const std::vector<int>& busy = {}) {
    vxm_rig_reset();
    vxm_test_rom_poke16(TaskClassTable + 8 * 7 + 6, 47);
    for (int s : busy) vxm_rig_w16(slot(s), 0x8000 | (uint32_t)s);
    vxm_rig_w32(PART + 6, 0x12345678);
    vxm_rig_w8(PART + 30, 0x27);
    for (uint32_t i = 20; i < 40; ++i) vxm_rig_w8(w_spawn_params + i, BLOCK_TAIL);
    CPU.a[2] = PART;
    CPU.a[5] = CALLER;
    CPU.d[1] = 0x11111111;
    CPU.d[2] = 0x22222222;
    CPU.d[6] = 0x66666600 | size;
    CPU.d[7] = 0x77770000;
    vxm_rig_trace_entries(true);
}

void table(const uint8_t (&bytes)[11]) {
    for (uint32_t i = 0; i < 11; ++i) vxm_test_rom_poke8(PART_BURST_TABLE + i, bytes[i]);
}

// What a started effect task holds of the burst.
struct Task {
    uint8_t step, size, path, count, random_size;
};
Task task_of(int n) {
    const uint32_t r = slot(n);
    return {(uint8_t)vxm_rig_r8(r + 26), (uint8_t)vxm_rig_r8(r + 27), (uint8_t)vxm_rig_r8(r + 14),
            (uint8_t)vxm_rig_r8(r + 15), (uint8_t)vxm_rig_r8(r + 34)};
}

// The fields every task of a part burst shares.
void expect_common(int n) {
    SCOPED_TRACE(n);
    const uint32_t r = slot(n);
    EXPECT_EQ(vxm_rig_r16(r), 0x8000u | (uint32_t)n);
    EXPECT_EQ(vxm_rig_r32(r + 4), 0x11111111u);
    EXPECT_EQ(vxm_rig_r32(r + 8), 0x22222222u);
    EXPECT_EQ(vxm_rig_r16(r + 12), 0x0500u);
    EXPECT_EQ(vxm_rig_r32(r + 16), 0x12345678u);
    EXPECT_EQ(vxm_rig_r16(r + 20), 0u);
    EXPECT_EQ(vxm_rig_r32(r + 22), 0u);
    EXPECT_EQ(vxm_rig_r8(r + 28), 48u);
    EXPECT_EQ(vxm_rig_r8(r + 29), 0u);
    EXPECT_EQ(vxm_rig_r8(r + 30), 1u);
    EXPECT_EQ(vxm_rig_r8(r + 31), 0x27u);
    EXPECT_EQ(vxm_rig_r16(r + 32), 0u);
    EXPECT_EQ(vxm_rig_r8(r + 35), 0xFFu);
    for (uint32_t i = 36; i < 56; ++i) EXPECT_EQ(vxm_rig_r8(r + i), BLOCK_TAIL) << "+" << i;
}

void expect_task(int n, Task want) {
    SCOPED_TRACE(n);
    const Task got = task_of(n);
    EXPECT_EQ(got.step, want.step);
    EXPECT_EQ(got.size, want.size);
    EXPECT_EQ(got.path, want.path);
    EXPECT_EQ(got.count, want.count);
    EXPECT_EQ(got.random_size, want.random_size);
}

const uint8_t kAllSkipped[11] = {0x80, 0x81, 0x90, 0xA0, 0xFF, 0x80, 0xC0, 0x8D, 0x80, 0xFE, 0x80};

}  // namespace

// Every pass skipped. Own costs: the block fill LEA 12, MOVE.L 6(A2),(A0)+ 24, CLR.W 12,
// CLR.L 20, MOVE.B #,(A0)+ 12 (four of them), MOVE.B D6,(A0)+ 8 (two), CLR.B 12,
// MOVE.B 30(A2),(A0)+ 16, CLR.W 12; MOVE.L #,D3 12, MOVEQ 4, JSR 20, MOVEQ 4; each pass
// LEA 12, BTST #0,D7 10, BEQ.S taken 10 (or not 8 and ADDQ.B 4), ADDQ.B #3,10(A0) 16,
// MOVE.B table(PC,D7.W) 14, BMI.S taken 10; DBRA 10 x 10 + 14; the last task LEA 12,
// MOVEQ 4, SUB.B 11(A0),D6 12, BMI.S not taken 8, MOVE.B #-2,D4 8, SUB.B D4,11(A0) 16,
// ADDQ.B 16, MOVEQ 4, JMP 12.
TEST(PartBurst, ATableOfSkippedPassesStartsTheFirstAndTheLastTask) {
    burst_rig(0x20);
    table(kAllSkipped);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(BURST), 0);
    const uint64_t own = (12 + 24 + 12 + 20 + 4 * 12 + 2 * 8 + 12 + 16 + 12) + 12 + 4 + 20 + 4 +
                         (6 * 72 + 5 * 74) + 114 + (12 + 4 + 12 + 8 + 8 + 16 + 16 + 4 + 12);
    EXPECT_EQ(CPU.cycles - before, own + vxm_rig_entry_cycles(START_WITH_BLOCK));
    EXPECT_EQ(vxm_rig_entry_calls(START_WITH_BLOCK), 2);
    EXPECT_EQ(vxm_rig_returns_of(START_WITH_BLOCK)[0], 0x02E486u);
    expect_common(7);
    expect_common(8);
    expect_task(7, {12, 0x20, 0x0D, 0, 0x20});
    expect_task(8, {46, 0x22, 0x0D, 5, 0x20});
    EXPECT_EQ(vxm_rig_r16(slot(9)), 0u);
    EXPECT_EQ(CPU.flag_c, 0);
    EXPECT_EQ(CPU.d[0], 7u);
    EXPECT_EQ(CPU.d[3], 0x05000D05u);
    EXPECT_EQ(CPU.d[6] & 0xFF, 0u);
    EXPECT_EQ(CPU.d[7], 0x0000FFFFu);
    EXPECT_EQ(CPU.a[2], PART);
}

// Pass 3 alone open: its two tasks take D6 + 1 and D6 - 1, both with the pass's random
// size (the byte of rc_random_tab64b, minus 1, plus D6); the last task then comes back
// two steps up to D6 + 1.
TEST(PartBurst, PassThreeStartsTwoTasksAroundTheGivenSize) {
    struct Case {
        uint8_t size, random, random_size;
    };
    for (const Case& c : {Case{0x20, 0x05, 0x24}, Case{0x10, 0x00, 0x0F}}) {
        SCOPED_TRACE(c.size);
        burst_rig(c.size);
        uint8_t bytes[11];
        for (int i = 0; i < 11; ++i) bytes[i] = kAllSkipped[i];
        bytes[3] = 0x0B;
        table(bytes);
        vxm_rig_w16(w_random_index, 0x0000);
        vxm_test_rom_poke8(RANDOM_TAB64B + 1, c.random);
        ASSERT_EQ(vxm_rig_call(BURST), 0);
        EXPECT_EQ(vxm_rig_entry_calls(START_WITH_BLOCK), 4);
        const std::vector<uint32_t> returns = vxm_rig_returns_of(START_WITH_BLOCK);
        ASSERT_EQ(returns.size(), 4u);   // the last start is entered by a jump
        EXPECT_EQ(std::vector<uint32_t>(returns.begin(), returns.begin() + 3),
                  (std::vector<uint32_t>{0x02E486, 0x02E4CE, 0x02E4DE}));
        for (int n = 7; n <= 10; ++n) expect_common(n);
        const uint8_t step3 = 12 + 8 * 3;
        expect_task(7, {12, c.size, 0x0D, 0, c.size});
        expect_task(8, {step3, (uint8_t)(c.size + 1), 0x0B, 4, c.random_size});
        expect_task(9, {step3, (uint8_t)(c.size - 1), 0x0B, 4, c.random_size});
        expect_task(10, {46, (uint8_t)(c.size + 1), 0x0B, 5, c.random_size});
        EXPECT_EQ(CPU.d[6] & 0xFF, 1u);
        EXPECT_EQ(CPU.d[0], 7u);
        EXPECT_EQ(CPU.d[7], 0x0000FFFFu);
    }
}

// The image's table leaves passes 8, 5 and 2 out. The random bytes 0-7 make the pass
// sizes D6 - 1 .. D6 + 6; the last size, above D6, comes two steps down.
TEST(PartBurst, TheImageTableStartsElevenTasks) {
    burst_rig(0x20);
    const std::vector<uint8_t> image = vxm_test_game_program();
    std::memcpy(vxm_program_rom, image.data(), VXM_PROGRAM_ROM_SIZE);
    vxm_rig_w16(w_random_index, 0x0000);
    for (uint32_t i = 0; i < 8; ++i) vxm_test_rom_poke8(RANDOM_TAB64B + 1 + i, i);
    ASSERT_EQ(vxm_rig_call(BURST), 0);
    EXPECT_EQ(vxm_rig_entry_calls(START_WITH_BLOCK), 11);
    // step, size, byte +14, byte +15, random size
    const Task want[11] = {
        {12, 0x20, 0x0D, 0, 0x20},  // first
        {15, 0x1F, 0x0B, 0, 0x1F},  // pass 10
        {18, 0x20, 0x0D, 1, 0x20},  // pass 9
        {24, 0x21, 0x0E, 2, 0x21},  // pass 7
        {27, 0x22, 0x0C, 2, 0x22},  // pass 6
        {33, 0x23, 0x0B, 3, 0x23},  // pass 4
        {36, 0x21, 0x0D, 4, 0x24},  // pass 3, D6 + 1
        {36, 0x1F, 0x0D, 4, 0x24},  // pass 3, D6 - 1
        {42, 0x25, 0x0E, 5, 0x25},  // pass 1
        {45, 0x26, 0x0C, 5, 0x26},  // pass 0
        {46, 0x24, 0x0C, 5, 0x26},  // last
    };
    for (int n = 0; n < 11; ++n) {
        expect_common(7 + n);
        expect_task(7 + n, want[n]);
    }
    EXPECT_EQ(vxm_rig_r16(slot(18)), 0u);
    EXPECT_EQ(CPU.d[6] & 0xFF, 0xFAu);
}

// A full group loses the tasks; the passes still run, and the last start's carry comes
// back.
TEST(PartBurst, AFullGroupStartsNothingButRunsEveryPass) {
    std::vector<int> all;
    for (int s = 7; s <= 54; ++s) all.push_back(s);
    burst_rig(0x20, all);
    uint8_t bytes[11];
    for (int i = 0; i < 11; ++i) bytes[i] = kAllSkipped[i];
    bytes[3] = 0x0B;
    table(bytes);
    ASSERT_EQ(vxm_rig_call(BURST), 0);
    EXPECT_EQ(vxm_rig_entry_calls(START_WITH_BLOCK), 4);
    EXPECT_EQ(CPU.flag_c, 1);
    EXPECT_EQ(vxm_rig_r8(w_spawn_params + 10), 46u);
    EXPECT_EQ(CPU.d[0], 7u);
    EXPECT_EQ(CPU.d[7], 0x0000FFFFu);
    for (int s = 7; s <= 54; ++s) EXPECT_EQ(vxm_rig_r32(slot(s) + 4), 0u) << s;
}

// The random burst's size is (the rc_random_tab128 byte AND 0x1F) + 16; the limited
// burst lets one through below a load of 70 and adds 60. Refused: CMPI.W #70,32(A5) 16,
// BCC.S taken 10 (a check point: the RTS lies below), RTS 16.
TEST(PartBurst, TheLimitedBurstGoesOffBelowALoadOfSeventy) {
    struct Case {
        uint16_t load, after;
        bool bursts;
    };
    for (const Case& c : {Case{69, 129, true}, Case{70, 70, false}, Case{0xFFFF, 0xFFFF, false}}) {
        SCOPED_TRACE(c.load);
        burst_rig(0x77);
        table(kAllSkipped);
        vxm_rig_w16(CALLER + 32, c.load);
        vxm_rig_w16(w_random_index, 0x0000);
        vxm_test_rom_poke8(RANDOM_TAB128 + 1, 0xE5);
        vxm_rig_trace_check_points(LIMITED, BURST);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(LIMITED), 0);
        EXPECT_EQ(vxm_rig_r16(CALLER + 32), c.after);
        EXPECT_EQ(vxm_rig_entry_calls(RANDOM), c.bursts ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(START_WITH_BLOCK), c.bursts ? 2 : 0);
        if (c.bursts) {
            EXPECT_TRUE(vxm_rig_check_points().empty());
            expect_task(7, {12, 0x05 + 16, 0x0D, 0, 0x05 + 16});
            EXPECT_EQ(vxm_rig_returns_of(0x057EBA), std::vector<uint32_t>{0x02E444});
        } else {
            EXPECT_EQ(CPU.cycles - before, 42u);
            EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>{0x02E436});
            EXPECT_EQ(vxm_rig_r16(slot(7)), 0u);
            EXPECT_EQ(CPU.d[6], 0x66666677u);
        }
    }
}

// Three entries of 16 bytes: a long, five words, the path index. Own costs per entry:
// LEA 12, MOVE.L 6(A6),(A0)+ 24, CLR.W (A0)+ 12, MOVE.L (A4)+,(A0)+ 20, five MOVE.W
// (A4)+,(A0)+ 12, MOVEQ 4, MOVE.L #,D3 12, MOVE.W (A4)+,D3 8, JSR 20; DBF 10, 10, 14;
// RTS 16.
TEST(BurstBlock, StartsOneTaskPerEntryAtThePart) {
    const std::vector<uint16_t> entries = {
        0xF880, 0x0000, 0x0101, 0x0202, 0x0303, 0x0404, 0x0505, 0x0123,
        0x0000, 0x0400, 0x1111, 0x1212, 0x1313, 0x1414, 0x1515, 0x0456,
        0x0780, 0xFC00, 0x2121, 0x2222, 0x2323, 0x2424, 0x2525, 0x0789,
    };
    struct Case {
        const char* what;
        bool full;
    };
    for (const Case& c : {Case{"free slots", false}, Case{"a full group", true}}) {
        SCOPED_TRACE(c.what);
        std::vector<int> busy;
        if (c.full)
            for (int s = 7; s <= 54; ++s) busy.push_back(s);
        burst_rig(0, busy);
        for (size_t i = 0; i < entries.size(); ++i) vxm_test_rom_poke16(TABLE + 2 * (uint32_t)i, entries[i]);
        CPU.a[6] = PART;
        CPU.a[4] = TABLE;
        CPU.d[7] = 0x77770002;
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(BLOCK), 0);
        EXPECT_EQ(CPU.cycles - before, 3 * 172 + 34 + 16 + vxm_rig_entry_cycles(START_WITH_BLOCK));
        EXPECT_EQ(vxm_rig_returns_of(START_WITH_BLOCK), (std::vector<uint32_t>(3, 0x02C80C)));
        EXPECT_EQ(CPU.a[4], TABLE + 48);
        EXPECT_EQ(CPU.d[7], 0x7777FFFFu);
        for (int e = 0; e < 3; ++e) {
            SCOPED_TRACE(e);
            const uint32_t r = slot(7 + e);
            if (c.full) {
                EXPECT_EQ(vxm_rig_r32(r + 4), 0u);
                continue;
            }
            const uint16_t* w = &entries[8 * (size_t)e];
            EXPECT_EQ(vxm_rig_r16(r), 0x8000u | (uint32_t)(7 + e));
            EXPECT_EQ(vxm_rig_r32(r + 4), 0x11111111u);
            EXPECT_EQ(vxm_rig_r32(r + 8), 0x22222222u);
            EXPECT_EQ(vxm_rig_r32(r + 12), 0x05010000u | w[7]);
            EXPECT_EQ(vxm_rig_r32(r + 16), 0x12345678u);
            EXPECT_EQ(vxm_rig_r16(r + 20), 0u);
            EXPECT_EQ(vxm_rig_r32(r + 22), (uint32_t)w[0] << 16 | w[1]);
            for (int k = 0; k < 5; ++k) EXPECT_EQ(vxm_rig_r16(r + 26 + 2 * (uint32_t)k), w[2 + k]) << k;
            for (uint32_t i = 36; i < 56; ++i) EXPECT_EQ(vxm_rig_r8(r + i), BLOCK_TAIL) << "+" << i;
        }
        EXPECT_EQ(vxm_rig_r16(slot(10)), c.full ? 0x800Au : 0u);
    }
}
