// The fragment pool: the spawn over the half or whole pool with its carry, and the init
// of each kind of type byte from seeded random draws.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "pool_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SPAWN = 0x04E016, INIT = 0x04E32E, FRAME_RANDOM = 0x04E4B2;
constexpr uint32_t RANDOM_BYTE = 0x057C84, RANDOM_BYTE2 = 0x057DA8, TAB128 = 0x057EBA;
constexpr uint32_t MOVE_BY = 0x059696;
constexpr uint32_t DESCRIPTORS = 0x0D3000;   // type t's descriptor at + 16 t
constexpr uint16_t RANDOM_START = 0x10;

uint32_t cell(int i) { return w_fragment_pool + 32 * (uint32_t)i; }
uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }
uint8_t r8(uint32_t a) { return (uint8_t)vxm_rig_r8(a); }
uint16_t desc_code(uint32_t t) { return (uint16_t)(0x6000 + t); }
uint16_t octant_code(uint32_t i) { return (uint16_t)(0x7000 + 0x10 * i); }
uint16_t t6_code(uint32_t i) { return (uint16_t)(0x7800 + i); }

void begin() {
    pool_begin();
    for (uint32_t t = 0; t < 16; ++t) {
        const uint32_t d = DESCRIPTORS + 16 * t;
        vxm_test_rom_poke32(FRAGMENT_DESCRIPTORS + 4 * t, d);
        vxm_test_rom_poke16(d + 0, 0x0B01);            // colour 0x0B, attribute low byte 0x01
        vxm_test_rom_poke16(d + 2, desc_code(t));
        vxm_test_rom_poke16(d + 4, 0x0102);            // size
        vxm_test_rom_poke32(d + 6, 0x00400080);        // display offsets
    }
    for (uint32_t i = 0; i < 4; ++i) vxm_test_rom_poke16(FRAGMENT_OCTANT_CODES + 2 * i, octant_code(i));
    for (uint32_t i = 0; i < 5; ++i) vxm_test_rom_poke16(FRAGMENT_T6_CODES + 2 * i, t6_code(i));
    for (uint32_t i = 0; i < 16; ++i) vxm_test_rom_poke8(FRAGMENT_T6_OFFSETS + i, (uint8_t)((2 * i) % 10));
    vxm_rig_w16(w_random_index, RANDOM_START);
    vxm_rig_w16(w_fx_level, 0x10);
    vxm_rig_w16(w_motion_freeze, 0);
    vxm_rig_w16(POOL_SCRATCH + 6, 0x1000);             // the spawner's x, y and colour
    vxm_rig_w16(POOL_SCRATCH + 8, 0x2000);
    vxm_rig_w8(POOL_SCRATCH + 30, 0x12);
    CPU.a[6] = POOL_SCRATCH;
}

// The draws of one fragment in order: draw k reads its table at the start index + 1 + k.
void draws(std::initializer_list<std::pair<uint32_t, uint8_t>> seq) {
    uint32_t k = 1;
    for (const auto& [table, value] : seq) {
        const uint32_t mask = table == RANDOM_TAB128 ? 127 : 255;
        vxm_test_rom_poke8(table + ((RANDOM_START + k) & mask), value);
        ++k;
    }
}

}  // namespace

