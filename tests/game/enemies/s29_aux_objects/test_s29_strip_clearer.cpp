// The layer-1 strip clearer: its init, the strips each frame's walk clears for a table of
// thresholds, the even-frame walks once the table is used up, the end on both conditions,
// the strip's cells, and the walk that never meets an end.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_bus.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t INIT = 0x01E88E, UPDATE = 0x01E8B2, STRIP = 0x01E936;
constexpr uint32_t TEMPLATE = 0x01E926, TABLE = 0x01E914;
constexpr uint32_t PART_SETUP = 0x059F28, SCREEN_X = 0x05966E, PARTS_SYNC = 0x059DBA;
constexpr uint32_t KIND = 0x33;
constexpr int SLOT = 14;
constexpr uint32_t LAYER1 = 0x600000;
constexpr uint16_t END = 0x8000;
constexpr uint32_t SCROLL_X = w_scroll_frac + 4;   // layer 1's pending x scroll

// The tile-map writes of a pass, as the long cells they start (high word first).
std::vector<uint32_t> g_cells;
void watch_layer1(uint32_t address, int size, uint32_t) {
    if (size == 2 && address >= LAYER1 && address < LAYER1 + 0x10000 && (address & 2) == 0)
        g_cells.push_back(address - LAYER1);
}

// The strips (k) whose cells a pass wrote, in order, each checked to be whole: the
// sixteen cells 0x318 + 8k + 128r and + 4 for r = 0-7, first column first.
std::vector<int> strips_written() {
    std::vector<int> out;
    EXPECT_EQ(g_cells.size() % 16, 0u);
    for (size_t i = 0; i + 16 <= g_cells.size(); i += 16) {
        const uint32_t first = g_cells[i];
        const int k = (int)(first - 0x318) / 8;
        for (uint32_t c = 0; c < 2; ++c)
            for (uint32_t r = 0; r < 8; ++r)
                EXPECT_EQ(g_cells[i + 8 * c + r], 0x318u + 8u * (uint32_t)k + 4 * c + 128 * r) << "strip " << k;
        out.push_back(k);
    }
    return out;
}

// The clearer's task with the thresholds `table` (its end mark included where wanted),
// spawned at x `x`, the view at y 0x0400, layer 1 scrolling `scroll` per frame; the
// template gives frame counter 0, walk offset 0, strip 0x318 and the done flag 0.
void begin(const std::vector<uint16_t>& table, uint16_t x = 0x3000, uint16_t scroll = 0) {
    enemy_begin();
    enemy_template(TEMPLATE, {{0x00000000, 0x0000, 0x0318, 0x00000000, 0, 0, 0, 0x12345678}}, {});
    for (size_t i = 0; i < table.size(); ++i) vxm_test_rom_poke16(TABLE + 2 * (uint32_t)i, table[i]);
    enemy_kind(KIND, 0, INIT, UPDATE);
    enemy_view(0x0400, 0);
    vxm_rig_w16(SCROLL_X, scroll);
    std::vector<uint8_t> block = {(uint8_t)(x >> 8), (uint8_t)x, 0x01, 0x00};
    for (uint32_t i = 4; i < 40; ++i) block.push_back(enemy_block_byte(i));
    enemy_task({SLOT, KIND, 0x00, 0, 0, 0, block});
}

std::vector<int> pass_strips(EnemyPass* out = nullptr) {
    g_cells.clear();
    vxm_bus_set_write_watch(watch_layer1);
    EnemyPass p = enemy_pass(SLOT);
    vxm_bus_set_write_watch(nullptr);
    EXPECT_EQ(p.stop, 0);
    if (out) *out = p;
    return strips_written();
}

}  // namespace

