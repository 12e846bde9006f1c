// Large object F in play, on the variant of the image in which it is the first stage's
// large object: the bot's game meets it, it is activated twice and fights; its state 3
// takes it to the station, where the body opens, the arm makes its stroke and the body
// closes; the bot beats it, the defeat drift takes it out and the destroyed sequence runs
// to the end of F's task, which starts the explosion column and the follow-up of kind
// 0xCC; no untraced stop on the way. Pictures of the fight, of the opened body and of the
// destruction are written to the build folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "e2e_probe.h"
#include "e2e_scenarios.h"

namespace {

// F's task (slot 5, the first of slot group 5) and its records in pool b; the slot of the
// follow-up (the other slot of group 5) and the slot of the explosion column (the finish
// kills slots 7-54, the four bursts of eleven tasks take slots 7-50, the column is next).
constexpr uint32_t kTask = w_task_records + 64 * 5;
constexpr uint32_t kFollowUp = w_task_records + 64 * 6;
constexpr uint32_t kColumn = w_task_records + 64 * 51;
constexpr uint32_t kHead = w_part_pool_b;

uint32_t record(uint32_t k, uint32_t field) { return kHead + 32 * k + field; }
uint32_t spark(uint32_t k) { return w_player_sparks1 + 14 * k; }

const E2eLargeObjectRun& large_f() {
    static const E2eLargeObjectRun run = e2e_large_f_run();
    return run;
}

const std::string& large_f_set() { return large_object_set(large_f()); }

ProbeRun watch(const std::vector<uint32_t>& words) { return watch_large_object_run(large_f(), words); }

// The whole run ended without a stop.
void expect_whole(const ProbeRun& run) {
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.frames, large_f().scenario.frames);
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("bus: unmapped"), std::string::npos) << run.out;
}

// The frame at which the body opens (bit 2 of the head's +10) and the first frame of the
// destroyed sequence (bit 1 of the head's +1, its fade started).
int opening_frame(const ProbeRun& run) { return frame_with_bits(run, kHead + 10, 0x0400); }
int destroyed_frame(const ProbeRun& run) { return frame_with_bits(run, kHead, 0x8082); }

// A picture of frame `frame` of the run, written as e2e-shots/<name>.png; the lit pixels.
int picture(int frame, const std::string& name) {
    const std::string ppm = shot_dir() + "/" + name + "." + std::to_string(getpid()) + ".ppm";
    std::vector<std::string> args = {"shot", large_f_set(), std::to_string(frame), ppm};
    args.insert(args.end(), large_f().scenario.held.begin(), large_f().scenario.held.end());
    const ProbeRun run = probe(args);
    EXPECT_EQ(run.frames, frame) << run.out;
    const Raster r = read_ppm(ppm);
    EXPECT_EQ(r.w, 320);
    EXPECT_EQ(r.h, 240);
    if (r.w != 320 || r.h != 240) return 0;
    save_png(r, name);
    std::remove(ppm.c_str());
    int lit = 0;
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < 240; ++y) lit += r.at(x, y) != 0;
    return lit;
}

}  // namespace

// F starts in slot 5 with its kind, its entry countdown runs out in two stages (the
// first wakes the rear parts, the second the guns) and it fights without a stop.
TEST(LargeF, TheBotMeetsTheObjectAndBothActivationsCome) {
    const ProbeRun run = watch({kTask, kTask + 12, kTask + 30, kHead + 320 + 30, kHead + 32});
    expect_whole(run);
    const int started = frame_of(run, kTask, 0x8005);
    ASSERT_GT(started, 0);
    EXPECT_EQ(run.at(kTask + 12, started + 1) >> 8, VXM_TEST_LARGE_F_KIND);
    // The countdown: 20, then 112 after the first stage, then 0 for good.
    int first = -1, second = -1;
    for (const auto& [frame, v] : run.seen(kTask + 30)) {
        if (frame > started && v == 112 && first < 0) first = frame;
        if (first > 0 && v == 0 && second < 0) second = frame;
    }
    ASSERT_GT(first, started);
    ASSERT_GT(second, first);
    EXPECT_EQ(run.at(kHead + 350, first) & 0x0001, 0x0001u);   // record 10 +31: the first stage done
    EXPECT_EQ(run.at(kHead + 32, second) >> 8, 0xE1u);         // gun 1 awake
}

