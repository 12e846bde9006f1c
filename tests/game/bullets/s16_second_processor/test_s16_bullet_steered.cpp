// Both sets' steered bullets (types 10, 14, 15, 16, 19, 20, 23): what a bullet does frame
// after frame through the real processors from its real initialiser's state, with the
// real homing and distance routines over an angle table that points every way to the
// player at one direction; the cost of every path, the calls' return addresses, the
// registers they leave and the motion freeze of set A's call step.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "s15_bullets.h"
#include "support/bullet_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

// Both sets call the same two routines, so one pair of addresses serves kSetA and kSetB. The tests
// count entries at these addresses to prove when a bullet homes on the player and when it measures
// the distance.
constexpr uint32_t HOME = 0x059BE8, DIST = 0x059F88;
// The task record handed over in A5. fixtures() clears its byte 5 and loads A5 with this address,
// and a later test checks that the homing routine is entered with A5 still pointing here.
constexpr uint32_t kTask = 0x100002 + 64 * 7;
// The angle table is filled with this one value, so the wanted direction does not depend on where
// the player stands. A bullet at direction 10 therefore turns upwards (10, 11, 12) and one at 50
// turns downwards (50, 49, 48), one step for each homing call.
constexpr uint8_t kToward = 40;            // the direction to the player from anywhere
constexpr uint16_t kX = 0x2000, kY = 0x1800;

// Routine entry points by bullet type. The case tables name a routine by pointer to member
// (&Entries::t10), so one row can be run against the addresses of either set.
struct Entries {
    uint32_t t10, t14, t15, t16, t19, t20, t23;
};
struct Set {
    const char* name;
    // codes_10 is filled from the T14 code table because type 10 takes its pictures from there,
    // and codes_19 serves type 20 as well. The expected codes 0x14xx and 0x19xx below depend on
    // that sharing.
    uint32_t processor, vel_offsets, frames_1, frames_2, dir_index, dir_flips, codes_10, codes_19, t16_codes,
        grow;
    Entries at;
};
// The initialiser is positional: processor, then the table addresses in the order of the Set
// fields, then the seven entries in ascending type order. All are plain uint32_t, so two swapped
// values would compile without complaint.
constexpr Set kSetA = {"set A", 0x051390, BULLET_VEL_OFFSETS_A, BULLET_FRAMES_1_A, BULLET_FRAMES_2_A,
                       BULLET_DIR_FRAME_INDEX_A, BULLET_DIR_FLIPS_A, BULLET_T14_CODES_A, BULLET_T19_CODES_A,
                       BULLET_T16_CODES_A, BULLET_GROW_A,
                       {0x052AD4, 0x051BB4, 0x051C80, 0x051CFC, 0x051F4E, 0x05205C, 0x052B7A}};
constexpr Set kSetB = {"set B", 0x0552EA, BULLET_VEL_OFFSETS_B, BULLET_FRAMES_1_B, BULLET_FRAMES_2_B,
                       BULLET_DIR_FRAME_INDEX_B, BULLET_DIR_FLIPS_B, BULLET_T14_CODES_B, BULLET_T19_CODES_B,
                       BULLET_T16_CODES_B, BULLET_GROW_B,
                       {0x05693E, 0x055B2E, 0x055BF2, 0x055C64, 0x055E70, 0x055F70, 0x0569DC}};

// Direction index k (0-31) reads offset 2 (k mod 9) into a code table and the flip word
// (k / 9) << 2, so code and flips together name k. Code table word j: base + 0x20 j.
constexpr uint16_t kCodes10 = 0x1400, kCodes19 = 0x1900;
// Whole groups of nine become attribute bits 2-3. For k = 24 the flip word is 2 << 2 = 8 and the
// table offset is 2 * 6, so the picture is code word 6 with bit 3 set.
uint16_t flips_of(uint32_t k) { return (uint16_t)((k / 9) << 2); }
// The grow records: code 0x8A70 + n, size and offsets of their own.
constexpr uint16_t kGrowSize[4] = {0x0101, 0x0102, 0x0202, 0x0303};
// The four sizes all differ and so do the four offset pairs, so a test can tell a record copied
// whole from one whose code moved on while its size or offsets stayed behind.
constexpr uint32_t kGrowOffsets[4] = {0xFE00FE00, 0xFE00FC00, 0xFC00FC00, 0xFA00FA00};

// Writes the first word of a player record (0x8000 when present, 0 when not) and its position at
// +6 and +8. The position is written for an absent player too, which lets a test show that a far
// position alone does not attract a bullet.
void place_player(uint32_t player, bool present, uint16_t x, uint16_t y = kY) {
    vxm_rig_w16(player, present ? 0x8000 : 0);
    vxm_rig_w16(player + 6, x);
    vxm_rig_w16(player + 8, y);
}

// Builds the whole starting state, so it must run before a bullet is placed: it empties all the
// bullet records, zeroes the frame count and points A5 at the task. With the default velocity pair
// of zero the bullets stand still, and a test that needs movement passes its own pair.
void fixtures(const Set& set, uint32_t pair_a = 0, uint32_t pair_b = 0) {
    vxm_bullet_rig_reset();
    vxm_bullet_velocity_fixture(set.vel_offsets, pair_a, pair_b);
    // All 256 words are equal, so the value read cannot depend on the direction byte, even when
    // bits 6-7 are set as in the type 15 comparison test.
    for (uint32_t d = 0; d < 256; ++d) vxm_test_rom_poke16(DIR_OFFSET_TABLE + 2 * d, 0);
    vxm_bullet_frames_fixture(set.frames_1);
    vxm_bullet_frames_fixture(set.frames_2);
    // 32 entries cover the 64 directions because two neighbouring directions share a picture: 10
    // and 11 both give index 5, 12 gives index 6. The stored value is a byte offset into a table
    // of words, hence the factor 2.
    for (uint32_t k = 0; k < 32; ++k) {
        vxm_test_rom_poke16(set.dir_index + 2 * k, 2 * (k % 9));
        vxm_test_rom_poke16(set.dir_flips + 2 * k, flips_of(k));
    }
    for (uint32_t j = 0; j < 9; ++j) {
        vxm_test_rom_poke16(set.codes_10 + 2 * j, kCodes10 + 0x20 * j);
        vxm_test_rom_poke16(set.codes_19 + 2 * j, kCodes19 + 0x20 * j);
    }
    // Type 16 steps by 2 from 0 to 64, and a step is a byte offset into these words. That makes 33
    // entries, with step 64 showing 0x8A40 + 32 = 0x8A60.
    for (uint32_t k = 0; k < 33; ++k) vxm_test_rom_poke16(set.t16_codes + 2 * k, 0x8A40 + k);
    // A grow record is 8 bytes: code, size, then both sprite offsets as one long word. The
    // routine's grow offset therefore moves in steps of 8, and 24 is the last record.
    for (uint32_t n = 0; n < 4; ++n) {
        vxm_test_rom_poke16(set.grow + 8 * n, 0x8A70 + n);
        vxm_test_rom_poke16(set.grow + 8 * n + 2, kGrowSize[n]);
        vxm_test_rom_poke32(set.grow + 8 * n + 4, kGrowOffsets[n]);
    }
    // All 128 words get the same direction, whichever entry the homing routine works out from the
    // positions.
    for (uint32_t i = 0; i < 8 * 16; ++i) vxm_test_rom_poke16(ANGLE_TABLE + 2 * i, kToward);
    for (uint32_t n = 0; n < BULLET_RECORDS; ++n) vxm_bullet_put(n, {.status = 0, .x = 0xFFFF});
    vxm_rig_w16(w_frame_count, 0);
    vxm_rig_w16(w_view_y_delta, 0);
    vxm_rig_w16(w_motion_freeze, 0);
    place_player(w_player1, true, 0x3800);   // 0x1800 to the right: beyond 0x1000
    // Player 2 is absent by default, so taking player 1 away as well leaves nobody to home on.
    place_player(w_player2, false, 0x0100);
    vxm_rig_w8(kTask + 5, 0);                // prefers player 1
    CPU.a[5] = kTask;
}

