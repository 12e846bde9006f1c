// The scene transition's ten calls and its two line-table routines: the band that opens
// on layers 0 and 1, the fade at the eighth call, the end at the tenth (normal lines,
// enemy tasks ended, pool A emptied but for the caller's cells, the large explosion
// object started), and the next call starting anew.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kLines0 = 0x501000, kLines1 = 0x601000;
constexpr uint32_t kBand = 0x0186;
constexpr uint32_t kBandSet = 0x03397C, kFill = 0x033BEC, kTransition = 0x033B02;
constexpr uint32_t kTaskKill = 0x05821C, kStartWithBlock = 0x0581A8, kFade20Src = 0x048E00;

uint32_t record(int slot) { return 0x100002 + 64 * (uint32_t)slot; }
uint32_t line_word(uint32_t table, int entry) { return vxm_rig_r16(table + 4 * (uint32_t)(entry) + 2); }

// The caller: a task in slot 20 with three cells from `cells`, its record A6 (x 0x3000,
// y 0x1400) and D2 = the new task's long +8; every enemy slot 7-54 running.
void arrange(uint32_t cells) {
    vxm_rig_reset();
    for (int s = 7; s <= 54; ++s) vxm_rig_w16(record(s), 0x8000 | (uint32_t)s);
    const uint32_t r = record(20);
    vxm_rig_w16(r, 0x8014);
    vxm_rig_w8(r + 4, 2);
    vxm_rig_w32(r + 6, cells);
    vxm_rig_w16(w_task_index, 20);
    for (uint32_t a = w_part_pool_a; a < w_part_pool_a + 114 * 32; a += 32) vxm_rig_w16(a, 0x8080);
    vxm_rig_w32(cells + 6, 0x30001400);
    CPU.a[5] = r;
    CPU.a[6] = cells;
    CPU.d[2] = 0x0D2D2D2D;
}

int call_transition() {
    CPU.a[5] = record(20);
    CPU.a[6] = RL(record(20) + 6);
    return vxm_rig_call(kTransition);
}

}  // namespace

