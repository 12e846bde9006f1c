// The timed byte script (its interpreter and its set-byte and print commands) and the
// eight-digit hexadecimal print on the text layer.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"

namespace {

constexpr uint32_t SCRIPT = 0x02C518, CMD_00 = 0x02C53C, SET_BYTE = 0x02C548, PRINT = 0x02C550;
constexpr uint32_t SPAWN_LIST = 0x02C592;
constexpr uint32_t TASK = 0x10A000, PARTS = 0x10B000, ROM_SCRIPT = 0x071000;

void begin(const std::vector<uint8_t>& script, uint8_t time) {
    vxm_rig_reset();
    vxm_test_rom_poke_bytes(ROM_SCRIPT, script);
    for (uint32_t i = 0; i < 256; ++i) vxm_rig_w8(PARTS + i, 0xEE);
    vxm_rig_w32(TASK + 48, ROM_SCRIPT);
    CPU.a[5] = TASK;
    CPU.a[6] = PARTS;
    CPU.d[7] = 0x12345600u | time;
}

// The cell (attribute word, code word) of digit i of a print from column `col`, row `row`.
uint32_t digit_cell(int row, int col, int i) {
    return vxm_rig_r32(0x704000 + 256 * (uint32_t)row + 4 * (uint32_t)col + 256 * (uint32_t)i);
}

}  // namespace

// Per entry that runs: MOVEA.L 48(A5) 16, MOVE.B (A0)+ 8, CMP.B 4, BNE.S not taken 8,
// MOVEQ 4, MOVE.B (A0)+ 8, CMPI.B 8, BEQ.S not taken 8, JSR d8(PC,D0.W) 22, MOVE.L A0,48(A5)
// 16, BRA.S 10 = 112; the store: MOVE.B (A0)+,D0 8, MOVE.B (A0)+,0(A6,D0.W) 18, RTS 16
// = 42, and the branch of command 0x00 10 more. The stop at another time: 16 + 8 + 4 +
// BNE.S taken 10 + CMPI.B 8 + RTS 16 = 62.
TEST(TimedByteScript, RunsEveryEntryOfTheCurrentTimeInOneCall) {
    begin({5, 0x0C, 3, 0x11, 5, 0x00, 40, 0x22, 5, 0x0C, 0x1F, 0x33, 6, 0x0C, 4, 0x44}, 5);
    vxm_rig_trace_entries(true);
    vxm_rig_trace_check_points(0x02C518, 0x02C592);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(SCRIPT), 0);
    EXPECT_EQ(CPU.cycles - before, 3u * 112 + 42 + 52 + 42 + 62);
    EXPECT_EQ(vxm_rig_check_points(), (std::vector<uint32_t>{0x02C534, 0x02C534, 0x02C534}));
    EXPECT_EQ(vxm_rig_returns_of(SET_BYTE), (std::vector<uint32_t>{0x02C530, 0x02C530}));
    EXPECT_EQ(vxm_rig_returns_of(CMD_00), (std::vector<uint32_t>{0x02C530}));
    EXPECT_EQ(vxm_rig_r8(PARTS + 3), 0x11u);
    EXPECT_EQ(vxm_rig_r8(PARTS + 40), 0x22u);
    EXPECT_EQ(vxm_rig_r8(PARTS + 0x1F), 0x33u);
    EXPECT_EQ(vxm_rig_r8(PARTS + 4), 0xEEu);   // stamped 6
    EXPECT_EQ(vxm_rig_r32(TASK + 48), ROM_SCRIPT + 12);
    EXPECT_EQ(CPU.a[0], ROM_SCRIPT + 13);
    EXPECT_EQ(CPU.d[0] & 0xFF, 6u);
    EXPECT_FALSE(CPU.flag_z);
    EXPECT_TRUE(CPU.flag_c);
    EXPECT_EQ(CPU.d[7], 0x12345605u);

    // The next time runs the entry that stopped this call, then stops on the end entry.
    CPU.d[7] = 6;
    ASSERT_EQ(vxm_rig_call(SCRIPT), 0);
    EXPECT_EQ(vxm_rig_r8(PARTS + 4), 0x44u);
}

