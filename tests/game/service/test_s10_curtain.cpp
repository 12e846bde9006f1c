// The block curtain: the set-up of its 300 blocks from the random tables, the gather
// block by block to the closed curtain, and the scatter with its off-screen test, its
// count, its one fade and its end. Records are written by hand where a pass is tested
// alone; the other blocks are then marked closed (gather) or gone (scatter).
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCurtain = 0x04CE98;
constexpr uint32_t kTab128 = 0x057ECE, kRandomBytes = 0x057CA8, kYSpeeds = 0x04CF20;
constexpr uint32_t kFadeStart = 0x049010;
constexpr uint32_t kList = 0x400000;
constexpr uint32_t kAttractByte = 0x1017A5;

uint32_t rec(int k) { return w_curtain + 16 * (uint32_t)k; }

void arrange() {
    vxm_rig_reset();
    vxm_rig.frame_limit = 100000;
    vxm_rig_w32(w_sprite_base, kList);
    vxm_rig_w32(w_sprite_ptr, kList);
}

int entries_written() { return (int)((vxm_rig_r32(w_sprite_ptr) - kList) / 16); }

// One pass, called as a JSR would; A6 must come back as it went in.
void pass() {
    CPU.a[6] = 0x00A6A6A6;
    vxm_rig_w32(w_sprite_ptr, kList);
    ASSERT_EQ(vxm_rig_call(kCurtain), 0);
    EXPECT_EQ(CPU.a[6], 0x00A6A6A6u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

void put_block(int k, uint32_t byte0, uint32_t code, uint32_t x, uint32_t y, uint32_t delay8,
               uint32_t delay9, uint32_t timer, uint32_t speed_x, uint32_t speed_y) {
    vxm_rig_w16(rec(k), byte0 << 8);
    vxm_rig_w16(rec(k) + 2, code);
    vxm_rig_w16(rec(k) + 4, x);
    vxm_rig_w16(rec(k) + 6, y);
    vxm_rig_w8(rec(k) + 8, delay8);
    vxm_rig_w8(rec(k) + 9, delay9);
    vxm_rig_w16(rec(k) + 10, timer);
    vxm_rig_w16(rec(k) + 12, speed_x);
    vxm_rig_w16(rec(k) + 14, speed_y);
}

// Every block closed (gather done), at its own place.
void all_closed() {
    for (int k = 0; k < 300; ++k) put_block(k, 0x85, 0x04DB, 0x0400 * (uint32_t)(k / 15), 0x0400 * (uint32_t)(k % 15), 0, 0, 1, 0, 0);
}
// Every block gone, R0 asking for the scatter.
void all_gone() {
    for (int k = 0; k < 300; ++k) put_block(k, 0x8D, 0x04DB, 0x4000, 0x4000, 0, 0, 1, 0, 0);
    vxm_rig_w8(w_curtain, 0x8F);
}

}  // namespace

TEST(Curtain, SetUpBuildsTheGridFromThreeRandomDrawsPerBlockAndDrawsNothing) {
    struct Block {
        int k;
        uint32_t x, y, delay8, delay9, speed_y;
    };
    // Random draws of block k: tab128 at index 3k + 1 (AND 127), bytes at 3k + 2 and
    // 3k + 3. Delay bases: 0x50 for row 0 and the first block of row 1, 0x4D for the
    // rest of row 1, 0x17 for row 19 but its first block (0x1A).
    const Block blocks[] = {
        {0, 0x0000, 0x0000, 0x80, 0x40, 0x003C},     // tab 0xFF, byte 0x10, byte 0xFF: -4
        {1, 0x0000, 0x0400, 0x01, 0xE0, 0x0000},     // tab 0x00, byte 0x90 -> 0x70 wraps, +0x80
        {15, 0x0400, 0x0000, 0x09, 0xD0, 0x023C},    // tab 0x10, byte 0x80 stays, +0x1FC
        {16, 0x0400, 0x0400, 0x40, 0x48, 0xFD80},    // tab 0x7F, byte 0x05, -0x200
        {299, 0x4C00, 0x3800, 0x03, 0x14, 0x0123},   // tab 0x05 at 2, byte 0x03, 0
    };
    for (uint32_t start : {0x8000u, 0x8200u}) {
        SCOPED_TRACE(start);
        arrange();
        vxm_rig_trace_entries(true);
        const std::vector<std::pair<uint32_t, uint32_t>> tab = {{1, 0xFF}, {4, 0x00}, {46, 0x10}, {49, 0x7F}, {2, 0x05}};
        for (auto [i, v] : tab) vxm_test_rom_poke8(kTab128 + i, v);
        const std::vector<std::pair<uint32_t, uint32_t>> bytes = {{2, 0x10}, {3, 0xFF}, {5, 0x90}, {6, 0x20},
                                                                  {47, 0x80}, {48, 0x7F}, {50, 0x05}, {51, 0x80},
                                                                  {131, 0x03}, {132, 0x00}};
        for (auto [i, v] : bytes) vxm_test_rom_poke8(kRandomBytes + i, v);
        vxm_test_rom_poke16(kYSpeeds + 0, 0x0040);
        vxm_test_rom_poke16(kYSpeeds + 2, 0xFF80);
        vxm_test_rom_poke16(kYSpeeds + 28, 0x0123);
        vxm_rig_w16(w_curtain, start);
        vxm_rig_w16(w_curtain_count, 7);
        vxm_rig_w32(kList, 0x5A5A5A5A);
        pass();

        EXPECT_EQ(vxm_rig_r16(w_curtain_count), 300u);
        for (int k = 0; k < 300; ++k) {
            ASSERT_EQ(vxm_rig_r32(rec(k)), 0x81000000u) << k;     // status 0x8100, code 0
            ASSERT_EQ(vxm_rig_r32(rec(k) + 10), 0x00010000u) << k;   // timer 1, x speed 0
        }
        for (const Block& b : blocks) {
            SCOPED_TRACE(b.k);
            EXPECT_EQ(vxm_rig_r16(rec(b.k) + 4), b.x);
            EXPECT_EQ(vxm_rig_r16(rec(b.k) + 6), b.y);
            EXPECT_EQ(vxm_rig_r8(rec(b.k) + 8), b.delay8);
            EXPECT_EQ(vxm_rig_r8(rec(b.k) + 9), b.delay9);
            EXPECT_EQ(vxm_rig_r16(rec(b.k) + 14), b.speed_y);
        }
        EXPECT_EQ(vxm_rig_entry_calls(0x057EBA), 300);
        EXPECT_EQ(vxm_rig_entry_calls(0x057C84), 600);
        EXPECT_EQ(entries_written(), 0);
        EXPECT_EQ(vxm_rig_r32(kList), 0x5A5A5A5Au);
        EXPECT_EQ(CPU.a[2], CPU.a[1]);
    }
}

TEST(Curtain, ScatterDelayBasesDropByThreeARowAndARowsFirstBlockKeepsTheRowBefores) {
    struct Base {
        int k;
        uint32_t delay9;
    };
    const Base bases[] = {{0, 0x50}, {14, 0x50}, {15, 0x50}, {16, 0x4D}, {29, 0x4D},
                          {30, 0x4D}, {31, 0x4A}, {285, 0x1A}, {286, 0x17}, {299, 0x17}};
    arrange();                                       // every random byte 0
    vxm_rig_w16(w_curtain, 0x8000);
    pass();
    for (const Base& b : bases) EXPECT_EQ(vxm_rig_r8(rec(b.k) + 9), b.delay9) << b.k;
}

TEST(Curtain, GatherDrawsABlockThePassAfterItsDelayAndCountsItOnceClosed) {
    arrange();
    all_closed();
    put_block(0, 0x81, 0, 0x0000, 0x0000, 2, 0, 1, 0, 0);        // waits two passes
    put_block(299, 0x81, 0, 0x1234, 0xFFC0, 1, 0, 1, 0, 0);      // waits one
    vxm_rig_w16(w_curtain_count, 2);
    struct Pass {
        int n;
        int entries;
        uint32_t code0, code299, count;
    };
    const Pass passes[] = {
        {1, 298, 0x0000, 0x04CF, 2}, {2, 299, 0x04CF, 0x04D0, 2}, {3, 300, 0x04D0, 0x04D1, 2},
        {12, 300, 0x04D9, 0x04DA, 2}, {13, 300, 0x04DA, 0x04DB, 1}, {14, 300, 0x04DB, 0x04DB, 0},
        {15, 300, 0x04DB, 0x04DB, 0},
    };
    int done = 0;
    for (const Pass& p : passes) {
        SCOPED_TRACE(p.n);
        while (done < p.n) {
            pass();
            ++done;
        }
        EXPECT_EQ(entries_written(), p.entries);
        EXPECT_EQ(vxm_rig_r16(rec(0) + 2), p.code0);
        EXPECT_EQ(vxm_rig_r16(rec(299) + 2), p.code299);
        EXPECT_EQ(vxm_rig_r16(w_curtain_count), p.count);
    }
    // Pass 3: block 0 first, block 299 last, as SpriteEntries in whole pixels.
    {
        arrange();
        all_closed();
        put_block(0, 0x81, 0x04CF, 0x0000, 0x0000, 0, 0, 1, 0, 0);
        put_block(299, 0x81, 0x04D0, 0x1234, 0xFFC0, 0, 0, 1, 0, 0);
        vxm_rig_w16(w_curtain_count, 2);
        for (uint32_t a = kList; a < kList + 300 * 16; a += 2) vxm_rig_w16(a, 0xEEEE);
        pass();
        const VxmRigSprite first = vxm_rig_sprite(0, 0), last = vxm_rig_sprite(0, 299), mid = vxm_rig_sprite(0, 16);
        const uint16_t want_first[8] = {0x0D30, 0x04D0, 0x0000, 0x0000, 0x0101, 0xEEEE, 0xEEEE, 0xEEEE};
        const uint16_t want_last[8] = {0x0D30, 0x04D1, 0x0048, 0x03FF, 0x0101, 0xEEEE, 0xEEEE, 0xEEEE};
        const uint16_t want_mid[8] = {0x0D30, 0x04DB, 0x0010, 0x0010, 0x0101, 0xEEEE, 0xEEEE, 0xEEEE};   // row 1, column 1
        for (int w = 0; w < 8; ++w) {
            EXPECT_EQ(first.word[w], want_first[w]) << w;
            EXPECT_EQ(last.word[w], want_last[w]) << w;
            EXPECT_EQ(mid.word[w], want_mid[w]) << w;
        }
    }
}

TEST(Curtain, TheClosedCurtainIsDrawnEveryPassUnlessHidden) {
    for (uint32_t hide : {0u, 1u}) {
        SCOPED_TRACE(hide);
        arrange();
        all_closed();
        put_block(7, 0x81, 0x0123, 0x0800, 0x0C00, 9, 0, 1, 0, 0);   // not closed: left alone at count 0
        vxm_rig_w16(w_curtain_hide, hide);
        pass();
        EXPECT_EQ(entries_written(), hide ? 0 : 300);
        EXPECT_EQ(vxm_rig_r16(rec(7) + 2), 0x0123u);
        EXPECT_EQ(vxm_rig_r8(rec(7) + 8), 9u);
        if (!hide) {
            EXPECT_EQ(vxm_rig_sprite(0, 7).word[1], 0x0123u);
            EXPECT_EQ(vxm_rig_sprite(0, 7).word[2], 0x0020u);
            EXPECT_EQ(vxm_rig_sprite(0, 7).word[3], 0x0030u);
        }
    }
}

TEST(Curtain, TheGatherStopsWithin140PassesOfTheSetUp) {
    arrange();
    for (uint32_t i = 0; i < 128; ++i) vxm_test_rom_poke8(kTab128 + i, 0xFF);   // every delay 128
    vxm_rig_w16(w_curtain, 0x8000);
    pass();
    for (int n = 1; n < 140; ++n) pass();
    EXPECT_EQ(vxm_rig_r16(w_curtain_count), 300u);
    pass();
    EXPECT_EQ(vxm_rig_r16(w_curtain_count), 0u);
    EXPECT_EQ(entries_written(), 300);
}

TEST(Curtain, AScatteringBlockLeavesOnceXLiesFrom0xD800Below0xFC00) {
    struct Case {
        uint32_t x, speed_x;
        uint32_t x_after;
        bool gone;
    };
    const Case cases[] = {
        {0x0400, 0x0400, 0x0000, false}, {0x0400, 0x0800, 0xFC00, false}, {0x0400, 0x0801, 0xFBFF, true},
        {0xD900, 0x0100, 0xD800, true},  {0xD7F0, 0xFFF0, 0xD800, true},  {0xD7E0, 0xFFF0, 0xD7F0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << " " << c.speed_x);
        arrange();
        all_gone();
        vxm_rig_w16(w_frame_count, 1);                           // odd: no acceleration
        put_block(1, 0x85, 0x04E0, c.x, 0x1000, 0, 0, 1, c.speed_x, 0x0040);
        vxm_rig_w16(w_curtain_count, 5);
        pass();
        EXPECT_EQ(vxm_rig_r16(rec(1) + 4), c.x_after);
        EXPECT_EQ(vxm_rig_r16(rec(1) + 6), 0x1040u);
        EXPECT_EQ(vxm_rig_r16(rec(1) + 12), c.speed_x);
        EXPECT_EQ(vxm_rig_r8(rec(1)), c.gone ? 0x8Du : 0x85u);
        EXPECT_EQ(vxm_rig_r16(w_curtain_count), c.gone ? 4u : 5u);
        EXPECT_EQ(entries_written(), c.gone ? 0 : 1);
        if (!c.gone) {
            EXPECT_EQ(vxm_rig_sprite(0, 0).word[2], c.x_after >> 6);
            EXPECT_EQ(vxm_rig_sprite(0, 0).word[3], 0x0041u);
        }
    }
}

TEST(Curtain, AScatteringBlockAnimatesEveryOtherPassAndSpeedsUpOnEvenPassesBelow0x200) {
    struct Case {
        uint32_t frame, code, timer, speed_x;
        uint32_t code_after, timer_after, speed_after;
    };
    // The random byte of the pass is 0xF0: -16 + 0x30 = +0x20.
    const Case cases[] = {
        {1, 0x04E0, 1, 0x0100, 0x04E0, 0, 0x0100},   // timer 1 -> 0: no step
        {1, 0x04E0, 0, 0x0100, 0x04E1, 1, 0x0100},   // timer was 0: step, reload 1
        {1, 0x04EA, 0, 0x0100, 0x04DB, 1, 0x0100},   // 0x04EB wraps to 0x04DB
        {0, 0x04E0, 1, 0x01FF, 0x04E0, 0, 0x021F},   // even: speeds up
        {0, 0x04E0, 1, 0x0200, 0x04E0, 0, 0x0200},   // 0x200 and above: no more
        {0, 0x04E0, 1, 0xFF00, 0x04E0, 0, 0xFF00},   // turned negative: never again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.frame << " " << c.code << " " << c.timer << " " << c.speed_x);
        arrange();
        all_gone();
        vxm_test_rom_poke8(kRandomBytes + 1, 0xF0);
        vxm_rig_w16(w_frame_count, c.frame);
        put_block(1, 0x85, c.code, 0x8000, 0x1000, 0, 0, c.timer, c.speed_x, 0);
        vxm_rig_w16(w_curtain_count, 5);
        pass();
        EXPECT_EQ(vxm_rig_r16(rec(1) + 2), c.code_after);
        EXPECT_EQ(vxm_rig_r16(rec(1) + 10), c.timer_after);
        EXPECT_EQ(vxm_rig_r16(rec(1) + 12), c.speed_after);
        EXPECT_EQ(vxm_rig_r16(rec(1) + 4), (0x8000 - c.speed_x) & 0xFFFF);   // moved by the old speed
        EXPECT_EQ(vxm_rig_sprite(0, 0).word[1], c.code_after);
    }
}

TEST(Curtain, AWaitingBlockCountsItsDelayDownWhereItIs) {
    arrange();
    all_gone();
    put_block(1, 0x85, 0x04DB, 0x2000, 0x1000, 0, 3, 1, 0x0300, 0x0040);
    vxm_rig_w16(w_curtain_count, 5);
    pass();
    EXPECT_EQ(vxm_rig_r8(rec(1) + 9), 2u);
    EXPECT_EQ(vxm_rig_r16(rec(1) + 4), 0x2000u);
    EXPECT_EQ(vxm_rig_r16(rec(1) + 10), 1u);
    EXPECT_EQ(entries_written(), 1);
    EXPECT_EQ(vxm_rig_sprite(0, 0).word[2], 0x0080u);
}

TEST(Curtain, TheLastCountedBlockSwitchesTheStatusDisplayOnAndTheNextPassClearsTheTable) {
    // Count 2 for three moving blocks: blocks 1 and 2 leave, block 3 stays on screen.
    arrange();
    all_gone();
    vxm_rig_w16(w_frame_count, 1);
    put_block(1, 0x85, 0x04DB, 0xDC00, 0x1000, 0, 0, 1, 0, 0);
    put_block(2, 0x85, 0x04DB, 0xDC00, 0x1000, 0, 0, 1, 0, 0);
    put_block(3, 0x85, 0x04DB, 0x4000, 0x1000, 0, 0, 1, 0, 0);
    vxm_rig_w16(w_curtain_count, 2);
    vxm_rig_w16(w_status_display, 0);
    vxm_rig_w16(w_status_sprites_hold, 1);
    pass();
    EXPECT_EQ(vxm_rig_r16(w_curtain_count), 0u);
    EXPECT_EQ(vxm_rig_r16(w_status_display), 1u);
    EXPECT_EQ(vxm_rig_r16(w_status_sprites_hold), 0u);
    EXPECT_EQ(entries_written(), 1);                             // block 3
    pass();
    for (int k = 0; k < 300; ++k) {
        ASSERT_EQ(vxm_rig_r16(rec(k)), 0u) << k;
        ASSERT_EQ(vxm_rig_r16(rec(k) + 2), 0x04DBu) << k;        // only the status words
    }
    EXPECT_EQ(entries_written(), 0);
    EXPECT_EQ(CPU.d[0], 0u);
    pass();                                                      // off: nothing more
    EXPECT_EQ(entries_written(), 0);
}

TEST(Curtain, TwoBlocksLeavingAtCountOneRunTheCountPastZeroAndTheCurtainOn) {
    arrange();
    all_gone();
    vxm_rig_w16(w_frame_count, 1);
    put_block(1, 0x85, 0x04DB, 0xDC00, 0x1000, 0, 0, 1, 0, 0);
    put_block(2, 0x85, 0x04DB, 0xDC00, 0x1000, 0, 0, 1, 0, 0);
    vxm_rig_w16(w_curtain_count, 1);
    pass();
    EXPECT_EQ(vxm_rig_r16(w_curtain_count), 0xFFFFu);
    EXPECT_EQ(vxm_rig_r16(w_status_display), 1u);               // by the first block
    vxm_rig_w16(w_status_display, 0);
    vxm_rig_w16(w_status_sprites_hold, 1);
    pass();
    EXPECT_EQ(vxm_rig_r16(w_curtain), 0x8F00u);                 // not cleared
    EXPECT_EQ(vxm_rig_r16(w_curtain_count), 0xFFFFu);
    EXPECT_EQ(vxm_rig_r16(w_status_display), 0u);
    EXPECT_EQ(vxm_rig_r16(w_status_sprites_hold), 1u);
    EXPECT_EQ(entries_written(), 0);
}

TEST(Curtain, TheScatterFadeStartsOnceInTheFirstPassWithSixtyMovingBlocksOnStageZeroOutsideAttract) {
    struct Case {
        const char* what;
        int moving;
        bool waiting_too, attract;
        uint32_t stage, bullet_set;
        bool started_before;
        bool fade, bit4;
    };
    const Case cases[] = {
        {"sixty moving", 60, false, false, 0, 0, false, true, true},
        {"fifty-nine", 59, false, false, 0, 0, false, false, false},
        {"a waiting block does not count", 59, true, false, 0, 0, false, false, false},
        {"attract mode", 60, false, true, 0, 0, false, false, false},
        {"a later stage", 60, false, false, 1, 0, false, false, false},
        {"already started", 60, false, false, 0, 0, true, false, true},
        {"bullet set B: the bit alone", 60, false, false, 0, 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrange();
        vxm_rig_trace_entries(true);
        all_gone();
        vxm_rig_w16(w_frame_count, 1);
        for (int k = 1; k <= c.moving; ++k) put_block(k, 0x85, 0x04DB, 0x4000, 0x1000, 0, 0, 1, 0, 0);
        if (c.waiting_too) put_block(c.moving + 1, 0x85, 0x04DB, 0x4000, 0x1000, 0, 9, 1, 0, 0);
        vxm_rig_w8(w_curtain, c.started_before ? 0x9F : 0x8F);
        vxm_rig_w8(kAttractByte, c.attract ? 0x80 : 0x7F);
        vxm_rig_w16(w_stage, c.stage);
        vxm_rig_w16(w_bullet_set, c.bullet_set);
        vxm_rig_w16(w_curtain_count, 300);
        CPU.a[1] = 0x00A1A1A1;
        pass();
        EXPECT_EQ(vxm_rig_entry_calls(kFadeStart), c.fade ? 1 : 0);
        EXPECT_EQ(vxm_rig_r16(w_fade), c.fade ? 0x14u : 0u);
        if (c.fade) {
            EXPECT_EQ(vxm_rig_r32(w_fade + 66), 0x04D112u);
        }
        EXPECT_EQ((vxm_rig_r8(w_curtain) >> 4) & 1, c.bit4 ? 1u : 0u);
        // Every moving block drawn whole, the ones after the fade's start too.
        const int drawn = c.moving + (c.waiting_too ? 1 : 0);
        ASSERT_EQ(entries_written(), drawn);
        const VxmRigSprite after = vxm_rig_sprite(0, drawn - 1);
        EXPECT_EQ(after.word[0], 0x0D30u);
        EXPECT_EQ(after.word[4], 0x0101u);
        EXPECT_EQ(CPU.a[1], 0x00A1A1A1u);                        // kept across the fade's start
    }
}

TEST(Curtain, AFullSpriteListTakesNoMoreBlocks) {
    arrange();
    all_closed();
    const uint32_t last = kList + 0x3FF0;                       // room for one entry
    for (uint32_t a = kList + 0x4000; a < kList + 0x4100; a += 2) vxm_rig_w16(a, 0x7777);
    CPU.a[6] = 0x00A6A6A6;
    vxm_rig_w32(w_sprite_ptr, last);
    ASSERT_EQ(vxm_rig_call(kCurtain), 0);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), kList + 0x4000);
    EXPECT_EQ(vxm_rig_r16(last), 0x0D30u);                      // block 0 took the last entry
    for (uint32_t a = kList + 0x4000; a < kList + 0x4100; a += 2) ASSERT_EQ(vxm_rig_r16(a), 0x7777u) << std::hex << a;
}

