// F's two-speed fan shooter through the generic object task: the init's template copy,
// start and first velocity; the entry phase drawn straight into the sprite list; the
// second velocity, the opening, the alternating fans, staging list B and the flame; hits,
// the x window, F's defeat, the explosion and full lists.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// Each case runs the shooter's init or update code in the rig's memory and compares what it leaves
// there, plus the logged calls, with worked values. arrange lays the template and the task, the
// first pass runs the init, and later passes run the update. Position, colour, marks and strength
// sit in the part record, while the velocity and the flame's code sit in the task record.
// Overrides of either must therefore follow the init pass, which would overwrite them. The frame
// count picks the flame frames by its parity and the volleys by its multiples of 8.
constexpr uint32_t kKind = 0xCB;   // any kind: the image's choice
constexpr uint32_t kInit = 0x03A62E, kUpdate = 0x03A69A;
constexpr uint32_t kVelocity64 = 0x0596C4, kFine = 0x054EF4, kAdvance = 0x053D2E, kPartsClear = 0x053BD2,
                   kBeginKeep = 0x053C64, kTaskEnd = 0x048B0C;
constexpr int kSlot = 12;
// Both directions carry bit 6, so a lost mask would show as 0x60 or 0x61 in the logged D1.
constexpr uint8_t kSpeed1 = 20, kDir1 = 0x60, kSpeed2 = 16, kDir2 = 0x61;   // directions masked to 0x20, 0x21
// Entries take 16 bytes. The last one that fits starts at +0x1FE0, and a list pointer at +0x1FF0
// counts as full.
constexpr uint32_t kListB = 0x40E000;
// One past the sprite list: 0x4000 bytes hold 1024 entries of 16 bytes, and a pointer equal to
// this address takes no more.
constexpr uint32_t kBankEnd = ENEMY_SPRITE_BANK + 0x4000;

uint32_t task_of() { return enemy_record(kSlot); }
uint32_t part_of() { return enemy_part(kSlot, 0); }

// The template of the image with the entry countdown `entry`, the opening delay `delay`
// and the fan bit `fan`; the anchor at (0x2000, 0x1000); the task started in frame `fc`.
void arrange(uint8_t entry, uint8_t delay = 3, uint8_t fan = 0, uint16_t fc = 0) {
    enemy_begin();
    enemy_kind(kKind, 0, kInit, kUpdate);
    vxm_test_template_for_fan_shooter_init(vxm_program_rom);
    // These pokes override bytes of the template just laid out. The init copies the template into
    // the part, where the delay lands at +28 and the entry countdown at +31.
    vxm_test_rom_poke8(FAN_SHOOTER_TEMPLATE + 24, delay);
    vxm_test_rom_poke8(FAN_SHOOTER_TEMPLATE + 25, fan);
    vxm_test_rom_poke8(FAN_SHOOTER_TEMPLATE + 27, entry);
    // The anchor's x is the high word and its y the low word. The init adds 0x0280 to x and keeps
    // y, which gives the start at (0x2280, 0x1000).
    vxm_rig_w32(w_part_pool_b + 6, 0x20001000);
    std::vector<uint8_t> block(40, 0);
    block[0] = kSpeed1;
    block[1] = kDir1;
    block[2] = kSpeed2;
    block[3] = kDir2;
    block[4] = 0x77;
    enemy_task({kSlot, kKind, 0x00, 3, 0, 0, block});
    // Passes run without frame() rely on the count advancing by one per pass: with fc = 6 the init
    // runs in frame 6 and the first update in frame 7.
    vxm_rig_w16(w_frame_count, fc);
}
// The velocity rc_velocity_64 gives, by a direct call.
std::pair<uint16_t, uint16_t> velocity64(uint32_t speed, uint32_t dir) {
    // The expected velocity comes from the program's own routine, so the callers check which
    // arguments go in and where the results land, not the velocity values. The call overwrites CPU
    // registers.
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    // EXPECT, because gtest's fatal assertions can't be used in a function that returns a value.
    EXPECT_EQ(vxm_rig_call(kVelocity64), 0);
    return {(uint16_t)CPU.d[2], (uint16_t)CPU.d[3]};
}
// Started, then standing still at (x, y) from the next frame on.
void standing(uint8_t entry, uint16_t x = 0x2280, uint16_t y = 0x1000, uint16_t fc = 0) {
    // The init has to run before the overrides, since it writes the velocity and the position
    // itself. The long at +22 covers both velocity words. A nonzero entry of n loads the second
    // velocity in update n, so the shooter stands still only for fewer updates than that.
    arrange(entry, 3, 0, fc);
    ASSERT_EQ(enemy_pass(kSlot).stop, 0);
    vxm_rig_w32(task_of() + 22, 0);
    vxm_rig_w16(part_of() + 6, x);
    vxm_rig_w16(part_of() + 8, y);
}
EnemyPass frame(uint16_t fc) {
    vxm_rig_w16(w_frame_count, fc);
    return enemy_pass(kSlot);
}
// The low byte of D1 at each shot call, in call order, so that a volley can be compared as an
// ordered list.
std::vector<uint32_t> shot_dirs(const EnemyPass& p) {
    std::vector<uint32_t> out;
    for (const VxmRigCall& c : enemy_calls(p, kFine)) out.push_back(c.d[1] & 0xFF);
    return out;
}

}  // namespace