// The stop on an end entry: 16 + 8 + 4 + 8 + 4 + 8 + 8 + BEQ.S taken 10 + CMPI.B 8 + RTS 16.
TEST(TimedByteScript, StopsOnTheEndAndOnTimesThatDoNotMatch) {
    struct Case {
        const char* what;
        std::vector<uint8_t> script;
        uint8_t time;
        uint32_t d0;           // whole long, or only the low byte when d0_byte
        bool d0_byte;
        bool z, c;
        uint32_t a0;           // offset from the script
        uint64_t cycles;
    };
    const Case cases[] = {
        {"end entry at the current time", {5, 0xFF}, 5, 0x000000FF, false, true, false, 2, 90},
        {"time byte 0xFF, time 3", {0xFF, 0x0C, 0, 1}, 3, 0xFF, true, true, false, 1, 62},
        {"a later time", {7, 0x0C, 0, 1}, 5, 7, true, false, true, 1, 62},
        {"a time already passed", {4, 0x0C, 0, 1}, 5, 4, true, false, true, 1, 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin(c.script, c.time);
        CPU.d[0] = 0xA5A5A5A5u;
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(SCRIPT), 0);
        EXPECT_EQ(CPU.cycles - before, c.cycles);
        if (c.d0_byte) {
            EXPECT_EQ(CPU.d[0] & 0xFF, c.d0);
        } else {
            EXPECT_EQ(CPU.d[0], c.d0);
        }
        EXPECT_EQ(CPU.flag_z, c.z);
        EXPECT_EQ(CPU.flag_c, c.c);
        EXPECT_EQ(CPU.a[0], ROM_SCRIPT + c.a0);
        EXPECT_EQ(vxm_rig_r32(TASK + 48), ROM_SCRIPT);
        EXPECT_EQ(vxm_rig_r8(PARTS + 0), 0xEEu);
    }
}

TEST(TimedByteScript, PassedTimeNeverRunsLater) {
    begin({4, 0x0C, 0, 0x55, 0xFF, 0xFF}, 5);
    for (uint8_t t : {5, 6, 7, 200, 255, 3}) {
        CPU.d[7] = t;
        ASSERT_EQ(vxm_rig_call(SCRIPT), 0);
    }
    EXPECT_EQ(vxm_rig_r8(PARTS), 0xEEu);
    EXPECT_EQ(vxm_rig_r32(TASK + 48), ROM_SCRIPT);
}

TEST(TimedByteScript, SetByteReachesOffsetsZeroTo255) {
    begin({9, 0x0C, 0, 0xAB, 9, 0x0C, 0xFF, 0xCD, 9, 0x00, 0x80, 0x01, 0xFF, 0xFF}, 9);
    ASSERT_EQ(vxm_rig_call(SCRIPT), 0);
    EXPECT_EQ(vxm_rig_r8(PARTS), 0xABu);
    EXPECT_EQ(vxm_rig_r8(PARTS + 7 * 32 + 31), 0xCDu);   // byte +31 of part 7
    EXPECT_EQ(vxm_rig_r8(PARTS + 0x80), 0x01u);          // not 0x80 bytes below A6
    EXPECT_EQ(vxm_rig_r32(TASK + 48), ROM_SCRIPT + 12);
}

TEST(TimedByteScript, SetByteCommandLeavesOffsetAndValueFlags) {
    for (uint32_t entry : {SET_BYTE, CMD_00}) {
        SCOPED_TRACE(entry);
        begin({0x20, 0x80}, 0);
        CPU.a[0] = ROM_SCRIPT;
        CPU.d[0] = 0x00770000u;
        CPU.flag_v = CPU.flag_c = 1;
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(entry), 0);
        EXPECT_EQ(CPU.cycles - before, entry == SET_BYTE ? 42u : 52u);
        EXPECT_EQ(vxm_rig_r8(PARTS + 0x20), 0x80u);
        EXPECT_EQ(CPU.a[0], ROM_SCRIPT + 2);
        EXPECT_EQ(CPU.d[0], 0x00770020u);
        EXPECT_TRUE(CPU.flag_n);
        EXPECT_FALSE(CPU.flag_z);
        EXPECT_FALSE(CPU.flag_v);
        EXPECT_FALSE(CPU.flag_c);
    }
}

