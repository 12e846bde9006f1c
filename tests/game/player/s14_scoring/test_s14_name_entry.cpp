// The name entry, one call a frame as the player-records task makes them, with the input
// through the live control bytes and the start switches: the still screen, the cursor's
// movement and snap, select, start, delete, time up, the end countdown and the game end.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kEntry1 = 0x042B96, kEntry2 = 0x042C3C;
// Goes into A6 before a call and must still be there on return; call() checks it on both players'
// entries.
constexpr uint32_t kFlowLow = 0x1017A5;
constexpr uint32_t kLive1 = 0x10128F, kLive2 = 0x101291;
constexpr uint32_t kSprites = 0x400000;      // bank 0 of SPRITE_RAM
constexpr uint32_t kOther = 0x5555;            // a name that is no one's placeholder
// Player 1's pending names: entries 1 and 3; player 2's: entry 2.
constexpr uint32_t kName1 = 0x1016FE + 6, kName1b = 0x1016FE + 18, kName2 = 0x1016FE + 12;
constexpr uint32_t kUp = 1, kDown = 2, kLeft = 4, kRight = 8, kB1 = 0x10, kB2 = 0x20, kB3 = 0x40;
constexpr uint32_t kStopAll = 0x06D822, kFade24 = 0x048F7E, kStopClear = 0x00263C, kSequence = 0x002358;

// The players have separate records with the same layout. The tests use +2 for the calls made, +6
// and +8 for the cursor's place, +20 for the letter position, +22 for the cell under the cursor,
// +28 for the end countdown and +32 for the address of the pending name.
uint32_t rec(int player, uint32_t off) { return (player == 1 ? w_player1 : w_player2) + off; }
// Steps of 3 here against steps of 2 in grid_tile keep the two tables apart: cell 8 types 0x0218
// but shows tile 0x3010, so a mix-up of the tables fails a test.
uint32_t character(int cell) { return 0x0200 + 3 * (uint32_t)cell; }   // NAME_CHARACTERS
uint32_t grid_tile(int cell) { return 0x3000 + 2 * (uint32_t)cell; }   // NAME_GRID_TILES

// Both players' requests as given; the ROM tables with values of their own.
void arrange(uint32_t mode) {
    vxm_rig_reset();
    // 28 tiles but only 27 characters below: the grid is 4 rows of 7, and its last cell, 27, ends
    // the name instead of typing a character.
    for (int k = 0; k < 28; ++k) vxm_test_rom_poke16(0x043294 + 2 * k, grid_tile(k));
    for (int k = 0; k < 27; ++k) vxm_test_rom_poke16(0x0432CC + 2 * k, character(k));
    // Five labels of four words, 8 bytes apart, so word i of label k is 0x3100 + 16k + 2i. Label 3
    // therefore starts at 0x3130, and its next block is 0x3132.
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 4; ++i) vxm_test_rom_poke16(0x04326C + 8 * k + 2 * i, 0x3100 + 16 * k + 2 * i);
    // Word 3 is the gap marker 0x8000, not a tile. It moves the drawing place by 256 where a block
    // moves it by 512, so word 4 lands at 0x704888 rather than 0x704988.
    for (int k = 0; k < 16; ++k) vxm_test_rom_poke16(0x043304 + 2 * k, k == 3 ? 0x8000 : 0x3200 + 4 * k);
    vxm_test_rom_poke32(0x043324, 0x00010000);     // one block of colours from the default palette
    vxm_test_rom_poke32(0x043328, 0x0F7800);
    // Five names of three words each. The first word marks a pending name: 0 for player 1, 1 for
    // player 2. Filling all of them with kOther first leaves only the three entries set below
    // pending.
    for (int k = 0; k < 5; ++k)
        for (int i = 0; i < 3; ++i) vxm_rig_w16(w_rank_names + 6 * k + 2 * i, kOther + i);
    vxm_rig_w16(kName1, 0);
    vxm_rig_w16(kName1b, 0);
    vxm_rig_w16(kName2, 1);
    // Bit 1 (0x0002) stands for player 1 in the name entry and bit 2 (0x0004) for player 2, so
    // 0x0006 has both. The bits decide whether a player who finishes leaves at once or runs the
    // end countdown.
    vxm_rig_w16(w_mode_bits, mode);
    vxm_rig_w16(w_stage, 5);
    vxm_rig_w32(w_sprite_base, kSprites);
    vxm_rig_w32(w_sprite_ptr, kSprites);
}

// The sprite pointer goes back to the base before the call, so sprites_added() counts this call's
// sprites alone. The result is the rig's own return code, which the callers expect to be 0.
int call(int player) {
    CPU.a[6] = kFlowLow;
    vxm_rig_w32(w_sprite_ptr, kSprites);
    const int r = vxm_rig_call(player == 1 ? kEntry1 : kEntry2);
    EXPECT_EQ(CPU.a[6], kFlowLow);
    return r;
}

