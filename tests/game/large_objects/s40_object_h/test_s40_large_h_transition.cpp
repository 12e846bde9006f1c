// Large object H's scene transition, its ten calls: the band that opens on layers 0 and 1,
// the fade at the eighth call, the end at the tenth (normal lines, enemy tasks ended, pool
// A emptied but for the caller's cells, three bursts, the large explosion object started)
// and a full slot group at the end.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Runs a ten-call scene transition one call at a time and checks video memory, work memory and the
// call log after the steps. arrange() fills the task slots and part cells so that the clean-up at
// the end has something to remove, and call_transition() loads the registers from the task record.
// The transition keeps its progress in work memory, so the calls must follow one another without a
// reset: the first sets up, the next eight widen the band by 16 lines, and the tenth restores the
// lines and ends the scene. The last tests cover a full slot group and the entry itself.
constexpr uint32_t kLines0 = 0x501000, kLines1 = 0x601000;
constexpr uint32_t kBand = 0x0186;
constexpr uint32_t kTransition = 0x03FA2C;
constexpr uint32_t kBandSet = 0x03397C, kFill = 0x033BEC, kTileFill = 0x05752E, kTaskKill = 0x05821C,
                   kStartWithBlock = 0x0581A8, kFade20Src = 0x048E00, kBurst = 0x054084;

uint32_t record(int slot) { return 0x100002 + 64 * (uint32_t)slot; }
// Reads the second word of a 4-byte line entry. A normal entry e holds e - 1, so entry 128 reads
// 127; a line in the band holds kBand instead.
uint32_t line_word(uint32_t table, int entry) { return vxm_rig_r16(table + 4 * (uint32_t)(entry) + 2); }

// H: a task in slot 20 with four cells from `cells`, part 0 at (0x3000, 0x1400); every enemy
// slot 7-54 running.
void arrange(uint32_t cells) {
    vxm_rig_reset();
    // All of slots 7 to 54 are made to look running, so a slot found clear after the tenth call
    // was cleared by the transition.
    for (int s = 7; s <= 54; ++s) vxm_rig_w16(record(s), 0x8000 | (uint32_t)s);
    const uint32_t r = record(20);
    vxm_rig_w16(r, 0x8014);
    // The cell count is stored less one, so 3 stands for four cells.
    vxm_rig_w8(r + 4, 3);
    vxm_rig_w32(r + 6, cells);
    vxm_rig_w16(w_task_index, 20);
    // Marks 114 cells as used, more than the 80 that the tenth call frees, so that a clear running
    // into pool B would show.
    for (uint32_t a = w_part_pool_a; a < w_part_pool_a + 114 * 32; a += 32) vxm_rig_w16(a, 0x8080);
    vxm_rig_w32(cells + 6, 0x30001400);
}

int call_transition() {
    CPU.a[5] = record(20);
    CPU.a[6] = vxm_rig_r32(record(20) + 6);
    return vxm_rig_call(kTransition);
}

}  // namespace

