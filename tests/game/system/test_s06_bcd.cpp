// Packed BCD: the word conversion with its scratch below the stack, the eight-digit
// printer and the significant-digit printer against planted glyph and attribute tables.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t BIN_TO_BCD = 0x057A6E, PRINT_BCD8 = 0x057B4A, PRINT_SIGNIFICANT = 0x057BF4;

// Glyph numbers by nibble, distinct so that a wrong lookup shows.
constexpr uint8_t kGlyph[16] = {7, 0, 3, 9, 12, 1, 15, 2, 5, 11, 20, 21, 22, 23, 24, 25};
constexpr uint32_t kAttrLongs[5] = {0xA1000001, 0xA2000002, 0xA3000003, 0xA4000004, 0xA5000005};

void plant_tables() {
    for (uint32_t n = 0; n < 16; ++n) vxm_test_rom_poke8(DigitGlyphTable + n, kGlyph[n]);
    for (uint32_t i = 0; i < 5; ++i) vxm_test_rom_poke32(DigitAttrTable + 4 * i, kAttrLongs[i]);
}

uint32_t tx(uint32_t row, uint32_t column) { return 0x704000 + row * 256 + column * 4; }

void seed_registers() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x0A0A0000u + 0x100u * (uint32_t)i;
}

// Every text cell the digit printers may reach holds this before a call.
constexpr uint32_t kUntouched = 0x5A5A5A5A;
void fill_text_layer() {
    for (int row = 0; row < 64; ++row)
        for (int column = 0; column < 64; ++column) vxm_rig_w32(tx(row, column), kUntouched);
}

// Digit i (units = 0) of a number printed with its units digit at (row, column): upper
// half at row - i (wrapping), lower half one column lower (wrapping).
void expect_digit(uint32_t bcd, int i, int row, int column, uint32_t attr, uint32_t base) {
    const uint32_t g = kGlyph[(bcd >> (4 * i)) & 0xF];
    const int r = (row - i + 64) % 64;
    EXPECT_EQ(vxm_rig_text_cell(r, column), attr << 16 | (base + 2 * g)) << "digit " << i;
    EXPECT_EQ(vxm_rig_text_cell(r, (column + 63) % 64), attr << 16 | (base + 2 * g + 1)) << "digit " << i;
}

}  // namespace

TEST(Bcd, WordToPackedBcdByDecimalDoubling) {
    struct Case {
        uint32_t value;
        uint32_t d2, d1, d3;
        int z;
    };
    const Case cases[] = {
        {0, 0x0, 0x00, 0x0, 1},
        {100, 0x100, 0x00, 0x0, 0},
        {12345, 0x12345, 0x45, 0x1, 0},
        {65535, 0x65535, 0x35, 0x6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        vxm_rig_reset();
        // Inside the routine A7 is 0x10FFFC (the return address); its scratch lies below.
        vxm_rig_w32(0x10FFF8, 0xFFFFFFFF);
        seed_registers();
        CPU.d[0] = 0xBEEF0000 | c.value;
        CPU.flag_n = CPU.flag_v = CPU.flag_c = 1;
        ASSERT_EQ(vxm_rig_call(BIN_TO_BCD), 0);
        EXPECT_EQ(CPU.d[2], c.d2);
        EXPECT_EQ(CPU.d[1], c.d1);
        EXPECT_EQ(CPU.d[3], c.d3);
        EXPECT_EQ(CPU.d[4], 0x0000FFFFu);
        EXPECT_EQ(CPU.d[0], 0xBEEF0000u);
        EXPECT_EQ(CPU.a[0], 0x10FFF8u);
        EXPECT_EQ(vxm_rig_r32(0x10FFF8), c.d2);
        EXPECT_EQ(vxm_rig_r32(0x10FFFC), VXM_TEST_SENTINEL);
        EXPECT_EQ(CPU.flag_z, c.z);
        EXPECT_EQ(CPU.flag_n, 0);
        EXPECT_EQ(CPU.flag_v, 0);
        EXPECT_EQ(CPU.flag_c, 0);
        for (int i = 5; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1)) << "D" << i;
        for (int i = 1; i < 7; ++i) EXPECT_EQ(CPU.a[i], 0x0A0A0000u + 0x100u * (uint32_t)i) << "A" << i;
        EXPECT_EQ(CPU.a[7], 0x110000u);
        // MOVEQ x 4 (16); 15 passes of ADD, three ABCDs and a DBRA taken (32), the last
        // with the DBRA expired (36); MOVEA, three byte stores, CLR.B, the long read (54);
        // RTS (16).
        EXPECT_EQ(CPU.cycles, 16u + 15 * 32 + 36 + 54 + 16);
        EXPECT_EQ(CPU.boundary_count, 15u);
    }
}