TEST(TimedByteScript, PrintCommandUsesColumn20AndNoOperands) {
    begin({5, 0x14, 5, 0x0C, 1, 0x77, 6, 0xFF}, 5);
    CPU.d[1] = 3;
    CPU.d[2] = 0x1234ABCDu;
    ASSERT_EQ(vxm_rig_call(SCRIPT), 0);
    const uint32_t codes[8] = {0x31, 0x32, 0x33, 0x34, 0x41, 0x42, 0x43, 0x44};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(digit_cell(3, 20, i), 0xC0000000u | codes[i]) << i;
    EXPECT_EQ(vxm_rig_r8(PARTS + 1), 0x77u);
    EXPECT_EQ(vxm_rig_r32(TASK + 48), ROM_SCRIPT + 6);
}

TEST(TimedByteScript, CommandBytesOfTheLibraryReachItsRoutines) {
    // 0x56 lands on the spawn-list entry; an ended list (bit 15 of its threshold) does nothing.
    begin({5, 0x56, 6}, 5);
    vxm_test_rom_poke16(ROM_SCRIPT + 0x10, 0x8000);
    vxm_rig_w32(TASK + 54, ROM_SCRIPT + 0x10);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_call(SCRIPT), 0);
    EXPECT_EQ(vxm_rig_returns_of(SPAWN_LIST), (std::vector<uint32_t>{0x02C530}));
    // The script goes on from wherever the command left A0: here behind the list's word.
    EXPECT_EQ(vxm_rig_r32(TASK + 48), ROM_SCRIPT + 0x12);
}

TEST(TimedByteScript, CommandOffWithoutRoutineStopsAsUntraced) {
    struct Case {
        uint8_t command;
        uint32_t target;
    };
    for (const Case& c : {Case{0x02, 0x02C53E}, Case{0x01, 0x02C53D}, Case{0x10, 0x02C54C}}) {
        SCOPED_TRACE(c.command);
        begin({5, c.command, 0, 0}, 5);
        EXPECT_EQ(vxm_rig_call(SCRIPT), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, c.target);
    }
}

// MOVEM.L of six registers out 56 and in 60, LSL.W #2 10, LSL.W #8 22, ADD.W 4, LEA
// (xxx).L 12, ADDA.W 8, MOVEQ 4; each digit ROL.L #4 16, MOVE.W 4, ANDI.W 8, CMPI.W 8,
// BCS.S 10 taken (0-9) or 8 + ADDQ.W 4 (A-F), ADDI.W 8, MOVE.W #,(A0) 12, MOVE.W D3,2(A0)
// 12, LEA 256(A0) 8, DBRA 10 (14 the last); RTS 16. 0xFF: six digits 0-9, two A-F.
TEST(PrintHex8, WritesEightDigitsDownFromTheCell) {
    struct Case {
        uint32_t value;
        uint32_t codes[8];
    };
    const Case cases[] = {
        {0x000000FF, {0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x46, 0x46}},
        {0x89ABCDEF, {0x38, 0x39, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46}},
        {0x01234567, {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        vxm_rig_reset();
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0xA0A0A000u + (uint32_t)i;
        for (int i = 0; i < 7; ++i) CPU.a[i] = 0xB0B0B000u + (uint32_t)i;
        CPU.d[0] = 0x77770005u;   // only the low words count
        CPU.d[1] = 0x66660002u;
        CPU.d[2] = c.value;
        uint32_t d[8], a[8];
        for (int i = 0; i < 8; ++i) { d[i] = CPU.d[i]; a[i] = CPU.a[i]; }
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(PRINT), 0);
        if (c.value == 0xFF) {
            EXPECT_EQ(CPU.cycles - before, 56u + 10 + 22 + 4 + 12 + 8 + 4 + 6 * 86 + 2 * 88 + 7 * 10 + 14 + 60 + 16);
        }
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(vxm_rig_r16(0x704000 + 2 * 256 + 4 * 5 + 256 * (uint32_t)i), 0xC000u) << i;
            EXPECT_EQ(vxm_rig_r16(0x704000 + 2 * 256 + 4 * 5 + 256 * (uint32_t)i + 2), c.codes[i]) << i;
        }
        EXPECT_EQ(vxm_rig_r16(0x704000 + 2 * 256 + 4 * 5 + 256 * 8), 0u);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(CPU.d[i], d[i]) << "D" << i;
            EXPECT_EQ(CPU.a[i], a[i]) << "A" << i;
        }
    }
}
