// Large object F in play, on the variant of the image in which it is the first stage's
// large object: the bot's game meets it, it is activated twice and fights, with no
// untraced stop. A picture of the fight is written to the build folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "e2e_probe.h"
#include "e2e_scenarios.h"

namespace {

// F's task (slot 5, the first of slot group 5) and its records in pool b.
constexpr uint32_t kTask = 0x100002 + 64 * 5;
constexpr uint32_t kHead = w_part_pool_b;

const E2eLargeObjectRun& large_f() {
    static const E2eLargeObjectRun run = e2e_large_f_run();
    return run;
}

const std::string& large_f_set() {
    static const std::string set = vxm_test_game_romset_with_large_object(large_f().name, large_f().row,
                                                                          large_f().enemy_rows);
    return set;
}

ProbeRun watch(const std::vector<uint32_t>& words) {
    std::vector<std::string> args = {"watch", large_f_set(), std::to_string(large_f().scenario.frames)};
    for (uint32_t w : words) args.push_back(hex(w));
    args.insert(args.end(), large_f().scenario.held.begin(), large_f().scenario.held.end());
    return probe(args);
}

}  // namespace

// F starts in slot 5 with its kind, its entry countdown runs out in two stages (the
// first wakes the rear parts, the second the guns) and it fights without a stop.
TEST(LargeF, TheBotMeetsTheObjectAndBothActivationsCome) {
    const ProbeRun run = watch({kTask, kTask + 12, kTask + 30, kHead + 320 + 30, kHead + 32});
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.frames, large_f().scenario.frames);
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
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

// e2e-shots/large-f-fight.png, with F's picture and parts on it.
TEST(LargeF, APictureOfTheFight) {
    const std::string ppm = shot_dir() + "/large-f-fight." + std::to_string(getpid()) + ".ppm";
    std::vector<std::string> args = {"shot", large_f_set(), std::to_string(large_f().scenario.busiest), ppm};
    args.insert(args.end(), large_f().scenario.held.begin(), large_f().scenario.held.end());
    const ProbeRun run = probe(args);
    EXPECT_EQ(run.frames, large_f().scenario.busiest) << run.out;
    const Raster r = read_ppm(ppm);
    ASSERT_EQ(r.w, 320);
    ASSERT_EQ(r.h, 240);
    save_png(r, "large-f-fight");
    std::remove(ppm.c_str());
    int lit = 0;
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < 240; ++y) lit += r.at(x, y) != 0;
    EXPECT_GT(lit, 500);
}
