// The bullet-cancel drawing pass with its hit effect, the odd states' part step, the
// entry that places records 42 and 43, and the picture state against the real hit pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Routine addresses, run through vxm_rig_call with the CPU registers set by hand beforehand.
constexpr uint32_t DRAW = 0x00D9A8, STEP = 0x00D7E4, PLACE = 0x00C0C0, DISPATCH = 0x00AD50;
constexpr uint32_t FX_INIT = 0x04F77E;
// FX is REC0 + 45 * 32, so the effect cells begin directly after record 44.
constexpr uint32_t SLOT56 = 0x100E02, REC0 = 0x10C976, SUB1 = 0x102D0C, FX = 0x10CF16;
constexpr uint32_t SPRITES = 0x404000;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t rec(int n) { return REC0 + 32u * (uint32_t)n; }
// Counts 16-byte sprite entries by how far the list pointer has moved from SPRITES, so it holds
// only after begin() has put the pointer there.
uint32_t sprites_added() { return (r32(w_sprite_ptr) - SPRITES) / 16; }

// Base and pointer are equal, which makes the sprite list empty. Each case calls this first so
// that nothing carries over from the one before.
void begin() {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
}

// Blocks lie 0x40 apart, so speeds 3 (0x0E80C0) and 5 (0x0E8140) do not overlap. Moves are stored
// times 16: dx 0x10 becomes 0x100, and dy -8 becomes 0xFFFFFF80. Only the first pair of a block is
// filled.
void velocity(uint32_t speed, int dx, int dy) {
    const uint32_t block = 0x0E8000 + 0x40 * speed;
    vxm_test_rom_poke32(0x05AAFA + 4 * speed, block);
    vxm_test_rom_poke32(block, (uint32_t)(dx * 16));
    vxm_test_rom_poke32(block + 4, (uint32_t)(dy * 16));
}

}  // namespace

// Record 0 gates the whole pass: when it is inactive, not even the active records 1 and 44 are
// drawn. A drawn record with status bit 0 clear has its y lowered by the view delta, 0x2000 - 0x40
// = 0x1FC0; with the bit set, y stays. The hidden part has that bit clear too, yet its y does not
// move.
TEST(CancelParts, DrawingPassByRecordStatus) {
    struct Case {
        const char* name;
        uint32_t rec0, rec1;
        uint32_t sprites, y0, y1;
    };
    // w_view_y_delta 0x40; both records at y 0x2000.
    const Case cases[] = {
        {"record 0 inactive: nothing", 0x0100, 0x8101, 0, 0x2000, 0x2000},
        {"part hidden", 0x8101, 0x8300, 1, 0x2000, 0x2000},
        {"part not initialised", 0x8101, 0x8001, 1, 0x2000, 0x2000},
        {"part visible, follows the view", 0x8101, 0x8100, 2, 0x2000, 0x1FC0},
        {"record 0 of an even state follows the view", 0x8100, 0x8101, 2, 0x1FC0, 0x2000},
        {"part inactive", 0x8101, 0x0100, 1, 0x2000, 0x2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        vxm_rig_w16(w_view_y_delta, 0x40);
        vxm_rig_w16(rec(0), c.rec0);
        vxm_rig_w16(rec(1), c.rec1);
        vxm_rig_w16(rec(0) + 4, 0x1000);
        vxm_rig_w16(rec(1) + 4, 0x1001);
        vxm_rig_w16(rec(0) + 8, 0x2000);
        vxm_rig_w16(rec(1) + 8, 0x2000);
        vxm_rig_w16(rec(44), 0x8101);   // the last record is drawn too
        vxm_rig_w16(rec(44) + 4, 0x1044);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(DRAW), 0);
        // The table's sprite counts leave out record 44, which adds one whenever record 0 is
        // active: "part hidden" expects 1 + 1 = 2.
        const uint32_t expected = c.sprites + (c.rec0 & 0x8000 ? 1 : 0);
        ASSERT_EQ(sprites_added(), expected);
        EXPECT_EQ(r16(rec(0) + 8), c.y0);
        EXPECT_EQ(r16(rec(1) + 8), c.y1);
        if (expected) {
            // The code of record 44 in the last entry shows that it is drawn after the others.
            EXPECT_EQ(r16(SPRITES + 16 * (expected - 1) + 2), 0x1044u);
        }
        EXPECT_EQ(vxm_rig_entry_calls(FX_INIT), 0);
    }
}

