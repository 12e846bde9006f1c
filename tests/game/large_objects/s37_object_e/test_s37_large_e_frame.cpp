// Large object E's frame after its start, in whole frames through the generic object
// task: the position history and the follow state of the body, the placement and the
// catch-up, the undulation and the body's frames; the arm's way out, its salvos and way
// back; the side pods' release, escorts, doom and wrecks; the core's rear fan, countdown,
// salvo and the hand-over to the pattern run.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "support/image/game_romset_large_e.h"
#include "support/program_rom.h"
#include "vxm_board.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// kPodHits, kDestroy, kWreck and kCharge are the same addresses that the direct tests call as
// kEntry1, kEntry3, kPiece and kTied; here they are reached from whole frames.
constexpr uint32_t kVelocity = 0x059980, kAddObj = 0x05A7B0, kDirPoint = 0x059C58, kRandom = 0x057C84,
                   kFire = 0x050F94, kFireMode = 0x050EB4, kFireFast = 0x050F58, kTrailFind = 0x0507E2,
                   kTaskStart = 0x0581A8, kDestroy = 0x035796, kPodHits = 0x035752, kWreck = 0x03571E,
                   kExplodeStep = 0x053D28, kScoreAward = 0x044094, kCharge = 0x035E76, kPosMax = 0x0358D0;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
void w8(uint32_t a, uint32_t v) { vxm_rig_w8(a, v); }
void w16(uint32_t a, uint32_t v) { vxm_rig_w16(a, v); }
void w32(uint32_t a, uint32_t v) { vxm_rig_w32(a, v); }
constexpr int kSlot = 9;
uint32_t task() { return enemy_record(kSlot); }
uint32_t head() { return enemy_part(kSlot, 0); }
uint32_t part(int n) { return enemy_part(kSlot, n); }
// The offsets run on from the head through the 32-byte parts, so block(412) is byte 28 of part 12
// and block(472) is byte 24 of part 14. State of the whole object is kept in such spare bytes of
// unrelated parts.
uint32_t block(uint32_t offset) { return head() + offset; }
// E in slot 9 (see enemy_large_e), its init run.
void large_e_begin(bool pool_a = false, const std::vector<uint8_t>& script = {}) {
    enemy_begin();
    ASSERT_EQ(enemy_large_e(kSlot, pool_a, script), 0);
}
// One whole frame of E's main; it must end without a stop.
EnemyPass frame() {
    const EnemyPass p = enemy_pass(kSlot);
    EXPECT_EQ(p.stop, 0) << std::hex << vxm_untraced_target;
    return p;
}

// Newest first: entry 0 takes the head's position of the current frame, and each later entry takes
// what the one before it held.
constexpr uint32_t kHistory[12] = {48, 52, 56, 80, 84, 88, 112, 116, 120, 144, 148, 152};

// E in attack state 2 with the bullets held: the core goes straight to the tail, the arm
// stays in, the outer pods stand parked; what a case looks at is left to it.
void quiet() {
    large_e_begin();
    w16(task() + 50, 2);
    // The hold silences the bullets of the arm and the core as well as the escorts, so a test that
    // wants any of them has to clear this word after calling quiet().
    w16(w_bullet_hold, 1);
    w16(block(434), 0xFFFE);
    w16(block(438), 0xFFFE);
}

std::vector<uint32_t> d1_of(const std::vector<VxmRigCall>& calls) {
    std::vector<uint32_t> out;
    for (const VxmRigCall& c : calls) out.push_back(c.d[1] & 0xFFFF);
    return out;
}

}  // namespace

// ---- the body ---------------------------------------------------------------------

TEST(LargeObjectEBody, TheHistoryShiftsAndTheScrollMovesTheOlderSteps) {
    quiet();
    // Each entry gets its own x and y, so an entry that was skipped or shifted twice cannot pass
    // for the right one.
    for (uint32_t i = 0; i < 12; ++i) w32(block(kHistory[i]), 0x01000100u * (i + 1));
    w16(task() + 36, 0x0500);
    enemy_view(0, 0x0010);
    frame();
    // The newest step takes the head, whose y the object task has already moved.
    const uint32_t pos = r32(head() + 6);
    EXPECT_EQ(r32(block(48)), pos);
    for (uint32_t i = 1; i < 12; ++i) {
        // Entry 1 expects what entry 0 held, 0x01000100, less the scroll of 0x10 in y alone:
        // 0x010000F0. The subtraction is masked to the low word so that it cannot borrow from x.
        const uint32_t was = 0x01000100u * i;   // the step one newer
        EXPECT_EQ(r32(block(kHistory[i])), (was & 0xFFFF0000u) | ((was - 0x10) & 0xFFFF)) << i;
    }
}

TEST(LargeObjectEBody, ARestingHeadFillsTheHistoryInTwelveFrames) {
    quiet();
    // Forty frames take the head past the end of its movement script. Tests that need a head at
    // rest wait like this first.
    for (int i = 0; i < 40; ++i) frame();   // at a stand
    for (uint32_t i = 0; i < 12; ++i) w32(block(kHistory[i]), 0x11112222);
    for (int i = 0; i < 11; ++i) frame();
    // Eleven shifts have carried the first new position only as far as entry 10, so the oldest
    // entry still holds the seed; the twelfth frame replaces it.
    EXPECT_EQ(r32(block(152)), 0x11112222u);
    frame();
    for (uint32_t i = 0; i < 12; ++i) EXPECT_EQ(r32(block(kHistory[i])), r32(head() + 6)) << i;
}

TEST(LargeObjectEBody, AMoveAlongYLoadsTheFollowIndices) {
    for (bool up : {true, false}) {
        SCOPED_TRACE(up ? "to smaller y" : "to larger y");
        quiet();
        for (int i = 0; i < 40; ++i) frame();
        const uint32_t y = r16(head() + 8);
        // The frame compares the head with this reference y. Moving the reference instead of the
        // head imitates a move: a reference 0x30 above the head's y means that the head came to a
        // smaller y.
        w16(task() + 36, up ? y + 0x30 : y - 0x30);
        w16(task() + 40, 0);
        frame();
        // The displacement is the old y less the new one, so it is positive for a move to smaller
        // y: 0x30, or -0x30 = 0xFFD0 the other way.
        EXPECT_EQ(r16(task() + 38), up ? 0x30u : 0xFFD0u);
        EXPECT_EQ(r8(task() + 40), 20u);
        EXPECT_EQ(r8(task() + 41), 0u);
        for (uint32_t k = 1; k <= 21; ++k)
            EXPECT_EQ(r8(part((int)k) + 31), up ? vxm_test_e_follow_up(k) : vxm_test_e_follow_down(k)) << k;
    }
}

