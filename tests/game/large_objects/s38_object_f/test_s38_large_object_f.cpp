// Large object F's init, run through the generic object task in pool b: the template and
// the spawn list pointer, the event bit, the palettes, the cleared layers and the
// picture, the scroll start, the head and its history, the turrets' random directions,
// the task's counters, the index advance of a second init and the record-count guard.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kKind = 0xC9;   // any kind: the image's choice
constexpr uint32_t kInit = 0x0362B4, kMain = 0x036970;
constexpr uint32_t kPartSetup = 0x059F28, kPaletteLoad = 0x049034, kLayer0Clear = 0x05755E,
                   kLayer1Clear = 0x057574, kTileBlock = 0x057418, kRandomD5 = 0x057C96;
constexpr int kSlot = 9;
constexpr uint32_t kJunk = 0xA5A5A5A5;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

// Two random tables of distinct bytes: T (the second table) and U (the first).
uint8_t table_t(uint32_t i) { return (uint8_t)(7 * i + 3); }
uint8_t table_u(uint32_t i) { return (uint8_t)(13 * i + 0x55); }

void arrange(uint32_t count_word = 29) {
    enemy_begin();
    enemy_kind(kKind, count_word, kInit, kMain);
    vxm_test_template_for_large_f_init(vxm_program_rom);
    vxm_test_palettes_for_large_f_init(vxm_program_rom);
    for (uint32_t i = 0; i < 256; ++i) {
        vxm_test_rom_poke8(RANDOM_BYTES_B + i, table_t(i));
        vxm_test_rom_poke8(RANDOM_BYTES_A + i, table_u(i));
    }
    vxm_rig_w16(w_view_y, 0x100);
    vxm_rig_w16(w_random_index, 0x00FD);
    vxm_rig_w8(w_event_flags, 0x42);
    vxm_rig_w16(w_large_obj_defeated, 1);
    vxm_rig_w16(w_player_edge_flags, 0x1234);
    vxm_rig_w16(w_scroll, 0x0111);
    vxm_rig_w16(w_scroll + 4, 0x0222);
    vxm_rig_w32(w_scroll_frac + 4, 0x12345678);
    // Junk in both layers, inside and just past the cleared 4 KB.
    for (uint32_t base : {0x500000u, 0x600000u})
        for (uint32_t off = 0; off < 0x1010; off += 4) vxm_rig_w32(base + off, kJunk);
    enemy_task({kSlot, kKind, 0x80, 3});
}

}  // namespace

TEST(LargeObjectF, InitWritesItsBlockAndTaskFields) {
    arrange();
    vxm_rig_trace_entries(true);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    const uint32_t task = enemy_record(kSlot), head = enemy_part(kSlot, 0);
    EXPECT_EQ(head, w_part_pool_b);
    EXPECT_EQ(p.status & 0x8000, 0x8000u);
    // The head at x 0x3800, y 0x1C40 less the view; the history keeps the start.
    EXPECT_EQ(r32(head + 6), 0x38001B40u);
    for (uint32_t off : {308u, 312u, 316u}) EXPECT_EQ(r32(head + off), 0x38001C40u) << off;
    // The layer-1 scroll start and the two positions; both layers' x at 0.
    EXPECT_EQ(r32(w_scroll_frac + 4), 0x00001800u);
    EXPECT_EQ(r32(task + 40), 0x00001800u);
    EXPECT_EQ(r32(task + 44), 0x00001800u);
    EXPECT_EQ(r16(w_scroll), 0u);
    EXPECT_EQ(r16(w_scroll + 4), 0u);
    // Vitality, time limit, entry countdown, strip column, index and countdown, departure.
    EXPECT_EQ(r32(task + 22), 0x00038000u);
    EXPECT_EQ(r32(task + 26), 0xC4E00280u);
    EXPECT_EQ(r32(task + 30), 0x00140000u);
    EXPECT_EQ(r32(task + 34), 0x00040010u);
    EXPECT_EQ(r16(task + 38), 128u);
    EXPECT_EQ(r16(task + 52), 0u);
    // The spawn list just past the thirty long entries.
    EXPECT_EQ(r32(task + 54), LARGE_F_TEMPLATE + 30 * 28);
    EXPECT_EQ(r8(w_event_flags), 0x43u);
    EXPECT_EQ(r16(w_large_obj_defeated), 0u);
    EXPECT_EQ(r16(w_player_edge_flags), 0x0080u);
    // The turrets: T[FE], T[FF], T[00], T[01], T[02]; record 6 T[02] + 0x60 + U[FF].
    struct Dir {
        uint32_t offset, value;
    };
    const Dir dirs[] = {{63, 0xF5}, {159, 0xFC}, {95, 0x03}, {191, 0x0A}, {127, 0x11}, {223, 0xB9}};
    for (const Dir& d : dirs) EXPECT_EQ(r8(head + d.offset), d.value) << d.offset;
    EXPECT_EQ(r16(w_random_index), 0x00FFu);
    // The fields the init leaves to the template.
    EXPECT_EQ(r16(head + 2), 0u);
    EXPECT_EQ(r16(head + 22), VXM_TEST_LARGE_F_CORES);
    const Dir kept[] = {{848, 0x01}, {849, 0x00}, {850, 0x01}, {851, 0x40}, {852, 0x01}, {853, 0x80},
                        {854, 0x3C}, {855, 0x00}, {856, 0x02}, {930, 0x10}, {931, 0x20}, {932, 0x18},
                        {938, 0x20}, {940, 0x18}, {942, 0x20}, {944, 0x28}, {954, 0x06}, {955, 0x08},
                        {956, 0x08}, {957, 0x01}};
    for (const Dir& d : kept) EXPECT_EQ(r8(head + d.offset), d.value) << d.offset;
    EXPECT_EQ(r16(enemy_part(kSlot, 7) + 4), VXM_TEST_LARGE_F_CODE + 7);
    // The three palettes in order, the first one's colours in its block.
    const auto loads = enemy_calls(p, kPaletteLoad);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0].a[0], 0x039BC8u);
    EXPECT_EQ(loads[1].a[0], 0x039BD0u);
    EXPECT_EQ(loads[2].a[0], 0x039D4Cu);
    EXPECT_EQ(r16(w_palette_buf + 0x400 + 32 * 16), 0x0111u);
    EXPECT_EQ(r16(w_palette_buf + 0x400 + 32 * 18 + 30), 0x0342u);
    // The return addresses the layout chose.
    EXPECT_EQ(enemy_returns(p, kPartSetup), std::vector<uint32_t>{0x0362C2});
    EXPECT_EQ(enemy_returns(p, kPaletteLoad), (std::vector<uint32_t>{0x0362DA, 0x0362E6, 0x0362F2}));
    EXPECT_EQ(enemy_returns(p, kLayer0Clear), std::vector<uint32_t>{0x036300});
    EXPECT_EQ(enemy_returns(p, kLayer1Clear), std::vector<uint32_t>{0x036306});
    EXPECT_EQ(enemy_returns(p, kRandomD5), std::vector<uint32_t>{0x036596});
    const auto blocks = enemy_returns(p, kTileBlock);
    ASSERT_EQ(blocks.size(), 24u);
    EXPECT_EQ(blocks.front(), 0x036358u);
    EXPECT_EQ(blocks.back(), 0x036552u);
    // The clears come before the first block.
    EXPECT_LT(enemy_call_index(p, kLayer1Clear), enemy_call_index(p, kTileBlock));
    // Own cost: 2058 cycles (the JSRs included, the callees left out).
    EXPECT_EQ(enemy_own_cycles(p, kInit, kInit, LARGE_F_TEMPLATE), 2058u);
}