TEST(FanShooter, InitCopiesTheTemplateStartsBesideTheAnchorAndTakesTheFirstVelocity) {
    arrange(VXM_TEST_FAN_SHOOTER_ENTRY);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    const uint32_t task = task_of(), part = part_of();
    EXPECT_EQ(vxm_rig_r32(part), 0xC0002430u);
    EXPECT_EQ(vxm_rig_r16(part + 4), VXM_TEST_FAN_SHOOTER_CODE);
    EXPECT_EQ(vxm_rig_r32(part + 6), 0x22801000u);
    EXPECT_EQ(vxm_rig_r16(part + 10), 0x0202u);
    // The longs at part +12 to +31: first the two sprite offsets, later the strength at +24, then
    // the opening delay (3) at +28 and the entry countdown at +31.
    const uint32_t rest[5] = {0xFC00FC00, 0xFC000400, 0xFC000400, VXM_TEST_FAN_SHOOTER_STRENGTH << 16 | 0x0020,
                              0x03000000 | VXM_TEST_FAN_SHOOTER_ENTRY};
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(vxm_rig_r32(part + 12 + 4 * i), rest[i]) << i;
    const auto calls = enemy_calls(p, kVelocity64);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].d[0], kSpeed1);
    EXPECT_EQ(calls[0].d[1], 0x20u);
    EXPECT_EQ(calls[0].ret, 0x03A666u);
    const auto v = velocity64(kSpeed1, 0x20);
    EXPECT_EQ(vxm_rig_r16(task + 22), v.first);
    EXPECT_EQ(vxm_rig_r16(task + 24), v.second);
    // The high word, 0xC808, is the first code the flame will show.
    EXPECT_EQ(vxm_rig_r32(task + 26), 0xC8080808u);
    EXPECT_TRUE(p.sprites.empty());
    EXPECT_TRUE(p.staging_b.empty());
}

TEST(FanShooter, InitOwnCost) {
    // LEA 8, MOVEA 4, the copy 152, the start 52, the velocity's arguments 32 and call 20,
    // its results 24, the flame long 24, RTS 16.
    arrange(VXM_TEST_FAN_SHOOTER_ENTRY);
    const EnemyPass p = enemy_pass(kSlot);
    ASSERT_EQ(p.stop, 0);
    // The parts listed above add up to 332; the 20 is the call instruction alone, without the
    // velocity routine's own cycles.
    EXPECT_EQ(enemy_own_cycles(p, kInit, kInit, 0x03A678), 332u);
}

