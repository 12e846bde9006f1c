// The status display on layer 2: every cell of the text layer after a call compared with
// the picture worked out from the column's pieces, places and caps, the gauges, the
// counter-area clears and the attract picture with its layer-0 pattern.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Routine addresses in the program, each handed to vxm_rig_call as the entry of one call under
// test.
constexpr uint32_t ICONS = 0x0592C4, ICONS_P1 = 0x059294, ICONS_P2 = 0x0592AC;
constexpr uint32_t CELL_P1 = 0x059386, CELL_P2 = 0x059398, FRAME_P1 = 0x0593C0, FRAME_P2 = 0x059404;
constexpr uint32_t GAUGE_P1 = 0x059448, GAUGE_P2 = 0x05946C, PANELS = 0x059498;
constexpr uint32_t CLEAR_P1 = 0x059594, CLEAR_P2 = 0x05959C;
constexpr uint32_t TEXT = 0x704000, TEXT_END = 0x708000, LAYER0 = 0x500000;
// Background value of the layer; a cell still holding it after a call counts as not written, so no
// expected picture may contain it.
constexpr uint32_t kUntouched = 0x5A5A5A5A;
constexpr uint32_t TASK = 0x100002 + 64 * 2;

// The order matters: column() uses these values as indexes into its table of tile codes.
enum Piece { FILLED, OPEN, CLOSED };

// Expected cells by address; anything not listed keeps kUntouched.
using Picture = std::map<uint32_t, uint32_t>;

// A block of `columns` by `cells` counting from `tile`: down each column in steps of 256
// bytes, each further column 4 bytes lower.
void block(Picture& p, uint32_t at, uint32_t columns, uint32_t cells, uint32_t tile) {
    // With 2 columns of 2 cells at 0x704104 and tile 0xC7002FEE, the codes EE and EF go to
    // 0x704104 and 0x704204, then F0 and F1 to 0x704100 and 0x704200.
    for (uint32_t c = 0; c < columns; ++c)
        for (uint32_t r = 0; r < cells; ++r) p[at - 4 * c + 256 * r] = tile + c * cells + r;
}

// A player's column with its six places as given.
Picture column(int player, const Piece (&places)[6]) {
    // Indexed by Piece. The codes lie 4 apart because a place is a 2-by-2 block and uses four
    // consecutive tiles.
    static const uint32_t codes[3] = {0x2FEE, 0x2FF2, 0x2FF6};
    Picture p;
    if (player == 1) {
        block(p, 0x704004, 2, 1, 0xC7002FEA);
        // A place is two cells high, hence the step of 512 bytes. Place 0 starts at 0x704104 and
        // place 5 at 0x704B04, which leaves 0x704D04 for the closing cap.
        for (uint32_t k = 0; k < 6; ++k) block(p, 0x704104 + 512 * k, 2, 2, 0xC7000000 | codes[places[k]]);
        block(p, 0x704D04, 2, 2, 0xC7003170);
    } else {
        block(p, 0x705D04, 2, 1, 0xC7002FEC);
        // Player 2's column runs the other way: place 0 is at 0x705B04, next to the one-cell cap,
        // and place 5 at 0x705104, just after the two-cell cap at 0x704F04.
        for (uint32_t k = 0; k < 6; ++k) block(p, 0x705B04 - 512 * k, 2, 2, 0xC7000000 | codes[places[k]]);
        block(p, 0x704F04, 2, 2, 0xC7003174);
    }
    return p;
}

void fill_text_layer() {
    for (uint32_t a = TEXT; a < TEXT_END; a += 4) vxm_rig_w32(a, kUntouched);
}

// Walks the whole layer, so stray writes fail as well as missing ones. The first five mismatches
// are printed; the rest are just counted, and the final check reports the total.
void expect_text_layer(const Picture& want) {
    int wrong = 0;
    for (uint32_t a = TEXT; a < TEXT_END; a += 4) {
        const auto it = want.find(a);
        const uint32_t expected = it == want.end() ? kUntouched : it->second;
        const uint32_t got = vxm_rig_cell(a);
        if (got != expected && ++wrong <= 5) ADD_FAILURE() << std::hex << "cell " << a << ": " << got << " not " << expected;
    }
    EXPECT_EQ(wrong, 0);
}

