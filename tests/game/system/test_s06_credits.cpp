// The credits display, the stock icons and the tall sprite: every text-layer cell after
// a call compared with the cells worked out from the counts, types and phase bits, the
// registers left, and the costs (the block routines' own costs measured by direct calls).
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SHOW = 0x0575F4, COUNT = 0x057610, SHOW_ALT = 0x057672, COUNT_ALT = 0x05768E;
constexpr uint32_t ICONS = 0x057770, SPRITE_16X80 = 0x058704;
constexpr uint32_t SEQ_256W = 0x05748C, CLEAR_256 = 0x05750A;

uint32_t tx(uint32_t row, uint32_t column) { return 0x704000 + row * 256 + column * 4; }

// The text layer as the test expects it: every cell starts as kUntouched.
constexpr uint32_t kUntouched = 0x5A5A5A5A;
uint32_t expected_layer[64 * 64];

void fill_text_layer() {
    for (uint32_t row = 0; row < 64; ++row)
        for (uint32_t column = 0; column < 64; ++column) {
            vxm_rig_w32(tx(row, column), kUntouched);
            expected_layer[row * 64 + column] = kUntouched;
        }
}
void expect_cell(uint32_t row, uint32_t column, uint32_t tile) { expected_layer[row * 64 + column] = tile; }
void expect_layer() {
    int wrong = 0;
    for (uint32_t row = 0; row < 64; ++row)
        for (uint32_t column = 0; column < 64; ++column) {
            const uint32_t got = vxm_rig_text_cell((int)row, (int)column);
            const uint32_t want = expected_layer[row * 64 + column];
            if (got != want && ++wrong <= 8)
                ADD_FAILURE() << "row " << row << " column " << column << ": " << std::hex << got << " want " << want;
        }
    EXPECT_EQ(wrong, 0);
}

// Cycles of one block routine call with the given counts (their costs do not depend on
// the place for the blocks used here).
uint64_t block_cost(uint32_t entry, uint32_t d2, uint32_t d3) {
    vxm_rig_reset();
    CPU.a[0] = tx(10, 30);
    CPU.d[0] = 0xCF000000;
    CPU.d[2] = d2;
    CPU.d[3] = d3;
    EXPECT_EQ(vxm_rig_call(entry), 0);
    return CPU.cycles;
}

void seed_registers() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x0A0A0000u + 0x100u * (uint32_t)i;
}

}  // namespace

TEST(Credits, ShowRoutinesDrawLabelCountAndForTwoCreditStartsTheNeed) {
    struct Case {
        const char* what;
        bool alt;
        uint32_t credits;
        bool two_credit_start;
        uint32_t flow_state;
    };
    const Case cases[] = {
        {"0 credits, one-credit starts", false, 0, false, 3},
        {"9 credits, two-credit starts", false, 9, true, 2},
        {"two-credit starts in flow state 8 show 1", false, 4, true, 8},
        {"alternative place, 9 credits, one-credit starts", true, 9, false, 8},
        {"alternative place, two-credit starts in flow state 8", true, 2, true, 8},
    };
    const uint64_t label_cost = block_cost(SEQ_256W, 1, 7);
    const uint64_t digit_cost = block_cost(SEQ_256W, 1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        fill_text_layer();
        vxm_rig_w16(w_credits, c.credits);
        vxm_rig_w8(w_option_flags, c.two_credit_start ? 0xFF : 0xFE);
        vxm_rig_w16(w_flow_state, c.flow_state);
        seed_registers();
        ASSERT_EQ(vxm_rig_call(c.alt ? SHOW_ALT : SHOW), 0);

        const uint32_t col = c.alt ? 4 : 1, label_row = c.alt ? 9 : 10;
        for (uint32_t i = 0; i < 8; ++i) {
            expect_cell(label_row + i, col, 0xCF003148 + i);
            expect_cell(label_row + i, col - 1, 0xCF003150 + i);
        }
        expect_cell(19, col, 0xCF003158 + 2 * c.credits);
        expect_cell(19, col - 1, 0xCF003159 + 2 * c.credits);
        uint32_t last_tile = 0xCF003158 + 2 * c.credits, last_row = 19;
        if (c.two_credit_start) {
            expect_cell(20, col, 0xCF00309C);
            expect_cell(20, col - 1, 0xCF00309D);
            last_tile = c.flow_state == 8 ? 0xCF00315A : 0xCF00315C;
            last_row = 21;
            expect_cell(21, col, last_tile);
            expect_cell(21, col - 1, last_tile + 1);
        }
        expect_layer();
        EXPECT_EQ(vxm_rig_r16(w_credits_redraw), 1u);
        EXPECT_EQ(CPU.a[0], tx(last_row, col));
        EXPECT_EQ(CPU.d[0], last_tile);
        EXPECT_EQ(CPU.d[1], 0x22220000u | (2 * c.credits));
        EXPECT_EQ(CPU.d[2], 1u);
        EXPECT_EQ(CPU.d[3], 0u);
        for (int i = 4; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1)) << "D" << i;
        for (int i = 1; i < 7; ++i) EXPECT_EQ(CPU.a[i], 0x0A0A0000u + 0x100u * (uint32_t)i) << "A" << i;
        EXPECT_EQ(CPU.a[7], 0x110000u);
        // Show: the label set-up and BSR (70). Count: the digit set-up and BSR (74), the
        // option test (20); clear: BEQ taken and RTS (26); set: BEQ not taken (8), the
        // separator (46), the need's set-up with the compare (44), BNE taken (10) or not
        // taken with the reload (20), MOVEQ, BSR and RTS (38).
        uint64_t own = 70 + 74 + 20;
        uint64_t blocks = label_cost + digit_cost;
        if (c.two_credit_start) {
            own += 8 + 46 + 44 + (c.flow_state == 8 ? 20 : 10) + 38;
            blocks += 2 * digit_cost;
        } else {
            own += 26;
        }
        EXPECT_EQ(CPU.cycles, own + blocks);
    }
}

