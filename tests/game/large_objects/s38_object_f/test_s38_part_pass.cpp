// Large object F's part pass through record 7, entered as its main enters it (A4 = the
// head, A6 = record 5): the entry at 0x038000, the side-2 core's sprite, flash, wreck and
// spiral fans, and record 7's shared vitality, time limit, defeat, reprieve, colours,
// scheduled spawns, state-4 attack and animation; each frame runs on to the frame's end.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "s38_part_pass.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr int kSlot = 9;
constexpr uint32_t kScore = 0x044094, kChain = 0x0440D2, kCancel = 0x0595D4, kFine = 0x054EF4, kAlloc = 0x054E22;
constexpr uint32_t kBurst = 0x054084, kSpawnStep = 0x014E3C, kStart = 0x0581A8, kRandom = 0x057C84;
constexpr uint32_t kLive = 0x05A6AA;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }

uint32_t head = 0, task = 0, rec6 = 0, rec7 = 0;
// Records 7, 10, 24, 25, 27 (the hit targets) and the nine parts of the central colour.
constexpr uint32_t kTargets[5] = {224, 320, 768, 800, 864};
constexpr uint32_t kColoured[9] = {226, 322, 354, 706, 738, 770, 802, 834, 866};

// F initialised and fighting in state `state` (entry countdown run out), at x 0x3800,
// y 0x1C40, player 1 present; record 6 standing with code offset 4, record 7's
// countdowns high enough not to run out.
void arrange(uint16_t state = 0) {
    enemy_begin();
    head = enemy_large_f(kSlot);
    task = enemy_record(kSlot);
    enemy_explosion_script({4, 0x7777, 0x8000});   // the parts' explosions: 5 frames, then the end
    rec6 = head + 192;
    rec7 = head + 224;
    enemy_player(0, 0x2000, 0x1800);
    vxm_rig_w32(head + 6, 0x38001C40);
    vxm_rig_w16(head + 2, state);
    vxm_rig_w16(task + 30, 0);
    vxm_rig_w16(rec6 + 28, 4);
    vxm_rig_w16(rec6 + 24, 0x100);
    vxm_rig_w8(rec6 + 26, 5);
    vxm_rig_w8(head + 944, 50);
    vxm_rig_w8(rec7 + 26, 50);
    vxm_rig_w8(rec7 + 27, 50);
    vxm_rig_w8(rec7 + 31, 50);
    for (uint32_t t : kTargets) vxm_rig_w16(head + t + 24, 0x7FFF);
    vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
    vxm_rig_w32(w_stage_ptr_a, 0x40C000);
    vxm_rig_w16(0x40C000, 0);
    vxm_rig_w16(w_frame_count, 2);   // no blink frame
}

// One frame of the pass from step 2 (or from 0x038000), to the frame's end.
void pass(bool at_038000 = false) {
    CPU.a[4] = head;
    CPU.a[5] = task;
    CPU.a[6] = head + 160;
    const int stop = at_038000 ? vxm_rig_call(0x038000) : vxm_rig_call_fn(vxm_large_f_part_pass_from_step2);
    ASSERT_EQ(stop, 0) << std::hex << vxm_untraced_target;
}

// The code of the first entry staged in the frame: record 6's when it is staged, else
// record 7's.
uint32_t first_staged_code() { return r16(0x40C004); }

uint32_t sprites() { return (r32(w_sprite_ptr) - ENEMY_SPRITE_BANK) / 16; }

}  // namespace

TEST(LargeObjectFPass, TheEntryAt38000ClearsSideTwosRearCells) {
    for (bool at : {true, false}) {
        SCOPED_TRACE(at);
        arrange();
        for (uint32_t row = 18; row <= 24; ++row)
            for (uint32_t col = 2; col <= 10; ++col) vxm_rig_w32(0x600000 + 128 * row + 4 * col, 0x5A001111);
        CPU.d[5] = 0x12345601;
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        pass(at);
        // The clear is called with D5's low byte gaining 0x18, after ORI.B 8, LEA (xxx).L
        // 12, two MOVEQ 4 and the JSR 20: 48 cycles.
        const auto clears = enemy_logged_calls(0x057452);
        ASSERT_EQ(clears.size(), at ? 1u : 0u);
        if (at) {
            EXPECT_EQ(clears[0].d[5], 0x12345619u);
            EXPECT_EQ(clears[0].cycles_in - before, 48u);
            EXPECT_EQ(vxm_rig_returns_of(0x057452), std::vector<uint32_t>{0x038014});
        }
        for (uint32_t row = 18; row <= 24; ++row)
            for (uint32_t col = 2; col <= 10; ++col) {
                const bool inside = at && row >= 19 && row <= 23 && col >= 3 && col <= 9;
                EXPECT_EQ(r32(0x600000 + 128 * row + 4 * col), inside ? 0u : 0x5A001111u) << row << "," << col;
            }
    }
}

