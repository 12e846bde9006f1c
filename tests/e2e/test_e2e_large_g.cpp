// Large object G in play, on the variant of the image in which it is the first stage's
// large object: the bot's game meets its arrival, its phases in their order and the last
// third, beats it, and sees the end sequence through to the release of the task, with no
// untraced stop. A picture of the fight is written to the build folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "e2e_probe.h"
#include "e2e_scenarios.h"

namespace {

// G's task (slot 5, the first of slot group 5) and its part 0, the first cell of pool b.
constexpr uint32_t kTask = 0x100002 + 64 * 5;
constexpr uint32_t kPart0 = w_part_pool_b;

const E2eLargeObjectRun& large_g() {
    static const E2eLargeObjectRun run = e2e_large_g_run();
    return run;
}

const std::string& large_g_set() { return large_object_set(large_g()); }

ProbeRun watch(const std::vector<uint32_t>& words) { return watch_large_object_run(large_g(), words); }

}  // namespace

// G starts in slot 5 with its kind, plays its arrival, and from the frame in which the
// arrival hands over, the body counts its frames; the template's pause of 60 frames
// runs out into phase 0 (offset 12 + 4 wraps to 0), then phases 1, 2 and 3 follow, and
// the last third brings phase 4 (offset 16).
TEST(LargeG, TheBotMeetsTheArrivalAndThePhasesInTheirOrder) {
    const ProbeRun run = watch({kTask, kTask + 12, kTask + 26, kPart0 + 2, kPart0 + 30});
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.frames, large_g().scenario.frames);
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const int started = frame_of(run, kTask, 0x8005);
    ASSERT_GT(started, 0);
    EXPECT_EQ(run.at(kTask + 12, started) >> 8, VXM_TEST_LARGE_G_KIND);
    // The arrival's end: part 0 +31 bit 7, the body's first counted frame.
    const int body = frame_with_bits(run, kPart0 + 30, 0x0080, started);
    ASSERT_GT(body, started);
    EXPECT_EQ(run.at(kTask + 26, body), 1u);
    EXPECT_EQ(run.at(kPart0 + 2, body), 0x0C0Cu);
    // 60 frames of pause, then the phases.
    EXPECT_EQ(frame_of(run, kPart0 + 2, 0x0000, body), body + 60);
    int last = body;
    for (uint32_t offsets : {0x0000u, 0x0404u, 0x0808u, 0x0C0Cu, 0x1010u}) {
        SCOPED_TRACE(offsets);
        const int f = frame_of(run, kPart0 + 2, offsets, last);
        ASSERT_GT(f, last);
        last = f;
    }
}

// The ship beats G: the defeat frame sets event bits 7 and 6 and the bonus, the end
// sequence takes 200 frames, part 0 explodes for 121 more, and in the last of them the
// defeat flags come and the task is gone.
TEST(LargeG, TheBotBeatsTheObjectAndTheEndSequenceRunsToTheRelease) {
    const ProbeRun run = watch({kTask, kTask + 28, w_event_flags, w_bonus_amount, w_bonus_amount + 2});
    ASSERT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const int started = frame_of(run, kTask, 0x8005);
    ASSERT_GT(started, 0);
    const int defeat = frame_with_bits(run, w_event_flags, 0xC000, started);
    ASSERT_GT(defeat, started);
    EXPECT_EQ(run.at(w_bonus_amount, defeat), 0x0008u);
    EXPECT_EQ(run.at(w_bonus_amount + 2, defeat), 0x0000u);
    EXPECT_EQ(run.at(kTask + 28, defeat), 200u);
    // From the first end-sequence frame: 200 frames to the completion, 121 destroyed ones.
    const int first = frame_of(run, kTask + 28, 199, defeat);
    ASSERT_GT(first, defeat);
    const int completion = frame_of(run, kTask + 28, 120, frame_of(run, kTask + 28, 1, first));
    EXPECT_EQ(completion, first + 199);
    // The destroyed frames count 120 down to 0 one by one; the one after 0 ends the task.
    int at = completion;
    for (int v = 119; v >= 0; --v) {
        const int f = frame_of(run, kTask + 28, (uint32_t)v, at);
        ASSERT_GT(f, at) << v;
        at = f;
    }
    const int gone = frame_of(run, kTask, 0x0000, defeat);
    EXPECT_GT(gone, at);
    EXPECT_EQ(run.at(kTask + 28, gone), 0xFFFFu);
    EXPECT_EQ(run.at(w_event_flags, gone) & 0x0800, 0x0800u);     // the defeat flags
    EXPECT_EQ(run.at(w_event_flags, gone - 1) & 0x0800, 0x0000u);
}

// In the end sequence part 6 blows up on the frame whose count meets its word +26 (25,
// the image's): it turns destroyed (0x8080) and starts the short flash of 2; part 5,
// whose word no count meets, stays as it was.
TEST(LargeG, PartSixBlowsUpWhenTheEndCountMeetsItsWord) {
    const uint32_t part5 = w_part_pool_b + 32 * 5, part6 = w_part_pool_b + 32 * 6;
    const ProbeRun run = watch({kTask + 28, part5, part6, w_flash_count});
    ASSERT_EQ(run.result, 0) << run.out;
    const int defeat = frame_of(run, kTask + 28, 199);
    ASSERT_GT(defeat, 0);
    const int blow = frame_of(run, kTask + 28, 25, defeat);
    ASSERT_GT(blow, defeat);
    EXPECT_NE(run.at(part6, blow - 1), 0x8080u);
    EXPECT_EQ(run.at(part6, blow), 0x8080u);
    EXPECT_EQ(run.at(w_flash_count, blow), 2u);
    EXPECT_EQ(run.at(part5, blow), run.at(part5, blow - 1));
    EXPECT_NE(run.at(part5, blow), 0x8080u);
}

// e2e-shots/large-g-fight.png, with G's parts on it.
TEST(LargeG, APictureOfTheFight) {
    const std::string ppm = shot_dir() + "/large-g-fight." + std::to_string(getpid()) + ".ppm";
    std::vector<std::string> args = {"shot", large_g_set(), std::to_string(large_g().scenario.busiest), ppm};
    args.insert(args.end(), large_g().scenario.held.begin(), large_g().scenario.held.end());
    const ProbeRun run = probe(args);
    EXPECT_EQ(run.frames, large_g().scenario.busiest) << run.out;
    const Raster r = read_ppm(ppm);
    ASSERT_EQ(r.w, 320);
    ASSERT_EQ(r.h, 240);
    save_png(r, "large-g-fight");
    std::remove(ppm.c_str());
    int lit = 0;
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < 240; ++y) lit += r.at(x, y) != 0;
    EXPECT_GT(lit, 500);
}
