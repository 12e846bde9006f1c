// Both sets' held shots (types 24-27): the codes and positions a bullet shows frame after
// frame through the real processors from their real initialisers' state, the follow
// step's 32-bit placement, the release phase of set A's type 27, the cost and check
// point of every path, and the registers the routines leave.
#include <gtest/gtest.h>

#include <vector>

#include "s15_bullet_walk.h"
#include "s15_bullets.h"
#include "support/bullet_rig.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

namespace R = BulletRecord;

// Entry addresses of the two processors in the program ROM. Set A's routines lie below 0x055000
// and set B's above it, which the follow-step test uses to tell from an entry address which
// fixture to load.
constexpr uint32_t PROCESS_B = 0x0552EA, PROCESS_A = 0x051390;

// What differs between the sets as far as these tests go. records is the number of records the
// set's processor walks, so records - 1 is the last one, where the walk has to end.
struct Set {
    const char* name;
    uint32_t processor, vel_offsets, records;
};
constexpr Set kSetA = {"set A", PROCESS_A, BULLET_VEL_OFFSETS_A, BULLET_RECORDS_A};
constexpr Set kSetB = {"set B", PROCESS_B, BULLET_VEL_OFFSETS_B, BULLET_RECORDS};

// A parent outside the walk: a free record (status 0) that only carries a position.
constexpr uint32_t kParentRecord = 200;
// Positions are in 1/64 pixel, so a sprite shows them shifted right by 6. Parent plus offset is
// 0x1000 + 0x0040 = 0x1040 in x and 0x0800 + 0x0080 = 0x0880 in y, the literals expected below.
constexpr uint16_t kParentX = 0x1000, kParentY = 0x0800;
constexpr uint32_t kOffset = 0x00400080;   // +1 pixel x, +2 pixels y
// Far from the parent's position on both axes, so a bullet placed on its parent cannot be mistaken
// for one still where it was fired.
constexpr uint16_t kFireX = 0x2000, kFireY = 0x1800;

uint32_t parent_record() { return w_bullets + 64 * kParentRecord; }

// Frees every record, so that the bullets a test puts afterwards are the ones drawn and sprites[0]
// belongs to them. The parent goes in after the clearing, and the frame count, view shift and
// release phase start from 0. Tests that need other values must set them after this call.
void fixtures(const Set& set) {
    vxm_bullet_rig_reset();
    vxm_bullet_velocity_fixture(set.vel_offsets, 0x0020, 0x0008);   // slow enough to stay on screen
    for (uint32_t n = 0; n < BULLET_RECORDS; ++n) vxm_bullet_put(n, {.status = 0, .x = 0xFFFF});
    vxm_bullet_put(kParentRecord, {.status = 0, .x = kParentX, .y = kParentY});
    vxm_rig_w16(w_frame_count, 0);
    vxm_rig_w16(w_view_y_delta, 0);
    vxm_rig_w16(w_bullet_release_phase, 0);
}

// A new bullet of `type` in record `n` (first run, parity bit as given), with or without
// the parent; its hold_flags start as 0x52 so the release's clearing shows.
uint32_t fire(uint32_t type, bool parent, bool parity = false, uint32_t n = 0) {
    // 0x8000 marks the record in use and 0x0100 asks for the first run, with the type in the low
    // bits: type 24 gives 0x8118. The parity bit decides whether frame 1 is a working frame or a
    // skipped one.
    const uint16_t status = (uint16_t)(0x8100 | type | (parity ? BULLET_PARITY : 0));
    const uint32_t rec = vxm_bullet_put(n, {.status = status, .x = kFireX, .y = kFireY, .dir = 0x05,
                                            .parent = parent ? parent_record() : 0,
                                            .parent_offset = parent ? kOffset : 0});
    // 0x52 has bit 3 clear. The first run of types 24 and 25 sets that bit, giving 0x5A, and their
    // release writes the whole byte to 0. Type 26 replaces the byte with its stage number instead.
    vxm_rig_w8(rec + R::hold_flags, 0x52);
    return rec;
}

// Sprite values as drawn: x and y are whole pixels, the record's position plus the picture's
// offset after the shift by 6.
struct Shown {
    uint16_t code, x, y, size;
};
// `frames` frames of the processor from the fire (frame 0); what the bullet's sprite
// showed on each (code 0 when none was drawn).
std::vector<Shown> frames_of(const Set& set, int frames) {
    // The bullet's state stays in work RAM between calls, so twenty calls for one frame give the
    // same run as one call for twenty. Tests use this to look at the record between frames.
    std::vector<Shown> out;
    for (int f = 0; f < frames; ++f) {
        const VxmBulletFrame fr = vxm_bullet_frame(set.processor);
        // EXPECT and not ASSERT, because a fatal assertion can only return from a void function.
        EXPECT_EQ(fr.code, 0);
        // Takes the first sprite only. A test with several bullets on screen has to make sure that
        // the first one is the one it means.
        out.push_back(fr.sprites.empty() ? Shown{0, 0, 0, 0}
                                         : Shown{fr.sprites[0].code, fr.sprites[0].x, fr.sprites[0].y,
                                                 fr.sprites[0].size});
    }
    return out;
}
std::vector<uint16_t> codes(const std::vector<Shown>& s) {
    std::vector<uint16_t> out;
    for (const Shown& x : s) out.push_back(x.code);
    return out;
}

