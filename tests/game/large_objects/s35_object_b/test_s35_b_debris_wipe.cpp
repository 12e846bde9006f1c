// Large object B's debris start (the parameter block from a ROM entry, the kind-0x4B task)
// and the curtain wipe on the text layer's lower half, call by call.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kDebris = 0x0311DC, kWipe = 0x0318CE, kFill = 0x031962;
constexpr uint32_t kTaskStart = 0x0581A8;
constexpr uint32_t kEntry = 0x030EFA;                // first debris entry
constexpr uint32_t kAnchor = ENEMY_SCRATCH;          // a part of B
constexpr uint32_t kB = w_part_pool_a;
constexpr uint32_t kLayer2Y = w_scroll_frac + 10;
constexpr uint32_t kTile = 0xC0000009;

// 18 bytes: direction byte 0x20, word 0x0123 last.
const std::vector<uint8_t> kEntryBytes = {0x07, 0x20, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                          0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0x01, 0x23};

// One debris start from the entry at A2 on the anchor, the other registers given.
int start(uint32_t d0, uint32_t d1, uint32_t d2) {
    CPU.a[3] = kAnchor;
    CPU.d[0] = d0;
    CPU.d[1] = d1;
    CPU.d[2] = d2;
    return vxm_rig_call(kDebris);
}

// Part 0 of B in the wipe: flag 0x0100 alone, the offset and the started mark given; the
// layer-2 y word 0x1234 and w_flash_count 0.
void wipe_state(uint32_t offset, uint32_t started) {
    vxm_rig_w8(kB + 610, 0x01);
    vxm_rig_w8(kB + 611, 0x00);
    vxm_rig_w16(kB + 636, offset);
    vxm_rig_w8(kB + 638, started);
    vxm_rig_w16(kLayer2Y, 0x1234);
    vxm_rig_w16(w_flash_count, 0);
}

}  // namespace

TEST(LargeObjectBDebris, FillsTheBlockFromTheEntryAndStartsAKind4BTaskFromSlotSeven) {
    enemy_begin();
    vxm_test_rom_poke_bytes(kEntry, kEntryBytes);
    vxm_test_rom_poke8(kEntry + 18, 0x5A);           // the next entry's first byte
    for (uint32_t i = 0; i < 40; ++i) vxm_rig_w8(w_spawn_params + i, 0xAA);
    vxm_rig_w32(kAnchor + 6, 0x3400E200);
    CPU.a[2] = kEntry;
    CPU.d[3] = 0x7777FFFF;
    vxm_rig_trace_entries(true);
    const uint64_t t0 = CPU.cycles;
    ASSERT_EQ(start(0x123456F0, 0xFF800140, 3), 0);   // 0xF0 + 0x20 wraps to 0x10
    const uint64_t own = CPU.cycles - t0 - vxm_rig_entry_cycles(kTaskStart);
    EXPECT_EQ(vxm_rig_entry_calls(kTaskStart), 1);
    EXPECT_FALSE(CPU.flag_c);
    EXPECT_EQ(CPU.a[2], kEntry + 18);
    EXPECT_EQ(CPU.d[0], 7u);
    EXPECT_EQ(CPU.d[3], 0x4B000123u);
    // LEA 12, MOVE.L 24, CLR.W 12, MOVE.L 12, MOVE.B 12, ADD.B 8, MOVE.B 8, 4 x 12, 5 x 12,
    // MOVEQ 4, MOVE.L #imm 12, ADD.W 8, JMP 12.
    EXPECT_EQ(own, 232u);

    const std::vector<EnemyTaskRecord> started = enemy_tasks(7, 54, -1);
    ASSERT_EQ(started.size(), 1u);
    const EnemyTaskRecord& t = started[0];
    EXPECT_EQ(t.slot, 7);
    EXPECT_EQ(t.d1, 0xFF800140u);
    EXPECT_EQ(t.d2, 3u);
    EXPECT_EQ(t.kind, 0x4B);
    EXPECT_EQ(t.obj_flags, 0);
    EXPECT_EQ(t.path, 0x0123);
    std::vector<uint8_t> want = {0x34, 0x00, 0xE2, 0x00, 0x00, 0x00, 0xFF, 0x80, 0x01, 0x40,
                                 0x07, 0x10, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88,
                                 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
    want.resize(40, 0xAA);
    EXPECT_EQ(t.block, want);
}

TEST(LargeObjectBDebris, ConsecutiveCallsReadConsecutiveEntriesAndANoWrapSumStaysInTheByte) {
    enemy_begin();
    std::vector<uint8_t> two = kEntryBytes;
    two.insert(two.end(), kEntryBytes.begin(), kEntryBytes.end());
    two[18 + 1] = 0x05;                              // second entry: 0x3A + 0x05
    two[18 + 17] = 0x40;                             // and path word 0x0140
    vxm_test_rom_poke_bytes(kEntry, two);
    vxm_rig_w32(kAnchor + 6, 0x10002000);
    CPU.a[2] = kEntry;
    ASSERT_EQ(start(0x1A, 0, 0), 0);
    ASSERT_EQ(start(0x3A, 0, 0), 0);
    EXPECT_EQ(CPU.a[2], kEntry + 36);
    const std::vector<EnemyTaskRecord> started = enemy_tasks(7, 54, -1);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].block[11], 0x3A);           // 0x1A + 0x20
    EXPECT_EQ(started[0].path, 0x0123);
    EXPECT_EQ(started[1].block[11], 0x3F);
    EXPECT_EQ(started[1].path, 0x0140);
}