TEST(LargeObjectEBody, TheFirstFrameAtRestStartsTheCatchUp) {
    for (int16_t d : {0x30, -0x30}) {
        SCOPED_TRACE(d);
        quiet();
        for (int i = 0; i < 40; ++i) frame();
        // With the reference equal to the head's y there is no move in this frame. The
        // displacement and the 0x1400 below, count 20 and flag 0, are what a preceding frame of
        // movement would have left.
        w16(task() + 36, r16(head() + 8));
        w16(task() + 38, (uint16_t)d);
        w16(task() + 40, 0x1400);
        frame();
        EXPECT_EQ(r8(task() + 41) & 1, 1u);
        // The displacement is scaled by 8 and keeps its sign: 0x30 becomes 0x180. Its sign also
        // decides which of the two index tables is loaded.
        EXPECT_EQ(r16(task() + 38), (uint16_t)(d * 8));
        // 21, less the three parts whose loaded index is 0: the placement of the same frame
        // nudges them and counts them off.
        EXPECT_EQ(r8(task() + 40), 21u - 3);
        // The indices loaded then: the up table for a displacement not negative.
        for (uint32_t k = 1; k <= 21; ++k) {
            const uint32_t want = d > 0 ? vxm_test_e_follow_up(k) : vxm_test_e_follow_down(k);
            const uint32_t now = r8(part((int)k) + 31);
            // The same frame already works on the loaded indices, so three results are valid: the
            // index as loaded, the index after one step of 2, or 0xFF for a part that was loaded
            // with 0 and has been nudged.
            EXPECT_TRUE(now == want || now + 2 == want || (want == 0 && now == 0xFFu)) << k;
        }
    }
}

TEST(LargeObjectEBody, AHeadMovingByItsScriptCancelsTheCatchUp) {
    large_e_begin();   // still moving
    w16(task() + 50, 2);
    w16(w_bullet_hold, 1);
    // Pretends that a catch-up is running while the head still follows its script, which is the
    // combination that must drop the catch-up and load the indices again.
    w8(task() + 40, 5);
    w8(task() + 41, 1);
    const uint32_t y_before = r16(head() + 8);
    frame();
    EXPECT_NE(r16(head() + 8), y_before);   // it moved along y: the second pass loaded the indices
    EXPECT_EQ(r8(task() + 41), 0u);
    EXPECT_EQ(r8(task() + 40), 20u);
}

TEST(LargeObjectEBody, CatchUpCountsDownNudgesAndEnds) {
    quiet();
    for (int i = 0; i < 40; ++i) frame();
    w16(task() + 36, r16(head() + 8));
    w8(task() + 41, 1);
    w8(task() + 40, 21);
    // Index 2 is one step away from 0, so one counting frame brings the parts to 0 and the frame
    // after it nudges them.
    for (int k = 1; k <= 21; ++k) w8(part(k) + 31, 2);
    w8(part(21) + 31, 0xFE);                 // a negative index reads index 0
    w8(part(20) + 1, 0x80);                  // destroyed: keeps its place and index
    const uint32_t kept = r32(part(20) + 6);
    // This word alternates, and the indices step only in frames where it becomes 0. The first
    // frame below therefore steps them and the second one does not.
    w16(task() + 42, 1);                     // 0 in the next frame: the count steps
    frame();
    EXPECT_EQ(r8(part(1) + 31), 0u);
    EXPECT_EQ(r8(part(20) + 31), 2u);
    EXPECT_EQ(r32(part(20) + 6), kept);
    EXPECT_EQ(r32(part(21) + 6) >> 16, r32(head() + VXM_TEST_E_FOLLOW_OFFSETS[0]) >> 16);
    frame();                                  // A5+42 = 1: no count; the parts at 0 are nudged
    const uint32_t at0 = r32(head() + VXM_TEST_E_FOLLOW_OFFSETS[0]);
    // 0xFF marks a part as done: it is nudged once by 16 in y, taken off the count, and from then
    // on placed by index 0 like any negative index.
    EXPECT_EQ(r8(part(1) + 31), 0xFFu);
    EXPECT_EQ(r16(part(1) + 8), ((at0 & 0xFFFF) - 16) & 0xFFFF);
    EXPECT_EQ(r8(task() + 40), 21u - 19);    // parts 1-19; 20 destroyed, 21 negative
    frame();
    // Parts 1 to 19 are done, part 20 is destroyed and part 21 was negative from the start, so
    // nothing stands at index 0 any more and the count rests at 2.
    EXPECT_EQ(r8(task() + 40), 2u);          // stays above 0
}

