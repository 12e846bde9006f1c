// The whole game on its variant of the image (vxm_test_game_romset_whole_game): one
// player plays the first loop's six stages and the second loop's seven, each ended by the
// defeat of its large object, whose flags start the stage end; the stage end tallies,
// gives the stage-clear bonus and starts the next stage, or ends the loop, which starts
// the end-of-loop sequence: after the first loop it sends the player into the second,
// after the second (with the ship conversion of its last stage) it shows the pages and
// files the player in the ranking, and the game goes back to the attract loop. Pictures
// of every stage go to "e2e-shots" in the build folder, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "e2e_probe.h"
#include "e2e_scenarios.h"
#include "support/test_tmpdir.h"

namespace {

constexpr uint32_t kTask5 = 0x100002 + 64 * 5;        // the large object's slot
constexpr uint32_t kStageEnd = 0x100002 + 64 * 58;    // the stage-end task
constexpr uint32_t kLoopEnd = 0x100002 + 64 * 59;     // the end-of-loop sequence
constexpr uint32_t kBonusPlayers = kStageEnd + 50, kBonusCount = kStageEnd + 54;
constexpr uint32_t kLoopEndKind = kLoopEnd + 2 + 32, kLoopEndPhase = kLoopEnd + 2 + 34;
constexpr uint32_t kScoreLow = w_score1 + 2;

// The frames the first loop needs, with its end-of-loop sequence and the second loop's
// start (the run's course puts the loop end near frame 50,200).
constexpr int kFirstLoopFrames = 62000;

const std::string& whole_game_set() {
    static const std::string set = vxm_test_game_romset_whole_game();
    return set;
}

const std::vector<uint32_t> kWords = {w_stage,    w_bullet_set, w_flow_flags,  w_flow_state,  kStageEnd,
                                      kLoopEnd,   kBonusCount,  kBonusPlayers, w_score1,      kScoreLow,
                                      w_p1_lives, kTask5,       kLoopEndKind,  kLoopEndPhase, w_mode_bits,
                                      w_p1_bonus_block};

// The whole game's run up to `frames`, the watched words printed, the frames drawn only
// where a picture is taken (a shot run): the last one goes to e2e-shots/<last>.png.
ProbeRun play(int frames, const std::string& last, const std::vector<std::string>& extra = {},
             const std::vector<uint32_t>& words = kWords, const std::vector<std::string>& held = e2e_whole_game_held()) {
    const std::string ppm = shot_dir() + "/" + last + "." + std::to_string(getpid()) + ".ppm";
    std::vector<std::string> args = {"shot", whole_game_set(), std::to_string(frames), ppm};
    for (uint32_t w : words) args.push_back(hex(w));
    args.insert(args.end(), extra.begin(), extra.end());
    args.insert(args.end(), held.begin(), held.end());
    const ProbeRun run = probe(args);
    const Raster r = read_ppm(ppm);
    if (r.w == 320 && r.h == 240) save_png(r, last);
    std::remove(ppm.c_str());
    return run;
}

// A BCD long as a number.
uint32_t from_bcd(uint32_t v) {
    uint32_t n = 0;
    for (int d = 7; d >= 0; --d) n = 10 * n + (v >> (4 * d) & 0xF);
    return n;
}
uint32_t score_at(const ProbeRun& run, int f) { return from_bcd(run.at(w_score1, f) << 16 | run.at(kScoreLow, f)); }

// The first frame after `after` at which a watched word changed to a value with (value
// & mask) == want (-1: never).
int first_change(const ProbeRun& run, uint32_t address, uint32_t mask, uint32_t want, int after) {
    for (const auto& [frame, v] : run.seen(address))
        if (frame > after && (v & mask) == want) return frame;
    return -1;
}

// One stage's end as the run shows it.
struct StageEnd {
    int defeat = -1;          // the defeat flags (bit 8 of w_flow_flags) set
    uint32_t stage = 0, set = 0;   // w_stage and w_bullet_set while it was played
    int bonus = -1;           // the stage-clear bonus count set (the bonus phase entered)
    uint32_t count = 0, players = 0;
    int awarded = -1;         // the count back at 0 (the last award given)
    int finished = -1;        // w_stage or w_bullet_set changed (the stage finished)
};

// The frames in which a large object's task starts: its slot's active bit set anew.
std::vector<int> large_object_starts(const ProbeRun& run) {
    std::vector<int> starts;
    uint32_t before = 0;
    for (const auto& [frame, v] : run.seen(kTask5)) {
        if (v & 0x8000 & ~before) starts.push_back(frame);
        before = v;
    }
    return starts;
}

std::vector<StageEnd> stage_ends(const ProbeRun& run) {
    std::vector<StageEnd> ends;
    int after = 0;
    for (;;) {
        StageEnd e;
        e.defeat = first_change(run, w_flow_flags, 0x0100, 0x0100, after);
        if (e.defeat < 0) break;
        e.stage = run.at(w_stage, e.defeat);
        e.set = run.at(w_bullet_set, e.defeat);
        const int s = first_change(run, w_stage, 0, 0, e.defeat), b = first_change(run, w_bullet_set, 0, 0, e.defeat);
        e.finished = s < 0 ? b : b < 0 ? s : std::min(s, b);
        for (const auto& [frame, v] : run.seen(kBonusCount))
            if (frame > e.defeat && (e.finished < 0 || frame < e.finished) && v != 0) {
                e.bonus = frame;
                e.count = v;
                e.players = run.at(kBonusPlayers, frame);
                break;
            }
        if (e.bonus > 0) e.awarded = first_change(run, kBonusCount, 0xFFFF, 0, e.bonus);
        ends.push_back(e);
        after = e.finished > 0 ? e.finished : e.defeat;
    }
    return ends;
}

// The loop index of a stage: w_stage, plus 6 in the second loop.
uint32_t loop_index(const StageEnd& e) { return e.stage + (e.set ? e.set + 5 : 0); }

// The checks every stage end of the game passes: the stage-clear bonus of 2 + the loop
// index awards of 10000 points for player 1 (the image's counts), given in full, then the
// next stage; or, when a ship was lost in the stage (player 1's bonus block set), no
// bonus and the block cleared when the end is armed.
void expect_stage_end(const ProbeRun& run, const StageEnd& e, uint32_t stage, uint32_t set) {
    const std::string what = "stage " + std::to_string(stage) + " of loop " + std::to_string(set + 1);
    EXPECT_EQ(e.stage, stage) << what;
    EXPECT_EQ(e.set, set) << what;
    if (run.at(w_p1_bonus_block, e.defeat) != 0) {
        EXPECT_EQ(e.bonus, -1) << what;
        const int cleared = first_change(run, w_p1_bonus_block, 0xFFFF, 0, e.defeat);
        EXPECT_GT(cleared, e.defeat) << what;
        EXPECT_LE(cleared, e.finished) << what;
        return;
    }
    ASSERT_GT(e.bonus, e.defeat) << what;
    EXPECT_EQ(e.count, 2 + loop_index(e)) << what;
    EXPECT_EQ(e.players, 0x10u) << what;
    ASSERT_GT(e.awarded, e.bonus) << what;
    ASSERT_GT(e.finished, e.awarded) << what;
    // Nothing else scores between the bonus phase's entry and the stage's finish (the
    // items' value is transferred before), but for the last stage's ship conversion.
    if (loop_index(e) != 12) {
        EXPECT_EQ(score_at(run, e.finished) - score_at(run, e.bonus), 10000 * (2 + loop_index(e))) << what;
    }
    // The stage end's own task ran from the defeat to the finish and ended itself in the
    // finishing pass (whose clear loops may span a frame end).
    EXPECT_NE(run.at(kStageEnd, e.bonus) & 0x8000, 0u) << what;
    const int ended = first_change(run, kStageEnd, 0x8000, 0, e.awarded);
    EXPECT_GE(ended, e.finished - 1) << what;
    EXPECT_LE(ended, e.finished + 1) << what;
}

}  // namespace