// Calls with the given held bits (live byte) until the record's call counter is `to`.
void call_until(int player, uint32_t to, uint32_t held = 0) {
    // Written even when held is 0, so bits left over from an earlier step are cleared. If the
    // counter has already reached the target, no call is made. Most tests stop at 31, which makes
    // their next call the first one that takes input.
    vxm_rig_w8(player == 1 ? kLive1 : kLive2, held);
    while (vxm_rig_r16(rec(player, 2)) < to) ASSERT_EQ(call(player), 0);
}

// One call with the held bits, after a call without them so that buttons count as new.
void press(int player, uint32_t bits) {
    // Costs two calls on the record's counter. The first, with nothing held, also snaps the cursor
    // to the grid, so a place between cells doesn't survive it; tests that need such a place set
    // it after the release call.
    vxm_rig_w8(player == 1 ? kLive1 : kLive2, 0);
    ASSERT_EQ(call(player), 0);
    vxm_rig_w8(player == 1 ? kLive1 : kLive2, bits);
    ASSERT_EQ(call(player), 0);
    vxm_rig_w8(player == 1 ? kLive1 : kLive2, 0);
}

// Sprites appended by the last call.
int sprites_added() { return (int)(vxm_rig_r32(w_sprite_ptr) - kSprites) / 16; }

// The first value is the vertical one and grows upward: rows 0 to 3 are at 0x2A00, 0x2200, 0x1A00
// and 0x1200. Columns 0 to 6 run from 0x0600 to 0x3600 in steps of 0x0800. The cell is row x 7 +
// column, so (0x1A00, 0x3600) is 2 x 7 + 6 = 20.
void place(int player, uint32_t x, uint32_t y) {
    vxm_rig_w16(rec(player, 6), x);
    vxm_rig_w16(rec(player, 8), y);
}

std::vector<uint32_t> name(uint32_t at) { return {vxm_rig_r16(at), vxm_rig_r16(at + 2), vxm_rig_r16(at + 4)}; }

}  // namespace

TEST(NameEntry, TheFirstCallSetsUpAndDrawsTheScreenOnce) {
    arrange(0x0006);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(call(1), 0);
    EXPECT_EQ(vxm_rig_r16(rec(1, 16)), 1u);
    EXPECT_EQ(vxm_rig_r16(rec(1, 40)), 0x0730u);
    EXPECT_EQ(vxm_rig_r16(rec(1, 36)), 0x7F88u);
    EXPECT_EQ(vxm_rig_r16(rec(1, 38)), 0u);
    EXPECT_EQ(vxm_rig_r32(rec(1, 32)), kName1);
    // One long read covers both coordinates: 0x2A00 is row 0 and 0x0600 column 0. Player 2 starts
    // at 0x2A000E00, one column further right.
    EXPECT_EQ(vxm_rig_r32(rec(1, 6)), 0x2A000600u);
    EXPECT_EQ(vxm_rig_r16(w_name_screen_drawn), 1u);
    // Rank label of name 1: entry 3 of the table, three blocks of two cells 256 apart.
    EXPECT_EQ(vxm_rig_cell(0x704470), 0xC0003130u);
    // A block's second cell is 4 lower in address and takes the next tile number. The next block
    // is 256 further on and two tiles up.
    EXPECT_EQ(vxm_rig_cell(0x70446C), 0xC0003131u);
    EXPECT_EQ(vxm_rig_cell(0x704570), 0xC0003132u);
    EXPECT_EQ(vxm_rig_cell(0x704670), 0xC0003134u);
    // The grid: cell 0 at 0x70435C, cell 6 at +0x1800, cell 7 (row 1) 0x10 before cell 0.
    EXPECT_EQ(vxm_rig_cell(0x70435C), 0xC8000000u | grid_tile(0));
    EXPECT_EQ(vxm_rig_cell(0x704358), 0xC8000000u | (grid_tile(0) + 1));
    EXPECT_EQ(vxm_rig_cell(0x705B5C), 0xC8000000u | grid_tile(6));
    // A row down is 0x10 lower and a column right is 0x400 higher, so the address of a cell is
    // 0x70435C - 0x10 x row + 0x400 x column.
    EXPECT_EQ(vxm_rig_cell(0x70434C), 0xC8000000u | grid_tile(7));
    EXPECT_EQ(vxm_rig_cell(0x70434C + 0x400), 0xC8000000u | grid_tile(8));
    // The heading: blocks 512 apart, the gap word moving the next 256 further.
    EXPECT_EQ(vxm_rig_cell(0x704188), 0xC0003200u);
    EXPECT_EQ(vxm_rig_cell(0x704288), 0xC0003201u);
    EXPECT_EQ(vxm_rig_cell(0x704588), 0xC0003208u);
    EXPECT_EQ(vxm_rig_cell(0x704888), 0xC0003210u);
    // The 3 blocks of the label, the 28 grid cells and the 13 of the heading; the gap word draws
    // none.
    EXPECT_EQ(vxm_rig_entry_calls(0x05748C), 3 + 28 + 13);
    // The picture on layer 0, the music and the fade-in.
    EXPECT_EQ(vxm_rig_cell(0x50004C), 0x100032D4u);
    ASSERT_EQ(vxm_rig_entry_calls(0x06D8BE), 1);
    // The checks in this loop apply to entries found in the log and say nothing when an address is
    // absent. The separate counts before and after it prove that the music and fade calls took
    // place.
    for (const VxmRigCall& e : vxm_rig_entry_log()) {
        if (e.address == 0x06D8BE) {
            EXPECT_EQ(e.d[0] & 0xFFFF, 0x00E8u);
        }
        if (e.address == 0x049034) {
            EXPECT_EQ(e.a[0], 0x043324u);
        }
        if (e.address == 0x048FCE) {
            EXPECT_EQ(e.a[0], 0x04332Cu);
        }
    }
    EXPECT_EQ(vxm_rig_entry_calls(0x048FCE), 1);
    EXPECT_EQ(vxm_rig_r16(w_fade), 0x0010u);
    EXPECT_EQ(vxm_rig_entry_calls(0x0575B8), 1);
    // Player 2's set-up draws only his label: the screen stands.
    ASSERT_EQ(call(2), 0);
    // The log runs on from player 1's call, so a count that stays at 1 shows that player 2's call
    // added none.
    EXPECT_EQ(vxm_rig_entry_calls(0x0575B8), 1);
    EXPECT_EQ(vxm_rig_entry_calls(0x06D8BE), 1);
    EXPECT_EQ(vxm_rig_r32(rec(2, 6)), 0x2A000E00u);
    EXPECT_EQ(vxm_rig_r16(rec(2, 40)), 0x0830u);
    EXPECT_EQ(vxm_rig_r32(rec(2, 32)), kName2);
    EXPECT_EQ(vxm_rig_cell(0x705270), 0xC0003120u);   // name 2: entry 2
}