// State 3 (phase word 12) counts its timer byte twice, 60 (the template's) and 120: its
// second run-out sends the head to the station (mode byte 1) and starts the station fade.
// The head speeds up, brakes (bit 3), asks for the opening (bit 1) and opens (bit 2) on
// the picture's opening frame: parts 24, 25 and 27 are shown and hittable (0xE1), the arm
// 0x2700 behind the head, the arm's word +28 at 0xFF00. The opening delay of 3 counts in
// that frame and the next two; at its end the head's +11 records the first opening and
// the arm waits 128 frames (its first count in the same frame), after which part 28's
// script starts and the ring index is 116.
TEST(LargeF, StateThreeTakesTheBodyToTheStationWhereItOpens) {
    const ProbeRun run = watch({kHead + 2, kHead + 10, kHead + 6, record(24, 0), record(25, 0), record(25, 6),
                                record(25, 28), record(27, 0), record(28, 22), kTask + 48, kTask + 50, w_fade,
                                w_fade + 68});
    expect_whole(run);
    const int state3 = frame_of(run, kHead + 2, 12);
    ASSERT_GT(state3, 0);
    const int approach = frame_of(run, kHead + 10, 0x0100, state3);
    EXPECT_EQ(approach, state3 + 60 + 120);
    EXPECT_EQ(run.at(w_fade, approach), 0x0004u);
    EXPECT_EQ(run.at(w_fade + 68, approach), LARGE_F_FADE_SOURCE & 0xFFFF);
    const int braking = frame_of(run, kHead + 10, 0x0900, approach);
    const int asked = frame_of(run, kHead + 10, 0x0B00, braking);
    const int open = opening_frame(run);
    ASSERT_GT(braking, approach);
    ASSERT_GT(asked, braking);
    ASSERT_GT(open, asked);
    EXPECT_EQ(run.at(kHead + 10, open), 0x0F00u);
    EXPECT_EQ(run.at(kHead + 2, open), 12u);
    for (uint32_t k : {24u, 25u, 27u}) EXPECT_EQ(run.at(record(k, 0), open), 0xE100u) << k;
    EXPECT_EQ(run.at(record(25, 6), open), (run.at(kHead + 6, open) - 0x2700) & 0xFFFF);
    EXPECT_EQ(run.at(record(25, 28), open), 0xFF00u);
    // The delay: 2, 1, 0; then the first opening's wait.
    EXPECT_EQ(run.at(kTask + 50, open), 2u);
    EXPECT_EQ(run.at(kTask + 50, open + 1), 1u);
    EXPECT_EQ(run.at(kTask + 50, open + 2), 0u);
    EXPECT_EQ(run.at(kHead + 10, open + 1), 0x0F00u);
    EXPECT_EQ(run.at(kHead + 10, open + 2), 0x0F01u);
    EXPECT_EQ(run.at(record(25, 28), open + 2), 0x7F00u);
    EXPECT_EQ(frame_of(run, record(25, 28), 0x0000, open), open + 2 + 127);
    EXPECT_EQ(run.at(record(28, 22), open + 128), 0u);
    EXPECT_EQ(run.at(record(28, 22), open + 129), 1u);
    EXPECT_EQ(run.at(kTask + 48, open + 129), 116u);
}

