// The remains pool: the spawn over the half or whole pool, the init by descriptor or by
// the caller's block, the pass with type 0's step inline, the handlers' pattern steps,
// the scroll and the freeing band, both lists, and the table's type-7 and missing entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pool_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Drives the emulated spawn, init, pass and random-table routines of a pool of 36 cells of 32
// bytes and checks cells, registers, flags, drawn entries and cycle counts. begin fills the test
// ROM with descriptors, a caller's block and random bytes whose values tell their origin, so a
// wrong table index shows up as a wrong word. spawner then supplies the position through A6 for
// the spawn and the init, while live writes a finished cell for the pass to step, scroll, draw or
// free.
constexpr uint32_t SPAWN = 0x04DCDA, PASS = 0x04DD0A, INIT = 0x04DEE8, TAB16 = 0x04DFF2;
constexpr uint32_t RANDOM_BYTE2 = 0x057DA8;
constexpr uint32_t DESCRIPTORS = 0x0D1000;   // type t's descriptor at + 32 t
constexpr uint32_t BLOCK = 0x0D2000;         // a type-7 caller's block
constexpr uint32_t POOL_END = 0x106CB6;

uint32_t cell(int i) { return w_remains_pool + 32 * (uint32_t)i; }
uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }
uint8_t r8(uint32_t a) { return (uint8_t)vxm_rig_r8(a); }
// Gives each type and choice its own code, so the value names the descriptor and the pick it came
// from: type 1, choice 2 is 0x1120.
uint16_t code_choice(uint32_t t, int k) { return (uint16_t)(0x1000 + 0x100 * t + 0x10 * k); }

void begin() {
    pool_begin();
    for (uint32_t t = 0; t < 8; ++t) {
        const uint32_t d = DESCRIPTORS + 32 * t;
        vxm_test_rom_poke32(REMAINS_DESCRIPTORS + 4 * t, d);
        vxm_test_rom_poke16(d + 0, 0x0A00 + t);         // attr
        vxm_test_rom_poke16(d + 2, 0x0102);             // size
        // One long covers the two offset words that land at +12 and +14 of the cell; the next
        // holds the frame countdown 5 and the step countdown 2 for +16 and +18.
        vxm_test_rom_poke32(d + 4, 0x00400080);         // offsets
        vxm_test_rom_poke32(d + 8, 0x00050002);         // first countdowns
        for (int k = 0; k < 3; ++k) vxm_test_rom_poke16(d + 12 + 2 * k, code_choice(t, k));
    }
    // In the order the init copies them: attribute, code, size and two offsets, bound for cell
    // offsets 2, 4, 10, 12 and 14.
    const uint16_t block[5] = {0x0B11, 0x2222, 0x0203, 0x0010, 0x0020};
    for (int i = 0; i < 5; ++i) vxm_test_rom_poke16(BLOCK + 2 * i, block[i]);
    // The low digit repeats the index, and the set top bit makes a loaded byte negative, which the
    // test of the table routine relies on.
    for (uint32_t i = 0; i < 16; ++i) vxm_test_rom_poke8(REMAINS_RANDOM16 + i, 0x90 + i);
    vxm_rig_w16(0x1013D4, 0);                           // no pending scroll
}

// A scratch area plays the spawning object: the routines read x at +6 and y at +8 from the address
// in A6.
void spawner(uint16_t x, uint16_t y) {
    vxm_rig_w16(POOL_SCRATCH + 6, x);
    vxm_rig_w16(POOL_SCRATCH + 8, y);
    CPU.a[6] = POOL_SCRATCH;
}

// A live cell of type `status` & 15 at x, y with the given countdowns and code.
uint32_t live(int i, uint16_t status, uint16_t x, uint16_t y, uint16_t frames = 3, uint16_t steps = 3,
              uint16_t code = 0x3000) {
    return pool_cell(w_remains_pool, i, {status, 0x0A01, code, x, y, 0x0101, 0, 0, frames, steps});
}

}  // namespace