// Covers a countdown of 0, which never switches velocity, of 1, which switches in the first
// update, and of 3, which leaves two entering updates before the switch.
TEST(FanShooter, TheEntryCountdownDrawsDirectlyThenSwitchesToTheSecondVelocity) {
    for (uint8_t n : {0, 1, 3}) {
        SCOPED_TRACE(testing::Message() << "countdown " << (int)n);
        arrange(n, 3, 0, 6);   // calls 1-4 in frames 7-10; frame 8 is a volley frame
        const auto first = velocity64(kSpeed1, 0x20), second = velocity64(kSpeed2, 0x21);
        // With equal velocities the switch could not be seen.
        ASSERT_NE(first, second);
        ASSERT_EQ(enemy_pass(kSlot).stop, 0);
        uint16_t x = (uint16_t)vxm_rig_r16(part_of() + 6);
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(testing::Message() << "call " << k);
            // Update k runs in frame 6 + k, which has the parity of k, so odd k are the flame
            // frames.
            const bool odd = k % 2 == 1;
            const EnemyPass p = enemy_pass(kSlot);
            ASSERT_EQ(p.stop, 0);
            // The move comes first, at the velocity held so far.
            x = (uint16_t)(x + (n != 0 && k <= n ? first.first : (n == 0 ? first.first : second.first)));
            EXPECT_EQ(vxm_rig_r16(part_of() + 6), x);
            // The update that switches already counts as active: with n = 3 it is update 3 that
            // first stages into list B. With n = 0 there is no entering update at all.
            const bool entering = n != 0 && k < n;
            EXPECT_EQ(enemy_calls(p, kVelocity64).size(), n != 0 && k == n ? 1u : 0u);
            if (n != 0 && k == n) {
                EXPECT_EQ(enemy_calls(p, kVelocity64)[0].d[0], kSpeed2);
                EXPECT_EQ(enemy_calls(p, kVelocity64)[0].d[1], 0x21u);
                EXPECT_EQ(enemy_returns(p, kVelocity64), std::vector<uint32_t>{0x03A724});
                EXPECT_EQ(vxm_rig_r16(task_of() + 22), second.first);
                EXPECT_EQ(vxm_rig_r16(task_of() + 24), second.second);
            }
            if (entering) {
                EXPECT_EQ(p.sprites.size(), odd ? 2u : 1u);
                EXPECT_TRUE(p.staging_b.empty());
                EXPECT_TRUE(enemy_calls(p, kFine).empty());
                EXPECT_EQ(vxm_rig_r16(part_of() + 4), VXM_TEST_FAN_SHOOTER_CODE) << "no opening";
            } else {
                EXPECT_TRUE(p.sprites.empty());
                EXPECT_EQ(p.staging_b.size(), odd ? 2u : 1u);
                // Update 2 is frame 8. For n = 3 it is still entering, so that volley is lost and
                // not made up later.
                EXPECT_EQ(enemy_calls(p, kFine).size(), k == 2 ? 3u : 0u);
            }
            x = (uint16_t)vxm_rig_r16(part_of() + 6);
        }
    }
}

TEST(FanShooter, TheDirectSpriteAndItsFlameOnOddFrames) {
    standing(5, 0x2280, 0x1000);
    vxm_rig_w8(part_of() + 2, 0x24);
    // Frame 1: the record, (0x2280 + 0xFC00) >> 6 = 0x7A, (0x1000 + 0xFC00) >> 6 = 0x30;
    // the flame at (0x2280 + 0xFE00) >> 6 = 0x82, (0x1000 + 0xFC00) >> 6 = 0x30.
    EnemyPass p = frame(1);
    ASSERT_EQ(p.sprites.size(), 2u);
    // Sums are cut to 16 bits before the shift: 0x2280 + 0xFC00 = 0x11E80 is kept as 0x1E80, and
    // 0x1E80 >> 6 = 0x7A.
    const uint16_t record[5] = {0x2430, VXM_TEST_FAN_SHOOTER_CODE, 0x7A, 0x30, 0x0202};
    const uint16_t flame[5] = {0x1430, 0xC808, 0x82, 0x30, 0x0102};
    for (int w = 0; w < 5; ++w) {
        EXPECT_EQ(p.sprites[0].w[w], record[w]) << w;
        EXPECT_EQ(p.sprites[1].w[w], flame[w]) << w;
    }
    // The code is drawn first and stepped afterwards, so 0xC808 is on screen while 0xC80A is
    // stored for the next odd frame.
    EXPECT_EQ(vxm_rig_r16(task_of() + 26), 0xC80Au);
    p = frame(2);
    EXPECT_EQ(p.sprites.size(), 1u);
    EXPECT_EQ(vxm_rig_r16(task_of() + 26), 0xC80Au);
    p = frame(3);
    ASSERT_EQ(p.sprites.size(), 2u);
    EXPECT_EQ(p.sprites[1].w[1], 0xC80Au);
    EXPECT_EQ(vxm_rig_r16(task_of() + 26), 0xC80Cu);
}