TEST(LargeObjectEBody, UndulationWhileMoving) {
    struct Case {
        const char* what;
        int destroyed;
        std::vector<uint32_t> dirs;
    };
    // Each direction is the angle 0x70 plus an offset of the part, kept to seven bits: 0x70 + 0x20
    // = 0x90 becomes 0x10. A lost pod drops only its own entry, the seventh for pod 18 and the
    // eighth for pod 19; the others keep their directions.
    const Case cases[] = {
        {"all intact", 0, {0x70, 0x10, 0x30, 0x00, 0x20, 0x40, 0x20, 0x30, 0x50, 0x70}},
        {"pod 18 destroyed", 18, {0x70, 0x10, 0x30, 0x00, 0x20, 0x40, 0x30, 0x50, 0x70}},
        {"pod 19 destroyed", 19, {0x70, 0x10, 0x30, 0x00, 0x20, 0x40, 0x20, 0x50, 0x70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        large_e_begin();
        w16(task() + 50, 2);
        w16(w_bullet_hold, 1);
        w8(block(177), 0x70);
        w16(w_frame_count, 0x0100);   // even: the angle stays
        if (c.destroyed) { w8(part(c.destroyed) + 1, 0x85); w16(block(c.destroyed == 18 ? 178 : 180), 0); w16(part(c.destroyed) + 16, 99); }
        const EnemyPass p = frame();
        EXPECT_EQ(r16(task() + 44), 1u);
        const std::vector<VxmRigCall> v = enemy_calls(p, kVelocity);
        EXPECT_EQ(d1_of(v), c.dirs);
        for (const VxmRigCall& k : v) EXPECT_EQ(k.d[0], 1u);
        EXPECT_EQ(r8(block(177)), 0x70u);
    }
    // On odd frames the angle moves on by 0x51.
    large_e_begin();
    w16(task() + 50, 2);
    w16(w_bullet_hold, 1);
    w8(block(177), 0x70);
    w16(w_frame_count, 0x0101);
    frame();
    // 0x70 + 0x51 = 0xC1, which becomes 0x41 in seven bits.
    EXPECT_EQ(r8(block(177)), (0x70u + 0x51) & 0x7F);
}

TEST(LargeObjectEBody, DestroyedSidePodsStillWaveButOuterPodsDoNot) {
    large_e_begin();
    w16(task() + 50, 2);
    w16(w_bullet_hold, 1);
    w16(w_frame_count, 0x0100);
    for (int n : {10, 16}) { w8(part(n) + 1, 0x85); w16(part(n) + 16, 99); }
    w16(block(182), 0);
    w16(block(186), 1);   // pod 10 doomed and done
    const uint32_t x10 = r16(part(10) + 6), x16 = r16(part(16) + 6);
    const EnemyPass p = frame();
    // Still the full ten: pod 10 is among the parts that wave whether destroyed or not, and pod 16
    // was not one of the ten to begin with.
    EXPECT_EQ(enemy_calls(p, kVelocity).size(), 10u);
    EXPECT_NE(r16(part(10) + 6), x10);   // placed no more, but waved
    EXPECT_EQ(r16(part(16) + 6), x16);
}

TEST(LargeObjectEBody, BodyFramesStepBySpeedAndDirection) {
    struct Case {
        uint8_t speed, dir;
        int every;
        uint16_t from, to;
    };
    // The frames form a ring of four codes 14 apart, 0x69E3, 0x69F1, 0x69FF and 0x6A0D, walked
    // forwards for directions 0x20 and 0x3F and backwards for 0x00. The interval fits 7 less the
    // speed but not under 2: speed 2 gives 5, and speeds 5 and 9 both give 2.
    const Case cases[] = {
        {0, 0x20, 7, 0x6A0D, 0x69E3}, {2, 0x20, 5, 0x69E3, 0x69F1}, {4, 0x00, 3, 0x69E3, 0x6A0D},
        {5, 0x00, 2, 0x69FF, 0x69F1}, {9, 0x3F, 2, 0x69F1, 0x69FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (int)c.speed << " " << std::hex << (int)c.dir);
        large_e_begin(false, enemy_script_then_stand(c.speed, c.dir, 200, 0x40));
        w16(task() + 50, 2);
        w16(w_bullet_hold, 1);
        w16(part(3) + 4, c.from);
        w16(task() + 34, 0);
        frame();   // the countdown runs out: the first step
        EXPECT_EQ(r16(part(3) + 4), c.to);
        EXPECT_EQ(r16(part(13) + 4), c.to);
        EXPECT_EQ(r16(part(14) + 4), c.to);
        EXPECT_EQ(r16(part(2) + 4), (uint16_t)(c.to + 12));
        int next = 0;
        // Eight frames are enough to see the longest interval, 7. If no step comes, next stays 0
        // and the comparison below fails.
        for (int f = 1; f <= 8 && !next; ++f) {
            frame();
            if (r16(part(3) + 4) != c.to) next = f;
        }
        EXPECT_EQ(next, c.every);
    }
}

TEST(LargeObjectEBody, StandingStopsTheWaveAndTheFramesFreezingOnlyTheFrames) {
    quiet();
    for (int i = 0; i < 40; ++i) frame();
    w16(task() + 34, 0);
    const uint32_t code = r16(part(3) + 4);
    EnemyPass p = frame();
    EXPECT_EQ(enemy_calls(p, kVelocity).size(), 0u);
    EXPECT_EQ(r16(part(3) + 4), code);
    large_e_begin();
    w16(task() + 50, 2);
    w16(w_bullet_hold, 1);
    enemy_motion_freeze(1);
    w16(task() + 34, 0);
    p = frame();
    EXPECT_EQ(r16(task() + 44), 1u);   // the script step does nothing while frozen; its direction stands
    EXPECT_EQ(enemy_calls(p, kVelocity).size(), 10u);
    // The countdown was due but is not even decremented, so the body's frames resume where they
    // stopped, while the ten velocity calls above show that the wave goes on.
    EXPECT_EQ(r16(task() + 34), 0u);
}

TEST(LargeObjectEBody, TheCountdownAndTheDrawnParts) {
    struct Case {
        uint16_t word4, countdown, after;
    };
    // The countdown at 46 runs only while the head's word at 4 is nonzero and the count is not
    // negative. A count of 0 still takes one step to 0xFFFF and then rests there.
    const Case cases[] = {{1, 5, 4}, {0, 5, 5}, {1, 0x8000, 0x8000}, {1, 0, 0xFFFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countdown);
        quiet();
        w16(head() + 4, c.word4);
        w16(task() + 46, c.countdown);
        const EnemyPass p = frame();
        EXPECT_EQ(r16(task() + 46), c.after);
        const std::vector<VxmRigCall> draws = enemy_calls(p, kAddObj);
        ASSERT_GE(draws.size(), 5u);
        for (int n = 0; n < 5; ++n) EXPECT_EQ(draws[(size_t)n].a[6], part(n + 1)) << n;
        // The head carries the position for the other parts but is never passed to the draw
        // routine itself.
        for (const VxmRigCall& d : draws) EXPECT_NE(d.a[6], head());
    }
}

// The follow loop's second pass, the index loads and the placement walk stop at their
// check points: a head moving by its script in the catch-up makes the loop run twice,
// the second pass loads the 21 indices, and the walk places 21 parts.
TEST(LargeObjectEBody, TheLoopsKeepTheirCheckPoints) {
    large_e_begin();   // still moving
    w16(task() + 50, 2);
    w16(w_bullet_hold, 1);
    w8(task() + 40, 5);
    w8(task() + 41, 1);
    const EnemyPass p = frame();
    EXPECT_EQ(enemy_check_points_in(p, 0x0348D6, 0x0348D7).size(), 1u);
    // A loop passes its check point only when it goes round again, so 21 indices, like the 21
    // parts placed by the walk, give 20 passes.
    EXPECT_EQ(enemy_check_points_in(p, 0x034886, 0x034887).size(), 20u);
    EXPECT_EQ(enemy_check_points_in(p, 0x0348BC, 0x0348BD).size(), 0u);
    EXPECT_EQ(enemy_check_points_in(p, 0x034948, 0x034949).size(), 20u);
}

// ---- the arm ----------------------------------------------------------------------

TEST(LargeObjectEArm, OutSalvosBurstsAndBack) {
    quiet();
    w16(w_bullet_hold, 0);
    w16(task() + 50, 1);
    w16(task() + 26, 0x2000);
    enemy_player(0, 0x2000, 0x2000);     // too near for the pods' and the core's fire
    w16(block(432), 9999);                // pods 16/17 waiting
    w16(block(436), 9999);
    w8(block(444), 0);
    w16(block(434), 64);
    w16(block(438), 64);
    const uint32_t x6 = r16(part(6) + 6);
    (void)x6;
    int first_step = 0, at34 = 0, in_frame = 0;
    std::vector<int> salvos;
    std::vector<uint32_t> spreads;
    for (int f = 1; f <= 1200 && !in_frame; ++f) {
        // The index is read before the frame so that the first change can be dated to the frame
        // that made it.
        const uint32_t index = r16(part(6) + 18);
        const EnemyPass p = frame();
        if (f == 1) {
            EXPECT_EQ(r8(part(6) + 16), 95u);
            EXPECT_EQ(r16(part(6) + 18), 70u);
            EXPECT_EQ(r8(part(6) + 1) & 1, 1u);
        }
        if (r16(part(6) + 18) != index && f > 1 && !first_step) first_step = f;
        if (r16(part(6) + 18) == 34 && !at34) at34 = f;
        if (!enemy_calls(p, kFireMode).empty()) salvos.push_back(f);
        if (r16(task() + 50) == 2) in_frame = f;
    }
    // The wait shows 95 after frame 1 and reaches 0 in frame 96. The step comes with the borrow
    // one frame later, so a wait of n lasts n + 1 frames.
    EXPECT_EQ(first_step, 97);
    // From 70 to 34 is 18 steps of 2. The first falls in frame 97 and the other 17 take four
    // frames each: 97 + 68 = 165. The arm then stands at 34 and fires from there.
    EXPECT_EQ(at34, 165);
    ASSERT_GE(salvos.size(), 3u);
    EXPECT_EQ(salvos[0], 166);
    EXPECT_EQ(salvos[1], 191);
    // Two lead-ins 25 frames apart, the bursts' first 25 frames after the second lead-in,
    // then two bursts of 19 salvos 7 frames apart (the template's reload 6).
    ASSERT_EQ(salvos.size(), 2u + 2 * 19);
    // The second burst follows without a pause of its own: the last salvo of the first burst and
    // the first of the second are 7 frames apart like the rest.
    for (size_t i = 2; i < salvos.size(); ++i) EXPECT_EQ(salvos[i] - salvos[i - 1], i == 2 ? 25 : 7) << i;
    EXPECT_EQ(r8(part(6) + 1) & 1, 0u);
    // A negative index means that the arm is fully in. Reaching it also clears the arm's active
    // bit and moves the attack state from 1 to 2, which is what ended the loop.
    EXPECT_LT((int16_t)r16(part(6) + 18), 0);
    EXPECT_EQ(r8(part(6) + 22), 2u);   // the reloads
    EXPECT_EQ(r8(part(6) + 23), 2u);
}

TEST(LargeObjectEArm, TheLastBurstLeavesIndex32AndTheStepFollows33FramesLater) {
    quiet();
    w16(w_bullet_hold, 0);
    w16(task() + 50, 1);
    w8(part(6) + 1, r8(part(6) + 1) | 1);
    w16(part(6) + 18, 34);
    w8(part(6) + 20, 0);
    // The high byte counts the lead-ins left and the low byte the bursts left. The reload word
    // below holds two other values, 4 and 5, so its copy back can be recognised.
    w16(part(6) + 22, 0x0001);   // no lead-in, one burst left
    w16(part(6) + 24, 0);        // its last salvo
    w16(part(6) + 28, 0x0405);
    w8(part(6) + 21, 40);
    frame();
    EXPECT_EQ(r16(part(6) + 18), 32u);
    EXPECT_EQ(r8(part(6) + 16), 32u);
    EXPECT_EQ(r16(part(6) + 22), 0x0405u);
    EXPECT_EQ(r8(part(6) + 20), 40u);
    // Counting from 18 down to 0 gives the 19 salvos of a burst.
    EXPECT_EQ(r16(part(6) + 24), 18u);
    int step = 0;
    for (int f = 1; f <= 40 && !step; ++f) {
        frame();
        if (r16(part(6) + 18) != 32) step = f;
    }
    // Same rule as for the way out: a wait of 32 runs to 0 and the step follows on the borrow, in
    // frame 33.
    EXPECT_EQ(step, 33);
    EXPECT_EQ(r16(part(6) + 18), 30u);
}

TEST(LargeObjectEArm, SalvoShots) {
    struct Case {
        const char* what;
        bool player, burst;
        uint16_t limit;
        uint32_t boost;
    };
    // The last rows change one condition each. A small x limit in the task raises the high word of
    // the speed by one, 0xFFF3 to 0xFFF4, and without a player the aim becomes the fixed direction
    // 0x80.
    const Case cases[] = {
        {"lead-in", true, false, 0x2000, 0},
        {"burst", true, true, 0x2000, 0},
        {"late burst", true, true, 0x189B, 0x10000},
        {"nobody", false, false, 0x2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quiet();
        w16(w_bullet_hold, 0);
        w16(w_bullet_set, 0);
        w16(task() + 50, 1);
        w16(task() + 26, c.limit);
        if (!c.player) enemy_player_absent(0);
        w8(part(6) + 1, r8(part(6) + 1) | 1);
        w16(part(6) + 18, 34);
        w8(part(6) + 20, 0);
        // 0x0002 means no lead-in left and two bursts, 0x0102 one lead-in still to come. The word
        // at 24 then serves both as the salvo counter and as the index of the spread, here entry
        // 5.
        w16(part(6) + 22, c.burst ? 0x0002 : 0x0102);
        w16(part(6) + 24, 5);
        w8(task() + 5, 0);
        w16(w_random_index, 0x20);
        const EnemyPass p = frame();
        EXPECT_EQ(r8(task() + 5), 1u);
        const std::vector<VxmRigCall> a = enemy_calls(p, kFireMode), b = enemy_calls(p, kFireFast);
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 2u);
        const std::vector<VxmRigCall> aim = enemy_calls(p, kDirPoint);
        // The arm's muzzle and the aim: the first aim call of the frame is the arm's.
        const uint32_t x = (aim[0].d[0] & 0xFFFF), y = aim[0].d[1] & 0xFFFF;
        // The part's x already contains the arm's offset for index 34, so that is taken off again
        // before the muzzle distance of 0x1200 is added.
        EXPECT_EQ(x, (r16(part(6) + 6) - vxm_test_e_arm_offset(34) + 0x1200) & 0xFFFF);
        const uint32_t muzzle = x << 16 | y;
        EXPECT_EQ(a[0].d[0], 0xFFF30026u + c.boost);
        EXPECT_EQ(b[0].d[0], 0xFFF80026u + c.boost);
        EXPECT_EQ(b[1].d[0], 0xFFFC0026u + c.boost);
        EXPECT_EQ(a[0].d[2], muzzle);
        EXPECT_EQ(b[0].d[2], muzzle - 0x03000480u);
        // The side shots start at the same x, 0x300 behind the muzzle, and at equal distances in y
        // on either side: -0x480, and -0x480 + 0x900 = +0x480.
        EXPECT_EQ(b[1].d[2], ((muzzle - 0x03000480u) & 0xFFFF0000u) | ((muzzle - 0x0480 + 0x900) & 0xFFFF));
        for (const VxmRigCall& k : {a[0], b[0], b[1]}) EXPECT_EQ(k.d[3], 0u);
        if (!c.player) { EXPECT_EQ(a[0].d[1] & 0xFF, 0x80u); }
        // The side shots: the aim less or plus the spread, plus half a random byte.
        const uint32_t spread = c.burst ? vxm_test_e_burst_spread(5) : 0;
        const uint32_t a0 = a[0].d[1] & 0xFF;
        // Lead-in: no spread and no random centre, so the draws for the side shots are
        // the frame's first two. Burst: the centre's draw comes first, shot 1 goes at the
        // aim plus four times it, the side shots at the aim less or plus the spread.
        const auto half = [](uint32_t i) { return (uint32_t)(uint8_t)((int8_t)enemy_random_a(i) >> 1); };
        const uint32_t centre = c.burst ? (4u * enemy_random_a(0x21)) & 0xFF : 0;
        const uint32_t side = c.burst ? 0x22 : 0x21;
        // The middle shot's direction includes the random centre, so the centre is taken back out
        // to reach the plain aim. Adding the spread for this shot, and subtracting it for the
        // other, must leave just half the random byte, halved as a signed value.
        EXPECT_EQ((b[0].d[1] - a0 + centre + spread) & 0xFF, half(side));
        EXPECT_EQ((b[1].d[1] - a0 + centre - spread) & 0xFF, half(side + 1));
        if (c.burst) { EXPECT_EQ(r16(part(6) + 24), 4u); }
    }
}

TEST(LargeObjectEArm, OutsideItsStateTheArmGoesInWithoutFiring) {
    // State 1 is the arm's own. In states 0 and 2 an arm that is out keeps stepping inwards
    // through index 34 without stopping to fire, and it leaves state 2 behind in both cases.
    for (uint16_t state : {0, 2}) {
        SCOPED_TRACE(state);
        quiet();
        w16(w_bullet_hold, 0);
        w16(task() + 50, state);
        w8(part(6) + 1, r8(part(6) + 1) | 1);
        w16(part(6) + 18, 36);
        w8(part(6) + 16, 0);
        int fired = 0, in = 0;
        for (int f = 1; f <= 200 && !in; ++f) {
            const EnemyPass p = frame();
            fired += (int)enemy_calls(p, kFireMode).size();
            if ((int16_t)r16(part(6) + 18) < 0) in = f;
        }
        EXPECT_GT(in, 0);
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(r16(task() + 50), 2u);
        EXPECT_EQ(r8(part(6) + 1) & 1, 0u);
    }
}

TEST(LargeObjectEArm, FrozenNoSalvoCountdownButTheIndexSteps) {
    quiet();
    w16(w_bullet_hold, 0);
    w16(task() + 50, 1);
    enemy_motion_freeze(1);
    w8(part(6) + 1, r8(part(6) + 1) | 1);
    w16(part(6) + 18, 34);
    w8(part(6) + 20, 3);
    frame();
    // Index 34 is the firing position, where the freeze holds the salvo countdown. The second half
    // of the test starts at 40, away from it, where the way in goes on in spite of the freeze.
    EXPECT_EQ(r8(part(6) + 20), 3u);
    w16(part(6) + 18, 40);
    w8(part(6) + 16, 0);
    frame();
    EXPECT_EQ(r16(part(6) + 18), 38u);
}

TEST(LargeObjectEArm, TheOffsetIsReadAfterTheStepAndNotWhenGoingIn) {
    quiet();
    for (int i = 0; i < 40; ++i) frame();   // at a stand: no wave
    w8(part(6) + 1, r8(part(6) + 1) | 1);
    w16(part(6) + 18, 40);
    w8(part(6) + 16, 0);
    frame();
    // Placed from the history step its index names (the catch-up over, 0xFF: index 0),
    // then pushed by index 38's offset.
    ASSERT_EQ(r8(part(6) + 31), 0xFFu);
    const uint32_t placed = r16(head() + VXM_TEST_E_FOLLOW_OFFSETS[0]);
    EXPECT_EQ(r16(part(6) + 18), 38u);
    EXPECT_EQ(r16(part(6) + 6), (placed + vxm_test_e_arm_offset(38)) & 0xFFFF);
    w16(part(6) + 18, 0);
    w8(part(6) + 16, 0);
    frame();
    // The step from 0 to -2 ends the way in. A negative index has no offset to read, so part 6
    // stands exactly on its history position in this frame.
    EXPECT_EQ((int16_t)r16(part(6) + 18), -2);
    EXPECT_EQ(r16(part(6) + 6), r16(head() + VXM_TEST_E_FOLLOW_OFFSETS[0]));
    EXPECT_EQ(r16(task() + 50), 2u);
}

// ---- the side pods ----------------------------------------------------------------

TEST(LargeObjectESidePods, TheOuterPodsLossReleasesTheSidePod) {
    // Side pod 10 depends on outer pod 18, and side pod 11 on pod 19.
    for (int pod : {10, 11}) {
        for (bool full : {false, true}) {
            SCOPED_TRACE(testing::Message() << pod << (full ? " trail table full" : ""));
            quiet();
            const int outer = pod == 10 ? 18 : 19;
            w8(part(outer) + 1, 0x85);
            w16(part(outer) + 16, 99);
            w16(block(outer == 18 ? 178 : 180), 0);
            // Fifteen nonzero entries leave no room for a request, so the release still happens
            // but the hand-over to the trail cannot.
            if (full)
                for (uint32_t e = 0; e < 15; ++e) w32(w_trail_requests + 8 * e, 0x00100000 + e);
            const EnemyPass p = frame();
            EXPECT_EQ(r8(block(pod == 10 ? 472 : 474)) & 1, 1u);
            EXPECT_EQ(r8(part(pod)), 0xA1u);
            bool hit = false, drawn = false;
            for (const VxmRigCall& c : enemy_calls(p, kPodHits)) hit |= c.a[6] == part(pod);
            for (const VxmRigCall& c : enemy_calls(p, kAddObj)) drawn |= c.a[6] == part(pod);
            // A pod that got its trail entry is no longer hit-tested or drawn in this frame. With
            // the table full the object goes on doing both itself.
            EXPECT_EQ(hit, full);
            EXPECT_EQ(drawn, full);
            if (!full) {
                EXPECT_EQ(r32(w_trail_requests), head() + 32);
                // The request names part 1 and an offset from it. The two pods mirror each other
                // in y: 0xEFC0 is -0x1040.
                EXPECT_EQ(r32(w_trail_requests + 4), pod == 10 ? 0x0A401040u : 0x0A40EFC0u);
            }
            // Never retried.
            const EnemyPass q = frame();
            EXPECT_EQ(enemy_calls(q, kTrailFind).size(), 0u);
        }
    }
}

TEST(LargeObjectESidePods, EscortsAfterTheDelayOnEveryEighthFrame) {
    quiet();
    w16(w_bullet_hold, 0);
    for (int pod : {10, 11}) w8(block(pod == 10 ? 472 : 474), 1);
    // The delays of pods 10 and 11. They differ so that the list of starts shows which pod owns
    // which byte.
    w8(block(240), 3);
    w8(block(241), 0);
    // Keeps the first five words of the parameter block at each task start, because the block is
    // shared and a later start in the same frame overwrites it.
    enemy_watch(kTaskStart, w_spawn_params, 5);
    std::vector<std::pair<uint32_t, uint32_t>> starts;   // frame, pod
    for (uint32_t fc = 0x0200; fc < 0x0220; ++fc) {
        w16(w_frame_count, fc);
        const EnemyPass p = frame();
        for (const VxmRigCall& c : enemy_calls(p, kTaskStart))
            if (c.d[3] == 0x8D000000u) { EXPECT_EQ(c.d[0] & 0xFFFF, 7u); }
        for (const std::vector<uint16_t>& b : enemy_watched_calls(p)) {
            const uint32_t from = (uint32_t)b[0] << 16 | b[1];
            // Other tasks go through the same start routine; the escorts are told apart by the
            // part address in the first long of their block.
            if (from != part(10) && from != part(11)) continue;
            starts.push_back({fc, from == part(10) ? 10u : 11u});
            EXPECT_EQ(b[2], 0x0A40u);
            EXPECT_EQ(b[3], from == part(10) ? 0x1040u : 0xEFC0u);
            EXPECT_EQ(b[4], 0x2020u);
        }
    }
    // Pod 11 at once on the eighth frames; pod 10 after its delay of three counted frames.
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x0200, 11}, {0x0208, 10}, {0x0208, 11}, {0x0210, 10}, {0x0210, 11}, {0x0218, 10}, {0x0218, 11}};
    EXPECT_EQ(starts, want);
}

