// The memory viewer and the hexadecimal printers: set-up, the cursor's moves and wraps,
// the address and byte edits under button 3, hold and repeat, the redrawn fields, the
// blinking cursor sprite, the region lookup and names, and the digit, byte and word
// printers with their run-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

// Entry points of the routines under test, called by address through vxm_rig_call. STEP works on
// the record at MV, MOVE takes its position through A0 and REGION takes the record through A6.
constexpr uint32_t STEP = 0x049B24, MOVE = 0x049D64, REGION = 0x049DA2;
constexpr uint32_t DIGIT = 0x04A3F8, BYTE = 0x04A3E8, WORD = 0x04A410;
// MV is the viewer's record, in words unless noted: +0 state, +2 address (long), +6 cursor digit,
// +8 cursor row, +10 and +12 input, +14 hold count, +16 region index. REGIONS is a table of
// 14-byte entries.
constexpr uint32_t MV = 0x10178A, REGIONS = 0x049F88;
constexpr uint32_t kUp = 0x01, kDown = 0x02, kLeft = 0x04, kRight = 0x08, kButton3 = 0x40;

// Digits and letters are not adjacent in the tile set, so 10 and up use a base 7 higher: 9 gives
// 0xC0000039, 10 gives 0xC0000041.
uint32_t digit_tile(uint32_t d) { return d < 10 ? 0xC0000030 + d : 0xC0000037 + d; }

// Entry 0 below 0x100000, work RAM, sprite RAM, then a start above every address.
void plant_regions() {
    // A region's index is its place here, and the tests compare with these indices. Entry 0's
    // start is larger than the next one's, yet addresses below 0x100000 must still find it, so its
    // start cannot serve as a lower bound. The last start ends the search: 0xFFFFFFFE still
    // belongs to entry 2.
    const std::vector<std::pair<uint32_t, std::string>> regions = {
        {0x12345678, "PROGRAM   "}, {0x00100000, "WORK RAM  "}, {0x00400000, "SPRITES   "}, {0xFFFFFFFF, "END       "}};
    for (size_t i = 0; i < regions.size(); ++i) {
        vxm_test_rom_poke32(REGIONS + 14 * (uint32_t)i, regions[i].first);
        // The name follows the 4-byte start and fills the entry's other 10 bytes, so every planted
        // name has to be padded to exactly 10 characters.
        for (uint32_t c = 0; c < 10; ++c) vxm_test_rom_poke8(REGIONS + 14 * (uint32_t)i + 4 + c, (uint8_t)regions[i].second[c]);
    }
}

// The table is planted after the reset, and the sprite pointer begins at the base, so one cursor
// sprite of 16 bytes leaves the pointer at 0x404010 and a hidden cursor leaves it at 0x404000.
void setup() {
    vxm_rig_reset();
    plant_regions();
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000);
}

// A viewer already set up: address, cursor, the input word of the last step.
void set_viewer(uint32_t address, uint32_t x, uint32_t y, uint32_t input = 0, uint32_t hold = 0) {
    // The high byte 0x80 marks the record as set up, so the next step keeps these values instead
    // of initialising them. With the default input of 0, whatever that step presses counts as new.
    vxm_rig_w16(MV + 0, 0x8000);
    vxm_rig_w32(MV + 2, address);
    vxm_rig_w16(MV + 6, x);
    vxm_rig_w16(MV + 8, y);
    vxm_rig_w16(MV + 10, input);
    vxm_rig_w16(MV + 12, input);
    vxm_rig_w16(MV + 14, hold);
}

// One step with player 2's controls `pressed` (active high).
void step(uint32_t pressed) {
    // The latch is active low, hence the complement: Up alone (0x01) is stored as 0xFFFE. The
    // first word, all ones, leaves the other controls unpressed.
    vxm_input_latch_set(0xFFFF, (uint16_t)~pressed);
    ASSERT_EQ(vxm_rig_call(STEP), 0);
}

uint32_t address() { return vxm_rig_r32(MV + 2); }
uint32_t cursor_x() { return vxm_rig_r16(MV + 6); }
uint32_t cursor_y() { return vxm_rig_r16(MV + 8); }