TEST(LargeObjectFPass, TheSideTwoCoreDrawsItsSpriteOffTheObject) {
    struct Case {
        uint32_t position;
        uint16_t x, y;
    };
    // The last case's sums lie at the top of the word's range and are shifted unsigned:
    // 0x7E00 + 0x300 = 0x8100 and 0x7600 + 0xA80 = 0x8080 (a signed shift would give
    // 0xFE04 and 0xFE02).
    for (const Case c : {Case{0x38001C40, 0x00EC, 0x009B}, Case{0xFF001C40, 0x0008, 0x009B},
                         Case{0x7E007600, 0x0204, 0x0202}}) {
        arrange();
        vxm_rig_w32(head + 6, c.position);
        pass();
        EXPECT_EQ(r32(rec6 + 6), c.position);
        ASSERT_EQ(sprites(), 1u);
        const uint32_t e = ENEMY_SPRITE_BANK;
        EXPECT_EQ(r16(e), 0x2A30u);
        EXPECT_EQ(r16(e + 2), VXM_TEST_LARGE_F_CORE_CODE + 2);
        EXPECT_EQ(r16(e + 4), c.x);
        EXPECT_EQ(r16(e + 6), c.y);
        EXPECT_EQ(r16(e + 8), 0x0202u);
    }
}

TEST(LargeObjectFPass, AHitCoreFlashesEverySecondFrameAndItsFallCostsTheVitality) {
    arrange();
    vxm_rig_w8(rec6 + 27, 0);
    const bool stages[] = {false, true, false};   // record 6 after the second hit frame
    for (uint32_t f = 0; f < 3; ++f) {
        if (f < 2) enemy_hit(rec6, 0x10, 0x10);
        vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
        vxm_rig_w32(w_stage_ptr_a, 0x40C000);
        pass();
        EXPECT_EQ(sprites(), f < 2 ? 0u : 1u) << f;
        EXPECT_EQ(first_staged_code(), r16(stages[f] ? rec6 + 4 : rec7 + 4)) << f;
        EXPECT_EQ(r8(rec6) & 0x1C, 0u);
    }
    EXPECT_EQ(enemy_pending(0), 0x20u);
    // The fatal hit: 10 points, the chain award, the vitality, the cancel, the marks.
    arrange();
    enemy_hit(rec6, 0x10, 0x101);
    vxm_rig_trace_entries(true);
    pass();
    EXPECT_EQ(vxm_rig_returns_of(kScore), std::vector<uint32_t>{0x03807C});
    EXPECT_EQ(vxm_rig_returns_of(kChain), std::vector<uint32_t>{0x0380B4});
    EXPECT_EQ(enemy_logged_calls(kChain)[0].d[0], 0x6000u);
    EXPECT_EQ(vxm_rig_returns_of(kCancel), std::vector<uint32_t>{0x0380C2});
    EXPECT_EQ(r32(task + 22), 0x00038000u - 0x1400);
    EXPECT_EQ(r16(rec6), 0x8080u);
    EXPECT_EQ(r16(rec6 + 16), 6u);
    // Side 2's core request (24), served at this frame's end.
    EXPECT_EQ(vxm_rig_entry_calls(0x0392F2), 1);
    EXPECT_EQ(r16(head + 12), 0u);
    // Six frames of cancels; the sixth draws the wreck; then nothing.
    for (uint32_t f = 1; f <= 7; ++f) {
        vxm_rig_trace_entries(true);
        vxm_rig_w32(w_sprite_ptr, ENEMY_SPRITE_BANK);
        pass();
        EXPECT_EQ(vxm_rig_entry_calls(kCancel), f <= 6 ? 1 : 0) << f;
        EXPECT_EQ(sprites(), 0u);
        EXPECT_EQ(r32(0x6008C4) == 0x5A00326Fu, f >= 6) << f;
    }
    for (uint32_t col = 0; col < 3; ++col)
        for (uint32_t row = 0; row < 4; ++row)
            EXPECT_EQ(r32(0x6008C4 - 4 * col + 128 * row), 0x5A00326Fu + 4 * col + row);
    for (uint32_t row = 0; row < 5; ++row) EXPECT_EQ(r32(0x6008B8 + 128 * row), 0x5A003280u + row);
    EXPECT_EQ(r32(task + 22), 0x00038000u - 0x1400);
}