// Fills the range that the level opens, 18 cells at level 0 and all 36 at 0x10, and expects carry
// set as the answer that no cell was found.
TEST(RemainsSpawn, FullRangeReportsCarry) {
    struct Case {
        uint16_t level;
        int live;
        uint32_t a0;
        uint64_t cycles, checks;
    };
    // A0 stops just past the searched range: 18 cells of 32 bytes beyond the pool's start for
    // level 0, POOL_END for the whole pool. The check points are one fewer than the cells
    // searched.
    const Case cases[] = {{0, 18, 0x106A76, 696, 17}, {0x10, 36, POOL_END, 1306, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        begin();
        vxm_rig_w16(w_fx_level, c.level);
        pool_fill(w_remains_pool, (uint32_t)c.live, 0x8001);
        if (c.live < 36) pool_cell(w_remains_pool, c.live, {0});   // free, but not searched
        spawner(0x1000, 0x2000);
        CPU.d[0] = 1;
        // Garbage in the high half shows that the search replaces all of D1; its countdown ends
        // with -1 in the low word.
        CPU.d[1] = 0xABCD1234;
        CPU.flag_x = 1;
        vxm_test_frame_hook = [] {};
        const uint64_t c0 = CPU.cycles, b0 = CPU.boundary_count;
        ASSERT_EQ(vxm_rig_call(SPAWN), 0);
        EXPECT_EQ(CPU.cycles - c0, c.cycles);
        EXPECT_EQ(CPU.boundary_count - b0, c.checks);
        EXPECT_EQ(CPU.loop_pc, 0x04DCF4u);
        EXPECT_EQ(CPU.a[0], c.a0);
        EXPECT_EQ(CPU.d[1], 0x0000FFFFu);
        EXPECT_TRUE(CPU.flag_c);
        EXPECT_TRUE(CPU.flag_n);
        EXPECT_TRUE(CPU.flag_x);
        EXPECT_FALSE(CPU.flag_z);
        EXPECT_FALSE(CPU.flag_v);
        if (c.level == 0) {
            EXPECT_EQ(r16(cell(18)), 0u);
            EXPECT_EQ(r16(cell(18) + 2), pool_pattern(2));
        }
    }
}

TEST(RemainsSpawn, TakesAFreeCellAroundTheInitCall) {
    // The random byte picks the code in thirds: 10 gives the first, 85 the second and 170 the
    // third. Type 7 copies the caller's block instead, which leaves A0 16 bytes into the cell.
    struct Case {
        uint16_t type;
        int free_cell;
        uint32_t a0_offset;
        uint64_t init_cycles;   // the init's own charges
        uint8_t random;         // the byte that picks the code
    };
    // Descriptor type 1 on an even frame: 60 + 60 + 14 + 84 + pick + 16 + 20 + 10 + 16, the
    // pick 18, 48 or 60 for the first, second or third code.
    const Case cases[] = {{1, 4, 0, 60 + 60 + 14 + 84 + 18 + 16 + 20 + 10 + 16, 10},
                          {1, 4, 0, 60 + 60 + 14 + 84 + 48 + 16 + 20 + 10 + 16, 85},
                          {1, 4, 0, 60 + 60 + 14 + 84 + 60 + 16 + 20 + 10 + 16, 170},
                          {7, 9, 16, 130, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", random " << (int)c.random);
        begin();
        vxm_rig_w16(w_fx_level, 0);
        vxm_rig_w16(w_frame_count, 0);
        pool_fill(w_remains_pool, (uint32_t)c.free_cell, 0x8002);
        pool_cell(w_remains_pool, c.free_cell, {0});
        pool_next_random(RANDOM_BYTES_B, 255, c.random);
        spawner(0x1000, 0x2000);
        CPU.a[2] = BLOCK;
        CPU.d[0] = 0x55660000u | c.type;
        vxm_rig_trace_entries(true);
        const uint64_t c0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(SPAWN), 0);
        // Live cells ahead of the free one cost 34 apiece, so reaching cell 4 takes 136. The
        // random routine's cycles are taken out, which leaves the init's own charges.
        EXPECT_EQ(CPU.cycles - c0 - vxm_rig_entry_cycles(RANDOM_BYTE2),
                  32 + 12 + 34 * (uint64_t)c.free_cell + 8 + 18 + 18 + c.init_cycles + 8 + 20);
        EXPECT_EQ(vxm_rig_returns_of(INIT), std::vector<uint32_t>{0x04DD04});
        for (const VxmRigCall& e : vxm_rig_entry_log()) {
            if (e.address == INIT) {
                EXPECT_EQ(vxm_rig_r16(e.a[7] + 4), c.type);   // D0.w under the return address
            }
        }
        EXPECT_FALSE(CPU.flag_c);
        EXPECT_EQ(CPU.d[0] & 0xFFFF, c.type);
        EXPECT_EQ(CPU.a[0], cell(c.free_cell) + c.a0_offset);
        // The search counter starts at 17 for the half pool, so a hit in cell 4 leaves 13.
        EXPECT_EQ(CPU.d[1] & 0xFFFF, 17u - (uint32_t)c.free_cell);
        EXPECT_EQ(r16(cell(c.free_cell)), 0x8000 | c.type);
    }
}

