// The ranking screen: the whole screen from the power-on ranking defaults compared cell
// by cell with the layout worked out from the screen's block list and field rules, the
// progress field's three forms, and the field routines' registers and costs.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SCREEN = 0x058294, NAMES = 0x058564, PROGRESS = 0x05858C, SCORES = 0x058640;
constexpr uint32_t LAST_DIGITS = 0x058668, CHAINS = 0x0586A2;
constexpr uint32_t SEQ_256W = 0x05748C, SIGNIFICANT = 0x057BF4;
constexpr uint32_t RANK_SCORES = w_rank_scores, RANK_NAMES = w_rank_names, RANK_LOOPS = w_rank_sets;
constexpr uint32_t RANK_STAGES = w_rank_stages, RANK_TYPES = w_rank_choices, RANK_CHAINS = w_rank_chains;
constexpr uint32_t RANK_LAST = w_rank_continues;

// Planted tables: digit d is glyph 0x30 + d; every attribute table gives entry i an
// attribute word of its own (the lower words must not show).
uint32_t digit_attr(int i) { return 0x8100 + 0x100 * (uint32_t)i; }
uint32_t type_icon(int t) { return (0xE000 + 0x100 * (uint32_t)t) << 16 | (0x2000 + 0x10 * (uint32_t)t); }
uint32_t selection_code(int s) { return 0x2400 + 0x20 * (uint32_t)s; }
uint32_t selection_attr(int i) { return 0xF000 + 0x100 * (uint32_t)i; }
uint32_t all_attr(int i) { return 0xA000 + 0x100 * (uint32_t)i; }
uint32_t last_attr(int i) { return 0xB000 + 0x100 * (uint32_t)i; }

void plant_tables() {
    for (uint32_t n = 0; n < 16; ++n) vxm_test_rom_poke8(DigitGlyphTable + n, 0x30 + n);
    for (int i = 0; i < 5; ++i) {
        vxm_test_rom_poke32(DigitAttrTable + 4 * (uint32_t)i, digit_attr(i) << 16 | 0x9999);
        vxm_test_rom_poke32(RANK_SELECTION_ATTRS + 4 * (uint32_t)i, selection_attr(i) << 16 | 0x7777);
        vxm_test_rom_poke32(RANK_LOOP_ALL_ATTRS + 4 * (uint32_t)i, all_attr(i) << 16 | 0x6666);
        vxm_test_rom_poke32(RANK_LAST_DIGIT_ATTRS + 4 * (uint32_t)i, last_attr(i) << 16 | 0x5555);
    }
    for (int t = 0; t < 6; ++t) vxm_test_rom_poke32(RANK_TYPE_ICONS + 4 * (uint32_t)t, type_icon(t));
    for (int s = 0; s < 2; ++s) vxm_test_rom_poke16(RANK_SELECTION_ICONS + 2 * (uint32_t)s, selection_code(s));
}

// The three maps as the test expects them; every cell starts as kUntouched.
constexpr uint32_t kUntouched = 0x5A5A5A5A;
constexpr uint32_t LAYER0 = 0x500000, LAYER1 = 0x600000, TEXT = 0x704000;
uint32_t want_layer0[32 * 32], want_layer1[32 * 32], want_text[64 * 64];

void fill_maps() {
    for (uint32_t i = 0; i < 32 * 32; ++i) {
        vxm_rig_w32(LAYER0 + 4 * i, kUntouched);
        vxm_rig_w32(LAYER1 + 4 * i, kUntouched);
        want_layer0[i] = want_layer1[i] = kUntouched;
    }
    for (uint32_t i = 0; i < 64 * 64; ++i) {
        vxm_rig_w32(TEXT + 4 * i, kUntouched);
        want_text[i] = kUntouched;
    }
}
void want(uint32_t row, uint32_t column, uint32_t tile) { want_text[(row % 64) * 64 + column % 64] = tile; }