TEST(LargeObjectESidePods, EscortsWaitWhileFrozenOrHeld) {
    for (int which : {0, 1}) {
        quiet();
        w16(w_bullet_hold, which == 1 ? 1 : 0);
        if (which == 0) enemy_motion_freeze(1);
        w8(block(472), 1);
        // The pod is released, its delay is over and the frame count is a multiple of eight, so
        // the freeze or the hold is all that keeps the escort back.
        w8(block(240), 0);
        w16(w_frame_count, 0x0200);
        const EnemyPass p = frame();
        for (const VxmRigCall& c : enemy_calls(p, kTaskStart)) EXPECT_NE(c.d[3], 0x8D000000u);
    }
}

TEST(LargeObjectESidePods, ADoomedPodIsDestroyedWithoutPointsAndWrecksFollow) {
    quiet();
    w16(block(186), 1);
    w16(w_frame_count, 0x0108);   // & 5 = 0
    // The first class byte. The pod is destroyed with D7 = 0x3000, which counts there even though
    // no points are given.
    const uint32_t count = r8(head() + 10);
    const EnemyPass p = frame();
    const std::vector<VxmRigCall> d = enemy_calls(p, kDestroy);
    bool pod10 = false;
    for (const VxmRigCall& c : d) {
        if (c.a[6] != part(10)) continue;
        pod10 = true;
        EXPECT_EQ(c.d[0] & 0xFFFF, 0u);
        EXPECT_EQ(c.d[6], 0x0C000E00u);
        EXPECT_EQ(c.d[7], 0x3000u);
    }
    EXPECT_TRUE(pod10);
    EXPECT_EQ(r8(head() + 10), count + 1);
    EXPECT_EQ(enemy_calls(p, kScoreAward).size(), 0u);
    bool stepped = false;
    for (const VxmRigCall& c : enemy_calls(p, kPodHits)) stepped |= c.a[6] == part(10);
    EXPECT_TRUE(stepped);
    const std::vector<VxmRigCall> w = enemy_calls(p, kWreck);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].d[1], 0xFFF80000u);
    EXPECT_EQ(w[0].d[4], 0u);
    EXPECT_EQ(w[0].a[0], 0x10E7E8u);
    // These first eight bytes come from the caller: the piece routine enters with A0 behind them
    // and writes from byte 10 on.
    EXPECT_EQ(r32(w_spawn_params), 0u);
    EXPECT_EQ(r32(w_spawn_params + 4), 0x0B001000u);
}

