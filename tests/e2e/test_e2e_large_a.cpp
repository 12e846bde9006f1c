// Large object A in play, on the variant of the image in which it is the first stage's
// large object: the bot's game meets it, destroys its twin-gun turrets and hatches,
// which releases its pods, and beats it; the defeat sequence runs to the defeat flags,
// which start the stage end. The stage end tallies the items the ship collected,
// transfers their value, waits for the status display's count and starts the second
// stage, in which the run ends. Pictures of the fight and of the stage end's tally are
// written to the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "e2e_probe.h"
#include "e2e_scenarios.h"

namespace {

// The object's task (slot 5, the first of slot group 5) and its parts in pool b.
constexpr uint32_t kTask = 0x100002 + 64 * 5;
constexpr uint32_t kParts = w_part_pool_b;
constexpr uint32_t kStageEndTask = 0x100002 + 64 * 58;
constexpr uint32_t kFirstEffectTask = 0x100002 + 64 * 7;
constexpr uint32_t kStageController = 0x100002 + 64 * 1;

// Fields of the stage-end task's record: the phase byte (the high byte of the word at
// +2), the tally's words, the tally time, the bonus step and players, the end countdown.
constexpr uint32_t kPhase = kStageEndTask + 2;
constexpr uint32_t kCountB = kStageEndTask + 24, kValueB = kStageEndTask + 26;
constexpr uint32_t kCountA = kStageEndTask + 28, kValueA = kStageEndTask + 30;
constexpr uint32_t kTotal = kStageEndTask + 32, kTallyTime = kStageEndTask + 44;
constexpr uint32_t kBonusStep = kStageEndTask + 46, kBonusPlayers = kStageEndTask + 50;
constexpr uint32_t kEndCount = kStageEndTask + 60;

// A frame while the tally panel shows player 1's items (its transfer not yet begun).
constexpr int kTallyShown = 3700;

// A BCD long as a number.
uint32_t from_bcd(uint32_t v) {
    uint32_t n = 0;
    for (int d = 7; d >= 0; --d) n = 10 * n + (v >> (4 * d) & 0xF);
    return n;
}

// Player 1's score (BCD) after frame f, from its two watched words.
uint32_t score_at(const ProbeRun& run, int f) { return run.at(w_score1, f) << 16 | run.at(w_score1 + 2, f); }

uint32_t part(int k) { return kParts + 32 * (uint32_t)k; }

const E2eLargeObjectRun& large_a() {
    static const E2eLargeObjectRun run = e2e_large_a_run();
    return run;
}

const std::string& large_a_set() { return large_object_set(large_a()); }

ProbeRun watch(const std::vector<uint32_t>& words) { return watch_large_object_run(large_a(), words); }

// The first frame at which a watched word had `bits` set (-1: never).
int first_with(const ProbeRun& run, uint32_t address, uint32_t bits) {
    for (const auto& [frame, v] : run.seen(address))
        if ((v & bits) == bits) return frame;
    return -1;
}

}  // namespace

// The object starts in slot 5 with its kind, enters, is released, appears (the parts
// hittable, event bit 2) and fights: attack phases (the core's bit 0 of byte +1), kind-5
// effect tasks from its destroyed parts, the four parts that count their destruction
// and then the pods released.
TEST(LargeA, TheBotMeetsTheObjectAndBreaksItsParts) {
    const ProbeRun run = watch({kTask, kTask + 12, w_event_flags, part(22), part(14), part(15), part(20), part(21),
                                part(6), part(7), kFirstEffectTask + 12});
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.frames, large_a().scenario.frames);
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const int started = frame_of(run, kTask, 0x8005);
    ASSERT_GT(started, 0);
    EXPECT_EQ(run.at(kTask + 12, started), (VXM_TEST_TYPE_A_KIND << 8) | 0xC0);
    const int appeared = first_with(run, w_event_flags, 0x0400);
    ASSERT_GT(appeared, started);
    EXPECT_EQ(run.at(part(22), appeared) >> 8, 0xA1u);
    EXPECT_EQ(run.at(part(14), appeared) >> 8, 0x81u);
    EXPECT_GT(first_with(run, part(22), 0x0001), appeared);
    // Destroyed: byte +0 0, byte +1 bit 7.
    int last_break = 0;
    for (int k : {14, 15, 20, 21}) {
        int broken = -1;
        for (const auto& [frame, v] : run.seen(part(k)))
            if (broken < 0 && frame > appeared && (v & 0xFF80) == 0x0080) broken = frame;
        EXPECT_GT(broken, appeared) << k;
        last_break = std::max(last_break, broken);
    }
    int effects = 0;
    for (const auto& [frame, v] : run.seen(kFirstEffectTask + 12)) effects += frame > appeared && (v >> 8) == 5;
    EXPECT_GT(effects, 0);
    // Part 0's count reached 0 with the last of them: both pods released (byte +1 0x40)
    // and then drifting (0x60).
    for (int k : {6, 7}) {
        const int released = frame_of(run, part(k), 0xA140, appeared);
        EXPECT_GT(released, last_break) << k;
        EXPECT_LE(released, last_break + 2) << k;
        EXPECT_GT(frame_of(run, part(k), 0xA160, released), released) << k;
    }
}

