// The item pool: the spawn into the first free cell, the init from the kind's descriptor
// and the pass that scrolls every live cell and calls its handler.
#include <gtest/gtest.h>

#include <vector>

#include "pool_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// SPAWN and PASS are run directly, while INIT, ENTRY7 and POWER_UP are only looked for in the log
// of entered routines. POOL_END is where a0 must stand after a search that finds no free cell.
constexpr uint32_t SPAWN = 0x04E566, PASS = 0x04E588, INIT = 0x04F2A6, ENTRY7 = 0x04E5D0;
constexpr uint32_t POWER_UP = 0x04E5D4, POOL_END = 0x10AB36;
constexpr uint32_t DESCRIPTORS = 0x0D8000;   // kind k's 18-byte descriptor at + 32 k

uint32_t cell(int i) { return w_pool_a9f6 + 32 * (uint32_t)i; }
uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }
// Every kind and offset gives a different value, so a word copied from the wrong descriptor or the
// wrong place shows up. Kind 5 at offset 4 gives 0x3100 + 0x140 + 4 = 0x3244.
uint16_t desc_word(uint32_t kind, uint32_t off) { return (uint16_t)(0x3100 + 0x40 * kind + off); }

// Points the ROM's table of eight descriptor addresses at nine known words per kind. It has to run
// before a spawn, because the expected cell contents are computed from desc_word.
void seed_descriptors() {
    for (uint32_t k = 0; k < 8; ++k) {
        vxm_test_rom_poke32(0x04F2CE + 4 * k, DESCRIPTORS + 32 * k);
        for (uint32_t off = 0; off < 18; off += 2) vxm_test_rom_poke16(DESCRIPTORS + 32 * k + off, desc_word(k, off));
    }
}

std::vector<uint16_t> words(uint32_t from, uint32_t n) {
    std::vector<uint16_t> out;
    for (uint32_t i = 0; i < n; ++i) out.push_back(r16(from + 2 * i));
    return out;
}

}  // namespace

TEST(ItemSpawn, FullPoolSetsTheCarryAndWritesNothing) {
    for (bool x : {false, true}) {
        SCOPED_TRACE(x);
        pool_begin();
        seed_descriptors();
        pool_fill(w_pool_a9f6, 10, 0x8003);
        // Covers the ten cells and one cell's length beyond them, so a write just past the pool is
        // caught too.
        const std::vector<uint16_t> before = words(w_pool_a9f6, 16 * 11);
        vxm_rig_w32(POOL_SCRATCH + 6, 0x30001000);
        CPU.a[6] = POOL_SCRATCH;
        CPU.d[0] = 2;
        CPU.d[1] = 0x12345678;
        CPU.flag_x = x;
        // V and Z start opposite to the expected result, so the routine has to clear them itself.
        // X is tried both ways because it must come through unchanged.
        CPU.flag_v = 1;
        CPU.flag_z = 1;
        const uint64_t c0 = CPU.cycles, b0 = CPU.boundary_count;
        ASSERT_EQ(vxm_rig_call(SPAWN), 0);
        EXPECT_EQ(CPU.cycles - c0, 396u);
        EXPECT_EQ(CPU.boundary_count - b0, 9u);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(CPU.a[0], POOL_END);
        EXPECT_TRUE(CPU.flag_c);
        EXPECT_TRUE(CPU.flag_n);
        EXPECT_FALSE(CPU.flag_z);
        EXPECT_FALSE(CPU.flag_v);
        EXPECT_EQ(CPU.flag_x != 0, x);
        EXPECT_EQ(CPU.sr, 0x27);
        EXPECT_EQ(words(w_pool_a9f6, 16 * 11), before);
    }
}

