// Whole games on the synthetic game ROM set, run by the real programs: the attract loop
// round, a one-player game that loses every ship to the first stage's volleys (the rows
// of enemy bullets the image's spawn list fires, game_romset_volleys.cpp) and to the
// enemies' bullets, through the continue countdown and the game over back into the
// attract loop (its score below the ranking, so without the name entry's screen), a
// second player joining during play, and the determinism of such runs; and, on the image
// with the scoring rows, a game whose score enters the ranking, its name entry and the
// ranking screen of the attract loop that follows.
// Pictures of play go to "e2e-shots" in the build folder, to be looked at; they are not
// compared with stored images.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "e2e_probe.h"
#include "e2e_run.h"
#include "e2e_scenarios.h"
#include "vxm_records.h"

namespace {

constexpr uint32_t SCORE1_LOW = w_score1 + 2;   // the low word of player 1's BCD score

// The game of the scenarios (e2e_scenarios.h).
const std::vector<std::string>& kGame = e2e_game_held();

// The same for the frontend's --bot (button 1 is its "shot", button 2 its "bomb").
const char* kGameBot =
    "coin@300-300,start@520-525,shot@595-597,shot@700-702,up@850-870,down@880-900,"
    "shot@900-902,shot@910-912,shot@920-922,shot@930-932,bomb@1233-1235";

ProbeRun watch(int frames, const std::vector<uint32_t>& words, const std::vector<std::string>& held,
               const std::string& set = romset()) {
    std::vector<std::string> args = {"watch", set, std::to_string(frames)};
    for (uint32_t w : words) args.push_back(hex(w));
    args.insert(args.end(), held.begin(), held.end());
    return probe(args);
}

// Whether a watched word changed on every frame from first to last.
bool changes_every_frame(const ProbeRun& run, uint32_t address, int first, int last) {
    std::set<int> frames;
    for (const auto& [frame, v] : run.seen(address)) frames.insert(frame);
    for (int f = first; f <= last; ++f)
        if (!frames.count(f)) return false;
    return true;
}

// The values a watched word took up to frame `last`, repeats dropped.
std::vector<uint32_t> values_until(const ProbeRun& run, uint32_t address, int last) {
    std::vector<uint32_t> v;
    for (const auto& [frame, value] : run.seen(address))
        if (frame <= last && (v.empty() || v.back() != value)) v.push_back(value);
    return v;
}

// A frontend run in test mode on a copy of the game's profile.
E2eResult frontend(const std::string& name, const std::vector<std::string>& args) {
    E2eFolders f(name);
    EXPECT_TRUE(copy_game_profile(f));
    std::vector<std::string> a = {"--test", "--game", "vexmoor", "--rom", romset()};
    a.insert(a.end(), args.begin(), args.end());
    return e2e_run(f, a);
}

}  // namespace

TEST(WholeGame, AttractLoopRunsTwentyThousandFramesAndComesRound) {
    // From power-on without a coin: the attract cycle 2, 13, 12, 14, 1, 3, 5 and, after
    // the demo, from state 2 again, with no stop in 20,000 frames.
    const ProbeRun run = watch(20000, {w_flow_state}, {});
    EXPECT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.frames, 20000) << run.out;
    EXPECT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const std::vector<uint32_t> states = flow_states_seen(run);
    const std::vector<uint32_t> round = {2, 13, 12, 14, 1, 3, 5};
    ASSERT_GE(states.size(), 1 + 2 * round.size()) << run.out;
    EXPECT_EQ(states[0], 0u);
    for (size_t i = 0; i < 2 * round.size(); ++i) EXPECT_EQ(states[1 + i], round[i % round.size()]) << i;
}