TEST(WholeGameLoops, TheFirstLoopsSixStagesEndInTurnAndTheSecondLoopBegins) {
    const ProbeRun run = play(kFirstLoopFrames, "whole-game-second-loop");
    ASSERT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    // Every object the stages' lists start finds what it reads in its record: nothing
    // reads outside the board's memory (a type that follows a parent or a script its
    // starter hands over would, started from a spawn list, follow a stale field there).
    EXPECT_EQ(run.out.find("bus: unmapped"), std::string::npos) << run.out;
    const std::vector<StageEnd> ends = stage_ends(run);
    ASSERT_GE(ends.size(), 6u) << run.out;
    for (uint32_t s = 0; s < 6; ++s) {
        const StageEnd& e = ends[s];
        expect_stage_end(run, e, s, 0);
        if (s < 5) {
            // The next stage: w_stage one higher in the same loop, its large object
            // started again by the stage's own spawn list.
            EXPECT_EQ(run.at(w_stage, e.finished), s + 1);
            EXPECT_EQ(run.at(w_bullet_set, e.finished), 0u);
            EXPECT_NE(first_change(run, kTask5, 0x8000, 0x8000, e.finished), -1);
        }
    }
    // The first loop's end: w_stage 6 and w_bullet_set 1 in the pass that finishes stage
    // 5, the end-of-loop sequence started (its first frame sets bit 10 of w_flow_flags).
    const StageEnd& last = ends[5];
    EXPECT_EQ(run.at(w_stage, last.finished), 6u);
    EXPECT_EQ(run.at(w_bullet_set, last.finished), 1u);
    EXPECT_NE(run.at(kLoopEnd, last.finished) & 0x8000, 0u);
    const int first_frame = first_change(run, w_flow_flags, 0x0400, 0x0400, last.finished - 1);
    EXPECT_GE(first_frame, last.finished);
    EXPECT_LE(first_frame, last.finished + 1);
    // The player passes the loop test (present, never continued, w_mode_bits bit 6: kind
    // 1), and the sequence sends him into the second loop from stage 0, the slot free.
    const int kind = first_change(run, kLoopEndKind, 0xFFFF, 1, last.finished);
    ASSERT_GT(kind, 0) << run.out;
    const int back = first_change(run, w_stage, 0xFFFF, 0, last.finished);
    ASSERT_GT(back, kind);
    EXPECT_EQ(run.at(kLoopEnd, back + 1) & 0x8000, 0u);
    EXPECT_EQ(run.at(w_bullet_set, back), 1u);
    EXPECT_NE(run.at(w_mode_bits, back) & 0x0040, 0u);
    // The second loop's first stage brings its large object.
    EXPECT_NE(first_change(run, kTask5, 0x8000, 0x8000, back), -1);
}