// Types 24 and 25 with the parity bit 0: the code shown on frames 0-19.
const std::vector<uint16_t> kT24Codes = {0,      0x7160, 0x7161, 0x7161, 0x7162, 0x7162, 0x7163,
                                         0x7163, 0x7164, 0x7164, 0x7165, 0x7165, 0x7166, 0x7166,
                                         0x7167, 0x7167, 0x7168, 0x7168, 0x7165, 0x7165};
// Frame f shows the code left by the update of frame f - 1, so the update on frame 1 shows on
// frames 2 and 3. The first ten entries match type 24's; the release on frame 9 then goes from
// 0x7164 to 0x7169 rather than to 0x7165, and the four flight codes repeat.
const std::vector<uint16_t> kT25Codes = {0,      0x7160, 0x7161, 0x7161, 0x7162, 0x7162, 0x7163,
                                         0x7163, 0x7164, 0x7164, 0x7169, 0x7169, 0x716A, 0x716A,
                                         0x716B, 0x716B, 0x716C, 0x716C, 0x7169, 0x7169};

}  // namespace

// Runs each type frame by frame and checks three things that must agree: the code shown, the
// record's hold state and velocity, and the position drawn. The working frames are the odd ones:
// 0x7160 steps on frames 1, 3, 5 and 7 to 0x7164, and frame 9 releases.
TEST(BulletHeld, TypesTwentyFourAndTwentyFiveChargeOnTheParentThenFly) {
    struct Type {
        uint32_t type;
        const std::vector<uint16_t>& codes;
    };
    for (const Set& set : {kSetA, kSetB}) {
        for (const Type& t : {Type{24, kT24Codes}, Type{25, kT25Codes}}) {
            for (const bool parent : {true, false}) {
                SCOPED_TRACE(testing::Message() << set.name << " type " << t.type << (parent ? " parent" : " alone"));
                fixtures(set);
                // A quarter of a pixel a frame. It is enough to see: 0x0880 shows as pixel 34, and
                // after one shift 0x0870 shows as 33.
                vxm_rig_w16(w_view_y_delta, 0x0010);   // the jump step takes it off y every frame
                const uint32_t rec = fire(t.type, parent);
                std::vector<Shown> shown;
                uint32_t saved = 0;
                for (int f = 0; f < 20; ++f) {
                    const std::vector<Shown> one = frames_of(set, 1);
                    shown.push_back(one[0]);
                    // Read after frame 0 because the first run is what fills it: it keeps the
                    // computed velocity here and leaves the live one at 0 until the release. The
                    // 32-bit read covers both x and y.
                    if (f == 0) saved = vxm_rig_r32(rec + R::saved_vel);
                    // Held through frame 8: no velocity, bit 3 kept; released on frame 9.
                    if (f < 9) {
                        EXPECT_EQ(vxm_rig_r32(rec + R::vel_x), 0u) << f;
                        EXPECT_EQ(vxm_rig_r8(rec + R::hold_flags), 0x5Au) << f;
                    } else {
                        EXPECT_EQ(vxm_rig_r32(rec + R::vel_x), saved) << f;
                        EXPECT_EQ(vxm_rig_r8(rec + R::hold_flags), 0u) << f;
                    }
                }
                // With a saved velocity of 0, the check after the release would pass even if
                // nothing had been restored.
                ASSERT_NE(saved, 0u);
                EXPECT_EQ(codes(shown), t.codes);
                // The first run takes a view shift off y too, so frame 1 shows the fire
                // position less two. Up to frame 9 a
                // bullet with a parent shows the parent + offset of the previous working
                // frame less the shifts since (one on an even frame, two on an odd one);
                // one without keeps its own position, less a shift every frame.
                for (int f = 1; f <= 9; ++f) {
                    SCOPED_TRACE(f);
                    // The follow step first runs in the update of frame 1, after that frame's
                    // sprite, so the parent's position shows from frame 2 on.
                    const bool placed = parent && f >= 2;
                    const int since = f % 2 == 0 ? 1 : 2;
                    EXPECT_EQ(shown[f].x, (placed ? 0x1040 : kFireX) >> 6);
                    // For frame 3 with a parent this is 0x0880 - 0x20 = 0x0860, pixel 33. Without
                    // one it is 0x1800 - 0x40, since frames 0 to 3 have each taken a shift.
                    EXPECT_EQ(shown[f].y, (placed ? 0x0880 - 0x10 * since : kFireY - 0x10 * (f + 1)) >> 6);
                }
                // Frame 10: the processor's first move with the velocity restored on frame 9.
                const int16_t vx = (int16_t)(saved >> 16), vy = (int16_t)saved;
                // The record's position at the end of frame 9. With a parent the release update
                // has just placed it again, so no shift is left in y; alone it carries the ten
                // shifts of frames 0 to 9.
                const uint16_t x9 = parent ? 0x1040 : kFireX, y9 = parent ? 0x0880 : kFireY - 0x10 * 10;
                // The sum is cut to 16 bits before the shift, so a negative velocity wraps as it
                // does in the record's word.
                EXPECT_EQ(shown[10].x, (uint16_t)(x9 + vx) >> 6);
                EXPECT_EQ(shown[10].y, (uint16_t)(y9 + vy - 0x10) >> 6);
            }
        }
    }
}