TEST(LargeObjectESidePods, APodShotDownScoresAndLatches) {
    quiet();
    w8(block(474), 1);
    w8(part(11), 0xA1);
    enemy_hit(part(11), 0x10, 0x200);
    // 0x0101 & 5 is 1, so no wreck piece falls due in the frame of the hit.
    w16(w_frame_count, 0x0101);
    const EnemyPass p = frame();
    bool hit = false;
    for (const VxmRigCall& c : enemy_calls(p, kPodHits))
        if (c.a[6] == part(11)) {
            hit = true;
            // Pod 11 takes the mirrored displacement of pod 10: the same x, and y 0xF200 =
            // -0x0E00.
            EXPECT_EQ(c.d[6], 0x0C00F200u);
            EXPECT_EQ(c.d[7], 0x3000u);
        }
    EXPECT_TRUE(hit);
    // The latch at 188 is pod 11's doom word, the counterpart of 186 for pod 10. Once set, the
    // wreck pieces follow on the later frames.
    EXPECT_EQ(r16(block(188)), 1u);
    EXPECT_NE(r8(part(11) + 1) & 0x80, 0u);
    // Wrecks on the frames & 5 = 0 (& 7 with the second bullet set).
    for (uint16_t set : {0, 1}) {
        w16(w_bullet_set, set);
        std::vector<uint32_t> frames;
        for (uint32_t fc = 0x0300; fc < 0x0310; ++fc) {
            w16(w_frame_count, fc);
            const EnemyPass q = frame();
            for (const VxmRigCall& c : enemy_calls(q, kWreck))
                if (r32(w_spawn_params + 4) == 0x0B00F000u) frames.push_back(fc & 0xF), (void)c;
        }
        // A mask of 5 ignores bit 1, which gives the uneven rhythm 0, 2, 8, 10 within sixteen
        // frames. A mask of 7 thins it to 0 and 8.
        EXPECT_EQ(frames, set ? (std::vector<uint32_t>{0, 8}) : (std::vector<uint32_t>{0, 2, 8, 10})) << set;
    }
}