TEST(WholeGame, BotGameLosesEveryShipThroughTheContinueCountdownToTheAttractLoop) {
    const ProbeRun run = watch(9000, {w_flow_state, w_p1_lives, SCORE1_LOW, w_player1, w_player1 + 6,
                                      w_p1_shot_list, w_bullets + 6, w_bonus_pool + 6},
                               kGame);
    ASSERT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.frames, 9000);
    EXPECT_EQ(run.out.find("bus: unmapped"), std::string::npos) << run.out;

    // Start screen, type selection, play (player 2 may join), the continue countdown
    // once every ship is lost, then the attract cycle from its beginning.
    const std::vector<uint32_t> states = flow_states_seen(run);
    const std::vector<uint32_t> flow = {0, 2, 4, 11, 7, 8, 0, 2, 13, 12, 14, 1};
    ASSERT_GE(states.size(), flow.size()) << run.out;
    EXPECT_EQ(std::vector<uint32_t>(states.begin(), states.begin() + (long)flow.size()), flow) << run.out;

    // Three ships, each taken by a row or an enemy's bullet: the stock runs 3, 2, 1, 0,
    // and the countdown begins on the frame the last one is taken (the attract demo
    // that follows loads a stock of its own).
    const int play = frame_of(run, w_flow_state, 7), countdown = frame_of(run, w_flow_state, 8);
    ASSERT_GT(play, 0);
    EXPECT_EQ(values_until(run, w_p1_lives, countdown), (std::vector<uint32_t>{0, 3, 2, 1, 0}));
    EXPECT_EQ(frame_of(run, w_p1_lives, 0, play), countdown);
    // Each loss runs the down sequence: the status word 0x0100 (down), then the ship's
    // record cleared and a new ship present.
    EXPECT_GE(frame_of(run, w_player1, 0x0100, play), 0);

    // The ship moves with the stick: up the screen (raster x rising) while up is held,
    // and back down by as much while down is held.
    const uint32_t x0 = run.at(w_player1 + 6, 849), x_up = run.at(w_player1 + 6, 871);
    EXPECT_GT(x_up, x0);
    EXPECT_EQ(run.at(w_player1 + 6, 901), x0);
    // Button 1 starts shots in player 1's shot list.
    EXPECT_GE(frame_of(run, w_p1_shot_list, 0, 899), 0) << run.out;
    bool shot = false;
    for (const auto& [frame, v] : run.seen(w_p1_shot_list)) shot |= frame > 899 && frame < 960 && (v & 0x8000);
    EXPECT_TRUE(shot);

    // The bullet walk runs every frame: a row's bullet climbs on every frame of its way.
    const int row = frame_of(run, w_bullets + 6, 0x0100);
    ASSERT_GT(row, play);
    EXPECT_TRUE(changes_every_frame(run, w_bullets + 6, row + 1, row + 40)) << run.out;
    // The bomb turns the row's bullets into small items, which the bonus pool's pass
    // moves every frame; those the ship touches are worth 10 points each (BCD 0x10).
    const int item = frame_of(run, w_bonus_pool + 6, run.at(w_bonus_pool + 6, 1237), 1236);
    ASSERT_GT(item, 1236) << run.out;
    EXPECT_TRUE(changes_every_frame(run, w_bonus_pool + 6, item + 1, item + 8)) << run.out;
    const std::vector<uint32_t> score = values_seen(run, SCORE1_LOW);
    ASSERT_GE(score.size(), 2u) << run.out;
    // Each change is one or more items of 10 points or hits of 1 point on the ground
    // targets that the bot's shots reach: the score only rises and stays a BCD number.
    auto bcd = [](uint32_t v) {
        for (; v != 0; v >>= 4)
            if ((v & 15) > 9) return false;
        return true;
    };
    for (size_t i = 1; i < score.size() && score[i] != 0; ++i) {
        EXPECT_GT(score[i], score[i - 1]) << i;
        EXPECT_TRUE(bcd(score[i])) << i;
    }
    EXPECT_TRUE(bcd(run.at(SCORE1_LOW, countdown - 1)));
    EXPECT_GT(run.at(SCORE1_LOW, countdown - 1), 0u);
}