TEST(LargeObjectF, InitClearsBothLayersAndDrawsThePicture) {
    arrange();
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    // Cells no block covers are cleared; the long after the first 4 KB is kept.
    EXPECT_EQ(r32(0x600000), 0u);        // layer 1, column 0, row 0
    EXPECT_EQ(r32(0x600F80), 0u);        // layer 1, column 0, row 31
    EXPECT_EQ(r32(0x500C80), 0u);        // layer 0, column 0, row 25
    EXPECT_EQ(r32(0x601000), kJunk);
    EXPECT_EQ(r32(0x501000), kJunk);
    struct Cell {
        uint32_t address, tile;
    };
    const Cell cells[] = {
        {0x600624, 0x5B0032E1},   // block 22: column 9, row 12
        {0x600904, 0x5B00331F},   // block 22: column 1, row 18, its 63rd cell
        {0x500980, 0x190032D3},   // block 23's last cell: column 0, row 19
        {0x5009C8, 0x190032D3},   // block 24's last cell: column 18, row 19
        {0x500044, 0x1900316C},   // block 23's first cell: column 17, row 0
        {0x60004C, 0x5A003160},   // block 1's first cell
        {0x600DCC, 0x5A003218},   // block 2's first cell, its mirror
    };
    for (const Cell& c : cells) EXPECT_EQ(r32(c.address), c.tile) << std::hex << c.address;
    // Block 17: columns 9 down to 3, rows 7-11, ending with 0x5A003217 at column 3, row 11.
    uint32_t tile = 0x5A0031F5;
    for (uint32_t col = 9; col >= 3; --col)
        for (uint32_t row = 7; row <= 11; ++row, ++tile)
            EXPECT_EQ(r32(0x600000 + 128 * row + 4 * col), tile) << col << "," << row;
    EXPECT_EQ(r32(0x60058C), 0x5A003217u);
}

TEST(LargeObjectF, ASecondInitInTheSameFrameReadsTwoEntriesFurtherOn) {
    arrange();
    enemy_task({kSlot + 1, kKind, 0x00, 3});   // pool a: pool b holds one F
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    ASSERT_EQ(enemy_pass(kSlot + 1).stop, 0);
    const uint32_t head = enemy_part(kSlot + 1, 0);
    // T[00], T[01], T[02], T[03], T[04]; record 6 T[04] + 0x60 + U[01].
    struct Dir {
        uint32_t offset, value;
    };
    const Dir dirs[] = {{63, 0x03}, {159, 0x0A}, {95, 0x11}, {191, 0x18}, {127, 0x1F}, {223, 0xE1}};
    for (const Dir& d : dirs) EXPECT_EQ(r8(head + d.offset), d.value) << d.offset;
    EXPECT_EQ(r16(w_random_index), 0x0001u);
}

// Thirty records are enough: no warning, the task lives and its head is placed. (One fewer
// is the part-count guards' table.)
TEST(LargeObjectF, InitTakesThirtyRecords) {
    arrange(29);
    enemy_record_warnings(true);
    const EnemyPass p = enemy_pass(kSlot);
    enemy_record_warnings(false);
    ASSERT_EQ(p.stop, 0);
    EXPECT_TRUE(enemy_warnings().empty());
    EXPECT_EQ(p.status & 0x8000, 0x8000u);
    EXPECT_EQ(r32(enemy_part(kSlot, 0) + 6), 0x38001B40u);
}

TEST(LargeObjectF, TheInitRunsThroughTheDispatcher) {
    EXPECT_TRUE(enemy_translated(kInit));
}
