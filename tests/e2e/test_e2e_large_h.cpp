// Large object H in play, on the variant of the image in which it is the first stage's
// large object: the bot's game meets it, its four attack states with their children and
// its exhaust; H runs out of time while the ship is alive and is defeated: the wreck, the
// scene transition and the delay bring the defeat flags, and the stage end starts the
// second stage. Pictures of the fight and of the transition are written to the build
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

// H's task (slot 5, the first of slot group 5) and its part 0, the first cell of pool b.
constexpr uint32_t kTask = 0x100002 + 64 * 5;
constexpr uint32_t kPart0 = w_part_pool_b;
constexpr uint32_t kStageEndTask = 0x100002 + 64 * 58;

const E2eLargeObjectRun& large_h() {
    static const E2eLargeObjectRun run = e2e_large_h_run();
    return run;
}

const std::string& large_h_set() { return large_object_set(large_h()); }

ProbeRun watch(const std::vector<uint32_t>& words) { return watch_large_object_run(large_h(), words); }

// The changes of a watched word from frame `from` on, in order, up to the first 0 (the
// record's words change again once its slot serves the next stage's tasks).
std::vector<std::pair<int, uint32_t>> changes_from(const ProbeRun& run, uint32_t address, int from) {
    std::vector<std::pair<int, uint32_t>> v;
    for (const auto& c : run.seen(address))
        if (c.first >= from && (v.empty() || v.back().second != 0)) v.push_back(c);
    return v;
}

std::vector<uint32_t> values(const std::vector<std::pair<int, uint32_t>>& changes) {
    std::vector<uint32_t> v;
    for (const auto& c : changes) v.push_back(c.second);
    return v;
}

std::vector<uint32_t> countdown(uint32_t from) {
    std::vector<uint32_t> v;
    for (uint32_t c = from; c <= from; --c) v.push_back(c);
    return v;
}

}  // namespace

// H starts in slot 5 with its kind and its parts in pool b, at the long +16 of its record
// (read, not pinned: the scheduler writes no start there). 16 frames of start delay and
// 48 of activation delay later it is announced (event bit 2) and its parts become
// hittable (0xE1). The attack states follow one another, 0, 1, 2, 3 and 0 again; the
// ship's shots cost it vitality; the routines of its children (the edge burst of state 1,
// the fan object of state 3) and of its exhaust run; no untraced stop.
TEST(LargeH, TheBotMeetsHItsAttackStatesAndItsChildren) {
    const ProbeRun run = watch({kTask, kTask + 12, kTask + 16, kTask + 18, kTask + 24, kTask + 34, kPart0,
                                kPart0 + 6, kPart0 + 8, w_event_flags});
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.frames, large_h().scenario.frames);
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("bus: unmapped"), std::string::npos) << run.out;
    const int started = frame_of(run, kTask, 0x8005);
    ASSERT_GT(started, 0);
    EXPECT_EQ(run.at(kTask + 12, started), (VXM_TEST_LARGE_H_KIND << 8) | 0x80);
    EXPECT_EQ(run.at(kPart0 + 6, started), run.at(kTask + 16, started));
    EXPECT_EQ(run.at(kPart0 + 8, started), run.at(kTask + 18, started));
    const int active = frame_with_bits(run, w_event_flags, 0x0400);
    EXPECT_EQ(active, started + 16 + 48);
    EXPECT_EQ(run.at(kPart0, active) >> 8, 0xE1u);
    // The states by their table offsets, until the defeat.
    const int defeated = frame_with_bits(run, kPart0, 0x0080);
    ASSERT_GT(defeated, active);
    std::vector<uint32_t> states = {run.at(kTask + 34, started)};
    for (const auto& [frame, v] : run.seen(kTask + 34))
        if (frame >= started && frame < defeated && (states.empty() || states.back() != v)) states.push_back(v);
    EXPECT_EQ(states, (std::vector<uint32_t>{0, 4, 8, 12, 0}));
    EXPECT_GT(frame_of(run, kTask + 34, 4, active), active + 160);
    // Hits: the low vitality word falls below the block's 0x6000 before the defeat.
    EXPECT_LT(run.at(kTask + 24, defeated - 1), 0x6000u);

    // The routines entered: the edge burst's and the fan object's inits and updates, the
    // exhaust type's init and frame routine.
    const std::string list = vxm_test_tmpdir("large-h-entered") + "/entered.txt";
    std::vector<std::string> args = {"coverage", large_h_set(), std::to_string(large_h().scenario.frames)};
    args.insert(args.end(), large_h().scenario.held.begin(), large_h().scenario.held.end());
    args.push_back("--list");
    args.push_back(list);
    const ProbeRun c = probe(args);
    ASSERT_EQ(c.result, 0) << c.out;
    std::set<uint32_t> entered;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) entered.insert((uint32_t)std::stoul(line, nullptr, 16));
    for (uint32_t e : {0x03EBE0u, 0x03ED82u, 0x03EE4Au, 0x03F00Au, 0x03F308u, 0x03F348u, 0x03F718u, 0x03F772u,
                       0x03AD34u, 0x03AD9Au, 0x03FA2Cu})
        EXPECT_EQ(entered.count(e), 1u) << std::hex << e;
}