// Ten calls while flag 0x0100 is set: before call k the offset is 8(k-1); after it row 32
// holds the tile from column 21 - 2k to column 18 + 2k.
TEST(LargeObjectBWipe, TenCallsFillRowsThirtyTwoToSixtyOneColumnsOneToThirtyEightThenHandOver) {
    enemy_begin();
    for (int r = 30; r < 64; ++r)
        for (int c = 0; c < 40; ++c) vxm_rig_w32(0x704000 + 256 * r + 4 * c, 0x00010000u * r + c);
    wipe_state(0, 0);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(vxm_rig_r16(kB + 636), 8u * (k - 1));
        CPU.a[6] = kB;
        ASSERT_EQ(vxm_rig_call(kWipe), 0);
        int first = -1, last = -1, count = 0;
        for (int c = 0; c < 40; ++c)
            if (vxm_rig_text_cell(32, c) == kTile) {
                if (first < 0) first = c;
                last = c;
                ++count;
            }
        EXPECT_EQ(first, 21 - 2 * k);
        EXPECT_EQ(last, 18 + 2 * k);
        EXPECT_EQ(count, 4 * k - 2);
        EXPECT_EQ(vxm_rig_r8(kB + 638), 1u);
        EXPECT_EQ(vxm_rig_r16(kLayer2Y), k < 10 ? 0xD234u : 0x1234u);
        EXPECT_EQ(vxm_rig_r16(w_flash_count), k < 10 ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(kB + 610), k < 10 ? 0x01u : 0x02u);
        EXPECT_EQ(vxm_rig_r8(kB + 611), k < 10 ? 0x00u : 0x80u);
    }
    EXPECT_EQ(vxm_rig_r16(kB + 636), 80u);
    for (int r = 30; r < 64; ++r)
        for (int c = 0; c < 40; ++c) {
            const bool in = r >= 32 && r <= 61 && c >= 1 && c <= 38;
            EXPECT_EQ(vxm_rig_text_cell(r, c), in ? kTile : 0x00010000u * r + c) << r << "," << c;
        }
}

// A step in the middle: no scroll, two fills of 2 x 30 cells, registers as the fills left
// them; with flag 0x0100 clear nothing at all.
TEST(LargeObjectBWipe, AMiddleStepCostsTwoFillsAndItsOwnAndAnIdleCallOnlyItsTest) {
    enemy_begin();
    wipe_state(40, 1);
    CPU.a[6] = kB;
    vxm_rig_trace_entries(true);
    uint64_t t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kWipe), 0);
    const uint64_t own = CPU.cycles - t0 - vxm_rig_entry_cycles(kFill);
    EXPECT_EQ(vxm_rig_entry_calls(kFill), 2);
    EXPECT_EQ(vxm_rig_returns_of(kFill), (std::vector<uint32_t>{0x03190C, 0x031918}));
    // BTST 16, BEQ 8, TST.B 12, BNE 10, MOVE.L #imm 12, MOVEQ 4 x 2, LEA 12, ADDA.W 16,
    // BSR 18, LEA 12, SUBA.W 16, BSR 18, ADDQ.W 16, CMPI.W 16, BNE 10, RTS 16.
    EXPECT_EQ(own, 216u);
    EXPECT_EQ(vxm_rig_r16(kB + 636), 48u);
    EXPECT_EQ(vxm_rig_r16(kLayer2Y), 0x1234u);
    EXPECT_EQ(CPU.a[0], 0x706050u - 40);
    EXPECT_EQ(CPU.d[0], kTile);
    EXPECT_EQ(CPU.d[6], 29u);
    EXPECT_EQ(CPU.d[7], 1u);
    EXPECT_EQ(vxm_rig_text_cell(32, 30), kTile);     // column 20 + 40 / 4
    EXPECT_EQ(vxm_rig_text_cell(61, 9), kTile);      // column 19 - 40 / 4

    vxm_rig_w8(kB + 610, 0xFE);
    vxm_rig_w32(0x704000 + 256 * 32 + 4 * 20, 0);
    t0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(kWipe), 0);
    EXPECT_EQ(CPU.cycles - t0, 16u + 10u + 16u);     // BTST, BEQ taken, RTS
    EXPECT_EQ(vxm_rig_r16(kB + 636), 48u);
    EXPECT_EQ(vxm_rig_text_cell(32, 20), 0u);
}