// The stroke on the image's steps 0x0400, 0x0800, 0x0C00 and the end mark: x less each
// step in three frames; the end mark sets the 16-frame wait with the retract flag (word
// +28 0x1001) and steps back; the retraction adds 0x0C00 and 0x0800 and stays one step
// short. Part 28's script (three entries and the last, one every second frame) runs from
// the end of the first wait and ends after 6 frames with one run left; the one ring of
// the opening comes at the first retracting step (the script idle; ring index 116 to
// 112), none at the second (its script restarts in that frame). The second run's end
// closes the body: cruise with speed 8 in direction 32, a delay of 96, the run count 2
// again, the closing fade from its own source, the three parts inactive, the preferred
// player flipped; state 3 hands over to state 0 in the next frame.
TEST(LargeF, TheArmMakesItsStrokeAndTheBodyCloses) {
    const ProbeRun run = watch({kHead + 2, kHead + 10, kHead + 26, record(24, 0), record(25, 0), record(25, 6),
                                record(25, 28), record(25, 30), record(27, 0), record(28, 22), record(28, 24),
                                kTask + 4, kTask + 48, kTask + 52, w_fade, w_fade + 68});
    expect_whole(run);
    const int open = opening_frame(run);
    ASSERT_GT(open, 0);
    const int wait_end = open + 129;
    const uint32_t x0 = run.at(record(25, 6), wait_end);
    ASSERT_EQ(run.at(record(25, 28), wait_end), 0u);
    const uint32_t out[3] = {x0 - 0x0400, x0 - 0x0C00, x0 - 0x1800};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(run.at(record(25, 6), wait_end + 1 + i), out[i] & 0xFFFF) << i;
        EXPECT_EQ(run.at(record(25, 30), wait_end + 1 + i), 2u * (i + 1)) << i;
    }
    EXPECT_EQ(run.at(record(25, 28), wait_end + 4), 0x1001u);
    EXPECT_EQ(run.at(record(25, 30), wait_end + 4), 4u);
    EXPECT_EQ(run.at(record(25, 6), wait_end + 4), out[2] & 0xFFFF);
    EXPECT_EQ(run.at(record(25, 28), wait_end + 5), 0x0F01u);
    EXPECT_EQ(frame_of(run, record(25, 28), 0x0001, wait_end), wait_end + 20);
    const int back = wait_end + 21;
    EXPECT_EQ(run.at(record(25, 6), back), (x0 - 0x0C00) & 0xFFFF);
    EXPECT_EQ(run.at(record(25, 30), back), 2u);
    EXPECT_EQ(run.at(record(25, 6), back + 1), (x0 - 0x0400) & 0xFFFF);
    EXPECT_EQ(run.at(record(25, 30), back + 1), 0u);
    // The first script run and the one ring.
    EXPECT_EQ(frame_of(run, record(28, 22), 0, wait_end), wait_end + 6);
    EXPECT_EQ(run.at(record(28, 24), wait_end + 6), 1u);
    EXPECT_EQ(values_since(run, kTask + 48, wait_end), (std::vector<uint32_t>{116, 112}));
    EXPECT_EQ(frame_of(run, kTask + 48, 112, wait_end), back);
    EXPECT_EQ(run.at(record(28, 22), back + 1), 1u);
    // The closing, at the end of the second run.
    const int closing = back + 1 + 6;
    EXPECT_EQ(frame_of(run, kHead + 10, 0x0001, open), closing);
    EXPECT_EQ(run.at(record(28, 22), closing), 0u);
    EXPECT_EQ(run.at(record(28, 24), closing), 2u);
    EXPECT_EQ(run.at(kHead + 26, closing), 0x0820u);
    EXPECT_EQ(run.at(kTask + 52, closing), 96u);
    EXPECT_EQ(run.at(w_fade, closing), 0x0004u);
    EXPECT_EQ(run.at(w_fade + 68, closing), LARGE_F_CLOSING_FADE & 0xFFFF);
    for (uint32_t k : {24u, 25u, 27u}) EXPECT_EQ(run.at(record(k, 0), closing), 0x8000u) << k;
    EXPECT_EQ((run.at(kTask + 4, closing) ^ run.at(kTask + 4, closing - 1)) & 0x00FF, 0x0001u);
    EXPECT_EQ(run.at(kHead + 2, closing), 12u);
    EXPECT_EQ(run.at(kHead + 2, closing + 1), 0u);
    // The cruise delay runs out 96 frames on and leaves speed 3, the direction kept.
    EXPECT_EQ(frame_of(run, kTask + 52, 0, closing), closing + 96);
    EXPECT_EQ(run.at(kHead + 26, closing + 96), 0x0320u);
}

