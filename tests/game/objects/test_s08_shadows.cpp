// Sprite shadows and the background probe: the displacement and pull of both forms, the
// three queues, the pass and budget gate, the stage handlers reached through the stage
// tables (with the probe under the shadow), and the probe's cell arithmetic.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_test_hooks.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Runs two forms of a shadow routine and the background probe on a rigged machine, and checks
// queues, registers, budget and cycles. Each form has an object entry, which takes its words from
// the record at A6, and a register entry, which takes them from D1 to D5. A call passes a gate on
// frame parity and budget, computes the position, and then either queues directly or goes through
// a stage handler that probes the map first. Shadow tests call setup() after the reset and apply
// their own changes after that, because setup() overwrites the tables, lists, object and
// registers.
constexpr uint32_t A_OBJ = 0x05A090, A_REGS = 0x05A0BA, B_OBJ = 0x05A16E, B_REGS = 0x05A198;
constexpr uint32_t A_NONZERO = 0x05A13E, A_FROM_5000 = 0x05A148, A_38_TO_3B = 0x05A152;
constexpr uint32_t B_NONZERO = 0x05A230, B_FROM_5000 = 0x05A23A, B_38_TO_3B = 0x05A244;
constexpr uint32_t PROBE = 0x05A266;
constexpr uint32_t TABLE_A = 0x05A122, TABLE_B = 0x05A214, MAP_BASES = 0x05A2A4;
constexpr uint32_t LIST_A = 0x40C000, LIST_B = 0x40E000, SPRITES = 0x404000;
constexpr uint32_t kObj = 0x105936;
constexpr uint32_t kStage = 2;

// An odd pass with the full budget, empty lists, no probe on any stage; the object at
// (0x3000, 0x2000) with attribute 0x1234, code 0x5678 and size 0x0101.
void setup(uint32_t horizon = 0x1000) {
    vxm_rig_w16(w_frame_count, 0x0001);
    vxm_rig_w16(w_fx_budget, 50);
    vxm_rig_w16(w_shadow_horizon, horizon);
    vxm_rig_w16(w_stage, kStage);
    // A zero table entry means no handler for that stage, so the shadow is queued without a probe.
    // Tests that want a handler must poke the table after this loop.
    for (uint32_t i = 0; i < 7; ++i) {
        vxm_test_rom_poke32(TABLE_A + 4 * i, 0);
        vxm_test_rom_poke32(TABLE_B + 4 * i, 0);
    }
    vxm_rig_w32(w_stage_ptr_a, LIST_A);
    vxm_rig_w32(w_stage_ptr_b, LIST_B);
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    // The filler makes a single stray write visible, including an end word written without an
    // entry.
    for (uint32_t a = 0; a < 32; a += 2) {
        vxm_rig_w16(LIST_A + a, 0xEEEE);
        vxm_rig_w16(LIST_B + a, 0xEEEE);
        vxm_rig_w16(SPRITES + a, 0xEEEE);
    }
    vxm_rig_w16(kObj + 2, 0x1234);
    vxm_rig_w16(kObj + 4, 0x5678);
    vxm_rig_w16(kObj + 6, 0x3000);
    vxm_rig_w16(kObj + 8, 0x2000);
    vxm_rig_w16(kObj + 10, 0x0101);
    // Each register gets a set upper half and its own low word, so a check can tell a word write
    // from a long write: D6 later keeps 0xFFFF above its new low word, and D7 must not change at
    // all.
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0xFFFF0000u | (0x1111u * (uint32_t)i);
    CPU.a[0] = 0x0A0A0000;
    CPU.a[1] = 0x0A0A0100;
    CPU.a[6] = kObj;
}

void set_regs(uint32_t attr, uint32_t code, uint32_t x, uint32_t y, uint32_t size) {
    // The 0x7777 above the attribute shows whether the register entries leave the upper half of D1
    // alone.
    CPU.d[1] = 0x77770000 | attr;
    CPU.d[2] = code;
    CPU.d[3] = x;
    CPU.d[4] = y;
    CPU.d[5] = size;
}