TEST(WholeGameLoops, TheSecondLoopsSevenStagesEndWithTheShipConversion) {
    const ProbeRun run = play(kWholeGameFrames, "whole-game-end");
    ASSERT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const std::vector<StageEnd> ends = stage_ends(run);
    ASSERT_EQ(ends.size(), 13u) << run.out;
    for (uint32_t s = 0; s < 7; ++s) expect_stage_end(run, ends[6 + s], s, 1);
    // The last stage of the second loop: after the awards every ship but the one in play
    // is worth 1,000,000 points, one every 32 frames, and the count goes to 0.
    const StageEnd& last = ends[12];
    const uint32_t ships = run.at(w_p1_lives, last.awarded);
    ASSERT_GE(ships, 2u);
    const int first = first_change(run, w_p1_lives, 0xFFFF, ships - 1, last.awarded);
    const int gone = first_change(run, w_p1_lives, 0xFFFF, 0, last.awarded);
    ASSERT_GT(first, 0);
    EXPECT_EQ(gone - first, 32 * ((int)ships - 1));
    EXPECT_EQ(score_at(run, last.finished) - score_at(run, last.bonus), 10000 * 14 + 1000000 * (ships - 1));
    // The end: w_stage 7 and w_bullet_set 2, the end-of-loop sequence of kind 3.
    EXPECT_EQ(run.at(w_stage, last.finished), 7u);
    EXPECT_EQ(run.at(w_bullet_set, last.finished), 2u);
    EXPECT_NE(run.at(kLoopEnd, last.finished) & 0x8000, 0u);
    EXPECT_NE(first_change(run, kLoopEndKind, 0xFFFF, 3, last.finished), -1);
}

TEST(WholeGameLoops, TheGamesEndShowsThePagesFilesTheRankingAndTheAttractLoopComesAgain) {
    const ProbeRun run = play(kWholeGameFrames, "whole-game-attract");
    ASSERT_EQ(run.result, 0) << run.out;
    const int end = first_change(run, w_bullet_set, 0xFFFF, 2, 0);
    ASSERT_GT(end, 0) << run.out;
    // Kind 3: the pages phase, then its ending phase.
    const int pages = first_change(run, kLoopEndPhase, 0xFFFF, 1, end);
    const int ending = first_change(run, kLoopEndPhase, 0xFFFF, 2, pages);
    ASSERT_GT(pages, end) << run.out;
    ASSERT_GT(ending, pages) << run.out;
    // The ranking ending files player 1 with w_stage 5 (and w_bullet_set 253, put back to
    // 2 in the same pass), asks for his name entry (bit 1 of w_mode_bits' low byte) and
    // frees the slot.
    const int filed = first_change(run, w_stage, 0xFFFF, 5, ending);
    ASSERT_GT(filed, ending) << run.out;
    EXPECT_EQ(run.at(w_bullet_set, filed), 2u);
    EXPECT_EQ(run.at(kLoopEnd, filed) & 0x8000, 0u);
    EXPECT_NE(first_change(run, w_mode_bits, 0x0002, 0x0002, ending), -1) << run.out;
    // The name entry's end sends the game back into the attract loop (state 2).
    EXPECT_NE(first_change(run, w_flow_state, 0xFFFF, 2, filed), -1) << run.out;
}