// The core's vitality runs out with a player alive: the bonus 0x50000 for the status
// display, event bits 7 and 6. The defeat countdown then runs from 240 down to 1 in the
// wreck stage, restarts at 150 for the destroyed path and goes below 0, where the
// defeat flags come (player bit 5, event bit 3, the flow flag, 0x10E862 = 1), which start
// the stage-end task of slot 58.
TEST(LargeA, TheObjectIsBeatenAndItsDefeatFlagsStartTheStageEnd) {
    const ProbeRun run = watch({kTask + 22, w_bonus_amount, w_bonus_amount + 2, w_event_flags, w_player1,
                                w_flow_flags, w_scroll_follow_mode, kStageEndTask, kTask + 28});
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.frames, large_a().scenario.frames);
    const int beaten = frame_of(run, kTask + 22, 0xFFFF);
    ASSERT_GT(beaten, 0);
    EXPECT_EQ(run.at(w_bonus_amount, beaten), 0x0005u);
    EXPECT_EQ(run.at(w_bonus_amount + 2, beaten), 0x0000u);
    EXPECT_EQ(run.at(w_event_flags, beaten) & 0xC000, 0xC000u);
    EXPECT_EQ(run.at(w_event_flags, beaten) & 0x0800, 0u);
    std::vector<uint32_t> countdown;
    for (const auto& [frame, v] : run.seen(kTask + 28))
        if (frame >= beaten) countdown.push_back(v);
    std::vector<uint32_t> want;
    for (uint32_t c = 239; c >= 1; --c) want.push_back(c);   // 240 since the init
    for (uint32_t c = 150; c <= 150; --c) want.push_back(c);
    ASSERT_GE(countdown.size(), want.size() + 1);
    EXPECT_EQ(std::vector<uint32_t>(countdown.begin(), countdown.begin() + (long)want.size()), want);
    EXPECT_EQ(countdown[want.size()], 0xFFFFu);
    const int below = frame_of(run, kTask + 28, 0xFFFF, beaten);
    const int flags = first_with(run, w_event_flags, 0xC800);
    EXPECT_EQ(flags, below);
    EXPECT_EQ(run.at(w_player1, flags) & 0x2000, 0x2000u);
    EXPECT_EQ(run.at(w_flow_flags, flags) & 0x0100, 0x0100u);
    EXPECT_EQ(run.at(w_scroll_follow_mode, flags), 1u);
    EXPECT_GT(frame_of(run, kStageEndTask, 0x803A, flags - 1), flags - 1);
}

// A picture of the fight with the pods drifting away: written as
// e2e-shots/large-a-fight.png, with the object's parts on it.
TEST(LargeA, APictureOfTheFight) {
    const std::string ppm = shot_dir() + "/large-a-fight." + std::to_string(getpid()) + ".ppm";
    std::vector<std::string> args = {"shot", large_a_set(), std::to_string(large_a().scenario.busiest), ppm};
    args.insert(args.end(), large_a().scenario.held.begin(), large_a().scenario.held.end());
    const ProbeRun run = probe(args);
    EXPECT_EQ(run.frames, large_a().scenario.busiest) << run.out;
    const Raster r = read_ppm(ppm);
    ASSERT_EQ(r.w, 320);
    ASSERT_EQ(r.h, 240);
    save_png(r, "large-a-fight");
    std::remove(ppm.c_str());
    // The turrets stand in the upper fifth of the screen (raster x 240-320).
    int lit = 0;
    for (int x = 240; x < 320; ++x)
        for (int y = 0; y < 240; ++y) lit += r.at(x, y) != 0;
    EXPECT_GT(lit, 500);
}