TEST(NameEntry, TheScreenStandsFor31CallsAndTimeIsUpAtCall1232) {
    arrange(0x0002);
    // Player 1's sprites show on odd frames. With an even count the zero sprites below would prove
    // nothing about the still screen.
    vxm_rig_w16(w_frame_count, 1);                        // player 1's frames
    ASSERT_EQ(call(1), 0);
    // Down is held from call 2 to call 31, yet the cursor stays in row 0. The same held bit moves
    // it by 0x0100 at call 32, which shows that calls and not input end the wait.
    for (uint32_t n = 2; n < 32; ++n) {
        vxm_rig_w8(kLive1, kDown);
        ASSERT_EQ(call(1), 0);
        ASSERT_EQ(vxm_rig_r16(rec(1, 2)), n);
        ASSERT_EQ(sprites_added(), 0);
        ASSERT_EQ(vxm_rig_r16(rec(1, 6)), 0x2A00u);
    }
    ASSERT_EQ(call(1), 0);                               // call 32: the cursor moves and shows
    EXPECT_EQ(vxm_rig_r16(rec(1, 2)), 32u);
    EXPECT_EQ(vxm_rig_r16(rec(1, 6)), 0x2900u);
    EXPECT_EQ(sprites_added(), 2);
    // The last call of the input phase still waits; the next completes the name with the
    // character under the cursor (cell 7 after the move down) and blanks.
    place(1, 0x2200, 0x0600);
    // Input is taken from call 32 to call 1231, 1200 calls in all. No direction is held here, and
    // the place is already on the grid, so the cursor stays on cell 7.
    call_until(1, 1231);
    EXPECT_EQ(vxm_rig_r16(rec(1, 28)), 0u);
    EXPECT_EQ(name(kName1), (std::vector<uint32_t>{0, kOther + 1, kOther + 2}));
    ASSERT_EQ(call(1), 0);
    EXPECT_EQ(vxm_rig_r16(rec(1, 2)), 1232u);
    EXPECT_EQ(name(kName1), (std::vector<uint32_t>{character(7), 0x0100, 0x0100}));
    EXPECT_EQ(name(kName1b), name(kName1));
    // The countdown is loaded with its full 128 on the finishing call and first drops on the call
    // after it.
    EXPECT_EQ(vxm_rig_r16(rec(1, 28)), 128u);
    // Time up on the end cell: all blanks.
    arrange(0x0002);
    ASSERT_EQ(call(1), 0);
    // Row 3, column 6: 3 x 7 + 6 = 27, the end cell. It has no character, so all three positions
    // become the blank 0x0100.
    place(1, 0x1200, 0x3600);
    call_until(1, 1232);
    EXPECT_EQ(name(kName1), (std::vector<uint32_t>{0x0100, 0x0100, 0x0100}));
}