// A new steered bullet of `type`.
uint32_t fire(uint32_t type, uint8_t speed, uint8_t dir, uint32_t n = 0) {
    // Bit 8 of the status makes the processor's first frame run the type's initialiser, so the
    // first real update comes one frame later. Tests that start in mid-life use 0x8080 | type and
    // fill in the handler themselves. Attribute 0x3530 has flip bits 2-3 clear, so a flip seen
    // later was set by the code under test.
    return vxm_bullet_put(n, {.status = (uint16_t)(0x8180 | type), .attr = 0x3530, .code = 0x0200, .x = kX,
                              .y = kY, .speed = speed, .dir = dir});
}

// A snapshot of the record fields that the steered routines change. Taking one after each frame
// lets a test run first and then compare whole histories by update number.
struct State {
    uint16_t attr, code, x, y, size;
    uint32_t offsets;
    uint16_t anim, work;
    // stage is the low byte of the record's phase word and holds a single bit, 1, 2, 4 or 8, for
    // the four stages of type 16.
    uint8_t speed, dir, stage;
    uint16_t age, grow;
};
State state_of(uint32_t rec) {
    // The values are matched to State by position, so this order must follow the declaration. Many
    // neighbours are uint16_t, and two swapped lines would still compile.
    return {(uint16_t)vxm_rig_r16(rec + R::attr),  (uint16_t)vxm_rig_r16(rec + R::code),
            (uint16_t)vxm_rig_r16(rec + R::x),     (uint16_t)vxm_rig_r16(rec + R::y),
            (uint16_t)vxm_rig_r16(rec + R::sprite_size), vxm_rig_r32(rec + R::off_x),
            (uint16_t)vxm_rig_r16(rec + R::anim),  (uint16_t)vxm_rig_r16(rec + R::work),
            (uint8_t)vxm_rig_r8(rec + R::speed),   (uint8_t)vxm_rig_r8(rec + R::dir),
            (uint8_t)vxm_rig_r8(rec + R::phase + 1), (uint16_t)vxm_rig_r16(rec + R::age),
            (uint16_t)vxm_rig_r16(rec + R::grow_offset)};
}

// The initialiser's frame, then `updates` frames: the record after each update
// (index n - 1 for update n).
std::vector<State> run(const Set& set, uint32_t rec, int updates) {
    // EXPECT is used because gtest's ASSERT macros return without a value and so cannot be used in
    // a function that returns one. With the frame count at 0 beforehand, this frame runs on count
    // 0 and update n runs on count n.
    EXPECT_EQ(vxm_bullet_frame(set.processor).code, 0);
    std::vector<State> out;
    for (int n = 0; n < updates; ++n) {
        EXPECT_EQ(vxm_bullet_frame(set.processor).code, 0);
        out.push_back(state_of(rec));
    }
    return out;
}

// Direction index k of a type-19/20 frame from the code (less the phase) and the flips.
uint32_t index_of(const State& s) {
    // Undoes the fixture's coding. The phase is at most 27, below the 0x20 between code words, so
    // the division drops it. For index 16 the flips give 1 and a code of 0x19E0 to 0x19FB gives 7,
    // and 9 * 1 + 7 = 16.
    return 9 * ((s.attr & 0x0C) >> 2) + (uint32_t)((s.code - kCodes19) / 0x20);
}

}  // namespace

// Two bullets start on either side of direction 40, so both turning senses are seen in one run.
// The direction is changed before the picture is chosen, so a turn shows in the same update.
TEST(BulletSteered, TypeTenTurnsOnEveryFourthFrameAndCyclesThreePhases) {
    for (const Set& set : {kSetA, kSetB}) {
        SCOPED_TRACE(set.name);
        fixtures(set);
        const uint32_t a = fire(10, 4, 10, 0), b = fire(10, 4, 50, 1);
        // Tracing starts before the initialiser's frame. Frame count 0 is itself a multiple of
        // four, so the total of six homing calls at the end also proves that the initialisers do
        // not home.
        vxm_rig_trace_entries(true);
        EXPECT_EQ(vxm_bullet_frame(set.processor).code, 0);   // the initialisers, frame count 0
        // The picker's flip (frame 5 of the fixture has bit 2) is on before the update.
        EXPECT_EQ(vxm_rig_r16(a + R::attr), 0x3534u);
        // Updates on frame counts 1-12.
        const uint8_t dir_a[12] = {10, 10, 10, 11, 11, 11, 11, 12, 12, 12, 12, 13};
        // The shorter way from 50 to 40 is downwards, so the direction falls by one on counts 4, 8
        // and 12. Its index goes from 25 to 24 and then 23, and all three lie in the group of nine
        // that has flip bit 3.
        const uint8_t dir_b[12] = {50, 50, 50, 49, 49, 49, 49, 48, 48, 48, 48, 47};
        // Each code is 0x1400 + 0x20 * (direction / 2) plus a phase of 0, 9 or 18. On count 8 the
        // direction becomes 12, index 6, while the phase is 9: 0x14C0 + 9 = 0x14C9. Turning does
        // not restart the phase.
        const uint16_t code_a[12] = {0x14A0, 0x14A9, 0x14B2, 0x14A0, 0x14A9, 0x14B2,
                                     0x14A0, 0x14C9, 0x14D2, 0x14C0, 0x14C9, 0x14D2};
        for (int n = 0; n < 12; ++n) {
            SCOPED_TRACE(testing::Message() << "frame count " << n + 1);
            if (n == 5) {
                vxm_rig_w16(a + R::attr, 0x353C);   // flips set before the update are lost ...
                vxm_rig_w16(b + R::attr, 0x3534);   // ... unless the table sets them again
            }
            EXPECT_EQ(vxm_bullet_frame(set.processor).code, 0);
            EXPECT_EQ(vxm_rig_r8(a + R::dir), dir_a[n]);
            EXPECT_EQ(vxm_rig_r8(b + R::dir), dir_b[n]);
            EXPECT_EQ(vxm_rig_r16(a + R::code), code_a[n]);
            EXPECT_EQ(vxm_rig_r16(a + R::attr), 0x3530u);   // index 5: no flip
            EXPECT_EQ(vxm_rig_r16(b + R::attr), 0x3538u);   // index 24 or 25: bit 3
        }
        // Homing on frame counts 4, 8 and 12, both bullets.
        EXPECT_EQ(vxm_rig_entry_calls(HOME), 6);
    }
}