// With the bit set, frame 1 is skipped and frame 2 is the first to work. Code 0x7160 therefore
// shows on frames 1 and 2, and the release moves from frame 9 to frame 10.
TEST(BulletHeld, WithTheParityBitSetEveryWorkingFrameComesOneLater) {
    for (const Set& set : {kSetA, kSetB}) {
        for (const uint32_t type : {24u, 25u}) {
            SCOPED_TRACE(testing::Message() << set.name << " type " << type);
            fixtures(set);
            const uint32_t rec = fire(type, true, true);
            const std::vector<uint16_t>& want = type == 24 ? kT24Codes : kT25Codes;
            std::vector<uint16_t> later = {0, 0x7160};
            // The rest of the sequence follows one frame late, and its last entry is dropped to
            // keep the length at 20.
            for (size_t f = 1; f + 1 < want.size(); ++f) later.push_back(want[f]);
            std::vector<uint16_t> got;
            for (int f = 0; f < 20; ++f) {
                got.push_back(codes(frames_of(set, 1))[0]);
                EXPECT_EQ(vxm_rig_r8(rec + R::hold_flags), f < 10 ? 0x5Au : 0u) << f;
            }
            EXPECT_EQ(got, later);
        }
    }
}

// Type 26 takes its working frames from the shared frame count and not from a bit in its record.
// The code rises by 1 up to 0x7171 and by 4 after that; 0x7195 goes back to 0x7179, which leaves
// out the codes of the held stages.
TEST(BulletHeld, TypeTwentySixGrowsInTwoHeldStagesOnEvenFrames) {
    // Frame f shows the code of the update of frame f - 1; w_frame_count is f.
    const std::vector<uint16_t> want = {
        0,      0x716D, 0x716D, 0x716E, 0x716E, 0x716F, 0x716F, 0x7170, 0x7170, 0x7171, 0x7171,
        0x7175, 0x7175, 0x7179, 0x7179, 0x717D, 0x717D, 0x7181, 0x7181, 0x7185, 0x7185, 0x7189,
        0x7189, 0x718D, 0x718D, 0x7191, 0x7191, 0x7195, 0x7195, 0x7179, 0x7179, 0x717D};
    for (const Set& set : {kSetA, kSetB}) {
        SCOPED_TRACE(set.name);
        fixtures(set);
        const uint32_t rec = fire(26, true);
        std::vector<Shown> shown;
        uint32_t saved = 0;
        for (size_t f = 0; f < want.size(); ++f) {
            // Fired on frame 1, its first run falls on an odd count, so both bullets take their
            // first step on frame 2. A working frame counted from each bullet's own fire would
            // keep them one frame apart.
            if (f == 1) fire(26, true, false, 1);   // a second one, a frame later
            shown.push_back(frames_of(set, 1)[0]);
            if (f == 0) saved = vxm_rig_r32(rec + R::saved_vel);
            const uint8_t stage = vxm_rig_r8(rec + R::hold_flags);
            // The stage changes on the update of frame 8, which leaves 0x7171, and again on frame
            // 12, which leaves 0x7179 and restores the velocity.
            EXPECT_EQ(stage, f < 8 ? 1u : f < 12 ? 2u : 4u) << f;
            EXPECT_EQ(vxm_rig_r32(rec + R::vel_x), f < 12 ? 0u : saved) << f;
            // The two step together from the first even frame on.
            if (f >= 2) {
                EXPECT_EQ(vxm_rig_r16(rec + 64 + R::code), vxm_rig_r16(rec + R::code)) << f;
                EXPECT_EQ(vxm_rig_r8(rec + 64 + R::hold_flags), stage) << f;
            }
        }
        EXPECT_EQ(codes(shown), want);
        // Small through frame 8 (0x716D never large), then 32 x 32 centred: x - 16 pixels.
        EXPECT_EQ(shown[8].size, 0x0101u);
        // The size and offsets written by the update of frame 8 show on frame 9. An offset of
        // 0xFC00 is -0x0400, or 16 pixels, which moves x from pixel 65 to 49. The last check reads
        // both offsets as one long.
        EXPECT_EQ(shown[8].x, 0x1040 >> 6);
        EXPECT_EQ(shown[9].size, 0x0202u);
        EXPECT_EQ(shown[9].x, (0x1040 - 0x0400) >> 6);
        EXPECT_EQ(vxm_rig_r32(rec + R::off_x), 0xFC00FC00u);
    }
}

// Set B draws this type already on the frame of the fire, so there is no leading 0. After one
// frame each of 0x7199 and 0x719C come the sixteen flight codes 0x719D to 0x71AC, two frames each,
// and k = 16 wraps to 0x719D.
TEST(BulletHeld, TypeTwentySevenFliesAtOnceInSetB) {
    fixtures(kSetB);
    const uint32_t rec = fire(27, false);
    const std::vector<Shown> shown = frames_of(kSetB, 36);
    std::vector<uint16_t> want = {0x7199, 0x719C};
    for (int k = 0; k < 17; ++k) want.insert(want.end(), 2, (uint16_t)(0x719D + k % 16));
    EXPECT_EQ(codes(shown), want);
    // It moves from frame 1 with the velocity of its first run.
    const uint32_t vel = vxm_rig_r32(rec + R::vel_x);
    ASSERT_NE(vel, 0u);
    EXPECT_EQ(shown[1].x, (uint16_t)(kFireX + (int16_t)(vel >> 16)) >> 6);
}