TEST(NameEntry, HeldDirectionsMoveTheCursorAndReleaseSnapsIt) {
    struct Case {
        const char* what;
        uint32_t x, y;               // the place before
        uint32_t held;
        int frames;
        uint32_t x_after, y_after;
    };
    // A held direction moves 0x0100 a call, so 8 calls cross one cell of 0x0800. The other axis
    // snaps at once: up from (0x2200, 0x1700) gives (0x2300, 0x1600). On release both axes snap to
    // the nearer line, and a tie goes to the larger value: 0x1E00 lies between 0x1A00 and 0x2200
    // and becomes 0x2200, and 0x1200 between columns becomes 0x1600.
    const Case cases[] = {
        {"up 8 frames", 0x2200, 0x1600, kUp, 8, 0x2A00, 0x1600},
        {"down 8 frames", 0x2200, 0x1600, kDown, 8, 0x1A00, 0x1600},
        {"up beats down", 0x2200, 0x1600, kUp | kDown, 8, 0x2A00, 0x1600},
        {"left 8 frames", 0x2200, 0x1600, kLeft, 8, 0x2200, 0x0E00},
        {"right 8 frames", 0x2200, 0x1600, kRight, 8, 0x2200, 0x1E00},
        {"left beats right", 0x2200, 0x1600, kLeft | kRight, 8, 0x2200, 0x0E00},
        {"up clamped at the top row", 0x2200, 0x1600, kUp, 16, 0x2A00, 0x1600},
        {"down clamped at the bottom row", 0x1A00, 0x1600, kDown, 16, 0x1200, 0x1600},
        {"left clamped at the first column", 0x2200, 0x0E00, kLeft, 16, 0x2200, 0x0600},
        {"right clamped at the last column", 0x2200, 0x2E00, kRight, 16, 0x2200, 0x3600},
        {"release 3 below a row", 0x1F00, 0x1600, 0, 1, 0x2200, 0x1600},
        {"release 5 below a row", 0x1D00, 0x1600, 0, 1, 0x1A00, 0x1600},
        {"release halfway: the row above", 0x1E00, 0x1600, 0, 1, 0x2200, 0x1600},
        {"release halfway: the column right", 0x2200, 0x1200, 0, 1, 0x2200, 0x1600},
        {"up snaps y", 0x2200, 0x1700, kUp, 1, 0x2300, 0x1600},
        {"left snaps x", 0x2300, 0x1600, kLeft, 1, 0x2200, 0x1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(0x0002);
        // Stopping at call 31 makes the first frame of the case call 32, the first that moves the
        // cursor. The place is set afterwards, since set-up on call 1 would overwrite it.
        call_until(1, 31);
        place(1, c.x, c.y);
        vxm_rig_w8(kLive1, c.held);
        for (int f = 0; f < c.frames; ++f) ASSERT_EQ(call(1), 0);
        EXPECT_EQ(vxm_rig_r16(rec(1, 6)), c.x_after);
        EXPECT_EQ(vxm_rig_r16(rec(1, 8)), c.y_after);
    }
}

TEST(NameEntry, TheCursorAndTheMarkerShowOnThePlayersOwnFrames) {
    struct Case {
        int player;
        uint32_t frame;
        int sprites;
    };
    // Player 1 shows on odd frame counts and player 2 on even ones, so with both in the name entry
    // their sprites never share a frame.
    const Case cases[] = {{1, 1, 2}, {1, 2, 0}, {2, 0, 2}, {2, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player * 10 + (int)c.frame);
        arrange(c.player == 1 ? 0x0002 : 0x0004);
        call_until(c.player, 31);
        place(c.player, 0x2200, 0x0E00);
        vxm_rig_w16(rec(c.player, 20), 1);
        vxm_rig_w16(w_frame_count, c.frame);
        ASSERT_EQ(call(c.player), 0);
        ASSERT_EQ(sprites_added(), c.sprites);
        if (c.sprites) {
            const uint32_t cursor = vxm_rig_r16(rec(c.player, 36));
            // Sprite words hold the place divided by 64, so row value 0x2200 becomes 0x88. The
            // second coordinate is drawn 0x0100 before the cursor's column: 0x0E00 gives 0x0D00,
            // or 0x34. Player 2's tile lies 8 after the one in his record.
            EXPECT_EQ(vxm_rig_r16(kSprites), c.player == 1 ? 0x0730u : 0x0830u);
            EXPECT_EQ(vxm_rig_r16(kSprites + 2), cursor + (c.player == 1 ? 0u : 8u));
            EXPECT_EQ(vxm_rig_r16(kSprites + 4), 0x2200u >> 6);
            EXPECT_EQ(vxm_rig_r16(kSprites + 6), 0x0D00u >> 6);
            EXPECT_EQ(vxm_rig_r16(kSprites + 8), 0x0201u);
            // The marker's first word is the cursor's current tile value, not the 0x0730 or 0x0830
            // that the cursor sprite carries.
            EXPECT_EQ(vxm_rig_r16(kSprites + 16), cursor);
            EXPECT_EQ(vxm_rig_r16(kSprites + 18), 0x381Fu);
            EXPECT_EQ(vxm_rig_r16(kSprites + 20), 0x3600u >> 6);
            EXPECT_EQ(vxm_rig_r16(kSprites + 22), (c.player == 1 ? 0x1300u : 0x2F00u) >> 6);
            EXPECT_EQ(vxm_rig_r16(kSprites + 24), 0x0101u);
        }
        // The preview: the cell under the cursor (row 1, column 1: cell 8) at position 1.
        const uint32_t at = (c.player == 1 ? 0x704870u : 0x705670u) + 512;
        // Outside the sprite check on purpose: the preview is made of screen cells and has to be
        // right on the other player's frames as well. Positions are 512 apart.
        EXPECT_EQ(vxm_rig_r16(rec(c.player, 22)), 8u);
        EXPECT_EQ(vxm_rig_cell(at), 0xC3000000u | grid_tile(8));
        EXPECT_EQ(vxm_rig_cell(at - 4), 0xC3000000u | (grid_tile(8) + 1));
    }
}

TEST(NameEntry, TheCursorAnimationStepsEveryFourthFrame) {
    arrange(0x0002);
    call_until(1, 31);
    std::vector<uint32_t> seen;
    for (uint32_t f = 0; f < 20; ++f) {
        vxm_rig_w16(w_frame_count, f);
        ASSERT_EQ(call(1), 0);
        // Sampled on frames 0, 4, 8, 12 and 16. One additional step on a frame between them would
        // skip a value in the list. The tile goes up by 2 and returns from 0x7F8E to 0x7F88 after
        // four steps.
        if ((f & 3) == 0) seen.push_back(vxm_rig_r16(rec(1, 36)));
    }
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x7F8A, 0x7F8C, 0x7F8E, 0x7F88, 0x7F8A}));
}