TEST(FanShooter, TheOpeningStepsTheCodeDownEveryFourthFrameToItsLastLook) {
    standing(0);
    // The delay starts at 3 and counts 2, 1, 0; the next update takes 4 off the code and reloads
    // 3. That happens at k = 3 and k = 7. At 0xC7F8 the countdown stops, so the delay stays at 3.
    const uint16_t codes[10] = {0xC800, 0xC800, 0xC800, 0xC7FC, 0xC7FC, 0xC7FC, 0xC7FC, 0xC7F8, 0xC7F8, 0xC7F8};
    const uint8_t delays[10] = {2, 1, 0, 3, 2, 1, 0, 3, 3, 3};
    for (int k = 0; k < 10; ++k) {
        // Odd frame numbers keep the volleys out of this case.
        ASSERT_EQ(frame((uint16_t)(2 * k + 1)).stop, 0);
        EXPECT_EQ(vxm_rig_r16(part_of() + 4), codes[k]) << k;
        EXPECT_EQ(vxm_rig_r8(part_of() + 28), delays[k]) << k;
    }
}

TEST(FanShooter, VolleysEvery8FramesAlternateRightAnglesAndDiagonals) {
    // The fan bit picks the first volley's shape, and the shape changes with each volley after it.
    for (uint8_t fan : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "fan bit " << (int)fan);
        arrange(0, 3, fan);
        ASSERT_EQ(enemy_pass(kSlot).stop, 0);
        vxm_rig_w32(task_of() + 22, 0);
        // Shots leave 0x0200 to the left of the shooter: x 0x3000 becomes 0x2E00 in D2's high
        // word, and y 0x1200 stays.
        vxm_rig_w32(part_of() + 6, 0x30001200);
        std::vector<std::vector<uint32_t>> volleys;
        for (uint16_t fc = 1; fc <= 24; ++fc) {
            const EnemyPass p = frame(fc);
            ASSERT_EQ(p.stop, 0);
            const auto dirs = shot_dirs(p);
            if (fc % 8 != 0) {
                EXPECT_TRUE(dirs.empty()) << fc;
                continue;
            }
            volleys.push_back(dirs);
            for (const VxmRigCall& c : enemy_calls(p, kFine)) {
                EXPECT_EQ(c.d[0], 0xFFF00026u);
                EXPECT_EQ(c.d[2], 0x2E001200u);
                EXPECT_EQ(c.d[3], 0u);
            }
            // The return addresses tell the two volley branches apart and fix the order of the
            // shots within each.
            const auto rets = enemy_returns(p, kFine);
            if (dirs.size() == 3) { EXPECT_EQ(rets, (std::vector<uint32_t>{0x03A770, 0x03A778, 0x03A782})); }
            if (dirs.size() == 4) { EXPECT_EQ(rets, (std::vector<uint32_t>{0x03A78C, 0x03A794, 0x03A79E, 0x03A7A8})); }
        }
        const std::vector<uint32_t> three = {0x40, 0x80, 0xC0}, four = {0x20, 0x60, 0xA0, 0xE0};
        ASSERT_EQ(volleys.size(), 3u);
        EXPECT_EQ(volleys[0], fan ? four : three);
        EXPECT_EQ(volleys[1], fan ? three : four);
        EXPECT_EQ(volleys[2], fan ? four : three);
    }
}