// Set A charges through 0x7199 to 0x719C on frames 1, 3 and 5 and releases on frame 7. The phase
// of 3 is read once, there, making the first flight code 0x71A0, and goes to 4; the rest of the
// flight leaves it alone.
TEST(BulletHeld, TypeTwentySevenIsHeldInSetAAndReleasedAtAStaggeredCode) {
    for (const bool parent : {true, false}) {
        SCOPED_TRACE(parent ? "parent" : "alone");
        fixtures(kSetA);
        vxm_rig_w16(w_bullet_release_phase, 3);
        const uint32_t rec = fire(27, parent);
        std::vector<uint16_t> got;
        for (int f = 0; f < 38; ++f) {
            got.push_back(codes(frames_of(kSetA, 1))[0]);
            // The release leaves bit 1 set here, where types 24 and 25 end with 0.
            EXPECT_EQ(vxm_rig_r8(rec + R::hold_flags), f < 7 ? 0x5Au : 2u) << f;
            EXPECT_EQ(vxm_rig_r16(w_bullet_release_phase), f < 7 ? 3u : 4u) << f;
            if (f < 7) {
                EXPECT_EQ(vxm_rig_r32(rec + R::vel_x), 0u) << f;
            }
            if (parent && f >= 1 && f < 7) {
                EXPECT_EQ(vxm_rig_r16(rec + R::x), 0x1040u) << f;
            }
        }
        // 0x7199 one frame, 0x719A-0x719C two each, then 0x719D + 3 on: 0x71AC is followed
        // by 0x719D, never by 0x719D + 3.
        std::vector<uint16_t> want = {0, 0x7199, 0x719A, 0x719A, 0x719B, 0x719B, 0x719C, 0x719C};
        // Fifteen pairs, k from 3 to 17. At k = 16 the code is 0x719D again, so a loop that went
        // back to the staggered code would fail on that pair.
        for (int k = 3; want.size() < 38; ++k) want.insert(want.end(), 2, (uint16_t)(0x719D + k % 16));
        EXPECT_EQ(got, want);
    }
}

TEST(BulletHeld, ReleasePhaseStepsThroughEightOffsetsAndTheAreaClearZeroesIt) {
    fixtures(kSetA);
    // Builds a bullet one update short of its release: held, on the last charge code 0x719C, past
    // its first run, and with the handler given directly. The next working update must then read
    // the phase.
    auto release = [](uint32_t n) {
        const uint32_t rec = vxm_bullet_put(n, {.status = 0x8000, .code = 0x719C, .x = 0x2000, .y = 0x1800,
                                                .handler = 0x0523C4});
        vxm_rig_w8(rec + R::hold_flags, 0x08);
        return rec;
    };
    // Nine in a row.
    for (uint32_t k = 0; k < 9; ++k) {
        const uint32_t rec = release(BULLET_RECORDS_A - 1);
        // Entered directly, the routine needs the walk's registers from the caller: A6 on the
        // record and D7 at the records still to come. With D7 = 0 the walk ends after this one.
        CPU.a[6] = rec;
        CPU.d[7] = 0;
        ASSERT_EQ(vxm_bullet_frame(0x0523C4).code, 0);
        // The ninth release, k = 8, finds the phase back at 0 and gives 0x719D again.
        EXPECT_EQ(vxm_rig_r16(rec + R::code), 0x719D + k % 8) << k;
        EXPECT_EQ(vxm_rig_r16(w_bullet_release_phase), (k + 1) % 8) << k;
    }
    // Two in one frame: consecutive offsets in record order, across the wrap.
    vxm_rig_w16(w_bullet_release_phase, 7);
    // Record 3 takes offset 7, code 0x71A4, and wraps the phase to 0; record 4 takes offset 0 and
    // leaves it at 1. The final 1 also shows that no other bullet in the walk stepped it.
    const uint32_t r0 = release(3), r1 = release(4);
    ASSERT_EQ(vxm_bullet_frame(PROCESS_A).code, 0);
    EXPECT_EQ(vxm_rig_r16(r0 + R::code), 0x719D + 7);
    EXPECT_EQ(vxm_rig_r16(r1 + R::code), 0x719D + 0);
    EXPECT_EQ(vxm_rig_r16(w_bullet_release_phase), 1u);
    // A flight reset gives 0x719D whatever the phase.
    const uint32_t flying = vxm_bullet_put(5, {.status = 0x8000, .code = 0x71AC, .x = 0x2000, .y = 0x1800,
                                               .handler = 0x0523C4});
    vxm_rig_w8(flying + R::hold_flags, 0x02);
    ASSERT_EQ(vxm_bullet_frame(PROCESS_A).code, 0);
    EXPECT_EQ(vxm_rig_r16(flying + R::code), 0x719Du);
    // The game-area clear zeroes the phase: the next release starts at 0x719D.
    vxm_rig_w16(w_bullet_release_phase, 5);
    // Without the clear, the phase of 5 would make the next release start at 0x71A2.
    ASSERT_EQ(vxm_rig_call(0x058238), 0);
    EXPECT_EQ(vxm_rig_r16(w_bullet_release_phase), 0u);
    const uint32_t after = release(0);
    ASSERT_EQ(vxm_bullet_frame(PROCESS_A).code, 0);
    EXPECT_EQ(vxm_rig_r16(after + R::code), 0x719Du);
}

