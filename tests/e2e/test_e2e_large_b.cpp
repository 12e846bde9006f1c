// Large object B in play, on the variant of the image in which it is the first stage's
// large object (e2e_large_object_runs): its task starts with its satellites, it fights
// the ship with its volleys, its emitters' children and its satellites' follow-ups, the
// ship's beam beats it, and its destruction runs through the wipe to the defeat flags,
// which start the stage end. Pictures go to "e2e-shots" in the
// build folder, to be looked at; they are not compared with stored images.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "e2e_probe.h"
#include "e2e_scenarios.h"
#include "support/test_tmpdir.h"

namespace {

// B's task comes into the first slot of group 5; its record's words.
constexpr uint32_t kRecord = w_task_records + 64 * 5;
constexpr uint32_t kStatus = kRecord, kKindWord = kRecord + 12, kVitalityHigh = kRecord + 22, kVitalityLow = kRecord + 24;

const E2eLargeObjectRun& b_run() {
    for (const E2eLargeObjectRun& l : e2e_large_object_runs())
        if (std::string(l.name) == "b") return l;
    static const E2eLargeObjectRun none{};
    ADD_FAILURE() << "no run of large object B";
    return none;
}

const std::string& b_set() {
    static const std::string set = vxm_test_game_romset_with_large_object(b_run().name, b_run().row, b_run().enemy_rows);
    return set;
}

std::vector<std::string> with_held(std::vector<std::string> args) {
    args.insert(args.end(), b_run().scenario.held.begin(), b_run().scenario.held.end());
    return args;
}

// The whole scenario, watching B's record, the gauge and the flags.
const ProbeRun& b_game() {
    static const ProbeRun run = [] {
        std::vector<std::string> args = {"watch", b_set(), std::to_string(b_run().scenario.frames)};
        for (uint32_t w : {kStatus, kKindWord, kVitalityHigh, kVitalityLow, w_gauge_value, w_bonus_amount, w_event_flags,
                           w_flow_flags})
            args.push_back(hex(w));
        return probe(with_held(args));
    }();
    return run;
}

Raster b_shot(int frames, const std::string& name) {
    const std::string ppm = shot_dir() + "/" + name + "." + std::to_string(getpid()) + ".ppm";
    const ProbeRun run = probe(with_held({"shot", b_set(), std::to_string(frames), ppm}));
    EXPECT_EQ(run.frames, frames) << run.out;
    Raster r = read_ppm(ppm);
    EXPECT_EQ(r.w, 320);
    if (r.w == 320 && r.h == 240) save_png(r, name);
    std::remove(ppm.c_str());
    return r;
}

// The first frame at which a watched word has bit `mask` set.
int first_with(const ProbeRun& run, uint32_t address, uint32_t mask) {
    for (const auto& [frame, v] : run.seen(address))
        if (v & mask) return frame;
    return -1;
}

}  // namespace

TEST(E2eLargeB, TheBotBeatsBWhoseDestructionRunsToTheDefeatFlags) {
    const ProbeRun& r = b_game();
    ASSERT_EQ(r.result, 0) << r.out;
    EXPECT_EQ(r.frames, b_run().scenario.frames);
    EXPECT_EQ(r.out.find("untraced"), std::string::npos) << r.out;
    // The task of kind 0x85 (group 5, obj_flags 0xC0) with its start vitality 0x38000.
    const int start = frame_of(r, kStatus, 0x8005);
    ASSERT_GT(start, 801);
    EXPECT_EQ(r.at(kKindWord, start), 0x85C0u);
    EXPECT_EQ(r.at(kVitalityHigh, start), 0x0003u);
    EXPECT_EQ(r.at(kVitalityLow, start), 0x8000u);
    // Beaten with a player in play before its time limit: the bonus 0x70000 for the
    // status display, event bits 7 and 6, the gauge (the vitality) negative.
    const int beaten = frame_of(r, kVitalityHigh, 0xFFFF, start);
    ASSERT_GT(beaten, start);
    EXPECT_LT(beaten, start + 18000);
    EXPECT_EQ(r.at(w_bonus_amount, beaten), 0x0007u);
    EXPECT_EQ(r.at(w_gauge_value, beaten), 0xFFFFu);
    EXPECT_EQ(r.at(w_event_flags, beaten) & 0xC000, 0xC000u);
    EXPECT_EQ(r.at(w_event_flags, beaten) & 0x0800, 0u);
    // The destruction ends the task with the defeat flags: event bit 3 and the flow flag
    // that starts the stage end.
    const int end = frame_of(r, kStatus, 0x0000, beaten);
    ASSERT_GT(end, beaten + 130);                    // the script, the wipe and 120 frames
    EXPECT_EQ(r.at(w_flow_flags, end) & 0x0100, 0x0100u);
    EXPECT_EQ(first_with(r, w_flow_flags, 0x0100), end);
    EXPECT_NE(r.at(w_event_flags, end) & 0x0800, 0u);
    EXPECT_LT(end, b_run().scenario.frames);
}

TEST(E2eLargeB, TheRunEntersBsRoutinesItsSatellitesAndTheirFollowUps) {
    const std::string list = vxm_test_tmpdir("large-b-entries") + "/entered.txt";
    const ProbeRun r = probe(with_held({"coverage", b_set(), std::to_string(b_run().scenario.frames), "--list", list}));
    ASSERT_EQ(r.result, 0) << r.out;
    std::set<uint32_t> entered;
    std::ifstream in(list);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) entered.insert((uint32_t)std::stoul(line, nullptr, 16));
    // B's init and main with its debris start and wipe, the runner and its patterns, the
    // carried objects of kind 0x3D with their decelerating follow-up, the offset ones
    // riding on parts 6 and 7, the burst pods from the arms and the drifting debris.
    for (uint32_t e : {0x02E7D8u, 0x02EBF4u, 0x0311DCu, 0x0318CEu, 0x03054Eu, 0x02FD48u, 0x02FECAu, 0x030578u,
                       0x02FFDCu, 0x03019Au, 0x030340u, 0x030468u, 0x03048Au, 0x0304C0u, 0x030938u, 0x030970u,
                       0x030A0Au, 0x030B3Eu, 0x030BFAu, 0x030C26u, 0x0294D4u, 0x029564u, 0x05422Au, 0x0542B6u})
        EXPECT_EQ(entered.count(e), 1u) << hex(e);
}

TEST(E2eLargeB, PicturesOfTheFightAndTheDestruction) {
    const ProbeRun& r = b_game();
    const int start = frame_of(r, kStatus, 0x8005);
    const int beaten = frame_of(r, kVitalityHigh, 0xFFFF, start);
    ASSERT_GT(start, 0);
    ASSERT_GT(beaten, 0);
    // B half-way down with its satellites and its volleys; its destruction drawn whole, with
    // the halves spread, during the wipe and after the big burst.
    const struct {
        int frame;
        const char* name;
    } shots[] = {{start + 400, "large-b-fight"},
                 {beaten + 20, "large-b-destroyed"},
                 {beaten + 100, "large-b-spread"},
                 {beaten + 186, "large-b-wipe"},
                 {beaten + 240, "large-b-last-burst"}};
    for (const auto& s : shots) {
        const Raster p = b_shot(s.frame, s.name);
        std::set<uint32_t> colours(p.px.begin(), p.px.end());
        EXPECT_GT(colours.size(), 3u) << s.name;
    }
}