// A block of `columns` columns of `rows` cells from (row, column): down each column, then
// the next column to the left, the code counting on through the whole block.
void want_block(uint32_t* map, uint32_t width, uint32_t row, uint32_t column, uint32_t columns, uint32_t rows,
                uint32_t tile) {
    for (uint32_t j = 0; j < columns; ++j)
        for (uint32_t i = 0; i < rows; ++i) map[(row + i) * width + (column - j)] = tile + j * rows + i;
}
void want_text_block(uint32_t row, uint32_t column, uint32_t columns, uint32_t rows, uint32_t tile) {
    want_block(want_text, 64, row, column, columns, rows, tile);
}

// A tall digit d with attribute word a: upper tile at (row, column), lower tile one column
// to the left.
void want_digit(uint32_t row, uint32_t column, uint32_t d, uint32_t a) {
    want(row, column, a << 16 | (0x309E + 2 * d));
    want(row, column + 63, a << 16 | (0x309F + 2 * d));
}
// The significant digits of a packed-BCD number, its units digit at (row, column).
void want_number(uint32_t row, uint32_t column, uint32_t bcd, uint32_t a) {
    int i = 0;
    do {
        want_digit(row + 64 - (uint32_t)i, column, bcd & 0xF, a);
        bcd >>= 4;
        ++i;
    } while (bcd != 0 && i < 8);
}

void expect_map(const char* name, uint32_t base, const uint32_t* expected, uint32_t width, uint32_t height,
                uint32_t row_bytes) {
    SCOPED_TRACE(name);
    int wrong = 0;
    for (uint32_t r = 0; r < height; ++r)
        for (uint32_t c = 0; c < width; ++c) {
            const uint32_t got = vxm_rig_cell(base + r * row_bytes + 4 * c);
            if (got != expected[r * width + c] && ++wrong <= 8)
                ADD_FAILURE() << "row " << r << " column " << c << ": " << std::hex << got << " want "
                              << expected[r * width + c];
        }
    EXPECT_EQ(wrong, 0);
}
void expect_text() { expect_map("text", TEXT, want_text, 64, 64, 256); }

void seed_registers() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x0A0A0000u + 0x100u * (uint32_t)i;
}

uint32_t tx(uint32_t row, uint32_t column) { return TEXT + row * 256 + column * 4; }

// The columns of each rank's two lines on the upright screen.
constexpr uint32_t kUpper[5] = {33, 26, 20, 14, 8};
constexpr uint32_t kLower[5] = {30, 23, 17, 11, 5};

}  // namespace