TEST(LinescrollBandSet, WritesBothHalvesAndKeepsEveryRegister) {
    struct Case {
        const char* what;
        uint32_t d0;
        int up, down;   // first entries of the upper and lower halves (centre 160)
    };
    const Case cases[] = {
        {"distance 0: the centre twice", 0x12340000, 160, 160},
        {"64 lines out", 0x12340100, 224, 96},
        {"a negative distance mirrors", 0x1234FF00, 96, 224},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)i;
        for (int i = 1; i < 7; ++i) CPU.a[i] = 0x00A00000u + 0x100u * (uint32_t)i;
        CPU.d[0] = c.d0;
        CPU.a[0] = kLines0 + 4 * 160 + 2;
        const uint32_t before_d[8] = {CPU.d[0], CPU.d[1], CPU.d[2], CPU.d[3], CPU.d[4], CPU.d[5], CPU.d[6], CPU.d[7]};
        const uint32_t before_a[7] = {CPU.a[0], CPU.a[1], CPU.a[2], CPU.a[3], CPU.a[4], CPU.a[5], CPU.a[6]};
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kBandSet), 0);
        // MOVEM 24, LEA 12, MOVEQ 4, 32 x (MOVE 12 + ADDQ 8) + 31 x 10 + 14, NEG 4, twice,
        // MOVEM 28, RTS 16.
        EXPECT_EQ(CPU.cycles - t0, 2036u);
        int written = 0;
        for (int e = 0; e < 512; ++e) written += line_word(kLines0, e) == kBand;
        EXPECT_EQ(written, c.up == c.down ? 63 : 64);
        for (int k = 0; k < 32; ++k) {
            EXPECT_EQ(line_word(kLines0, c.up + k), kBand) << k;
            EXPECT_EQ(line_word(kLines0, c.down - k), kBand) << k;
        }
        EXPECT_EQ(vxm_rig_r16(kLines0 + 4 * 160), 0u);   // the x words are left alone
        for (int i = 0; i < 8; ++i) EXPECT_EQ(CPU.d[i], before_d[i]) << "D" << i;
        for (int i = 0; i < 7; ++i) EXPECT_EQ(CPU.a[i], before_a[i]) << "A" << i;
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(LinescrollFill, NormalLinesOfBothLayersByTheFlipFlag) {
    struct Case {
        uint32_t flip;
        uint32_t x_word;
        int line_of_0;   // entry n shows line n + line_of_0
        uint32_t d0;
        uint64_t cycles;
    };
    // MOVEQ 4, TST.B 16, BEQ 10 (or 8 + MOVEQ 4), LEA 12 x 2, MOVE.W 8,
    // 320 x (12 + 12 + 4) + 319 x 10 + 14, RTS 16.
    const Case cases[] = {{0x00, 0xFFFF, -1, 0x013F, 12242}, {0xFF, 0x0000, 1, 0x0141, 12244}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flip);
        vxm_rig_reset();
        vxm_rig_w8(w_flip_flag, c.flip);
        CPU.d[0] = 0x5555AAAA;
        CPU.d[1] = 0x66660000;
        const uint64_t t0 = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(kFill), 0);
        EXPECT_EQ(CPU.cycles - t0, c.cycles);
        for (uint32_t table : {kLines0, kLines1}) {
            for (int n : {0, 1, 160, 319}) {
                EXPECT_EQ(vxm_rig_r16(table + 4 * (uint32_t)n), c.x_word) << n;
                EXPECT_EQ(line_word(table, n), (uint32_t)(n + c.line_of_0) & 0xFFFF) << n;
            }
            EXPECT_EQ(vxm_rig_r32(table + 4 * 320), 0u);
        }
        EXPECT_EQ(CPU.d[0] & 0xFFFF, c.d0);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, 0xFFFFu);
    }
}