TEST(BulletHeld, TheFollowStepIsOneLongAdditionAndReadsTheParentOnWorkingFramesOnly) {
    // The carry out of y passes into x: (0x1000, 0xFF00) + (0x0010, 0x0200) gives
    // (0x1011, 0x0100), where the allocators' word-by-word placement gives (0x1010, 0x0100).
    for (const uint32_t entry : {0x056102u, 0x0521F8u, 0x056180u, 0x052274u, 0x05620Au, 0x0522F6u, 0x0523C4u}) {
        // The routines of types 24 to 26 in both sets, and of type 27 in set A only, because set
        // B's type 27 is never held.
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        fixtures(entry < 0x055000 ? kSetA : kSetB);
        const uint32_t parent = vxm_bullet_put(kParentRecord, {.status = 0, .x = 0x1000, .y = 0xFF00});
        const bool t26 = entry == 0x05620A || entry == 0x0522F6;
        // Type 26 needs its own starting state: code 0x716D and stage 1, where the others are held
        // by bit 3.
        const uint32_t rec = vxm_bullet_put(7, {.status = 0x8000, .code = (uint16_t)(t26 ? 0x716D : 0x7160), .x = 0x2000,
                                                .y = 0x1800, .parent = parent, .parent_offset = 0x00100200});
        vxm_rig_w8(rec + R::hold_flags, t26 ? 1 : 8);
        CPU.a[6] = rec;
        CPU.d[7] = 3;
        const VxmBulletCost c = vxm_bullet_cost_of(entry);   // leaves the state as it was
        ASSERT_EQ(c.code, 0);
        // The registers are loaded again for the second run, this time with D7 = 0 so that the
        // walk ends at this record. As longs, 0x1000FF00 + 0x00100200 = 0x10110100.
        CPU.a[6] = rec;
        CPU.d[7] = 0;
        ASSERT_EQ(vxm_bullet_frame(entry).code, 0);
        EXPECT_EQ(vxm_rig_r32(rec + R::x), 0x10110100u);
    }

    // Through the processor: a parent that moves is followed on working frames only.
    for (const Set& set : {kSetA, kSetB}) {
        SCOPED_TRACE(set.name);
        fixtures(set);
        const uint32_t rec = fire(24, true);
        frames_of(set, 2);                        // fire, then working frame 1
        EXPECT_EQ(vxm_rig_r16(rec + R::x), 0x1040u);
        // The move comes just before a skipped frame, so x must stay at 0x1040 for one frame and
        // then go to 0x1100 + 0x0040 = 0x1140.
        vxm_rig_w16(parent_record() + R::x, 0x1100);
        frames_of(set, 1);                        // frame 2 skips: the parent is not read
        EXPECT_EQ(vxm_rig_r16(rec + R::x), 0x1040u);
        frames_of(set, 1);                        // frame 3 works
        EXPECT_EQ(vxm_rig_r16(rec + R::x), 0x1140u);
    }
}

// The processor tests the position before it calls the bullet's routine. The update on frame 1 can
// therefore place the bullet outside the window and leave it in use; the next frame frees it, and
// the unchanged code shows that the routine did not run again.
TEST(BulletHeld, AHeldBulletPlacedOffScreenIsFreedBeforeItsNextUpdate) {
    for (const Set& set : {kSetA, kSetB}) {
        for (const uint32_t type : {24u, 25u, 26u}) {
            SCOPED_TRACE(testing::Message() << set.name << " type " << type);
            fixtures(set);
            vxm_bullet_put(kParentRecord, {.status = 0, .x = 0x4F80, .y = 0x1000});
            const uint32_t rec = fire(type, true);
            vxm_rig_w32(rec + R::parent_offset, 0x01000000);   // 0x5080: outside the window
            // Type 26 works on even counts: starting from 1, the first run sees 1 and the next
            // frame sees 2.
            vxm_rig_w16(w_frame_count, type == 26 ? 1 : 0);     // the placing update on frame 1
            frames_of(set, 2);
            EXPECT_EQ(vxm_rig_r16(rec + R::x), 0x5080u);
            EXPECT_NE(vxm_rig_r16(rec), 0u);
            const uint16_t code = (uint16_t)vxm_rig_r16(rec + R::code);
            frames_of(set, 1);
            EXPECT_EQ(vxm_rig_r16(rec), 0u);
            EXPECT_EQ(vxm_rig_r16(rec + R::x), 0xFFFFu);
            EXPECT_EQ(vxm_rig_r16(rec + R::code), code);
        }
    }
}

namespace {

// One record's state for a path.
struct PathState {
    uint16_t status;   // 0x8000, or 0x8800 with the parity bit (a skipping update)
    // Bit 3 for a held bullet of types 24, 25 and 27; the stage 1, 2 or 4 for type 26; bit 1 for
    // set A's type 27 in flight.
    uint8_t hold;
    uint16_t code;
    bool parent;
    // Type 26 skips when this is odd. The other types skip by the parity bit in status.
    uint16_t frame_count;
};
constexpr PathState kSkip = {0x8800, 8, 0x7160, true, 0};

// The status carries neither a type nor the first-run bit, because the tests enter the routine by
// its address. The fixture must be loaded before this call, since it would clear the record and
// the frame count.
uint32_t put_path(const PathState& s, uint32_t n) {
    const uint32_t rec = vxm_bullet_put(n, {.status = s.status, .code = s.code, .x = 0x2000, .y = 0x1800,
                                            .parent = s.parent ? parent_record() : 0,
                                            .parent_offset = s.parent ? kOffset : 0});
    vxm_rig_w8(rec + R::hold_flags, s.hold);
    vxm_rig_w32(rec + R::saved_vel, 0x00200008);
    vxm_rig_w16(w_frame_count, s.frame_count);
    return rec;
}

}  // namespace