// The second loop's large objects beside A, B, C and E: G on its second stage (loop index
// 7), beaten by the sweep, its own defeat flags ending the stage as its task ends; F on
// its sixth (loop index 11), which ends without defeat flags and starts, in the frame its
// task ends, the kind 0xCC in slot 6 with obj_flags 0x80 (H on this variant): H's defeat
// sets the flags that end the stage. A picture of H standing, 300 frames after its start:
// e2e-shots/whole-game-large-h.png (G and F are on the stages' pictures).
TEST(WholeGameLoops, TheSecondLoopBringsGAndFThenH) {
    constexpr uint32_t kTask6 = 0x100002 + 64 * 6;
    const std::vector<uint32_t> words = {w_stage, w_bullet_set, w_flow_flags, kTask5, kTask5 + 12, kTask6, kTask6 + 12};
    const ProbeRun run = play(kWholeGameFrames, "whole-game-objects", {}, words);
    ASSERT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const std::vector<StageEnd> ends = stage_ends(run);
    ASSERT_EQ(ends.size(), 13u) << run.out;
    // The frame at which slot 5 started the object of the stage that ends at ends[i].
    const auto started = [&](size_t i) { return first_change(run, kTask5, 0x8000, 0x8000, i ? ends[i - 1].finished : 0); };
    const int g = started(7), f = started(11);
    ASSERT_GT(g, 0);
    ASSERT_GT(f, 0);
    EXPECT_EQ(run.at(kTask5 + 12, g) >> 8, VXM_TEST_LARGE_G_KIND);
    EXPECT_EQ(run.at(kTask5 + 12, f) >> 8, VXM_TEST_LARGE_F_KIND);
    // G's defeat flags in the last frame of its task.
    const int g_gone = first_change(run, kTask5, 0x8000, 0, g);
    EXPECT_EQ(ends[7].defeat, g_gone);
    // F's end hands over to H in slot 6; no defeat flags before H's.
    const int f_gone = first_change(run, kTask5, 0x8000, 0, f);
    ASSERT_GT(f_gone, f);
    EXPECT_LT(f_gone, ends[11].defeat);
    EXPECT_EQ(run.at(kTask6, f_gone) & 0x8000, 0x8000u);
    EXPECT_EQ(run.at(kTask6, f_gone - 1) & 0x8000, 0u);
    EXPECT_EQ(run.at(kTask6 + 12, f_gone), (VXM_TEST_LARGE_F_END_KIND << 8) | 0x80);
    EXPECT_NE(run.at(kTask6, ends[11].defeat) & 0x8000, 0u);
    const ProbeRun shot = play(f_gone + 300, "whole-game-large-h", {}, {kTask6});
    EXPECT_EQ(shot.frames, f_gone + 300);
    EXPECT_NE(shot.at(kTask6, f_gone + 300) & 0x8000, 0u);
}

// A picture of every stage, the first of the run's pictures (one every 2500 frames)
// taken 600 frames or more after its large object has started, while it stands:
// e2e-shots/whole-game-stage-<loop index>.png.
TEST(WholeGameLoops, PicturesOfEveryStage) {
    std::vector<std::string> pictures;
    std::vector<int> frames;
    const auto path = [](int f) { return shot_dir() + "/whole-game-" + std::to_string(f) + "." + std::to_string(getpid()) + ".ppm"; };
    for (int f = 2500; f < kWholeGameFrames; f += 2500) {
        frames.push_back(f);
        pictures.push_back("picture@" + std::to_string(f) + "=" + path(f));
    }
    const ProbeRun run = play(kWholeGameFrames, "whole-game-last", pictures);
    ASSERT_EQ(run.result, 0) << run.out;
    const std::vector<StageEnd> ends = stage_ends(run);
    ASSERT_EQ(ends.size(), 13u) << run.out;
    const std::vector<int> starts = large_object_starts(run);
    ASSERT_EQ(starts.size(), 13u) << run.out;
    for (size_t i = 0; i < starts.size(); ++i) {
        const auto f = std::find_if(frames.begin(), frames.end(), [&](int p) { return p >= starts[i] + 600; });
        ASSERT_NE(f, frames.end());
        EXPECT_LT(*f, ends[i].defeat) << "stage " << i << " has no picture while its object stands";
        const Raster r = read_ppm(path(*f));
        ASSERT_EQ(r.w, 320) << path(*f);
        ASSERT_EQ(r.h, 240) << path(*f);
        save_png(r, "whole-game-stage-" + std::to_string(i));
    }
    for (int f : frames) std::remove(path(f).c_str());
}