TEST(Credits, CountRoutinesRedrawOnlyTheCountAndLeaveTheShownFlag) {
    for (bool alt : {false, true}) {
        SCOPED_TRACE(alt ? "alternative" : "usual");
        vxm_rig_reset();
        fill_text_layer();
        vxm_rig_w16(w_credits, 3);
        vxm_rig_w16(w_credits_redraw, 5);
        vxm_rig_w8(w_option_flags, 0);
        ASSERT_EQ(vxm_rig_call(alt ? COUNT_ALT : COUNT), 0);
        const uint32_t col = alt ? 4 : 1;
        expect_cell(19, col, 0xCF00315E);
        expect_cell(19, col - 1, 0xCF00315F);
        expect_layer();
        EXPECT_EQ(vxm_rig_r16(w_credits_redraw), 5u);
    }
}

namespace {

struct IconCase {
    const char* what;
    uint32_t counters_on;   // bit 0 of the byte w_event_flags2
    uint32_t phase_a, phase_b;
    uint32_t lives1, lives2, type1, type2;
    // Expected: the first place of each row (0: the row is not touched) and its icons.
    uint32_t p1_place, p2_place;
    uint32_t p1_icons, p2_icons;
    // Own cycles, and the block draws and clears they make, where checked (0: not).
    uint64_t own_cycles;
};

// An icon of tile code b at the cell of (row, column): b, b + 1 down the column, b + 2,
// b + 3 in the column to its left; with step 0, the four cells cleared.
void expect_icon(uint32_t row, uint32_t column, uint32_t tile, uint32_t step) {
    expect_cell(row, column, tile);
    expect_cell(row + 1, column, tile + step);
    expect_cell(row, column - 1, tile + 2 * step);
    expect_cell(row + 1, column - 1, tile + 3 * step);
}
void expect_row(uint32_t place, int step_rows, uint32_t icons, uint32_t attr, uint32_t type) {
    const uint32_t row = (place - 0x704000) / 256, column = (place & 0xFF) / 4;
    const uint32_t tile = (attr + 256 * type) << 16 | (0x2FDE + 4 * type);
    for (uint32_t i = 0; i < icons; ++i) expect_icon(row + step_rows * (int)i, column, tile, 1);
    expect_icon(row + step_rows * (int)icons, column, 0, 0);   // the cleared place after them
}

}  // namespace