// Measures each path alone, once with the walk going on and once on the last record. The figures
// can be checked against each other: a parent adds 52 cycles, as in 184 against 132, but 104 to
// type 26's hand-over, as in 430 against 326.
TEST(BulletHeld, PathCostsAndCheckPoints) {
    struct Path {
        const char* what;
        uint32_t entry;
        PathState s;
        uint64_t cycles;   // the walk going on
        // A routine can have more than one DBRA that continues the walk, so the address also shows
        // which exit a path took: set B's type 24 leaves flight at 0x056120 and the held path at
        // 0x056154.
        uint32_t dbra;
    };
    const Path paths[] = {
        // Type 24, both sets alike.
        {"B24 skip", 0x056102, kSkip, 44, 0x056154},
        {"B24 flight", 0x056102, {0x8000, 0, 0x7165, false, 0}, 104, 0x056120},
        {"B24 flight reset", 0x056102, {0x8000, 0, 0x7168, false, 0}, 114, 0x056120},
        {"B24 held", 0x056102, {0x8000, 8, 0x7160, true, 0}, 184, 0x056154},
        {"B24 held release", 0x056102, {0x8000, 8, 0x7164, true, 0}, 226, 0x056154},
        {"B24 alone", 0x056102, {0x8000, 8, 0x7160, false, 0}, 132, 0x056154},
        {"B24 alone release", 0x056102, {0x8000, 8, 0x7164, false, 0}, 174, 0x056154},
        {"A24 skip", 0x0521F8, kSkip, 44, 0x05224A},
        {"A24 flight", 0x0521F8, {0x8000, 0, 0x7165, false, 0}, 104, 0x052216},
        {"A24 flight reset", 0x0521F8, {0x8000, 0, 0x7168, false, 0}, 114, 0x052216},
        {"A24 held", 0x0521F8, {0x8000, 8, 0x7160, true, 0}, 184, 0x05224A},
        {"A24 held release", 0x0521F8, {0x8000, 8, 0x7164, true, 0}, 226, 0x05224A},
        {"A24 alone", 0x0521F8, {0x8000, 8, 0x7160, false, 0}, 132, 0x05224A},
        {"A24 alone release", 0x0521F8, {0x8000, 8, 0x7164, false, 0}, 174, 0x05224A},
        // Type 25.
        {"B25 skip", 0x056180, kSkip, 44, 0x0561DE},
        {"B25 flight", 0x056180, {0x8000, 0, 0x7169, false, 0}, 104, 0x05619E},
        {"B25 flight reset", 0x056180, {0x8000, 0, 0x716C, false, 0}, 114, 0x05619E},
        {"B25 held", 0x056180, {0x8000, 8, 0x7160, true, 0}, 184, 0x0561D4},
        {"B25 held release", 0x056180, {0x8000, 8, 0x7164, true, 0}, 238, 0x0561D4},
        {"B25 alone", 0x056180, {0x8000, 8, 0x7160, false, 0}, 132, 0x0561D4},
        {"B25 alone release", 0x056180, {0x8000, 8, 0x7164, false, 0}, 186, 0x0561D4},
        {"A25 skip", 0x052274, kSkip, 44, 0x0522CC},
        {"A25 flight", 0x052274, {0x8000, 0, 0x7169, false, 0}, 104, 0x052292},
        {"A25 flight reset", 0x052274, {0x8000, 0, 0x716C, false, 0}, 114, 0x052292},
        {"A25 held", 0x052274, {0x8000, 8, 0x7160, true, 0}, 184, 0x0522CC},
        {"A25 held release", 0x052274, {0x8000, 8, 0x7164, true, 0}, 242, 0x0522CC},
        {"A25 alone", 0x052274, {0x8000, 8, 0x7160, false, 0}, 132, 0x0522CC},
        {"A25 alone release", 0x052274, {0x8000, 8, 0x7164, false, 0}, 190, 0x0522CC},
        // Type 26.
        {"B26 odd", 0x05620A, {0x8000, 1, 0x716D, true, 1}, 48, 0x0562A8},
        {"B26 stage 1", 0x05620A, {0x8000, 1, 0x716D, true, 0}, 246, 0x0562A8},
        {"B26 hand-over", 0x05620A, {0x8000, 1, 0x7170, true, 0}, 430, 0x0562A8},
        {"B26 stage 2", 0x05620A, {0x8000, 2, 0x7171, true, 0}, 246, 0x0562A8},
        {"B26 release", 0x05620A, {0x8000, 2, 0x7175, true, 0}, 340, 0x0562A8},
        {"B26 stage 3", 0x05620A, {0x8000, 4, 0x7179, true, 0}, 168, 0x0562A8},
        {"B26 stage 3 reset", 0x05620A, {0x8000, 4, 0x7195, true, 0}, 178, 0x0562A8},
        {"B26 stage 1 alone", 0x05620A, {0x8000, 1, 0x716D, false, 0}, 194, 0x0562A8},
        {"B26 hand-over alone", 0x05620A, {0x8000, 1, 0x7170, false, 0}, 326, 0x0562A8},
        {"B26 release alone", 0x05620A, {0x8000, 2, 0x7175, false, 0}, 288, 0x0562A8},
        {"A26 odd", 0x0522F6, {0x8000, 1, 0x716D, true, 1}, 48, 0x05239A},
        {"A26 stage 1", 0x0522F6, {0x8000, 1, 0x716D, true, 0}, 246, 0x05239A},
        {"A26 hand-over", 0x0522F6, {0x8000, 1, 0x7170, true, 0}, 434, 0x05239A},
        {"A26 stage 2", 0x0522F6, {0x8000, 2, 0x7171, true, 0}, 246, 0x05239A},
        {"A26 release", 0x0522F6, {0x8000, 2, 0x7175, true, 0}, 344, 0x05239A},
        {"A26 stage 3", 0x0522F6, {0x8000, 4, 0x7179, true, 0}, 168, 0x05239A},
        {"A26 stage 3 reset", 0x0522F6, {0x8000, 4, 0x7195, true, 0}, 182, 0x05239A},
        {"A26 stage 2 alone", 0x0522F6, {0x8000, 2, 0x7171, false, 0}, 194, 0x05239A},
        {"A26 hand-over alone", 0x0522F6, {0x8000, 1, 0x7170, false, 0}, 330, 0x05239A},
        // Type 27.
        {"B27 skip", 0x0562CE, kSkip, 44, 0x0562F0},
        {"B27", 0x0562CE, {0x8000, 0, 0x719D, false, 0}, 84, 0x0562E6},
        {"B27 reset", 0x0562CE, {0x8000, 0, 0x71AC, false, 0}, 94, 0x0562E6},
        {"A27 skip", 0x0523C4, kSkip, 44, 0x052438},
        {"A27 flight", 0x0523C4, {0x8000, 2, 0x719D, false, 0}, 128, 0x0523EA},
        {"A27 flight reset", 0x0523C4, {0x8000, 2, 0x71AC, false, 0}, 138, 0x0523EA},
        {"A27 bit 1 clear", 0x0523C4, {0x8000, 0, 0x719D, false, 0}, 88, 0x0523EA},
        {"A27 held", 0x0523C4, {0x8000, 8, 0x7199, true, 0}, 184, 0x052438},
        {"A27 held release", 0x0523C4, {0x8000, 8, 0x719C, true, 0}, 302, 0x052438},
        {"A27 alone", 0x0523C4, {0x8000, 8, 0x7199, false, 0}, 132, 0x052438},
        {"A27 alone release", 0x0523C4, {0x8000, 8, 0x719C, false, 0}, 250, 0x052438},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        for (const bool last : {false, true}) {
            fixtures(kSetB);
            CPU.a[6] = put_path(p.s, 7);
            // DBRA counts in the low word only; the high word is there to be carried along. A
            // count of 3 continues the walk and 0 ends it.
            CPU.d[7] = last ? 0x12340000 : 0x12340003;
            const VxmBulletCost c = vxm_bullet_cost_of(p.entry);
            vxm_bullet_walk_reset();
            ASSERT_EQ(c.code, 0);
            // The last record costs 20 more: a DBRA that runs out takes 14 cycles instead of 10,
            // and the RTS takes 16.
            EXPECT_EQ(c.cycles, p.cycles + (last ? 20 : 0));
            // The check point sits on the branch back to the next record, so a walk that ends here
            // passes none and loop_pc stays 0.
            EXPECT_EQ(c.check_points, last ? 0u : 1u);
            EXPECT_EQ(c.loop_pc, last ? 0 : p.dbra);
        }
    }
}

