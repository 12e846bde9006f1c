// Large object F's main up to the stretch at 0x038004: the background strip, the gate and
// the state call, the body's picture and phases, the entry countdown's two activations
// and guns 1 to 5. F comes from its init (the fixture); each frame is one call of the
// main with the task and the head, as the object task makes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kMain = 0x036970, kSeq = 0x057418, kClear = 0x057452, kFine = 0x054EF4;
constexpr uint32_t kScore = 0x044094, kChain = 0x0440D2, kCancel = 0x0595D4, kStaging = 0x05A8FA;
constexpr uint32_t kSprite = 0x05A7DC, kStates = 0x036BC4;
constexpr uint32_t kStretch = 0x038004;   // the part pass; guns 1-5 call from below it

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

uint32_t head = 0, task = 0;
uint32_t part(int k) { return head + 32 * k; }

// F after its init, player 1 present, the entry countdown high enough not to run out,
// record 7's countdowns high, state 0.
void arrange() {
    enemy_begin();
    head = enemy_large_f(kSlot);
    task = enemy_record(kSlot);
    enemy_explosion_script({0x7FFF, 0x7777, 0x8000});   // parts explode for good: no end within a test
    enemy_player(0, 0x2000, 0x1800);
    vxm_rig_w16(task + 30, 5000);
    vxm_rig_w8(part(7) + 26, 50);
    vxm_rig_w8(part(7) + 27, 50);
    vxm_rig_w8(part(7) + 31, 50);
    vxm_rig_w16(w_frame_count, 2);
}

// One frame of the main; the sprite list and staging list A start empty.
int frame() {
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    vxm_rig_w32(w_stage_ptr_a, 0x40C000);
    vxm_rig_w16(0x40C000, 0);
    CPU.a[5] = task;
    CPU.a[6] = head;
    return vxm_rig_call(kMain);
}
void run() { ASSERT_EQ(frame(), 0) << std::hex << vxm_untraced_target; }
void stops_at(uint32_t at) {
    ASSERT_NE(frame(), 0);
    EXPECT_EQ(vxm_untraced_target, at);
}

// The calls of `address` made from below the stretch (the main's own calls).
std::vector<VxmRigCall> own_calls(uint32_t address) {
    std::vector<VxmRigCall> out;
    for (const VxmRigCall& c : enemy_logged_calls(address))
        if (c.ret < kStretch) out.push_back(c);
    return out;
}

uint32_t trail(int i, int word) { return r16(w_trail_requests + 8 * i + 2 * word); }

}  // namespace

TEST(LargeObjectFMain, TheStripComesEvery128FramesThroughNineSetsAndSixteenColumns) {
    arrange();
    uint16_t scroll = r16(w_scroll_frac);
    for (uint32_t n = 1; n <= 17; ++n) {
        for (uint32_t f = 0; f < 128; ++f) {
            vxm_rig_w32(0x500000 + 4 * ((n - 1) % 16 + 1) - 4, 0);
            run();
            scroll = (uint16_t)(scroll + 16);
            ASSERT_EQ(r16(w_scroll_frac), scroll);
        }
        const uint32_t column = 4 + 8 * ((n - 1) % 16), index = 16 - 2 * ((n - 1) % 9);
        if (n == 1) { EXPECT_EQ(column, 4u); EXPECT_EQ(index, 16u); }
        if (n == 9) {
            EXPECT_EQ(index, 0u);
        }
        if (n == 16) {
            EXPECT_EQ(column, 124u);
        }
        const uint32_t code = 0x3300 + 0x28 * (index / 2);
        SCOPED_TRACE(n);
        EXPECT_EQ(r32(0x500000 + column), 0x19000000u | code);
        EXPECT_EQ(r32(0x500000 + column + 128 * 19), 0x19000000u | (code + 19));
        EXPECT_EQ(r32(0x500000 + column - 4 + 128 * 19), 0x19000000u | (code + 39));
        EXPECT_EQ(r16(task + 38), 128u);
    }
}

TEST(LargeObjectFMain, TheStripDrawsItsFortyCellsTwice) {
    // The same frame with and without the strip: the strip's own cost is worked out by
    // hand: BNE.S not taken 8 (instead of 10 taken), MOVE.W #,d16 16, LEA (xxx).L 12,
    // ADDA.W d16 16, MOVE.L # 12, MOVE.W d16 12, LEA 12, MOVE.W d8(An,Xn) 14, two MOVEQ 8,
    // JSR 20; the copy: two MOVE.L 8, per column MOVE.W 4, 19 cells of 46 and the last of
    // 50, the column step 36, DBRA 10 then 14 (1960); SUBQ.W 16, BCC.S 10, ADDQ.W 16,
    // CMPI.W 16, BNE.S 10: 2148 besides the fill's own cycles.
    uint64_t cost[2] = {0, 0};
    uint64_t fill = 0;
    for (int with = 0; with < 2; ++with) {
        arrange();
        vxm_rig_w16(task + 38, with ? 1 : 2);
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        run();
        cost[with] = CPU.cycles - before;
        if (with) {
            for (const VxmRigCall& c : enemy_logged_calls(kSeq))
                if (c.ret == 0x036B42) fill = c.cycles_out - c.cycles_in;
            EXPECT_EQ(vxm_rig_returns_of(kSeq).front(), 0x036B42u);
        }
    }
    ASSERT_NE(fill, 0u);
    EXPECT_EQ(cost[1] - cost[0] - fill, 2148u);
}

TEST(LargeObjectFMain, TheGateHoldsTheStateCallOnlyAndAnIndexOfTwoIsNoEntry) {
    struct Case {
        uint16_t entry_count, freeze, state;
        bool called;
    };
    for (const Case c : {Case{5, 0, 0, false}, Case{0, 1, 0, false}, Case{5, 0, 0xFFFC, false},
                         Case{0, 1, 0xFFFC, false}, Case{0, 0, 0, true}}) {
        SCOPED_TRACE(c.entry_count * 100 + c.freeze * 10 + c.state);
        arrange();
        vxm_rig_w16(task + 30, c.entry_count);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        vxm_rig_w16(head + 2, c.state);
        vxm_rig_w16(head + 18, 0);   // a picture step is due
        vxm_rig_trace_entries(true);
        run();
        EXPECT_EQ(vxm_rig_entry_calls(kStates), c.called ? 1 : 0);
        if (c.called) { EXPECT_EQ(vxm_rig_returns_of(kStates), std::vector<uint32_t>{0x036BC0}); }
        EXPECT_EQ(r16(task + 30), c.entry_count ? c.entry_count - 1u : 0u);   // the countdown
        EXPECT_EQ(r16(head + 16), 92u);                                       // the body's step
        if (c.state) {
            EXPECT_EQ(r16(part(1)), 0x8080u);   // the guns
        } else {
            EXPECT_EQ(r16(part(1) + 28), 16u);
        }
    }
    // In the fight a negative index runs the defeat drift instead of the state call and the
    // body: no picture step, the guns downed.
    arrange();
    vxm_rig_w16(task + 30, 0);
    vxm_rig_w16(head + 2, 0xFFFC);
    vxm_rig_w16(head + 18, 5);
    vxm_rig_trace_entries(true);
    run();
    EXPECT_EQ(vxm_rig_entry_calls(kStates), 0);
    EXPECT_EQ(r16(head + 18), 4u);
    EXPECT_EQ(r16(part(1)), 0x8080u);
    arrange();
    vxm_rig_w16(task + 30, 0);
    vxm_rig_w16(head + 2, 2);
    stops_at(0x036BC6);
}