// A picture of every stage with its enemy rows: the stage's rows start at lower counter
// values than its large object, so in the frames after the object's start they are all in
// play, coming in from the edges. Of three pictures 100, 200 and 300 frames after it, the
// one with the most colours goes to e2e-shots/whole-game-stage-<loop index>-enemies.png.
// The run that finds the frames and the run that takes the pictures play the same inputs.
TEST(WholeGameLoops, PicturesOfEveryStageWithItsEnemies) {
    const ProbeRun course = play(kWholeGameFrames, "whole-game-enemies-course", {}, {w_stage, w_bullet_set, kTask5});
    ASSERT_EQ(course.result, 0) << course.out;
    const std::vector<int> starts = large_object_starts(course);
    ASSERT_EQ(starts.size(), 13u) << course.out;
    const int offsets[3] = {100, 200, 300};
    const auto path = [](size_t i, int k) {
        return shot_dir() + "/whole-game-enemies-" + std::to_string(i) + "-" + std::to_string(k) + "." +
               std::to_string(getpid()) + ".ppm";
    };
    std::vector<std::string> pictures;
    for (size_t i = 0; i < starts.size(); ++i)
        for (int k = 0; k < 3; ++k)
            pictures.push_back("picture@" + std::to_string(starts[i] + offsets[k]) + "=" + path(i, k));
    const ProbeRun run = play(kWholeGameFrames, "whole-game-enemies-last", pictures, {w_stage});
    ASSERT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.hash, course.hash);
    for (size_t i = 0; i < starts.size(); ++i) {
        Raster best;
        size_t most = 0;
        for (int k = 0; k < 3; ++k) {
            const Raster r = read_ppm(path(i, k));
            std::remove(path(i, k).c_str());
            ASSERT_EQ(r.w, 320) << path(i, k);
            ASSERT_EQ(r.h, 240) << path(i, k);
            const std::set<uint32_t> colours(r.px.begin(), r.px.end());
            if (colours.size() > most) {
                most = colours.size();
                best = r;
            }
        }
        // More than the backdrop: the stage's pictures and its rows' sprites.
        EXPECT_GT(most, 4u) << "stage " << i;
        save_png(best, "whole-game-stage-" + std::to_string(i) + "-enemies");
    }
}

TEST(WholeGameLoops, TheWholeGameTwiceEndsOnTheSameHash) {
    const ProbeRun first = play(kWholeGameFrames, "whole-game-again-1"), second = play(kWholeGameFrames, "whole-game-again-2");
    ASSERT_EQ(first.result, 0) << first.out;
    EXPECT_EQ(first.hash.size(), 16u);
    EXPECT_EQ(second.hash, first.hash);
    EXPECT_EQ(second.changes, first.changes);
}

// A state saved in the second loop's last stage, while its large object stands, by the
// probe with the program's own state writer (the frontend's bot takes fewer inputs than
// the game holds): the program continues from it (the start menu's second item), its
// replay from power-on ends on the hash the state holds, and the game runs on.
TEST(WholeGameLoops, AStateSavedInTheLastStageLoadsAndVerifies) {
    const ProbeRun run = play(kWholeGameFrames, "whole-game-state-run");
    ASSERT_EQ(run.result, 0) << run.out;
    const std::vector<StageEnd> ends = stage_ends(run);
    ASSERT_EQ(ends.size(), 13u) << run.out;
    int start = -1;
    for (int f : large_object_starts(run))
        if (f > ends[11].finished) start = f;
    ASSERT_GT(start, 0) << run.out;
    const int at = start + 1000;
    ASSERT_LT(at, ends[12].defeat);
    EXPECT_EQ(run.at(w_stage, at), 6u);
    EXPECT_EQ(run.at(w_bullet_set, at), 1u);

    E2eFolders f("whole-game-state");
    ASSERT_TRUE(copy_game_profile(f));
    std::vector<std::string> args = {"state", whole_game_set(), std::to_string(at), f.home};
    args.insert(args.end(), e2e_whole_game_held().begin(), e2e_whole_game_held().end());
    const ProbeRun saved = probe(args);
    ASSERT_EQ(saved.frames, at) << saved.out;
    E2eOptions o;
    o.env = {{"FE_UI_SCRIPT", "down,ok"}};
    o.timeout_s = 100;
    const E2eResult r = e2e_run(
        f, {"--test", "--turbo", "--frames", std::to_string(at + 300), "--game", "vexmoor", "--rom", whole_game_set()}, o);
    EXPECT_FALSE(r.timed_out) << r.err;
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("state restored and verified (hash " + saved.hash + ", frame input " + std::to_string(at - 1) + ")"),
              std::string::npos)
        << r.err;
}