// The work word selects the behaviour: 1 while braking, 0 while homing. The brake ends when the
// reduced speed equals 2, and the homing part then runs in that same update and adds 1, which is
// why a speed of 2 is not seen after an update.
TEST(BulletSteered, TypeFourteenBrakesToTwoThenSpeedsUpAndHomesOnEvenFramesBeyondTheDistance) {
    for (const Set& set : {kSetA, kSetB}) {
        SCOPED_TRACE(set.name);
        // Fired at 10: 9 .. 3, then 3 again (down to 2 and up in one update), 4, 5, ...;
        // homing from the frame that ends braking, on even frames (the player is 0x1800 away).
        fixtures(set);
        uint32_t rec = fire(14, 10, 10);
        std::vector<State> s = run(set, rec, 12);
        // Update 7 leaves 3. Update 8 takes it to 2, ends the braking and adds 1, so 3 is seen
        // twice. Update 8 also falls on an even frame count and makes the first turn, from 10 to
        // 11.
        const uint8_t speeds[12] = {9, 8, 7, 6, 5, 4, 3, 3, 4, 5, 6, 7};
        const uint8_t dirs[12] = {10, 10, 10, 10, 10, 10, 10, 11, 11, 12, 12, 13};
        for (int n = 0; n < 12; ++n) {
            EXPECT_EQ(s[n].speed, speeds[n]) << "update " << n + 1;
            EXPECT_EQ(s[n].dir, dirs[n]) << "update " << n + 1;
        }

        // Fired at 2: braking goes through the byte's wrap until the step leaves 2.
        fixtures(set);
        // The speed drops before it is compared, so a start at 2 gives 1 first and misses the stop
        // value. After update n it is (2 - n) modulo 256: 255 at update 3, 3 at update 255 and 2
        // during update 256.
        rec = fire(14, 2, 10);
        vxm_rig_trace_entries(true);
        s = run(set, rec, 257);
        EXPECT_EQ(s[0].speed, 1);
        EXPECT_EQ(s[1].speed, 0);
        EXPECT_EQ(s[2].speed, 255);
        EXPECT_EQ(s[254].speed, 3);   // update 255
        EXPECT_EQ(s[255].speed, 3);   // 2, and homing from here
        EXPECT_EQ(s[256].speed, 4);
        // Updates 256 and 257 are the two that reach the homing part, so the 255 braking updates
        // before them measured no distance.
        EXPECT_EQ(vxm_rig_entry_calls(DIST), 2);
    }
}

// Checks the edge of the distance test, which is strict: 0x1000 does not home and 0x1001 does. The
// distance is measured on odd frames as well, and the frame parity then decides whether the homing
// routine is called.
TEST(BulletSteered, TypeFourteenHomesOnlyBeyondTheDistanceAndOnEvenFrames) {
    struct Case {
        const char* what;
        uint16_t frame_count;
        bool p1;
        uint16_t p1_x;
        int home_calls;
        uint8_t dir_after;
    };
    // In the last case both players are absent. The distance test still lets the bullet through
    // and the homing routine is called once, but it leaves the direction at 10.
    const Case cases[] = {
        {"exactly 0x1000, even", 2, true, kX + 0x1000, 0, 10},
        {"0x1001, even", 2, true, kX + 0x1001, 1, 11},
        {"0x1001, odd", 3, true, kX + 0x1001, 0, 10},
        {"nobody there, even", 2, false, kX + 0x1800, 1, 10},
    };
    for (const Set& set : {kSetA, kSetB}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << set.name << ", " << c.what);
            fixtures(set);
            place_player(w_player1, c.p1, c.p1_x);
            // With bit 8 clear no initialiser runs, so the very next processor frame is the update
            // under test. That is why the handler and the work word have to be supplied by hand.
            const uint32_t rec = vxm_bullet_put(0, {.status = 0x808E, .x = kX, .y = kY, .speed = 5, .dir = 10,
                                                    .handler = set.at.t14});
            vxm_rig_w16(rec + R::work, 0);   // homing phase
            // Set after fixtures(), which puts the count back to 0. The next processor frame sees
            // exactly this value, so the parity of each case is fixed.
            vxm_rig_w16(w_frame_count, c.frame_count);
            vxm_rig_trace_entries(true);
            ASSERT_EQ(vxm_bullet_frame(set.processor).code, 0);
            EXPECT_EQ(vxm_rig_entry_calls(DIST), 1);
            EXPECT_EQ(vxm_rig_entry_calls(HOME), c.home_calls);
            EXPECT_EQ(vxm_rig_r8(rec + R::dir), c.dir_after);
            // The speed rises from 5 to 6 in all four cases, so the acceleration depends neither
            // on the distance nor on the frame parity.
            EXPECT_EQ(vxm_rig_r8(rec + R::speed), 6);
        }
    }
}

// No player is involved: the direction gains 1 on each fourth frame and is masked to 0-63 until it
// equals the target. From 50 that takes 20 turns, the last at update 80, passing from 63 to 0 at
// update 56.
TEST(BulletSteered, TypeFifteenTurnsForwardOnFourthFramesUpToItsTarget) {
    for (const Set& set : {kSetA, kSetB}) {
        SCOPED_TRACE(set.name);
        fixtures(set);
        const uint32_t rec = fire(15, 4, 50);   // target (50 + 20) & 63 = 6
        const std::vector<State> s = run(set, rec, 100);
        struct At { int update; uint8_t dir; };
        for (const At& at : {At{3, 50}, At{4, 51}, At{51, 62}, At{52, 63}, At{55, 63}, At{56, 0}, At{79, 5},
                             At{80, 6}, At{100, 6}})
            EXPECT_EQ(s[at.update - 1].dir, at.dir) << "update " << at.update;
        // Six codes a frame in turn from 0x8A89 (the initialiser's), 0x8A8F never kept.
        for (int n = 1; n <= 100; ++n) EXPECT_EQ(s[n - 1].code, 0x8A89 + n % 6) << "update " << n;
    }
}