// Checks the digits from the most significant on, each 256 bytes after the one before: 0x04 in two
// digits at 0x704718 expects 0 there and 4 at 0x704818.
void expect_hex(uint32_t cell, uint32_t value, int digits) {
    for (int i = 0; i < digits; ++i) {
        const uint32_t d = (value >> (4 * (digits - 1 - i))) & 15;
        EXPECT_EQ(vxm_rig_cell(cell + 256 * (uint32_t)i), digit_tile(d)) << "digit " << i << " of " << std::hex << value;
    }
}

}  // namespace

// State 0 makes the step initialise the record first. The cases put one address below 0x100000,
// which is replaced, and one exactly on it, which is kept.
TEST(MemoryViewer, SetUpMovesLowAddressesToWorkRam) {
    struct Case {
        uint32_t given, shown;
        uint32_t region;
        char first, last;   // the region name's first and last characters
    };
    const Case cases[] = {{0x0000FFFE, 0x0010126E, 1, 'W', ' '}, {0x00100000, 0x00100000, 1, 'W', ' '},
                          {0x00408000, 0x00408000, 2, 'S', ' '}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        setup();
        vxm_rig_w16(MV, 0);
        vxm_rig_w32(MV + 2, c.given);
        // Fills every word from +6 to +16 with a value no check expects, so a field that set-up or
        // the step fails to write shows up.
        for (uint32_t i = 6; i < 18; i += 2) vxm_rig_w16(MV + i, 0x5555);
        vxm_rig_w16(w_frame_count, 0x0008);   // cursor hidden
        step(0);
        EXPECT_EQ(vxm_rig_r8(MV), 0x80u);
        EXPECT_EQ(vxm_rig_r8(MV + 1), 0u);
        EXPECT_EQ(address(), c.shown);
        EXPECT_EQ(cursor_x(), 0u);
        EXPECT_EQ(cursor_y(), 0u);
        EXPECT_EQ(vxm_rig_r16(MV + 12), 0u);
        EXPECT_EQ(vxm_rig_r16(MV + 14), 1u);   // cleared, then this step's unchanged input counts
        EXPECT_EQ(vxm_rig_r16(MV + 16), c.region);
        expect_hex(0x70411C, c.shown, 8);
        // Adding the character carries into the upper half: W (0x57) gives 0xC3200037 and a space
        // (0x20) gives 0xC3200000. The tenth character lies 9 * 256 bytes after the first, at
        // 0x704A20.
        EXPECT_EQ(vxm_rig_cell(0x704120), 0xC31FFFE0u + (uint32_t)c.first);
        EXPECT_EQ(vxm_rig_cell(0x704A20), 0xC31FFFE0u + (uint32_t)c.last);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), 0x404000u);
        EXPECT_EQ(CPU.a[6], MV);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(MemoryViewer, WindowRowsAndRowLabels) {
    setup();
    // 32 different values, so a byte shown in the wrong row or column cannot match by chance.
    for (uint32_t i = 0; i < 32; ++i) vxm_rig_w8(0x1012FC + i, 0xA0 + i);
    set_viewer(0x001012FC, 0, 0);
    vxm_rig_w16(w_frame_count, 0x0008);
    step(0);
    expect_hex(0x70411C, 0x001012FC, 8);
    for (uint32_t k = 0; k < 4; ++k)
        for (uint32_t j = 0; j < 8; ++j) {
            SCOPED_TRACE(8 * k + j);
            // Rows lie 4 bytes apart downwards and each byte takes two columns, with one blank
            // column before byte 4. Row 1, byte 4 therefore starts at 0x704A18 + 256 * 9 =
            // 0x705318.
            const uint32_t cell = 0x704A1C - 4 * k + 256 * (2 * j + (j >= 4 ? 1 : 0));
            expect_hex(cell, 0xA0 + 8 * k + j, 2);
        }
    // The empty cell in the middle of a row is left alone.
    EXPECT_EQ(vxm_rig_cell(0x704A1C + 256 * 8), 0u);
    // Rows 1 to 3 are labelled with the low byte of their address, under the last two address
    // digits. From 0x1012FC the first carries past the byte: 0x1012FC + 8 = 0x101304, shown as 04.
    expect_hex(0x704718, 0x04, 2);
    expect_hex(0x704714, 0x0C, 2);
    expect_hex(0x704710, 0x14, 2);
}

