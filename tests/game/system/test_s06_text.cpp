// Message printing against a planted message table: where each printer puts its tiles,
// the registers it gives back, its costs, the typed printer's frames, and the captions.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t PRINT = 0x057846, PRINT_TALL = 0x05787E, PRINT_TYPED = 0x057988;
constexpr uint32_t PRINT_18_19 = 0x057760, CAPTIONS = 0x057726;
constexpr uint32_t TEXTS = 0x0F0000;   // free program ROM for the planted texts

uint32_t tx(uint32_t row, uint32_t column) { return 0x704000 + row * 256 + column * 4; }

// Message n: attribute, cell offset, and its text (0x5C added at the end) at its own
// 256 bytes of ROM.
void plant(uint32_t n, uint32_t attr, uint32_t cell_offset, std::vector<uint8_t> text) {
    const uint32_t at = TEXTS + 256 * n;
    text.push_back(0x5C);
    vxm_test_rom_poke16(MessageTable + 8 * n, attr);
    vxm_test_rom_poke16(MessageTable + 8 * n + 2, cell_offset);
    vxm_test_rom_poke32(MessageTable + 8 * n + 4, at);
    vxm_test_rom_poke_bytes(at, text);
}

int text_layer_writes;
void count_text_writes(uint32_t address, int, uint32_t) {
    if (address >= 0x700000 && address < 0x710000) ++text_layer_writes;
}

uint32_t watched_entry;
void watched_call() {
    vxm_bus_set_write_watch(count_text_writes);
    vxm_dispatch(watched_entry);
    vxm_bus_set_write_watch(nullptr);
}
int call_counting_text_writes(uint32_t entry) {
    text_layer_writes = 0;
    watched_entry = entry;
    const int code = vxm_rig_call_fn(watched_call);
    vxm_bus_set_write_watch(nullptr);
    return code;
}

// The vertical-blank part of the interrupt handler that the frame end waits for.
void vblank_handler() {
    RC_CYC(16); (void)RW(0x800004);
    RC_CYC(20); WB(w_vblank_flag, 0xFF);
    vxm_rte_op();
}

// A rig whose frame end completes one frame per wait: the handler above, and a sprite
// list with one entry left to park.
void reset_with_frames() {
    vxm_rig_reset();
    vxm_test_override(0x000622, vblank_handler);
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000 + 0x3FE0);
}

void seed_registers() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x0A0A0000u + 0x100u * (uint32_t)i;
}

// Costs: plain 182 + 58 per character; tall 234 + 130 per character; typed as tall plus
// its SUBQ (8) and, per character, the push, MOVEQ, BSR and pop around the wait (46).
uint64_t plain_cost(int chars) { return 182 + 58 * (uint64_t)chars; }
uint64_t tall_cost(int chars) { return 234 + 130 * (uint64_t)chars; }

}  // namespace

TEST(TextPrint, PlainPrinterTakesTheMessageFromD0sLowByteAndKeepsD0AndA1) {
    vxm_rig_reset();
    plant(5, 0x1234, 0x0A10, {'A', 0x00, 0xFF});   // row 10, column 4
    plant(1, 0x4321, 0x0000, {'Z'});
    vxm_rig_w32(tx(13, 4), 0xDEADBEEF);
    seed_registers();
    CPU.d[0] = 0x0105;
    ASSERT_EQ(vxm_rig_call(PRINT), 0);
    EXPECT_EQ(vxm_rig_text_cell(10, 4), 0x12340041u);
    EXPECT_EQ(vxm_rig_text_cell(11, 4), 0x12340000u);
    EXPECT_EQ(vxm_rig_text_cell(12, 4), 0x123400FFu);
    EXPECT_EQ(vxm_rig_text_cell(13, 4), 0xDEADBEEFu);
    EXPECT_EQ(vxm_rig_text_cell(0, 0), 0u);   // message 1 stays unprinted
    EXPECT_EQ(CPU.d[0], 0x0105u);
    EXPECT_EQ(CPU.a[0], tx(10, 4) + 3 * 256);
    EXPECT_EQ(CPU.a[1], 0x0A0A0100u);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1)) << "D" << i;
    EXPECT_EQ(CPU.a[7], 0x110000u);
    EXPECT_EQ(CPU.cycles, plain_cost(3));
    EXPECT_EQ(CPU.boundary_count, 3u);   // one check point a character
}