// Direction 0xC5 is 5 in its low six bits, yet it does not count as equal to a target of 5. The
// turn then makes it 6, past the target, and the bullet goes on to 7 instead of stopping.
TEST(BulletSteered, TypeFifteenComparesTheWholeDirectionByte) {
    struct Case { uint8_t target, after_4, after_8; };
    // Bits 6-7 set: not equal to the target, turned and masked on the first 4th frame.
    for (const Case& c : {Case{0x06, 0x06, 0x06}, Case{0x05, 0x06, 0x07}}) {
        for (const Set& set : {kSetA, kSetB}) {
            SCOPED_TRACE(testing::Message() << set.name << ", target " << (int)c.target);
            fixtures(set);
            const uint32_t rec = vxm_bullet_put(0, {.status = 0x808F, .code = 0x8A89, .x = kX, .y = kY,
                                                    .speed = 4, .dir = 0xC5, .handler = set.at.t15});
            vxm_rig_w8(rec + R::target_dir, c.target);
            // Started at 1 so that the loop variable fc is also the frame count of the frame it
            // runs. Turns then fall on fc 4 and 8.
            vxm_rig_w16(w_frame_count, 1);
            for (int fc = 1; fc <= 8; ++fc) {
                ASSERT_EQ(vxm_bullet_frame(set.processor).code, 0);
                // The upper bits stay in place on frames without a turn, which shows that the mask
                // is applied as part of turning and not on every update.
                if (fc < 4) { EXPECT_EQ(vxm_rig_r8(rec + R::dir), 0xC5u); }
                if (fc == 4) { EXPECT_EQ(vxm_rig_r8(rec + R::dir), c.after_4); }
            }
            EXPECT_EQ(vxm_rig_r8(rec + R::dir), c.after_8);
        }
    }
}

// Stage 1 brakes to speed 4 and needs step 16 to move on, stage 2 runs to step 24, and the third
// (bit 4) runs to step 56. The last (bit 8) sets direction 32, speeds up and repeats the steps 56
// to 64.
TEST(BulletSteered, TypeSixteenOfSetBRunsItsFourStagesFrameByFrame) {
    fixtures(kSetB);
    uint32_t rec = fire(16, 6, 10);
    std::vector<State> s = run(kSetB, rec, 40);
    // The step gains 2 an update. When it would pass 64 it goes back to 56, so the ending is a
    // loop of five pictures: update 32 shows step 64 and update 33 shows step 56.
    const uint16_t steps[40] = {2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28,
                                30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56,
                                58, 60, 62, 64, 56, 58, 60, 62, 64, 56, 58, 60};
    // The first two updates brake from 6 to 4. Update 29 enters the last stage and already adds 4
    // in that same update, giving 8, and the rise ends at 24 on update 33.
    const uint8_t speeds[40] = {5, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                4, 4, 4, 4, 4, 4, 4, 4, 8, 12, 16, 20, 24, 24, 24, 24, 24, 24, 24, 24};
    // The stage value is a bit and not a counter, so the third and fourth stages read 4 and 8.
    // Moving on shifts the bit.
    const uint8_t stages[40] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                4, 4, 4, 4, 4, 4, 4, 4, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
    for (int n = 0; n < 40; ++n) {
        SCOPED_TRACE(testing::Message() << "update " << n + 1);
        EXPECT_EQ(s[n].work, steps[n]);
        EXPECT_EQ(s[n].code, 0x8A40 + steps[n] / 2);
        EXPECT_EQ(s[n].speed, speeds[n]);
        EXPECT_EQ(s[n].stage, stages[n]);
        EXPECT_EQ(s[n].dir, n < 28 ? 10 : 32);
    }

    // Fired at 14: the speed is 6 when the step first reaches 16, which starts it over.
    fixtures(kSetB);
    rec = fire(16, 14, 10);
    s = run(kSetB, rec, 17);
    // Step 16 is reached at update 8 with the speed at 14 - 8 = 6, so the step returns to 0 and
    // stage 1 continues. Speed 4 comes at update 10, and the second time round, at update 16, the
    // bullet moves on.
    EXPECT_EQ(s[7].work, 0);
    EXPECT_EQ(s[7].stage, 1);
    EXPECT_EQ(s[14].work, 14);
    EXPECT_EQ(s[15].work, 16);
    EXPECT_EQ(s[15].stage, 2);
    EXPECT_EQ(s[16].work, 18);

    // Fired at 2: braking through the wrap to 4 (update 254), stage 2 at the next 16.
    fixtures(kSetB);
    rec = fire(16, 2, 10);
    s = run(kSetB, rec, 257);
    EXPECT_EQ(s[0].speed, 1);
    EXPECT_EQ(s[1].speed, 0);
    EXPECT_EQ(s[2].speed, 255);
    // While the speed is not 4 the step restarts at every eighth update, and 248 = 8 * 31 is the
    // last of those. Speed 4 at update 254 therefore has to wait for step 16 at update 256.
    EXPECT_EQ(s[247].work, 0);   // update 248: 16 at speed 10
    EXPECT_EQ(s[253].speed, 4);
    EXPECT_EQ(s[254].stage, 1);
    EXPECT_EQ(s[255].work, 16);
    EXPECT_EQ(s[255].stage, 2);
    EXPECT_EQ(s[256].speed, 4);
}

// Set A brakes on every frame but steps on even ones until the last stage. There the parity rule
// is the other way round: the step moves on every frame and the speed gains 1 on even frames.
TEST(BulletSteered, TypeSixteenOfSetAStepsOnEvenFramesAndSpeedsUpByOneToThirtyTwo) {
    fixtures(kSetA);
    const uint32_t rec = fire(16, 6, 10);
    const std::vector<State> s = run(kSetA, rec, 120);   // update n on frame count n
    struct At { int fc; uint16_t work; uint8_t speed, stage, dir; };
    // Frame 58 enters the last stage with speed 5, and one more on each even frame gives 5 + (112
    // - 58) / 2 = 32 at frame 112, where it stays. The steps repeat every five frames, so frames
    // 62 and 112, fifty apart, both show step 56.
    const At at[] = {
        {1, 0, 5, 1, 10},    {2, 2, 4, 1, 10},    {3, 2, 4, 1, 10},    {4, 4, 4, 1, 10},
        {14, 14, 4, 1, 10},  {15, 14, 4, 1, 10},  {16, 16, 4, 2, 10},  {17, 16, 4, 2, 10},
        {18, 18, 4, 2, 10},  {22, 22, 4, 2, 10},  {23, 22, 4, 2, 10},  {24, 24, 4, 4, 10},
        {25, 24, 4, 4, 10},  {56, 56, 4, 4, 10},  {57, 56, 4, 4, 10},  {58, 58, 5, 8, 32},
        {59, 60, 5, 8, 32},  {60, 62, 6, 8, 32},  {61, 64, 6, 8, 32},  {62, 56, 7, 8, 32},
        {63, 58, 7, 8, 32},  {64, 60, 8, 8, 32},  {111, 64, 31, 8, 32}, {112, 56, 32, 8, 32},
        {113, 58, 32, 8, 32}, {120, 62, 32, 8, 32},
    };
    for (const At& a : at) {
        SCOPED_TRACE(testing::Message() << "frame count " << a.fc);
        const State& x = s[a.fc - 1];
        EXPECT_EQ(x.work, a.work);
        EXPECT_EQ(x.code, 0x8A40 + a.work / 2);
        EXPECT_EQ(x.speed, a.speed);
        EXPECT_EQ(x.stage, a.stage);
        EXPECT_EQ(x.dir, a.dir);
    }
    // Step 66 would read a 34th code word, one past the end of the 33-word table, so the return to
    // 56 has to happen before the picture is looked up.
    for (const State& x : s) EXPECT_NE(x.work, 66);
}