// Must come first in a test case, since it resets the rig and then overwrites the layer and
// registers. D0-D7 become 0x01010101 to 0x08080808 and A0-A6 become 0xB00000 to 0xB00600, all
// different, so a clobbered or swapped register shows. A7 is left as the reset set it.
void begin() {
    vxm_rig_reset();
    fill_text_layer();
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x00B00000u + 0x100u * (uint32_t)i;
}

struct Regs {
    uint32_t d[8], a[8];
};
Regs regs() {
    Regs r;
    std::memcpy(r.d, CPU.d, sizeof r.d);
    std::memcpy(r.a, CPU.a, sizeof r.a);
    return r;
}
// A7 is compared too, so a call that leaves the stack unbalanced fails here.
void expect_regs(const Regs& r) {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], r.d[i]) << "D" << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.a[i], r.a[i]) << "A" << i;
}

}  // namespace

TEST(StatusDisplay, PlayerColumnsByFilledAndOpenCounts) {
    struct Case {
        const char* what;
        uint32_t entry;
        int player;       // whose record A6 holds; for the main entry also byte +7 of A5
        // Stored as bytes at +36 and +37 of the player's record, possibly out of range; places[]
        // holds the result after clamping.
        uint32_t filled, open;
        Piece places[6];
    };
    // Clamping order shows in the last rows: 5 filled with 3 open gives three filled and three
    // closed, while 200 filled with 255 open becomes 6 open and then 6 filled.
    const Case cases[] = {
        {"player 1, 2 of 4", ICONS, 1, 2, 4, {FILLED, FILLED, OPEN, OPEN, CLOSED, CLOSED}},
        {"player 1, all six", ICONS, 1, 6, 6, {FILLED, FILLED, FILLED, FILLED, FILLED, FILLED}},
        {"player 1, none", ICONS, 1, 0, 0, {CLOSED, CLOSED, CLOSED, CLOSED, CLOSED, CLOSED}},
        {"player 2, 2 of 4", ICONS, 2, 2, 4, {FILLED, FILLED, OPEN, OPEN, CLOSED, CLOSED}},
        {"player 2, 1 of 6", ICONS, 2, 1, 6, {FILLED, OPEN, OPEN, OPEN, OPEN, OPEN}},
        {"player 1's entry", ICONS_P1, 1, 3, 5, {FILLED, FILLED, FILLED, OPEN, OPEN, CLOSED}},
        {"player 2's entry", ICONS_P2, 2, 0, 1, {OPEN, CLOSED, CLOSED, CLOSED, CLOSED, CLOSED}},
        // Counts out of range: open clamped to 6, then filled to open.
        {"more filled than open", ICONS, 1, 5, 3, {FILLED, FILLED, FILLED, CLOSED, CLOSED, CLOSED}},
        {"more than six open", ICONS, 2, 2, 9, {FILLED, FILLED, OPEN, OPEN, OPEN, OPEN}},
        {"both far too many", ICONS_P1, 1, 200, 255, {FILLED, FILLED, FILLED, FILLED, FILLED, FILLED}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        const uint32_t rec = c.player == 1 ? w_player1 : w_player2;
        vxm_rig_w8(rec + 36, c.filled);
        vxm_rig_w8(rec + 37, c.open);
        vxm_rig_w8(TASK + 7, c.player == 1 ? 0 : 1);
        CPU.a[5] = TASK;
        CPU.a[6] = rec;
        // Taken after A5 and A6 are set, because those inputs must also come back unchanged.
        const Regs before = regs();
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        expect_text_layer(column(c.player, c.places));
        expect_regs(before);
        EXPECT_EQ(CPU.shadow_top, 0);
    }
}

// Checks literal addresses instead of going through block(), so a wrong column direction in that
// helper could not hide the same mistake in the routine.
TEST(StatusDisplay, PlayerOnesTopCapPutsItsCodesRightToLeft) {
    begin();
    vxm_rig_w8(w_player1 + 37, 6);
    CPU.a[6] = w_player1;
    ASSERT_EQ(vxm_rig_call(ICONS_P1), 0);
    EXPECT_EQ(vxm_rig_cell(0x704004), 0xC7002FEAu);
    EXPECT_EQ(vxm_rig_cell(0x704000), 0xC7002FEBu);
}

TEST(StatusDisplay, EmptyColumnsAreTheColumnsWithNothingOpen) {
    const Piece closed[6] = {CLOSED, CLOSED, CLOSED, CLOSED, CLOSED, CLOSED};
    for (int player : {1, 2}) {
        SCOPED_TRACE(player);
        begin();
        // No player record is set up here: A6 still holds the filler from begin(), and the column
        // must come out the same regardless.
        const Regs before = regs();
        ASSERT_EQ(vxm_rig_call(player == 1 ? FRAME_P1 : FRAME_P2), 0);
        expect_text_layer(column(player, closed));
        expect_regs(before);
    }
}

TEST(StatusDisplay, SingleFilledPlaces) {
    struct Case {
        uint32_t entry;
        uint32_t place;
        uint32_t at;
        // Low word expected in D6 afterwards: the place turned into a byte offset of 512 per
        // place. Player 1's place 5 gives 0x0A00; player 2 counts downwards, so place 1 gives
        // -512, which is 0xFE00 as a word.
        uint32_t d6;
    };
    const Case cases[] = {
        {CELL_P1, 0, 0x704104, 0},      {CELL_P1, 5, 0x704B04, 0x0A00}, {CELL_P1, 2, 0x704504, 0x0400},
        {CELL_P2, 0, 0x705B04, 0},      {CELL_P2, 5, 0x705104, 0xF600}, {CELL_P2, 1, 0x705904, 0xFE00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SCOPED_TRACE(c.place);
        begin();
        // The marker in the upper half must survive, which shows that the place is handled as a
        // word.
        CPU.d[6] = 0x77770000 | c.place;
        const Regs before = regs();
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        Picture p;
        block(p, c.at, 2, 2, 0xC7002FEE);
        expect_text_layer(p);
        EXPECT_EQ(CPU.d[0], 0xC7002FEEu);
        EXPECT_EQ(CPU.d[1], 9u);
        // D2 and D3 end at the block's columns and cells less one, here 1 and 1 for a 2-by-2
        // block.
        EXPECT_EQ(CPU.d[2], 1u);
        EXPECT_EQ(CPU.d[3], 1u);
        EXPECT_EQ(CPU.d[6], 0x77770000u | c.d6);
        EXPECT_EQ(CPU.a[0], before.a[0]);
        EXPECT_EQ(CPU.a[1], before.a[1]);
        EXPECT_EQ(CPU.d[4], before.d[4]);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(StatusDisplay, FullPicturesByTheFilledCount) {
    struct Case {
        uint32_t entry;
        uint32_t count_at, at;
        uint32_t filled;
        // Two bytes per count: 3 filled reads 0x059490 and 6 filled reads 0x059496.
        uint32_t word_at;   // the ROM word read
    };
    const Case cases[] = {
        {GAUGE_P1, w_player1 + 36, 0x704104, 3, 0x059490}, {GAUGE_P1, w_player1 + 36, 0x704104, 6, 0x059496},
        {GAUGE_P2, w_player2 + 36, 0x705104, 4, 0x059492}, {GAUGE_P2, w_player2 + 36, 0x705104, 6, 0x059496},
        // Out of the table's range: the word before it (a harmless read of the program).
        {GAUGE_P1, w_player1 + 36, 0x704104, 2, 0x05948E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        SCOPED_TRACE(c.filled);
        begin();
        // Gives the five words distinct values, 0x1000 to 0x1400, so the tiles drawn reveal which
        // word was read. The gap of 0x100 exceeds the 24 codes of one picture, so two cases cannot
        // share tiles.
        for (uint32_t k = 0; k < 5; ++k) vxm_test_rom_poke16(0x05948E + 2 * k, 0x1000 + 0x100 * k);
        vxm_rig_w8(c.count_at, c.filled);
        vxm_rig_w8(c.count_at + 1, 6);
        const Regs before = regs();
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        // Recovers the poked value from the address: 0x059490 is the second word, so the code is
        // 0x1100.
        const uint32_t code = 0x1000 + 0x100 * ((c.word_at - 0x05948E) / 2);
        Picture p;
        // Twelve cells down cover all six places of the column at once, without its caps.
        block(p, c.at, 2, 12, 0xC7000000 | code);
        expect_text_layer(p);
        EXPECT_EQ(CPU.d[0], 0xC7000000u | code);
        EXPECT_EQ(CPU.d[2], 1u);
        EXPECT_EQ(CPU.d[3], 11u);
        EXPECT_EQ(CPU.a[0], c.at);
        EXPECT_EQ(CPU.d[1], before.d[1]);
        EXPECT_EQ(CPU.a[7], 0x110000u);   // the block routine's return came back here
        EXPECT_EQ(CPU.shadow_top, 0);
    }
}

TEST(StatusDisplay, CounterAreaClearsUnlessHeld) {
    for (uint32_t entry : {CLEAR_P1, CLEAR_P2}) {
        for (bool held : {false, true}) {
            SCOPED_TRACE(entry);
            SCOPED_TRACE(held);
            begin();
            // Bit 0 alone decides. The value 0xFE sets the other seven bits, proving that none of
            // them holds back the clear.
            vxm_rig_w8(w_event_flags2, held ? 0x01 : 0xFE);
            ASSERT_EQ(vxm_rig_call(entry), 0);
            const uint32_t area = entry == CLEAR_P1 ? 0x704094 : 0x705394;
            Picture p;
            if (!held)
                for (uint32_t c = 0; c < 5; ++c)
                    for (uint32_t r = 0; r < 11; ++r) p[area - 4 * c + 256 * r] = 0;
            expect_text_layer(p);
            EXPECT_EQ(CPU.a[7], 0x110000u);
            if (!held) {
                EXPECT_EQ(CPU.d[0], 0u);
                EXPECT_EQ(CPU.d[2], 4u);
                EXPECT_EQ(CPU.d[3], 10u);
            } else {
                // The held path has already loaded the area's address into A0 but leaves D0 at the
                // filler from begin().
                EXPECT_EQ(CPU.a[0], area);
                EXPECT_EQ(CPU.d[0], 0x01010101u);
            }
        }
    }
}

TEST(StatusDisplay, AttractPictureAndItsLayerZeroPattern) {
    begin();
    // 0x1800 bytes are 48 rows of 128, which is 16 rows more than the pattern covers, so an
    // overrun shows.
    for (uint32_t a = LAYER0; a < LAYER0 + 0x1800; a += 4) vxm_rig_w32(a, kUntouched);
    CPU.d[1] = 0x11112222;
    ASSERT_EQ(vxm_rig_call(PANELS), 0);
    struct Block {
        uint32_t at, columns, cells, code;
    };
    const Block blocks[9] = {
        {0x704688, 8, 8, 0x200},  {0x704E88, 8, 10, 0x240}, {0x704668, 8, 8, 0x290},
        {0x704E68, 8, 10, 0x2D0}, {0x704034, 2, 10, 0x320}, {0x704A34, 2, 10, 0x334},
        {0x705434, 2, 10, 0x348}, {0x70442C, 2, 12, 0x35C}, {0x70502C, 2, 10, 0x374},
    };
    Picture p;
    uint32_t next = 0x200;
    for (const Block& b : blocks) {
        // Checks the table above against itself: each block's codes start where the previous one
        // ended, for example 0x200 plus 8 times 8 is 0x240.
        EXPECT_EQ(b.code, next);
        block(p, b.at, b.columns, b.cells, 0xCD000000 | b.code);
        next = b.code + b.columns * b.cells;
    }
    EXPECT_EQ(next, 0x388u);
    expect_text_layer(p);
    // Layer 0, rows 128 bytes apart: 2-by-2 blocks over 32 rows and 32 cells, codes 0-1
    // down the right-hand cell of each pair, 2-3 down the left-hand one.
    int wrong = 0;
    for (uint32_t row = 0; row < 48; ++row)
        for (uint32_t cell = 0; cell < 32; ++cell) {
            const uint32_t a = LAYER0 + 128 * row + 4 * cell;
            // Row 0 starts with codes 2, 0 and row 1 with 3, 1, repeating every two cells and two
            // rows; from row 32 on, the fill must remain.
            const uint32_t want = row >= 32 ? kUntouched : 0x0D000000u | ((cell & 1) ? 0u : 2u) | (row & 1);
            if (vxm_rig_cell(a) != want && ++wrong <= 5) ADD_FAILURE() << std::hex << a << ": " << vxm_rig_cell(a);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(CPU.d[1], 0x11112222u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}