TEST(SceneTransition, TheBandOpensOnBothLayersAndTheFadeStartsAtTheEighthCall) {
    arrange(w_part_pool_a + 32 * 10);
    vxm_rig_w32(w_fade, 0x000C0102);   // a fade already running
    vxm_rig_w16(w_scroll_sent + 2, 0x0012);
    vxm_rig_w16(w_scroll_sent + 6, 0x0034);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(call_transition(), 0);
    // The first call: map row 24 of layer 0, the normal lines, then the band.
    for (uint32_t a = 0x500C00; a <= 0x500C7C; a += 4) EXPECT_EQ(vxm_rig_cell(a), 0xC0000242u) << std::hex << a;
    EXPECT_EQ(vxm_rig_cell(0x500BFC), 0u);
    EXPECT_EQ(vxm_rig_cell(0x500C80), 0u);
    EXPECT_EQ(vxm_rig_cell(0x600C00), 0u);
    EXPECT_EQ(vxm_rig_returns_of(0x05752E), std::vector<uint32_t>{0x033B20});
    EXPECT_EQ(vxm_rig_returns_of(kFill), std::vector<uint32_t>{0x033B2C});
    EXPECT_EQ(vxm_rig_returns_of(kBandSet), (std::vector<uint32_t>{0x033B4E, 0x033B58}));
    EXPECT_EQ(CPU.d[2], 0xFFFFu);   // left by the tile fill's column count
    EXPECT_EQ(vxm_rig_r16(w_transition_running), 1u);
    EXPECT_EQ(vxm_rig_r16(w_line_slides), 16u);
    EXPECT_EQ(vxm_rig_r16(w_scroll_sent + 2), 0x4012u);
    EXPECT_EQ(vxm_rig_r16(w_scroll_sent + 6), 0x4034u);
    for (uint32_t table : {kLines0, kLines1}) {
        EXPECT_EQ(line_word(table, 128), 127u);
        for (int e = 129; e <= 191; ++e) EXPECT_EQ(line_word(table, e), kBand) << e;
        EXPECT_EQ(line_word(table, 192), 191u);
    }
    // Calls 2-9: each band 16 entries further out; the fade over the running one at 8.
    const int up_first[] = {0, 0, 176, 192, 208, 224, 240, 256, 272, 288};
    for (int call = 2; call <= 9; ++call) {
        SCOPED_TRACE(call);
        vxm_rig_w16(w_scroll_sent + 2, 0x0012);
        const uint64_t t0 = CPU.cycles;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call_transition(), 0);
        if (call == 2) {
            // TST 16, BNE 10, BSET 24 x 2, MOVE 16, LSL 10, (LEA 12, BSR 18) x 2, ADDI 24,
            // MOVE 16, CMPI 8, BNE 10, CMPI 8, BNE 10, RTS 16.
            EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(kBandSet), 252u);
            EXPECT_EQ(vxm_rig_entry_calls(0x05752E), 0);
        }
        EXPECT_EQ(vxm_rig_r16(w_scroll_sent + 2), 0x4012u);
        const int up = up_first[call], down = 320 - up;
        for (uint32_t table : {kLines0, kLines1}) {
            EXPECT_EQ(line_word(table, up + 31), kBand);
            EXPECT_EQ(line_word(table, down), kBand);
            if (up + 32 < 320) {
                EXPECT_EQ(line_word(table, up + 32), (uint32_t)(up + 31));
            }
        }
        EXPECT_EQ(vxm_rig_r16(w_line_slides), 16u * (uint32_t)call);
        EXPECT_EQ(vxm_rig_entry_calls(kFade20Src), call == 8 ? 1 : 0);
        if (call == 8) {
            EXPECT_EQ(vxm_rig_r32(w_fade), 0x00201F06u);
            EXPECT_EQ(vxm_rig_r32(w_fade + 4 + 2 * 31), 0x048CBEu);
        }
    }
    EXPECT_EQ(vxm_rig_r16(w_transition_running), 1u);
}