// The part takes the spawn position with the view added to y, the parts' sync ends the
// init (its word +16 cleared and byte +63 set), and nothing is cleared or drawn.
TEST(StripClearer, InitPlacesThePart) {
    begin({0, END});
    vxm_rig_trace_entries(true);
    EnemyPass p;
    EXPECT_TRUE(pass_strips(&p).empty());
    const uint32_t a = enemy_part(SLOT, 0);
    EXPECT_EQ(vxm_rig_r16(a + 6), 0x3000u);
    EXPECT_EQ(vxm_rig_r16(a + 8), 0x0500u);
    EXPECT_EQ(vxm_rig_r16(a + 2), 0u);
    EXPECT_EQ(vxm_rig_r16(a + 10), 0x0318u);
    EXPECT_EQ(vxm_rig_r16(enemy_record(SLOT) + 16), 0u);
    EXPECT_EQ(vxm_rig_r8(enemy_record(SLOT) + 63), 1u);
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_EQ(enemy_returns(p, PART_SETUP), std::vector<uint32_t>{0x01E898});
    EXPECT_EQ(enemy_calls(p, PARTS_SYNC).size(), 1u);
    EXPECT_EQ(p.status & 0x8000, 0x8000);
    // Its own cycles, called again on the part: LEA (PC) 8, JSR 20, MOVE.L d16,d16 28,
    // MOVE.W (xxx).L 16, ADD.W to d16 16, JMP 12: 100.
    CPU.a[5] = enemy_record(SLOT);
    CPU.a[6] = a;
    vxm_rig_trace_entries(true);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(INIT), 0);
    EXPECT_EQ(CPU.cycles - before - vxm_rig_entry_cycles(PART_SETUP) - vxm_rig_entry_cycles(PARTS_SYNC), 100u);
}