// The frontend's own self-test inside the second loop. The sweeps of the whole game's
// script are far more than the 64 entries the frontend's --bot takes, and the self-test
// always starts the game fresh; but the ship that only holds button 1 from its launch on,
// where it starts, plays the variant into the second loop too: five entries. The
// self-test saves slot 1 a while into the second loop's first stage, runs on, reloads it
// (a replay from power-on that ends on the saved hash) and runs on to the same hash; both
// hashes are the probe's at the same frames with the same inputs.
TEST(WholeGameLoops, TheFrontendsSelftestInsideTheSecondLoopIsIdentical) {
    const std::vector<std::string> held = {"coin@300-300", "start@520-525", "btn1@595-597", "btn1@700-702",
                                           "btn1@850-200000"};
    const int course_frames = 96000;
    const ProbeRun course = play(course_frames, "second-loop-held-fire", {}, {w_stage, w_bullet_set, w_p1_lives}, held);
    ASSERT_EQ(course.result, 0) << course.out;
    // Its other course through the first loop and into the second reads nothing outside
    // the board's memory either.
    EXPECT_EQ(course.out.find("bus: unmapped"), std::string::npos) << course.out;
    const int loop2 = first_change(course, w_bullet_set, 0xFFFF, 1, 0);
    ASSERT_GT(loop2, 0) << course.out;
    const int stage1 = first_change(course, w_stage, 0xFFFF, 0, loop2);
    ASSERT_GT(stage1, 0) << course.out;
    const int at = stage1 + 2000, len = 1000;
    ASSERT_LT(at + len, course_frames);
    for (int f : {at, at + len}) {
        EXPECT_EQ(course.at(w_bullet_set, f), 1u) << f;
        EXPECT_EQ(course.at(w_stage, f), 0u) << f;
        EXPECT_NE(course.at(w_p1_lives, f), 0u) << f;
    }

    // The probe's hashes beside the frontend's run: the frame end after input frame n is
    // the probe's frame end n + 1.
    std::string saved, continued;
    const auto hash_at = [&](int n, std::string* out) {
        std::vector<std::string> args = {"replay", whole_game_set(), std::to_string(n + 1)};
        args.insert(args.end(), held.begin(), held.end());
        *out = probe(args).hash;
    };
    std::thread first(hash_at, at, &saved), second(hash_at, at + len, &continued);
    E2eFolders f("whole-game-second-loop-selftest");
    EXPECT_TRUE(copy_game_profile(f));
    E2eOptions o;
    // The frontend runs some 160,000 frames (the course reaches the second loop near frame
    // 89,000), about half of them drawn.
    o.timeout_s = 110;
    const E2eResult r = e2e_run(f,
                                {"--test", "--game", "vexmoor", "--rom", whole_game_set(), "--selftest-state",
                                 std::to_string(at), std::to_string(len), "--turbo", "--bot", e2e_bot_list(held)},
                                o);
    first.join();
    second.join();
    ASSERT_EQ(saved.size(), 16u);
    EXPECT_NE(saved, continued);
    EXPECT_FALSE(r.timed_out) << r.err;
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err.find("untraced"), std::string::npos) << r.err;
    const std::string n = std::to_string(at), m = std::to_string(at + len);
    const std::vector<std::string> lines = {
        "selftest: saved at input frame " + n + ", hash " + saved,
        "selftest: continued to " + m + ", hash " + continued + "; reloading state",
        "loading vexmoor: fast-forwarding " + n + " frames",
        "state restored and verified (hash " + saved + ", frame input " + n + ")",
        "selftest: after reload+continue hash " + continued + " -> IDENTICAL (deterministic)",
    };
    size_t from = 0;
    for (const std::string& l : lines) {
        from = e2e_find(r.err, l, from);
        EXPECT_NE(from, std::string::npos) << l << "\n" << r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
        if (from == std::string::npos) break;
    }
}

// The whole game's variant with the program bytes that no table writes filled otherwise
// (from where the large objects' runs are filled: below lie the bytes that the volleys
// read through a stale parent), through all thirteen stages, the game's end and the
// attract loop after it: the same entries entered and the same hash. On the second
// loop's last stage the path start reads a code word as its base (the image writes it
// 0), the player's shadow the stage's seventh ground-test long, and the stage music the
// sound script entry after sound 63.
TEST(WholeGameLoops, TheWholeGameReadsNothingButTheBuilderTables) {
    const ProbeRun run = play(kWholeGameFrames, "whole-game-fill-run");
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(stage_ends(run).size(), 13u) << run.out;
    const int frames = kWholeGameFrames;
    struct Fill {
        int fill;
        std::string set, list;
        ProbeRun run;
    };
    std::vector<Fill> fills = {{0, whole_game_set(), "", {}},
                               {0xBB, vxm_test_game_romset_whole_game(0xBB, 0x1000A), "", {}},
                               {VXM_TEST_RANDOM_FILL, vxm_test_game_romset_whole_game(VXM_TEST_RANDOM_FILL, 0x1000A), "", {}}};
    for (Fill& f : fills) f.list = vxm_test_tmpdir("whole-game-fill-" + std::to_string(f.fill)) + "/entered.txt";
    std::vector<std::thread> threads;
    for (Fill& f : fills)
        threads.emplace_back([&f, frames] {
            std::vector<std::string> args = {"coverage", f.set, std::to_string(frames)};
            args.insert(args.end(), e2e_whole_game_held().begin(), e2e_whole_game_held().end());
            args.push_back("--list");
            args.push_back(f.list);
            f.run = probe(args);
        });
    for (std::thread& t : threads) t.join();
    const std::string entered = e2e_read(fills[0].list);
    ASSERT_FALSE(entered.empty());
    for (size_t i = 1; i < fills.size(); ++i) {
        EXPECT_EQ(fills[i].run.frames, frames) << fills[i].run.out;
        EXPECT_EQ(fills[i].run.hash, fills[0].run.hash) << fills[i].fill;
        EXPECT_EQ(e2e_read(fills[i].list), entered) << fills[i].fill;
    }
}