TEST(FanShooter, EveryActiveFrameStagesTheRecordAndOddFramesItsFlame) {
    standing(0, 0x2280, 0x1000);
    // Already at its last look, so the opening leaves the code alone during these frames.
    vxm_rig_w16(part_of() + 4, 0xC7F8);
    const uint32_t part = part_of();
    EnemyPass p = frame(1);
    ASSERT_EQ(p.staging_b.size(), 2u);
    // Unlike a direct sprite, a staged entry keeps the raw position and carries the two offsets in
    // its last words, with no sum or shift made yet.
    const uint16_t record[8] = {0x8000, 0x2430, 0xC7F8, 0x2280, 0x1000, 0x0202, 0xFC00, 0xFC00};
    const uint16_t flame[8] = {0x8000, 0x1430, 0xC808, 0x2280, 0x1000, 0x0102, 0xFE00, 0xFC00};
    for (int w = 0; w < 8; ++w) {
        EXPECT_EQ(p.staging_b[0].w[w], record[w]) << w;
        EXPECT_EQ(p.staging_b[1].w[w], flame[w]) << w;
    }
    EXPECT_EQ(vxm_rig_r16(kListB + 32), 0u) << "the end word";
    EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), kListB + 32);
    EXPECT_EQ(CPU.a[6], part + 16);
    // The flame's code steps once per odd frame and wraps after 0xC80C; even frames (and
    // the volley frame 8 among them) stage the record alone.
    const uint16_t codes[6] = {0, 0xC80A, 0, 0xC80C, 0, 0xC808};
    for (uint16_t fc = 2; fc <= 8; ++fc) {
        p = frame(fc);
        ASSERT_EQ(p.staging_b.size(), fc % 2 ? 2u : 1u) << fc;
        if (fc % 2 && fc <= 7) { EXPECT_EQ(p.staging_b[1].w[2], codes[fc - 2]) << fc; }
    }
    // Odd frames 1, 3, 5 and 7 made four steps: 0xC80A, 0xC80C, back to 0xC808, then 0xC80A.
    EXPECT_EQ(vxm_rig_r16(task_of() + 26), 0xC80Au);
}