TEST(SceneTransition, TheTenthCallEndsTheFightAndStartsTheLargeExplosion) {
    struct Case {
        const char* what;
        uint32_t cells;        // the caller's three cells
        bool group_full;
    };
    const Case cases[] = {
        {"caller in pool A", w_part_pool_a + 32 * 10, false},
        {"caller in pool B", w_part_pool_b + 32 * 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange(c.cells);
        for (int call = 1; call <= 9; ++call) ASSERT_EQ(call_transition(), 0);
        vxm_rig_trace_entries(true);
        CPU.d[2] = 0x0D2D2D2D;
        ASSERT_EQ(call_transition(), 0);
        const uint32_t r = record(20);
        EXPECT_EQ(vxm_rig_r16(r), 0x8014u);                     // the caller keeps its status
        EXPECT_EQ(vxm_rig_entry_calls(kTaskKill), 48);
        std::vector<uint32_t> kill_returns(48, 0x033B98);
        EXPECT_EQ(vxm_rig_returns_of(kTaskKill), kill_returns);
        for (int s = 7; s <= 54; ++s) {
            if (s == 20) continue;
            if (s == 7 && !c.group_full) continue;             // the new task
            EXPECT_EQ(vxm_rig_r16(record(s)) & 0x8000, 0u) << s;
        }
        // Pool A free but for the caller's cells; pool B untouched.
        for (int n = 0; n < 80; ++n) {
            const uint32_t a = w_part_pool_a + 32 * (uint32_t)n;
            const bool own = a >= c.cells && a < c.cells + 96;
            EXPECT_EQ(vxm_rig_r16(a), own ? 0x8080u : 0u) << n;
        }
        EXPECT_EQ(vxm_rig_r16(w_part_pool_b), 0x8080u);
        EXPECT_EQ(vxm_rig_r16(w_blast_attr), 0x2200u);
        EXPECT_EQ(vxm_rig_r32(w_spawn_params), 0x2C001400u);
        // The normal lines again; the lower band's 15 entries before the table stay in the
        // last cells of map row 31, the upper band's 16 past entry 319 stay too.
        EXPECT_EQ(vxm_rig_r16(w_transition_running), 0u);
        EXPECT_EQ(vxm_rig_r16(w_line_slides), 0u);
        for (uint32_t table : {kLines0, kLines1}) {
            EXPECT_EQ(line_word(table, 0), 0xFFFFu);
            EXPECT_EQ(line_word(table, 160), 159u);
            EXPECT_EQ(line_word(table, 319), 318u);
            for (int e = 320; e <= 335; ++e) EXPECT_EQ(line_word(table, e), kBand) << e;
            EXPECT_NE(line_word(table, 336), kBand);
            for (uint32_t a = table - 0x3A; a <= table - 2; a += 4) EXPECT_EQ(vxm_rig_r16(a), kBand) << std::hex << a;
            EXPECT_EQ(vxm_rig_r16(table - 0x3E), 0u);
        }
        // The large explosion object: kind 0x8A in slot 7, the block with the point.
        ASSERT_EQ(vxm_rig_entry_calls(kStartWithBlock), 1);
        VxmRigCall start{};
        for (const VxmRigCall& e : vxm_rig_entry_log())
            if (e.address == kStartWithBlock) start = e;
        EXPECT_EQ(start.d[0] & 0xFFFF, 7u);
        EXPECT_EQ(start.d[1], 0u);
        EXPECT_EQ(start.d[2], 0x0D2D2D2Du);
        EXPECT_EQ(start.d[3], 0x8A000000u);
        if (!c.group_full) {
            EXPECT_EQ(vxm_rig_r16(record(7)), 0x8007u);
            EXPECT_EQ(vxm_rig_r8(record(7) + 12), 0x8Au);
            EXPECT_EQ(vxm_rig_r32(record(7) + 8), 0x0D2D2D2Du);
            EXPECT_EQ(vxm_rig_r32(record(7) + 16), 0x2C001400u);
        }
        // The eleventh call starts anew.
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call_transition(), 0);
        EXPECT_EQ(vxm_rig_entry_calls(0x05752E), 1);
        EXPECT_EQ(vxm_rig_r16(w_transition_running), 1u);
        EXPECT_EQ(vxm_rig_r16(w_line_slides), 16u);
    }
}

TEST(SceneTransition, AFullSlotGroupStartsNoExplosionButTheRestIsDone) {
    // A slot group of slot 7 alone, and the caller in it: its kept status fills the group.
    vxm_rig_reset();
    vxm_test_rom_poke16(TaskClassTable + 8 * 7 + 6, 0x0000);
    const uint32_t r = record(7);
    vxm_rig_w16(r, 0x8007);
    vxm_rig_w8(r + 4, 0);
    vxm_rig_w32(r + 6, w_part_pool_a);
    vxm_rig_w16(w_task_index, 7);
    vxm_rig_w32(w_part_pool_a + 6, 0x30001400);
    for (int call = 1; call <= 10; ++call) {
        CPU.a[5] = r;
        CPU.a[6] = w_part_pool_a;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(kTransition), 0);
    }
    EXPECT_EQ(vxm_rig_entry_calls(kStartWithBlock), 1);
    EXPECT_EQ(vxm_rig_r16(r), 0x8007u);
    EXPECT_EQ(vxm_rig_r8(r + 12), 0u);            // no kind written into the caller's record
    EXPECT_EQ(vxm_rig_r16(w_blast_attr), 0x2200u);
    EXPECT_EQ(vxm_rig_r32(w_spawn_params), 0x2C001400u);
    EXPECT_EQ(vxm_rig_r16(w_transition_running), 0u);
    EXPECT_EQ(line_word(kLines0, 160), 159u);
}
