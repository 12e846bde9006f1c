// Large object C in play, on the variant of the image in which it is the first stage's
// large object (e2e_large_object_runs): the bot's game meets it, its escorts, its tile
// block and its shells, fights it, destroys it in time, and sees its destruction, the
// scene transition with the large explosion, the end of its task with the defeat flag and
// the start of the stage end. Pictures go to "e2e-shots" in the build folder, to be
// looked at; they are not compared with stored images.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "e2e_probe.h"
#include "e2e_run.h"
#include "e2e_scenarios.h"

namespace {

constexpr uint32_t kSlot5 = w_task_records + 64 * 5;      // C's task: the first of slot group 5
constexpr uint32_t kSlot58 = w_task_records + 64 * 58;    // the stage-end task
constexpr uint32_t kPart0 = w_part_pool_b;                // C's part 0: pool B's first cell

const E2eLargeObjectRun& run_c() {
    for (const E2eLargeObjectRun& l : e2e_large_object_runs())
        if (std::string(l.name) == "c") return l;
    ADD_FAILURE() << "no run of large object C";
    return e2e_large_object_runs().front();
}
const std::string& set_c() {
    static const std::string set = vxm_test_game_romset_with_large_object(run_c().name, run_c().row, run_c().enemy_rows);
    return set;
}
const ProbeRun& watched() {
    static const ProbeRun r = [] {
        std::vector<std::string> args = {"watch", set_c(), std::to_string(run_c().scenario.frames)};
        for (uint32_t w : {kSlot5, kSlot5 + 12, kPart0, w_bonus_amount, w_gauge_value, w_large_word0, w_large_word1,
                           w_transition_running, w_flow_flags, kSlot58})
            args.push_back(hex(w));
        args.insert(args.end(), run_c().scenario.held.begin(), run_c().scenario.held.end());
        return probe(args);
    }();
    return r;
}

}  // namespace

TEST(LargeC, TheBotsGameMeetsCFightsItAndDestroysItInTime) {
    const ProbeRun& r = watched();
    ASSERT_EQ(r.result, 0) << r.out;
    ASSERT_EQ(r.frames, run_c().scenario.frames);
    EXPECT_EQ(r.out.find("untraced"), std::string::npos) << r.out;
    // C's task in slot 5 with its kind and pool B, its part 0 alive, then hittable.
    const int start = frame_of(r, kSlot5, 0x8005);
    ASSERT_GT(start, 0);
    EXPECT_EQ(r.at(kSlot5 + 12, start), (VXM_TEST_LARGE_C_KIND << 8) | 0x80);
    const int hittable = frame_of(r, kPart0, 0xE101, start);
    EXPECT_GT(hittable, start + 248 + 60 - 1);
    // The escorts released and reacting.
    const int release = frame_of(r, w_large_word0, 1, start);
    ASSERT_GT(release, start);
    EXPECT_EQ(r.at(w_large_word1, release), 1u);
    EXPECT_GT(frame_of(r, w_large_word0, 0, release), release);
    // Hits show in the gauge, and the vitality goes below 0 with a player in play: the
    // bonus of 30000 and part 0 destroyed.
    EXPECT_GT(values_seen(r, w_gauge_value).size(), 2u);
    const int destroyed = frame_of(r, kPart0, 0x8080, hittable);
    ASSERT_GT(destroyed, hittable);
    EXPECT_EQ(r.at(w_bonus_amount, destroyed), 0x0003u);
    EXPECT_GE(r.at(w_gauge_value, destroyed), 0x8000u);
    // The transition after the destruction, ten calls long; then the final wait, the
    // task's end with its cells released, the defeat flag and the stage-end task.
    const int transition = frame_of(r, w_transition_running, 1, destroyed);
    ASSERT_GT(transition, destroyed + 219);
    const int after = frame_of(r, w_transition_running, 0, transition);
    EXPECT_GE(after - transition, 9);
    const int end = frame_of(r, kSlot5, 0, after);
    ASSERT_GT(end, after + 96);
    EXPECT_EQ(r.at(kPart0, end), 0u);
    EXPECT_EQ(r.at(w_flow_flags, end) & 0x0100, 0x0100u);
    EXPECT_EQ(r.at(kSlot58, end), 0x803Au);
}

TEST(LargeC, ItsEscortsTileBlockShellsAndTheLargeExplosionRun) {
    const std::string list = shot_dir() + "/large-c-entered." + std::to_string(getpid()) + ".txt";
    std::vector<std::string> args = {"coverage", set_c(), std::to_string(run_c().scenario.frames)};
    args.insert(args.end(), run_c().scenario.held.begin(), run_c().scenario.held.end());
    args.push_back("--list");
    args.push_back(list);
    const ProbeRun r = probe(args);
    ASSERT_EQ(r.result, 0) << r.out;
    std::set<uint32_t> entered;
    std::ifstream in(list);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) entered.insert((uint32_t)std::stoul(line, nullptr, 16));
    std::remove(list.c_str());
    // C, the escorts with their wobble, the shell, the tile block, the transition and the
    // large explosion object, the debris objects' table.
    for (uint32_t a : {0x031982u, 0x031C30u, 0x032D14u, 0x032E10u, 0x0338A4u, 0x0336CCu, 0x03374Cu, 0x0337EEu,
                       0x033836u, 0x033B02u, 0x033C16u, 0x033DD2u, 0x03622Au})
        EXPECT_EQ(entered.count(a), 1u) << hex(a);
}

TEST(LargeC, PicturesOfTheFight) {
    const ProbeRun& r = watched();
    const int start = frame_of(r, kSlot5, 0x8005);
    const int destroyed = frame_of(r, kPart0, 0x8080, start);
    const int transition = frame_of(r, w_transition_running, 1, destroyed);
    ASSERT_GT(transition, 0);
    const struct {
        int frame;
        const char* name;
    } shots[] = {{start + 120, "large-c-entry"}, {start + 700, "large-c-fight"}, {destroyed + 60, "large-c-destruction"},
                 {transition + 5, "large-c-transition"}};
    for (const auto& s : shots) {
        const Raster pic = probe_shot(s.frame, s.name, run_c().scenario.held, set_c());
        std::set<uint32_t> colours(pic.px.begin(), pic.px.end());
        EXPECT_GT(colours.size(), 4u) << s.name;
    }
}