// The stage end's set-up comes when the curtain's timer has run out (phase bits 0 and 2)
// and stops the stage controller; 0x20 passes on, the panel start (the stage-end screen
// word 1) copies the template, whose last word is player 1's first panel code; the 39
// passes of the slide-in follow, and the next pass computes the tally. The ship collected
// 22 items of kind B and none of kind A: BCD 0x22, 5 x 22 = 110, and a total of 110. The
// tally shows 0x30 passes (0x2F after its own first one); then the transfer moves 5 units
// a pass, 22 passes, each worth 50 points, and the pass after the last sets bit 3.
TEST(LargeA, TheStageEndTalliesTheItemsAndTransfersTheirValue) {
    const ProbeRun run = watch({kPhase, kCountB, kValueB, kCountA, kValueA, kTotal, kTallyTime, w_p1_items_a,
                                w_p1_items_b, w_score1, w_score1 + 2, w_curtain_hide, kStageController});
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.frames, large_a().scenario.frames);
    const int marked = frame_of(run, kPhase, 0x0100);
    ASSERT_GT(marked, 0);
    const int setup = frame_of(run, kPhase, 0x0500, marked);
    ASSERT_GT(setup, marked);
    EXPECT_EQ(run.at(kStageController, setup), 0u);
    const int panels = frame_of(run, w_curtain_hide, 1, setup);
    EXPECT_EQ(panels, setup + 0x20);
    EXPECT_EQ(run.at(kTallyTime, panels), VXM_TEST_STAGE_END_PANEL_CODES);
    const int tally = frame_of(run, kPhase, 0x0700, setup);
    ASSERT_EQ(tally, panels + 39 + 1);
    EXPECT_LT(tally, kTallyShown);
    EXPECT_EQ(run.at(w_p1_items_a, tally), 0u);
    EXPECT_EQ(run.at(w_p1_items_b, tally), 22u);
    EXPECT_EQ(run.at(kCountB, tally), 0x0022u);
    EXPECT_EQ(run.at(kValueB, tally), 110u);
    EXPECT_EQ(run.at(kCountA, tally), 0u);
    EXPECT_EQ(run.at(kValueA, tally), 0u);
    EXPECT_EQ(run.at(kTotal, tally), 110u);
    EXPECT_EQ(run.at(kTallyTime, tally), 0x2Fu);
    EXPECT_EQ(frame_of(run, kTallyTime, 0, tally), tally + 0x2F);
    const int transfer = tally + 0x30;
    for (int k = 0; k < 22; ++k) EXPECT_EQ(run.at(kTotal, transfer + k), 105u - 5 * (uint32_t)k) << k;
    const int done = frame_of(run, kPhase, 0x0F00, tally);
    EXPECT_EQ(done, transfer + 22);
    EXPECT_EQ(from_bcd(score_at(run, done)), from_bcd(score_at(run, tally)) + 22 * 50);
}

// Player 1 lost ships in the fight (a bonus block), so the bonus phase has no bonus
// players: no slide (step 0xFFFF), no award; the end wait's 8 passes (the first in the
// bonus phase's own pass) and the quarter fade's 125 lead to the end countdown's arming,
// which clears the block; four passes later the stage is finished: the flow flags' stage
// bits cleared, w_stage 1, the task ended and the stage controller started again. The
// run goes on in the second stage, whose curtain runs out, without an untraced stop.
TEST(LargeA, TheStageEndStartsTheSecondStage) {
    const ProbeRun run = watch({kStageEndTask, kPhase, kBonusStep, kBonusPlayers, kEndCount, w_p1_bonus_block,
                                w_stage, w_bullet_set, w_flow_flags, kStageController, w_score1, w_score1 + 2,
                                w_curtain_count});
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.frames, large_a().scenario.frames);
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const int bonus = frame_of(run, kPhase, 0x2F00);
    ASSERT_GT(bonus, 0);
    EXPECT_NE(run.at(w_p1_bonus_block, bonus), 0u);
    EXPECT_EQ(run.at(kBonusStep, bonus), 0xFFFFu);
    EXPECT_EQ(run.at(kBonusPlayers, bonus), 0u);
    const int armed = frame_of(run, kEndCount, 4, bonus);
    EXPECT_EQ(armed, bonus + 7 + 125);
    EXPECT_EQ(run.at(w_p1_bonus_block, armed), 0u);
    for (uint32_t k = 1; k <= 4; ++k) EXPECT_EQ(run.at(kEndCount, armed + (int)k), 4 - k) << k;
    const int next = frame_of(run, w_stage, 1, armed);
    ASSERT_GE(next, armed + 4);
    EXPECT_EQ(score_at(run, next), score_at(run, bonus));
    EXPECT_EQ(run.at(w_flow_flags, next) & 0x0300, 0u);
    EXPECT_EQ(run.at(w_bullet_set, next), 0u);
    const int started = frame_of(run, kStageController, 0x8001, armed);
    EXPECT_GE(started, next);
    EXPECT_LE(started, next + 1);
    EXPECT_EQ(run.at(kStageEndTask, started), 0u);
    EXPECT_EQ(run.last(w_stage), 1u);
    EXPECT_GT(frame_of(run, w_curtain_count, 0, started), started);
    EXPECT_GT(run.frames, started + 300);
}

// A picture of the tally: written as e2e-shots/large-a-stage-end.png, with the player
// panels and player 1's number rows (their digits in the full red and blue of the rows'
// colour banks).
TEST(LargeA, APictureOfTheStageEnd) {
    const std::string ppm = shot_dir() + "/large-a-stage-end." + std::to_string(getpid()) + ".ppm";
    std::vector<std::string> args = {"shot", large_a_set(), std::to_string(kTallyShown), ppm};
    args.insert(args.end(), large_a().scenario.held.begin(), large_a().scenario.held.end());
    const ProbeRun run = probe(args);
    EXPECT_EQ(run.frames, kTallyShown) << run.out;
    const Raster r = read_ppm(ppm);
    ASSERT_EQ(r.w, 320);
    ASSERT_EQ(r.h, 240);
    save_png(r, "large-a-stage-end");
    std::remove(ppm.c_str());
    EXPECT_GT(r.count(0xFF0000, 0, 319, 0, 239), 500);
    EXPECT_GT(r.count(0x0000FF, 0, 319, 0, 239), 200);
}