TEST(LargeObjectHTransition, TheBandOpensOnBothLayersAndTheFadeStartsAtTheEighthCall) {
    arrange(w_part_pool_a + 32 * 10);
    vxm_rig_w32(w_fade, 0x000C0102);   // a fade already running
    vxm_rig_w16(w_scroll_sent + 2, 0x0012);
    vxm_rig_w16(w_scroll_sent + 6, 0x0034);
    vxm_rig_trace_entries(true);
    ASSERT_EQ(call_transition(), 0);
    // Thirty-two cells are filled; the cells just before and after must stay 0, which fixes both
    // ends of the fill.
    for (uint32_t a = 0x500C00; a <= 0x500C7C; a += 4) EXPECT_EQ(vxm_rig_cell(a), 0xC0000242u) << std::hex << a;
    EXPECT_EQ(vxm_rig_cell(0x500BFC), 0u);
    EXPECT_EQ(vxm_rig_cell(0x500C80), 0u);
    EXPECT_EQ(vxm_rig_returns_of(kTileFill), std::vector<uint32_t>{0x03FA4A});
    EXPECT_EQ(vxm_rig_returns_of(kFill), std::vector<uint32_t>{0x03FA58});
    EXPECT_EQ(vxm_rig_returns_of(kBandSet), (std::vector<uint32_t>{0x03FA7C, 0x03FA88}));
    EXPECT_EQ(vxm_rig_r16(w_transition_running), 1u);
    EXPECT_EQ(vxm_rig_r16(w_line_slides), 16u);
    // Bit 14 is set in each layer's word and the other bits are kept: 0x0012 becomes 0x4012.
    EXPECT_EQ(vxm_rig_r16(w_scroll_sent + 2), 0x4012u);
    EXPECT_EQ(vxm_rig_r16(w_scroll_sent + 6), 0x4034u);
    for (uint32_t table : {kLines0, kLines1}) {
        // The first band covers entries 129 to 191, mirrored about 160, with a normal entry
        // checked on either side.
        EXPECT_EQ(line_word(table, 128), 127u);
        for (int e = 129; e <= 191; ++e) EXPECT_EQ(line_word(table, e), kBand) << e;
        EXPECT_EQ(line_word(table, 192), 191u);
    }
    // First line of the upper strip for each call, 144 + 16 * call; entries 0 and 1 are unused.
    // The strip is 32 lines long and its mirror image runs down from 320 minus this value: call 3
    // has 192 to 223 and 128 to 97.
    const int up_first[] = {0, 0, 176, 192, 208, 224, 240, 256, 272, 288};
    for (int call = 2; call <= 9; ++call) {
        SCOPED_TRACE(call);
        // The bit is cleared again before each call, so the check below proves that each call sets
        // it anew and not just the first.
        vxm_rig_w16(w_scroll_sent + 6, 0x0034);
        const uint64_t t0 = CPU.cycles;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call_transition(), 0);
        if (call == 2) {
            // TST 16, BNE 10, BSET 24 x 2, MOVE 16, LSL 10, (LEA 12, JSR 20) x 2, ADDI 24,
            // MOVE 16, CMPI 8, BNE 10, CMPI 8, BNE 10, RTS 16.
            EXPECT_EQ(CPU.cycles - t0 - vxm_rig_entry_cycles(kBandSet), 256u);
            EXPECT_EQ(vxm_rig_entry_calls(kTileFill), 0);
        }
        EXPECT_EQ(vxm_rig_r16(w_scroll_sent + 6), 0x4034u);
        const int up = up_first[call], down = 320 - up;
        for (uint32_t table : {kLines0, kLines1}) {
            EXPECT_EQ(line_word(table, up + 31), kBand);
            EXPECT_EQ(line_word(table, down), kBand);
            // On the ninth call the strip ends at 319, the last of the 320 lines, so there is no
            // normal line beyond it to check.
            if (up + 32 < 320) {
                EXPECT_EQ(line_word(table, up + 32), (uint32_t)(up + 31));
            }
        }
        EXPECT_EQ(vxm_rig_r16(w_line_slides), 16u * (uint32_t)call);
        EXPECT_EQ(vxm_rig_entry_calls(kFade20Src), call == 8 ? 1 : 0);
        if (call == 8) {
            // The value of the fade that was already running is replaced, not waited for.
            EXPECT_EQ(vxm_rig_r32(w_fade), 0x00201F06u);
            EXPECT_EQ(vxm_rig_r32(w_fade + 66), TRANSITION_FADE_SOURCE);
        }
    }
    EXPECT_EQ(vxm_rig_r16(w_transition_running), 1u);
}