TEST(LargeObjectFPass, TheDefeatMarksAStandingCoreWithoutAward) {
    arrange(0xFFFC);
    vxm_rig_trace_entries(true);
    pass();
    EXPECT_EQ(r16(rec6), 0x8080u);
    EXPECT_EQ(r16(rec6 + 16), 6u);
    // Side 2's core request (24), served at this frame's end.
    EXPECT_EQ(vxm_rig_entry_calls(0x0392F2), 1);
    EXPECT_EQ(r16(head + 12), 0u);
    EXPECT_EQ(vxm_rig_entry_calls(kChain), 0);
    EXPECT_EQ(r32(task + 22), 0x00038000u);
}

TEST(LargeObjectFPass, InStateOneTheCoreFiresSpiralFans) {
    struct Case {
        uint8_t flags6, flags3;
        size_t calls;
        uint8_t dir6_after, dir3_after;
    };
    // Record 6's direction 0x40, record 3's 0x80.
    const Case cases[] = {{0x00, 0x00, 10, 0x39, 0x80}, {0x01, 0x00, 10, 0x47, 0x80},
                          {0x00, 0x80, 20, 0x39, 0x78}, {0x01, 0x81, 20, 0x47, 0x88}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls + c.flags6 + c.flags3);
        arrange(4);
        vxm_rig_w8(head + 944, 0);
        vxm_rig_w8(head + 945, 3);
        vxm_rig_w8(rec6 + 1, c.flags6);
        vxm_rig_w8(rec6 + 31, 0x40);
        vxm_rig_w8(head + 97, c.flags3);
        vxm_rig_w8(head + 127, 0x80);
        vxm_rig_trace_entries(true);
        pass();
        const auto calls = enemy_logged_calls(kFine);
        ASSERT_EQ(calls.size(), c.calls);
        for (size_t i = 0; i < calls.size(); ++i) {
            const bool second = i >= 10;
            const int k = (int)(i % 10);
            const int speed = second ? 3 - 2 * k : -11 + 2 * k;
            EXPECT_EQ(calls[i].d[0], (uint32_t)speed << 16 | 0x1B) << i;
            EXPECT_EQ(calls[i].d[1] & 0xFF, (uint32_t)((second ? 0x80 : 0x40) + 4 * k) & 0xFF) << i;
            EXPECT_EQ(calls[i].d[2], 0x3F802AC0u);
            EXPECT_EQ(calls[i].d[3], 0u);
        }
        EXPECT_EQ(r8(rec6 + 31), c.dir6_after);
        EXPECT_EQ(r8(head + 127), c.dir3_after);
        EXPECT_EQ(r8(head + 944), 3u);
        EXPECT_EQ(vxm_rig_returns_of(kFine).front(), 0x038162u);
    }
    // Refused bullets (bullets held) still turn the spiral; a countdown that has not run
    // out fires nothing.
    arrange(4);
    vxm_rig_w8(head + 944, 0);
    vxm_rig_w8(rec6 + 31, 0x40);
    vxm_rig_w16(w_bullet_hold, 1);
    pass();
    EXPECT_EQ(r8(rec6 + 31), 0x39u);
    arrange(4);
    vxm_rig_w8(head + 944, 2);
    vxm_rig_trace_entries(true);
    pass();
    EXPECT_EQ(vxm_rig_entry_calls(kFine), 0);
    EXPECT_EQ(r8(head + 944), 1u);
}

TEST(LargeObjectFPass, OutsideStateOneTheFanStandsAndTheAnimationRuns) {
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        arrange(variant ? 4 : 8);
        if (variant) vxm_rig_w16(task + 30, 5);
        vxm_rig_w8(head + 944, 0);
        vxm_rig_w16(rec6 + 28, 2);
        vxm_rig_w8(rec6 + 26, 0);
        std::vector<uint16_t> steps;
        for (int f = 0; f < 6; ++f) {
            pass();
            steps.push_back((uint16_t)r16(rec6 + 28));
        }
        EXPECT_EQ(steps, (std::vector<uint16_t>{0, 0, 18, 18, 16, 16}));
        EXPECT_EQ(r8(head + 944), 0u);
    }
}