// Queue entries are 16 bytes long, so the distance the write pointer has moved, divided by 16, is
// the number queued.
uint32_t staged(uint32_t list) { return (vxm_rig_r32(list == LIST_A ? w_stage_ptr_a : w_stage_ptr_b) - list) / 16; }
uint32_t sprites() { return (vxm_rig_r32(w_sprite_ptr) - SPRITES) / 16; }

// A staged entry is eight words: the marker 0x8000, the five shadow words with the position still
// in 1/64 pixel, and two zeros. The pointer stops on the end word and does not count it. A failed
// ASSERT here leaves only this helper, and the calling test carries on.
void expect_staged(uint32_t list, uint32_t attr, uint32_t code, uint32_t x, uint32_t y, uint32_t size) {
    ASSERT_EQ(staged(list), 1u);
    const uint32_t want[8] = {0x8000, attr, code, x, y, size, 0, 0};
    for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(vxm_rig_r16(list + 2 * i), want[i]) << "word " << i;
    EXPECT_EQ(vxm_rig_r16(list + 16), 0u);   // the end word
}

void expect_nothing_queued() {
    EXPECT_EQ(staged(LIST_A), 0u);
    EXPECT_EQ(staged(LIST_B), 0u);
    EXPECT_EQ(sprites(), 0u);
    EXPECT_EQ(vxm_rig_r16(LIST_A), 0xEEEEu);
    EXPECT_EQ(vxm_rig_r16(LIST_B), 0xEEEEu);
    EXPECT_EQ(vxm_rig_r16(SPRITES), 0xEEEEu);
}

}  // namespace