TEST(RemainsSpawn, StageFiveRefusesTypeZeroOnceTheCounterReaches255) {
    // A refusal needs three things together: stage 5, a counter of at least 255 compared as
    // unsigned, and a type whose low bits are 0. So 0x80 is refused like 0x00, and 0xFFFF counts
    // as large, not as -1.
    struct Case {
        uint16_t stage, counter, type;
        bool refused;
    };
    const Case cases[] = {
        {5, 255, 0x00, true},   {5, 255, 0x80, true},   {5, 0xFFFF, 0x00, true}, {5, 255, 0x01, false},
        {5, 255, 0x02, false},  {5, 255, 0x03, false},  {5, 255, 0x81, false},   {5, 255, 0x83, false},
        {5, 255, 0x07, false},  {5, 254, 0x00, false},  {5, 254, 0x80, false},   {4, 255, 0x00, false},
        {0, 0xFFFF, 0x80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " " << c.counter << " " << c.type);
        begin();
        vxm_rig_w16(w_stage, c.stage);
        vxm_rig_w16(w_bg_counter, c.counter);
        vxm_rig_w16(w_random_index, 0x0030);
        pool_cell(w_remains_pool, 0, {0});
        spawner(0x1000, 0x2000);
        CPU.a[2] = BLOCK;
        CPU.d[0] = c.type;
        const uint64_t c0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(SPAWN), 0);
        // Carry stays clear on a refusal too, because a free cell was found; a caller cannot tell
        // from it whether anything was spawned.
        EXPECT_FALSE(CPU.flag_c);
        EXPECT_EQ(r16(cell(0)), c.refused ? 0 : 0x8000 | c.type);
        // Picking a code from a descriptor uses up one random number, so the index moves from 0x30
        // to 0x31 there and stays put for type 7 and for refusals.
        EXPECT_EQ(r16(w_random_index), c.refused || c.type == 7 ? 0x0030 : 0x0031);
        if (c.refused) {
            EXPECT_EQ(CPU.cycles - c0, 32u + 12 + 8 + 18 + 18 + 106 + 8 + 20);
            EXPECT_EQ(CPU.d[2], 0u);
        }
    }
}