TEST(LargeObjectFPass, TheCentralTargetsShareOneVitality) {
    arrange();
    vxm_rig_w8(rec7, 0x90);
    vxm_rig_w16(rec7 + 24, 0x7EFF);
    vxm_rig_w8(head + 800, 0x88);
    vxm_rig_w16(head + 824, 0x7F7F);
    enemy_player(1, 0x2000, 0x2000);
    vxm_rig_w8(rec7 + 2, 0x20);
    vxm_rig_trace_entries(true);
    pass();
    EXPECT_EQ(r32(task + 22), 0x00038000u - 0x180);
    for (uint32_t t : kTargets) {
        EXPECT_EQ(r16(head + t + 24), 0x7FFFu) << t;
        EXPECT_EQ(r8(head + t) & 0x1C, 0u) << t;
    }
    EXPECT_EQ(enemy_pending(0), 0x10u);
    EXPECT_EQ(enemy_pending(1), 0x10u);
    for (uint32_t c : kColoured) EXPECT_EQ(r8(head + c), 0x12u) << c;
    EXPECT_EQ(vxm_rig_returns_of(kScore), std::vector<uint32_t>{0x038324});
    EXPECT_EQ(enemy_logged_calls(kSpawnStep)[0].d[0], 0x00038000u - 0x180);
    // The flash: 0x22 and 0x20 show 0x12, 0x12 goes back to 0x20.
    for (uint32_t from : {0x22u, 0x12u}) {
        arrange();
        vxm_rig_w8(rec7 + 2, from);
        enemy_hit(head + 320, 0x10, 1);
        pass();
        EXPECT_EQ(r8(head + 866), from == 0x12 ? 0x20u : 0x12u);
    }
}

TEST(LargeObjectFPass, WithoutHitsTheColourBlinksAtLowVitality) {
    struct Case {
        uint32_t vitality;
        uint16_t frame;
        uint32_t colour;
    };
    const Case cases[] = {{0xDFFF, 16, 0x22}, {0xDFFF, 2, 0x20}, {0xE000, 0, 0x20}, {0x38000, 0, 0x20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vitality + c.frame);
        arrange();
        vxm_rig_w32(task + 22, c.vitality);
        vxm_rig_w16(w_frame_count, c.frame);
        pass();
        for (uint32_t k : kColoured) EXPECT_EQ(r8(head + k), c.colour) << k;
    }
}

TEST(LargeObjectFPass, TheVitalityRunningOutDefeatsTheObject) {
    arrange();
    vxm_rig_w32(task + 22, 0x100);
    enemy_hit(rec7, 0x10, 0x101);
    vxm_rig_trace_entries(true);
    pass();
    const auto chain = enemy_logged_calls(kChain);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].d[0], 0x100000u);
    EXPECT_EQ(chain[0].d[1] & 0x1C, 0x10u);
    EXPECT_EQ(vxm_rig_returns_of(kChain), std::vector<uint32_t>{0x0383B4});
    for (uint32_t t : kTargets) EXPECT_EQ(r8(head + t), 0x80u) << t;
    EXPECT_EQ(r8(w_event_flags) & 0x80, 0x80u);
    EXPECT_EQ(r16(w_large_obj_defeated), 1u);
    EXPECT_EQ(r16(head + 2), 0xFFFCu);
    for (uint32_t k : kColoured) EXPECT_EQ(r8(head + k), 0x20u) << k;
    EXPECT_EQ(r16(rec7 + 26), 800u);
    const auto bursts = enemy_logged_calls(kBurst);
    ASSERT_EQ(bursts.size(), 2u);
    for (const VxmRigCall& b : bursts) {
        EXPECT_EQ(b.d[1], 0x38001C40u);
        EXPECT_EQ(b.d[2], 0x00010030u);
        EXPECT_EQ(b.d[3], 0x000A0020u);
    }
    EXPECT_EQ(vxm_rig_returns_of(kBurst), (std::vector<uint32_t>{0x038422, 0x038428}));
    EXPECT_EQ(vxm_rig_entry_calls(kSpawnStep), 0);
    EXPECT_EQ(first_staged_code(), r16(rec7 + 4));   // record 7 is still drawn
    EXPECT_EQ(r32(0x40C006), 0x38001C40u);
    // The next frame record 7 only follows and is drawn.
    vxm_rig_w32(head + 6, 0x30001000);
    vxm_rig_w16(rec7 + 28, 2);
    vxm_rig_w8(rec7 + 26, 0);
    pass();
    EXPECT_EQ(r32(rec7 + 6), 0x30001000u);
    EXPECT_EQ(r16(rec7 + 28), 2u);
    EXPECT_EQ(vxm_rig_entry_calls(kBurst), 2);
}