TEST(NameEntry, ButtonsAndStartTypeTheName) {
    struct Step {
        uint32_t x, y;        // the place before the press
        uint32_t bits;        // held on the pressing call (directions move first)
        bool start;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<uint32_t> name;
        uint32_t position;
        bool finished;
    };
    // Moves come before buttons. From 0x2500, up gives 0x2600, halfway between rows 0 and 1, and
    // select takes row 1's character 7. Start at position 0 stores the default name and leaves the
    // position at 0; later it takes the cell under the cursor and blanks the rest. Delete steps
    // back one position, or stays at 0, and zeroes the word there; words beyond it keep their
    // values. It wins when held together with select.
    const Case cases[] = {
        {"select takes the cell's character", {{0x2A00, 0x1600, kB1, false}}, {character(2), kOther + 1, kOther + 2}, 1, false},
        {"button 3 selects too", {{0x1200, 0x0600, kB3, false}}, {character(21), kOther + 1, kOther + 2}, 1, false},
        {"halfway up: row 1's character", {{0x2500, 0x0600, kUp | kB1, false}}, {character(7), kOther + 1, kOther + 2}, 1, false},
        {"halfway right: the column and the snap agree", {{0x2A00, 0x0900, kRight | kB1, false}},
         {character(1), kOther + 1, kOther + 2}, 1, false},
        {"three selects", {{0x2A00, 0x0600, kB1, false}, {0x2200, 0x0E00, kB1, false}, {0x1A00, 0x3600, kB1, false}},
         {character(0), character(8), character(20)}, 3, true},
        {"the end cell first", {{0x1200, 0x3600, kB1, false}}, {0x0100, 0x0100, 0x0100}, 3, true},
        {"the end cell after one", {{0x2A00, 0x0600, kB1, false}, {0x1200, 0x3600, kB1, false}},
         {character(0), 0x0100, 0x0100}, 3, true},
        {"start at position 0", {{0x2200, 0x0E00, 0, true}}, {0x0190, 0x01BC, 0x01B8}, 0, true},
        {"start after one", {{0x2A00, 0x0600, kB1, false}, {0x2200, 0x0E00, 0, true}},
         {character(0), character(8), 0x0100}, 3, true},
        {"start on the end cell after one", {{0x2A00, 0x0600, kB1, false}, {0x1200, 0x3600, 0, true}},
         {character(0), 0x0100, 0x0100}, 3, true},
        {"delete at position 0", {{0x2A00, 0x0600, kB2, false}}, {0, kOther + 1, kOther + 2}, 0, false},
        {"delete after two", {{0x2A00, 0x0600, kB1, false}, {0x2A00, 0x0E00, kB1, false}, {0x2A00, 0x0E00, kB2, false}},
         {character(0), 0x0000, kOther + 2}, 1, false},
        {"delete beats select", {{0x2A00, 0x0600, kB1, false}, {0x2A00, 0x0E00, kB1 | kB2, false}},
         {0x0000, kOther + 1, kOther + 2}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(0x0002);
        call_until(1, 31);
        for (const Step& s : c.steps) {
            place(1, s.x, s.y);
            vxm_rig_w8(kLive1, 0);
            ASSERT_EQ(call(1), 0);
            // Set a second time because the release call above has snapped a place such as 0x2500
            // to the grid. That call is still needed, or a button held in two steps running
            // wouldn't count as new.
            place(1, s.x, s.y);
            vxm_rig_w8(kLive1, s.bits);
            vxm_rig_w16(w_sys_switches, s.start ? 0x0100 : 0);
            ASSERT_EQ(call(1), 0);
            // Cleared at once so that the release call of the next step doesn't see start as well.
            vxm_rig_w16(w_sys_switches, 0);
        }
        EXPECT_EQ(name(kName1), c.name);
        EXPECT_EQ(vxm_rig_r16(rec(1, 20)), c.position);
        EXPECT_EQ(vxm_rig_r16(rec(1, 28)), c.finished ? 128u : 0u);
        // A finished name also goes into the player's other pending entry, and only there.
        EXPECT_EQ(name(kName1b), c.finished ? c.name : (std::vector<uint32_t>{0, kOther + 1, kOther + 2}));
        EXPECT_EQ(name(kName2), (std::vector<uint32_t>{1, kOther + 1, kOther + 2}));
    }
}

TEST(NameEntry, ASelectSnapsTheCursorToTheGrid) {
    arrange(0x0002);
    call_until(1, 31);
    // Two calls with nothing held, so that button 1 counts as new in the call below.
    press(1, 0);
    place(1, 0x2500, 0x0900);
    // Both axes move in the same call: (0x2500, 0x0900) becomes (0x2600, 0x0A00), each halfway
    // between two cells. The character comes from row 1, column 1, which is cell 8, while the snap
    // goes to the larger value on both axes and ends on cell 1.
    vxm_rig_w8(kLive1, kUp | kRight | kB1);
    ASSERT_EQ(call(1), 0);
    EXPECT_EQ(vxm_rig_r16(rec(1, 6)), 0x2A00u);      // row 0, though row 1's character was taken
    EXPECT_EQ(vxm_rig_r16(rec(1, 8)), 0x0E00u);
    EXPECT_EQ(vxm_rig_r16(kName1), character(8));
}

TEST(NameEntry, DeleteClearsThePreviewOfThePositionItLeaves) {
    arrange(0x0002);
    call_until(1, 31);
    press(1, kB1);
    press(1, kB1);
    ASSERT_EQ(vxm_rig_r16(rec(1, 20)), 2u);
    // A further call with the position already at 2, so its preview is on the screen before the
    // delete has to remove it.
    ASSERT_EQ(call(1), 0);
    const uint32_t at2 = 0x704870 + 1024;
    ASSERT_NE(vxm_rig_cell(at2), 0u);                  // the preview at position 2
    // The delete acts on two positions: the preview goes from position 2, which the cursor leaves,
    // while the stored word is zeroed at position 1, where it arrives.
    press(1, kB2);
    EXPECT_EQ(vxm_rig_cell(at2), 0u);
    EXPECT_EQ(vxm_rig_cell(at2 - 4), 0u);
    EXPECT_EQ(vxm_rig_r16(kName1 + 2), 0u);
    EXPECT_EQ(vxm_rig_r16(rec(1, 20)), 1u);
}

TEST(NameEntry, NoPendingNameExitsAtTheFirstCall) {
    arrange(0x0006);
    vxm_rig_w16(kName1, kOther);
    // Both of player 1's entries have to lose their placeholder; one left at 0 would still be a
    // pending name.
    vxm_rig_w16(kName1b, kOther);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(call(1), 0);
    EXPECT_EQ(vxm_rig_r16(w_mode_bits), 0x0004u);     // player 2 goes on alone
    EXPECT_EQ(vxm_rig_r16(w_name_screen_drawn), 0u);
    EXPECT_EQ(vxm_rig_entry_calls(0x0575B8), 0);
    // The game end belongs to the last player to leave, and player 2's bit is still set here.
    EXPECT_EQ(vxm_rig_entry_calls(kStopClear), 0);
    EXPECT_EQ(name(kName2), (std::vector<uint32_t>{1, kOther + 1, kOther + 2}));
}

TEST(NameEntry, TheEndCountdownTurnsTheSoundOffFadesAndExits) {
    arrange(0x0006);
    call_until(2, 31);
    // Start has a bit for each player in this word: 0x0800 for player 2, 0x0100 for player 1.
    vxm_rig_w16(w_sys_switches, 0x0800);             // player 2 takes the default name
    ASSERT_EQ(call(2), 0);
    vxm_rig_w16(w_sys_switches, 0);
    // The first of two to finish drops out at once, without a countdown.
    EXPECT_EQ(vxm_rig_r16(w_mode_bits), 0x0002u);
    EXPECT_EQ(vxm_rig_r16(rec(2, 28)), 0u);
    EXPECT_EQ(name(kName2), (std::vector<uint32_t>{0x0190, 0x01BC, 0x01B8}));
    EXPECT_EQ(name(kName1), (std::vector<uint32_t>{0, kOther + 1, kOther + 2}));
    // The wait is counted in each record, so player 1 has his own 31 still calls even though
    // player 2 has already finished on the same screen.
    call_until(1, 31);
    // Tracing starts only now, so the counts below begin with player 1's finishing call, which
    // makes the first of the two sound stops.
    vxm_rig_trace_entries(true);
    vxm_rig_w16(w_sys_switches, 0x0100);
    ASSERT_EQ(call(1), 0);
    vxm_rig_w16(w_sys_switches, 0);
    EXPECT_EQ(vxm_rig_r16(rec(1, 28)), 128u);
    EXPECT_EQ(vxm_rig_entry_calls(kStopAll), 1);
    EXPECT_EQ(vxm_rig_r16(w_mode_bits), 0x0002u);
    vxm_rig_w32(w_fade, 0);                           // the fade-in has run its course
    struct Moment {
        int call;
        uint32_t countdown;
        int stops, fades;
    };
    // The calls are counted from the finish, so the countdown is 128 minus the call: 96 at call
    // 32, where the sound is stopped again, and 63 at call 65, where the fade starts. The
    // neighbouring moments pin each event to one call and show that it isn't repeated.
    const Moment moments[] = {{1, 127, 1, 0}, {31, 97, 1, 0}, {32, 96, 2, 0}, {64, 64, 2, 0},
                              {65, 63, 2, 1}, {66, 62, 2, 1}, {127, 1, 2, 1}};
    int n = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.call);
        while (n < m.call) {
            ASSERT_EQ(call(1), 0);
            ++n;
        }
        EXPECT_EQ(vxm_rig_r16(rec(1, 28)), m.countdown);
        EXPECT_EQ(vxm_rig_entry_calls(kStopAll), m.stops);
        EXPECT_EQ(vxm_rig_entry_calls(kFade24), m.fades);
        EXPECT_EQ(vxm_rig_r16(w_mode_bits), 0x0002u);
        EXPECT_EQ(sprites_added(), 0);
    }
    for (const VxmRigCall& e : vxm_rig_entry_log()) {
        if (e.address == kFade24) {
            EXPECT_EQ(e.a[0], 0x04332Cu);
        }
    }
    EXPECT_EQ(vxm_rig_r32(w_fade), 0x00240000u);
    // The 128th call after finishing is the exit, which ends the game.
    ASSERT_EQ(call(1), 0);
    EXPECT_EQ(vxm_rig_r16(w_mode_bits), 0x0008u);
    EXPECT_EQ(vxm_rig_entry_calls(kStopClear), 1);
}