// Two players: both beat the first loop's six stages, both get every stage-clear bonus
// (players 0x18), and the loop end, which neither passes with both in play (bit 6 of
// w_mode_bits cleared by the second player's join), is the ranking ending of kind 0:
// both filed with w_stage 5 (w_bullet_set put back to 1), both names asked for, and the
// attract loop again.
TEST(WholeGameLoops, TwoPlayersBeatTheFirstLoopAndItsEndFilesBothInTheRanking) {
    constexpr uint32_t kScore2Low = w_score2 + 2;
    const std::vector<uint32_t> words = {w_stage,    w_bullet_set,  w_flow_flags, w_flow_state, kStageEnd,
                                         kLoopEnd,   kBonusCount,   kBonusPlayers, w_score1,    kScoreLow,
                                         w_score2,   kScore2Low,    kTask5,       kLoopEndPhase, w_mode_bits};
    const ProbeRun run = play(kWholeGameTwoFrames, "whole-game-two-players", {}, words, e2e_whole_game_two_held());
    ASSERT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const auto score2_at = [&](int f) { return from_bcd(run.at(w_score2, f) << 16 | run.at(kScore2Low, f)); };
    const std::vector<StageEnd> ends = stage_ends(run);
    ASSERT_EQ(ends.size(), 6u) << run.out;
    for (uint32_t s = 0; s < 6; ++s) {
        const StageEnd& e = ends[s];
        EXPECT_EQ(e.stage, s);
        EXPECT_EQ(e.set, 0u);
        EXPECT_EQ(e.count, 2 + s);
        EXPECT_EQ(e.players, 0x18u);
        ASSERT_GT(e.finished, e.awarded);
        EXPECT_EQ(score_at(run, e.finished) - score_at(run, e.bonus), 10000 * (2 + s)) << s;
        EXPECT_EQ(score2_at(e.finished) - score2_at(e.bonus), 10000 * (2 + s)) << s;
    }
    const int end = ends[5].finished;
    EXPECT_EQ(run.at(w_mode_bits, end) & 0x0040, 0u);
    EXPECT_EQ(run.at(w_bullet_set, end), 1u);
    EXPECT_NE(run.at(kLoopEnd, end) & 0x8000, 0u);
    const int filed = first_change(run, w_stage, 0xFFFF, 5, end);
    ASSERT_GT(filed, end) << run.out;
    EXPECT_EQ(run.at(w_bullet_set, filed), 1u);
    EXPECT_EQ(first_change(run, kLoopEndPhase, 0xFFFF, 1, end), -1);
    EXPECT_NE(first_change(run, w_mode_bits, 0x0006, 0x0006, end), -1) << run.out;
    EXPECT_NE(first_change(run, w_flow_state, 0xFFFF, 2, filed), -1) << run.out;
}