TEST(LargeObjectFMain, TheTwoActivationsComeAtThe20thAnd132ndCountedUpdates) {
    arrange();
    vxm_rig_w16(task + 30, 20);
    vxm_rig_w16(w_bg_counter, 0x77);
    for (int f = 1; f <= 132; ++f) {
        // An update with the last stage's word set is not counted.
        if (f == 50) {
            vxm_rig_w16(w_last_stage_begun, 1);
            run();
            EXPECT_EQ(r16(task + 30), 112u - 29u);
            vxm_rig_w16(w_last_stage_begun, 0);
        }
        run();
        SCOPED_TRACE(f);
        if (f == 19) {
            EXPECT_EQ(r16(w_bg_counter), 0x77u);
            EXPECT_EQ(r32(w_trail_requests), 0u);
        }
        if (f == 20) {
            EXPECT_EQ(r16(w_bg_counter), 4u);
            const uint32_t offsets[6] = {0xF9C0F680, 0xF9C00980, 0xFD40F800, 0xFD400800, 0x0000F880, 0x00000780};
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(r32(w_trail_requests + 8 * i), head) << i;
                EXPECT_EQ(r32(w_trail_requests + 8 * i + 4), offsets[i]) << i;
            }
            EXPECT_EQ(r32(w_trail_requests + 48), 0u);
            for (int k = 12; k <= 21; ++k) EXPECT_EQ(r8(part(k)), 0xA1u) << k;
            EXPECT_EQ(r8(part(7)), 0xE1u);
            EXPECT_EQ(r8(part(10)), 0xE1u);
            for (int k : {1, 2, 4, 5}) EXPECT_NE(r8(part(k)), 0xE1u) << k;
            EXPECT_EQ(r16(task + 30), 112u);
            for (int i = 0; i < 15; ++i) vxm_rig_w32(w_trail_requests + 8 * i, 0);   // the trail pass took them
            vxm_rig_w16(w_bg_counter, 0x77);
        }
        if (f == 131) {
            EXPECT_EQ(r32(w_trail_requests), 0u);
        }
    }
    EXPECT_EQ(r16(w_bg_counter), 4u);
    const uint32_t offsets[4] = {0x0DC0E240, 0xFC00F000, 0x0DC01DC0, 0xFC001000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r32(w_trail_requests + 8 * i), head) << i;
        EXPECT_EQ(r32(w_trail_requests + 8 * i + 4), offsets[i]) << i;
    }
    EXPECT_EQ(r32(w_trail_requests + 32), 0u);
    for (int k : {1, 2, 4, 5}) EXPECT_EQ(r8(part(k)), 0xE1u) << k;
    EXPECT_NE(r8(part(3)), 0xE1u);
    EXPECT_EQ(r16(task + 30), 0u);
    // And no more: the countdown stays 0.
    run();
    EXPECT_EQ(r16(task + 30), 0u);
}

TEST(LargeObjectFMain, TheActivationsRequestsGoOnlyIntoFreeEntriesOfTheTable) {
    struct Case {
        std::vector<int> busy;
        std::vector<int> taken_by;   // entry i takes request taken_by[i - 12] (0: none)
    };
    const Case cases[] = {{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 3}},
                          {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}, {1, 0, 3}},
                          {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {0, 0, 0}}};
    const uint32_t offsets[3] = {0xF9C0F680, 0xF9C00980, 0xFD40F800};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.busy.size());
        arrange();
        vxm_rig_w16(task + 30, 1);
        for (int i : c.busy) {
            vxm_rig_w32(w_trail_requests + 8 * i, 0x100000 + i);
            vxm_rig_w32(w_trail_requests + 8 * i + 4, 0x5555AAAA);
        }
        for (uint32_t a = w_trail_requests + 120; a < w_trail_requests + 136; a += 4) vxm_rig_w32(a, 0x13572468);
        run();
        for (int i = 12; i < 15; ++i) {
            const int req = c.taken_by[i - 12];
            if (req) {
                EXPECT_EQ(r32(w_trail_requests + 8 * i), head) << i;
                EXPECT_EQ(r32(w_trail_requests + 8 * i + 4), offsets[req - 1]) << i;
            } else {
                const bool busy = std::find(c.busy.begin(), c.busy.end(), i) != c.busy.end();
                EXPECT_EQ(r32(w_trail_requests + 8 * i), busy ? 0x100000u + i : 0u) << i;
                EXPECT_EQ(r32(w_trail_requests + 8 * i + 4), busy ? 0x5555AAAAu : 0u) << i;
            }
        }
        for (int i = 0; i < 12; ++i) EXPECT_EQ(r32(w_trail_requests + 8 * i), 0x100000u + i);
        for (uint32_t a = w_trail_requests + 120; a < w_trail_requests + 136; a += 4) EXPECT_EQ(r32(a), 0x13572468u);
        EXPECT_EQ(r16(task + 30), 112u);
    }
}

TEST(LargeObjectFMain, ThePictureStepsThroughItsFramesIntoTheBlock) {
    arrange();
    vxm_rig_w16(head + 16, 8);
    vxm_rig_w16(head + 18, 0);
    vxm_rig_trace_entries(true);
    run();
    const uint16_t c = vxm_test_large_f_frame_code(2);
    EXPECT_EQ(r32(0x600624), 0x5B000000u | c);
    EXPECT_EQ(r32(0x600904), 0x5B000000u | (c + 62));
    EXPECT_EQ(r16(head + 18), vxm_test_large_f_frame_delay(2));
    EXPECT_EQ(r16(head + 16), 4u);
    // The delay counts the frames between steps; the index runs down to 0 and back to 92.
    const uint32_t delay = vxm_test_large_f_frame_delay(2);
    for (uint32_t f = 0; f < delay; ++f) run();
    EXPECT_EQ(r16(head + 16), 4u);
    run();
    EXPECT_EQ(r16(head + 16), 0u);
    EXPECT_EQ(r32(0x600624), 0x5B000000u | vxm_test_large_f_frame_code(1));
    for (uint32_t f = 0; f <= vxm_test_large_f_frame_delay(1); ++f) run();
    EXPECT_EQ(r16(head + 16), 92u);
    EXPECT_EQ(r32(0x600624), 0x5B000000u | vxm_test_large_f_frame_code(0));
}

