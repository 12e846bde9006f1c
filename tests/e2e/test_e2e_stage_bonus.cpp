// The stage-clear bonus, on large object H's variant of the image: player 1 beats the
// first stage without losing a ship, so the stage end gives him its awards. Button 1 held
// through the item transfer moves the items' whole value in one pass, and held when the
// award delay runs out gives every award at once; the bonus display shows the awards to
// come, and the next stage starts. A picture of the bonus display is written to the build
// folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "e2e_probe.h"
#include "e2e_scenarios.h"
#include "support/test_tmpdir.h"

namespace {

constexpr uint32_t kStageEndTask = 0x100002 + 64 * 58;
constexpr uint32_t kStageController = 0x100002 + 64 * 1;

// Fields of the stage-end task's record: the phase byte (the high byte of the word at +2),
// player 1's tally words, the tally time, the bonus slide's step, the frames to the next
// award, the bonus players, the end wait (high byte) with the conversion delay, the awards
// to come and the end countdown.
constexpr uint32_t kPhase = kStageEndTask + 2;
constexpr uint32_t kCountB = kStageEndTask + 24, kValueB = kStageEndTask + 26, kTotal = kStageEndTask + 32;
constexpr uint32_t kTallyTime = kStageEndTask + 44, kBonusStep = kStageEndTask + 46;
constexpr uint32_t kAwardWait = kStageEndTask + 48, kBonusPlayers = kStageEndTask + 50;
constexpr uint32_t kEndWait = kStageEndTask + 52, kAwards = kStageEndTask + 54, kEndCount = kStageEndTask + 60;

// The phase bytes: the tally computed (first run, tally, set-up), the transfer done, the
// bonus phase entered.
constexpr uint32_t kTallying = 0x0700, kTransferred = 0x0F00, kBonusPhase = 0x2F00;

const E2eLargeObjectRun& bonus_run() {
    static const E2eLargeObjectRun run = e2e_large_h_bonus_run();
    return run;
}

const std::string& bonus_set() { return large_object_set(bonus_run()); }

ProbeRun watch(const std::vector<uint32_t>& words) { return watch_large_object_run(bonus_run(), words); }

// A BCD long as a number.
uint32_t from_bcd(uint32_t v) {
    uint32_t n = 0;
    for (int d = 7; d >= 0; --d) n = 10 * n + (v >> (4 * d) & 0xF);
    return n;
}

// Player 1's score (BCD) after frame f, from its two watched words.
uint32_t score_at(const ProbeRun& run, int f) { return run.at(w_score1, f) << 16 | run.at(w_score1 + 2, f); }

// Button 1 of player 1 as the stage end reads it: bit 12 of the raw controls word.
bool button_held(const ProbeRun& run, int f) { return (run.at(w_raw_controls, f) & 0x7000) != 0; }

}  // namespace

// No ship is lost in the stage: the ship count stays 3 and player 1's bonus block 0 up to
// the bonus phase. The tally: 21 items B (BCD 0x21, value 5 x 21 = 105), none A. Button
// 1 is held on the transfer's first pass (after the tally's 0x30 passes), which moves
// the whole value at once: 105 in BCD is 0x105, times ten 0x1050, so the score grows by
// 1050 in one step (without the button, 21 passes of 50); the value is 0 after that one
// pass and the next pass, transferring nothing, sets the phase's bit 3.
TEST(StageBonus, AButtonHeldMovesTheWholeItemValueInOnePass) {
    const ProbeRun run = watch({kPhase, kCountB, kValueB, kTotal, kTallyTime, w_p1_bonus_block, w_p1_lives,
                                w_score1, w_score1 + 2, w_raw_controls});
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.frames, bonus_run().scenario.frames);
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const int bonus = frame_of(run, kPhase, kBonusPhase);
    ASSERT_GT(bonus, 0);
    EXPECT_EQ(values_since(run, w_p1_bonus_block, 0), (std::vector<uint32_t>{0}));
    EXPECT_EQ(values_since(run, w_p1_lives, 2), (std::vector<uint32_t>{3}));

    const int tally = frame_of(run, kPhase, kTallying);
    ASSERT_GT(tally, 0);
    EXPECT_EQ(run.at(kCountB, tally), 0x0021u);
    EXPECT_EQ(run.at(kValueB, tally), 105u);
    EXPECT_EQ(run.at(kTotal, tally), 105u);
    EXPECT_EQ(run.at(kTallyTime, tally), 0x2Fu);
    const int transfer = tally + 0x30;
    EXPECT_TRUE(button_held(run, transfer - 1));
    EXPECT_EQ(run.at(kTotal, transfer - 1), 105u);
    EXPECT_EQ(run.at(kTotal, transfer), 0u);
    EXPECT_EQ(frame_of(run, kPhase, kTransferred, tally), transfer + 1);
    // The award reaches the score within a pass; nothing else scores in the stage end.
    EXPECT_EQ(from_bcd(score_at(run, transfer + 2)), from_bcd(score_at(run, tally)) + 1050);
    EXPECT_EQ(score_at(run, bonus - 1), score_at(run, transfer + 2));
}