// Two counters run side by side. The spin moves the bullet up 64 units an update for 32 updates
// (type 19) or 64 (type 20), while the age counts to 64 for both types and then gives way to the
// grow records.
TEST(BulletSteered, TypesNineteenAndTwentySpinRiseAndThenOpenOut) {
    for (const Set& set : {kSetA, kSetB}) {
        for (const uint32_t type : {19u, 20u}) {
            SCOPED_TRACE(testing::Message() << set.name << " type " << type);
            const int spin = type == 19 ? 32 : 64;
            constexpr uint16_t kY0 = kY + 5;   // the first picture's frame (5) moved it down
            fixtures(set);
            const uint32_t rec = fire(type, 3, 10);
            const std::vector<State> s = run(set, rec, 72);   // update n on frame count n
            // The frame's byte offset by update n: 32 - 2 (n / 2) down to 0 at update 33,
            // held by type 19; type 20 goes on from 64 - 2 ((n - 32) / 2): 62, 62, 60, ...
            // to 32 at update 64. The direction index is half of it.
            std::vector<uint32_t> want;
            for (int n = 1; n <= 64; ++n) {
                // Type 20 keeps the first formula at update 33 as well, because the second would
                // give offset 64 there, index 32, which is one past the 32 entries. From update 34
                // on it yields 62, index 31.
                const int offset = n <= 33 ? 32 - 2 * (n / 2) : type == 19 ? 0 : 64 - 2 * ((n - 32) / 2);
                want.push_back((uint32_t)offset / 2);
            }
            // The same by hand at its turns: index 16, 15, 15, 14 at updates 1-4, 0 at 33,
            // and type 20's 31, 31, 30 at 34-36 and 16 at 64.
            struct At { int update; uint32_t index; };
            for (const At& at : {At{1, 16}, At{2, 15}, At{3, 15}, At{4, 14}, At{33, 0}})
                EXPECT_EQ(index_of(s[at.update - 1]), at.index) << "update " << at.update;
            const At later[] = {{34, type == 19 ? 0u : 31u}, {35, type == 19 ? 0u : 31u},
                                {36, type == 19 ? 0u : 30u}, {64, type == 19 ? 0u : 16u}};
            for (const At& at : later) EXPECT_EQ(index_of(s[at.update - 1]), at.index) << "update " << at.update;
            for (int n = 1; n <= 64; ++n) {
                SCOPED_TRACE(testing::Message() << "update " << n);
                const State& x = s[n - 1];
                EXPECT_EQ(index_of(x), want[n - 1]);
                EXPECT_EQ((x.code - kCodes19) % 0x20, 9u * ((n - 1) % 4));   // phases 0, 9, 18, 27
                // The height is tied to the spin and not to the age. Type 19 stops rising after 32
                // updates although its picture phase, speed and age carry on to update 64.
                EXPECT_EQ(x.y, kY0 - 64 * (n < spin ? n : spin));
                // One more on each fourth frame count. This equals n / 4 because the run starts at
                // count 0, so update n falls on count n.
                EXPECT_EQ(x.speed, 3 + n / 4);
                EXPECT_EQ(x.age, n);
            }
            // Update 65 (frame count 65, odd) shows the first grow record; then one more on
            // each even frame, holding the fourth.
            const int record[8] = {0, 1, 1, 2, 2, 3, 3, 3};
            for (int n = 65; n <= 72; ++n) {
                SCOPED_TRACE(testing::Message() << "update " << n);
                const State& x = s[n - 1];
                EXPECT_EQ(x.code, 0x8A70 + record[n - 65]);
                EXPECT_EQ(x.size, kGrowSize[record[n - 65]]);
                EXPECT_EQ(x.offsets, kGrowOffsets[record[n - 65]]);
                // The age stops at 64 and is not counted further, which keeps the bullet on the
                // grow branch for all the later updates.
                EXPECT_EQ(x.age, 64);
                EXPECT_EQ(x.y, kY0 - 64 * spin);
            }
        }
    }
}

// The grow offset moves on before the record is copied. If the first growing update falls on an
// even frame, the offset goes from 0 to 8 at once and code 0x8A70 is not shown.
TEST(BulletSteered, TheGrowSequenceSkipsItsFirstRecordWhenItStartsOnAnEvenFrame) {
    for (const Set& set : {kSetA, kSetB}) {
        SCOPED_TRACE(set.name);
        fixtures(set);
        // Starting at 1 puts update 65 on frame count 66. In the test above it fell on 65, an odd
        // count, and the first record was still seen.
        vxm_rig_w16(w_frame_count, 1);   // update n on frame count n + 1
        const uint32_t rec = fire(19, 3, 10);
        const std::vector<State> s = run(set, rec, 70);
        const uint16_t codes[6] = {0x8A71, 0x8A71, 0x8A72, 0x8A72, 0x8A73, 0x8A73};
        for (int n = 65; n <= 70; ++n) EXPECT_EQ(s[n - 1].code, codes[n - 65]) << "update " << n;
    }
}

// Homing comes on multiples of four and 2 is added to the speed on multiples of eight, so frame 8
// does both. The four codes from 0x803A to 0x803D change on every update.
TEST(BulletSteered, TypeTwentyThreeHomesOnFourthFramesAndSpeedsUpOnEighth) {
    for (const Set& set : {kSetA, kSetB}) {
        SCOPED_TRACE(set.name);
        fixtures(set);
        // Speed 250 is chosen to reach the end of the byte within the run: 252, 254, then 256,
        // which is stored as 0 at frame 24. There is no upper limit on this speed.
        const uint32_t rec = fire(23, 250, 10);
        vxm_rig_trace_entries(true);
        const std::vector<State> s = run(set, rec, 24);
        struct At { int fc; uint8_t dir, speed; };
        for (const At& a : {At{3, 10, 250}, At{4, 11, 250}, At{7, 11, 250}, At{8, 12, 252}, At{12, 13, 252},
                            At{16, 14, 254}, At{23, 15, 254}, At{24, 16, 0}}) {
            EXPECT_EQ(s[a.fc - 1].dir, a.dir) << "frame count " << a.fc;
            EXPECT_EQ(s[a.fc - 1].speed, a.speed) << "frame count " << a.fc;
        }
        EXPECT_EQ(vxm_rig_entry_calls(HOME), 6);
        for (int n = 1; n <= 24; ++n) EXPECT_EQ(s[n - 1].code, 0x803A + n % 4) << "update " << n;
    }
}

// ---- costs ----------------------------------------------------------------------------