TEST(RemainsInit, CodeChoiceAttributesAndTheBlock) {
    struct Case {
        uint16_t type, frame;
        uint8_t r;
        int choice;          // 0-2, or -1 for the block
        uint8_t attr_low;
    };
    // Bytes below 85 give the first code, below 170 the second and the rest the third. The low
    // attribute byte comes from the descriptor, plus 4 on frames 2 and 3: type 2 gives 0x02 + 4 =
    // 0x06. With bit 7 in the type it starts from 0x20 instead, so 0x81 on frame 2 gives 0x24. A
    // block's attribute is left as it is.
    const Case cases[] = {
        {1, 0, 84, 0, 0x01}, {1, 0, 85, 1, 0x01}, {1, 0, 169, 1, 0x01}, {1, 0, 170, 2, 0x01},
        {2, 2, 0, 0, 0x06},  {0x80, 0, 0, 0, 0x20}, {0x83, 0, 255, 2, 0x20}, {0x81, 2, 100, 1, 0x24},
        {0x82, 3, 100, 1, 0x24}, {7, 2, 0, -1, 0x11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " r " << (int)c.r);
        begin();
        vxm_rig_w16(w_frame_count, c.frame);
        pool_next_random(RANDOM_BYTES_B, 255, c.r);
        const uint32_t at = pool_cell(w_remains_pool, 3, {0});
        spawner(0x1234, 0x5678);
        // The init takes the cell in A0, the type in D0, the spawner in A6 and, for type 7, the
        // block in A2.
        CPU.a[0] = at;
        CPU.a[2] = BLOCK;
        CPU.d[0] = c.type;
        const uint16_t index = r16(w_random_index);
        ASSERT_EQ(vxm_rig_call(INIT), 0);
        EXPECT_EQ(r16(at), 0x8000 | c.type);
        EXPECT_EQ(r16(at + 6), 0x1234);
        EXPECT_EQ(r16(at + 8), 0x5678);
        EXPECT_EQ(r8(at + 3), c.attr_low);
        if (c.choice < 0) {
            EXPECT_EQ(r16(w_random_index), index);
            EXPECT_EQ(r16(at + 2), 0x0B11);
            EXPECT_EQ(r16(at + 4), 0x2222);
            EXPECT_EQ(r16(at + 10), 0x0203);
            EXPECT_EQ(vxm_rig_r32(at + 12), 0x00100020u);
            // The copied block ends at +15, so type 7 leaves the two countdown words as they were.
            for (uint32_t off = 16; off < 32; off += 2) EXPECT_EQ(r16(at + off), pool_pattern(off));
            EXPECT_EQ(CPU.a[0], at + 16);
            EXPECT_EQ(CPU.a[2], BLOCK + 10);
        } else {
            const uint32_t t = c.type & 15;
            EXPECT_EQ(r8(at + 2), 0x0A);
            EXPECT_EQ(r16(at + 4), code_choice(t, c.choice));
            EXPECT_EQ(r16(at + 10), 0x0102);
            EXPECT_EQ(vxm_rig_r32(at + 12), 0x00400080u);
            EXPECT_EQ(vxm_rig_r32(at + 16), 0x00050002u);
            for (uint32_t off = 20; off < 32; off += 2) EXPECT_EQ(r16(at + off), pool_pattern(off));
            // A2 is left at the chosen code inside the descriptor, and D2 keeps the offset into
            // the table of descriptor pointers, four bytes to a type.
            EXPECT_EQ(CPU.a[2], DESCRIPTORS + 32 * t + 12 + 2 * (uint32_t)c.choice);
            EXPECT_EQ(CPU.d[2], 4 * t);
        }
    }
}

TEST(RemainsPass, EmptyPoolCostsAndCheckPoints) {
    begin();
    vxm_test_frame_hook = [] {};
    const PoolPass p = pool_pass(PASS, {0, 0x40, 0});
    ASSERT_EQ(p.stop, 0);
    // A free cell costs 18, the step to the next one 18 and the end 38: 32 + 36 * 18 + 35 * 18 +
    // 38 = 1348. The check points fall between cells, hence 35 for 36 cells.
    EXPECT_EQ(p.cycles, 1348u);
    EXPECT_EQ(p.check_points, 35u);
    EXPECT_EQ(CPU.loop_pc, 0x04DD32u);
    EXPECT_EQ(CPU.a[6], POOL_END);
    EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
}

// Types 0 (inline), 1, 2 and 3 step their codes by 4, 9, 25 and 1: c, c + s, c + 2s,
// c + 3s, c, one step every fifth pass once the first countdowns have run out.
TEST(RemainsPass, PatternStepsEveryFifthPass) {
    const uint16_t steps[4] = {4, 9, 25, 1};
    begin();
    // The step countdown is 0, so the first step jumps back by three and the next three climb
    // again: for type 1 from 0x3000 to 0x2FE5, then 0x2FEE, 0x2FF7 and 0x3000.
    for (int t = 0; t < 4; ++t) live(t, (uint16_t)(0x8000 | t), 0x1000, 0x2000, 2, 0, 0x3000);
    live(4, 0x8000, 0x1000, 0x2000, 0, 0, 0x4000);   // first frame countdown 0: steps at once
    vxm_rig_trace_entries(true);
    std::vector<std::vector<uint16_t>> codes(5);
    for (int pass = 1; pass <= 22; ++pass) {
        ASSERT_EQ(pool_pass(PASS, {0, 0, 0}).stop, 0);
        for (int t = 0; t < 5; ++t) codes[t].push_back(r16(cell(t) + 4));
    }
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        const uint16_t c = 0x3000, s = steps[t];
        // First steps on pass 3 (the countdown 2 runs out), then on 8, 13, 18: the first
        // step countdown 0 wraps at once to 3 more.
        const uint16_t want[] = {c, c, (uint16_t)(c - 3 * s), (uint16_t)(c - 3 * s), (uint16_t)(c - 3 * s),
                                 (uint16_t)(c - 3 * s), (uint16_t)(c - 3 * s), (uint16_t)(c - 2 * s)};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(codes[t][i], want[i]) << "pass " << i + 1;
        EXPECT_EQ(codes[t][12], (uint16_t)(c - s));
        EXPECT_EQ(codes[t][17], c);
        EXPECT_EQ(codes[t][21], c);
    }
    // Frame countdown 0 steps on the very first pass, back by 3 * 4.
    EXPECT_EQ(codes[4][0], 0x4000 - 12);
    EXPECT_EQ(vxm_rig_returns_of(0x04DD3C), std::vector<uint32_t>(22, 0x04DD2E));
}