TEST(LargeObjectFMain, TheOpeningFrameOpensTheBodyOnlyWhenItWasAskedFor) {
    const uint32_t opening = 4 * VXM_TEST_LARGE_F_OPENING_FRAME;
    // Cruising: the frame is drawn, nothing opens.
    arrange();
    vxm_rig_w16(head + 16, opening);
    vxm_rig_w16(head + 18, 0);
    run();
    EXPECT_EQ(r32(0x600624), 0x5B0032E1u);
    EXPECT_EQ(r8(head + 10), 0u);
    EXPECT_NE(r8(part(25)), 0xE1u);
    // Asked for: open in the same frame, then the opened body.
    arrange();
    vxm_rig_w8(head + 10, 0x03);
    vxm_rig_w16(head + 16, opening);
    vxm_rig_w16(head + 18, 0);
    vxm_rig_trace_entries(true);
    run();
    EXPECT_EQ(r8(head + 10), 0x07u);
    for (int k : {24, 25, 27}) EXPECT_EQ(r8(part(k)), 0xE1u) << k;
    EXPECT_NE(r8(part(26)), 0xE1u);
    EXPECT_EQ(r16(part(25) + 6), (uint16_t)(0x3800 - 0x2700));
    EXPECT_EQ(r16(part(25) + 28), 0xFF00u);
    // The opened body runs in the same frame: the delay's first count.
    EXPECT_EQ(r16(task + 50), 2u);
    EXPECT_EQ(vxm_rig_returns_of(kStaging).front(), 0x0370A4u);   // record 24 staged first
    // Waiting: another frame, or none due, leaves the body where it is.
    for (uint16_t delay : {0, 5}) {
        arrange();
        vxm_rig_w8(head + 10, 0x03);
        vxm_rig_w16(head + 16, opening + 4);
        vxm_rig_w16(head + 18, delay);
        vxm_rig_w8(head + 26, 5);
        run();
        EXPECT_EQ(r32(head + 6), 0x38001C40u);
        EXPECT_EQ(r8(head + 10), 0x03u);
    }
}

TEST(LargeObjectFMain, TheCruiseWaitsOutItsDelayThenSteersByThePosition) {
    // The delay: one bare move, then speed 3 and the steering.
    arrange();
    vxm_rig_w16(head + 6, 0x2000);
    vxm_rig_w16(task + 52, 2);
    vxm_rig_w8(head + 26, 1);
    vxm_rig_w8(head + 27, 0);
    vxm_rig_w8(head + 20, 0x2A);
    run();
    EXPECT_EQ(r16(head + 6), (uint16_t)(0x2000 + enemy_vx(1)));
    EXPECT_EQ(r16(task + 52), 1u);
    EXPECT_EQ(r8(head + 26), 1u);
    EXPECT_EQ(r8(head + 20), 0x2Au);
    EXPECT_EQ(r8(head + 21), 0u);
    run();
    EXPECT_EQ(r16(task + 52), 0u);
    EXPECT_EQ(r8(head + 26), 3u);
    EXPECT_EQ(r8(head + 21), 1u);
    // The new target by the position, from the random byte of the draw (speed 0: no move).
    struct Case {
        uint16_t x, y, state;
        int add;   // -1: no new target
    };
    for (const Case c : {Case{0x3800, 0x0FFF, 0, 16}, Case{0x3800, 0x2C00, 0, 48}, Case{0x2FFF, 0x1C40, 0, 0},
                         Case{0x3000, 0x1C40, 0, -1}, Case{0x37FF, 0x1C40, 4, 0}, Case{0x3800, 0x1C40, 4, -1},
                         Case{0x3FFF, 0x1C40, 0, -1}, Case{0x4000, 0x1C40, 0, 32}}) {
        SCOPED_TRACE(c.x * 0x10000 + c.y);
        arrange();
        vxm_rig_w16(head + 6, c.x);
        vxm_rig_w16(head + 8, c.y);
        vxm_rig_w16(head + 2, c.state);
        vxm_rig_w16(task + 30, 5000);
        vxm_rig_w16(w_motion_freeze, 1);   // no state call
        vxm_rig_w8(head + 20, 0x77);
        vxm_rig_w16(w_random_index, 0x0010);
        run();
        const uint8_t drawn = enemy_random_a(0x11);
        EXPECT_EQ(r8(head + 20), c.add < 0 ? 0x77u : (uint32_t)((drawn + c.add) & 63));
        EXPECT_EQ(r8(head + 21), c.add < 0 ? 0u : 1u);
    }
}

TEST(LargeObjectFMain, TheApproachSpeedsUpBrakesAndAsksForTheOpening) {
    arrange();
    vxm_rig_w8(head + 10, 1);
    vxm_rig_w16(head + 6, 0x5000);
    vxm_rig_w16(head + 8, 0x1E00);
    vxm_rig_w8(head + 26, 14);
    vxm_rig_w16(w_motion_freeze, 1);
    std::vector<uint32_t> speeds;
    for (int f = 0; f < 4; ++f) {
        run();
        speeds.push_back(r8(head + 26));
    }
    EXPECT_EQ(speeds, (std::vector<uint32_t>{15, 16, 16, 16}));
    EXPECT_EQ(r8(head + 10), 1u);
    // From x 0x5800 the frame still adds one, and the braking takes it down to 5.
    vxm_rig_w16(head + 6, 0x5800);
    vxm_rig_w8(head + 26, 8);
    speeds.clear();
    for (int f = 0; f < 6; ++f) {
        vxm_rig_w16(head + 6, 0x5800);
        vxm_rig_w16(head + 8, 0x0800);   // far off: no opening yet
        run();
        speeds.push_back(r8(head + 26));
    }
    EXPECT_EQ(speeds, (std::vector<uint32_t>{9, 8, 7, 6, 5, 5}));
    EXPECT_EQ(r8(head + 10), 0x09u);
    // Close and slow: the opening is asked for, with its trail (x word only) the first time.
    for (bool opened_once : {false, true}) {
        arrange();
        vxm_rig_w8(head + 10, 0x09);
        vxm_rig_w8(head + 11, opened_once ? 1 : 0);
        vxm_rig_w16(head + 6, 0x5B00);
        vxm_rig_w16(head + 8, 0x1E00);
        vxm_rig_w8(head + 26, 5);
        vxm_rig_w16(w_motion_freeze, 1);
        vxm_rig_w16(w_trail_requests + 6, 0x5555);
        run();
        EXPECT_EQ(r8(head + 10), 0x0Bu);
        EXPECT_EQ(r32(w_trail_requests), opened_once ? 0u : head);
        EXPECT_EQ(trail(0, 2), opened_once ? 0u : 0xD900u);
        EXPECT_EQ(trail(0, 3), 0x5555u);
    }
}

namespace {
struct Gun {
    int k;
    uint16_t attr, code, x, y;          // the sprite with the head at (0x3800, 0x1C40)
    uint32_t award, share;
    uint32_t wreck16, wreck20;          // the longs +16 and +20 at the wreck (parts 1, 4) or +16
    uint32_t selector, selected;        // the head's word and its value
    uint16_t state;                     // the firing state
    uint32_t count;                     // the countdown byte's offset from the head
    uint32_t frames;                    // cancel frames before the wreck tiles
    uint32_t tile_cell, tile;           // the first wreck block's first cell and tile
};
const Gun kGuns[5] = {
    {1, 0x2A30, VXM_TEST_LARGE_F_FAN_GUN_CODE + 9, 0x107, 0x3E9, 0x5000, 0x1200, 0x000A3189, 0x31A50001, 4, 4, 0, 930, 10, 0x60024C, 0x5A003189},
    {2, 0x2A30, VXM_TEST_LARGE_F_PAIR_GUN_CODE + 9, 0x0C0, 0x020, 0x4000, 0x1000, 8, 0, 4, 8, 0, 932, 8, 0x6004B4, 0x5A0031D2},
    {3, 0x2A30, VXM_TEST_LARGE_F_CORE_CODE + 9, 0x0EC, 0x024, 0x6000, 0x1400, 6, 0, 4, 12, 4, 938, 6, 0x600544, 0x5A0031B7},
    {4, 0x2A34, VXM_TEST_LARGE_F_FAN_GUN_CODE + 9, 0x107, 0x0D7, 0x5000, 0x1200, 0x000A3241, 0x325D0001, 12, 16, 0, 940, 10, 0x600B4C, 0x5A003241},
    {5, 0x2A34, VXM_TEST_LARGE_F_PAIR_GUN_CODE + 9, 0x0C0, 0x0A0, 0x5000, 0x1000, 8, 0, 12, 20, 0, 942, 8, 0x6008B4, 0x5A00328A},
};
}  // namespace