TEST(LargeObjectFPass, TheTimeRunningOutDefeatsWithoutAward) {
    arrange();
    vxm_rig_w16(task + 26, 1);
    enemy_hit(rec7, 0x10, 0x10);
    vxm_rig_trace_entries(true);
    pass();
    EXPECT_EQ(vxm_rig_entry_calls(kChain), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kScore), 0);
    EXPECT_EQ(r16(head + 2), 0xFFFCu);
    EXPECT_EQ(r16(rec7 + 24), 0x7FEFu);   // this frame's hit stays
}

TEST(LargeObjectFPass, ABeatenObjectIsReprievedWhereItCannotFall) {
    struct Case {
        uint16_t state, departure;
        bool player;
        bool timeout;
        uint32_t colour;
        uint16_t time_after;
    };
    const Case cases[] = {
        {12, 0, true, false, 0x12, 0xC4DF},   // state 3: the flash of the frame
        {0, 5, true, false, 0x12, 0xC4DF},    // the departure running
        {0, 0, false, false, 0x00, 0xC4DF},   // no player alive: the award bits
        {12, 0, true, true, 0x20, 180},       // a blocked time-out: the no-hit colour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state + c.departure + c.timeout);
        arrange(c.state);
        if (!c.player) enemy_player_absent(0);
        vxm_rig_w16(task + 52, c.departure);
        if (c.timeout) {
            vxm_rig_w16(task + 26, 1);
        } else {
            vxm_rig_w32(task + 22, 0x100);
            vxm_rig_w8(rec7 + 2, 0x20);
            enemy_hit(rec7, 0x10, 0x101);
        }
        pass();
        EXPECT_EQ(r32(task + 22), 0x400u);
        EXPECT_EQ(r16(head + 2), c.state);
        EXPECT_EQ(r16(task + 26), c.time_after);
        for (uint32_t k : kColoured) EXPECT_EQ(r8(head + k), c.colour) << k;
    }
}

TEST(LargeObjectFPass, FreezeOrHoldStopTheTimeLimitAndTheAttack) {
    for (int which = 0; which < 2; ++which) {
        arrange(16);
        vxm_rig_w16(which ? w_bullet_hold : w_motion_freeze, 1);
        vxm_rig_w8(rec7 + 31, 0);
        vxm_rig_w8(rec7 + 27, 0);
        vxm_rig_trace_entries(true);
        pass();
        EXPECT_EQ(r16(task + 26), 0xC4E0u);
        EXPECT_EQ(vxm_rig_entry_calls(kAlloc), 0);
        EXPECT_EQ(vxm_rig_entry_calls(kStart), 0);
        EXPECT_EQ(r8(rec7 + 31), 0u);
        EXPECT_EQ(enemy_logged_calls(kSpawnStep)[0].d[0], 0x00038000u);
    }
}