TEST(Bcd, EightDigitPrinterWritesEveryDigitLeftwardsWithWrap) {
    struct Case {
        const char* what;
        uint32_t bcd;
        int row, column;
    };
    const Case cases[] = {
        {"1234 5678 from row 5: rows 5 down to 0, then 63 and 62", 0x12345678, 5, 10},
        {"zero: eight zero digits", 0x00000000, 5, 10},
        {"column 0: lower halves in column 63; nibbles 10-15 looked up", 0xFEDCBA98, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        plant_tables();
        fill_text_layer();
        seed_registers();
        CPU.d[2] = c.bcd;
        CPU.a[0] = tx(c.row, c.column);
        ASSERT_EQ(vxm_rig_call(PRINT_BCD8), 0);
        for (int i = 0; i < 8; ++i) expect_digit(c.bcd, i, c.row, c.column, 0xFA00, 474);
        EXPECT_EQ(vxm_rig_text_cell((c.row - 8 + 64) % 64, c.column), kUntouched);
        EXPECT_EQ(CPU.d[0], 0xFA000000u | (474 + 2 * kGlyph[c.bcd >> 28] + 1));
        EXPECT_EQ(CPU.d[2], 0u);
        EXPECT_EQ(CPU.d[3], 0x0000FFFFu);
        EXPECT_EQ(CPU.d[1], 0x22222222u);
        for (int i = 4; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1)) << "D" << i;
        EXPECT_EQ(CPU.a[0], tx(c.row, c.column));
        for (int i = 1; i < 7; ++i) EXPECT_EQ(CPU.a[i], 0x0A0A0000u + 0x100u * (uint32_t)i) << "A" << i;
        EXPECT_EQ(CPU.a[7], 0x110000u);
        // Set-up 72, eight passes of 142 with seven DBRAs taken (10) and one expired
        // (14), restore and RTS 68.
        EXPECT_EQ(CPU.cycles, 72u + 8 * 142 + 7 * 10 + 14 + 68);
    }
}

TEST(Bcd, SignificantDigitPrinterStopsAtTheHighestNonZeroDigit) {
    struct Case {
        const char* what;
        uint32_t bcd;
        int digits;
        uint32_t d6, d7;      // table offset 4 x D7.w + D6.w
        uint32_t attr_long;
        int row, column;
    };
    const Case cases[] = {
        {"zero: one digit", 0x0, 1, 0, 0, kAttrLongs[0], 12, 20},
        {"0x12345: five digits", 0x12345, 5, 0, 1, kAttrLongs[1], 12, 20},
        {"0x100: three digits", 0x100, 3, 0, 2, kAttrLongs[2], 2, 0},
        {"top nibble set: eight digits", 0x80000000, 8, 0, 3, kAttrLongs[3], 30, 5},
        {"D6 = 16, D7 = 0: the fifth long; upper words ignored", 0x7, 1, 0xFFFF0010, 0x12340000, kAttrLongs[4], 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        plant_tables();
        fill_text_layer();
        seed_registers();
        CPU.d[2] = c.bcd;
        CPU.d[6] = c.d6;
        CPU.d[7] = c.d7;
        CPU.a[0] = tx(c.row, c.column);
        ASSERT_EQ(vxm_rig_call(PRINT_SIGNIFICANT), 0);
        const uint32_t attr = c.attr_long >> 16;
        for (int i = 0; i < c.digits; ++i) expect_digit(c.bcd, i, c.row, c.column, attr, 0x303E);
        if (c.digits < 8) {
            const int above = (c.row - c.digits + 64) % 64;
            EXPECT_EQ(vxm_rig_text_cell(above, c.column), kUntouched);
            EXPECT_EQ(vxm_rig_text_cell(above, (c.column + 63) % 64), kUntouched);
        }
        const uint32_t top = (c.bcd >> (4 * (c.digits - 1))) & 0xF;
        EXPECT_EQ(CPU.d[0], attr << 16 | (0x303E + 2 * kGlyph[top] + 1));
        EXPECT_EQ(CPU.d[2], 0u);
        EXPECT_EQ(CPU.d[3], 8u - (uint32_t)c.digits);
        EXPECT_EQ(CPU.a[1], 0x057AE0u);
        EXPECT_EQ(CPU.d[1], 0x22222222u);
        for (int i = 4; i < 6; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1)) << "D" << i;
        EXPECT_EQ(CPU.d[6], c.d6);
        EXPECT_EQ(CPU.d[7], c.d7);
        EXPECT_EQ(CPU.a[0], tx(c.row, c.column));
        for (int i = 2; i < 7; ++i) EXPECT_EQ(CPU.a[i], 0x0A0A0000u + 0x100u * (uint32_t)i) << "A" << i;
        EXPECT_EQ(CPU.a[7], 0x110000u);
        // Set-up 88; each digit 142 and the BEQ, not taken (8) with a DBRA taken (10)
        // except after the last, where it is taken (10); restore and RTS 60.
        EXPECT_EQ(CPU.cycles, 88u + 142 * (uint64_t)c.digits + 18 * (uint64_t)(c.digits - 1) + 10 + 60);
    }
}