TEST(LargeObjectFMain, EachGunDrawsItsSpriteOffTheHead) {
    arrange();
    run();
    for (const Gun& g : kGuns) {
        SCOPED_TRACE(g.k);
        const uint32_t e = ENEMY_SPRITE_BANK + 16 * (g.k - 1);
        EXPECT_EQ(r32(part(g.k) + 6), 0x38001C40u);
        EXPECT_EQ(r16(e), g.attr);
        EXPECT_EQ(r16(e + 2), g.code);
        EXPECT_EQ(r16(e + 4), g.x);
        EXPECT_EQ(r16(e + 6), g.y);
        EXPECT_EQ(r16(e + 8), 0x0202u);
        EXPECT_EQ(r16(part(g.k) + 28), 16u);
    }
    // The x wraps to ten bits.
    arrange();
    vxm_rig_w16(head + 6, 0xFF00);
    run();
    EXPECT_EQ(r16(ENEMY_SPRITE_BANK + 4), (uint16_t)(0xFF00 + 0x09C0) >> 6);
}

TEST(LargeObjectFMain, AHitGunFlashesEverySecondFrameAndItsFallIsAwardedOnce) {
    for (const Gun& g : kGuns) {
        SCOPED_TRACE(g.k);
        arrange();
        vxm_rig_w8(part(g.k), 0xE1);
        const bool staged[3] = {false, true, false};
        for (int f = 0; f < 3; ++f) {
            enemy_hit(part(g.k), 0x10, 1);
            vxm_rig_trace_entries(true);
            run();
            const auto scores = own_calls(kScore);
            ASSERT_EQ(scores.size(), 1u);
            EXPECT_EQ(scores[0].d[0], 0x10u);
            EXPECT_EQ(scores[0].a[6], part(g.k));
            const auto stages = own_calls(kStaging);
            EXPECT_EQ(stages.size(), staged[f] ? 1u : 0u) << f;
            // No sprite of its own in a hit frame: the other four guns draw theirs.
            EXPECT_EQ(own_calls(kSprite).size(), 4u);
            EXPECT_EQ(own_calls(kChain).size(), 0u);
        }
        // The fall: award, share, cancel, the wreck's fields and the selector.
        const uint32_t vitality = r32(task + 22);
        vxm_rig_w16(part(g.k) + 24, 0);
        enemy_hit(part(g.k), 0x08, 1);
        vxm_rig_trace_entries(true);
        run();
        const auto chain = own_calls(kChain);
        ASSERT_EQ(chain.size(), 1u);
        EXPECT_EQ(chain[0].d[0], g.award);
        EXPECT_EQ(chain[0].d[1] & 0xFF, 0x08u);
        EXPECT_EQ(r32(task + 22), vitality - g.share);
        EXPECT_EQ(own_calls(kCancel).size(), 1u);
        EXPECT_EQ(r16(part(g.k)), 0x8080u);
        if (g.k == 1 || g.k == 4) {
            EXPECT_EQ(r32(part(g.k) + 16), g.wreck16);
            EXPECT_EQ(r32(part(g.k) + 20), g.wreck20);
        } else {
            EXPECT_EQ(r16(part(g.k) + 16), g.wreck16);
        }
        // The selector is served by the closing dispatch of the same frame.
        EXPECT_EQ(vxm_rig_entry_calls(0x038F06 + g.selected), 1);
    }
}

TEST(LargeObjectFMain, TheDefeatDownsEveryGunWithoutAward) {
    arrange();
    vxm_rig_w16(head + 2, 0xFFFC);
    vxm_rig_w16(w_motion_freeze, 1);   // the gate keeps the drift out
    const uint32_t vitality = r32(task + 22);
    vxm_rig_trace_entries(true);
    run();
    EXPECT_EQ(own_calls(kChain).size(), 0u);
    EXPECT_EQ(own_calls(kCancel).size(), 0u);
    EXPECT_EQ(r32(task + 22), vitality);
    for (const Gun& g : kGuns) EXPECT_EQ(r16(part(g.k)), 0x8080u) << g.k;
    // The last one down on each side wins: gun 3 on side 1, gun 6 (in the stretch) on side 2,
    // served by the closing dispatch of the same frame.
    for (uint32_t selected : {4u, 8u, 16u, 20u}) EXPECT_EQ(vxm_rig_entry_calls(0x038F06 + selected), 0) << selected;
    EXPECT_EQ(vxm_rig_entry_calls(0x038F06 + 12), 1);
    EXPECT_EQ(vxm_rig_entry_calls(0x038F06 + 24), 1);
}

namespace {
// The cancels of a fallen gun's own countdown: the calls that return into its block (a
// fallen core's wreck request brings down its side's other guns as well).
size_t cancels_of(const Gun& g) {
    const uint32_t rets[5] = {0x03780C, 0x0379AC, 0x037C54, 0x037E1A, 0x037FBA};
    size_t n = 0;
    for (const VxmRigCall& c : enemy_logged_calls(kCancel)) n += c.ret == rets[g.k - 1];
    return n;
}
}  // namespace

TEST(LargeObjectFMain, TheWreckTilesComeAfterTheCancelFrames) {
    for (const Gun& g : kGuns) {
        SCOPED_TRACE(g.k);
        arrange();
        vxm_rig_w16(part(g.k) + 24, 0);
        enemy_hit(part(g.k), 0x10, 1);
        run();
        vxm_rig_w32(g.tile_cell, 0);
        for (uint32_t f = 1; f <= g.frames; ++f) {
            vxm_rig_trace_entries(true);
            run();
            EXPECT_EQ(cancels_of(g), 1u) << f;
            EXPECT_EQ(r32(g.tile_cell), f == g.frames ? g.tile : 0u) << f;
            if (g.k == 5 && f == g.frames) {
                // The third block's call returns into the stretch, which clears side 2's
                // rear cells first.
                bool found = false;
                for (uint32_t ret : vxm_rig_returns_of(kSeq)) found = found || ret == kStretch;
                EXPECT_TRUE(found);
                EXPECT_EQ(vxm_rig_returns_of(kClear).front(), 0x038014u);
            }
        }
        vxm_rig_trace_entries(true);
        run();
        EXPECT_EQ(cancels_of(g), 0u);
    }
}