TEST(RemainsPass, BandAfterTheScrollStep) {
    // A cell is freed when x after the scroll lies from 0xD800 up to but not including 0xF800, as
    // 0xF87F - 0x80 = 0xF7FF does. Fractions of a pixel in the scroll are dropped, so 0x3F moves
    // nothing and leaves a cell at 0xF800 alive.
    struct Case {
        uint16_t x, scroll;
        bool freed;
    };
    // The scroll's whole pixels (0x80 -> 0x80) come off x first.
    const Case cases[] = {
        {0xF880, 0x0080, false}, {0xF87F, 0x0080, true},  {0xD880, 0x0080, true},
        {0xD87F, 0x0080, false}, {0xF800, 0x003F, false}, {0x0000, 0x0000, false},
        // The four edges with no scroll: -160 pixels and just short of -32 are freed.
        {0xD800, 0x0000, true},  {0xD7FF, 0x0000, false}, {0xF7FF, 0x0000, true},
        {0xF800, 0x0000, false},
    };
    // Every handler's own path to the band test, drawn and staged: type 0 inline, types
    // 4 and 8 as type 0, type 1's shared output, types 2, 3, 5 and 6 branching into it.
    std::vector<uint16_t> statuses;
    for (uint16_t type : {0, 1, 2, 3, 4, 5, 6, 8})
        for (uint16_t staged : {0x00, 0x80}) statuses.push_back((uint16_t)(0x8000 | staged | type));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        for (uint16_t status : statuses) {
            SCOPED_TRACE(status);
            begin();
            vxm_rig_w16(0x1013D4, c.scroll);
            const uint32_t at = live(0, status, c.x, 0x1000);
            const PoolPass p = pool_pass(PASS, {0, 0x0100, 0});
            ASSERT_EQ(p.stop, 0);
            const uint16_t x = (uint16_t)(c.x - (c.scroll & 0xFFC0));
            // The moved x and y are stored on a freed cell as well, so these two checks hold for
            // both outcomes.
            EXPECT_EQ(r16(at + 6), x);
            EXPECT_EQ(r16(at + 8), 0x0F00);
            EXPECT_EQ(r16(at), c.freed ? 0 : status);
            EXPECT_EQ(r16(at + 2), 0x0A01);   // freeing writes the status only
            // Bit 7 of the status sends the cell to staging list A instead of the sprite list.
            const bool staged = status & 0x80;
            EXPECT_EQ(p.sprites.size(), !c.freed && !staged ? 1u : 0u);
            EXPECT_EQ(p.staging_a.size(), !c.freed && staged ? 1u : 0u);
            if (!c.freed && !staged) {
                EXPECT_EQ(p.sprites[0].w[2], x >> 6);
                EXPECT_EQ(p.sprites[0].w[3], 0x0F00 >> 6);
                if (x == 0xF800) {
                    // The shift is unsigned, so -32 pixels comes out as 1024 - 32 = 992.
                    EXPECT_EQ(p.sprites[0].w[2], 992);
                }
            }
            if (!c.freed && staged) {
                const uint16_t want[8] = {0x8000, 0x0A01, r16(at + 4), x, 0x0F00, 0x0101, 0, 0};
                for (int i = 0; i < 8; ++i) EXPECT_EQ(p.staging_a[0].w[i], want[i]) << i;
                EXPECT_EQ(r16(0x40C010), 0u);
            }
        }
    }
}