TEST(TextPrint, NegativeCellOffsetReachesTheMirrorBelowTheMapAndRunsOnWithoutWrap) {
    vxm_rig_reset();
    plant(2, 0x0100, 0xFF00, {'x', 'y'});   // 0x704000 - 256: row 63, column 0 of the mirror
    CPU.d[0] = 2;
    ASSERT_EQ(vxm_rig_call(PRINT), 0);
    EXPECT_EQ(vxm_rig_text_cell(63, 0), 0x01000078u);
    EXPECT_EQ(vxm_rig_text_cell(0, 0), 0x01000079u);
    EXPECT_EQ(CPU.a[0], 0x704100u);
}

TEST(TextPrint, TextStartingWithTheTerminatorWritesNothing) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t a0;     // the entry's cell, 8 bytes lower for the typed printer
        uint64_t cycles;
    };
    const Case cases[] = {
        {"plain", PRINT, tx(20, 10), plain_cost(0)},
        {"tall", PRINT_TALL, tx(20, 10), tall_cost(0)},
        {"typed", PRINT_TYPED, tx(20, 8), tall_cost(0) + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_with_frames();
        plant(0x30, 0x5555, 0x1428, {});
        vxm_test_rom_poke8(TEXTS + 256 * 0x30 + 1, 'Q');   // after the terminator, never printed
        CPU.d[0] = 0x30;
        ASSERT_EQ(call_counting_text_writes(c.entry), 0);
        EXPECT_EQ(text_layer_writes, 0);
        EXPECT_EQ(CPU.a[0], c.a0);
        EXPECT_EQ(CPU.d[0], 0x30u);
        EXPECT_EQ(CPU.cycles, c.cycles);
        EXPECT_EQ(vxm_rig.frames, 0);
    }
}