namespace {
struct BlockCheck {
    uint32_t loop_pc, flags, d0;
};
std::vector<BlockCheck> block_checks;
void record_block_check() {
    block_checks.push_back({CPU.loop_pc, vxm_sr_word() & 0x1F, CPU.d[0]});
    CPU.next_frame_cycle = CPU.cycles + 1;
}
}  // namespace

// The flags at each closed block's DBRA: X from the LSR of its y (the bit below the
// whole pixels, here bit 5, set on the odd blocks), N and Z of the size word D5 (0x0101),
// V and C clear; D0 its y in whole pixels. The last block's X stands at the pass's end.
TEST(Curtain, AClosedBlocksDbraSeesXFromItsYAndTheSizeWordsFlags) {
    arrange();
    all_closed();
    for (int k = 0; k < 300; ++k) vxm_rig_w16(rec(k) + 6, 0x0400 * (uint32_t)(k % 15) + (k & 1 ? 0x0020 : 0x0010));
    CPU.flag_x = 0;
    block_checks.clear();
    vxm_test_frame_hook = record_block_check;
    CPU.next_frame_cycle = CPU.cycle_limit = CPU.cycles + 1;
    pass();
    std::vector<BlockCheck> closed;
    for (const BlockCheck& b : block_checks)
        if (b.loop_pc == 0x04CF12) closed.push_back(b);
    ASSERT_EQ(closed.size(), 299u);
    for (int k = 0; k < 299; ++k) {
        EXPECT_EQ(closed[k].flags, k & 1 ? 0x10u : 0x00u) << k;
        EXPECT_EQ(closed[k].d0 & 0xFFFF, 0x10u * (uint32_t)(k % 15)) << k;
    }
    EXPECT_EQ(vxm_sr_word() & 0x10, 0x10u);   // block 299, odd
    EXPECT_EQ(entries_written(), 300);
    EXPECT_EQ(vxm_rig_sprite(0, 299).word[3], 0x10u * (299 % 15));
}