// A game lost in the second loop, continued and played to the end: the last ship goes in
// the second loop's fourth stage, the countdown (flow state 8) takes the continue, which
// counts in the player's continue word (0x100 -> 0x101) and gives the start's ships
// again; the loop goes on to its end, whose last stage converts no ship (the continue
// word is no longer 0x100): the ships left go at once, without points. The game ends
// with the pages and the ranking, and the attract loop comes again.
TEST(WholeGameLoops, AGameLostInTheSecondLoopContinuesAndEndsWithoutTheShipConversion) {
    const std::vector<uint32_t> words = {w_stage,  w_bullet_set, w_flow_flags, w_flow_state,        kStageEnd,
                                         kLoopEnd, kBonusCount,  kBonusPlayers, w_score1,           kScoreLow,
                                         w_p1_lives, kTask5,     kLoopEndKind, w_p1_continue_code, w_mode_bits};
    const ProbeRun run = play(kWholeGameContinueFrames, "whole-game-continue", {}, words, e2e_whole_game_continue_held());
    ASSERT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const int lost = first_change(run, w_flow_state, 0xFFFF, 8, 801);
    ASSERT_GT(lost, 0) << run.out;
    EXPECT_EQ(run.at(w_p1_lives, lost), 0u);
    EXPECT_EQ(run.at(w_bullet_set, lost), 1u);
    EXPECT_EQ(run.at(w_stage, lost), 3u);
    const int continued = first_change(run, w_p1_continue_code, 0xFFFF, 0x0101, lost);
    ASSERT_GT(continued, lost) << run.out;
    const int again = first_change(run, w_flow_state, 0xFFFF, 7, continued);
    ASSERT_GT(again, continued) << run.out;
    EXPECT_EQ(run.at(w_p1_lives, again), 5u);
    // While player 1 selects again, player 2's side counts down (bit 9 of w_mode_bits)
    // with its own message 49, "RETRY 2", printed tall in white from line 16, place 19:
    // each letter's upper half in text-layer column 23 and its lower half in column 22
    // of its row. The title's caption "ATTRACT TEST" (line 9, place 6: columns 30 and
    // 29) is nowhere.
    const int p2_countdown = first_change(run, w_mode_bits, 0x0200, 0x0200, continued);
    ASSERT_GT(p2_countdown, continued) << run.out;
    const Raster shown = probe_shot(p2_countdown + 600, "whole-game-continue-countdown", e2e_whole_game_continue_held(),
                                    whole_game_set());
    ASSERT_EQ(shown.w, 320);
    const auto white_in = [&](int column, int row) {
        return shown.count(0xFFFFFF, 8 * column, 8 * column + 7, 8 * row, 8 * row + 7);
    };
    const std::string countdown = "RETRY 2", caption = "ATTRACT TEST";
    for (int i = 0; i < (int)countdown.size(); ++i) {
        if (countdown[i] != ' ') {
            EXPECT_GT(white_in(23, 19 + i) + white_in(22, 19 + i), 8) << "'" << countdown[i] << "'";
        }
    }
    for (int i = 0; i < (int)caption.size(); ++i)
        EXPECT_EQ(white_in(30, 6 + i) + white_in(29, 6 + i), 0) << "'" << caption[i] << "'";
    const std::vector<StageEnd> ends = stage_ends(run);
    ASSERT_EQ(ends.size(), 13u) << run.out;
    const StageEnd& last = ends[12];
    EXPECT_EQ(last.stage, 6u);
    EXPECT_EQ(last.set, 1u);
    const uint32_t ships = run.at(w_p1_lives, last.defeat);
    ASSERT_GE(ships, 2u);
    const int gone = first_change(run, w_p1_lives, 0xFFFF, 0, last.defeat);
    ASSERT_GT(gone, last.defeat);
    EXPECT_EQ(run.at(w_p1_lives, gone - 1), ships);
    const uint32_t bonus = last.players ? 10000 * 14 : 0;
    EXPECT_EQ(score_at(run, last.finished) - score_at(run, last.defeat + 1), bonus);
    EXPECT_EQ(run.at(w_bullet_set, last.finished), 2u);
    EXPECT_NE(first_change(run, kLoopEndKind, 0xFFFF, 3, last.finished), -1);
    EXPECT_NE(first_change(run, w_flow_state, 0xFFFF, 2, last.finished), -1) << run.out;
}

// Player 2 alone (his start, player 1 never in play) beats the first loop's six stages;
// he passes the loop test as player 1 does alone (kind 1), the end-of-loop sequence
// draws his status column and sends him into the second loop, whose seven stages he
// beats too, and the game ends in the attract loop, whose demo follows. The run reads nothing but the builder
// tables: with the unwritten program bytes filled otherwise it ends on the same hash.
TEST(WholeGameLoops, PlayerTwoAloneBeatsBothLoops) {
    const std::vector<uint32_t> words = {w_stage,  w_bullet_set, w_flow_flags, w_flow_state, kStageEnd, kLoopEnd,
                                         kBonusCount, kBonusPlayers, kTask5, kLoopEndKind, w_player1, w_player2};
    const ProbeRun run =
        play(kWholeGameFrames, "whole-game-player-2", {}, words, e2e_whole_game_player_2_held());
    ASSERT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const std::vector<StageEnd> ends = stage_ends(run);
    ASSERT_EQ(ends.size(), 13u) << run.out;
    for (uint32_t k = 0; k < 13; ++k) {
        EXPECT_EQ(loop_index(ends[k]), k);
        // The stage-clear bonus goes to player 2 alone (bit 3 of the players byte); every
        // stage of the first loop gives it (in the second a stage where a ship is lost
        // gives none).
        if (k < 6 || ends[k].bonus > 0) {
            EXPECT_EQ(ends[k].players, 0x08u) << k;
        }
    }
    EXPECT_NE(first_change(run, kLoopEndKind, 0xFFFF, 1, ends[5].finished), -1);
    // Player 1 never played in the game: his status word got bit 15 only in the attract
    // loop's demo after its end.
    const int demo = first_change(run, w_flow_state, 0xFFFF, 5, ends[12].finished);
    ASSERT_GT(demo, 0);
    EXPECT_GE(first_change(run, w_player1, 0x8000, 0x8000, 0), demo);

    std::vector<std::string> args = {"replay", vxm_test_game_romset_whole_game(0xBB, 0x1000A),
                                     std::to_string(kWholeGameFrames)};
    args.insert(args.end(), e2e_whole_game_player_2_held().begin(), e2e_whole_game_player_2_held().end());
    EXPECT_EQ(probe(args).hash, run.hash);
}
