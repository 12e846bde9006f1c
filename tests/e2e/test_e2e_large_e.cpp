// Large object E in play, on the variant of the image in which it is the first stage's
// large object: the bot's game meets it, goes through its outer pods' attack with the
// seekers, the arm's salvos and the core's attack with a salvo and its pattern run, and
// beats it; the destruction sequence runs to the end of E's task, which sets the defeat
// flags that start the stage end. A picture of the fight is written to the build folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "e2e_probe.h"
#include "e2e_scenarios.h"

namespace {

// E's task (slot 5, the first of slot group 5) and its 22 parts, the first in pool b.
constexpr uint32_t kTask = 0x100002 + 64 * 5;
constexpr uint32_t kHead = w_part_pool_b;
constexpr uint32_t kStageEndTask = 0x100002 + 64 * 58;

uint32_t block(uint32_t offset) { return kHead + offset; }

const E2eLargeObjectRun& large_e() {
    static const E2eLargeObjectRun run = e2e_large_e_run();
    return run;
}

const std::string& large_e_set() { return large_object_set(large_e()); }

ProbeRun watch(const std::vector<uint32_t>& words) { return watch_large_object_run(large_e(), words); }

}  // namespace

// E starts in slot 5 with its kind and its parts in pool b; 120 frames later it becomes
// vulnerable (event bit 2, the core active and hittable). Attack state 0: the outer pod
// 16 releases its thirteen seekers (its count of releases left 12 down to 0, then 12
// again for the next cycle). State 1 when the pods have retracted: the arm goes out from
// index 70 to its firing position 34 and back below 0, which hands over to the core
// (state 2). The core's countdown runs out in its first salvo, still in the first phase
// (the vitality 0xE000 or more), with pattern choices left: the countdown is reloaded
// with 0xB0 and the pattern run, entered through its table at the offset 12, moves the
// offset to 8.
TEST(LargeE, TheBotMeetsEAndItsAttackStates) {
    const ProbeRun run = watch({kTask, kTask + 8, kTask + 12, w_event_flags, block(384), kTask + 50, block(464),
                                block(210), block(412), kTask + 52, kTask + 24});
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.frames, large_e().scenario.frames);
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("bus: unmapped"), std::string::npos) << run.out;
    const int started = frame_of(run, kTask, 0x8005);
    ASSERT_GT(started, 0);
    EXPECT_EQ(run.at(kTask + 12, started), (VXM_TEST_LARGE_E_KIND << 8) | 0xC0);
    EXPECT_EQ(run.at(kTask + 8, started), kHead & 0xFFFF);
    const int vulnerable = frame_with_bits(run, w_event_flags, 0x0400);
    EXPECT_EQ(vulnerable, started + 120);
    EXPECT_EQ(run.at(block(384), vulnerable) >> 8, 0xA1u);
    // The seekers: one release every fourth frame, the count from 12 to 0.
    const int first_release = frame_of(run, block(464), 11, vulnerable);
    ASSERT_GT(first_release, vulnerable);
    std::vector<uint32_t> releases = values_since(run, block(464), first_release);
    ASSERT_GE(releases.size(), 13u);
    releases.resize(13);
    std::vector<uint32_t> want;
    for (uint32_t n = 11; n <= 11; --n) want.push_back(n);
    want.push_back(12);
    EXPECT_EQ(releases, want);
    // The arm, then the core.
    const int arm = frame_of(run, kTask + 50, 1, vulnerable);
    ASSERT_GT(arm, first_release);
    EXPECT_EQ(run.at(block(210), arm + 1), 70u);
    const int firing = frame_of(run, block(210), 34, arm);
    ASSERT_GT(firing, arm);
    const int core = frame_of(run, kTask + 50, 2, firing);
    ASSERT_GT(core, firing);
    EXPECT_EQ(run.at(block(210), core), 0xFFFEu);
    const int salvo = frame_of(run, block(412), 8, core);
    ASSERT_GT(salvo, core);
    EXPECT_GE(run.at(kTask + 24, salvo), 0xE000u);
    EXPECT_EQ(run.at(kTask + 52, salvo) >> 8, 0xB0u);
}

// The vitality runs below 0 with a player alive: the bonus 0x40000 for the status
// display, event bits 7 and 6, the head destroyed. The destruction sequence plays its
// fades; its end sets the countdown of 160 of E's frames (the busy main loop takes two
// frames for some of them), whose last brings the defeat flags (player bit 5, event bit
// 3, the flow flag, 0x10E862 = 1) with the end of E's task; the stage-end task of slot 58
// starts.
TEST(LargeE, TheBotBeatsEAndTheEndOfItsTaskBringsTheDefeatFlags) {
    const ProbeRun run = watch({kTask + 22, w_bonus_amount, w_bonus_amount + 2, w_event_flags, kHead, kTask,
                                kTask + 38, w_player1, w_flow_flags, w_scroll_follow_mode, kStageEndTask});
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.frames, large_e().scenario.frames);
    const int beaten = frame_of(run, kTask + 22, 0xFFFF);
    ASSERT_GT(beaten, 0);
    EXPECT_EQ(run.at(w_bonus_amount, beaten), 0x0004u);
    EXPECT_EQ(run.at(w_bonus_amount + 2, beaten), 0x0000u);
    EXPECT_EQ(run.at(w_event_flags, beaten) & 0xC800, 0xC000u);
    EXPECT_EQ(run.at(kHead, beaten), 0x8080u);
    const int end = frame_of(run, kTask + 38, 160, beaten);
    ASSERT_GT(end, beaten);
    std::vector<uint32_t> want;
    for (uint32_t c = 160; c <= 160; --c) want.push_back(c);
    EXPECT_EQ(values_since(run, kTask + 38, end), want);
    const int flags = frame_with_bits(run, w_event_flags, 0xC800);
    EXPECT_EQ(flags, frame_of(run, kTask + 38, 0, end));
    EXPECT_EQ(run.at(kTask, flags), 0u);
    EXPECT_EQ(run.at(kTask, flags - 1) & 0x8000, 0x8000u);
    EXPECT_EQ(run.at(w_player1, flags) & 0x2000, 0x2000u);
    EXPECT_EQ(run.at(w_flow_flags, flags) & 0x0100, 0x0100u);
    EXPECT_EQ(run.at(w_scroll_follow_mode, flags), 1u);
    EXPECT_GT(frame_of(run, kStageEndTask, 0x803A, flags - 1), flags - 1);
}

// A picture of the fight, the second ship firing at the core: written as
// e2e-shots/large-e-fight.png, with E's parts on it.
TEST(LargeE, APictureOfTheFight) {
    const std::string ppm = shot_dir() + "/large-e-fight." + std::to_string(getpid()) + ".ppm";
    std::vector<std::string> args = {"shot", large_e_set(), std::to_string(large_e().scenario.busiest), ppm};
    args.insert(args.end(), large_e().scenario.held.begin(), large_e().scenario.held.end());
    const ProbeRun run = probe(args);
    EXPECT_EQ(run.frames, large_e().scenario.busiest) << run.out;
    const Raster r = read_ppm(ppm);
    ASSERT_EQ(r.w, 320);
    ASSERT_EQ(r.h, 240);
    save_png(r, "large-e-fight");
    std::remove(ppm.c_str());
    // E stands in the upper part of the screen (raster x 160-320).
    int lit = 0;
    for (int x = 160; x < 320; ++x)
        for (int y = 0; y < 240; ++y) lit += r.at(x, y) != 0;
    EXPECT_GT(lit, 500);
}