TEST(WholeGame, AScoreBelowTheRankingEndsTheGameWithoutItsNameEntryScreen) {
    // The game's score (tens of points from the small items, below 10,000) does not
    // reach the fifth default score, 356,276: after the countdown the game asks for
    // player 1's name entry, which finds no place waiting for his name and ends the
    // game without its grid screen: the game end's mode word 0x0008, the flow restarted
    // in state 0, and the ranking as the first pass of slot 0 wrote it. (The score is a
    // figure of the play: on the image without enemy rows.)
    const uint32_t fifth_name = w_rank_names + 24;
    std::vector<uint32_t> words = {w_flow_state, w_mode_bits, w_name_screen_drawn, w_score1, SCORE1_LOW, fifth_name};
    for (uint32_t k = 0; k < 10; ++k) words.push_back(w_rank_scores + 2 * k);
    const ProbeRun run = watch(9000, words, kGame, vxm_test_game_romset_without_enemy_rows());
    ASSERT_EQ(run.result, 0) << run.out;
    const int countdown = frame_of(run, w_flow_state, 8), restart = frame_of(run, w_flow_state, 0, countdown);
    ASSERT_GT(countdown, 0) << run.out;
    ASSERT_GT(restart, countdown) << run.out;
    EXPECT_GT(run.at(SCORE1_LOW, countdown), 0u);
    EXPECT_EQ(run.at(w_score1, countdown), 0u);

    int asked = -1;
    for (const auto& [frame, v] : run.seen(w_mode_bits))
        if (frame > countdown && frame < restart && (v & 0x0006) == 0x0002 && asked < 0) asked = frame;
    ASSERT_GT(asked, countdown) << run.out;
    EXPECT_EQ(run.at(w_mode_bits, restart), 0x0008u);
    EXPECT_TRUE(values_seen(run, w_name_screen_drawn) == std::vector<uint32_t>{0}) << run.out;

    const uint32_t defaults[10] = {0x0059, 0x0806, 0x0055, 0x4433, 0x0053, 0x2708, 0x0044, 0x4015, 0x0035, 0x6276};
    for (uint32_t k = 0; k < 10; ++k)
        EXPECT_EQ(values_seen(run, w_rank_scores + 2 * k), (std::vector<uint32_t>{0, defaults[k]})) << k;
    EXPECT_EQ(values_seen(run, fifth_name), (std::vector<uint32_t>{0, vxm_test_name_letter_tile('Z')}));
}

TEST(WholeGame, SecondPlayerJoinsDuringPlayAndBothPlayersGoOut) {
    // Two coins; player 1 starts alone and plays (state 7: player 2 may join). Once the
    // curtain has opened, player 2 presses his start: the join takes the second credit,
    // his type selection runs on his own panel and he comes into play with the starting
    // stock, both play (state 0, the flow task ended). The rows take both players'
    // ships; player 1 is out first (state 6: he may come back while player 2 plays),
    // and when player 2 is out too the continue countdown begins and the game ends in
    // the attract loop.
    const ProbeRun run = watch(9000, {w_flow_state, w_p1_lives, w_p2_lives, w_credits, w_player2}, e2e_join_held());
    ASSERT_EQ(run.result, 0) << run.out;
    EXPECT_EQ(run.frames, 9000);
    const std::vector<uint32_t> states = flow_states_seen(run);
    // Whoever is out first leaves the other playing: state 6 when it is player 1 (he may
    // come back), 7 when it is player 2 (he may join again).
    ASSERT_GE(states.size(), 11u) << run.out;
    const uint32_t one_out = states[6];
    EXPECT_TRUE(one_out == 6 || one_out == 7) << run.out;
    const std::vector<uint32_t> flow = {0, 2, 4, 11, 7, 0, one_out, 8, 0, 2, 13};
    EXPECT_EQ(std::vector<uint32_t>(states.begin(), states.begin() + (long)flow.size()), flow) << run.out;

    const int play = frame_of(run, w_flow_state, 7);
    const int joined = frame_of(run, w_p2_lives, 3, play);
    ASSERT_GT(play, 0) << run.out;
    EXPECT_GT(joined, 1300) << run.out;
    EXPECT_EQ(run.at(w_credits, 1299), 1u);
    EXPECT_EQ(run.at(w_credits, joined), 0u);
    EXPECT_EQ(frame_of(run, w_flow_state, 0, play), joined);
    EXPECT_EQ(run.at(w_player2, joined + 2) & 0x8000, 0x8000u);
    // Until the countdown (the attract demo after it loads a stock of its own).
    const int countdown = frame_of(run, w_flow_state, 8, play);
    EXPECT_EQ(values_until(run, w_p1_lives, countdown), (std::vector<uint32_t>{0, 3, 2, 1, 0}));
    EXPECT_EQ(values_until(run, w_p2_lives, countdown), (std::vector<uint32_t>{0, 3, 2, 1, 0}));
    const int p1_out = frame_of(run, w_p1_lives, 0, play), p2_out = frame_of(run, w_p2_lives, 0, joined);
    EXPECT_NE(p1_out, p2_out);
    EXPECT_EQ(frame_of(run, w_flow_state, one_out, joined), std::min(p1_out, p2_out));
    EXPECT_EQ(countdown, std::max(p1_out, p2_out));
    EXPECT_EQ(one_out, p1_out < p2_out ? 6u : 7u);
}