TEST(NameEntry, TheLastExitEndsTheGameAndRestartsTheAttractFlow) {
    struct Case {
        const char* what;
        uint32_t stage, set;
        bool ending;
    };
    // Either stage 6 or set 2 is enough to run the ending first. Set 1 at stage 5 is there to show
    // that a nonzero set alone doesn't do it.
    const Case cases[] = {
        {"stage 5, set 0", 5, 0, false},
        {"stage 6: the ending first", 6, 0, true},
        {"set 2: the ending first", 3, 2, true},
        {"set 1", 5, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(0x0002);
        vxm_rig_w16(w_stage, c.stage);
        vxm_rig_w16(w_bullet_set, c.set);
        // Marker values in two words that the ending path clears. On the other path they must come
        // through unchanged.
        vxm_rig_w16(0x10175C, 0x1234);
        vxm_rig_w16(0x1013AE, 0x5678);
        vxm_rig_w16(w_flow_flags, 0x0001);
        vxm_rig_w16(w_flow_state, 9);
        vxm_rig_w16(w_motion_freeze, 3);
        // Tasks are 64 bytes apart, and the word at +2 reads 0x8000 plus the slot number while one
        // is active: 0x8005 for slot 5, and 0x803C for slot 60, the flow task checked below.
        vxm_rig_w16(0x100002 + 64 * 5, 0x8005);       // a play task
        call_until(1, 31);
        // Setting the countdown to 1 makes the next call the exit without running the other 127.
        vxm_rig_w16(rec(1, 28), 1);                    // the last call of the countdown
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call(1), 0);
        EXPECT_EQ(CPU.a[7], 0x110000u);                // back to the caller
        EXPECT_EQ(vxm_rig_r16(w_mode_bits), 0x0008u);
        EXPECT_EQ(vxm_rig_r32(0x1017A4), 0x00800000u);
        EXPECT_EQ(vxm_rig_r16(w_motion_freeze), 0u);
        EXPECT_EQ(vxm_rig_r16(0x100002 + 64 * 60), 0x803Cu);   // the flow task started
        EXPECT_EQ(vxm_rig_r16(0x100002 + 64 * 5), 0u);         // the play task ended
        EXPECT_EQ(vxm_rig_returns_of(kStopClear), (std::vector<uint32_t>{0x0430F0}));
        EXPECT_EQ(CPU.loop_pc, 0x0430F0u);                     // the JMP into the restart
        EXPECT_EQ(vxm_rig_entry_calls(0x00202E), 0);           // entered after its slot-0 start
        if (c.ending) {
            EXPECT_EQ(vxm_rig_returns_of(kSequence), (std::vector<uint32_t>{0x0430C8}));
            EXPECT_EQ(vxm_rig_r16(0x10175C), 0u);
            EXPECT_EQ(vxm_rig_r16(0x1013AE), 0u);
            // The return lists above have already shown a single entry for each address, so the
            // index kept for each is its only one and the comparison gives their true order.
            size_t seq = 0, stop = 0;
            const std::vector<VxmRigCall>& log = vxm_rig_entry_log();
            for (size_t i = 0; i < log.size(); ++i) {
                if (log[i].address == kSequence) seq = i;
                if (log[i].address == kStopClear) stop = i;
            }
            EXPECT_LT(seq, stop);
        } else {
            EXPECT_EQ(vxm_rig_entry_calls(kSequence), 0);
            EXPECT_EQ(vxm_rig_r16(0x10175C), 0x1234u);
            EXPECT_EQ(vxm_rig_r16(0x1013AE), 0x5678u);
        }
    }
}