TEST(TextPrint, TallCharactersAreTwoTilesWithTheLowerHalfOneColumnLower) {
    struct Case {
        const char* what;
        uint32_t cell_offset;
        std::vector<uint8_t> text;
        std::vector<std::pair<uint32_t, uint32_t>> cells;   // address, tile long
        uint32_t a0;
    };
    const Case cases[] = {
        {"row 31, column 4: byte 0 gives tiles 64 and 65", 0x1F10, {0x00, 'A'},
         {{tx(31, 4), 0x77000040}, {tx(31, 3), 0x77000041},
          {tx(32, 4), 0x770000C2}, {tx(32, 3), 0x770000C3}},
         tx(33, 4)},
        {"column 0: the lower half in column 63 of the same row", 0x0500, {'B'},
         {{tx(5, 0), 0x770000C4}, {tx(5, 63), 0x770000C5}}, tx(6, 0)},
        {"byte 0xFF", 0x0208, {0xFF}, {{tx(2, 2), 0x7700023E}, {tx(2, 1), 0x7700023F}}, tx(3, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        plant(5, 0x7700, c.cell_offset, c.text);
        seed_registers();
        CPU.d[0] = 0x0105;
        ASSERT_EQ(call_counting_text_writes(PRINT_TALL), 0);
        EXPECT_EQ(text_layer_writes, 4 * (int)c.text.size());   // two longs, two words each
        for (auto& [address, tile] : c.cells) EXPECT_EQ(vxm_rig_cell(address), tile) << std::hex << address;
        EXPECT_EQ(CPU.a[0], c.a0);
        EXPECT_EQ(CPU.d[0], 0x0105u);
        for (int i = 1; i < 4; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1)) << "D" << i;
        EXPECT_EQ(CPU.a[1], 0x0A0A0100u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        EXPECT_EQ(CPU.cycles, tall_cost((int)c.text.size()));
    }
}

namespace {
int shown_at_frame[64];
void record_shown() {
    // Upper halves of the typed message, column 63 of rows 9-18.
    int shown = 0;
    for (int row = 9; row <= 18; ++row) shown += vxm_rig_text_cell(row, 63) != 0;
    shown_at_frame[vxm_rig.frames] = shown;
}
}  // namespace

TEST(TextPrint, TypedPrinterStartsEightBytesLowerAndShowsACharacterEveryThreeFrames) {
    reset_with_frames();
    // Row 10, column 1: the typed text starts in row 9, column 63, the lower halves in
    // column 62 of the same rows.
    plant(5, 0x2200, 0x0A04, {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'});
    vxm_rig.on_frame = record_shown;
    seed_registers();
    CPU.d[0] = 0x0105;
    ASSERT_EQ(vxm_rig_call(PRINT_TYPED), 0);
    EXPECT_EQ(vxm_rig.frames, 30);
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(shown_at_frame[k], (k - 1) / 3 + 1) << "frame " << k;
    for (uint32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(vxm_rig_text_cell(9 + (int)i, 63), 0x22000000u + 2 * ('0' + i) + 64) << i;
        EXPECT_EQ(vxm_rig_text_cell(9 + (int)i, 62), 0x22000000u + 2 * ('0' + i) + 65) << i;
        EXPECT_EQ(vxm_rig_text_cell(10 + (int)i, 1), 0u) << i;   // nothing at the entry's own cells
    }
    EXPECT_EQ(CPU.a[0], tx(9, 63) + 10 * 256);
    EXPECT_EQ(CPU.d[0], 0x0105u);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1)) << "D" << i;
    EXPECT_EQ(CPU.a[1], 0x0A0A0100u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
    EXPECT_EQ(CPU.shadow_top, 0);
}

TEST(TextPrint, TypedPrinterFromRowZeroColumnOneStartsInRowSixtyThreeThroughTheMirror) {
    reset_with_frames();
    plant(7, 0x2200, 0x0004, {'a', 'b'});
    CPU.d[0] = 7;
    ASSERT_EQ(vxm_rig_call(PRINT_TYPED), 0);
    EXPECT_EQ(vxm_rig.frames, 6);
    EXPECT_EQ(vxm_rig_text_cell(63, 63), 0x22000000u + 2 * 'a' + 64);
    EXPECT_EQ(vxm_rig_text_cell(63, 62), 0x22000000u + 2 * 'a' + 65);
    EXPECT_EQ(vxm_rig_text_cell(0, 63), 0x22000000u + 2 * 'b' + 64);
    EXPECT_EQ(vxm_rig_text_cell(0, 62), 0x22000000u + 2 * 'b' + 65);
    EXPECT_EQ(CPU.a[0], 0x703FFCu + 2 * 256);
}

TEST(TextPrint, BootLinesTypeMessages18And19InTurn) {
    reset_with_frames();
    plant(0x18, 0x0300, 0x0820, {'A', 'B', 'C'});
    plant(0x19, 0x0300, 0x0830, {'D', 'E', 'F', 'G'});
    CPU.d[0] = 0xABCD7777;
    ASSERT_EQ(vxm_rig_call(PRINT_18_19), 0);
    EXPECT_EQ(vxm_rig.frames, 3 * (3 + 4));
    EXPECT_EQ(CPU.d[0], 0xABCD0019u);
    EXPECT_EQ(CPU.a[0], tx(8, 10) + 4 * 256);   // message 0x19 starts at row 8, column 10
    EXPECT_EQ(vxm_rig_text_cell(8, 6), 0x03000000u + 2 * 'A' + 64);
    EXPECT_EQ(vxm_rig_text_cell(10, 6), 0x03000000u + 2 * 'C' + 64);
    EXPECT_EQ(vxm_rig_text_cell(11, 10), 0x03000000u + 2 * 'G' + 64);
    EXPECT_EQ(CPU.a[7], 0x110000u);
    EXPECT_EQ(CPU.shadow_top, 0);
}

TEST(TextPrint, CaptionsPrintTheFirstAlwaysAndStopAtAZeroByte) {
    struct Case {
        const char* what;
        std::vector<uint8_t> list;
        std::vector<uint32_t> printed;
        uint32_t bytes_read;
        uint32_t last_byte;
        uint64_t own_cycles;   // without the block walk and the prints
    };
    // Own costs: the set-up and JSR (48), the first caption (44), each further byte read
    // (8) with its BEQ (10 taken; else 8 and a JSR of 20), the RTS (16).
    const Case cases[] = {
        {"5, 0, 9: message 5 only, the 9 never read", {5, 0, 9}, {5}, 2, 0, 48 + 44 + (8 + 10) + 16},
        {"0, 7, 0: messages 0 and 7", {0, 7, 0}, {0, 7}, 3, 0, 48 + 44 + (8 + 8 + 20) + (8 + 10) + 16},
        {"3, 4, 5: all three", {3, 4, 5}, {3, 4, 5}, 3, 5, 48 + 44 + 2 * (8 + 8 + 20) + 16},
    };
    const uint32_t messages[] = {0, 3, 4, 5, 7, 9};
    // The cost of the block walk that comes first (0x0E000008, D2 = 6, D3 = 1).
    vxm_rig_reset();
    CPU.d[0] = 0x0E000008;
    CPU.d[2] = 6;
    CPU.d[3] = 1;
    ASSERT_EQ(vxm_rig_call(0x0573F2), 0);
    const uint64_t walk = CPU.cycles;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        for (uint32_t m : messages) plant(m, 0x4400 + m, 0x0200 * m + 0x20, {(uint8_t)('a' + m)});
        vxm_test_rom_poke_bytes(CaptionList, c.list);
        seed_registers();
        ASSERT_EQ(vxm_rig_call(CAPTIONS), 0);
        for (uint32_t m : messages) {
            bool expected = false;
            for (uint32_t p : c.printed) expected |= p == m;
            const uint32_t tile = ((0x4400 + m) << 16) | (2 * ('a' + m) + 64);
            EXPECT_EQ(vxm_rig_text_cell(2 * (int)m, 8), expected ? tile : 0u) << "message " << m;
        }
        EXPECT_EQ(CPU.d[0], 0x0E000000u | c.last_byte);
        EXPECT_EQ(CPU.d[1], 0u);
        EXPECT_EQ(CPU.d[2], 6u);
        EXPECT_EQ(CPU.d[3], 0x0000FFFFu);
        EXPECT_EQ(CPU.d[7], 0x88888888u);
        EXPECT_EQ(CPU.a[1], CaptionList + c.bytes_read);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        EXPECT_EQ(CPU.cycles, c.own_cycles + walk + tall_cost(1) * c.printed.size());
    }
}

namespace {
struct TallCheck {
    uint32_t loop_pc, flags, d0;
};
std::vector<TallCheck> tall_checks;
void record_tall_check() {
    tall_checks.push_back({CPU.loop_pc, vxm_sr_word() & 0x1F, CPU.d[0]});
    CPU.next_frame_cycle = CPU.cycles + 1;
}
}  // namespace

// The flags the tall printer leaves where they are read: at the check point of its loop's
// BRA, N and Z of the last cell stored (attribute and tile code, V and C clear) and X
// clear from the ADD.W of the lower half's row and column; at the end the CMPI's Z, set
// by the terminator. X is clear also with no character: the lookup's LSL.W #3 of the
// message number's byte shifts a clear bit out.
TEST(TextPrint, TallPrinterLeavesTheLastStoresFlagsAtItsCheckPointsAndTheTerminatorsAtTheEnd) {
    struct Case {
        uint32_t attr;
        std::vector<uint8_t> text;
        uint32_t at_check;   // X N Z V C at each BRA's check point
        uint32_t at_end;
    };
    const Case cases[] = {
        {0x8123, {0x01, 0x10}, 0x08, 0x04},
        {0x0123, {0x7F}, 0x00, 0x04},
        {0x0123, {}, 0, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attr);
        vxm_rig_reset();
        plant(3, c.attr, 0x0208, c.text);
        CPU.d[0] = 3;
        CPU.flag_x = 1;
        CPU.flag_c = 1;
        tall_checks.clear();
        vxm_test_frame_hook = record_tall_check;
        CPU.next_frame_cycle = CPU.cycle_limit = CPU.cycles + 1;
        ASSERT_EQ(vxm_rig_call(PRINT_TALL), 0);
        ASSERT_EQ(tall_checks.size(), c.text.size());
        for (size_t i = 0; i < c.text.size(); ++i) {
            EXPECT_EQ(tall_checks[i].loop_pc, 0x0578CEu);
            EXPECT_EQ(tall_checks[i].flags, c.at_check) << i;
            EXPECT_EQ(tall_checks[i].d0, c.attr << 16 | (2u * c.text[i] + 65)) << i;
        }
        EXPECT_EQ(vxm_sr_word() & 0x1F, c.at_end);
    }
}