TEST(LargeObjectHTransition, TheTenthCallEndsTheSceneAndStartsTheLargeExplosion) {
    // H's own cells must survive the clean-up wherever they lie. In pool A four of the 80 cells
    // stay used; with H in pool B all 80 must be free.
    const uint32_t pools[2] = {w_part_pool_a + 32 * 10, w_part_pool_b + 32 * 2};
    for (uint32_t cells : pools) {
        SCOPED_TRACE(cells == pools[0] ? "H in pool A" : "H in pool B");
        arrange(cells);
        for (int call = 1; call <= 9; ++call) ASSERT_EQ(call_transition(), 0);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(call_transition(), 0);
        const uint32_t r = record(20);
        EXPECT_EQ(vxm_rig_r16(r), 0x8014u);
        // The kill routine is entered for all 48 slots, H's own included, yet slot 20 still reads
        // 0x8014 afterwards: its status is kept across the loop.
        EXPECT_EQ(vxm_rig_returns_of(kTaskKill), std::vector<uint32_t>(48, 0x03FAD2));
        // Slot 7 is left out because the explosion object is started after the slots are freed and
        // takes that one.
        for (int s = 8; s <= 54; ++s) {
            if (s == 20) continue;
            EXPECT_EQ(vxm_rig_r16(record(s)) & 0x8000, 0u) << s;
        }
        // Pool A free but for H's four cells; pool B untouched.
        for (int n = 0; n < 80; ++n) {
            const uint32_t a = w_part_pool_a + 32 * (uint32_t)n;
            // Four cells of 32 bytes make the 128.
            const bool own = a >= cells && a < cells + 128;
            EXPECT_EQ(vxm_rig_r16(a), own ? 0x8080u : 0u) << n;
        }
        EXPECT_EQ(vxm_rig_r16(w_part_pool_b), 0x8080u);
        EXPECT_EQ(vxm_rig_r16(w_transition_running), 0u);
        EXPECT_EQ(vxm_rig_r16(w_line_slides), 0u);
        for (uint32_t table : {kLines0, kLines1}) {
            EXPECT_EQ(line_word(table, 160), 159u);
            // The tenth strips reach past the screen, 304 to 335 and 16 down to -15. Entries 0 to
            // 319 are made normal again, while the 16 after them and the 15 words before the table
            // keep the band value.
            for (int e = 320; e <= 335; ++e) EXPECT_EQ(line_word(table, e), kBand) << e;
            for (uint32_t a = table - 0x3A; a <= table - 2; a += 4) EXPECT_EQ(vxm_rig_r16(a), kBand) << std::hex << a;
        }
        // Three bursts at H, then the blast word and the object 16 pixels before H.
        std::vector<VxmRigCall> bursts, starts;
        for (const VxmRigCall& e : vxm_rig_entry_log()) {
            if (e.address == kBurst) bursts.push_back(e);
            // The start routine may be entered for other objects too, so the kind in the top byte
            // of D3 picks out the explosion.
            if (e.address == kStartWithBlock && (e.d[3] >> 24) == 0x8A) starts.push_back(e);
        }
        ASSERT_EQ(bursts.size(), 3u);
        for (const VxmRigCall& b : bursts) {
            EXPECT_EQ(b.d[1], 0x30001400u);
            EXPECT_EQ(b.d[2], 0x00010030u);
            EXPECT_EQ(b.d[3], 62u);
        }
        EXPECT_EQ(vxm_rig_r16(w_blast_attr), 0x3E00u);
        // The high word is 0x400 less than H's, 0x3000 - 0x400 = 0x2C00, at 64 units to the pixel.
        EXPECT_EQ(vxm_rig_r32(w_spawn_params), 0x2C001400u);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].d[0] & 0xFFFF, 7u);
        EXPECT_EQ(starts[0].d[1], 0x30001400u);
        EXPECT_EQ(starts[0].d[2], 0x00010030u);
        EXPECT_EQ(starts[0].d[3], 0x8A000000u);
    }
}

TEST(LargeObjectHTransition, AFullSlotGroupStartsNoExplosionButTheRestIsDone) {
    // A slot group of slot 7 alone, and H in it: its kept status fills the group.
    vxm_rig_reset();
    // The poke comes after the reset and shrinks group 7 to a single slot. H occupies it and keeps
    // its status, so the final start finds no place.
    vxm_test_rom_poke16(TaskClassTable + 8 * 7 + 6, 0x0000);
    const uint32_t r = record(7);
    vxm_rig_w16(r, 0x8007);
    vxm_rig_w8(r + 4, 3);
    vxm_rig_w32(r + 6, w_part_pool_a);
    vxm_rig_w16(w_task_index, 7);
    vxm_rig_w32(w_part_pool_a + 6, 0x30001400);
    for (int call = 1; call <= 10; ++call) {
        CPU.a[5] = r;
        CPU.a[6] = w_part_pool_a;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(kTransition), 0);
    }
    EXPECT_EQ(vxm_rig_r16(r), 0x8007u);
    EXPECT_EQ(vxm_rig_r8(r + 12), 0u);            // no kind written into H's record
    // The blast word and the start parameters are written whether or not the start succeeds.
    EXPECT_EQ(vxm_rig_r16(w_blast_attr), 0x3E00u);
    EXPECT_EQ(vxm_rig_r32(w_spawn_params), 0x2C001400u);
    EXPECT_EQ(vxm_rig_r16(w_transition_running), 0u);
}

TEST(LargeObjectHTransition, TheEntryIsTranslated) {
    arrange(w_part_pool_a + 32 * 10);
    vxm_rig_trace_entries(true);
    EXPECT_EQ(call_transition(), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kTransition), 1);
}