// The bonus phase: player 1 is present with no block, so the bonus players are 0x10 and
// the slide starts (step 0, 4 after its first pass in the same frame); the first stage of
// the first loop is loop index 0, whose count in the image's table is 2 awards. Seven
// slide passes; on the seventh the step is 0xFFFF and the award delay 0x40. The pass that
// brings the delay to 0 gives the first award, and with button 1 held the rest at once:
// the awards to come go from 2 to 0 in that one pass (never 1) and the score grows by
// 2 x BCD 10000; the end wait is 0x20 (not stage 6 of the second loop) with the
// conversion delay 0x40. The block is still 0 when the end countdown is armed.
TEST(StageBonus, TheStageClearBonusIsGivenWithAButtonHeldAllAtOnce) {
    const ProbeRun run = watch({kPhase, kBonusStep, kAwardWait, kBonusPlayers, kEndWait, kAwards, kEndCount,
                                w_p1_bonus_block, w_score1, w_score1 + 2, w_raw_controls});
    ASSERT_EQ(run.result, 0) << run.out;
    const int bonus = frame_of(run, kPhase, kBonusPhase);
    ASSERT_GT(bonus, 0);
    EXPECT_EQ(run.at(kBonusPlayers, bonus), 0x10u);
    EXPECT_EQ(run.at(kAwards, bonus), 2u);
    std::vector<uint32_t> steps;
    for (int k = 0; k < 7; ++k) steps.push_back(run.at(kBonusStep, bonus + k));
    EXPECT_EQ(steps, (std::vector<uint32_t>{4, 8, 12, 16, 20, 24, 0xFFFF}));
    const int slid = bonus + 6;
    EXPECT_EQ(run.at(kAwardWait, slid), 0x40u);
    const int award = slid + 0x40;
    EXPECT_EQ(frame_of(run, kAwardWait, 0, slid), award);
    EXPECT_EQ(run.at(kAwards, award - 1), 2u);
    EXPECT_TRUE(button_held(run, award - 1));
    EXPECT_EQ(run.at(kAwards, award), 0u);
    EXPECT_EQ(frame_of(run, kAwards, 1, bonus), -1);
    EXPECT_EQ(run.at(kEndWait, award), 0x2040u);
    EXPECT_EQ(from_bcd(score_at(run, award + 1)), from_bcd(score_at(run, award - 1)) + 20000);
    const int armed = frame_of(run, kEndCount, 4, award);
    ASSERT_GT(armed, award + 0x20);
    EXPECT_EQ(score_at(run, armed), score_at(run, award + 1));
    EXPECT_EQ(values_since(run, w_p1_bonus_block, 0), (std::vector<uint32_t>{0}));
}

// The bonus display is drawn from the bonus phase on (it converts the awards to come with
// its own BCD routine), and the stage is finished four passes after the arming: w_stage
// 1, the stage end's slot ended and the stage controller started again; the run goes on
// in the second stage without an untraced stop.
TEST(StageBonus, TheBonusDisplayRunsAndTheNextStageStarts) {
    const std::string list = vxm_test_tmpdir("stage-bonus-entered") + "/entered.txt";
    std::vector<std::string> args = {"coverage", bonus_set(), std::to_string(bonus_run().scenario.frames)};
    args.insert(args.end(), bonus_run().scenario.held.begin(), bonus_run().scenario.held.end());
    args.push_back("--list");
    args.push_back(list);
    const ProbeRun c = probe(args);
    ASSERT_EQ(c.result, 0) << c.out;
    std::set<uint32_t> entered;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) entered.insert((uint32_t)std::stoul(line, nullptr, 16));
    EXPECT_EQ(entered.count(0x001F98u), 1u);

    const ProbeRun run = watch({kStageEndTask, kEndCount, w_stage, kStageController, w_flow_flags});
    ASSERT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const int armed = frame_of(run, kEndCount, 4);
    ASSERT_GT(armed, 0);
    for (uint32_t k = 1; k <= 4; ++k) EXPECT_EQ(run.at(kEndCount, armed + (int)k), 4 - k) << k;
    // The finishing pass's clear loops span frame ends: w_stage changes a few frames on.
    const int next = frame_of(run, w_stage, 1, armed);
    ASSERT_GE(next, armed + 4);
    EXPECT_LE(next, armed + 8);
    EXPECT_EQ(run.at(kStageEndTask, next), 0u);
    EXPECT_EQ(run.at(w_flow_flags, next) & 0x0300, 0u);
    const int started = frame_of(run, kStageController, 0x8001, armed);
    EXPECT_GE(started, next);
    EXPECT_LE(started, next + 1);
    EXPECT_GT(run.frames, started + 300);
}

// A picture of the bonus display during the award delay (two awards to come): written as
// e2e-shots/stage-bonus.png, beside the same run's tally picture before the bonus phase
// (e2e-shots/stage-bonus-tally.png). The bonus display's sprites take colour bank 0x10,
// whose colours on the image are a grey ramp (the faded-in colours 1-15 of equal red,
// green and blue, between black and white) that no other sprite of the stage end uses:
// the tally picture has only a few grey pixels (of one other shade), the bonus display's
// over a thousand.
TEST(StageBonus, APictureOfTheBonusDisplay) {
    const ProbeRun run = watch({kPhase});
    ASSERT_EQ(run.result, 0) << run.out;
    const int bonus = frame_of(run, kPhase, kBonusPhase);
    ASSERT_GT(bonus, 0);
    const Raster before = probe_shot(bonus - 2, "stage-bonus-tally", bonus_run().scenario.held, bonus_set());
    const Raster shown = probe_shot(bonus + 40, "stage-bonus", bonus_run().scenario.held, bonus_set());
    ASSERT_EQ(before.w, 320);
    ASSERT_EQ(shown.w, 320);
    const auto greys = [](const Raster& r) {
        int n = 0;
        for (uint32_t c : r.px) {
            const uint32_t red = c >> 16, green = c >> 8 & 0xFF, blue = c & 0xFF;
            n += red == green && green == blue && red != 0 && red != 0xFF;
        }
        return n;
    };
    EXPECT_LT(greys(before), 100);
    EXPECT_GT(greys(shown), 1000);
}