namespace {

// A record in the middle of the pool with the fields a path needs; A5 the task.
struct PathState {
    // The case tables fill this struct by position. {4, 4, 10, 0x0200, 27, 0x0500, 0, 5} means
    // count 4, speed 4, direction 10, code 0x0200, anim 27, work 0x0500, stage 0 and age 5, with
    // the remaining fields at their defaults.
    uint16_t frame_count;
    uint8_t speed, dir;
    // The meaning of work depends on the type: a braking flag for 14, the step for 16, the target
    // direction in the high byte for 15, and the number of spins done in the high byte for 19 and
    // 20 (0x2000 is 32 spins).
    uint16_t code = 0x0200, anim = 0, work = 0;
    uint8_t stage = 0;
    uint16_t age = 0, grow = 0;
    uint16_t p1_x = 0x3800;
};
// Must follow fixtures(), which empties this record again, resets the frame count and loads A5. No
// handler is stored because the callers enter the routine directly, with A6 naming the record.
uint32_t put_path(const PathState& p) {
    const uint32_t rec = vxm_bullet_put(7, {.status = 0x8080, .attr = 0x3530, .code = p.code, .x = kX, .y = kY,
                                            .speed = p.speed, .dir = p.dir});
    vxm_rig_w16(rec + R::anim, p.anim);
    vxm_rig_w16(rec + R::work, p.work);
    vxm_rig_w8(rec + R::phase + 1, p.stage);
    vxm_rig_w16(rec + R::age, p.age);
    vxm_rig_w16(rec + R::grow_offset, p.grow);
    vxm_rig_w16(w_frame_count, p.frame_count);
    place_player(w_player1, true, p.p1_x);
    CPU.a[6] = rec;
    return rec;
}

}  // namespace