TEST(LargeObjectFMain, GunsFireOnlyInTheirStateFrozenToo) {
    struct Case {
        int k;
        uint16_t state;
        uint16_t freeze;
        size_t shots;
    };
    for (const Case c : {Case{1, 0, 0, 20}, Case{1, 4, 0, 0}, Case{1, 0, 1, 20}, Case{2, 0, 0, 4}, Case{3, 4, 0, 10},
                         Case{3, 0, 0, 0}, Case{4, 0, 1, 20}, Case{5, 0, 0, 4}}) {
        SCOPED_TRACE(c.k * 100 + c.state * 10 + c.freeze);
        arrange();
        vxm_rig_w16(task + 30, 0);
        vxm_rig_w16(head + 2, c.state);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        for (uint32_t t = 0; t < 5; ++t) vxm_rig_w16(part(26) + 16 + 2 * t, 50);   // the states' countdowns
        for (const Gun& g : kGuns) vxm_rig_w8(head + g.count, 9);
        const Gun& g = kGuns[c.k - 1];
        vxm_rig_w8(head + g.count, 0);
        vxm_rig_w8(head + g.count + 1, 0x21);
        vxm_rig_trace_entries(true);
        run();
        EXPECT_EQ(own_calls(kFine).size(), c.shots);
        EXPECT_EQ(r8(head + g.count), c.shots ? 0x21u : 0u);
    }
}

TEST(LargeObjectFMain, TheVolleysAimAsTheirPatternsSay) {
    struct Shot {
        uint32_t d0, d1, d2;
    };
    auto volley = [](int k, uint8_t dir, bool twin_down) {
        arrange();
        vxm_rig_w16(task + 30, 0);
        const Gun& g = kGuns[k - 1];
        vxm_rig_w16(head + 2, g.state);
        for (uint32_t t = 0; t < 5; ++t) vxm_rig_w16(part(26) + 16 + 2 * t, 50);
        for (const Gun& o : kGuns) vxm_rig_w8(head + o.count, 9);
        vxm_rig_w8(head + g.count, 0);
        vxm_rig_w8(part(k) + 31, dir);
        vxm_rig_w8(part(6) + 31, 0x90);
        vxm_rig_w8(head + 944, 9);   // gun 6 holds its fire
        if (twin_down) vxm_rig_w8(part(6) + 1, 0x81);
        vxm_rig_trace_entries(true);
        EXPECT_EQ(frame(), 0);
        std::vector<Shot> out;
        for (const VxmRigCall& c : own_calls(kFine)) out.push_back({c.d[0], c.d[1] & 0xFF, c.d[2]});
        return out;
    };
    // Gun 1's fan.
    auto shots = volley(1, 0x10, false);
    ASSERT_EQ(shots.size(), 20u);
    const uint32_t up[5] = {2, 5, 8, 11, 14};
    for (int i = 0; i < 20; ++i) {
        const int grp = i / 5, j = i % 5;
        const uint32_t speed = grp % 2 ? up[4 - j] : up[j];
        EXPECT_EQ(shots[i].d0, speed << 16 | 0x11) << i;
        EXPECT_EQ(shots[i].d1, (0x10u + 64 * grp) & 0xFF) << i;
        EXPECT_EQ(shots[i].d2, (uint32_t)(0x3800 + 0x0DC0) << 16 | (uint16_t)(0x1C40 - 0x1E00)) << i;
    }
    EXPECT_EQ(r8(part(1) + 31), 0x0Bu);
    // Gun 4's fan, lower.
    shots = volley(4, 0x10, false);
    ASSERT_EQ(shots.size(), 20u);
    EXPECT_EQ(shots[0].d2, (uint32_t)(0x3800 + 0x0DC0) << 16 | (0x1C40 + 0x1D80));
    EXPECT_EQ(r8(part(4) + 31), 0x0Au);
    // The pairs.
    struct Pairs {
        int k;
        int16_t dy1, dy2;
        uint16_t s1, s2;
        uint8_t after;
    };
    for (const Pairs p : {Pairs{2, -0x0F00, -0x11C0, 0xFFF7, 0xFFFB, 0x14}, Pairs{5, 0x0E80, 0x1140, 0xFFF5, 0xFFF7, 0x0B}}) {
        SCOPED_TRACE(p.k);
        shots = volley(p.k, 0x10, false);
        ASSERT_EQ(shots.size(), 4u);
        const uint32_t pos1 = (uint32_t)(0x3800 - 0x0200) << 16 | (uint16_t)(0x1C40 + p.dy1);
        const uint32_t pos2 = (uint32_t)(0x3800 - 0x0580) << 16 | (uint16_t)(0x1C40 + p.dy2);
        const Shot want[4] = {{(uint32_t)p.s1 << 16, 0x10, pos1}, {(uint32_t)p.s1 << 16, 0x90, pos1},
                              {(uint32_t)p.s2 << 16, 0x50, pos2}, {(uint32_t)p.s2 << 16, 0xD0, pos2}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shots[i].d0, want[i].d0) << i;
            EXPECT_EQ(shots[i].d1, want[i].d1) << i;
            EXPECT_EQ(shots[i].d2, want[i].d2) << i;
        }
        EXPECT_EQ(r8(part(p.k) + 31), p.after);
    }
    // Gun 3's whip, and gun 6's series as well once gun 6 is down.
    for (bool twin_down : {false, true}) {
        SCOPED_TRACE(twin_down);
        shots = volley(3, 0x20, twin_down);
        ASSERT_EQ(shots.size(), twin_down ? 20u : 10u);
        const uint32_t pos = (uint32_t)(0x3800 + 0x0780) << 16 | (uint16_t)(0x1C40 - 0x0F40);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(shots[i].d0, (uint32_t)(uint16_t)(3 - 2 * i) << 16 | 0x1B) << i;
            EXPECT_EQ(shots[i].d1, 0x20u + 4 * i) << i;
            EXPECT_EQ(shots[i].d2, pos) << i;
        }
        EXPECT_EQ(r8(part(3) + 31), 0x18u);   // bit 0 of part 3 +1 clear: -8
        if (twin_down) {
            for (int i = 0; i < 10; ++i) {
                EXPECT_EQ(shots[10 + i].d0, (uint32_t)(uint16_t)(-11 + 2 * i) << 16 | 0x1B) << i;
                EXPECT_EQ(shots[10 + i].d1, 0x90u + 4 * i) << i;
            }
            EXPECT_EQ(r8(part(6) + 31), 0x97u);   // bit 0 of part 6 +1 set: +7
        }
    }
}

TEST(LargeObjectFMain, ThreeHundredUpdatesFromTheInitRunBothActivations) {
    enemy_begin();
    head = enemy_large_f(kSlot);
    task = enemy_record(kSlot);
    enemy_player(0, 0x2000, 0x1800);
    for (int f = 0; f < 300; ++f) {
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0) << f << " " << std::hex << vxm_untraced_target;
    }
    EXPECT_EQ(r16(task + 30), 0u);
    EXPECT_TRUE(r8(part(10) + 31) & 1);
    for (int k : {1, 2, 4, 5}) EXPECT_EQ(r8(part(k)), 0xE1u) << k;
}

// ---- The opened body --------------------------------------------------------------------