TEST(Ranking, ScreenFromThePowerOnDefaults) {
    vxm_rig_reset();
    plant_tables();
    fill_maps();
    // The scoring task's power-on defaults (loop codes and stages stay 0); names and
    // icon choices picked for the test.
    const uint32_t scores[5] = {0x00590806, 0x00554433, 0x00532708, 0x00444015, 0x00356276};
    const uint32_t chains[5] = {0x0096, 0x0096, 0x0096, 0x0095, 0x0095};
    const uint32_t last[5] = {5, 7, 0, 5, 5};
    const int types[5] = {0, 4, 2, 5, 3}, selections[5] = {0, 1, 0, 1, 1};
    for (uint32_t k = 0; k < 5; ++k) {
        vxm_rig_w32(RANK_SCORES + 4 * k, scores[k]);
        for (uint32_t j = 0; j < 3; ++j) vxm_rig_w16(RANK_NAMES + 6 * k + 2 * j, 0x0100 + 0x40 * k + 4 * j);
        vxm_rig_w16(RANK_TYPES + 2 * k, (uint32_t)types[k] << 8 | (uint32_t)selections[k]);
        vxm_rig_w16(RANK_CHAINS + 2 * k, chains[k]);
        vxm_rig_w16(RANK_LAST + 2 * k, last[k]);
    }
    seed_registers();
    ASSERT_EQ(vxm_rig_call(SCREEN), 0);

    // The eighteen block fills.
    want_block(want_layer0, 32, 0, 19, 20, 15, 0x090032D4);
    want_block(want_layer1, 32, 0, 17, 17, 15, 0x0E003614);
    want_text_block(2, 37, 2, 26, 0xCC002F80);
    const uint32_t rank_attr[5] = {0xC0, 0xC3, 0xC1, 0xC2, 0xC4};
    const uint32_t label_c_column[5] = {31, 24, 18, 12, 6};
    for (uint32_t k = 0; k < 5; ++k) {
        want_text_block(3, kLower[k], 2, 3, rank_attr[k] << 24 | 0x2FC8);
        want_text_block(12, kLower[k], 2, 4, rank_attr[k] << 24 | 0x2FC0);
        want_text_block(19, label_c_column[k], 3, 4, rank_attr[k] << 24 | 0x2FB4);
    }
    // The fields; rank k + 1 takes entry 4 - k of each attribute table.
    for (uint32_t k = 0; k < 5; ++k) {
        const int entry = 4 - (int)k;
        for (uint32_t j = 0; j < 3; ++j) {
            const uint32_t n = 0xC3000000 | (0x0100 + 0x40 * k + 4 * j);
            want(8 + 2 * j, kUpper[k], n);
            want(9 + 2 * j, kUpper[k], n + 1);
            want(8 + 2 * j, kUpper[k] - 1, n + 2);
            want(9 + 2 * j, kUpper[k] - 1, n + 3);
        }
        want_number(24, kUpper[k], scores[k], digit_attr(entry));
        want_digit(25, kUpper[k], last[k], last_attr(entry));
        want_digit(17, kLower[k], 1, digit_attr(entry));   // loop code 0, stage 0: a single 1
        want_number(25, kLower[k], chains[k], digit_attr(entry));
        want_text_block(6, kLower[k], 2, 2, type_icon(types[k]));
        const uint32_t sel_attr = k == 0 ? 0xC000 : selection_attr(entry);
        want_text_block(8, kLower[k], 2, 4, sel_attr << 16 | selection_code(selections[k]));
    }
    expect_map("layer 0", LAYER0, want_layer0, 32, 32, 128);
    expect_map("layer 1", LAYER1, want_layer1, 32, 32, 128);
    expect_text();
    EXPECT_EQ(CPU.a[5], 0x0A0A0500u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
    // Spot checks against the screen's own description: the top score reads 5, 9, 0, 8,
    // 0, 6 in rows 19-24 of column 33; rank 5's lines lie in columns 8 and 5.
    EXPECT_EQ(vxm_rig_text_cell(19, 33) & 0xFFFF, 0x309Eu + 2 * 5);
    EXPECT_EQ(vxm_rig_text_cell(24, 33) & 0xFFFF, 0x309Eu + 2 * 6);
    EXPECT_EQ(vxm_rig_text_cell(25, 33), last_attr(4) << 16 | (0x309E + 2 * 5));
    EXPECT_EQ(vxm_rig_text_cell(17, 5) & 0xFFFF, 0x30A0u);
}

TEST(Ranking, ProgressFieldByLoopCode) {
    struct Digit {
        uint32_t row, d;
    };
    struct Case {
        const char* what;
        uint32_t loop, stage;
        std::vector<Digit> digits;   // tall digits in column 30
        bool separator, letters;
    };
    const Case cases[] = {
        {"loop 0, stage 0: a single 1 in the middle", 0, 0, {{17, 1}}, false, false},
        {"loop 1, stage 0: also 1", 1, 0, {{17, 1}}, false, false},
        {"loop 1, stage 4", 1, 4, {{17, 4}}, false, false},
        {"loop 1, stage 12: 1 and 2 in rows 16 and 17", 1, 12, {{16, 1}, {17, 2}}, false, false},
        {"loop 254: A, L, L whatever the stage", 254, 9, {}, false, true},
        {"loop 2, stage 3: 2, separator, 3", 2, 3, {{16, 2}, {18, 3}}, true, false},
        {"loop 2, stage 0 shows 0", 2, 0, {{16, 2}, {18, 0}}, true, false},
        {"loop 3, stage 12: the tens digit over the separator", 3, 12, {{16, 3}, {17, 1}, {18, 2}}, true, false},
        {"loop 255: 2, 5, 5 in rows 14-16", 255, 1, {{14, 2}, {15, 5}, {16, 5}, {18, 1}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        plant_tables();
        fill_maps();
        vxm_rig_w16(RANK_LOOPS, c.loop);
        vxm_rig_w16(RANK_STAGES, c.stage);
        seed_registers();
        CPU.a[3] = RANK_LOOPS;
        CPU.a[6] = RANK_STAGES;
        CPU.a[2] = tx(16, 30);
        CPU.a[4] = tx(17, 30);
        CPU.d[6] = 16;
        CPU.d[7] = 0;
        ASSERT_EQ(vxm_rig_call(PROGRESS), 0);
        if (c.separator) {
            want(17, 30, digit_attr(4) << 16 | 0x009A);
            want(17, 29, digit_attr(4) << 16 | 0x009B);
        }
        if (c.letters) {
            const uint32_t a = all_attr(4) << 16;
            want(16, 30, a | 0x30C0), want(16, 29, a | 0x30C1);
            want(17, 30, a | 0x30D6), want(17, 29, a | 0x30D7);
            want(18, 30, a | 0x30D6), want(18, 29, a | 0x30D7);
        }
        for (const Digit& d : c.digits) want_digit(d.row, 30, d.d, digit_attr(4));
        expect_text();
        EXPECT_EQ(CPU.a[3], RANK_LOOPS + 2);
        EXPECT_EQ(CPU.a[6], RANK_STAGES + 2);
        EXPECT_EQ(CPU.a[2], tx(16, 24));
        EXPECT_EQ(CPU.a[4], tx(17, 24));
        EXPECT_EQ(CPU.d[5], 0x66666666u);
        EXPECT_EQ(CPU.d[6], 16u);
        EXPECT_EQ(CPU.a[5], 0x0A0A0500u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

namespace {

// Cycles of one significant-digit print of `bcd` (its cost depends on the digits only).
uint64_t significant_cost(uint32_t bcd) {
    vxm_rig_reset();
    plant_tables();
    CPU.a[0] = tx(24, 33);
    CPU.d[2] = bcd;
    CPU.d[6] = 16;
    CPU.d[7] = 0;
    EXPECT_EQ(vxm_rig_call(SIGNIFICANT), 0);
    return CPU.cycles;
}
uint64_t block_cost(uint32_t d2, uint32_t d3) {
    vxm_rig_reset();
    CPU.a[0] = tx(8, 33);
    CPU.d[2] = d2;
    CPU.d[3] = d3;
    EXPECT_EQ(vxm_rig_call(SEQ_256W), 0);
    return CPU.cycles;
}

}  // namespace

TEST(Ranking, FieldRoutinesDrawOneRankAndStepTheirPointers) {
    const uint64_t zero_cost = significant_cost(0);
    const uint64_t chain_cost = significant_cost(0x1234);
    const uint64_t letter_cost = block_cost(1, 1);

    // A score of 0: a single 0 at the units cell.
    vxm_rig_reset();
    plant_tables();
    fill_maps();
    vxm_rig_w32(RANK_SCORES, 0);
    seed_registers();
    CPU.a[6] = RANK_SCORES;
    CPU.a[4] = tx(24, 33);
    CPU.d[6] = 16;
    CPU.d[7] = 0;
    ASSERT_EQ(vxm_rig_call(SCORES), 0);
    want_digit(24, 33, 0, digit_attr(4));
    expect_text();
    EXPECT_EQ(CPU.a[6], RANK_SCORES + 4);
    EXPECT_EQ(CPU.a[4], tx(24, 27));
    // MOVEA 4, MOVE.L (A6)+ 12, BSR 18, SUBA.L 16, DBRA 14, RTS 16.
    EXPECT_EQ(CPU.cycles, 80 + zero_cost);

    // A four-digit chain count reaches row 22; rank 2's entry (D6 0, D7 3).
    vxm_rig_reset();
    plant_tables();
    fill_maps();
    vxm_rig_w16(RANK_CHAINS, 0x1234);
    seed_registers();
    CPU.a[6] = RANK_CHAINS;
    CPU.a[4] = tx(25, 23);
    CPU.d[6] = 0;
    CPU.d[7] = 0;
    ASSERT_EQ(vxm_rig_call(CHAINS), 0);
    want_number(25, 23, 0x1234, digit_attr(0));
    expect_text();
    EXPECT_EQ(CPU.a[6], RANK_CHAINS + 2);
    EXPECT_EQ(CPU.cycles, 80 + chain_cost);   // as the score, with MOVEQ 4 and MOVE.W (A6)+ 8

    // The digit after the score, at column 0: its lower tile wraps to column 63.
    vxm_rig_reset();
    plant_tables();
    fill_maps();
    vxm_rig_w16(RANK_LAST, 9);
    seed_registers();
    CPU.a[6] = RANK_LAST;
    CPU.a[4] = tx(25, 0);
    CPU.d[6] = 4;
    CPU.d[7] = 0;
    ASSERT_EQ(vxm_rig_call(LAST_DIGITS), 0);
    want_digit(25, 0, 9, last_attr(1));
    expect_text();
    // The lower cell is addressed through the mirror at 0x700000.
    EXPECT_EQ(CPU.a[0], 0x700000u + 25 * 256 + 63 * 4);
    EXPECT_EQ(CPU.d[5], 0x700000u + 25 * 256 + 63 * 4);
    EXPECT_EQ(CPU.a[4], tx(25, 0) - 24);
    EXPECT_EQ(CPU.d[1], 0x22222222u);
    EXPECT_EQ(CPU.d[6], 4u);
    EXPECT_EQ(CPU.cycles, 174u);

    // Names: three 2 x 2 letters two rows apart, A6 six bytes on, D1, D4 and D6 kept.
    vxm_rig_reset();
    fill_maps();
    for (uint32_t j = 0; j < 3; ++j) vxm_rig_w16(RANK_NAMES + 2 * j, 0x0500 + 8 * j);
    seed_registers();
    CPU.a[6] = RANK_NAMES;
    CPU.a[0] = tx(8, 33);
    CPU.d[7] = 0;
    ASSERT_EQ(vxm_rig_call(NAMES), 0);
    for (uint32_t j = 0; j < 3; ++j) want_text_block(8 + 2 * j, 33, 2, 2, 0xC3000500 + 8 * j);
    expect_text();
    EXPECT_EQ(CPU.a[6], RANK_NAMES + 6);
    EXPECT_EQ(CPU.a[0], tx(8, 27));
    EXPECT_EQ(CPU.d[5], 0x0000FFFFu);   // MOVEQ #2 counted out
    EXPECT_EQ(CPU.d[7], 0x0000FFFFu);
    EXPECT_EQ(CPU.d[1], 0x22222222u);
    EXPECT_EQ(CPU.d[4], 0x55555555u);
    EXPECT_EQ(CPU.d[6], 0x77777777u);
    // MOVEQ 4, MOVE.L # 12; three letters of MOVE.W (A6)+ 8, two MOVEQ 8, BSR 18, ADDA.L
    // 16 and a DBRA (10, 10, 14); SUBA.L 16, DBRA 14, RTS 16.
    EXPECT_EQ(CPU.cycles, 16 + 3 * 50 + 34 + 46 + 3 * letter_cost);
}