// Once the cruise delay is over and F is out of state 3, the ship's hits on the core
// come: the first frame with hits takes 0x37FFB and its hits from the vitality of
// 0x38000, which leaves at most 4; a later frame's hits take it below 0 and beat F:
// every enemy bullet cancelled, F defeated (0x10E736 = 1), phase word 0xFFFC. The drift:
// speed 3 in direction 0 from its first frame, the clear countdown of the template (30)
// down to 0, whose frame starts the drift fade from its source; the body moves out until
// its x is 0x6000 or more, and then part 0 is destroyed (+1 = 0x80).
TEST(LargeF, TheBotBeatsFAndTheDriftTakesItOut) {
    const ProbeRun run = watch({kTask + 22, kTask + 24, kTask + 52, kHead + 2, kHead, kHead + 6, kHead + 26,
                                record(22, 30), w_event_flags, w_large_obj_defeated, w_fade, w_fade + 68});
    expect_whole(run);
    const auto vitality = [&](int f) { return run.at(kTask + 22, f) << 16 | run.at(kTask + 24, f); };
    const int started = frame_of(run, kTask + 22, 0x0003);
    ASSERT_GT(started, 0);
    EXPECT_EQ(vitality(started), 0x00038000u);
    int first_hit = -1;
    for (uint32_t word : {kTask + 22, kTask + 24})
        for (const auto& [frame, v] : run.seen(word))
            if (frame > started && (first_hit < 0 || frame < first_hit)) first_hit = frame;
    ASSERT_GT(first_hit, started);
    EXPECT_EQ(vitality(first_hit - 1), 0x00038000u);
    EXPECT_EQ(run.at(kTask + 22, first_hit), 0u);
    EXPECT_LE(run.at(kTask + 24, first_hit), 4u);
    EXPECT_EQ(run.at(kTask + 52, first_hit), 0u);
    EXPECT_NE(run.at(kHead + 2, first_hit), 12u);
    const int beaten = frame_of(run, kTask + 22, 0xFFFF);
    ASSERT_GT(beaten, first_hit);
    EXPECT_EQ(run.at(kHead + 2, beaten), 0xFFFCu);
    EXPECT_EQ(run.at(w_event_flags, beaten) & 0x8000, 0x8000u);
    EXPECT_EQ(run.at(w_large_obj_defeated, beaten), 1u);
    // The drift.
    const int drift = frame_of(run, kHead + 26, 0x0300, beaten);
    ASSERT_GT(drift, beaten);
    std::vector<uint32_t> want;
    for (uint32_t c = 29; c <= 29; --c) want.push_back(c);
    EXPECT_EQ(values_since(run, record(22, 30), beaten), want);
    const int cleared = frame_of(run, record(22, 30), 0, beaten);
    EXPECT_EQ(run.at(w_fade, cleared), 0x0004u);
    EXPECT_EQ(run.at(w_fade + 68, cleared), LARGE_F_FADE_SOURCE & 0xFFFF);
    const int out = frame_of(run, kHead, 0x8080, beaten);
    ASSERT_GT(out, cleared);
    EXPECT_GE(run.at(kHead + 6, out), 0x6000u);
    EXPECT_LT(run.at(kHead + 6, out - 1), 0x6000u);
    uint32_t x = run.at(kHead + 6, drift);
    for (const auto& [frame, v] : run.seen(kHead + 6))
        if (frame > drift && frame <= out) {
            EXPECT_GT(v, x) << frame;
            x = v;
        }
    EXPECT_EQ(run.at(kHead + 26, out), 0x0300u);
}