// Calls each routine by itself from a prepared record and compares its cycles for every listed
// path. The sums in the tables follow the blocks a path runs through, so a wrong figure can be
// traced to one block.
TEST(BulletSteered, PathCosts) {
    struct Path {
        const char* what;
        uint32_t Entries::*entry;
        PathState s;
        // The cost of the homing and distance routines is left out here and added at run time,
        // since it is measured from the case's own record and players.
        uint64_t cycles;   // the routine's own, with its RTS
        bool home, dist;   // the callees it calls
        // False for the type 16 rows, where the two sets have different routines and different
        // figures.
        bool both = true;  // the same figure in set A
    };
    using E = Entries;
    // A phase or code that has to be reset costs 14 cycles more on its path: type 10 takes 238
    // without and 252 with it, when anim 18 + 9 reaches 27. The same 14 separates 204 from 218 in
    // the type 14 rows.
    const Path paths[] = {
        {"10", &E::t10, {1, 4, 10}, 238, false, false},
        {"10 phase reset", &E::t10, {1, 4, 10, 0x0200, 18}, 252, false, false},
        {"10 homing", &E::t10, {4, 4, 10}, 256, true, false},
        {"10 homing, phase reset", &E::t10, {4, 4, 10, 0x0200, 18}, 270, true, false},
        {"14 braking", &E::t14, {1, 10, 10, 0x0200, 0, 1}, 66 + 204, false, false},
        {"14 braking, phase reset", &E::t14, {1, 10, 10, 0x0200, 18, 1}, 66 + 218, false, false},
        {"14 braking ends, within 0x1000", &E::t14, {2, 3, 10, 0x0200, 0, 1, 0, 0, 0, kX + 0x1000}, 84 + 54 + 204,
         false, true},
        {"14 homing, farther, odd", &E::t14, {1, 5, 10}, 26 + 86 + 204, false, true},
        {"14 homing, farther, even", &E::t14, {2, 5, 10}, 26 + 104 + 204, true, true},
        {"14 homing, farther, even, phase reset", &E::t14, {2, 5, 10, 0x0200, 18}, 26 + 104 + 218, true, true},
        {"15 at the target", &E::t15, {4, 4, 0x17, 0x8A89, 0, 0x1700}, 92, false, false},
        {"15 at the target, code reset", &E::t15, {4, 4, 0x17, 0x8A8E, 0, 0x1700}, 106, false, false},
        {"15 turning, not a 4th frame", &E::t15, {1, 4, 3, 0x8A89, 0, 0x1700}, 124, false, false},
        {"15 turning, code reset", &E::t15, {1, 4, 3, 0x8A8E, 0, 0x1700}, 138, false, false},
        {"15 turning on a 4th frame", &E::t15, {4, 4, 3, 0x8A89, 0, 0x1700}, 158, false, false},
        {"15 turning on a 4th frame, code reset", &E::t15, {4, 4, 3, 0x8A8E, 0, 0x1700}, 172, false, false},
        // Types 19 and 20: 150 + spin + speed and age test + age branch + 16.
        {"19 spinning, counting", &E::t19, {1, 4, 10, 0x0200, 0, 0x0500, 0, 5}, 150 + 60 + 50 + 72 + 16, false, false},
        {"19 spinning, 4th frame, phase reset", &E::t19, {4, 4, 10, 0x0200, 27, 0x0500, 0, 5}, 150 + 60 + 64 + 86 + 16,
         false, false},
        {"19 grown", &E::t19, {1, 4, 10, 0x0200, 0, 0x2000, 0, 64, 24}, 150 + 26 + 50 + 128 + 16, false, false},
        {"19 growing, odd", &E::t19, {1, 4, 10, 0x0200, 0, 0x2000, 0, 64, 8}, 150 + 26 + 50 + 160 + 16, false, false},
        {"19 growing, 4th frame", &E::t19, {4, 4, 10, 0x0200, 0, 0x2000, 0, 64, 0}, 150 + 26 + 64 + 174 + 16, false,
         false},
        {"20 spinning past 32", &E::t20, {1, 4, 10, 0x0200, 0, 0x2800, 0, 40}, 150 + 60 + 50 + 72 + 16, false, false},
        {"20 spun", &E::t20, {1, 4, 10, 0x0200, 0, 0x4000, 0, 64, 8}, 150 + 26 + 50 + 160 + 16, false, false},
        {"23", &E::t23, {1, 4, 10, 0x803A}, 118, false, false},
        {"23 code reset", &E::t23, {1, 4, 10, 0x803D}, 132, false, false},
        {"23 4th frame", &E::t23, {4, 4, 10, 0x803A}, 136, true, false},
        {"23 4th frame, code reset", &E::t23, {4, 4, 10, 0x803D}, 150, true, false},
        {"23 8th frame", &E::t23, {8, 4, 10, 0x803A}, 150, true, false},
        {"23 8th frame, code reset", &E::t23, {8, 4, 10, 0x803D}, 164, true, false},
        // Set B's type 16: the four blocks and the tail (50).
        {"B16 braking", &E::t16, {1, 6, 10, 0x0200, 0, 4, 1}, 106 + 26 + 26 + 26 + 50, false, false, false},
        {"B16 stage 1 at 4", &E::t16, {1, 4, 10, 0x0200, 0, 4, 1}, 92 + 26 + 26 + 26 + 50, false, false, false},
        {"B16 16 at 4", &E::t16, {1, 4, 10, 0x0200, 0, 14, 1}, 148 + 66 + 26 + 26 + 50, false, false, false},
        {"B16 16 braked to 4", &E::t16, {1, 5, 10, 0x0200, 0, 14, 1}, 162 + 66 + 26 + 26 + 50, false, false,
         false},
        {"B16 16 not at 4", &E::t16, {1, 9, 10, 0x0200, 0, 14, 1}, 154 + 26 + 26 + 26 + 50, false, false, false},
        {"B16 stage 2", &E::t16, {1, 4, 10, 0x0200, 0, 16, 2}, 26 + 66 + 26 + 26 + 50, false, false, false},
        {"B16 on to stage 3", &E::t16, {1, 4, 10, 0x0200, 0, 22, 2}, 26 + 96 + 66 + 26 + 50, false, false, false},
        {"B16 on to stage 4", &E::t16, {1, 4, 10, 0x0200, 0, 56, 4}, 26 + 26 + 112 + 106 + 50, false, false,
         false},
        {"B16 stage 4 at 24", &E::t16, {1, 24, 32, 0x0200, 0, 58, 8}, 26 + 26 + 26 + 92 + 50, false, false, false},
        {"B16 stage 4 speeding", &E::t16, {1, 12, 32, 0x0200, 0, 58, 8}, 26 + 26 + 26 + 106 + 50, false, false,
         false},
        {"B16 stage 4 back to 56", &E::t16, {1, 24, 32, 0x0200, 0, 64, 8}, 26 + 26 + 26 + 102 + 50, false, false,
         false},
        {"B16 stage 4 back, speeding", &E::t16, {1, 20, 32, 0x0200, 0, 64, 8}, 26 + 26 + 26 + 116 + 50, false,
         false, false},
    };
    // Set A's type 16, its own list: 26 a block whose bit is clear, else 24 and the rest.
    const Path paths_a16[] = {
        {"A16 braking, odd", &E::t16, {1, 6, 10, 0x0200, 0, 4, 1}, 24 + 40 + 30 + 78 + 50, false, false, false},
        {"A16 stage 1 at 4, even", &E::t16, {2, 4, 10, 0x0200, 0, 4, 1}, 24 + 26 + 28 + 42 + 78 + 50, false, false,
         false},
        {"A16 16 at 4", &E::t16, {2, 4, 10, 0x0200, 0, 14, 1}, 24 + 26 + 28 + 98 + (24 + 28 + 42) + 52 + 50, false,
         false, false},
        {"A16 16 braking", &E::t16, {2, 9, 10, 0x0200, 0, 14, 1}, 24 + 40 + 28 + 90 + 78 + 50, false, false, false},
        {"A16 stage 2, odd", &E::t16, {1, 4, 10, 0x0200, 0, 16, 2}, 26 + 24 + 30 + 52 + 50, false, false, false},
        {"A16 on to stage 4", &E::t16, {2, 4, 10, 0x0200, 0, 56, 4},
         26 + 26 + (24 + 28 + 88) + (24 + 28 + 40 + 42) + 50, false, false, false},
        {"A16 stage 4, odd", &E::t16, {1, 10, 32, 0x0200, 0, 58, 8}, 78 + 24 + 30 + 42 + 50, false, false, false},
        {"A16 stage 4, even", &E::t16, {2, 10, 32, 0x0200, 0, 58, 8}, 78 + 24 + 28 + 40 + 42 + 50, false, false,
         false},
        {"A16 stage 4 at 32, even", &E::t16, {2, 32, 32, 0x0200, 0, 58, 8}, 78 + 24 + 28 + 26 + 42 + 50, false,
         false, false},
        {"A16 stage 4 back to 56, odd", &E::t16, {1, 32, 32, 0x0200, 0, 64, 8}, 78 + 24 + 30 + 56 + 50, false,
         false, false},
    };
    struct Run { const Set* set; const Path* p; size_t n; bool b16; };
    for (const Run& r : {Run{&kSetB, paths, std::size(paths), true}, Run{&kSetA, paths, std::size(paths), false},
                         Run{&kSetA, paths_a16, std::size(paths_a16), false}}) {
        for (size_t i = 0; i < r.n; ++i) {
            const Path& p = r.p[i];
            // Leaves set B's type 16 rows out of the set A run over the shared list. The test on
            // r.p is needed because the rows of paths_a16 also have both = false and would
            // otherwise be skipped too.
            if (r.set == &kSetA && r.p == paths && !p.both) continue;
            SCOPED_TRACE(testing::Message() << r.set->name << ": " << p.what);
            fixtures(*r.set);
            put_path(p.s);
            const uint32_t entry = r.set->at.*p.entry;
            uint64_t callees = 0, callee_checks = 0;
            if (p.home) {
                // Measured before the routine runs, so the callee sees the direction and positions
                // that the case set up, not ones that a turn has already changed.
                const VxmBulletCost h = vxm_bullet_cost_of(HOME);
                callees += h.cycles;
                callee_checks += h.check_points;
            }
            if (p.dist) {
                const VxmBulletCost d = vxm_bullet_cost_of(DIST);
                callees += d.cycles;
                callee_checks += d.check_points;
            }
            const VxmBulletCost c = vxm_bullet_cost_of(entry);
            ASSERT_EQ(c.code, 0);
            EXPECT_EQ(c.cycles, p.cycles + callees);
            // The routine adds no check points of its own, so the total has to be exactly what its
            // callees report.
            EXPECT_EQ(c.check_points, callee_checks);
            // The callees were called as the path says.
            vxm_rig_trace_entries(true);
            // A separate call with tracing on. A right total alone would not show that the
            // expected callees were entered, so their entries are counted as well.
            ASSERT_EQ(vxm_rig_call(entry), 0);
            EXPECT_EQ(vxm_rig_entry_calls(HOME), p.home ? 1 : 0);
            EXPECT_EQ(vxm_rig_entry_calls(DIST), p.dist ? 1 : 0);
        }
    }
}

// The return address tells which call site in the routine made the call, and it differs between
// the sets. A stated 0 means that the path does not call the distance routine, and the list of
// returns must then be empty.
TEST(BulletSteered, TheCallsReturnWhereStatedAndPassATaskRecordOn) {
    struct Case {
        const char* what;
        uint32_t Entries::*entry;
        PathState s;
        uint32_t home_ret_a, home_ret_b, dist_ret_a, dist_ret_b;
    };
    using E = Entries;
    const Case cases[] = {
        {"10", &E::t10, {4, 4, 10}, 0x052AE6, 0x056950, 0, 0},
        {"14", &E::t14, {2, 5, 10}, 0x051BF0, 0x055B6A, 0x051BD8, 0x055B52},
        {"23", &E::t23, {4, 4, 10, 0x803A}, 0x052B8A, 0x0569EC, 0, 0},
    };
    for (const Set& set : {kSetA, kSetB}) {
        const bool a = set.processor == kSetA.processor;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << set.name << " type " << c.what);
            fixtures(set);
            put_path(c.s);
            vxm_rig_trace_entries(true);
            ASSERT_EQ(vxm_rig_call(set.at.*c.entry), 0);
            EXPECT_EQ(vxm_rig_returns_of(HOME), std::vector<uint32_t>{a ? c.home_ret_a : c.home_ret_b});
            const uint32_t dist = a ? c.dist_ret_a : c.dist_ret_b;
            EXPECT_EQ(vxm_rig_returns_of(DIST), dist ? std::vector<uint32_t>{dist} : std::vector<uint32_t>{});
            for (const VxmRigCall& e : vxm_rig_entry_log())
                if (e.address == HOME) { EXPECT_EQ(e.a[5], kTask); }
        }
    }
}