// Each handler path with its charges: the pass around one live cell 0 among free ones,
// 32 + 24 before the type test, then the path, then the loop tail 18; 35 free cells.
TEST(RemainsPass, HandlerPathCharges) {
    struct Case {
        const char* what;
        uint16_t status, x, frames, steps;
        uint64_t path;
        uint32_t check_at;   // a check point of the path, 0 for none
    };
    // Paths begin with 18 for the inline type 0 and 46 + 10 for the dispatched types. The
    // countdowns follow: 26 while the frame countdown runs, 82 or 86 when it alone runs out, 112
    // to 120 when both do. The remaining terms cover the move and then drawing, staging or
    // freeing.
    const Case cases[] = {
        {"type 2, running, drawn", 0x8002, 0x1000, 3, 3, 46 + 10 + 26 + 22 + 48 + 216, 0x04DEA4},
        {"type 2, staged", 0x8082, 0x1000, 3, 3, 46 + 10 + 26 + 24 + 48 + 196, 0x04DEA8},
        {"type 3, freed", 0x8003, 0xF000, 3, 3, 46 + 10 + 26 + 22 + 48 + 54, 0x04DED0},
        {"type 5, staged, step", 0x8085, 0x1000, 0, 3, 46 + 10 + 82 + 24 + 48 + 196, 0x04DED4},
        {"type 6, both countdowns", 0x8006, 0x1000, 0, 0, 46 + 10 + 112 + 22 + 48 + 216, 0x04DED0},
        {"type 1, drawn, step", 0x8001, 0x1000, 0, 3, 46 + 10 + 86 + 60 + 216, 0},
        {"type 1, staged, both", 0x8081, 0x1000, 0, 0, 46 + 10 + 120 + 62 + 196, 0},
        {"type 1, freed", 0x8001, 0xF000, 3, 3, 46 + 10 + 26 + 60 + 54, 0},
        {"type 4 as type 0: drawn", 0x8004, 0x1000, 3, 3, 46 + 10 + 26 + 60 + 184 + 16, 0},
        {"type 8 as type 0: staged, freed", 0x8088, 0xF000, 3, 3, 46 + 10 + 26 + 62 + 26 + 12 + 16, 0x04DDE8},
        {"type 0: drawn", 0x8000, 0x1000, 0, 0, 18 + 116 + 60 + 184, 0x04DDC4},
        {"type 0: staged", 0x8080, 0x1000, 3, 3, 18 + 26 + 62 + 164, 0x04DE0A},
        {"type 0: freed", 0x8000, 0xF000, 3, 3, 18 + 26 + 60 + 26 + 12 + 10, 0x04DDCC},
        {"type 0: staged, freed", 0x8080, 0xF000, 3, 3, 18 + 26 + 62 + 26 + 12 + 10, 0x04DDE8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        live(0, c.status, c.x, 0x1000, c.frames, c.steps);
        std::vector<uint32_t> points;
        // The hook is a lambda without captures, so it reaches this case's vector through a static
        // pointer that is aimed anew each time round.
        static std::vector<uint32_t>* sink;
        sink = &points;
        vxm_test_frame_hook = [] {
            sink->push_back(CPU.loop_pc);
            // Makes the next check point due at once, so the hook records the check points one by
            // one as the pass reaches them.
            CPU.next_frame_cycle = CPU.cycles + 1;
        };
        CPU.next_frame_cycle = CPU.cycle_limit = 0;
        const PoolPass p = pool_pass(PASS, {0, 0, 0});
        ASSERT_EQ(p.stop, 0);
        // Type 0's drawn path has its own loop tail (18) in place of the pass's.
        EXPECT_EQ(p.cycles, 32 + 8 + 24 + c.path + 18 + 35 * (8 + 10) + 34 * 18 + 38);
        if (c.check_at) {
            EXPECT_EQ(std::count(points.begin(), points.end(), c.check_at), 1);
        }
    }
}

// A type-7 cell: the caller's block, scrolled, drawn with its words, freed in the band;
// nothing written outside its cell and its sprite entry.
TEST(RemainsPass, TypeSevenOnlyScrollsDrawsAndFrees) {
    begin();
    pool_cell(w_remains_pool, 0, {0});
    spawner(0x1000, 0x2000);
    CPU.a[2] = BLOCK;
    CPU.d[0] = 7;
    ASSERT_EQ(vxm_rig_call(SPAWN), 0);
    vxm_rig_w16(0x1013D4, 0x0400);
    // The snapshot is taken after the scroll is set and before the pass, so whatever differs later
    // was written by the pass or its driver.
    std::vector<uint8_t> before(0x10000);
    for (uint32_t a = 0; a < 0x10000; ++a) before[a] = r8(0x100000 + a);
    const PoolPass p = pool_pass(PASS, {0, 0x0040, 0});
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(r16(cell(0) + 6), 0x1000 - 0x400);
    EXPECT_EQ(r16(cell(0) + 8), 0x2000 - 0x40);
    ASSERT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(p.sprites[0].w[0], 0x0B11);
    EXPECT_EQ(p.sprites[0].w[1], 0x2222);
    // Offsets are added before the shift to pixels: 0x0C10 >> 6 is 48 and 0x1FE0 >> 6 is 127, the
    // fraction being dropped.
    EXPECT_EQ(p.sprites[0].w[2], (0x0C00 + 0x10) >> 6);
    EXPECT_EQ(p.sprites[0].w[3], (0x1FC0 + 0x20) >> 6);
    EXPECT_EQ(p.sprites[0].w[4], 0x0203);
    // The frame words the driver set, the sprite pointer, the cell's x and y.
    for (uint32_t a = 0; a < 0x10000; ++a) {
        const uint32_t at = 0x100000 + a;
        if (at >= cell(0) + 6 && at < cell(0) + 10) continue;
        if (at >= w_sprite_ptr && at < w_sprite_ptr + 4) continue;
        if (at >= w_stage_ptr_a && at < w_stage_ptr_b + 4) continue;
        if (at == w_frame_count || at == w_frame_count + 1 || at == w_view_y_delta || at == w_view_y_delta + 1 ||
            at == w_sprite_direct || at == w_sprite_direct + 1 || at == 0x1013D4 || at == 0x1013D5)
            continue;
        if (at >= CPU.a[7] - 64 && at < 0x110000) continue;   // the stack
        ASSERT_EQ(r8(at), before[a]) << std::hex << at;
    }
    // 0xF000 lies in the freeing band with or without the scroll of 0x0400 set earlier, which
    // would make it 0xEC00.
    vxm_rig_w16(cell(0) + 6, 0xF000);
    ASSERT_EQ(pool_pass(PASS, {0, 0, 0}).stop, 0);
    EXPECT_EQ(r16(cell(0)), 0u);
}

TEST(RemainsPass, TypeNineHasNoEntry) {
    begin();
    live(0, 0x8009, 0x1000, 0x1000);
    // Type 9 has no handler, so the pass stops with this code and records the target instead of
    // finishing.
    EXPECT_EQ(pool_pass(PASS, {0, 0, 0}).stop, VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x04DD5Cu);
}

TEST(RemainsRandom, Tab16) {
    // The index is raised before it is used and wraps as a byte; its low four bits pick the entry.
    // 0x0E gives entry 15 and 0x9F, while 0xFF wraps to 0, gives 0x90 and sets X.
    for (uint16_t index : {0x0000, 0x000E, 0x00FF}) {
        SCOPED_TRACE(index);
        begin();
        vxm_rig_w16(w_random_index, index);
        // All ones show that the routine clears the upper 24 bits of D0.
        CPU.d[0] = 0xFFFFFFFF;
        const uint64_t c0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(TAB16), 0);
        EXPECT_EQ(CPU.cycles - c0, 70u);
        const uint32_t next = (index + 1) & 0xFF;
        EXPECT_EQ(CPU.d[0], 0x90u + (next & 15));
        EXPECT_EQ((bool)CPU.flag_x, index == 0x00FF);
        EXPECT_TRUE(CPU.flag_n);
        EXPECT_FALSE(CPU.flag_c);
    }
}