// Digits 0 to 7 are the address and exist on row 0 only; 8 to 23 are the two digits of each of a
// row's 8 bytes. A move that ends on an address digit must therefore also force row 0, as from
// digit 23 of row 2 to digit 0.
TEST(MemoryViewer, CursorMovesWrapsAndSprite) {
    struct Case {
        const char* what;
        uint32_t x, y, pressed;
        uint32_t want_x, want_y;
    };
    const Case cases[] = {
        {"left from digit 0", 0, 0, kLeft, 23, 0},
        {"right from digit 23", 23, 2, kRight, 0, 0},
        {"up from row 0", 10, 0, kUp, 10, 3},
        {"down from row 3", 10, 3, kDown, 10, 0},
        {"left onto digit 7 leaves row 2 for row 0", 8, 2, kLeft, 7, 0},
        {"up on an address digit stays on row 0", 3, 0, kUp, 3, 0},
        {"right and down together", 15, 1, kRight | kDown, 16, 2},
        {"nothing pressed", 12, 1, 0, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        set_viewer(0x00100000, c.x, c.y);
        // Entry tracing has to be on before the step, since the count of REGION calls below comes
        // from it. A plain cursor move must not look the region up again.
        vxm_rig_trace_entries(true);
        step(c.pressed);
        EXPECT_EQ(cursor_x(), c.want_x);
        EXPECT_EQ(cursor_y(), c.want_y);
        EXPECT_EQ(address(), 0x00100000u);
        EXPECT_EQ(vxm_rig_entry_calls(REGION), 0);
        // The cursor sprite at x = 52 - 8 row, y = 8 (digit + g) + 4, g = digit / 8.
        ASSERT_EQ(vxm_rig_r32(w_sprite_ptr), 0x404010u);
        const VxmRigSprite s = vxm_rig_sprite(1, 0);
        EXPECT_EQ(s.word[0], 0x0030);
        EXPECT_EQ(s.word[1], 0x0400);
        EXPECT_EQ(s.word[2], 52 - 8 * c.want_y);
        // Each group of 8 digits is followed by a blank column: digit 7 stands at 60 but digit 8
        // at 8 * (8 + 1) + 4 = 76.
        EXPECT_EQ(s.word[3], 8 * (c.want_x + c.want_x / 8) + 4);
        EXPECT_EQ(s.word[4], 0x0101);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

// The frames sit on both sides of each change: shown at 7, hidden from 8 to 15, shown again at 16.
// A hidden cursor adds no sprite, so the pointer stays at the base.
TEST(MemoryViewer, CursorSpriteBlinksWithBitThreeOfTheFrameCounter) {
    for (uint32_t frame : {0x0007u, 0x0008u, 0x000Fu, 0x0010u}) {
        SCOPED_TRACE(frame);
        setup();
        set_viewer(0x00100000, 0, 0);
        vxm_rig_w16(w_frame_count, frame);
        step(0);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), (frame & 8) ? 0x404000u : 0x404010u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

// Digit n changes the address by 1 << 4 * (7 - n), except digit 7, which changes it by 2 so that
// an even address stays even. The sum wraps at 32 bits: 0x00100000 - 0x01000000 = 0xFF100000.
TEST(MemoryViewer, ButtonThreeEditsTheAddress) {
    struct Case {
        const char* what;
        uint32_t x, pressed, want;
    };
    const Case cases[] = {
        {"up on digit 0", 0, kUp, 0x10100000},
        {"up on digit 6", 6, kUp, 0x00100010},
        {"up on digit 7 steps twice", 7, kUp, 0x00100002},
        {"down on digit 7", 7, kDown, 0x000FFFFE},
        {"down on digit 1", 1, kDown, 0xFF100000},
        {"up and down together", 6, kUp | kDown, 0x00100000},
        {"left and right do nothing", 3, kLeft | kRight, 0x00100000},
        {"button 3 alone", 2, 0, 0x00100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        set_viewer(0x00100000, c.x, 0);
        vxm_rig_trace_entries(true);
        step(kButton3 | c.pressed);
        EXPECT_EQ(address(), c.want);
        EXPECT_EQ(cursor_x(), c.x);
        EXPECT_EQ(vxm_rig_entry_calls(REGION), 1);   // redrawn in every step of this state
        // The index follows from the planted starts: 0x000FFFFE falls back to entry 0, and the
        // wrapped 0xFF100000 is in entry 2.
        EXPECT_EQ(vxm_rig_r16(MV + 16), c.want >= 0x00400000 ? 2u : c.want >= 0x00100000 ? 1u : 0u);
        expect_hex(0x70411C, c.want, 8);
    }
}

// The byte is address + 8 * row + (digit - 8) / 2; even digits change it by 0x10, odd ones by 1.
// Row 2, digit 13 gives 0x100000 + 16 + 2 = 0x100012, low digit. Carries stay inside the byte:
// 0xF3 + 0x10 leaves 0x03.
TEST(MemoryViewer, ButtonThreeEditsTheByteUnderTheCursor) {
    struct Case {
        const char* what;
        uint32_t x, y, pressed;
        uint32_t target, before, after;
    };
    const Case cases[] = {
        {"high digit of 0xF3 up", 8, 0, kUp, 0x100000, 0xF3, 0x03},
        {"low digit of 0x0F up carries", 9, 0, kUp, 0x100000, 0x0F, 0x10},
        {"low digit of 0x00 down borrows", 9, 0, kDown, 0x100000, 0x00, 0xFF},
        {"high digit of 0x05 down", 10, 0, kDown, 0x100001, 0x05, 0xF5},
        {"row 2, digit 13: byte 2 of the row", 13, 2, kUp, 0x100012, 0x41, 0x42},
        {"row 3, digit 23: the last byte", 23, 3, kUp, 0x10001F, 0xFF, 0x00},
        {"up and down together", 8, 1, kUp | kDown, 0x100008, 0x77, 0x77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup();
        set_viewer(0x00100000, c.x, c.y);
        vxm_rig_w8(c.target, c.before);
        // Marked neighbours reveal an edit that is wider than a byte or carries out of it.
        vxm_rig_w8(c.target - 1, 0x5A);
        vxm_rig_w8(c.target + 1, 0x5A);
        vxm_rig_trace_entries(true);
        step(kButton3 | c.pressed);
        EXPECT_EQ(vxm_rig_r8(c.target), c.after);
        // The byte before 0x100000 lies below the region planted as work RAM, so its mark is not
        // checked.
        if (c.target != 0x100000) {
            EXPECT_EQ(vxm_rig_r8(c.target - 1), 0x5Au);
        }
        EXPECT_EQ(vxm_rig_r8(c.target + 1), 0x5Au);
        EXPECT_EQ(address(), 0x00100000u);
        EXPECT_EQ(cursor_x(), c.x);
        EXPECT_EQ(cursor_y(), c.y);
        EXPECT_EQ(vxm_rig_entry_calls(REGION), 0);
    }
}

TEST(MemoryViewer, HeldInputRepeatsOnEvenFramesAfterThirtySteps) {
    setup();
    set_viewer(0x00100000, 6, 0);   // address digit 6: +0x10 a press
    const uint32_t held = kButton3 | kUp;
    uint32_t frame = 1;
    // Each call is one frame: the counter is written before the step, then advanced, so the first
    // press falls on frame 1 and the repeats can be matched to even and odd frames.
    auto run = [&](uint32_t pressed) {
        vxm_rig_w16(w_frame_count, frame++);
        step(pressed);
    };
    run(held);
    EXPECT_EQ(address(), 0x00100010u);
    EXPECT_EQ(vxm_rig_r16(MV + 14), 0u);
    // These are frames 2 to 31. The even ones among them must not repeat the edit, because the
    // count has not yet reached 30 when the step begins.
    for (uint32_t k = 1; k <= 30; ++k) {
        run(held);
        EXPECT_EQ(vxm_rig_r16(MV + 14), k);
    }
    EXPECT_EQ(address(), 0x00100010u);
    // From now on: again in every even frame (frame 32, 34), not in odd ones.
    run(held);   // frame 32
    EXPECT_EQ(address(), 0x00100020u);
    run(held);   // frame 33
    EXPECT_EQ(address(), 0x00100020u);
    run(held);   // frame 34
    EXPECT_EQ(address(), 0x00100030u);
    // The count stops at 30 and does not grow while repeating, so holding on keeps the repeat
    // going.
    EXPECT_EQ(vxm_rig_r16(MV + 14), 30u);
    // Start and coin are no presses but any change of the word starts the count anew.
    run(held | 0x1000);
    // Up and button 3 were already down in the previous word, so the added bit restarts the count
    // without another edit. The next step is on even frame 36 but again too early to repeat.
    EXPECT_EQ(vxm_rig_r16(MV + 14), 0u);
    EXPECT_EQ(address(), 0x00100030u);
    run(held | 0x1000);
    EXPECT_EQ(vxm_rig_r16(MV + 14), 1u);
    run(held | 0x3000);
    EXPECT_EQ(vxm_rig_r16(MV + 14), 0u);
    EXPECT_EQ(address(), 0x00100030u);
}

// Addresses on each start and just below it pin the comparison: a region includes its own start
// and ends one before the next.
TEST(MemoryViewer, RegionLookupAndName) {
    struct Case {
        uint32_t address, region;
        const char* name;
    };
    const Case cases[] = {
        {0x00000000, 0, "PROGRAM   "}, {0x000FFFFF, 0, "PROGRAM   "}, {0x00100000, 1, "WORK RAM  "},
        {0x003FFFFF, 1, "WORK RAM  "}, {0x00400000, 2, "SPRITES   "}, {0xFFFFFFFE, 2, "SPRITES   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        setup();
        vxm_rig_w32(MV + 2, c.address);
        // Distinct register values let the checks below tell which ones REGION leaves alone. A7 is
        // not seeded because it is the live stack pointer, and A6 is then set to the record the
        // routine reads.
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0x01010101u * (uint32_t)i;
        for (int i = 0; i < 7; ++i) CPU.a[i] = 0x0A0A0000u + (uint32_t)i;
        CPU.a[6] = MV;
        ASSERT_EQ(vxm_rig_call(REGION), 0);
        EXPECT_EQ(vxm_rig_r16(MV + 16), c.region);
        for (uint32_t i = 0; i < 10; ++i)
            EXPECT_EQ(vxm_rig_cell(0x704120 + 256 * i), 0xC31FFFE0u + (uint32_t)c.name[i]) << i;
        // D1 returns the index as a full long: its seeded upper half must be gone. D0, D2, D3, D5,
        // A0 and A1 are not compared, so callers cannot count on them from this test.
        EXPECT_EQ(CPU.d[1], c.region);
        for (int i : {4, 6, 7}) EXPECT_EQ(CPU.d[i], 0x01010101u * (uint32_t)i);
        for (int i = 2; i < 6; ++i) EXPECT_EQ(CPU.a[i], 0x0A0A0000u + (uint32_t)i);
        EXPECT_EQ(CPU.a[6], MV);
    }
}

// A direction counts only if it is set in D0 and clear in D1: Right and Down now with Down before
// moves right only, to (6, 5). Bits 4 to 7 move nothing.
TEST(MemoryViewer, CursorMoverActsOnNewPressesOnly) {
    struct Case {
        uint32_t now, before;
        uint32_t want_x, want_y;   // from (5, 5)
    };
    const Case cases[] = {
        {kUp, 0, 5, 4},           {kDown, 0, 5, 6},          {kLeft, 0, 4, 5},
        {kRight, 0, 6, 5},        {kUp | kLeft, 0, 4, 4},    {kRight | kDown, kDown, 6, 5},
        {0x0F, 0x0F, 5, 5},       {0xF0, 0, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now * 256 + c.before);
        setup();
        vxm_rig_w16(0x100100, 5);
        vxm_rig_w16(0x100102, 5);
        CPU.a[0] = 0x100100;
        // The upper halves are filled to check that both input registers come back whole, not just
        // their low words.
        CPU.d[0] = 0xABCD0000 | c.now;
        CPU.d[1] = 0x12340000 | c.before;
        ASSERT_EQ(vxm_rig_call(MOVE), 0);
        EXPECT_EQ(vxm_rig_r16(0x100100), c.want_x);
        EXPECT_EQ(vxm_rig_r16(0x100102), c.want_y);
        EXPECT_EQ(CPU.d[0], 0xABCD0000u | c.now);
        EXPECT_EQ(CPU.d[1], 0x12340000u | c.before);
        EXPECT_EQ(CPU.a[0], 0x100100u);
    }
    // No bounds: left from 0 gives 0xFFFF.
    setup();
    // A0 points at the x word with y right after it. The wraps from 0 to 23 are thus the step's
    // work, not this routine's.
    CPU.a[0] = 0x100100;
    CPU.d[0] = kLeft;
    CPU.d[1] = 0;
    ASSERT_EQ(vxm_rig_call(MOVE), 0);
    EXPECT_EQ(vxm_rig_r16(0x100100), 0xFFFFu);
}

TEST(HexPrinters, DigitByteAndWord) {
    struct Case {
        uint32_t entry, value;
        std::vector<uint32_t> tiles;
        // How far A0 moves: it ends on the last digit's cell, not past it, so a word of four
        // digits advances it by 3 * 256 = 768.
        uint32_t a0_step;
    };
    const Case cases[] = {
        {DIGIT, 10, {0xC0000041}, 0},
        {DIGIT, 9, {0xC0000039}, 0},
        {DIGIT, 0, {0xC0000030}, 0},
        {DIGIT, 15, {0xC0000046}, 0},
        {BYTE, 0x5A, {0xC0000035, 0xC0000041}, 256},
        {BYTE, 0xF0, {0xC0000046, 0xC0000030}, 256},
        {WORD, 0x12AB, {0xC0000031, 0xC0000032, 0xC0000041, 0xC0000042}, 768},
        {WORD, 0xFE09, {0xC0000046, 0xC0000045, 0xC0000030, 0xC0000039}, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry * 0x10000 + c.value);
        setup();
        CPU.a[0] = 0x704400;
        CPU.d[0] = c.value;
        CPU.d[1] = 0x11110000;
        CPU.d[2] = 0x22220000;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        for (size_t i = 0; i < c.tiles.size(); ++i)
            EXPECT_EQ(vxm_rig_cell(0x704400 + 256 * (uint32_t)i), c.tiles[i]) << i;
        EXPECT_EQ(CPU.a[0], 0x704400u + c.a0_step);
        // D0 is not preserved: it ends as the tile of the last digit printed.
        EXPECT_EQ(CPU.d[0], c.tiles.back());
        if (c.entry == BYTE) {
            EXPECT_EQ(CPU.d[1], 0x11110000u | c.value);
        }
        if (c.entry == WORD) {
            // The word printer keeps the whole word in D2 while the byte printer uses D1, which
            // ends with the low byte: 0x12AB leaves 0xAB in D1 and 0x12AB in D2.
            EXPECT_EQ(CPU.d[1], 0x11110000u | (c.value & 0xFF));
            EXPECT_EQ(CPU.d[2], 0x22220000u | c.value);
        }
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(HexPrinters, EachRunsIntoTheNextWithoutAPush) {
    setup();
    CPU.a[0] = 0x704400;
    CPU.d[0] = 0x12AB;
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_call(WORD), 0);
    // word: BSR byte (pushed), then the byte printer again by a branch (nothing pushed);
    // each byte printer: BSR digit, then runs into the digit printer.
    std::vector<std::pair<uint32_t, uint32_t>> entries;   // address, A7 at entry
    // A7 at entry separates calls from run-ins: a BSR lowers it by 4, a branch or fall-through
    // does not. The last digit is entered at 0x10FFFC, the same as the word printer, so its return
    // goes straight to the word printer's caller.
    for (const VxmRigCall& e : vxm_rig_entry_log()) entries.push_back({e.address, e.a[7]});
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {WORD, 0x10FFFC},  {BYTE, 0x10FFF8},  {DIGIT, 0x10FFF4}, {DIGIT, 0x10FFF8},
        {BYTE, 0x10FFFC},  {DIGIT, 0x10FFF8}, {DIGIT, 0x10FFFC},
    };
    EXPECT_EQ(entries, want);
    // The first return addresses lie 6 bytes into the calling printer: 0x04A410 + 6 for the byte
    // printer and 0x04A3E8 + 6 for the digit printer.
    EXPECT_EQ(vxm_rig_returns_of(BYTE).front(), 0x04A416u);
    EXPECT_EQ(vxm_rig_returns_of(DIGIT).front(), 0x04A3EEu);
}