// Frame by frame (update n sees counter n - 1): the strips whose thresholds the counter
// has reached, from the first entry up to the first threshold above it; an equal
// threshold counts; a smaller threshold behind a larger one waits for the larger; after
// the end mark only even frames walk.
TEST(StripClearer, StripsClearedPerFrame) {
    struct Case {
        const char* name;
        std::vector<uint16_t> table;
        std::vector<std::vector<int>> frames;   // updates 1, 2, ...
    } const cases[] = {
        {"rising", {0, 2, 5, END},
         {{0}, {0}, {0, 1}, {0, 1}, {0, 1}, {0, 1, 2}, {}, {0, 1, 2}, {}, {0, 1, 2}}},
        {"end mark first", {END, 0}, {{}, {}, {}, {}}},
        {"smaller behind larger", {3, 1, END}, {{}, {}, {}, {0, 1}, {}, {0, 1}}},
        {"equal thresholds", {1, 1, 1, END}, {{}, {0, 1, 2}, {}, {0, 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin(c.table);
        enemy_pass(SLOT);
        for (size_t f = 0; f < c.frames.size(); ++f) {
            EXPECT_EQ(pass_strips(), c.frames[f]) << "update " << f + 1;
            const uint32_t a = enemy_part(SLOT, 0);
            EXPECT_EQ(vxm_rig_r16(a + 4), 0u);
            EXPECT_EQ(vxm_rig_r16(a + 10), 0x0318u);
            EXPECT_EQ(vxm_rig_r16(a + 2), f + 1);
        }
    }
}

// The task ends only when the table is used up and x is below 0x2800: the part scrolls
// 0x40 a frame from 0x2880; the end mark comes on update 1 in one case, on update 4 in
// the other, while x passes below 0x2800 on update 3 (0x2880 - 3 x 0x40 = 0x27C0).
TEST(StripClearer, EndsWhenDoneAndBelowTheLine) {
    struct Case {
        std::vector<uint16_t> table;
        int last_update;   // the update on which the task ends
    } const cases[] = {{{END}, 4}, {{3, END}, 5}};
    for (const Case& c : cases) {
        begin(c.table, 0x2880, 0x40);
        enemy_pass(SLOT);
        const uint32_t a = enemy_part(SLOT, 0);
        for (int u = 1; u < 10; ++u) {
            EnemyPass p;
            pass_strips(&p);
            if (u < c.last_update) {
                ASSERT_EQ(p.status & 0x8000, 0x8000) << u;
                continue;
            }
            EXPECT_EQ(p.status, 0u) << u;
            EXPECT_EQ(vxm_rig_r8(a), 1u);   // the part released
            EXPECT_LT(vxm_rig_r16(a + 6), 0x2800u);
            break;
        }
    }
}

// The strip's cells through a direct call; D0 ends 0, D7 0xFFFF (its MOVEQ set the whole
// register), A1/A2 below their columns' last cells; cycles: LEA 12, ADDA 8,
// LEA 8, MOVEQ 4 + 4, per column 8 x 20 + 7 x 10 + 14, MOVEQ 4, RTS 16: 544.
TEST(StripClearer, StripCellsRegistersAndCycles) {
    for (int16_t offset : {(int16_t)0x0318, (int16_t)0x0358, (int16_t)0x2000}) {
        SCOPED_TRACE(offset);
        vxm_rig_reset();
        CPU.d[3] = 0xABCD0000u | (uint16_t)offset;
        CPU.d[7] = 0x12345678;
        g_cells.clear();
        vxm_bus_set_write_watch(watch_layer1);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(STRIP), 0);
        const uint64_t cycles = CPU.cycles - before;
        vxm_bus_set_write_watch(nullptr);
        const uint32_t base = LAYER1 + (uint32_t)(int32_t)offset;
        std::vector<uint32_t> expect;
        for (uint32_t c = 0; c < 2; ++c)
            for (uint32_t r = 0; r < 8; ++r) expect.push_back(base + 4 * c + 128 * r);
        std::vector<uint32_t> got;
        for (uint32_t cell : g_cells) got.push_back(cell + LAYER1);
        EXPECT_EQ(got, expect);
        EXPECT_EQ(CPU.d[0], 0u);
        EXPECT_EQ(CPU.d[7], 0x0000FFFFu);
        EXPECT_EQ(CPU.a[1], base + 8 * 128);
        EXPECT_EQ(CPU.a[2], base + 4 + 8 * 128);
        EXPECT_EQ(CPU.d[3], 0xABCD0000u | (uint16_t)offset);
        EXPECT_EQ(cycles, 544u);
    }
    // A cleared cell reads back empty.
    vxm_rig_reset();
    vxm_rig_w32(LAYER1 + 0x318 + 128 * 7 + 4, 0x12345678);
    CPU.d[3] = 0x318;
    ASSERT_EQ(vxm_rig_call(STRIP), 0);
    EXPECT_EQ(vxm_rig_cell(LAYER1 + 0x318 + 128 * 7 + 4), 0u);
}

// One update's own cycles with thresholds {0, 5}: TST 12, BEQ 10, JSR 20, TST 12, BEQ 10;
// the first turn MOVE.W 12, MOVE.W (PC,D0) 14, BPL 10, CMP 12, BHI 8, MOVE.W 12, BSR 18,
// ADDQ 16 + 16, BRA 10; the second MOVE.W 12, MOVE.W 14, BPL 10, CMP 12, BHI 10; then
// CLR 16, MOVE.W # 16, ADDQ 16, RTS 16: 314. The call's return addresses and the walk's
// check point.
TEST(StripClearer, UpdateCyclesReturnsAndCheckPoint) {
    begin({0, 5, END});
    enemy_pass(SLOT);
    CPU.a[5] = enemy_record(SLOT);
    CPU.a[6] = enemy_part(SLOT, 0);
    vxm_rig_trace_entries(true);
    vxm_rig_trace_check_points(0x01E8B2, 0x01E914);
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(UPDATE), 0);
    const uint64_t own = CPU.cycles - before - vxm_rig_entry_cycles(SCREEN_X) - vxm_rig_entry_cycles(STRIP);
    EXPECT_EQ(own, 314u);
    EXPECT_EQ(vxm_rig_returns_of(SCREEN_X), std::vector<uint32_t>{0x01E8CC});
    EXPECT_EQ(vxm_rig_returns_of(STRIP), std::vector<uint32_t>{0x01E8FA});
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>{0x01E902});
}

// A table without an end mark and without a word above the counter, as far as the
// walk's word offset reaches either way: the walk never ends, and its check point
// keeps the frames coming until the rig's limit stops the call.
TEST(StripClearer, EndlessWalkKeepsFramesAlive) {
    constexpr uint32_t PART = ENEMY_SCRATCH, TASK = ENEMY_SCRATCH + 0x100;
    vxm_rig_reset();
    for (uint32_t a = TABLE - 0x8000; a < TABLE + 0x8000; a += 2) vxm_test_rom_poke16(a, 0x0001);
    vxm_rig_w16(PART + 0, 0x8000);
    vxm_rig_w16(PART + 2, 0x7FFF);
    vxm_rig_w16(PART + 4, 0);
    vxm_rig_w16(PART + 6, 0x3000);
    vxm_rig_w16(PART + 10, 0x0318);
    vxm_rig_w16(PART + 12, 0);
    CPU.a[5] = TASK;
    CPU.a[6] = PART;
    vxm_rig.frame_limit = 2;
    EXPECT_EQ(vxm_rig_call(UPDATE), VXM_STOP_HOST);
    EXPECT_EQ(vxm_rig.frames, 2);
}