TEST(NameEntry, TheAlignRoutinesSnapAndLeaveTheirRegisters) {
    struct Case {
        uint32_t entry;
        uint32_t x, y;
        uint32_t x_after, y_after;
        uint32_t d0, d1, d2;
    };
    constexpr uint32_t kKeep = 0xABCD1234;
    // The first entry aligns x, the second y and the third both. In these rows D1's low word is
    // the correction, 0x0400 minus the remainder left in D2 for x or D0 for y. For x = 0x2300 the
    // remainder is 0x0500 and the correction -0x0100, or 0xFF00, giving 0x2200. A remainder of 0,
    // as for y = 0x1200, adds 0x0400, which is why a tie goes to the larger value.
    const Case cases[] = {
        {0x04323C, 0x2300, 0x0700, 0x2200, 0x0700, kKeep, 0xFF00, 0x0500},
        {0x04323C, 0x2200, 0x0700, 0x2200, 0x0700, kKeep, 0xABCD0000, 0x0400},
        {0x043254, 0x2300, 0x0700, 0x2300, 0x0600, 0x0500, 0xABCDFF00, kKeep},
        {0x043254, 0x2300, 0x1200, 0x2300, 0x1600, 0x0000, 0xABCD0400, kKeep},
        {0x04320E, 0x2100, 0x0500, 0x2200, 0x0600, 0x0300, 0xABCD0100, 0x0300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        vxm_rig_reset();
        CPU.a[4] = w_player1;
        place(1, c.x, c.y);
        CPU.d[0] = CPU.d[1] = CPU.d[2] = kKeep;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(vxm_rig_r16(rec(1, 6)), c.x_after);
        EXPECT_EQ(vxm_rig_r16(rec(1, 8)), c.y_after);
        // kKeep in the table means the whole register is untouched. Otherwise only the low word
        // changes and the upper half must still be 0xABCD. D1 is compared by its low word alone.
        EXPECT_EQ(CPU.d[0], c.d0 == kKeep ? kKeep : (kKeep & 0xFFFF0000) | c.d0);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, c.d1 & 0xFFFF);
        EXPECT_EQ(CPU.d[2], c.d2 == kKeep ? kKeep : (kKeep & 0xFFFF0000) | c.d2);
    }
}