// The destroyed sequence's first frame: the fade of type 4 from its source and twenty
// sparks, of which the ten of the second burst take the first free records (so records
// 0-9 are in use after it, whichever of the first burst's left the window), the first
// small blast at once (part 8 +26 was 0), the countdown of the template (40) at 39. Then
// a blast every second frame (+26 1, 0, 1, ...) and the countdown down to the finish,
// in the 40th frame: the parts released (byte 1), F's task ended, the fade 0x20, the
// explosion column (kind 0xCD) at x - 0x1C00 in the slot after the bursts' 44 tasks and
// the follow-up (kind 0xCC, obj_flags 0x80) at x - 0x1400 in slot 6. The defeat flags
// stay; the follow-up's explosion ends its task.
TEST(LargeF, TheDestroyedSequenceRunsToTheEndOfFsTask) {
    const ProbeRun run = watch({kHead, record(8, 24), record(8, 26), w_fade, w_fade + 68, spark(0), spark(9),
                                spark(20), kTask, kFollowUp, kFollowUp + 12, kFollowUp + 16, kColumn + 12,
                                kColumn + 16, kColumn + 18, record(29, 0)});
    expect_whole(run);
    const int first = destroyed_frame(run);
    ASSERT_GT(first, 0);
    for (uint32_t k : {0u, 9u, 20u}) EXPECT_EQ(run.at(spark(k), first - 1) & 0x8000, 0u) << k;
    EXPECT_EQ(run.at(spark(0), first), 0x8000u);
    EXPECT_EQ(run.at(spark(9), first), 0x8000u);
    EXPECT_EQ(run.at(spark(20), first), 0u);
    EXPECT_EQ(run.at(w_fade, first), 0x0004u);
    EXPECT_EQ(run.at(w_fade + 68, first), LARGE_F_DESTROYED_FADE & 0xFFFF);
    std::vector<uint32_t> count, pace;
    for (uint32_t c = 39; c <= 39; --c) count.push_back(c);
    for (int k = 0; k < 39; ++k) pace.push_back(k % 2 == 0 ? 1 : 0);
    EXPECT_EQ(values_since(run, record(8, 24), first), count);
    EXPECT_EQ(values_since(run, record(8, 26), first), pace);
    const int finish = first + 39;
    EXPECT_EQ(frame_of(run, kTask, 0, first), finish);
    EXPECT_EQ(run.at(kHead, finish) >> 8, 0x01u);
    EXPECT_EQ(run.at(record(29, 0), finish) >> 8, 0x01u);
    EXPECT_EQ(run.at(w_fade, finish), 0x0020u);
    // F does not move in its destroyed sequence: its x and y are those of its last drift
    // frame, which the drift test shows at 0x6000 or more.
    const uint32_t x = run.at(kColumn + 16, finish) + 0x1C00;
    EXPECT_GE(x & 0xFFFF, 0x6000u);
    EXPECT_EQ(run.at(kColumn + 12, finish), 0xCD00u);
    EXPECT_EQ(run.at(kFollowUp + 12, finish), (VXM_TEST_LARGE_F_END_KIND << 8) | 0x80);
    EXPECT_EQ(run.at(kFollowUp, finish), 0x8006u);
    EXPECT_EQ(run.at(kFollowUp + 16, finish), (x - 0x1400) & 0xFFFF);
    EXPECT_GT(frame_of(run, kFollowUp, 0, finish), finish);
}

// The defeat flags are still set when the run ends, F's task and records gone.
TEST(LargeF, TheDefeatFlagsStayAfterFsEnd) {
    const ProbeRun run = watch({kTask, kHead, w_event_flags, w_large_obj_defeated, kColumn});
    expect_whole(run);
    EXPECT_EQ(run.last(kTask), 0u);
    EXPECT_EQ(run.last(kHead), 0u);
    EXPECT_EQ(run.last(w_event_flags) & 0x8100, 0x8100u);
    EXPECT_EQ(run.last(w_large_obj_defeated), 1u);
    EXPECT_EQ(run.last(kColumn), 0x8033u);   // the column has no end of its own
}