namespace {
constexpr uint32_t kTaskStart = 0x0581A8, kKill = 0x05821C, kBurstAlt = 0x05408E, kPalette = 0x049034;
constexpr uint32_t kSpawn = 0x03622A, kSparks = 0x03A8FA, kFade20 = 0x048DFA;

// The body open with its delay run out, the arm (record 25) waiting `wait` frames at x
// 0x3000 with its step index `step`, no player (the body stays), the script idle.
void arrange_open(uint8_t wait, uint8_t stroke, uint8_t step) {
    arrange();
    enemy_player_absent(0);
    vxm_rig_w8(head + 10, 0x07);
    vxm_rig_w8(head + 11, 1);
    vxm_rig_w16(task + 50, 0);
    vxm_rig_w16(part(25) + 6, 0x3000);
    vxm_rig_w8(part(25) + 28, wait);
    vxm_rig_w8(part(25) + 29, stroke);
    vxm_rig_w8(part(25) + 31, step);
    vxm_rig_w16(task + 48, 8);
}
uint32_t arm_x() { return r16(part(25) + 6); }
size_t ring_shots() { return own_calls(kFine).size(); }
}  // namespace

TEST(LargeObjectFOpened, TheDelayClearsThePictureAndSetsTheArmsWait) {
    for (bool first : {true, false}) {
        SCOPED_TRACE(first);
        arrange();
        vxm_rig_w8(head + 10, 0x07);
        vxm_rig_w8(head + 11, first ? 0 : 1);
        vxm_rig_w16(task + 50, 3);
        vxm_rig_w32(0x600624, 0x5B001234);
        vxm_rig_w32(0x600904, 0x5B001234);
        // A fade early in its run holds the delay; later in its run it does not.
        vxm_rig_w16(w_fade, 4);
        vxm_rig_w16(w_fade + 2, 0x7F);
        run();
        EXPECT_EQ(r16(task + 50), 3u);
        vxm_rig_w16(w_fade + 2, 0x80);
        run();
        EXPECT_EQ(r16(task + 50), 2u);
        vxm_rig_w16(w_fade, 0);
        run();
        EXPECT_EQ(r32(0x600624), 0x5B001234u);
        run();
        EXPECT_EQ(r16(task + 50), 0u);
        EXPECT_EQ(r32(0x600624), 0u);
        EXPECT_EQ(r32(0x600904), 0u);
        // The wait's first count comes in the same frame.
        EXPECT_EQ(r8(part(25) + 28), first ? 0x7Fu : 0x03u);
        EXPECT_EQ(r8(head + 11) & 1, 1u);
    }
}

TEST(LargeObjectFOpened, TheArmStrokesOutWaitsAndComesBackOneStepShort) {
    arrange_open(1, 0, 0);
    std::vector<uint32_t> xs;
    for (int f = 0; f < 24; ++f) {
        run();
        xs.push_back(arm_x());
    }
    // The wait ends (the script starts), then out by 0x400, 0x800, 0xC00, the end mark and
    // 16 frames out, back by 0xC00 and 0x800, and no more.
    const std::vector<uint32_t> want = {0x3000, 0x2C00, 0x2400, 0x1800, 0x1800, 0x1800, 0x1800, 0x1800,
                                        0x1800, 0x1800, 0x1800, 0x1800, 0x1800, 0x1800, 0x1800, 0x1800,
                                        0x1800, 0x1800, 0x1800, 0x1800, 0x1800, 0x2400, 0x2C00, 0x2C00};
    EXPECT_EQ(xs, want);
    EXPECT_EQ(r8(part(25) + 31), 0u);
    // Idle at step 0: no move, ring or bar.
    vxm_rig_w16(part(28) + 22, 0);
    vxm_rig_trace_entries(true);
    run();
    EXPECT_EQ(arm_x(), 0x2C00u);
    EXPECT_EQ(ring_shots(), 0u);
    for (uint32_t e = 0x40C000; e < r32(w_stage_ptr_a); e += 16) EXPECT_NE(r16(e + 4), 0xC313u);   // no bar
}

TEST(LargeObjectFOpened, TheArmsStatusFollowsItsPlace) {
    // Out past 0x6000: no longer hittable.
    arrange_open(0, 0, 0);
    vxm_rig_w16(part(28) + 22, 1);
    vxm_rig_w16(part(25) + 6, 0x6300);   // 0x6300 - 0x400 = 0x5F00
    vxm_rig_w8(part(25), 0xE1);
    run();
    EXPECT_EQ(r8(part(25)), 0xE1u);
    vxm_rig_w16(part(25) + 6, 0x6800);
    run();
    EXPECT_EQ(r16(part(25) + 6), 0x6000u);
    EXPECT_EQ(r8(part(25)), 0x80u);
    // Coming back: 0x61 on every step taken at a non-negative x.
    for (uint16_t x : {0x0100, 0xF000}) {
        arrange_open(0, 1, 4);
        vxm_rig_w16(part(28) + 22, 1);
        vxm_rig_w16(part(25) + 6, x);
        vxm_rig_w8(part(25), 0x80);
        run();
        EXPECT_EQ(r8(part(25)), (int16_t)(x + 0x0C00) >= 0 ? 0xE1u : 0x80u) << x;
    }
}

TEST(LargeObjectFOpened, RingsOfFourComeWhileTheScriptIsIdle) {
    arrange_open(0, 0, 0);
    vxm_rig_w8(part(24) + 31, 0xF0);
    vxm_rig_trace_entries(true);
    run();
    const auto shots = own_calls(kFine);
    ASSERT_EQ(shots.size(), 4u);
    const uint32_t from = (0x3000u << 16 | 0x1C40) - 0x04000000u + vxm_test_large_f_ring_offset(2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shots[i].d[0], 0xFFEC000Cu) << i;
        EXPECT_EQ(shots[i].d[1] & 0xFF, (0xF0u + 64 * i) & 0xFF) << i;
        EXPECT_EQ(shots[i].d[2], from) << i;
        EXPECT_EQ(shots[i].d[3], 0u) << i;
    }
    EXPECT_EQ(r8(part(24) + 31), 0xF7u);
    EXPECT_EQ(r16(task + 48), 4u);
    // The offset index runs down to 0 and back to 116.
    for (uint32_t want : {0u, 116u, 112u}) {
        run();
        EXPECT_EQ(r16(task + 48), want);
    }
    EXPECT_EQ(r8(part(24) + 31), (uint8_t)(0xF0 + 4 * 7));
    // A running script holds the rings.
    vxm_rig_w16(part(28) + 22, 1);
    vxm_rig_trace_entries(true);
    run();
    EXPECT_EQ(ring_shots(), 0u);
}

TEST(LargeObjectFOpened, TheBarIsFiveSpritesAlongTheArm) {
    arrange_open(3, 0, 2);
    vxm_rig_w16(part(25) + 6, 0x2000);
    run();
    // Record 24, then the bar, then records 25-27.
    const uint32_t bar = 0x40C000 + 16;
    for (uint32_t i = 0; i < 5; ++i) {
        const uint32_t e = bar + 16 * i;
        EXPECT_EQ(r16(e), 0x8000u) << i;
        EXPECT_EQ(r16(e + 2), 0x2030u) << i;
        EXPECT_EQ(r16(e + 4), 0xC313u) << i;
        EXPECT_EQ(r16(e + 6), 0x2000u + 0x0800 + 0x1800 * i) << i;
        EXPECT_EQ(r16(e + 8), 0x1C40u - 0x0280) << i;
        EXPECT_EQ(r16(e + 10), 0x0601u) << i;
        EXPECT_EQ(r32(e + 12), 0u) << i;
    }
    EXPECT_EQ(r16(bar + 80 + 4), VXM_TEST_LARGE_F_CODE + 25);
}

