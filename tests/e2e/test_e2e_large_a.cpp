// Large object A in play, on the variant of the image in which it is the first stage's
// large object: the bot's game meets it, destroys its twin-gun turrets and hatches,
// which releases its pods, and beats it; the defeat sequence runs to the defeat flags,
// which start the stage end. A picture of the fight is written to the build folder.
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

uint32_t part(int k) { return kParts + 32 * (uint32_t)k; }

const E2eLargeObjectRun& large_a() {
    static const E2eLargeObjectRun run = e2e_large_a_run();
    return run;
}

const std::string& large_a_set() {
    static const std::string set = vxm_test_game_romset_with_large_object(large_a().name, large_a().row,
                                                                          large_a().enemy_rows);
    return set;
}

ProbeRun watch(const std::vector<uint32_t>& words) {
    std::vector<std::string> args = {"watch", large_a_set(), std::to_string(large_a().scenario.frames)};
    for (uint32_t w : words) args.push_back(hex(w));
    args.insert(args.end(), large_a().scenario.held.begin(), large_a().scenario.held.end());
    return probe(args);
}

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