// The effect level sets how many cells are searched. At 0x10, cell 29 is the last one: 20 busy
// cells give cell 20, 30 busy give none. At 0x00 the search ends after cell 14.
TEST(CancelParts, HitEffectTakesTheFirstFreeCellOfTheSearchedRange) {
    struct Case {
        uint32_t fx_level, busy, target;
        int filled;   // cell index, -1 = none
    };
    const Case cases[] = {
        {0x10, 20, 0x10550000, 20}, {0x10, 30, 0x10550000, -1}, {0x00, 14, 0x10550000, 14},
        {0x00, 15, 0x10550000, -1}, {0x10, 0, 0x00001234, -1},   // no target in the high word
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fx_level) + "/" + std::to_string(c.busy));
        begin();
        vxm_rig_w16(rec(0), 0x8101);   // drawn, screen-fixed
        vxm_rig_w32(rec(0) + 6, 0x30002800);
        vxm_rig_w16(w_fx_level, c.fx_level);
        vxm_rig_w32(w_cancel_blocker, c.target);
        // Cells 0 to busy - 1 are taken, so the first free cell has the index busy.
        for (uint32_t i = 0; i < c.busy; ++i) vxm_rig_w16(FX + 32 * i, 0x8000);
        // The offset equals 32 * 30, the cell just past the longer search. It is left free so that
        // a search running one cell too far would fill it and fail the check below.
        vxm_rig_w16(FX + 32 * 29 + 32, 0);   // the first cell of player 2's pool stays
        // Distinct values per register, so that a lost or swapped one shows up after the call.
        for (int r = 1; r <= 5; ++r) CPU.d[r] = 0x11110000u + (uint32_t)r;
        for (int r = 1; r <= 5; ++r) CPU.a[r] = 0x22220000u + (uint32_t)r;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(DRAW), 0);
        if (c.filled < 0) {
            EXPECT_EQ(vxm_rig_entry_calls(FX_INIT), 0);
        } else {
            ASSERT_EQ(vxm_rig_entry_calls(FX_INIT), 1);
            for (const auto& e : vxm_rig_entry_log()) {
                if (e.address != FX_INIT) continue;
                EXPECT_EQ(e.a[0], FX + 32u * (uint32_t)c.filled);
                EXPECT_EQ(e.a[6], REC0);
                EXPECT_EQ(e.d[0] & 0xFFFF, 2u);
                EXPECT_EQ(e.d[1] & 0xFFFF, 0u);
            }
            EXPECT_EQ(r16(FX + 32u * (uint32_t)c.filled), 0x8008u);
        }
        EXPECT_EQ(r16(FX + 32 * 30), 0u);
        if (c.target >> 16) {
            // Carry set when nothing was free; the registers as they were saved.
            EXPECT_EQ(CPU.flag_c != 0, c.filled < 0);
            EXPECT_EQ(CPU.d[0], 2u);
            EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
            EXPECT_EQ(CPU.a[6], REC0);
            // Record 0 is the only active record, so one 16-byte entry was appended.
            EXPECT_EQ(CPU.a[0], SPRITES + 16);
        }
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(CPU.d[r], 0x11110000u + (uint32_t)r) << r;
        for (int r = 2; r <= 5; ++r) EXPECT_EQ(CPU.a[r], 0x22220000u + (uint32_t)r) << r;
        EXPECT_EQ(CPU.a[1], REC0 + 16);   // as the sprite append left it before the save
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