TEST(WholeGame, TheSameScriptTwiceGivesTheSameHash) {
    const ProbeRun a = watch(7000, {w_flow_state}, kGame), b = watch(7000, {w_flow_state}, kGame);
    const ProbeRun attract = watch(7000, {w_flow_state}, {});
    ASSERT_EQ(a.result, 0) << a.out;
    EXPECT_EQ(a.hash.size(), 16u);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.hash, attract.hash);
}

TEST(WholeGame, FrontendBotPlaysTheGameAndTheSelftestInsideItIsIdentical) {
    // The frontend's bot plays the game to the attract loop without a stop; and with the
    // same script a state saved at input frame 5000 (player 1's last ship in play) loads,
    // verifies against its hash and continues 2000 frames (the last loss, the countdown)
    // to the same hash as the run that never reloaded.
    const E2eResult game = frontend("whole-game-bot", {"--start", "--turbo", "--frames", "8000", "--bot", kGameBot});
    EXPECT_FALSE(game.timed_out) << game.err;
    EXPECT_EQ(game.exit_code, 0) << game.err;
    EXPECT_EQ(game.err.find("untraced"), std::string::npos) << game.err;

    const E2eResult self =
        frontend("whole-game-selftest", {"--selftest-state", "5000", "2000", "--turbo", "--bot", kGameBot});
    EXPECT_FALSE(self.timed_out) << self.err;
    EXPECT_EQ(self.exit_code, 0) << self.err;
    EXPECT_NE(self.err.find("selftest: saved at input frame 5000"), std::string::npos) << self.err;
    EXPECT_NE(self.err.find("state restored and verified"), std::string::npos) << self.err;
    EXPECT_NE(self.err.find("frame input 5000"), std::string::npos) << self.err;
    EXPECT_NE(self.err.find("-> IDENTICAL (deterministic)"), std::string::npos) << self.err;
}

TEST(WholeGame, PicturesOfPlay) {
    // Fixed frames of the game: the ship launched and firing, the bomb, a ship going
    // down, the continue countdown. Each picture shows more than the backdrop.
    const struct {
        int frame;
        const char* name;
    } shots[] = {{905, "play-shots"}, {1240, "play-bomb"}, {2860, "play-ship-down"}, {0, "play-continue"}};
    // The countdown's picture 300 frames into it, wherever the stage's enemies end the
    // last ship.
    const int countdown = frame_of(watch(9000, {w_flow_state}, kGame), w_flow_state, 8);
    ASSERT_GT(countdown, 0);
    for (auto s : shots) {
        if (s.frame == 0) s.frame = countdown + 300;
        const Raster r = probe_shot(s.frame, s.name, kGame);
        std::set<uint32_t> colours(r.px.begin(), r.px.end());
        EXPECT_GT(colours.size(), 4u) << s.name;
    }
}

TEST(WholeGame, TheGameReadsNothingButTheBuilderTables) {
    // The game with every byte of the program image that no builder table writes
    // changed runs exactly as on the plain set, through its volleys, losses and the
    // continue countdown back into the attract loop.
    const std::string other = vxm_test_game_romset_with_fill(0xA5);
    const std::vector<uint32_t> words = {w_flow_state, w_p1_lives, SCORE1_LOW, w_player1 + 6, w_player1 + 8};
    const ProbeRun zero = watch(8000, words, kGame), filled = watch(8000, words, kGame, other);
    EXPECT_EQ(zero.result, 0) << zero.out;
    EXPECT_EQ(filled.out, zero.out);
    EXPECT_EQ(filled.hash, zero.hash);
}