// e2e-shots/large-f-fight.png, with F's picture and parts on it.
TEST(LargeF, APictureOfTheFight) { EXPECT_GT(picture(large_f().scenario.busiest, "large-f-fight"), 500); }

// e2e-shots/large-f-opened.png: the arm out at the end of its stroke, waiting, with its
// bar; the body's picture cleared.
TEST(LargeF, APictureOfTheOpenedBody) {
    const ProbeRun run = watch({kHead + 10});
    const int open = opening_frame(run);
    ASSERT_GT(open, 0);
    EXPECT_GT(picture(open + 140, "large-f-opened"), 500);
}

// e2e-shots/large-f-destroyed.png: the destroyed sequence's sparks and blasts.
TEST(LargeF, APictureOfTheDestruction) {
    const ProbeRun run = watch({kHead});
    const int first = destroyed_frame(run);
    ASSERT_GT(first, 0);
    EXPECT_GT(picture(first + 12, "large-f-destroyed"), 500);
}

// F's turrets shot down one by one (e2e_large_f_turrets_run): each gun falls on a frame of
// its own, before its side's core, and its own request credits the tally, 3 for a side's
// first part, 1 for its second: 3, 4 on side 1, then the core, whose parts are down
// already, adds nothing; 7, 8 on side 2. The cores count 2, 1, 0. With the tally at 8 and
// no core left, the end of state 3 (12) leads to state 4 (16), not back to state 0.
TEST(LargeF, TurretsShotDownOneByOneLeadToStateFour) {
    const E2eLargeObjectRun turrets = e2e_large_f_turrets_run();
    const ProbeRun run = watch_large_object_run(turrets, {record(1, 24), record(2, 24), record(3, 24), record(4, 24),
                                                          record(5, 24), record(6, 24), kHead + 382, kHead + 22,
                                                          kHead + 2});
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.frames, turrets.scenario.frames);
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    // A fallen record's strength is negative.
    int fell[7] = {};
    for (uint32_t k = 1; k <= 6; ++k) fell[k] = frame_with_bits(run, record(k, 24), 0x8000);
    for (uint32_t k = 1; k <= 6; ++k) ASSERT_GT(fell[k], 0) << k;
    EXPECT_LT(fell[1], fell[2]);
    EXPECT_LT(fell[2], fell[3]);
    EXPECT_LT(fell[3], fell[4]);
    EXPECT_LT(fell[4], fell[5]);
    EXPECT_LT(fell[5], fell[6]);
    EXPECT_EQ(values_seen(run, kHead + 382), (std::vector<uint32_t>{0, 3, 4, 7, 8}));
    EXPECT_EQ(frame_of(run, kHead + 382, 3), fell[1]);
    EXPECT_EQ(frame_of(run, kHead + 382, 4), fell[2]);
    EXPECT_EQ(frame_of(run, kHead + 382, 7), fell[4]);
    EXPECT_EQ(frame_of(run, kHead + 382, 8), fell[5]);
    EXPECT_EQ(values_seen(run, kHead + 22), (std::vector<uint32_t>{0, 2, 1, 0}));
    EXPECT_EQ(frame_of(run, kHead + 22, 1), fell[3]);
    EXPECT_EQ(frame_of(run, kHead + 22, 0, fell[3]), fell[6]);
    const int state3 = frame_of(run, kHead + 2, 12, fell[6]);
    ASSERT_GT(state3, 0);
    const int state4 = frame_of(run, kHead + 2, 16, state3);
    ASSERT_GT(state4, state3);
    EXPECT_EQ(frame_of(run, kHead + 2, 0, state3), -1);
}