// The time limit runs out with the ship alive: the vitality and the gauge 0xFFFFFF80,
// event bits 7 and 6, part 0 destroyed (0x80, byte +1 0x80). The wreck timer counts its
// 120 frames down one a frame; as it reaches 0 the transition's first step comes (0x100F88
// set, the wipe distance 16) with the delay 112; one step a frame, the distance 32 to
// 144, then 0 with 0x100F88 cleared at the tenth. The delay then counts down one a pass;
// at 0 the defeat flags: player 1's bit 5, event bit 3, the flow flag and 0x10E862 = 1,
// and the stage-end task of slot 58 starts; later the second stage.
TEST(LargeH, TheBotOutlastsHAndTheWreckAndTransitionBringTheDefeatFlags) {
    const ProbeRun run = watch({kTask + 22, kTask + 24, kTask + 28, kTask + 30, kPart0, w_gauge_value,
                                w_gauge_value + 2, w_event_flags, w_player1, w_transition_running, w_line_slides,
                                w_flow_flags, w_scroll_follow_mode, kStageEndTask, w_stage});
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.frames, large_h().scenario.frames);
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const int defeated = frame_with_bits(run, kPart0, 0x8080);
    ASSERT_GT(defeated, 0);
    EXPECT_EQ(run.at(kTask + 22, defeated), 0xFFFFu);
    EXPECT_EQ(run.at(kTask + 24, defeated), 0xFF80u);
    EXPECT_EQ(run.at(w_gauge_value, defeated), 0xFFFFu);
    EXPECT_EQ(run.at(w_gauge_value + 2, defeated), 0xFF80u);
    EXPECT_EQ(run.at(w_event_flags, defeated) & 0xC800, 0xC000u);
    EXPECT_EQ(run.at(w_player1, defeated) & 0x8000, 0x8000u);
    // The wreck: 119 down to 0, a frame each.
    const auto wreck = changes_from(run, kTask + 28, defeated + 1);
    ASSERT_EQ(values(wreck), countdown(119));
    EXPECT_EQ(wreck.front().first, defeated + 1);
    EXPECT_EQ(wreck.back().first, defeated + 120);
    const int wiped = wreck.back().first;
    EXPECT_EQ(run.at(w_transition_running, wiped), 1u);
    EXPECT_EQ(run.at(kTask + 30, wiped), 112u);
    const auto steps = changes_from(run, w_line_slides, wiped);
    ASSERT_EQ(steps.size(), 10u);
    std::vector<uint32_t> distances;
    for (size_t i = 0; i < 10; ++i) {
        distances.push_back(steps[i].second);
        EXPECT_EQ(steps[i].first, wiped + (int)i);
    }
    EXPECT_EQ(distances, (std::vector<uint32_t>{16, 32, 48, 64, 80, 96, 112, 128, 144, 0}));
    EXPECT_EQ(frame_of(run, w_transition_running, 0, wiped), wiped + 9);
    // The delay, then the flags.
    EXPECT_EQ(values(changes_from(run, kTask + 30, wiped)), countdown(112));
    const int flags = frame_of(run, kTask + 30, 0, wiped);
    EXPECT_EQ(frame_with_bits(run, w_event_flags, 0x0800, defeated), flags);
    EXPECT_EQ(run.at(w_player1, flags) & 0x2000, 0x2000u);
    EXPECT_EQ(run.at(w_player1, flags - 1) & 0x2000, 0u);
    EXPECT_EQ(run.at(w_flow_flags, flags) & 0x0100, 0x0100u);
    EXPECT_EQ(run.at(w_scroll_follow_mode, flags), 1u);
    EXPECT_GT(frame_of(run, kStageEndTask, 0x803A, flags - 1), flags - 1);
    EXPECT_GT(frame_of(run, w_stage, 1, flags), flags);
}

// Pictures: the fight at the busiest frame (state 1, H's bullets and edge bursts around the
// ship), and the scene transition's band half open; written as e2e-shots/large-h-fight.png
// and e2e-shots/large-h-transition.png.
TEST(LargeH, PicturesOfTheFightAndOfTheTransition) {
    const ProbeRun run = watch({w_line_slides});
    ASSERT_EQ(run.result, 0) << run.out;
    const int half = frame_of(run, w_line_slides, 0x50);
    ASSERT_GT(half, 0);
    const std::pair<const char*, int> shots[] = {{"large-h-fight", large_h().scenario.busiest},
                                                 {"large-h-transition", half}};
    for (const auto& [name, frame] : shots) {
        SCOPED_TRACE(name);
        const Raster r = probe_shot(frame, name, large_h().scenario.held, large_h_set());
        ASSERT_EQ(r.w, 320);
        int lit = 0;
        for (int x = 0; x < 320; ++x)
            for (int y = 0; y < 240; ++y) lit += r.at(x, y) != 0;
        EXPECT_GT(lit, 400);
    }
}