TEST(WholeGame, ARankedGameGetsItsNameAndTheAttractLoopShowsTheRanking) {
    // The scoring game (e2e_scenarios.h) on the image with the scoring rows: its bomb
    // destroys the six twins at once, six kill awards of 100000 points, which pass the
    // first extend (200000 points on the image's table) and give a fourth ship; the
    // target's attack-stock item gives back the attack the bomb spent.
    const auto it = std::find_if(e2e_scenarios().begin(), e2e_scenarios().end(),
                                 [](const E2eScenario& s) { return std::string(s.name) == "scoring"; });
    ASSERT_NE(it, e2e_scenarios().end());
    const E2eScenario& game = *it;
    const uint32_t stock = w_player1 + PlayerRecord::bombs;
    std::vector<uint32_t> words = {w_flow_state, w_p1_lives, w_score1, SCORE1_LOW, stock, w_player1 + PlayerRecord::level_a};
    for (uint32_t w = 0; w < 10; ++w) words.push_back(w_rank_scores + 2 * w);
    const ProbeRun run = watch(game.frames, words, game.held, scoring_romset());
    ASSERT_EQ(run.result, 0) << run.out;
    ASSERT_EQ(run.out.find("untraced"), std::string::npos) << run.out;
    const int play = frame_of(run, w_flow_state, 7);
    ASSERT_GT(play, 0) << run.out;
    const int six = frame_of(run, w_score1, 0x0060, play);
    ASSERT_GT(six, 0) << run.out;
    EXPECT_EQ(run.at(w_p1_lives, six), 4u);
    EXPECT_EQ(run.at(w_p1_lives, six - 1), 3u);
    EXPECT_EQ(run.at(stock, play + 1) >> 8, 3u);
    const int bomb = frame_of(run, stock, 0x0203, play);
    const int item = frame_of(run, stock, 0x0303, bomb);
    EXPECT_GT(bomb, 0) << run.out;
    EXPECT_GT(item, bomb) << run.out;

    // The rows take the four ships: the first game's result goes into place 0 and the
    // defaults move down a place (the fifth, 356276, is lost).
    const int out = frame_of(run, w_p1_lives, 0, six);
    ASSERT_GT(out, 0) << run.out;
    const uint32_t score = run.at(w_score1, out) << 16 | run.at(SCORE1_LOW, out);
    EXPECT_GE(score, 0x00600000u);
    auto rank = [&](int place, int frame) {
        return run.at(w_rank_scores + 4 * place, frame) << 16 | run.at(w_rank_scores + 4 * place + 2, frame);
    };
    const uint32_t ranked[5] = {score, 0x00590806, 0x00554433, 0x00532708, 0x00444015};
    for (int p = 0; p < 5; ++p) EXPECT_EQ(rank(p, out), ranked[p]) << "place " << p;

    // He continues with ship type 1: the score starts again from 0, the full-power item
    // his last ship left raises the shot level to 4, and the second game's result, below
    // the ranking, changes nothing there.
    const int again = frame_of(run, w_flow_state, 7, out);
    ASSERT_GT(again, 0) << run.out;
    EXPECT_EQ(run.at(w_score1, again) << 16 | run.at(SCORE1_LOW, again), 0u);
    EXPECT_GT(frame_of(run, w_player1 + PlayerRecord::level_a, 4, again), again);
    const int over = frame_of(run, w_p1_lives, 0, again);
    ASSERT_GT(over, 0) << run.out;
    for (int p = 0; p < 5; ++p) EXPECT_EQ(rank(p, game.frames), ranked[p]) << "place " << p;

    // The name entry types 'A' and 'B' into place 0's name (the characters of the image's
    // grid), deletes the 'B' (0) and ends on the end cell, which fills the rest with the
    // blank 0x0100; then the game ends into the attract loop, whose ranking screen (state
    // 2) comes first.
    const std::vector<uint32_t> name = {w_rank_names, w_rank_names + 2, w_rank_names + 4, w_mode_bits, w_flow_state,
                                        w_p1_type};
    const ProbeRun typed = watch(game.frames, name, game.held, scoring_romset());
    EXPECT_EQ(typed.at(w_p1_type, out), 0u);
    EXPECT_EQ(typed.at(w_p1_type, again), 1u);
    EXPECT_EQ(typed.at(w_rank_names, out), 0u);
    EXPECT_EQ(values_seen(typed, w_rank_names).back(), vxm_test_name_letter_tile('A'));
    const std::vector<uint32_t> second = values_seen(typed, w_rank_names + 2);
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ((std::vector<uint32_t>(second.end() - 3, second.end())),
              (std::vector<uint32_t>{vxm_test_name_letter_tile('B'), 0x0000, 0x0100}));
    EXPECT_EQ(typed.last(w_rank_names + 4), 0x0100u);
    const int restart = frame_of(typed, w_mode_bits, 0x0008, over);
    ASSERT_GT(restart, 0) << typed.out;
    const std::vector<uint32_t> after = flow_states_seen(typed);
    EXPECT_EQ((std::vector<uint32_t>(after.end() - 2, after.end())), (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(typed.last(w_flow_state), 2u);
    EXPECT_EQ(typed.last(w_rank_names), vxm_test_name_letter_tile('A'));
    // The screen, to be looked at.
    probe_shot(game.frames, "ranking-screen", game.held, scoring_romset());
}