// The index at SUB1 + 56 selects the mode: while it is not 0, the step subtracts a table word from
// x and lowers the index by 2; at 0, the wobble moves the part.
TEST(CancelParts, PartStepSlidesNineteenTimesThenWobbles) {
    begin();
    // The slide table starts right where the three 4-byte wobble entries end (0x00D82A + 12). Its
    // word for index 0 is filled too, but the slide never subtracts it.
    for (uint32_t k = 0; k <= 38; k += 2) vxm_test_rom_poke16(0x00D836 + k, 0x0100 + k);
    // Wobble entries: 0 speed 5 (dx 0x10, dy -8), 4 speed 3 (dx 0x20, dy 4), 8 speed 0.
    vxm_test_rom_poke32(0x00D82A + 0, 0x00050001);
    vxm_test_rom_poke32(0x00D82A + 4, 0x00030002);
    vxm_test_rom_poke32(0x00D82A + 8, 0x00000000);
    velocity(5, 0x10, -8);
    velocity(3, 0x20, 4);
    vxm_rig_w32(SUB1 + 6, 0x40002000);
    vxm_rig_w16(SUB1 + 2, 0x0C0A);
    vxm_rig_w16(SUB1 + 4, 0x2222);
    vxm_rig_w16(SUB1 + 10, 0x0303);
    vxm_rig_w32(SUB1 + 12, 0xFF80FFC0);
    vxm_rig_w16(SUB1 + 56, 38);
    vxm_rig_w16(SLOT56 + 52, 8);
    uint32_t x = 0x4000;
    for (uint32_t k = 38; k >= 2; k -= 2) {
        CPU.a[3] = SUB1 + 6;
        CPU.a[5] = SLOT56;
        ASSERT_EQ(vxm_rig_call(STEP), 0);
        x -= 0x0100 + k;
        EXPECT_EQ(r16(SUB1 + 6), x) << k;
        EXPECT_EQ(r16(SUB1 + 56), k - 2);
    }
    // The indices 38, 36, ... 2 add up to 380, so x ends at 0x2B84.
    EXPECT_EQ(x, 0x4000u - 19 * 0x100 - 380);
    struct Wobble {
        uint32_t index_after, x, y;
    };
    // The wobble index runs 8, 4, 0 and back to 8. Entry 8 has speed 0 and moves nothing, entry 4
    // adds (0x20, 4), entry 0 adds (0x10, -8), and the fourth call stands still again.
    const Wobble wobbles[] = {{4, x, 0x2000}, {0, x + 0x20, 0x2004}, {8, x + 0x30, 0x1FFC}, {4, x + 0x30, 0x1FFC}};
    for (const Wobble& w : wobbles) {
        CPU.a[3] = SUB1 + 6;
        CPU.a[5] = SLOT56;
        ASSERT_EQ(vxm_rig_call(STEP), 0);
        EXPECT_EQ(r16(SLOT56 + 52), w.index_after);
        EXPECT_EQ(r16(SUB1 + 6), w.x);
        EXPECT_EQ(r16(SUB1 + 8), w.y);
        EXPECT_EQ(CPU.a[6], SUB1);
        EXPECT_EQ(CPU.a[0], r32(w_sprite_ptr));
    }
    // A sprite on every call; the last: x (x + 0x30 - 0x80) >> 6, y (0x1FFC - 0x40) >> 6.
    ASSERT_EQ(sprites_added(), 23u);
    const uint32_t last = SPRITES + 22 * 16;
    EXPECT_EQ(r32(last), 0x0C0A2222u);
    // With x = 0x2B84 this is 0x2B34 >> 6 = 0xAC; the y below is 0x1FBC >> 6 = 0x7E.
    EXPECT_EQ(r16(last + 4), ((x + 0x30 - 0x80) & 0xFFFF) >> 6);
    EXPECT_EQ(r16(last + 6), (0x1FFCu - 0x40) >> 6);
    EXPECT_EQ(r16(last + 8), 0x0303u);
}

// Both records take SUB1's position from before the slide, with x raised by 0x600: 0x1600, not
// 0x15F0. Each gets its code from its own word at +28 and keeps its byte 1.
TEST(CancelParts, PlacingRecords42And43ThenTheStep) {
    begin();
    vxm_test_rom_poke16(0x00D836 + 2, 0x0010);
    vxm_rig_w32(SUB1 + 6, 0x10002000);
    vxm_rig_w16(SUB1 + 56, 2);
    vxm_rig_w8(rec(42) + 1, 0x5A);
    vxm_rig_w8(rec(43) + 1, 0xA5);
    vxm_rig_w16(rec(42) + 28, 0x4242);
    vxm_rig_w16(rec(43) + 28, 0x4343);
    CPU.a[0] = 0x00ABCDEF;
    CPU.a[3] = SUB1 + 6;
    CPU.a[5] = SLOT56;
    CPU.a[6] = REC0;
    ASSERT_EQ(vxm_rig_call(PLACE), 0);
    const uint32_t sizes[2] = {0x0608, 0x0407}, offsets[2] = {0xF540F000, 0xFE00F200};
    const uint32_t byte1[2] = {0x5A, 0xA5}, codes[2] = {0x4242, 0x4343};
    for (int i = 0; i < 2; ++i) {
        const uint32_t r = rec(42 + i);
        EXPECT_EQ(r8(r), 0x81u);
        EXPECT_EQ(r8(r + 1), byte1[i]);
        EXPECT_EQ(r32(r + 6), 0x16002000u);
        EXPECT_EQ(r16(r + 4), codes[i]);
        EXPECT_EQ(r16(r + 10), sizes[i]);
        EXPECT_EQ(r32(r + 12), offsets[i]);
    }
    EXPECT_EQ(r32(REC0 + 24), 0x00ABCDEFu);
    EXPECT_EQ(r16(SUB1 + 6), 0x0FF0u);
    EXPECT_EQ(r16(SUB1 + 56), 0u);
    EXPECT_EQ(sprites_added(), 1u);
}