TEST(FanShooter, HitsFlashBit2HitsCost128MoreAndANegativeStrengthExplodes) {
    struct Case {
        const char* what;
        uint8_t entry, marks, colour;
        uint16_t strength;
        bool explodes;
        uint8_t colour_after;
        uint16_t strength_after;
    };
    // A hit with bit 2 takes 128 off: 100 - 128 = -28, stored as 0xFFE4, whose sign starts the
    // explosion. Other marks cost nothing but still swap the colour between 0x24 and 0x12; without
    // a mark it returns to 0x24.
    const Case cases[] = {
        {"bit 2 from 100", 0, 0x14, 0x24, 100, true, 0x12, 0xFFE4},
        {"no bit 2", 0, 0x10, 0x24, 100, false, 0x12, 100},
        {"the next hit", 0, 0x08, 0x12, 100, false, 0x24, 100},
        {"no hit", 0, 0x00, 0x12, 100, false, 0x24, 100},
        {"entering, bit 2", 5, 0x0C, 0x24, 100, true, 0x12, 0xFFE4},
        {"entering, no bit 2", 5, 0x10, 0x24, 100, false, 0x12, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standing(c.entry);
        const uint32_t part = part_of();
        vxm_rig_w8(part, 0xC0 | c.marks);
        vxm_rig_w8(part + 2, c.colour);
        vxm_rig_w16(part + 24, c.strength);
        // A nonzero word here lets the later check for 0 prove that the explosion's start clears
        // it.
        vxm_rig_w16(part + 16, 0x1234);
        // Takes 14 words from the part at the moment the explosion start is entered. Word n is
        // part + 2n, so 8 is +16, 12 is the strength at +24 and 13 is +26.
        enemy_watch(kBeginKeep, part, 14);
        const EnemyPass p = frame(8);   // a volley frame
        ASSERT_EQ(p.stop, 0);
        // Bit 7 of part +1 marks an exploding part.
        EXPECT_EQ(vxm_rig_r8(part + 1) >> 7, c.explodes ? 1u : 0u);
        if (c.explodes) {
            ASSERT_EQ(p.watched.size(), 14u);
            EXPECT_EQ(p.watched[0] >> 8, 0xC0u) << "marks cleared";
            EXPECT_EQ(p.watched[1] >> 8, c.colour_after);
            EXPECT_EQ(p.watched[8], 0u);
            EXPECT_EQ(p.watched[12], c.strength_after);
            EXPECT_EQ(p.watched[13] >> 8, 32u);
            EXPECT_EQ(enemy_calls(p, kPartsClear).size(), 1u);
            EXPECT_TRUE(enemy_calls(p, kFine).empty());
            for (const EnemySprite& e : p.staging_b) EXPECT_NE(e.w[1], 0x1430u) << "no flame";
            for (const EnemySprite& e : p.sprites) EXPECT_NE(e.w[0], 0x1430u) << "no flame";
            continue;
        }
        EXPECT_EQ(vxm_rig_r8(part), 0xC0u);
        EXPECT_EQ(vxm_rig_r8(part + 2), c.colour_after);
        EXPECT_EQ(vxm_rig_r16(part + 24), c.strength_after);
        // An active shooter fires its three shots although the opening has barely begun; firing
        // doesn't wait for it.
        EXPECT_EQ(enemy_calls(p, kFine).size(), c.entry ? 0u : 3u) << "entering never fires";
        if (c.entry) {
            ASSERT_FALSE(p.sprites.empty());
            EXPECT_EQ(p.sprites[0].w[0] >> 8, c.colour_after);
        } else {
            ASSERT_FALSE(p.staging_b.empty());
            EXPECT_EQ(p.staging_b[0].w[1] >> 8, c.colour_after);
        }
    }
}

TEST(FanShooter, OnlyItsXWindowEndsIt) {
    struct Case {
        uint16_t x, y;
        bool ends;
    };
    // The window wraps through zero: x from 0xFC00 to 0xFFFF and from 0 to 0x4FFF stays, both
    // edges included. The last two rows show that y has no say.
    const Case cases[] = {
        {0x4FFF, 0x1000, false}, {0x5000, 0x1000, true}, {0xFC00, 0x1000, false}, {0xFBFF, 0x1000, true},
        {0x2000, 0x7000, false}, {0x2000, 0xC000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << " " << c.y);
        standing(0, c.x, c.y);
        const EnemyPass p = frame(1);
        ASSERT_EQ(p.stop, 0);
        EXPECT_EQ(p.status == 0, c.ends);
        EXPECT_EQ(enemy_calls(p, kTaskEnd).size(), c.ends ? 1u : 0u);
        EXPECT_EQ(vxm_rig_r8(part_of()), c.ends ? 1u : 0xC0u);
        EXPECT_EQ(p.staging_b.empty(), c.ends);
    }
}

TEST(FanShooter, FsDefeatExplodesItBeforeItMoves) {
    // x 0x6000 lies outside the window and the speed is 0x0010. An earlier move would show 0x6010
    // at the explosion's start, and an earlier window test would end the task instead.
    standing(0, 0x6000, 0x1000);
    vxm_rig_w16(task_of() + 22, 0x0010);
    vxm_rig_w16(w_large_obj_defeated, 1);
    enemy_watch(kBeginKeep, part_of(), 14);
    const EnemyPass p = frame(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_NE(p.status, 0u);
    ASSERT_EQ(p.watched.size(), 14u);
    EXPECT_EQ(p.watched[3], 0x6000u);
    EXPECT_EQ(p.watched[8], 0u);
    EXPECT_EQ(p.watched[13] >> 8, 32u);
    // The return address is the entry of kBeginKeep itself, so the parts are cleared just before
    // the explosion starts.
    EXPECT_EQ(enemy_returns(p, kPartsClear), std::vector<uint32_t>{0x053C64});
    EXPECT_TRUE(enemy_calls(p, kTaskEnd).empty());
}

TEST(FanShooter, AnExplodingShooterOnlyReadsItsNextScriptEntryThroughTheJumpBehindTheTemplate) {
    standing(0);
    vxm_rig_w8(part_of() + 1, 0x80);
    // A volley frame, so an update that ran on past the exploding test would show shot calls.
    const EnemyPass p = frame(8);
    ASSERT_EQ(p.stop, 0);
    const auto steps = enemy_calls(p, kAdvance);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].d[4] & 0xFF, 0x80u);
    EXPECT_EQ(steps[0].a[6], part_of());
    // A single check point in the update's whole address range shows that it leaves at its first
    // branch.
    EXPECT_EQ(enemy_check_points_in(p, 0x03A69A, 0x03A872), std::vector<uint32_t>{0x03A69E});
    EXPECT_TRUE(enemy_calls(p, kFine).empty());
    EXPECT_TRUE(enemy_calls(p, kVelocity64).empty());
}