TEST(LargeObjectFOpened, TheScriptsSecondRunClosesTheBody) {
    for (bool fading : {false, true}) {
        SCOPED_TRACE(fading);
        arrange_open(200, 0, 0);
        vxm_rig_w16(part(28) + 22, 1);
        vxm_rig_w8(task + 5, 0);
        if (fading) vxm_rig_w16(w_fade, 8);
        std::vector<uint32_t> codes;
        int closed_at = -1;
        for (int f = 0; f < 20 && closed_at < 0; ++f) {
            run();
            codes.push_back(r16(part(28) + 4));
            if (r8(head + 10) == 0) closed_at = f;
            if (r16(part(28) + 22) == 0 && closed_at < 0) vxm_rig_w16(part(28) + 22, 1);   // the arm starts it again
        }
        // A new entry every second frame; the last ends the run at once, and the next run
        // begins with its first entry.
        const uint32_t c = VXM_TEST_LARGE_F_ARM_SCRIPT_CODE;
        const std::vector<uint32_t> want = {c, c, c + 1, c + 1, c + 2, c + 2, 0xC3B4,
                                            c, c, c + 1, c + 1, c + 2, c + 2, 0xC3B4};
        EXPECT_EQ(codes, want);
        ASSERT_EQ(closed_at, 13);
        EXPECT_EQ(r32(part(28) + 18), LARGE_F_ARM_SCRIPT);
        EXPECT_EQ(r16(part(28) + 24), 2u);
        EXPECT_EQ(r16(head + 26), 0x0820u);
        EXPECT_EQ(r16(task + 52), 96u);
        for (int k : {24, 25, 27}) EXPECT_EQ(r8(part(k)), 0x80u) << k;
        EXPECT_EQ(r8(task + 5) & 1, 1u);
        if (fading) {
            EXPECT_EQ(r16(w_fade), 8u);
        } else {
            EXPECT_EQ(r32(w_fade), 0x00040000u);
            EXPECT_EQ(r32(w_fade + 66), LARGE_F_CLOSING_FADE);
            EXPECT_EQ(r16(w_fade + 70), 0u);
            for (uint32_t k = 1; k <= 32; ++k) EXPECT_EQ(r16(w_fade + 70 + 2 * k), 0xF8u * k) << k;
        }
    }
}

// ---- The defeat drift -------------------------------------------------------------------

namespace {
// The random draws the drift's own code makes.
uint32_t drift_draws() {
    uint32_t n = 0;
    for (uint32_t r : {0x057FF6u, 0x057C84u, 0x057DA8u})
        for (const VxmRigCall& c : enemy_logged_calls(r)) n += c.ret >= 0x036E44 && c.ret < 0x03707E;
    return n;
}
void arrange_drift() {
    arrange();
    vxm_rig_w16(task + 30, 0);
    vxm_rig_w16(head + 2, 0xFFFC);
    vxm_rig_w16(part(22) + 30, 0);
}
}  // namespace

TEST(LargeObjectFDrift, BlastsComeOnEvenFramesAndEveryFourth) {
    // From random index 0x40 an even frame draws the words 0x41 and 0x42, then (unless the
    // centre is too low) two bytes and the words 0x45 and 0x46; a fourth frame then the
    // words 0x47 and 0x48, and (unless the centre lies too far on) one byte.
    const uint16_t far_x = (uint16_t)(0x3000 + ((int16_t)enemy_random_word(0x48) >> 1));
    const bool task_blast = far_x < 0x6400;
    struct Case {
        uint16_t frame, y;
        uint32_t draws;
        int spawns, tasks;
    };
    for (const Case c : {Case{1, 0x3000, 0, 0, 0}, Case{2, 0x3000, 6, 2, 0}, Case{2, 0x9000, 2, 0, 0},
                         Case{4, 0x3000, task_blast ? 9u : 8u, 2, task_blast ? 1 : 0}}) {
        SCOPED_TRACE(c.frame * 0x10000 + c.y);
        arrange_drift();
        vxm_rig_w16(w_frame_count, c.frame);
        vxm_rig_w32(head + 6, 0x2000u << 16 | c.y);
        vxm_rig_w16(w_random_index, 0x0040);
        vxm_rig_trace_entries(true);
        run();
        EXPECT_EQ(drift_draws(), c.draws);
        EXPECT_EQ(own_calls(kSpawn).size(), (size_t)c.spawns);
        EXPECT_EQ(own_calls(kTaskStart).size(), (size_t)c.tasks);
        if (c.frame % 2 == 0) {
            EXPECT_EQ(r32(part(22) + 26), (0x2000u << 16 | c.y) + 0x10000000u);
        }
    }
}

TEST(LargeObjectFDrift, TheBlastsBlocksAreAsListed) {
    // A random index from which the fourth frame's blast is not suppressed (its x from the
    // eighth word drawn).
    uint32_t index = 0x40;
    while ((uint16_t)(0x3000 + ((int16_t)enemy_random_word(index + 8) >> 1)) >= 0x6400) ++index;
    arrange_drift();
    enemy_fake_objtab_type(0x93);
    vxm_rig_w32(head + 6, 0x20003000);
    vxm_rig_w16(w_frame_count, 4);
    vxm_rig_w16(w_random_index, index);
    vxm_rig_trace_entries(true);
    run();
    const auto spawns = own_calls(kSpawn);
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[0].d[3], 0x00930000u);
    EXPECT_EQ(spawns[1].d[3], 0x00930000u);
    // The blocks the two records got: the second differs from the first in +10 and +11.
    const auto& started = enemy_started();
    ASSERT_GE(started.size(), 2u);
    const std::vector<uint8_t>& one = started[0].block;
    const std::vector<uint8_t>& two = started[1].block;
    ASSERT_GE(one.size(), 30u);
    const uint8_t want[30] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, one[11], 0x30, 0x00, 0x22, 0x01,
                              0x00, 0x06, 0x00, 0xFF, 0, 0, 0, 0, 0x00, 0x00, 0x80, 0x19, 0, 0};
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(one[i], want[i]) << i;
        EXPECT_EQ(two[i], i == 10 ? 32 : i == 11 ? (uint8_t)(one[11] + 8) : want[i]) << i;
    }
    // The task blast's block, from the centre stored in this frame.
    const auto tasks = own_calls(kTaskStart);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].d[0] & 0xFFFF, 7u);
    EXPECT_EQ(tasks[0].d[3], 0x4B000500u);
    const uint32_t blast = enemy_record(7);
    EXPECT_EQ(r16(blast + 16 + 4), 0u);
    EXPECT_EQ(r32(blast + 16 + 6), 0u);
    EXPECT_EQ(r8(blast + 16 + 10), 24u);
    EXPECT_EQ(r32(blast + 16 + 12), 0x30000020u);
}