// ---- the core ---------------------------------------------------------------------

TEST(LargeObjectECore, TheRearFan) {
    struct Case {
        const char* what;
        bool player;
        uint16_t x, frame;
        size_t shots;
    };
    // The distance test includes its limit: 0x2A00 fires and 0x29FF does not. The fan also needs
    // the low five bits of the frame count to be 0.
    const Case cases[] = {
        {"far enough", true, 0x2A00, 0x0100, 22}, {"just short", true, 0x29FF, 0x0100, 0},
        {"nobody", false, 0x2A00, 0x0100, 0}, {"not the 32nd frame", true, 0x2A00, 0x0101, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quiet();
        w16(w_bullet_hold, 0);
        if (c.player) enemy_player(0, c.x, 0x2000); else enemy_player_absent(0);
        // Keeps the countdown well away from both the salvo at its end and the charge at 0x50, so
        // every bullet counted here belongs to the fan.
        w8(task() + 52, 0x40);
        w16(w_frame_count, c.frame);
        const EnemyPass p = frame();
        const std::vector<VxmRigCall> f = enemy_calls(p, kFire);
        ASSERT_EQ(f.size(), c.shots);
        if (!c.shots) continue;
        const uint32_t y = r16(part(12) + 8);
        // The fan is not symmetrical: 22 shots one unit apart start 10 below the aim and end 11
        // above it.
        const uint32_t d = (f[0].d[1] + 10) & 0xFFFF;
        for (uint32_t i = 0; i < 22; ++i) {
            EXPECT_EQ(f[i].d[0], 0x00080007u);
            EXPECT_EQ(f[i].d[2], 0x49000000u | y);
            EXPECT_EQ(f[i].d[1] & 0xFFFF, (d - 10 + i) & 0xFFFF);
        }
        EXPECT_EQ(enemy_calls(p, kDirPoint)[0].d[0] & 0xFFFF, 0x4900u);
        EXPECT_EQ(enemy_check_points_in(p, 0x034EE0, 0x034EE1).size(), 21u);
    }
}

TEST(LargeObjectECore, TheChargeAtOffset12AndTheCountdownStanding) {
    struct Case {
        const char* what;
        uint16_t pattern, hold, freeze, state;
        uint8_t countdown, after;
        size_t charges;
    };
    // The charge needs the countdown to arrive at 0x50 and the pattern offset to be 12. In the
    // last three rows the countdown stands still at 0x51, so the moment never comes.
    const Case cases[] = {
        {"offset 12, to 0x50", 12, 0, 0, 2, 0x51, 0x50, 1}, {"offset 8", 8, 0, 0, 2, 0x51, 0x50, 0},
        {"held", 12, 1, 0, 2, 0x51, 0x51, 0}, {"frozen", 12, 0, 1, 2, 0x51, 0x51, 0},
        {"state 1", 12, 0, 0, 1, 0x51, 0x51, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quiet();
        w16(w_bullet_hold, c.hold);
        enemy_motion_freeze(c.freeze);
        w16(task() + 50, c.state);
        w16(block(412), c.pattern);
        w8(task() + 52, c.countdown);
        w16(w_frame_count, 0x0101);
        const EnemyPass p = frame();
        EXPECT_EQ(r8(task() + 52), c.after);
        EXPECT_EQ(enemy_calls(p, kCharge).size(), c.charges);
    }
}

TEST(LargeObjectECore, TheSalvoAndTheHandOver) {
    struct Case {
        const char* what;
        // Offset 496 is the cycle word that the destruction routine clears after two losses in
        // each class. At 0 the stored pattern is ignored and pattern 0 runs with the longer reload
        // of 0xC0.
        uint16_t choices, pattern;
        std::vector<int> destroyed;
        size_t run;                  // the pattern run's bullets
        uint8_t reload;
    };
    const Case cases[] = {
        {"offset 12", 2, 12, {}, 9, 0xB0},
        {"offset 4", 2, 4, {}, 41, 0xB0},
        {"no choices: pattern 0", 0, 8, {}, 57, 0xC0},
        {"pods and side pods lost", 2, 12, {16, 17, 10, 11}, 9, 0xB0},
    };
    // Two shots for each lost pod, as speed and direction, in the order 16, 17, 10, 11. The rows
    // of a pair mirror each other about 0x80: 0x76 and 0x8A lie 10 to either side, 0x61 and 0x9F
    // 31.
    const uint32_t guns[4][4] = {{0xFFFA0011, 0x76, 0xFFF90011, 0x6F}, {0xFFFA0011, 0x8A, 0xFFF90011, 0x91},
                                 {0xFFFB0011, 0x68, 0xFFFA0011, 0x61}, {0xFFFB0011, 0x98, 0xFFFA0011, 0x9F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quiet();
        w16(w_bullet_hold, 0);
        w16(block(496), c.choices);
        w16(block(412), c.pattern);
        w8(task() + 52, 0);
        w8(task() + 5, 1);
        for (int n : c.destroyed) {
            w8(part(n) + 1, 0x85);
            w16(part(n) + 16, 99);
            if (n >= 16) w16(block(n == 16 ? 182 : 184), 0);
            else w16(block(n == 10 ? 186 : 188), 1);
        }
        w16(w_frame_count, 0x0101);
        w16(w_random_index, 0x30);
        const EnemyPass p = frame();
        // Where the salvo found the core: the tail's recoil then moved it by the counter's
        // first entry.
        const uint32_t core = r32(part(12) + 6) - ((uint32_t)(uint16_t)vxm_test_e_recoil(62) << 16);
        EXPECT_EQ(r8(task() + 52), c.reload);
        EXPECT_EQ(r16(part(12) + 26), 60u);   // 62, worked off once by the tail
        EXPECT_EQ(r16(part(15) + 26), 52u);
        EXPECT_EQ(r8(task() + 5), 0u);
        const std::vector<VxmRigCall> f = enemy_calls(p, kFire);
        const size_t guns_n = 2 * c.destroyed.size();
        // Ten shots of the core itself, two for each lost pod and then the pattern run. With four
        // pods lost and offset 12 that is 10 + 8 + 9 = 27.
        ASSERT_EQ(f.size(), 10 + guns_n + c.run);
        for (uint32_t k = 0; k < 10; ++k) {
            // The high word falls by 2 from shot to shot, from 5 down to 5 - 18 = -13.
            EXPECT_EQ(f[k].d[0], 0x00050007u - 0x20000u * k);
            EXPECT_EQ(f[k].d[2], core + 0x01000000u);
            EXPECT_EQ(f[k].d[1] & 0xFF, (0x80u + (uint32_t)((int8_t)enemy_random_a(0x31 + k) >> 1)) & 0xFF);
        }
        for (size_t g = 0; g < c.destroyed.size(); ++g) {
            const int row = c.destroyed[g] == 16 ? 0 : c.destroyed[g] == 17 ? 1 : c.destroyed[g] == 10 ? 2 : 3;
            EXPECT_EQ(f[10 + 2 * g].d[0], guns[row][0]);
            EXPECT_EQ(f[10 + 2 * g].d[1] & 0xFFFF, guns[row][1]);
            EXPECT_EQ(f[11 + 2 * g].d[0], guns[row][2]);
            EXPECT_EQ(f[11 + 2 * g].d[1] & 0xFFFF, guns[row][3]);
            EXPECT_EQ(f[10 + 2 * g].d[2], core + 0x01000000u);
        }
        // The run: its muzzle x + 0x0AC0, D3 0, the aim in D4.
        const VxmRigCall& first = f[10 + guns_n];
        EXPECT_EQ(first.d[2], core + 0x0AC00000u);
        EXPECT_EQ(first.d[3], 0u);
        const std::vector<VxmRigCall> aim = enemy_calls(p, kDirPoint);
        const VxmRigCall& hand = aim.back();
        EXPECT_EQ(hand.d[0] & 0xFFFF, ((core >> 16) + 0x0AC0) & 0xFFFF);
        EXPECT_EQ(hand.d[1] & 0xFFFF, core & 0xFFFF);
        // The registers at the run's entry: the table's for the offset while choices are
        // left, pattern 0's without them.
        const std::vector<VxmRigCall> entry = enemy_calls(p, c.choices ? 0x035032u + c.pattern : 0x035042u);
        // One entry address for each offset: with choices left it is 0x035032 plus the stored
        // offset, otherwise the address of pattern 0.
        ASSERT_EQ(entry.size(), 1u);
        const VxmRigCall& e = entry[0];
        for (int r : {1, 4, 5, 6}) EXPECT_EQ(e.d[r] & 0xFFFF, first.d[4] & 0xFFFF) << r;
        EXPECT_EQ(e.d[2], core + 0x0AC00000u);
        EXPECT_EQ(e.d[3], 0u);
        // The ten's loop counter has run out to -1 in the low word, and the run starts with that
        // value.
        EXPECT_EQ(e.d[7], 0x0000FFFFu);
        EXPECT_EQ(e.a[4], head());
        EXPECT_EQ(e.a[6], part(12));
        if (c.choices) { EXPECT_EQ(e.d[0] & 0xFFFF, c.pattern); }
        EXPECT_EQ(enemy_check_points_in(p, 0x034F60, 0x034F61).size(), 9u);   // the ten's loop
    }
}

TEST(LargeObjectECore, NobodyAimsAt0x80AndAnOddOffsetIsUntraced) {
    quiet();
    enemy_player_absent(0);
    w16(w_bullet_hold, 0);
    w16(block(496), 2);
    w16(block(412), 12);
    w8(task() + 52, 0);
    w16(w_frame_count, 0x0101);
    const EnemyPass p = frame();
    const std::vector<VxmRigCall> f = enemy_calls(p, kFire);
    // Ten shots of the core and nine of the run at offset 12; no pod is lost, so none come in
    // between.
    ASSERT_EQ(f.size(), 19u);
    EXPECT_EQ(f[10].d[4] & 0xFFFF, 0x0080u);
    EXPECT_EQ(f[18].d[1] & 0xFF, 0x80u);   // the wedge's centre on the aim
    quiet();
    w16(w_bullet_hold, 0);
    w16(block(496), 2);
    // The offsets used above are multiples of 4. With 2 the jump lands between two entries, at
    // 0x035032 + 2 = 0x035034, and the run has to stop there and report that address.
    w16(block(412), 2);
    w8(task() + 52, 0);
    // Calls enemy_pass() directly because frame() would count the expected stop as a failure.
    const EnemyPass q = enemy_pass(kSlot);
    EXPECT_EQ(q.stop, VXM_STOP_UNTRACED);
    EXPECT_EQ(vxm_untraced_target, 0x035034u);
}