TEST(FanShooter, FullListsTakeNothingAtTheSameCycles) {
    // One case per writer, on odd frames: the direct sprite and its flame (entering), the
    // staged record and its flame (active). Each run beside one with room.
    struct Case {
        const char* what;
        uint8_t entry;
        uint32_t sprites, staging;
        uint32_t sprites_after, staging_after;
    };
    // The pointers leave room for two entries, none or exactly one. In the flame rows the record
    // takes the last place and the flame is refused. The row with room must come first for each
    // writer, as it sets the reference cycles.
    const Case cases[] = {
        {"direct, room", 5, ENEMY_SPRITE_BANK, kListB, ENEMY_SPRITE_BANK + 32, kListB},
        {"direct sprite, full", 5, kBankEnd, kListB, kBankEnd, kListB},
        {"direct flame, full", 5, kBankEnd - 16, kListB, kBankEnd, kListB},
        {"staged, room", 0, ENEMY_SPRITE_BANK, kListB, ENEMY_SPRITE_BANK, kListB + 32},
        {"staged record, full", 0, ENEMY_SPRITE_BANK, kListB + 0x1FF0, ENEMY_SPRITE_BANK, kListB + 0x1FF0},
        {"staged flame, full", 0, ENEMY_SPRITE_BANK, kListB + 0x1FE0, ENEMY_SPRITE_BANK, kListB + 0x1FF0},
    };
    uint64_t with_room[2] = {0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standing(c.entry);
        // Marks the last entry of each list and the 16 bytes after it, so that a write past the
        // end shows.
        for (uint32_t b = 0; b < 32; ++b) {
            vxm_rig_w8(kBankEnd - 16 + b, 0x55);
            vxm_rig_w8(kListB + 0x1FE0 + b, 0x55);
        }
        vxm_rig_w32(w_stage_ptr_b, c.staging);
        vxm_rig_w16(w_frame_count, 1);
        const uint64_t cycles = enemy_call_own_cycles(kUpdate, task_of(), part_of(), {}, c.sprites);
        EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), c.sprites_after);
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), c.staging_after);
        EXPECT_EQ(vxm_rig_r16(kBankEnd), 0x5555u);
        // Checked at +0x1FF2 because the word at +0x1FF0 is where a full list's end word goes.
        EXPECT_EQ(vxm_rig_r16(kListB + 0x1FF2), 0x5555u);
        EXPECT_EQ(vxm_rig_r16(task_of() + 26), 0xC80Au) << "the flame's code steps all the same";
        // Index 0 holds the entering cycles and index 1 the active ones; 0 means not measured yet.
        uint64_t& ref = with_room[c.entry ? 0 : 1];
        if (ref == 0) ref = cycles; else EXPECT_EQ(cycles, ref);
    }
}

TEST(FanShooter, ActiveFrameOwnCost) {
    // Active, open, an odd frame without a hit or volley: the checks 44, the move 56, the
    // window 38, the hit test 22, the colour 16, the countdown 22, the opening 26, the
    // volley test 30, the staged record 144, the parity 28, the flame 124, its next code
    // 42, RTS 16.
    standing(0);
    // Set to the last look, so that the opening costs just its test and takes no step.
    vxm_rig_w16(part_of() + 4, 0xC7F8);
    const EnemyPass p = frame(1);
    ASSERT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_own_cycles(p, kUpdate, kUpdate, 0x03A872), 608u);
}

TEST(FanShooter, TheEntriesRunThroughTheDispatcher) {
    // The first two addresses are further entries that the cases above don't run.
    for (uint32_t entry : {0x039E9Cu, 0x039F2Eu, kInit, kUpdate}) EXPECT_TRUE(enemy_translated(entry)) << std::hex << entry;
}