// Fixes the exact D0 and A0 each path leaves, as the two sets differ here: set B's type 26 ends
// with A0 in the record, set A's with A0 on the parent or untouched. A path with no parent leaves
// the parent's 0 in D0.
TEST(BulletHeld, TheRegistersAreLeftAsStated) {
    constexpr uint32_t kD0 = 0xABCD0000, kA0 = 0x00A00000, kPlaced = 0x10400880;   // parent + offset
    const uint32_t parent = parent_record();
    struct Case {
        const char* what;
        uint32_t entry;
        PathState s;
        // 1 is only a marker, replaced by the real address in the check, because the record is not
        // known when the table is built.
        uint32_t d0, a0;   // 1 in a0: the record + 4
        uint16_t code_after;
    };
    const Case cases[] = {
        {"B24 skip", 0x056102, kSkip, 3, kA0, 0x7160},
        {"B24 flight", 0x056102, {0x8000, 0, 0x7168, false, 0}, 3, kA0, 0x7165},
        {"B24 held", 0x056102, {0x8000, 8, 0x7160, true, 0}, kPlaced, parent, 0x7161},
        {"B24 alone", 0x056102, {0x8000, 8, 0x7164, false, 0}, 0, kA0, 0x7165},
        {"A24 held", 0x0521F8, {0x8000, 8, 0x7164, true, 0}, kPlaced, parent, 0x7165},
        {"B25 skip", 0x056180, kSkip, 3, kA0, 0x7160},
        {"B25 held release", 0x056180, {0x8000, 8, 0x7164, true, 0}, kPlaced, parent, 0x7169},
        {"A25 flight reset", 0x052274, {0x8000, 0, 0x716C, false, 0}, 3, kA0, 0x7169},
        {"A25 alone release", 0x052274, {0x8000, 8, 0x7164, false, 0}, 0, kA0, 0x7169},
        {"B26 odd", 0x05620A, {0x8000, 1, 0x716D, true, 1}, kD0, kA0, 0x716D},
        {"B26 stage 3", 0x05620A, {0x8000, 4, 0x7179, true, 0}, kD0, 1, 0x717D},
        {"B26 stage 1", 0x05620A, {0x8000, 1, 0x716D, true, 0}, kPlaced, 1, 0x716E},
        {"B26 stage 2 alone", 0x05620A, {0x8000, 2, 0x7171, false, 0}, 0, 1, 0x7175},
        {"A26 odd", 0x0522F6, {0x8000, 1, 0x716D, true, 3}, 1, kA0, 0x716D},
        {"A26 stage 3", 0x0522F6, {0x8000, 4, 0x7195, true, 0}, 0, kA0, 0x7179},
        {"A26 hand-over", 0x0522F6, {0x8000, 1, 0x7170, true, 0}, kPlaced, parent, 0x7171},
        {"A26 release alone", 0x0522F6, {0x8000, 2, 0x7175, false, 0}, 0, kA0, 0x7179},
        {"B27", 0x0562CE, {0x8000, 0, 0x71AC, false, 0}, 3, kA0, 0x719D},
        {"A27 bit 1 clear", 0x0523C4, {0x8000, 0, 0x719D, false, 0}, 3, kA0, 0x719D},
        {"A27 held", 0x0523C4, {0x8000, 8, 0x7199, true, 0}, kPlaced, parent, 0x719A},
        // The phase 5 before its step, in D0's low word over the placed position's x.
        {"A27 held release", 0x0523C4, {0x8000, 8, 0x719C, true, 0}, 0x10400005, parent, 0x719D + 5},
        {"A27 alone release", 0x0523C4, {0x8000, 8, 0x719C, false, 0}, 5, kA0, 0x719D + 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        fixtures(kSetB);
        // Nonzero, so the phase can be seen both in the code, 0x719D + 5 = 0x71A2, and in D0's low
        // word.
        vxm_rig_w16(w_bullet_release_phase, 5);
        const uint32_t rec = put_path(k.s, BULLET_RECORDS_A - 1);
        // A different value in each register, so an exchange of two shows as well as a change to
        // one.
        for (int i = 0; i < 6; ++i) CPU.d[i] = kD0 + (uint32_t)i;
        CPU.a[0] = kA0;
        for (int i = 1; i < 6; ++i) CPU.a[i] = 0x00A00000u + 0x10000u * (uint32_t)i;
        CPU.a[6] = rec;
        CPU.d[6] = 0x66660000;
        CPU.d[7] = 0x77770000;
        ASSERT_EQ(vxm_bullet_frame(k.entry).code, 0);
        EXPECT_EQ(vxm_rig_r16(rec + R::code), k.code_after);
        EXPECT_EQ(CPU.d[0], k.d0);
        EXPECT_EQ(CPU.a[0], k.a0 == 1 ? rec + R::code : k.a0);
        // The last record walked: the walk ends with RTS and D7.w = 0xFFFF.
        EXPECT_EQ(CPU.a[6], rec + 64);
        // DBRA takes the low word from 0 to 0xFFFF and leaves the high word as it was.
        EXPECT_EQ(CPU.d[7], 0x7777FFFFu);
        EXPECT_EQ(CPU.d[6], 0x66660000u);
        for (int i = 1; i < 6; ++i) {
            EXPECT_EQ(CPU.d[i], kD0 + (uint32_t)i) << "D" << i;
            EXPECT_EQ(CPU.a[i], 0x00A00000u + 0x10000u * (uint32_t)i) << "A" << i;
        }
    }
}

// Puts the bullet in the last record of each set's real walk, where its routine's own loop end has
// to return to the processor's caller. An end missed by one record would leave A6 somewhere other
// than just past this record.
TEST(BulletHeld, TheBulletInTheLastRecordWalkedEndsTheWalk) {
    for (const Set& set : {kSetA, kSetB}) {
        for (const uint32_t type : {24u, 25u, 26u, 27u}) {
            SCOPED_TRACE(testing::Message() << set.name << " type " << type);
            fixtures(set);
            const uint32_t rec = fire(type, true, false, set.records - 1);
            // A leftover value that the processor has to replace with its own record count before
            // it walks.
            CPU.d[7] = 0x12345678;
            frames_of(set, 3);
            EXPECT_EQ(CPU.d[7] & 0xFFFF, 0xFFFFu);
            EXPECT_EQ(CPU.a[6], rec + 64);
            // Fire, a working frame, a skipping one (type 26: frame counts 0, 1, 2).
            const bool b = set.records == BULLET_RECORDS;
            // Only one of the two frames after the fire is a working one, so each code has moved
            // one step: 0x7160 to 0x7161, 0x716D to 0x716E, and 0x7199 to 0x719A in set A. Set B's
            // type 27 goes from 0x719C to 0x719D.
            const uint32_t want = type == 26 ? 0x716E : type == 27 ? (b ? 0x719D : 0x719A) : 0x7161;
            EXPECT_EQ(vxm_rig_r16(rec + R::code), want);
        }
    }
}