TEST(LargeObjectFPass, StateFourFiresAimedVolleysAndLaunches) {
    arrange(16);
    vxm_rig_w8(rec7 + 31, 0);
    vxm_rig_w8(rec7 + 1, 0);
    vxm_rig_w8(head + 859, 0);
    vxm_rig_w8(task + 5, 1);
    const uint32_t index = r16(w_random_index);
    vxm_rig_trace_entries(true);
    pass();
    EXPECT_EQ(r8(rec7 + 31), 6u);
    EXPECT_EQ(r8(task + 5), 0u);
    EXPECT_EQ(r8(head + 859), 78u);
    const auto shots = enemy_logged_calls(kAlloc);
    ASSERT_EQ(shots.size(), 5u);
    const uint32_t aim = shots[0].d[7] & 0xFFFF;
    const uint8_t r = enemy_random_a((index + 1) & 0xFF);
    EXPECT_EQ(shots[0].d[0], 0xFFF60011u);
    EXPECT_EQ(shots[0].d[1] & 0xFF, (aim + (uint32_t)((int8_t)r >> 1)) & 0xFF);
    const uint32_t base = (aim + vxm_test_large_f_wobble(39)) & 0x3F;
    const uint32_t dirs[4] = {base + 10, base + 13, base - 10, base - 13};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shots[1 + i].d[0], 0xFFF80000u) << i;
        EXPECT_EQ(shots[1 + i].d[1] & 0xFFFF, dirs[i] & 0xFFFF) << i;
    }
    for (const VxmRigCall& s : shots) {
        EXPECT_EQ(s.d[2], 0x33801C40u);
        EXPECT_EQ(s.d[3], 0u);
    }
    // Seven frames on, the next volley, without the single bullet; with a player at x
    // 0x4400 the volleys then come every second frame.
    enemy_player(0, 0x4400, 0x1800);
    for (int f = 0; f < 6; ++f) pass();
    EXPECT_EQ(vxm_rig_entry_calls(kAlloc), 5);
    pass();
    EXPECT_EQ(vxm_rig_entry_calls(kAlloc), 5 + 4);
    EXPECT_EQ(r8(rec7 + 31), 1u);
    pass();
    pass();
    EXPECT_EQ(vxm_rig_entry_calls(kAlloc), 5 + 4 + 5);
    // No player: nothing fired and the launch countdown skipped in that frame.
    arrange(16);
    enemy_player_absent(0);
    vxm_rig_w8(rec7 + 31, 0);
    vxm_rig_w8(rec7 + 27, 0);
    vxm_rig_trace_entries(true);
    pass();
    EXPECT_EQ(vxm_rig_entry_calls(kAlloc), 0);
    EXPECT_EQ(vxm_rig_entry_calls(kStart), 0);
    EXPECT_EQ(r8(rec7 + 27), 0u);
}

TEST(LargeObjectFPass, StateFourLaunchesFourObjectsEveryTwentyOneFrames) {
    arrange(16);
    vxm_rig_w8(rec7 + 27, 0);
    for (uint32_t i = 0; i < 44; ++i) vxm_rig_w8(w_spawn_params + i, 0xAA);
    vxm_rig_trace_entries(true);
    pass();
    EXPECT_EQ(vxm_rig_entry_calls(kRandom), 1);
    EXPECT_EQ(r8(rec7 + 27), 20u);
    const auto tasks = enemy_tasks(7, 54, kSlot);
    ASSERT_EQ(tasks.size(), 4u);
    const uint8_t want[4][5] = {{0x40, 0x10, 0x14, 0x20, 0xC0},
                                {0x30, 0x16, 0x10, 0x21, 0xC0},
                                {0x40, 0x30, 0x14, 0x20, 0x40},
                                {0x30, 0x2A, 0x10, 0x1F, 0x40}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tasks[i].kind, 0xC0u) << i;
        for (int b = 0; b < 5; ++b) EXPECT_EQ(tasks[i].block[b], want[i][b]) << i << "," << b;
        EXPECT_EQ(tasks[i].block[5], 0xAAu);
    }
    EXPECT_EQ(vxm_rig_returns_of(kStart), (std::vector<uint32_t>{0x03856E, 0x038586, 0x0385A2, 0x0385BA}));
    // Twenty frames later the next four.
    for (int f = 0; f < 20; ++f) pass();
    EXPECT_EQ(enemy_tasks(7, 54, kSlot).size(), 4u);
    pass();
    EXPECT_EQ(enemy_tasks(7, 54, kSlot).size(), 8u);
}

TEST(LargeObjectFPass, RecordSevenStepsItsCodesEveryThirdFrame) {
    arrange();
    vxm_rig_w8(rec7 + 26, 0);
    vxm_rig_w16(rec7 + 28, 6);
    std::vector<uint16_t> codes;
    for (int f = 0; f < 13; ++f) {
        pass();
        if (f % 3 == 0) codes.push_back((uint16_t)r16(rec7 + 4));
    }
    const uint16_t c = VXM_TEST_LARGE_F_CENTRE_CODE;
    EXPECT_EQ(codes, (std::vector<uint16_t>{(uint16_t)(c + 3), (uint16_t)(c + 2), (uint16_t)(c + 1), c,
                                            (uint16_t)(c + 3)}));
}