// The dispatch runs before the hit pass in each frame. The first frame leaves one frame of delay
// and costs the part 1 point (1000 to 999); in the second the delay runs out, and from then on
// each pass costs 80 (919, 839).
TEST(CancelParts, PictureStateAgainstTheHitPassDamagesByBlastOn) {
    begin();
    for (uint32_t i = 0; i < 245; ++i) vxm_rig_w16(w_bullets + 64 * i + 6, 0xFFFF);
    // Player 1 in play and the owner; a hittable part on the screen.
    vxm_rig_w16(w_player1, 0x8040);
    vxm_rig_w32(w_player1 + 6, 0x01000100);
    vxm_rig_w8(w_player1 + 63, 1);
    const uint32_t part = w_part_pool_a;
    vxm_rig_w16(part, 0xA100);
    vxm_rig_w32(part + 6, 0x30003000);
    for (uint32_t off = 16; off <= 22; off += 2) vxm_rig_w16(part + off, 0x80);
    vxm_rig_w16(part + 24, 1000);
    // State 0 in its main phase, two frames of delay left.
    vxm_rig_w16(REC0, 0x8300);
    vxm_rig_w16(REC0 + 18, 2);
    vxm_rig_w16(REC0 + 20, 100);
    vxm_rig_w16(REC0 + 24, 1);
    const uint32_t hp_after[] = {999, 919, 839};
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        CPU.a[5] = SLOT56;
        ASSERT_EQ(vxm_rig_call(DISPATCH), 0);
        vxm_rig_w16(w_hit_player_bit, 0x1000);
        // The register arguments are loaded again for each pass, since the dispatch and the last
        // pass ran on the same registers.
        CPU.a[4] = w_player1;
        CPU.a[0] = w_p1_shot_list;
        CPU.a[1] = w_beam1;
        CPU.a[2] = w_player_pool1 + 20 * 32;
        CPU.a[3] = w_player_pool1 + 23 * 32;
        ASSERT_EQ(vxm_rig_call(0x0057EE), 0);
        EXPECT_EQ(r16(part + 24), hp_after[f]);
        // Puts the part's status back so that each pass meets the same hittable part; the hit
        // points carry on.
        vxm_rig_w16(part, 0xA100);
    }
}

// With the pointer at the end of the list, 0x4000 bytes or 1024 entries in, the step must add
// nothing and leave the marker word there intact, yet still slide x from 0x1000 to 0x0FF0.
TEST(CancelParts, PartStepRespectsTheFullSpriteList) {
    begin();
    const uint32_t end = SPRITES + 0x4000;
    vxm_rig_w32(w_sprite_ptr, end);
    vxm_rig_w16(end, 0x5555);
    vxm_test_rom_poke16(0x00D836 + 2, 0x0010);
    vxm_rig_w32(SUB1 + 6, 0x10002000);
    vxm_rig_w16(SUB1 + 56, 2);
    CPU.a[3] = SUB1 + 6;
    CPU.a[5] = SLOT56;
    ASSERT_EQ(vxm_rig_call(STEP), 0);
    EXPECT_EQ(r32(w_sprite_ptr), end);
    EXPECT_EQ(r16(end), 0x5555u);
    EXPECT_EQ(r16(SUB1 + 6), 0x0FF0u);
}