TEST(FragmentSpawn, PlacesIntoFreeCellsUntilFull) {
    begin();
    pool_fill(w_fragment_pool, 20, 0x8000);
    for (int i : {2, 7, 12}) pool_cell(w_fragment_pool, i, {0});
    CPU.d[0] = 0x00050000;   // six type-0 fragments asked
    CPU.d[7] = 0x12345678;
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    for (int i : {2, 7, 12}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r16(cell(i)), 0x8000u);
        EXPECT_EQ(r16(cell(i) + 6), 0x1000u);
        EXPECT_EQ(r16(cell(i) + 8), 0x2000u);
    }
    EXPECT_EQ(r16(cell(3) + 2), pool_pattern(2));   // a busy cell is not touched
    EXPECT_TRUE(CPU.flag_c);
    EXPECT_FALSE(CPU.flag_n);
    EXPECT_FALSE(CPU.flag_z);
    EXPECT_EQ(CPU.d[0], 0x00050000u);
    EXPECT_EQ(CPU.d[7], 0x12345678u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

TEST(FragmentSpawn, LevelZeroSearchesTheFirstTenOnly) {
    begin();
    vxm_rig_w16(w_fx_level, 0);
    pool_fill(w_fragment_pool, 20, 0x8000);
    pool_cell(w_fragment_pool, 15, {0});
    CPU.d[0] = 0;
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    EXPECT_TRUE(CPU.flag_c);
    EXPECT_EQ(r16(cell(15)), 0u);
    EXPECT_EQ(r16(cell(15) + 2), pool_pattern(2));
}

TEST(FragmentSpawn, CountZeroMakesOne) {
    begin();
    for (int i = 0; i < 20; ++i) pool_cell(w_fragment_pool, i, {0});
    CPU.d[0] = 0;
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    EXPECT_EQ(r16(cell(0)), 0x8000u);
    EXPECT_EQ(r16(cell(1)), 0u);
    EXPECT_FALSE(CPU.flag_c);
    EXPECT_TRUE(CPU.flag_z);
}

TEST(FragmentSpawn, FullPoolCharges) {
    struct Case {
        uint16_t level;
        uint64_t cycles, checks;
    };
    // 20 + 36 + (10 | 16) + 34 per busy cell passed + 50 for the last + 20 + 16.
    const Case cases[] = {{0x20, 798, 19}, {0, 464, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        begin();
        vxm_rig_w16(w_fx_level, c.level);
        pool_fill(w_fragment_pool, 20, 0x8000);
        CPU.d[0] = 0;
        const uint64_t c0 = CPU.cycles, b0 = CPU.boundary_count;
        ASSERT_EQ(vxm_rig_call(SPAWN), 0);
        EXPECT_EQ(CPU.cycles - c0, c.cycles);
        EXPECT_EQ(CPU.boundary_count - b0, c.checks);
        EXPECT_EQ(CPU.loop_pc, 0x04E03Au);
        EXPECT_TRUE(CPU.flag_c);
    }
}

TEST(FragmentInit, FillsEachKindOfType) {
    struct Case {
        const char* name;
        uint32_t d0;                  // the spawn's D0: base direction and type byte
        std::initializer_list<std::pair<uint32_t, uint8_t>> seq;
        uint16_t attr;                // word +2: colour and attribute low byte
        uint16_t code;                // word +4
        uint16_t handler;             // word +16
        uint8_t speed, dir;           // bytes +26, +27
        uint16_t octant;              // word +30
        uint16_t x, y;
        uint16_t draws;               // w_random_index advance
        uint64_t own;                 // the init's own charges, its calls' bodies apart
    };
    const uint16_t kept = pool_pattern(30);
    const Case cases[] = {
        // Type 2: r = 0x84 turns the colour to 0x26; priority draw bit 7 clear gives 0x30;
        // E 30 turns to 62 (>= 32: +4).
        {"plain 2", 0x02, {{RANDOM_BYTES_A, 0x84}, {RANDOM_BYTES_A, 0x05}, {RANDOM_BYTES_B, 0x07}, {RANDOM_TAB128, 30}},
         0x2634, desc_code(2), 8, 29, 62, kept, 0x1000, 0x2000, 4,
         196 + 84 + 50 + 20 + 24 + 20 + 48 + 16 + 18 + 12 + 30 + 48 + 20 + 10 + 16 + 8 + 66 + 18 + 16},
        // Type 1: no colour draw; bit 7 set keeps the descriptor's priority; E 10 stays.
        {"plain 1", 0x01, {{RANDOM_BYTES_A, 0x80}, {RANDOM_BYTES_B, 0xF0}, {RANDOM_TAB128, 10}},
         0x1201, desc_code(1), 4, 22, 10, kept, 0x1000, 0x2000, 3,
         196 + 34 + 20 + 10 + 20 + 48 + 16 + 18 + 12 + 30 + 18 + 20 + 10 + 16 + 8 + 52 + 18 + 16},
        // Type 4: colour 0x26 and priority 3 whatever the draw; E 50 stays (>= 32: +4).
        {"plain 4", 0x04, {{RANDOM_BYTES_A, 0x80}, {RANDOM_BYTES_B, 0x0F}, {RANDOM_TAB128, 50}},
         0x2634, desc_code(4), 16, 37, 50, kept, 0x1000, 0x2000, 3,
         196 + 50 + 20 + 10 + 20 + 48 + 16 + 18 + 12 + 30 + 34 + 20 + 10 + 16 + 8 + 66 + 18 + 16},
        // Type 10: r & 3 = 1 keeps the spawner's colour; E 41 turns to 9, then 18 more.
        {"plain 10", 0x0A, {{RANDOM_BYTES_A, 0x01}, {RANDOM_BYTES_A, 0x7F}, {RANDOM_BYTES_B, 0x03}, {RANDOM_TAB128, 41}},
         0x1230, desc_code(10), 8, 25, 27, kept, 0x1000, 0x2000, 4,
         196 + 84 + 22 + 20 + 24 + 20 + 48 + 16 + 18 + 12 + 30 + 48 + 20 + 24 + 16 + 8 + 52 + 18 + 16},
        // Type 8: E 45 stays, turned 18 to 63 (+4); its old +30 stays for type 0's handler.
        {"plain 8", 0x08, {{RANDOM_BYTES_A, 0x03}, {RANDOM_BYTES_A, 0x80}, {RANDOM_BYTES_B, 0x00}, {RANDOM_TAB128, 45}},
         0x1205, desc_code(8), 0, 22, 63, kept, 0x1000, 0x2000, 4,
         196 + 84 + 22 + 20 + 10 + 20 + 48 + 16 + 18 + 12 + 30 + 34 + 20 + 24 + 16 + 8 + 66 + 18 + 16},
        // Type 7: r = 0x04 gives colour 0x2F; direction 60 gives no +4 here; octant
        // (60 + 4) & 0x38 = 0.
        {"plain 7", 0x07, {{RANDOM_BYTES_A, 0x04}, {RANDOM_BYTES_A, 0x10}, {RANDOM_BYTES_B, 0x01}, {RANDOM_TAB128, 60}},
         0x2F30, octant_code(0), 28, 23, 60, 0, 0x1000, 0x2000, 4,
         196 + 84 + 58 + 20 + 24 + 20 + 48 + 16 + 18 + 12 + 30 + 34 + 20 + 10 + 16 + 8 + 30 + 10 + 24 + 40 + 16},
        // Type 0 plain: direction 5 gives octant (5 + 4) & 0x38 = 8, code 1.
        {"plain 0", 0x00, {{RANDOM_BYTES_A, 0x01}, {RANDOM_BYTES_A, 0x80}, {RANDOM_BYTES_B, 0x02}, {RANDOM_TAB128, 5}},
         0x1201, octant_code(1), 0, 24, 5, 8, 0x1000, 0x2000, 4,
         196 + 84 + 22 + 20 + 10 + 20 + 48 + 16 + 18 + 12 + 30 + 18 + 20 + 10 + 16 + 8 + 44 + 10 + 24 + 40 + 16},
        // Aimed 0xFF, base 0x10: speed 27 + 63; direction 0x10 + (0xF8 >> 2 = -2); octant
        // from a fresh 0x4D: (0x4D + 4) & 0x38 = 0x10, code 2.
        {"aimed 0", 0x10FF, {{RANDOM_BYTES_A, 0x02}, {RANDOM_BYTES_A, 0x80}, {RANDOM_BYTES_B, 0x05},
                             {RANDOM_BYTES_B, 0x7F}, {RANDOM_BYTES_A, 0xF8}, {RANDOM_TAB128, 0x4D}},
         0x1201, octant_code(2), 0xFFFF, 90, 0x0E, 0x10, 0x1000, 0x2000, 6,
         198 + 84 + 22 + 20 + 10 + 20 + 48 + 16 + 38 + 12 + 28 + 24 + 20 + 32 + 16 + 8 + 44 + 28 + 4 + 24 + 40 + 16},
        // Aimed 0xF5 (type 10) and 0xB5, the same: base 0x30 + (0x40 >> 2) = 0x40 (+4).
        {"aimed F5", 0x30F5, {{RANDOM_BYTES_A, 0x01}, {RANDOM_BYTES_A, 0x80}, {RANDOM_BYTES_B, 0x00},
                              {RANDOM_BYTES_B, 0x01}, {RANDOM_BYTES_A, 0x40}},
         0x1205, desc_code(10), 0xFFD7, 23, 0x40, kept, 0x1000, 0x2000, 5,
         198 + 84 + 22 + 20 + 10 + 20 + 48 + 16 + 38 + 12 + 28 + 24 + 20 + 32 + 16 + 8 + 66 + 18 + 16},
        {"aimed B5", 0x30B5, {{RANDOM_BYTES_A, 0x01}, {RANDOM_BYTES_A, 0x80}, {RANDOM_BYTES_B, 0x00},
                              {RANDOM_BYTES_B, 0x01}, {RANDOM_BYTES_A, 0x40}},
         0x1205, desc_code(10), 0xFFD7, 23, 0x40, kept, 0x1000, 0x2000, 5,
         198 + 84 + 22 + 20 + 10 + 20 + 48 + 16 + 38 + 12 + 28 + 24 + 20 + 32 + 16 + 8 + 66 + 18 + 16},
        // Type 6: one speed-255 step in direction 5 (x + 0x1FF, y + 0x2FF), speed 32 - 9,
        // code by the offset at index 0x14 & 15 = 4: byte 8, word 4.
        {"plain 6", 0x06, {{RANDOM_BYTES_A, 0x00}, {RANDOM_BYTES_B, 0x0A}, {RANDOM_TAB128, 5}},
         0x1230, t6_code(4), 24, 23, 5, kept, 0x11FF, 0x22FF, 4,
         196 + 66 + 20 + 24 + 20 + 48 + 16 + 18 + 12 + 30 + 18 + 20 + 10 + 16 + 8 + 52 + 40 + 26 + 26 + 18 + 22 + 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        for (int i = 0; i < 20; ++i) pool_cell(w_fragment_pool, i, {0});
        draws(c.seq);
        CPU.d[0] = c.d0;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(SPAWN), 0);
        const uint32_t f = cell(0);
        EXPECT_EQ(r16(f), 0x8000u);
        EXPECT_EQ(r16(f + 2), c.attr);
        EXPECT_EQ(r16(f + 4), c.code);
        EXPECT_EQ(r16(f + 6), c.x);
        EXPECT_EQ(r16(f + 8), c.y);
        EXPECT_EQ(r16(f + 10), 0x0102u);
        EXPECT_EQ(vxm_rig_r32(f + 12), 0x00400080u);
        EXPECT_EQ(r16(f + 16), c.handler);
        EXPECT_EQ(r16(f + 18), 30u);
        EXPECT_EQ(r16(f + 20), pool_pattern(20));
        EXPECT_EQ(r8(f + 26), c.speed);
        EXPECT_EQ(r8(f + 27), c.dir);
        EXPECT_EQ(r16(f + 30), c.octant);
        EXPECT_EQ(r16(w_random_index), RANDOM_START + c.draws);
        EXPECT_EQ(r16(cell(1)), 0u);
        const uint64_t calls = vxm_rig_entry_cycles(RANDOM_BYTE) + vxm_rig_entry_cycles(RANDOM_BYTE2) +
                               vxm_rig_entry_cycles(TAB128) + vxm_rig_entry_cycles(MOVE_BY) +
                               vxm_rig_entry_cycles(FRAME_RANDOM);
        EXPECT_EQ(vxm_rig_entry_cycles(INIT) - calls, c.own);
    }
}

TEST(FragmentInit, TypeSixDoesNotStepWhileFrozen) {
    begin();
    vxm_rig_w16(w_motion_freeze, 1);
    for (int i = 0; i < 20; ++i) pool_cell(w_fragment_pool, i, {0});
    draws({{RANDOM_BYTES_A, 0x00}, {RANDOM_BYTES_B, 0x0A}, {RANDOM_TAB128, 5}});
    CPU.d[0] = 0x06;
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    EXPECT_EQ(r16(cell(0) + 6), 0x1000u);
    EXPECT_EQ(r16(cell(0) + 8), 0x2000u);
    EXPECT_EQ(r8(cell(0) + 26), 23u);
}

TEST(FragmentFrameRandom, ReadsTheOffsetAtTheAdvancedIndex) {
    begin();
    vxm_rig_w16(w_random_index, 0x00FF);   // wraps to 0: offset 0
    CPU.d[0] = 0xFFFFFFFF;
    const uint64_t c0 = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(FRAME_RANDOM), 0);
    EXPECT_EQ(CPU.cycles - c0, 70u);
    EXPECT_EQ(CPU.d[0], 0u);
    EXPECT_TRUE(CPU.flag_z);
    EXPECT_EQ(r16(w_random_index), 0u);
    ASSERT_EQ(vxm_rig_call(FRAME_RANDOM), 0);
    EXPECT_EQ(CPU.d[0], 2u);
}