// The mask names what a caller must count as lost. Registers outside it must keep their value,
// while those inside may change but need not, so the test fails on an extra register and not on an
// unused one.
TEST(BulletSteered, TheRegistersAreLeftAsStated) {
    // Bit r (0-7 D0-D7, 8-15 A0-A7): a register the path may change.
    constexpr uint32_t D0 = 1, D1 = 2, A0 = 1 << 8, A1 = 1 << 9, CALLEE = 0x1F | A0 | A1;
    struct Case {
        const char* what;
        uint32_t Entries::*entry;
        PathState s;
        uint32_t may_change;
    };
    using E = Entries;
    const Case cases[] = {
        {"10", &E::t10, {1, 4, 10}, D0 | D1 | A0},
        {"10 homing", &E::t10, {4, 4, 10}, D0 | D1 | A0 | CALLEE},
        {"14 braking", &E::t14, {1, 10, 10, 0x0200, 0, 1}, D0 | D1 | A0},
        {"14 homing", &E::t14, {2, 5, 10}, D0 | D1 | A0 | CALLEE},
        {"15", &E::t15, {4, 4, 3, 0x8A89, 0, 0x1700}, D0},
        {"16 stage 4", &E::t16, {2, 10, 32, 0x0200, 0, 64, 8}, D0 | A0},
        {"19 spinning", &E::t19, {4, 4, 10, 0x0200, 27, 0x0500, 0, 5}, D0 | D1 | A0},
        {"19 growing", &E::t19, {4, 4, 10, 0x0200, 0, 0x2000, 0, 64, 0}, D0 | D1 | A0 | A1},
        {"20 growing", &E::t20, {1, 4, 10, 0x0200, 0, 0x4000, 0, 64, 8}, D0 | D1 | A0 | A1},
        {"23", &E::t23, {1, 4, 10, 0x803A}, D0},
        {"23 homing", &E::t23, {8, 4, 10, 0x803A}, D0 | CALLEE},
    };
    for (const Set& set : {kSetA, kSetB}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << set.name << " type " << c.what);
            fixtures(set);
            const uint32_t rec = put_path(c.s);
            uint32_t before[16];
            // Each register gets a value of its own, so one that was overwritten or swapped with
            // another is noticed. A5 receives a filler here too and is set back to the task below,
            // because the homing paths need it.
            for (int i = 0; i < 8; ++i) CPU.d[i] = 0xD0D00000u + (uint32_t)i;
            for (int i = 0; i < 6; ++i) CPU.a[i] = 0x00A00000u + 0x10000u * (uint32_t)i;
            CPU.a[5] = kTask;
            CPU.a[6] = rec;
            for (int i = 0; i < 8; ++i) before[i] = CPU.d[i], before[8 + i] = CPU.a[i];
            ASSERT_EQ(vxm_rig_call(set.at.*c.entry), 0);
            // Stops at 15 so that A7, the stack pointer, is not compared, although it was saved
            // with the others.
            for (int i = 0; i < 15; ++i) {
                const uint32_t now = i < 8 ? CPU.d[i] : CPU.a[i - 8];
                // The shift binds tighter than the mask. With D0 | D1 | A0 = 0x103, i = 8 gives 1
                // and A0 is let through, while i = 9 gives 0 and A1 must be unchanged.
                if (!(c.may_change >> i & 1)) { EXPECT_EQ(now, before[i]) << (i < 8 ? "D" : "A") << i % 8; }
            }
        }
    }
}

// Position and speed are compared separately: the freeze stops the movement of set A's bullets,
// but the speed still falls by 1 in both sets, so the type's routine has run.
TEST(BulletSteered, MotionFreezeStopsOnlySetABulletsWhileTheirRoutinesRunOn) {
    struct Case { const Set* set; bool moves; };
    for (const Case& c : {Case{&kSetA, false}, Case{&kSetB, true}}) {
        SCOPED_TRACE(c.set->name);
        // A velocity pair other than zero is needed here. With the default the bullets of both
        // sets would stand still and the freeze would make no difference.
        fixtures(*c.set, 0x1230, 0x0450);
        const uint32_t rec = fire(14, 10, 10);
        ASSERT_EQ(vxm_bullet_frame(c.set->processor).code, 0);   // the initialiser
        // Set after the initialiser's frame, so the freeze acts on three ordinary updates. From 10
        // the speed goes to 9, 8 and 7, well within the braking phase.
        vxm_rig_w16(w_motion_freeze, 1);
        for (int n = 0; n < 3; ++n) {
            const State was = state_of(rec);
            ASSERT_EQ(vxm_bullet_frame(c.set->processor).code, 0);
            const State is = state_of(rec);
            EXPECT_EQ(is.x != was.x || is.y != was.y, c.moves);
            EXPECT_EQ(is.speed, was.speed - 1);
        }
    }
}

// Fires one bullet of each type into records 0 to 6 and checks that a single processor frame
// enters each routine once, with A6 pointing to the record of that type. The cost tests enter the
// routines directly and would not notice a wrong dispatch.
TEST(BulletSteered, EveryRoutineIsReachedThroughTheProcessorsDispatch) {
    for (const Set& set : {kSetA, kSetB}) {
        SCOPED_TRACE(set.name);
        fixtures(set);
        const uint32_t types[7] = {10, 14, 15, 16, 19, 20, 23};
        const uint32_t entries[7] = {set.at.t10, set.at.t14, set.at.t15, set.at.t16,
                                     set.at.t19, set.at.t20, set.at.t23};
        for (uint32_t k = 0; k < 7; ++k) fire(types[k], 4, 10, k);
        ASSERT_EQ(vxm_bullet_frame(set.processor).code, 0);
        // Switched on after the initialisers' frame, so the counts below cover one frame of
        // updates.
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_bullet_frame(set.processor).code, 0);
        for (uint32_t k = 0; k < 7; ++k) {
            EXPECT_EQ(vxm_rig_entry_calls(entries[k]), 1) << "type " << types[k];
            for (const VxmRigCall& e : vxm_rig_entry_log())
                if (e.address == entries[k]) { EXPECT_EQ(e.a[6], vxm_bullet_record(k)); }
        }
        // One sprite entry for each of the seven bullets, so none was dropped or drawn twice in
        // the frame.
        EXPECT_EQ(vxm_bullet_sprites().size(), 7u);
    }
}