TEST(ItemSpawn, FillsTheFirstFreeCell) {
    struct Case {
        int k;
        uint16_t kind;
        bool z, n;
    };
    // The free cell is tried first, last and in between. Kind 0x8002 shows that only the low three
    // bits pick the descriptor, here kind 2, while the N flag follows the whole word.
    const Case cases[] = {{0, 0, true, false}, {3, 5, false, false}, {9, 7, false, false}, {4, 0x8002, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        pool_begin();
        seed_descriptors();
        pool_fill(w_pool_a9f6, 10, 0x8001);
        pool_cell(w_pool_a9f6, c.k, {0x0000});
        if (c.k < 9) pool_cell(w_pool_a9f6, 9, {0x0000});   // a later free cell is not taken
        vxm_rig_w32(POOL_SCRATCH + 6, 0x30001000);
        CPU.a[6] = POOL_SCRATCH;
        CPU.d[0] = 0xABCD0000u | c.kind;
        vxm_rig_trace_entries(true);
        const uint64_t c0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(SPAWN), 0);
        // Each live cell passed costs 34, so a free cell 3 gives 266 + 102 = 368.
        EXPECT_EQ(CPU.cycles - c0, 266u + 34u * (uint32_t)c.k);
        EXPECT_EQ(vxm_rig_returns_of(INIT), std::vector<uint32_t>{0x04E584});
        const uint32_t at = cell(c.k), kind = c.kind & 7;
        EXPECT_EQ(r16(at), 0x8000 | c.kind);
        EXPECT_EQ(r16(at + 6), 0x3000);
        EXPECT_EQ(r16(at + 8), 0x1000);
        // The nine descriptor words skip offsets 6 and 8, where the position from the spawning
        // object goes. Offsets 24 to 30 are not written at all and keep the fill pattern.
        const uint32_t offsets[] = {2, 4, 10, 12, 14, 16, 18, 20, 22};
        for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(r16(at + offsets[i]), desc_word(kind, 2 * i)) << offsets[i];
        for (uint32_t off = 24; off < 32; off += 2) EXPECT_EQ(r16(at + off), pool_pattern(off));
        EXPECT_EQ(CPU.d[0], 0xABCD0000u | c.kind);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, 0x8000u | c.kind);
        EXPECT_EQ(CPU.d[2] & 0xFFFF, (4u * c.kind) & 0xFFFF);
        EXPECT_EQ(CPU.a[0], at + 24);
        EXPECT_EQ(CPU.a[2], DESCRIPTORS + 32 * kind + 18);
        EXPECT_FALSE(CPU.flag_c);
        EXPECT_FALSE(CPU.flag_v);
        EXPECT_EQ(CPU.flag_z != 0, c.z);
        EXPECT_EQ(CPU.flag_n != 0, c.n);
    }
}

TEST(ItemPass, ScrollsEveryLiveCellAndCallsItsHandler) {
    pool_begin();
    for (int i = 0; i < 10; ++i) pool_cell(w_pool_a9f6, i, {0x0000});
    PoolPass p = pool_pass(PASS, {0, 0x0040, 1});
    EXPECT_EQ(p.cycles, 396u);
    EXPECT_EQ(p.check_points, 9u);

    // A lone index-7 cell: only scrolled.
    pool_cell(w_pool_a9f6, 0, {0x8007, 0, 0, 0x2000, 0x1000});
    vxm_rig_trace_entries(true);
    p = pool_pass(PASS, {0, 0x0040, 1});
    // One live cell costs 94 more than the 396 of an empty pool.
    EXPECT_EQ(p.cycles, 490u);
    EXPECT_EQ(r16(cell(0) + 8), 0x0FC0);
    EXPECT_EQ(r16(cell(0)), 0x8007);
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_EQ(vxm_rig_returns_of(ENTRY7), std::vector<uint32_t>{0x04E5AA});
    VxmRigCall e{};
    for (const VxmRigCall& x : vxm_rig_entry_log())
        if (x.address == ENTRY7) e = x;
    EXPECT_EQ(e.a[6], cell(0));
    // 28 is 4 x 7, the offset of a long for index 7. The low word of d7 is the number of cells
    // still to come, 9 at the first of ten.
    EXPECT_EQ(e.d[0], 28u);
    EXPECT_EQ(e.d[1] & 0xFFFF, 0x8007u);
    EXPECT_EQ(e.d[7] & 0xFFFF, 9u);
}

TEST(ItemPass, AHandlerThatFreesItsCellLeavesTheRestToRun) {
    pool_begin();
    vxm_rig_w16(w_motion_freeze, 1);
    for (int i = 0; i < 10; ++i) pool_cell(w_pool_a9f6, i, {0x0000});
    // Cell 2: a power-up past its life, outside the ground window on the right: freed.
    pool_cell(w_pool_a9f6, 2, {0x8010, 0x0A00, 0x445E, 0x6000, 0x1000, 0x0101, 0, 0, 0, 0, 0, 0, 0, 0x0C10, 0x0200});
    // Cell 5: index 7, scrolled only.
    pool_cell(w_pool_a9f6, 5, {0x8007, 0, 0, 0x2000, 0x1000});
    vxm_rig_trace_entries(true);
    // 0xFF80 is -0x80 as a signed word, and the scroll is subtracted, so y rises from 0x1000 to
    // 0x1080.
    PoolPass p = pool_pass(PASS, {0, 0xFF80, 1});
    EXPECT_EQ(r16(cell(2)), 0);
    EXPECT_EQ(r16(cell(2) + 6), 0);
    // Freeing clears only the status and x, which is why the scrolled y can still be read from the
    // freed cell.
    EXPECT_EQ(r16(cell(2) + 8), 0x1080);   // scrolled before the handler freed it
    EXPECT_EQ(r16(cell(5) + 8), 0x1080);
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_EQ(vxm_rig_returns_of(POWER_UP), std::vector<uint32_t>{0x04E5AA});
    EXPECT_EQ(vxm_rig_entry_calls(ENTRY7), 1);
}