TEST(Shadows, FormsPlaceTheShadowAndQueueIt) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t horizon, y, size, direct;
        uint32_t list;          // LIST_A, LIST_B or SPRITES
        uint32_t sx, sy;        // the shadow's position, 1/64 pixel
        uint32_t d6;            // 2w
    };
    // S = 0x0101: x - 8S = 0x27F8 (form A: 0x27C0 - 0x600), x - 12S = 0x23F4; y - 512S =
    // y - 0x200. Then w = (y' - h) asr 2 and y := h + 3w + 0x600 (A) or 0xA00 (B).
    const Case cases[] = {
        {"form A, horizon 0x1000", A_OBJ, 0x1000, 0x2000, 0x0101, 0, LIST_A, 0x21C0, 0x2080, 0x0700},
        {"form A, horizon 0x1E00: w 0", A_OBJ, 0x1E00, 0x2000, 0x0101, 0, LIST_A, 0x21C0, 0x2400, 0x0000},
        {"form A above the line: w -0x400", A_OBJ, 0x1E00, 0x1000, 0x0101, 0, LIST_A, 0x21C0, 0x1800, 0xF800},
        {"form A, a difference of -1 gives w -1", A_OBJ, 0x0001, 0x0200, 0x0101, 0, LIST_A, 0x21C0, 0x05FE, 0xFFFE},
        {"form A, only seven bits of S move y", A_OBJ, 0x1000, 0x2000, 0x0180, 0, LIST_A, 0x1E00, 0x2200, 0x0800},
        {"form B, staging list B", B_OBJ, 0x1000, 0x2000, 0x0101, 0, LIST_B, 0x23C0, 0x2480, 0x0700},
        {"form B, direct into the sprite list", B_OBJ, 0x1000, 0x2000, 0x0101, 1, SPRITES, 0x23C0, 0x2480, 0x0700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        setup(c.horizon);
        vxm_rig_w16(kObj + 8, c.y);
        vxm_rig_w16(kObj + 10, c.size);
        vxm_rig_w16(w_sprite_direct, c.direct);
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        if (c.list == SPRITES) {
            ASSERT_EQ(sprites(), 1u);
            // The direct path stores whole pixels, so 0x23C0 becomes 143. It writes only five
            // words, and the last three keep the filler.
            const VxmRigSprite s = vxm_rig_sprite(1, 0);
            EXPECT_EQ(s.word[0], 0x3F34);
            EXPECT_EQ(s.word[1], 0x5678);
            EXPECT_EQ(s.word[2], c.sx >> 6);
            EXPECT_EQ(s.word[3], c.sy >> 6);
            EXPECT_EQ(s.word[4], c.size);
            for (int i = 5; i < 8; ++i) EXPECT_EQ(s.word[i], 0xEEEE) << "word " << i;
            EXPECT_EQ(staged(LIST_B), 0u);
            EXPECT_EQ(CPU.d[0], 0u);   // the table entry, kept by the sprite adder
        } else {
            expect_staged(c.list, 0x3F34, 0x5678, c.sx, c.sy, c.size);
            EXPECT_EQ(sprites(), 0u);
            EXPECT_EQ(CPU.d[0], 0u);
        }
        EXPECT_EQ(vxm_rig_r16(w_fx_budget), 49u);
        // The object's attribute 0x1234 comes out with its low byte kept and 0x3F above it. The
        // upper half of D1 is zero here because the object entry clears the register first.
        EXPECT_EQ(CPU.d[1], 0x3F34u);
        EXPECT_EQ(CPU.d[2], 0x5678u);
        EXPECT_EQ(CPU.d[3] & 0xFFFF, c.sx);
        EXPECT_EQ(CPU.d[4] & 0xFFFF, c.sy);
        EXPECT_EQ(CPU.d[5], c.size);
        EXPECT_EQ(CPU.d[6], 0xFFFF0000u | c.d6);
        EXPECT_EQ(CPU.d[7], 0xFFFF7777u);
        EXPECT_EQ(CPU.a[0], 0u);
        EXPECT_EQ(CPU.a[6], kObj);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(Shadows, RegisterEntriesUseTheirWordsAsGiven) {
    // The object in memory has attribute 0x1234 and code 0x5678, so finding 0x3F20 and 0x0042 in
    // the queue proves that the words came from the registers. The position is displaced just as
    // for the object entries.
    for (uint32_t entry : {A_REGS, B_REGS}) {
        SCOPED_TRACE(entry);
        vxm_rig_reset();
        setup();
        set_regs(0x3F20, 0x0042, 0x3000, 0x2000, 0x0101);
        ASSERT_EQ(vxm_rig_call(entry), 0);
        if (entry == A_REGS) expect_staged(LIST_A, 0x3F20, 0x0042, 0x21C0, 0x2080, 0x0101);
        else expect_staged(LIST_B, 0x3F20, 0x0042, 0x23C0, 0x2480, 0x0101);
        EXPECT_EQ(CPU.d[1], 0x77773F20u);
        EXPECT_EQ(vxm_rig_r16(w_fx_budget), 49u);
    }
}

TEST(Shadows, PassAndBudgetGate) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint32_t frame, budget;
        uint64_t cycles;   // MOVEQ 4 (object entries), BTST 20, BEQ 10 / 8, TST.W 16, BEQ 10, RTS 16
    };
    // The sums follow from the list above: an even pass through an object entry costs 4 + 20 + 10
    // + 16 = 50, and a spent budget 4 + 20 + 8 + 16 + 10 + 16 = 74. The register entries save the
    // 4 of the MOVEQ. Frames such as 0xFE and 0x101 show that only bit 0 decides.
    const Case cases[] = {
        {"even pass, object form A", A_OBJ, 2, 50, 50},  {"even pass, registers form A", A_REGS, 2, 50, 46},
        {"even pass, object form B", B_OBJ, 0x10, 1, 50}, {"even pass, registers form B", B_REGS, 0xFE, 1, 46},
        {"budget 0, object form A", A_OBJ, 1, 0, 74},     {"budget 0, registers form A", A_REGS, 3, 0, 70},
        {"budget 0, object form B", B_OBJ, 0xFF, 0, 74},  {"budget 0, registers form B", B_REGS, 0x101, 0, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        setup();
        vxm_rig_w16(w_frame_count, c.frame);
        vxm_rig_w16(w_fx_budget, c.budget);
        set_regs(0x3F20, 0x0042, 0x3000, 0x2000, 0x0101);
        const bool object = c.entry == A_OBJ || c.entry == B_OBJ;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        expect_nothing_queued();
        EXPECT_EQ(vxm_rig_r16(w_fx_budget), c.budget);
        // D1 is already cleared at the object entries when the gate refuses, but the attribute has
        // not been loaded yet.
        EXPECT_EQ(CPU.d[1], object ? 0u : 0x77773F20u);
        EXPECT_EQ(CPU.d[3], 0x3000u);
        EXPECT_EQ(CPU.d[4], 0x2000u);
        EXPECT_EQ(CPU.cycles, c.cycles);
    }
}

TEST(Shadows, BudgetOfOneMakesOneShadow) {
    vxm_rig_reset();
    setup();
    // Both forms draw on one budget. The first call takes it to 0, and the two later calls must
    // queue nothing and must not let the count wrap below zero. The frame stays odd, so only the
    // budget can stop them.
    vxm_rig_w16(w_fx_budget, 1);
    ASSERT_EQ(vxm_rig_call(A_OBJ), 0);
    EXPECT_EQ(staged(LIST_A), 1u);
    EXPECT_EQ(vxm_rig_r16(w_fx_budget), 0u);
    CPU.a[6] = kObj;
    ASSERT_EQ(vxm_rig_call(B_OBJ), 0);
    ASSERT_EQ(vxm_rig_call(A_OBJ), 0);
    EXPECT_EQ(staged(LIST_A), 1u);
    EXPECT_EQ(staged(LIST_B), 0u);
    EXPECT_EQ(vxm_rig_r16(w_fx_budget), 0u);
}

TEST(Shadows, StageHandlersProbeLayerOneUnderTheShadow) {
    // Form A's shadow (0x21C0, 0x2080) lies in row 8, column 8 of the unscrolled map;
    // form B's (0x23C0, 0x2480) in row 9, column 8.
    constexpr uint32_t MAP = 0x600000;
    // Cells are 4 bytes and cover 16 by 16 pixels, 32 to a row of 128 bytes. Form A's point is
    // pixel (135, 130), and form B's is (143, 146).
    constexpr uint32_t CELL_A = MAP + 8 * 128 + 8 * 4, CELL_B = MAP + 9 * 128 + 8 * 4;
    struct Case {
        const char* what;
        uint32_t entry, handler;
        uint32_t tile;
        uint32_t direct;
        bool queued;
    };
    // The handlers test the cell's high word. Form A uses it whole, so 0x3912 fails the 0x38-0x3B
    // test, while form B first masks it with 0x3F00, so 0x3912 passes as 0x3900. The mask also
    // caps form B at 0x3F00, which can never reach 0x5000.
    const Case cases[] = {
        {"A nonzero: attribute 0x0001", A_OBJ, A_NONZERO, 0x00011234, 0, true},
        {"A nonzero: attribute 0, code only", A_OBJ, A_NONZERO, 0x00001234, 0, false},
        {"A from 0x5000: 0x5000", A_OBJ, A_FROM_5000, 0x50000000, 0, true},
        {"A from 0x5000: 0x4FFF", A_OBJ, A_FROM_5000, 0x4FFF0000, 0, false},
        {"A from 0x5000: 0xFFFF (unsigned)", A_OBJ, A_FROM_5000, 0xFFFF0000, 0, true},
        {"A 0x38-0x3B: 0x3800", A_OBJ, A_38_TO_3B, 0x38000007, 0, true},
        {"A 0x38-0x3B: 0x3B00", A_OBJ, A_38_TO_3B, 0x3B000000, 0, true},
        {"A 0x38-0x3B: 0x3912, the low byte counts", A_OBJ, A_38_TO_3B, 0x39120000, 0, false},
        {"A 0x38-0x3B: 0x3C00", A_OBJ, A_38_TO_3B, 0x3C000000, 0, false},
        {"B nonzero: colour bits set", B_OBJ, B_NONZERO, 0x01000000, 0, true},
        {"B nonzero: only bits outside 8-13", B_OBJ, B_NONZERO, 0xC0FF1234, 0, false},
        {"B nonzero, direct", B_OBJ, B_NONZERO, 0x7F120000, 1, true},
        {"B from 0x5000 never queues", B_OBJ, B_FROM_5000, 0xFFFF0000, 0, false},
        {"B 0x38-0x3B: 0x3912 masked to 0x3900", B_OBJ, B_38_TO_3B, 0x39120000, 0, true},
        {"B 0x38-0x3B: 0xBB00 masked to 0x3B00, direct", B_OBJ, B_38_TO_3B, 0xBB000000, 1, true},
        {"B 0x38-0x3B: 0x3700", B_OBJ, B_38_TO_3B, 0x37000000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        setup();
        const bool form_b = c.entry == B_OBJ;
        vxm_test_rom_poke32((form_b ? TABLE_B : TABLE_A) + 4 * kStage, c.handler);
        vxm_test_rom_poke32(MAP_BASES + 4, MAP);
        vxm_rig_w32(form_b ? CELL_B : CELL_A, c.tile);
        vxm_rig_w16(w_sprite_direct, c.direct);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        ASSERT_EQ(vxm_rig_entry_calls(PROBE), 1);
        ASSERT_EQ(vxm_rig_entry_calls(c.handler), 1);
        for (const VxmRigCall& e : vxm_rig_entry_log()) {
            if (e.address == PROBE) {
                // D0 is a byte offset into tables of longs, so 4 selects layer 1.
                EXPECT_EQ(e.d[0], 4u);
                EXPECT_EQ(e.d[3] & 0xFFFF, form_b ? 0x23C0u : 0x21C0u);
                EXPECT_EQ(e.d[4] & 0xFFFF, form_b ? 0x2480u : 0x2080u);
            }
            if (e.address == c.handler) {
                // The pushed attribute word on top of the stack, the caller's return below.
                EXPECT_EQ(e.a[7], 0x110000u - 6);
                EXPECT_EQ(e.ret, (0x3F34u << 16) | (VXM_TEST_SENTINEL >> 16));   // the word, then the return
            }
        }
        const uint32_t masked = form_b ? (c.tile >> 16) & 0x3F00 : c.tile >> 16;
        if (!c.queued) expect_nothing_queued();
        else if (!form_b) expect_staged(LIST_A, 0x3F34, 0x5678, 0x21C0, 0x2080, 0x0101);
        else if (!c.direct) expect_staged(LIST_B, 0x3F34, 0x5678, 0x23C0, 0x2480, 0x0101);
        else {
            ASSERT_EQ(sprites(), 1u);
            EXPECT_EQ(vxm_rig_sprite(1, 0).word[2], 0x23C0u >> 6);
            EXPECT_EQ(staged(LIST_B), 0u);
            EXPECT_EQ(CPU.d[0] & 0xFFFF, masked);   // the probed word, kept by the sprite adder
        }
        if (c.queued && !c.direct) {
            EXPECT_EQ(CPU.d[0], 0u);
        }
        if (!c.queued) {
            // A refused shadow leaves the cell in D0 with its halves swapped and the low two bits
            // of its code cleared: form B's 0xC0FF1234 ends as 0x12340000.
            EXPECT_EQ(CPU.d[0], ((c.tile & 0xFFFC) << 16) | masked);
        }
        EXPECT_EQ(vxm_rig_r16(w_fx_budget), 49u);   // spent, taken or not
        EXPECT_EQ(CPU.d[1], 0x3F34u);
        EXPECT_EQ(CPU.a[0], c.handler);
        EXPECT_EQ(CPU.a[1], MAP);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(Shadows, StageEntryOutsideTheHandlersStopsAsUntraced) {
    vxm_rig_reset();
    setup();
    // The address lies between the entries 0x05A148 and 0x05A152. The call must report the stop
    // instead of running on from there.
    vxm_test_rom_poke32(TABLE_A + 4 * kStage, 0x05A150);   // inside a handler, not an entry
    EXPECT_EQ(vxm_rig_call(A_OBJ), VXM_STOP_UNTRACED);
}

TEST(BackgroundProbe, CellUnderThePointOfTheScrolledLayer) {
    struct Case {
        const char* what;
        uint32_t layer;            // D0: 0 or 4
        uint32_t scroll;           // the layer's scroll long, pixels: x high, y low
        uint32_t x, y;             // D3.w, D4.w
        uint32_t base, offset;
        uint32_t d1;
    };
    // In the first row, x is 16 pixels plus a scroll of 16, column 2, and y is 32 plus 32, row 4,
    // so the offset is 4 * 128 + 2 * 4 = 0x208. Sums wrap at 512 pixels: 511 + 16 gives 15, column
    // 0, and 0xFFC0, one pixel below zero, gives 511, column 31. D1 ends as the scroll long times
    // 64 with its halves swapped.
    const Case cases[] = {
        {"layer 1 scrolled (16, 32): row 4, column 2", 4, 0x00100020, 0x0400, 0x0800, 0x600000, 0x208, 0x08000400},
        {"layer 0, no scroll", 0, 0, 0x0400, 0x0800, 0x500000, 2 * 128 + 1 * 4, 0x00000000},
        {"the map repeats: x 511 + 16 pixels, y 496 + 32", 4, 0x01FF01F0, 0x0400, 0x0800, 0x600000,
         1 * 128 + 0 * 4, 0x7C007FC0},
        {"a point below zero wraps to the last row and column", 4, 0, 0xFFC0, 0xFFC0, 0x600000,
         31 * 128 + 31 * 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        vxm_test_rom_poke32(MAP_BASES, 0x500000);
        vxm_test_rom_poke32(MAP_BASES + 4, 0x600000);
        vxm_rig_w32(w_scroll + c.layer, c.scroll);
        vxm_rig_w32(c.base + c.offset, 0x12345677);
        // The junk above the layer offset must not disturb the lookup, which goes by the low word.
        // The upper halves of D3 and D4 must survive the call.
        CPU.d[0] = 0xABCD0000 | c.layer;
        CPU.d[1] = 0x11111111;
        CPU.d[3] = 0x33330000 | c.x;
        CPU.d[4] = 0x44440000 | c.y;
        ASSERT_EQ(vxm_rig_call(PROBE), 0);
        // The low two bits of the cell are cleared, so 0x12345677 returns as 0x12345674.
        EXPECT_EQ(CPU.d[0], 0x12345674u);
        EXPECT_EQ(CPU.flag_z, 0);
        EXPECT_EQ(CPU.flag_n, 0);
        EXPECT_EQ(CPU.d[1], c.d1);
        EXPECT_EQ(CPU.d[3], 0x33330000u | c.x);
        EXPECT_EQ(CPU.d[4], 0x44440000u | c.y);
        EXPECT_EQ(CPU.a[1], c.base);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        // MOVE.W x2 16, LEA 12, MOVE.L d8 18, LSL.L #6 20, ADD x2 8, LSR #4 14, ANDI 8,
        // SWAP 4, ANDI 8, ADD 4, LSR #8 22, ANDI 8, ADD 4, MOVEA.L d8(PC) 18, MOVE.L d8 18,
        // MOVE.W x2 16, ANDI 8, RTS 16.
        EXPECT_EQ(CPU.cycles, 222u);
    }
}

TEST(BackgroundProbe, ResultFlagsDescribeTheLowWord) {
    vxm_rig_reset();
    vxm_test_rom_poke32(MAP_BASES + 4, 0x600000);
    // The low word 0x0003 becomes 0 once its low two bits are cleared, so Z is set and N is clear,
    // although the long 0x80000000 is neither zero nor positive. A caller that wants to test the
    // high word cannot branch on these flags.
    vxm_rig_w32(0x600000, 0x80000003);
    CPU.d[0] = 4;
    CPU.d[3] = 0;
    CPU.d[4] = 0;
    ASSERT_EQ(vxm_rig_call(PROBE), 0);
    EXPECT_EQ(CPU.d[0], 0x80000000u);
    EXPECT_EQ(CPU.flag_z, 1);
    EXPECT_EQ(CPU.flag_n, 0);
}