TEST(Credits, StockIconsShowOneIconLessThanTheShipsAtTheirPlaces) {
    constexpr uint32_t P1 = 0x704288, P1_ALT = 0x70408C, P2 = 0x705A88, P2_ALT = 0x705C8C;
    const IconCase cases[] = {
        {"one ship each: no icon, both first places cleared", 0, 0, 0, 1, 1, 0, 0, P1, P2, 0, 0, 434},
        {"7 and 3 ships, types 1 and 2: 4 and 2 icons", 0, 0, 0, 7, 3, 1, 2, P1, P2, 4, 2, 864},
        {"0x8000 ships count as many: 4 icons", 0, 0, 0, 0x8000, 2, 2, 0, P1, P2, 4, 1, 0},
        {"player 1 without ships is left alone, player 2's first place cleared", 0, 0, 0, 0, 0, 0, 0, 0, P2, 0, 0,
         224},
        {"counters on without bit 4: nothing drawn", 1, 0, 0, 3, 3, 0, 0, 0, 0, 0, 0, 112},
        {"counters off, bit 4: player 1 usual, player 2 alternative", 0, 0x10, 0, 3, 4, 1, 1, P1, P2_ALT, 2, 3, 0},
        {"counters on, bit 4: both alternative", 1, 0x10, 0, 5, 6, 2, 1, P1_ALT, P2_ALT, 4, 4, 0},
        {"bit 7 of the second phase byte holds both usual", 1, 0x10, 0x80, 2, 2, 0, 2, P1, P2, 1, 1, 0},
        {"bit 7 alone with counters on: drawn as usual", 1, 0, 0x80, 2, 2, 0, 2, P1, P2, 1, 1, 0},
    };
    const uint64_t draw_cost = block_cost(SEQ_256W, 1, 1);
    const uint64_t clear_cost = block_cost(CLEAR_256, 1, 1);
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        fill_text_layer();
        vxm_rig_w8(w_event_flags2, c.counters_on | 0xFE);   // only bit 0 counts
        vxm_rig_w8(w_panel_in, c.phase_a | 0xEF);            // only bit 4
        vxm_rig_w8(w_panel_out, c.phase_b | 0x7F);           // only bit 7
        vxm_rig_w16(w_p1_lives, c.lives1);
        vxm_rig_w16(w_p2_lives, c.lives2);
        vxm_rig_w16(w_p1_type, c.type1);
        vxm_rig_w16(w_p2_type, c.type2);
        ASSERT_EQ(vxm_rig_call(ICONS), 0);
        if (c.p1_place) expect_row(c.p1_place, 2, c.p1_icons, 0xC000, c.type1);
        if (c.p2_place) expect_row(c.p2_place, -2, c.p2_icons, 0xC300, c.type2);
        expect_layer();
        EXPECT_EQ(CPU.a[7], 0x110000u);
        if (c.own_cycles) {
            const uint64_t draws = c.p1_icons + c.p2_icons;
            const uint64_t clears = (c.p1_place != 0) + (c.p2_place != 0);
            EXPECT_EQ(CPU.cycles, c.own_cycles + draws * draw_cost + clears * clear_cost);
        }
    }
}

TEST(Credits, TallSpriteGoesFortyPixelsUpWithItsSizeAndAttribute) {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000 + 16 * 3);
    for (uint32_t b = 0; b < 16; ++b) vxm_rig_w8(0x404000 + 16 * 3 + b, 0xEE);
    seed_registers();
    CPU.d[1] = 0xCAFE5678;
    CPU.d[2] = 0x77771234;
    CPU.d[3] = 0x00004C00;   // x 304
    CPU.d[4] = 0x12344400;   // y 272, less 40
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_call(SPRITE_16X80), 0);
    const VxmRigSprite s = vxm_rig_sprite(1, 3);
    EXPECT_EQ(s.word[0], 0x0030);
    EXPECT_EQ(s.word[1], 0x1234);
    EXPECT_EQ(s.word[2], 304);
    EXPECT_EQ(s.word[3], 232);
    EXPECT_EQ(s.word[4], 0x0105);
    for (int i = 5; i < 8; ++i) EXPECT_EQ(s.word[i], 0xEEEE) << i;
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), 0x404000u + 16 * 4);
    EXPECT_EQ(CPU.d[1], 0xCAFE5678u);
    EXPECT_EQ(CPU.d[4], 0x12343A00u);
    EXPECT_EQ(CPU.d[5], 0x66660105u);
    EXPECT_EQ(CPU.d[3], 0x00004C00u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
    ASSERT_EQ(vxm_rig_entry_calls(0x05A7DC), 1);
    for (const VxmRigCall& c : vxm_rig_entry_log()) {
        if (c.address == 0x05A7DC) {
            EXPECT_EQ(c.d[1] & 0xFFFF, 0x0030u);
        }
    }
    // MOVE.W D1,-(A7) 8; MOVE.W #,D1 8; SUBI.W 8; MOVE.W #,D5 8; JSR 20; MOVE.W (A7)+,D1
    // 8; RTS 16.
    EXPECT_EQ(CPU.cycles - vxm_rig_entry_cycles(0x05A7DC), 76u);
}