TEST(NameEntry, TheSyntheticImageGivesTheScreenItsGridAndItsLetters) {
    const std::vector<uint8_t> image = vxm_test_game_program();
    vxm_rig_reset();
    // Puts the image's own label, grid, character, heading and colour tables where arrange() would
    // place made-up values, which is why this test sets up its memory by hand.
    vxm_test_rom_poke_bytes(0x04326C, std::vector<uint8_t>(image.begin() + 0x04326C, image.begin() + 0x043336));
    vxm_rig_w16(w_rank_names, 0);                      // player 1's name: place 0
    vxm_rig_w16(w_mode_bits, 0x0002);
    vxm_rig_w32(w_sprite_base, kSprites);
    call_until(1, 31);
    const uint32_t tall_a = 0x303E + 2 * 'A';
    EXPECT_EQ(vxm_rig_cell(0x70435C), 0xC8000000u | tall_a);                    // cell 0
    // Row 3 and column 6 by the grid's address rule: 3 x 0x10 back and 6 x 0x400 forward.
    EXPECT_EQ(vxm_rig_cell(0x70435C - 0x30 + 0x1800), 0xC8000000u | (0x303E + 2 * '<'));   // the end cell
    EXPECT_EQ(vxm_rig_cell(0x704470), 0xC0000000u | (0x303E + 2 * '1'));        // "1ST"
    EXPECT_EQ(vxm_rig_cell(0x704188), 0xC0000000u | vxm_test_name_letter_tile('E'));
    EXPECT_EQ(vxm_rig_r32(w_fade + 2 + 4 * 16), 0x04332Cu);                     // the fade-in's source
    // The cursor hasn't moved since set-up, so this selects cell 0. The stored word is the
    // letter's name tile, not the tall tile that the grid shows for the same cell.
    press(1, kB1);
    EXPECT_EQ(vxm_rig_r16(w_rank_names), vxm_test_name_letter_tile('A'));
}