TEST(LargeObjectFDrift, TheClearComesOnceAndTheDriftFadeAfterTheDelay) {
    arrange_drift();
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(part(22) + 30, 2);
    vxm_rig_w16(task + 52, 0);
    vxm_rig_w32(0x6009A8, 0x5A001111);
    vxm_rig_w16(w_fade, 0x0020);
    vxm_rig_trace_entries(true);
    run();
    EXPECT_EQ(own_calls(kClear).size(), 0u);
    EXPECT_EQ(r8(head + 26), 3u);   // the drift's course
    vxm_rig_trace_entries(true);
    run();
    const auto clears = own_calls(kClear);
    ASSERT_EQ(clears.size(), 6u);
    EXPECT_EQ(clears[0].a[0], 0x6004C4u);
    EXPECT_EQ(clears[5].a[0], 0x6009A8u);
    EXPECT_EQ(r32(0x6009A8), 0u);
    // The delay the clear set runs out in the same frame: the fade starts over the old one.
    EXPECT_EQ(r16(task + 52), 0u);
    EXPECT_EQ(r32(w_fade), 0x00040000u);
    EXPECT_EQ(r32(w_fade + 66), LARGE_F_FADE_SOURCE);
}

TEST(LargeObjectFDrift, TheBodyDriftsAtSpeedThreeOnceTheDelayIsOut) {
    // A cruise delay still counting keeps the old course.
    arrange_drift();
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(task + 52, 5);
    vxm_rig_w16(head + 26, 0x0820);
    run();
    EXPECT_EQ(r16(head + 26), 0x0820u);
    EXPECT_EQ(r16(task + 52), 4u);
    // Out at x 0x6000: destroyed after the frame's move.
    arrange_drift();
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(head + 6, 0x6000);
    run();
    EXPECT_EQ(r16(head + 26), 0x0300u);
    EXPECT_EQ(r16(head + 6), 0x6000u + enemy_vx(3));
    EXPECT_EQ(r8(head + 1), 0x80u);
}

// ---- The destroyed sequence -------------------------------------------------------------

namespace {
void arrange_destroyed() {
    arrange_drift();
    vxm_rig_w8(head + 1, 0x80);
    vxm_rig_w16(w_frame_count, 1);
}
}  // namespace

TEST(LargeObjectFDestroyed, ARunningFadeHoldsTheSequence) {
    arrange_destroyed();
    vxm_rig_w16(w_fade, 4);
    vxm_rig_trace_entries(true);
    run();
    EXPECT_EQ(own_calls(kSparks).size(), 0u);
    EXPECT_EQ(r8(head + 1), 0x80u);
    EXPECT_EQ(r16(part(8) + 24), VXM_TEST_LARGE_F_END_FRAMES);
    EXPECT_EQ(r16(w_fade), 4u);
}

TEST(LargeObjectFDestroyed, TheSequenceFadesSparksBlastsAndEnds) {
    arrange_destroyed();
    vxm_rig_w16(part(8) + 26, 0);
    std::vector<int> blasts;
    for (uint32_t f = 1; f < VXM_TEST_LARGE_F_END_FRAMES; ++f) {
        vxm_rig_trace_entries(true);
        run();
        blasts.push_back((int)own_calls(kTaskStart).size());
        EXPECT_EQ(own_calls(kSparks).size(), f == 1 ? 2u : 1u) << f;
        if (f == 1) {
            EXPECT_EQ(r32(w_fade), 0x00040000u);
            EXPECT_EQ(r32(w_fade + 66), LARGE_F_DESTROYED_FADE);
            EXPECT_EQ(r8(head + 1), 0x82u);
        }
        // The waiting frames run the normal frame: the guns fell in the first, then cancel.
        if (f == 2) {
            EXPECT_EQ(cancels_of(kGuns[0]), 1u);
        }
    }
    for (size_t i = 0; i < blasts.size(); ++i) EXPECT_EQ(blasts[i], i % 2 == 0 ? 1 : 0) << i;
    // The finish.
    const uint16_t status = r16(task);
    for (uint32_t k = 0; k < 80; ++k) vxm_rig_w16(w_part_pool_a + 32 * k, 0x8000);
    vxm_rig_trace_entries(true);
    vxm_rig_trace_check_points(0x048B00, 0x048B40);
    run();
    const auto kills = own_calls(kKill);
    ASSERT_EQ(kills.size(), 48u);
    for (uint32_t i = 0; i < 48; ++i) EXPECT_EQ(kills[i].d[0] & 0xFFFF, 7u + i) << i;
    for (uint32_t k = 0; k < 80; ++k) EXPECT_EQ(r16(w_part_pool_a + 32 * k), 0u) << k;
    const auto bursts = own_calls(kBurstAlt);
    ASSERT_EQ(bursts.size(), 4u);
    const uint32_t centre = 0x38001C40u - 0x18000000u;
    const uint32_t values[4] = {24, 28, 36, 40};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bursts[i].d[0] & 0xFF, values[i]) << i;
        EXPECT_EQ(bursts[i].d[1], centre) << i;
        EXPECT_EQ(bursts[i].d[2], 0x00010030u) << i;
        EXPECT_EQ(bursts[i].d[3], 0x000A0020u) << i;
    }
    EXPECT_EQ(own_calls(kPalette).at(0).a[0], LARGE_F_PALETTE_END);
    EXPECT_EQ(own_calls(kFade20).size(), 1u);
    const auto starts = own_calls(kTaskStart);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].d[0] & 0xFFFF, 7u);
    EXPECT_EQ(starts[0].d[3], 0xCD000000u);
    EXPECT_EQ(starts[1].d[0] & 0xFFFF, 5u);
    EXPECT_EQ(starts[1].d[3], 0xCC800000u);
    EXPECT_EQ(r16(w_spawn_params), 0x3800u - 0x1400);
    for (uint32_t k = 0; k < VXM_TEST_LARGE_F_RECORDS; ++k) EXPECT_EQ(r8(part(k)), 1u) << k;
    EXPECT_EQ(r16(task), 0u);
    EXPECT_NE(status, 0u);
    EXPECT_FALSE(vxm_rig_check_points().empty());
    for (uint32_t at : vxm_rig_check_points()) EXPECT_EQ(at, 0x048B1Eu);
}

TEST(LargeObjectFDestroyed, ALifeFromTheDefeatToTheEndRunsWithoutAStop) {
    enemy_begin();
    head = enemy_large_f(kSlot);
    task = enemy_record(kSlot);
    enemy_player(0, 0x2000, 0x1800);
    vxm_rig_w16(task + 30, 0);
    vxm_rig_w16(head + 2, 0xFFFC);
    int f = 0;
    enemy_explosion_script({0x7FFF, 0x7777, 0x8000});
    for (; f < 2000 && r16(task) != 0; ++f) {
        vxm_rig_w16(w_fade, 0);   // no fade engine here: each fade is over by the next frame
        const EnemyPass p = enemy_pass(kSlot);
        ASSERT_EQ(p.stop, 0) << f << " " << std::hex << vxm_untraced_target;
    }
    EXPECT_EQ(r16(task), 0u);
    EXPECT_LT(f, 2000);
}
