// The project's scenarios of the translated game on the synthetic game ROM set, as the
// probe's held inputs: what the whole-game tests play and what the coverage test counts.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "support/image/game_romset.h"
#include "support/image/game_romset_large_cd.h"
#include "support/image/game_romset_large_b.h"
#include "support/image/game_romset_large_e.h"

struct E2eScenario {
    const char* name;
    int frames;
    std::vector<std::string> held;
    // A frame with much alive at once (tasks, bullets, shots, items, a selection): the
    // image-fill runs compare their hashes there as well as at the end, and a state
    // saved there loads into the frontend and verifies (saved by the frontend where its
    // --bot can give the inputs, player 1's without the service switch; otherwise by the
    // probe with the frontend's state writer).
    int busiest;
    // Played on the image with the scoring rows (vxm_test_game_romset_with_scoring_rows)
    // instead of the plain one.
    bool scoring = false;
};

// The game: a coin, start, type 0 and option 0 on the type-selection screen, play from
// frame 801; the ship goes up the screen and back, fires four shots, sets off a bomb as
// the first row of bullets reaches it (the cancelled bullets become small items, two of
// which drift through it at this frame), and then stands until the rows have taken
// every ship.
inline const std::vector<std::string>& e2e_game_held() {
    static const std::vector<std::string> held = {
        "coin@300-300", "start@520-525", "btn1@595-597", "btn1@700-702", "up@850-870",   "down@880-900",
        "btn1@900-902", "btn1@910-912",  "btn1@920-922", "btn1@930-932", "btn2@1233-1235"};
    return held;
}

// Held inputs of player 1 given to player 2 instead (the coins stay the coin slot's):
// his start, buttons and stick.
inline std::vector<std::string> e2e_as_player2(const std::vector<std::string>& held) {
    std::vector<std::string> out;
    for (const std::string& h : held) out.push_back(h.rfind("coin", 0) == 0 ? h : "p2" + h);
    return out;
}

// Held inputs of player 1 as the frontend's --bot takes them: its own names for the
// buttons, the entries joined by commas.
inline std::string e2e_bot_list(const std::vector<std::string>& held) {
    std::string bot;
    for (const std::string& h : held) {
        const size_t at = h.find('@');
        const std::string name = h.substr(0, at);
        bot += (bot.empty() ? "" : ",") + (name == "btn1" ? "shot" : name == "btn2" ? "bomb" : name) + h.substr(at);
    }
    return bot;
}

// Two coins; player 1 starts alone and plays; once the curtain has opened, player 2
// presses his start and joins during play.
inline const std::vector<std::string>& e2e_join_held() {
    static const std::vector<std::string> held = {"coin@300-300", "coin@320-320",      "start@520-525", "btn1@595-597",
                                                  "btn1@700-702", "p2start@1300-1305", "p2btn1@1375-1377"};
    return held;
}

// A game of ship type `down` presses below type 0 (each press moves the variant cursor
// one place) with option `right`: the ship fires, holds button 1 long enough for the
// satellites' charge beam and lets go, sets off bombs while the first row is on its
// way and in the beam (a special bomb), and holds the button again for the second row.
inline std::vector<std::string> e2e_type_held(int down, int right) {
    std::vector<std::string> held = {"coin@300-300", "start@520-525"};
    for (int k = 0; k < down; ++k) held.push_back("down@" + std::to_string(580 + 6 * k) + "-" + std::to_string(582 + 6 * k));
    held.push_back("btn1@595-597");
    if (right) held.push_back("right@680-682");
    held.push_back("btn1@700-702");
    for (const char* h : {"btn1@850-852", "btn1@860-862", "btn1@870-1400", "btn2@1000-1002", "btn2@1200-1202",
                          "btn1@1600-2400", "btn2@2000-2002", "up@2500-2520", "btn1@2600-3400"})
        held.push_back(h);
    return held;
}

// A game of ship type 2 whose bomb goes off while no beam is held: the bullet-cancel
// object's state of type 2 outside a beam (the type games bomb in their beams).
inline const std::vector<std::string>& e2e_type_2_bomb_held() {
    static const std::vector<std::string> held = {"coin@300-300", "start@520-525", "down@580-582", "down@586-588",
                                                  "btn1@595-597", "btn1@700-702", "btn1@850-852", "btn1@860-862",
                                                  "btn2@1000-1002"};
    return held;
}

// Both players from the type selection; both lose every ship, player 1 first (flow state
// 6), and in the continue countdown that follows player 2's last loss player 1 puts in a
// coin and continues, player 2 does not. Player 1 then plays on alone to his game over.
inline const std::vector<std::string>& e2e_continue_held() {
    static const std::vector<std::string> held = {
        "coin@300-300",    "coin@320-320",    "start@520-525",   "btn1@595-597",    "btn1@700-702",
        "p2start@560-565", "p2btn1@620-621",  "p2btn1@760-761",  "coin@4800-4800",  "start@4900-4905",
        "btn1@4990-4992",  "btn1@5100-5102"};
    return held;
}

// A game of one player who fires and continues: ship type `down` presses below type 0,
// button 1 held from the start of play, and every 600 frames from 2000 to `last` a coin
// and a start (while he plays they only add credit), button 1 twice for the type
// selection that follows a continue, and button 1 held again until the next coin.
inline std::vector<std::string> e2e_firing_continues_held(int last, int down = 0) {
    std::vector<std::string> h = {"coin@300-300", "start@520-525"};
    for (int k = 0; k < down; ++k) h.push_back("down@" + std::to_string(580 + 6 * k) + "-" + std::to_string(582 + 6 * k));
    for (const char* e : {"btn1@595-597", "btn1@700-702", "btn1@800-1990"}) h.push_back(e);
    for (int a = 2000; a <= last; a += 600) {
        const auto at = [](int f, int len) { return std::to_string(f) + "-" + std::to_string(f + len); };
        for (const std::string& e : {"coin@" + at(a, 0), "start@" + at(a + 100, 5), "btn1@" + at(a + 190, 2),
                                     "btn1@" + at(a + 300, 2), "btn1@" + at(a + 310, 280)})
            h.push_back(e);
    }
    return h;
}

// One player who continues whenever the rows have taken his last ship: a coin and a
// start every 600 frames (while he plays they only add credit) and button 1 for the
// type selection that follows a continue, so the first stage's counter passes the
// enemy rows' triggers up to 820; between them the ship holds button 1 and fires at
// what comes (its shots destroy the rows' enemies, with their debris, remains and
// items). The run stops at frame 7840, before the counter reaches 825: the volley of
// that trigger would start above the rows that leave a coordinate in D3, its bullets'
// parent (see game_romset_enemies.cpp); when the rows change the game's course, the
// frame moves with the counter.
inline const std::vector<std::string>& e2e_long_held() {
    static const std::vector<std::string> held = e2e_firing_continues_held(7400);
    return held;
}

// The long play with ship type 1 for its first ship: its shots and beam meet the rows'
// enemies otherwise (after a continue, button 1 takes the type the selection's cursor
// stands on).
inline const std::vector<std::string>& e2e_long_type_1_held() {
    static const std::vector<std::string> held = e2e_firing_continues_held(7400, 1);
    return held;
}

// The two games in which the bullet types of a volley variant of the image fly
// (vxm_test_set_volley_bullet_types), until the first two rows have reached the ships:
// one player, whom every volley object aims at (type 0's descriptor), and both players
// from the type selection, where the volley objects, each started in slot 7 when the one
// before has ended, aim at player 2 (type 1's descriptor).
inline const std::vector<E2eScenario>& e2e_volley_types_scenarios() {
    static const std::vector<E2eScenario> both = {
        {"volley-type-0", 3200, e2e_game_held(), 1250},
        {"volley-type-1", 3200, std::vector<std::string>(e2e_continue_held().begin(), e2e_continue_held().begin() + 8),
         1250},
    };
    return both;
}

// The game of large object B's run: one player, whose ship holds button 1 for its beam
// in long stretches while B comes down the screen (and down it again, its x wrapping
// round) and who continues whenever B's bullets or the volleys have taken his last ship:
// a coin and a start every 600 frames, button 1 twice for the type selection that
// follows a continue (while he plays they only add credit and fire), then the beam again.
inline const std::vector<std::string>& e2e_large_b_held() {
    static const std::vector<std::string> held = [] {
        std::vector<std::string> h = {"coin@300-300", "start@520-525", "btn1@595-597", "btn1@700-702",
                                      "btn1@1480-1700", "btn1@1710-1990"};
        const auto at = [](int f, int last) { return std::to_string(f) + "-" + std::to_string(last); };
        for (int a = 2000; a <= 10400; a += 600)
            for (const std::string& e : {"coin@" + at(a, a), "start@" + at(a + 100, a + 105), "btn1@" + at(a + 190, a + 192),
                                         "btn1@" + at(a + 300, a + 302), "btn1@" + at(a + 310, a + 500),
                                         "btn1@" + at(a + 505, a + 595)})
                h.push_back(e);
        return h;
    }();
    return held;
}

// The scoring game, on the image with the scoring rows: a coin, start, type 0 and option
// 0, play from frame 801. The ship sets off its bomb while the six twins and the target
// stand in view (six kill awards of 100000 points, past the first extend) and flies to
// the attack-stock item that the target leaves. The rows take the four ships; in the
// continue countdown player 1 puts in a coin and continues with ship type 1 (the ranking
// keeps the first game's place, its name pending), flies to the full-power item that his
// last ship left, holds button 1 for the full-power beam, fires and sets off a bomb (the
// bullet-cancel object's state of type 1). When the rows have
// taken his ships again, button 1 runs the countdown out and the name entry comes: a
// letter, a second one and its deletion, the cursor down to the last row and across to
// the end cell, the end cell; then the attract loop's ranking screen shows the entry in
// first place.
inline const std::vector<std::string>& e2e_scoring_held() {
    static const std::vector<std::string> held = [] {
        std::vector<std::string> h = {"coin@300-300",   "start@520-525",   "btn1@595-597",    "btn1@700-702",
                                      "btn2@870-871",   "up@885-975",      "right@885-914",   "coin@6170-6170",
                                      "start@6270-6275", "right@6300-6310", "btn1@6360-6362", "btn1@6470-6472",
                                      "up@6440-6600",    "right@6440-6495", "btn1@6610-6800", "btn1@6820-6821",
                                      "btn1@6830-6831",  "btn2@6850-6851"};
        for (int f = 11170; f <= 11242; f += 8) h.push_back("btn1@" + std::to_string(f) + "-" + std::to_string(f + 1));
        for (const char* e : {"btn1@11500-11501", "right@11510-11517", "btn1@11525-11526", "btn2@11535-11536",
                              "down@11545-11568", "right@11570-11609", "btn1@11620-11621"})
            h.push_back(e);
        return h;
    }();
    return held;
}

// Every scenario, from power-on.
inline const std::vector<E2eScenario>& e2e_scenarios() {
    static const std::vector<E2eScenario> all = {
        {"attract", 20000, {}, 7900},
        {"one-player", 9000, e2e_game_held(), 1240},
        {"join", 9000, e2e_join_held(), 1340},
        {"type-0-option-1", 7000, e2e_type_held(0, 1), 1250},
        {"type-1-option-0", 7000, e2e_type_held(1, 0), 1250},
        {"type-1-option-1", 7000, e2e_type_held(1, 1), 1250},
        {"type-2-option-0", 7000, e2e_type_held(2, 0), 2100},
        {"continue", 12000, e2e_continue_held(), 4950},
        {"long-play", 7840, e2e_long_held(), 5900},
        {"long-play-type-1", 7840, e2e_long_type_1_held(), 5900},
        {"service-menu", 700, {"service@150-400"}, 400},
        {"switch-test", 800, {"service@150-400", "btn1@500-505", "up@690-700", "p2btn2@700-710"}, 705},
        {"sound-test", 900, {"service@150-400", "down@450-455", "down@470-475", "btn1@500-505", "btn1@560-565",
                             "down@600-605", "btn1@640-645"}, 620},
        {"settings", 800, {"service@150-400", "down@450-455", "btn1@500-505", "down@600-602", "btn1@640-645",
                           "btn2@700-702"}, 680},
        // The service menu left by the switch held again, through the reset.
        {"service-exit", 950, {"service@150-400", "service@600-669"}, 650},
        // A setting changed and saved by the switch held on the settings screen.
        {"settings-saved", 1300, {"service@150-400", "down@450-455", "btn1@500-505", "down@600-602",
                                  "btn1@640-645", "service@700-900"}, 850},
        {"scoring", 12000, e2e_scoring_held(), 6700, true},
        {"type-2-bomb", 3000, e2e_type_2_bomb_held(), 1010},
        // The attract loop on the image with the scoring rows, whose demos give player 2
        // full power: his full-power beams.
        {"scoring-attract", 20000, {}, 7900, true},
    };
    return all;
}

// A large object's run: the variant of the image in which its row makes it the first
// stage's large object (vxm_test_game_romset_with_large_object), and the scenario that
// meets it there. The coverage test unites what these runs enter with the plain runs.
struct E2eLargeObjectRun {
    const char* name;            // the variant's name: "game-romset-large-<name>"
    VxmTestEnemyRow row;         // obj_flags bit 7 set: slot group 5
    bool enemy_rows;             // the image's enemy rows beside it, or none
    E2eScenario scenario;
};

// Large object C's game: the long play's continues, and the ship firing between them.
inline const std::vector<std::string>& e2e_large_c_held() {
    static const std::vector<std::string> held = e2e_firing_continues_held(5600);
    return held;
}

// Large object A (game_romset_large_a.cpp) without the image's rows: it comes down from
// above the top edge at trigger 20 and stands there once its script has released it
// (command 4). The bot's ship charges its beam under the left twin-gun turret and hatch,
// moves under the right ones and sets off a bomb against the first volley; with the
// four destroyed the pods are released. Then, after each loss and after a continue, the
// ship moves under the core and beams it until the object is beaten (frame 3045); the
// third ship moves a frame longer than the others, which brings the attack phases that
// follow its aimed shots and its spinning fans. While the wreck burns the ship moves up
// for four frames, whose work shifts the random draws so that one of them puts a burst
// behind the core. The defeat flags start the stage end (frame 3451), which tallies the
// items, hands over to the status display's count and starts the second stage (frame
// 3972); the run ends in it, after its curtain has opened.
inline E2eLargeObjectRun e2e_large_a_run() {
    const VxmTestEnemyRow row = {VXM_TEST_TYPE_A_KIND, 20, 0xC0, 0x58002800,
                                 {0xC0, 0x10, 0x20, 0x70, 0x84, 0x01, 0x40, 0x00}};
    const std::vector<std::string> held = {
        "coin@300-300",   "start@520-525",   "btn1@595-597",   "btn1@700-702",   "right@844-855",
        "btn1@960-1120",  "right@1121-1168", "btn1@1170-1500", "btn2@1233-1235", "right@1757-1783",
        "btn1@1786-2014", "right@2148-2175", "btn1@2176-2470", "coin@2617-2617", "start@2697-2702",
        "btn1@2787-2789", "right@2796-2822", "btn1@2825-3400", "up@3100-3103"};
    return {"a", row, false, {"large-a", 4400, held, 1480}};
}

// Large object E (game_romset_large_e.cpp) without the image's rows: it comes down from
// above the top edge at trigger 20 and stands. The bot's ship moves under its core and
// fires through the outer pods' attack with their seekers into the arm's attack, then
// holds its fire; it is lost a little before the first core salvo, which comes while
// pattern choices are left and enters the pattern run through its table. The next ship
// moves back under the core and fires until the object is beaten (frame 2328). The run
// ends 86 frames after the defeat flags (frame 2724), once the stage end has begun, and
// before the volley of trigger 325, which would take its bullets' parent from the D3
// that E's wreck pieces leave.
inline E2eLargeObjectRun e2e_large_e_run() {
    const VxmTestEnemyRow row = {VXM_TEST_LARGE_E_KIND, 20, 0xC0, 0x58002800, {0xC0, 0x10, 0x20, 0x70, 0x40, 0x00}};
    const std::vector<std::string> held = {"coin@300-300",  "start@520-525", "btn1@595-597",    "btn1@700-702",
                                           "right@850-883", "btn1@900-1180", "right@1992-2018", "btn1@2019-2500"};
    return {"e", row, false, {"large-e", 2810, held, 2150}};
}

// Large object F (game_romset_large_f.cpp) without the image's rows: it starts at
// trigger 20 in slot 5 with its head in the first cells of pool b, places itself, and
// is activated twice (20 and 132 counted updates on); the bot's ship fires at its guns
// through the fight's first states and is lost, continues (frame 2792) and stays out of
// the core's line. F's second pass through its state 2 goes to state 3 (the template's
// count of passes is 1): the approach to the station, the body opens (frame 3147), the
// arm makes its stroke and the body closes (frame 3304). Once F has left the station
// and its cruise delay has run out, the ship moves into the core's line and fires in
// bursts: the first frame with hits on the core takes all but a few units of the
// vitality (the template's strengths), the shots that side 2's core does not take beat
// F (frame 3561). The defeat drift takes the body out to x 0x6000 (frame 4071), the
// destroyed sequence runs its forty frames and F's end starts the explosion column and
// the follow-up of kind 0xCC (frame 4111). The run ends 106 frames later, the
// follow-up's explosion over; no routine of F's or its follow-up's starts the stage end.
// When a change moves the fight's course, the frames move with it.
inline E2eLargeObjectRun e2e_large_f_run() {
    const VxmTestEnemyRow row = {VXM_TEST_LARGE_F_KIND, 20, 0x80, 0x38001C40, {0x00}};
    std::vector<std::string> held = {"coin@300-300",   "start@520-525",   "btn1@595-597",   "btn1@700-702",
                                     "btn1@800-1400",  "up@1000-1030",    "btn1@1420-2100", "down@1500-1560",
                                     "coin@2000-2000", "start@2100-2105", "btn1@2190-2192", "coin@2600-2600",
                                     "start@2700-2705", "btn1@2790-2792", "right@3390-3399"};
    for (int f = 3400; f <= 3520; f += 3) held.push_back("btn1@" + std::to_string(f) + "-" + std::to_string(f + 1));
    return {"f", row, false, {"large-f", 4217, held, 1300}};
}

// Large object F's variant again (the same row), its turrets shot down one by one: the
// ship moves to the low-y edge and fires at gun 1 until it falls (frame 982), then under
// gun 2, which falls before side 1's core behind it (frames 1123 and 1383); across F's
// body without firing to gun 4 (frame 1602), and a little back, where gun 5 falls (frame
// 1838) and side 2's core just after it (frame 1854). Each gun's fall is its own piece
// request; with the tally at 8 and no core left, the end of state 3 leads to state 4
// (frame 3444), whose attack launches the fan shooters. The player continues once (the
// coin and start after frame 4200); F's time limit defeats it (frame 4567), and the run
// ends in its defeat drift. When a change moves the fight's course, the frames move with
// it.
inline E2eLargeObjectRun e2e_large_f_turrets_run() {
    std::vector<std::string> held = {"coin@300-300",     "start@520-525",   "btn1@595-597",    "btn1@700-702",
                                     "left@850-905",     "btn1@860-990",    "right@1000-1031", "btn1@1035-1400",
                                     "right@1410-1495",  "btn1@1500-1700",  "left@1710-1730",  "btn1@1750-1950",
                                     "right@1960-1975",  "btn1@1980-2300"};
    for (const char* e : {"coin@4200-4200", "start@4300-4305", "btn1@4390-4392", "btn1@4500-4502"}) held.push_back(e);
    return {"f-turrets", e2e_large_f_run().row, false, {"large-f-turrets", 4700, held, 1600}};
}

// Large object H (game_romset_large_h.cpp) without the image's rows: it starts at trigger
// 20 in slot 5 with its parts in pool b, at the place its slot's record holds (the
// scheduler writes no start into it), and wanders, mostly beyond the screen's edges. The
// bot's ship moves aside, is lost once, then moves under H's way across the
// screen and fires at it. H goes through its four attack states with their children and
// throws its exhaust until its time limit (the image's short one) runs out while the ship
// is alive (frame 1727): the wreck burns for 120 frames, the scene transition takes its
// ten steps, and 112 passes later the defeat flags start the stage end (frame 1978),
// which starts the second stage (frame 2441); the run ends in it. When a change moves
// the fight's course, the frames move with it.
inline E2eLargeObjectRun e2e_large_h_run() {
    const VxmTestEnemyRow row = {VXM_TEST_LARGE_H_KIND, 20, 0x80, 0x48002000, {0x00}};
    std::vector<std::string> held = {"coin@300-300", "start@520-525", "btn1@595-597", "btn1@700-702",
                                     "right@830-880", "right@1100-1190"};
    for (int f = 1100; f <= 1320; f += 4) held.push_back("btn1@" + std::to_string(f) + "-" + std::to_string(f + 1));
    return {"h", row, false, {"large-h", 2700, held, 1100}};
}

// The whole game, on its variant of the image (vxm_test_game_romset_whole_game): one
// player, a coin, start, type 0 and option 0, play from frame 801. From then on, whatever
// the stage, the ship sweeps from its start down the screen and back (60 frames each way,
// 10 frames' rest at each end), holding button 1 for 120 frames (shots, and the
// satellites' charge beam when it lets go) and pressing it four times between the holds;
// it never bombs. From park_from to park_to (0: never) it stands instead, without firing,
// on a line 80 frames' move below the top edge, taken again every 300 frames, and puts in
// a coin and presses start every 600 frames.
inline std::vector<std::string> e2e_whole_game_inputs(int frames, int park_from = 0, int park_to = 0) {
    std::vector<std::string> h = {"coin@300-300", "start@520-525", "btn1@595-597", "btn1@700-702"};
    const auto at = [](int f, int last) { return std::to_string(f) + "-" + std::to_string(last); };
    const auto free = [&](int f, int last) { return last < park_from || f > park_to; };
    const auto put = [&](const char* name, int f, int last) {
        if (free(f, last)) h.push_back(name + at(f, last));
    };
    for (int t = 850; t < frames; t += 156) {
        put("btn1@", t, t + 120);
        for (int k = 0; k < 4; ++k) put("btn1@", t + 126 + 6 * k, t + 127 + 6 * k);
    }
    for (int t = 850; t < frames; t += 140) {
        put("right@", t, t + 60);
        put("left@", t + 70, t + 130);
    }
    for (int t = park_from; t < park_to; t += 300) {
        h.push_back("left@" + at(t, t + 80));
        h.push_back("right@" + at(t + 81, t + 161));
    }
    for (int t = park_from; t < park_to; t += 600) {
        h.push_back("coin@" + at(t + 300, t + 300));
        h.push_back("start@" + at(t + 400, t + 405));
    }
    return h;
}
// The whole game played through (its ships lost only where B's body runs over the ship,
// on the second loop's fourth stage): kWholeGameFrames covers the run up to the attract
// loop after the game's end (the last stage's end, the end-of-loop pages, the name entry).
constexpr int kWholeGameFrames = 160000;
inline const std::vector<std::string>& e2e_whole_game_held() {
    static const std::vector<std::string> held = e2e_whole_game_inputs(kWholeGameFrames);
    return held;
}
// A whole game lost in the second loop: in its fourth stage, whose large object (B) comes
// down the screen again and again, the ship stands in its way until the last ship is
// lost, continues (the coin and start after it), and plays on to the game's end. The
// frames are those of the run: the stage begins near frame 90,290, the continue's type
// selection ends before the park's end (when the course changes, they move with it).
constexpr int kWholeGameContinueFrames = 171000;
inline const std::vector<std::string>& e2e_whole_game_continue_held() {
    static const std::vector<std::string> held = e2e_whole_game_inputs(kWholeGameContinueFrames, 91348, 105348);
    return held;
}

// The whole game for two players, on the same variant: two coins, player 1's start, then
// player 2's in the type selection (as the continue game's start); each ship sweeps and
// fires as the one-player game's, player 2's from frame 900 and the other way round
// (up where player 1's goes down). With both in play nobody passes the end-of-loop
// task's loop test: the first loop's end files both in the ranking. kWholeGameTwoFrames
// covers the run up to the attract loop after it. Player 2's sweep starts in frame
// p2_from.
constexpr int kWholeGameTwoFrames = 44000;
inline std::vector<std::string> e2e_whole_game_two_inputs(int p2_from) {
    std::vector<std::string> h = {"coin@300-300",    "coin@320-320",   "start@520-525",  "btn1@595-597",
                                  "p2start@560-565", "p2btn1@620-621", "btn1@700-702",   "p2btn1@760-761"};
    const auto at = [](int f, int last) { return std::to_string(f) + "-" + std::to_string(last); };
    for (int p = 0; p < 2; ++p) {
        const std::string pre = p ? "p2" : "";
        const int from = p ? p2_from : 850;
        for (int t = from; t < kWholeGameTwoFrames; t += 156) {
            h.push_back(pre + "btn1@" + at(t, t + 120));
            for (int k = 0; k < 4; ++k) h.push_back(pre + "btn1@" + at(t + 126 + 6 * k, t + 127 + 6 * k));
        }
        for (int t = from; t < kWholeGameTwoFrames; t += 140) {
            h.push_back(pre + (p ? "left@" : "right@") + at(t, t + 60));
            h.push_back(pre + (p ? "right@" : "left@") + at(t + 70, t + 130));
        }
    }
    return h;
}
inline const std::vector<std::string>& e2e_whole_game_two_held() {
    static const std::vector<std::string> held = e2e_whole_game_two_inputs(900);
    return held;
}
// The same two players with player 2's sweep 4 frames later: large object E's fight in
// the first loop then goes through the side-turret phase after lost pods, which brings
// its burst timer in.
inline const std::vector<std::string>& e2e_whole_game_two_late_held() {
    static const std::vector<std::string> held = e2e_whole_game_two_inputs(904);
    return held;
}

// The whole game as a scenario on its variant of the image; its busiest frame is one in
// the second stage's fight.
inline E2eScenario e2e_whole_game_scenario() { return {"whole-game", kWholeGameFrames, e2e_whole_game_held(), 12000}; }
// The whole game played by player 2 alone, with player 1's inputs (his start finds
// player 1 out of play): both loops, to the attract loop after the game's end.
inline const std::vector<std::string>& e2e_whole_game_player_2_held() {
    static const std::vector<std::string> held = e2e_as_player2(e2e_whole_game_held());
    return held;
}
// The whole game's runs, for the coverage: one player, two (twice, player 2's sweep at
// two phases), the continue, and player 2 alone.
inline std::vector<E2eScenario> e2e_whole_game_scenarios() {
    return {e2e_whole_game_scenario(),
            {"whole-game-two", kWholeGameTwoFrames, e2e_whole_game_two_held(), 12000},
            {"whole-game-continue", kWholeGameContinueFrames, e2e_whole_game_continue_held(), 100000},
            {"whole-game-player-2", kWholeGameFrames, e2e_whole_game_player_2_held(), 12000},
            {"whole-game-two-late", kWholeGameTwoFrames, e2e_whole_game_two_late_held(), 12000}};
}

// The whole game's first loop and the first frames of its second, on the whole game's
// variants for the set-B bullet types (vxm_test_game_romset_whole_game_with_bullet_types),
// with the whole game's inputs: the first loop is the whole game's (its end sets
// w_bullet_set to 1 in frame 50,174, the second loop's first stage, large object A's,
// begins in frame 51,531), and in frame kSecondLoopFirstFrame the second loop's first
// bullets of those types are fired, of the variant's types in place of their own; the run
// ends some 1,100 frames later, its busiest frame in between. When the course changes, the frames
// move with it.
constexpr int kSecondLoopFirstFrame = 51904;
constexpr int kSecondLoopTypesFrames = 53014;
inline E2eScenario e2e_second_loop_types_scenario() {
    return {"second-loop-types", kSecondLoopTypesFrames, e2e_whole_game_inputs(kSecondLoopTypesFrames), 52414};
}

// Large object H's variant again (the same row), played for the stage-clear bonus: the
// ship never stands (moves aside and back across the screen until H is beaten, frame
// 1556), so no ship is lost and player 1 keeps no bonus block; its bomb against H's
// bullets (frame 1200) turns them into small items, of which it collects 21. The stage end
// (frame 1855) tallies them; button 1, held through the first pass of the transfer
// (frame 2118), moves their whole value at once, and held again when the award delay runs
// out (frame 2250), it gives both of the stage's awards in one pass; the next stage starts
// at frame 2413 and the run ends in it. When a change moves the fight's course or the
// stage end, the frames move with it.
inline E2eLargeObjectRun e2e_large_h_bonus_run() {
    const std::vector<std::string> held = {
        "coin@300-300",    "start@520-525",   "btn1@595-597",    "btn1@700-702",    "right@856-876",
        "down@877-883",    "right@897-917",   "left@918-934",    "down@951-975",    "left@1007-1041",
        "left@1067-1097",  "down@1098-1135",  "right@1148-1179", "up@1187-1202",    "btn2@1200-1202",
        "right@1203-1218", "left@1245-1255",  "down@1264-1327",  "right@1359-1393", "right@1421-1460",
        "down@1495-1524",  "up@1585-1610",    "up@1677-1717",    "right@1731-1775", "down@1776-1816",
        "btn1@2110-2125",  "btn1@2240-2260"};
    return {"h-bonus", e2e_large_h_run().row, false, {"large-h-bonus", 2750, held, 1250}};
}

// Large object G (game_romset_large_g.cpp) without the image's rows: it starts at
// trigger 20 in slot 5 with its parts in pool b, plays its arrival (the ring, the two
// approaches) and fights through its phases 0-3 and, from its last third on, phase 4.
// The bot's ship stays where it starts and fires; after each game over it continues.
// The image gives G's seven free hittable parts wide boxes, so the ship's shots meet
// them often enough to beat G (frame 6815) well before its time limit; the end sequence
// and the destroyed frames follow, and the run ends a little after G's task is gone.
inline E2eLargeObjectRun e2e_large_g_run() {
    const VxmTestEnemyRow row = {VXM_TEST_LARGE_G_KIND, 20, 0x80, 0x38001E00, {0x00}};
    static const std::vector<std::string> held = [] {
        std::vector<std::string> h = {"coin@300-300", "start@520-525", "btn1@595-597", "btn1@700-702", "btn1@800-2690"};
        for (int a = 2700; a <= 6900; a += 600) {
            const auto at = [](int f, int len) { return std::to_string(f) + "-" + std::to_string(f + len); };
            for (const std::string& e : {"coin@" + at(a, 0), "start@" + at(a + 100, 5), "btn1@" + at(a + 190, 2),
                                         "btn1@" + at(a + 300, 2), "btn1@" + at(a + 310, 280)})
                h.push_back(e);
        }
        return h;
    }();
    return {"g", row, false, {"large-g", 7250, held, 2300}};
}

// The auxiliary multi-part object (game_romset_enemies_29.cpp) without the image's rows:
// it starts at trigger 20 where its path starts and plays its opening. The bot's ship
// stands where it starts and holds its fire while the object goes once through the first
// half of its phase table (fan and ring, attack run, in turn: each attack run chases the
// ship, flies its legs and ends in the patrol); after each loss the player continues (a
// coin and a start every 600 frames, button 1 twice for the type selection). From frame
// 5910 the ship fires in stretches, which take the vitality below the side parts' limit
// (frame 9150): both break off at once and the object turns to the second half (fan and
// ring, spray, turrets, twice). The ship holds its fire again until the second half's
// last phase has begun (frame 13090), then fires until the object is beaten (frame
// 15650); its end phase and explosion follow, and the run ends after its task has ended.
// When a change moves the fight's course, the frames move with it.
inline E2eLargeObjectRun e2e_aux_object_run() {
    const VxmTestEnemyRow row = {VXM_TEST_AUX_OBJECT_KIND, 20, 0x00, 0x30002800, {0x00, 0x00}};
    static const std::vector<std::string> held = [] {
        std::vector<std::string> h = {"coin@300-300", "start@520-525", "btn1@595-597", "btn1@700-702"};
        const auto at = [](int f, int last) { return std::to_string(f) + "-" + std::to_string(last); };
        for (int a = 2000; a <= 16400; a += 600) {
            for (const std::string& e : {"coin@" + at(a, a), "start@" + at(a + 100, a + 105),
                                         "btn1@" + at(a + 190, a + 192), "btn1@" + at(a + 300, a + 302)})
                h.push_back(e);
            if ((a >= 5600 && a <= 8600) || a >= 12800) h.push_back("btn1@" + at(a + 310, a + 590));
        }
        return h;
    }();
    return {"aux", row, false, {"large-aux", 16500, held, 11000}};
}

// Enemy types that the image's rows bring only where the long plays no longer reach them
// (their slot group or pool is taken then), each alone on the large objects' variant
// with its row at trigger 20 and the one-player game: the sliding-gun emplacement and
// the panel object on the ground near the low x edge, the ball-passing pod formation
// circling the picture's centre (pool B), the twin launcher coming in from the high-x
// edge, whose bays launch their pods (pool B), the two five-part twin-turret enemies
// driving in from the high-x side, the second score pair and the fan-volley unit on the
// ground, the large spiral-volley enemy flying in, the layer-1 strip clearer, and the
// kind whose initialiser is the first group's end jump (released at once), a drifting
// fragment of type A (from the block as the scheduler's start leaves it), and three kinds
// that no known routine starts, each from the block as the scheduler's start leaves it:
// the turning gun (speed 0: it stands, turns to the ship and fires), large object B's
// looping decelerating object (which leaves its window some 40 frames on) and the
// exploding wreck (its parts rebuilt from its list, blown up within some 30 frames).
inline std::vector<E2eLargeObjectRun> e2e_enemy_row_runs() {
    const auto run = [](const char* name, const char* scenario, const VxmTestEnemyRow& row) {
        return E2eLargeObjectRun{name, row, false, {scenario, 3000, e2e_game_held(), 1240}};
    };
    return {run("sliding-gun", "row-sliding-gun", {VXM_TEST_SLIDING_GUN_KIND, 20, 0x01, 0x20002C00, {0x00, 0x00}}),
            run("panel", "row-panel", {VXM_TEST_PANEL_OBJECT_KIND, 20, 0x01, 0x18002000, {0x00, 0x00}}),
            run("ball-formation", "row-ball-formation", {VXM_TEST_BALL_FORMATION_KIND, 20, 0x80, 0x28001E00, {0x40, 0x00}}),
            run("twin-launcher", "row-twin-launcher",
                {VXM_TEST_TWIN_LAUNCHER_KIND, 20, 0x80, 0x58002800, {0xC0, 0x08, 0x20, 0x30, 0x40, 0x00}}),
            run("twin-turret", "row-twin-turret", {VXM_TEST_TWIN_TURRET_KIND, 20, 0x00, 0x54002400, {0xC0, 0x08, 0x20, 0x00}}),
            run("shadow-turret", "row-shadow-turret",
                {VXM_TEST_SHADOW_TURRET_KIND, 20, 0x00, 0x54003400, {0xC0, 0x08, 0x20, 0x00}}),
            run("score-pair-2", "row-score-pair-2", {VXM_TEST_SCORE_PAIR2_KIND, 20, 0x01, 0x40002000, {0x00, 0x00}}),
            run("fan-unit", "row-fan-unit", {VXM_TEST_FAN_UNIT_KIND, 20, 0x01, 0x48002000, {0x82, 0x00, 0xC0, 0x08, 0x20, 0x00}}),
            run("spiral-volley", "row-spiral-volley",
                {VXM_TEST_SPIRAL_VOLLEY_KIND, 20, 0x00, 0x58002A00,
                 {0xC0, 0x10, 0x20, 0x60, 0x40, 0xFF, 0x40, 0x80, 0xC0, 0x09, 0x00, 0x00}}),
            run("strip-clearer", "row-strip-clearer", {VXM_TEST_STRIP_CLEARER_KIND, 20, 0x01, 0x30002000, {0x00, 0x00}}),
            run("end-jump", "row-end-jump", {VXM_TEST_END_JUMP_KIND, 20, 0x00, 0x30002000, {0x00, 0x00}}),
            run("fragment-a", "row-fragment-a", {VXM_TEST_FRAGMENT_A_KIND, 20, 0x00, 0x30002000, {0x00, 0x00}}),
            run("gun-object", "row-gun-object", {VXM_TEST_GUN_OBJECT_KIND, 20, 0x00, 0x30002000, {0x00, 0x00}}),
            run("decel-loop", "row-decel-loop", {VXM_TEST_DECEL_LOOP_KIND, 20, 0x00, 0x30002000, {0x00, 0x00}}),
            run("wreck", "row-wreck", {VXM_TEST_WRECK_KIND, 20, 0x00, 0x30002000, {0x00, 0x00}})};
}

// Every large object's run, one entry per large object, F's turrets run, the stage-clear
// bonus run, the auxiliary object's run and the lone enemy rows.
inline const std::vector<E2eLargeObjectRun>& e2e_large_object_runs() {
    static const std::vector<E2eLargeObjectRun> all = {
        e2e_large_a_run(),
        // Large object C alone on the first stage (pool B empty, so its part 0 is the cell
        // the tile block follows): it enters from beyond the high x edge toward lower x for
        // 64 frames and then wanders; the ship fires at it and destroys it (at frame 5510),
        // and its task ends 336 frames later. The run stops 100 frames after that, once the
        // stage end has begun: the stage-end task's own tables are not on the image yet, and
        // its set-up (some 200 frames after C's end) would read its palettes from bytes no
        // table writes. When a change moves the fight's course, the frame moves with it.
        {"c", {VXM_TEST_LARGE_C_KIND, 30, 0x80, 0x54002800, {0xC0, 0x10, 0x20, 0x40, 0x40, 0x00}}, false,
         {"large-c", 5946, e2e_large_c_held(), 3000}},
        // Large object B at counter 100, after the first volley row, alone beside the
        // volleys (group 5, its y fixed on the screen): it comes down from the top, and
        // through the screen again and again until the ship's beam beats it; the run ends
        // 100 frames after its destruction, before the stage end's set-up.
        {"b", {VXM_TEST_LARGE_B_KIND, 100, 0xC0, 0x6C001E00, {0x00, 0x00}}, false,
         {"large-b", 11200, e2e_large_b_held(), 2000}},
        e2e_large_e_run(),
        e2e_large_f_run(),
        e2e_large_f_turrets_run(),
        e2e_large_g_run(),
        e2e_large_h_run(),
        e2e_large_h_bonus_run(),
        e2e_aux_object_run(),
    };
    static const std::vector<E2eLargeObjectRun> with_rows = [] {
        std::vector<E2eLargeObjectRun> v = all;
        for (const E2eLargeObjectRun& r : e2e_enemy_row_runs()) v.push_back(r);
        return v;
    }();
    return with_rows;
}


// A further run for the coverage: on a ground-probe variant of the image
// (vxm_test_game_romset_with_ground_probes), its number, or -1: the plain image, or with
// the scenario's `scoring` the image with the scoring rows, or the variant of a large
// object's run (e2e_large_object_runs, by its name), written the same way; and the game
// played on it.
struct E2eExtraRun {
    int ground_probes;
    E2eScenario scenario;
    const char* large = nullptr;
    bool loop_effect = false;   // on the looping effect's variant
};

// The long play on the first two variants, whose shadows test the ground through the
// first and second handler of each stage table, and by player 2 alone on the third: his
// start finds player 1 out of play on the first stage, whose stage controller draws
// player 1's empty column. The commands row's vehicle comes at trigger 130 in each. The
// runs stop at frame 7000, before the counter reaches 825 (see e2e_long_held), which the
// courses of these runs bring earlier than the plain long play's (player 2's near frame
// 7230); when a change moves the course, the frame moves with it.
inline const std::vector<E2eExtraRun>& e2e_extra_runs() {
    static const std::vector<E2eExtraRun> all = {
        {0, {"ground-probes-0", 7000, e2e_long_held(), 5900}},
        {1, {"ground-probes-1", 7000, e2e_long_held(), 5900}},
        {2, {"ground-probes-2-player-2", 7000, e2e_as_player2(e2e_long_held()), 5900}},
        // The sound test on the plain image: left on the script line wraps its value to
        // 0x0A, and button 1 starts that script (sound 0x41), whose command is a tune's.
        {-1,
         {"sound-test-music", 800, {"service@150-400", "down@450-455", "down@470-475", "btn1@500-505", "left@540-545",
                                    "btn1@560-565"}, 600}},
        // The scoring rows' games up to the attack-stock item that the target leaves. Player
        // 1 sets off a second bomb (frame 980) before he flies to the item (it circles the
        // picture's centre): with one bomb of three left, the item adds a place to his
        // column. Player 2 alone as player 1 in the scoring game (his ship leaves its bay
        // later): with one bomb spent, the item fills his stock and draws his full
        // picture; with two, it adds a place.
        {-1,
         {"scoring-stock-place", 2000, {"coin@300-300", "start@520-525", "btn1@595-597", "btn1@700-702", "btn2@850-851",
                                        "btn2@980-981", "up@1060-1150", "right@1060-1089"}, 1200, true}},
        {-1,
         {"scoring-player-2", 2000, e2e_as_player2(std::vector<std::string>(e2e_scoring_held().begin(),
                                                                            e2e_scoring_held().begin() + 7)), 1000, true}},
        {-1,
         {"scoring-player-2-stock-place", 2000, {"coin@300-300", "p2start@520-525", "p2btn1@595-597", "p2btn1@700-702",
                                                 "p2btn2@870-871", "p2btn2@1000-1001", "p2up@1080-1170",
                                                 "p2right@1080-1109"}, 1200, true}},
        // Large objects A and H met by player 2 alone, with player 1's inputs of their runs:
        // his bomb against A's first volley while he hits A's parts is his bullet-cancel
        // object's hit step, and his course under H turns a part through the direction
        // table's eighth block.
        {-1, {"large-a-player-2", 4400, e2e_as_player2(e2e_large_a_run().scenario.held), 1480}, "a"},
        {-1, {"large-h-player-2", 2700, e2e_as_player2(e2e_large_h_run().scenario.held), 1100}, "h"},
        // The long play on the looping effect's variant: the linked type (trigger 768)
        // launches looping effects that follow its part.
        {-1, {"loop-effect-launches", 7400, e2e_long_held(), 5900}, nullptr, true},
    };
    return all;
}

// A run on the effects' variant of the image (vxm_test_game_romset_with_effects): a
// scenario that meets many explosions and attached effects, on the variant built on the
// plain image or on a large object's (its row, whether the image's enemy rows stay).
struct E2eEffectsRun {
    const char* name;            // the variant's name: "game-romset-effects-<name>"
    bool large;                  // built on a large object's variant, with `row`
    VxmTestEnemyRow row;
    bool enemy_rows;
    E2eScenario scenario;
};

// The long play on the plain image's effects' variant: its rows' enemies die in every
// explosion command, the indexed targets' kills spawn their debris, the ground targets
// start the timed and the looping attached effects, and kind 5 clears tiles. The rows'
// counter runs faster here than on the plain image: the run stops at frame 7640, before
// it reaches 825 (the volley of that trigger, see e2e_long_held). And large object A's
// run on A's variant, whose damage list starts the second grid's effects on A.
inline const std::vector<E2eEffectsRun>& e2e_effects_runs() {
    static const std::vector<E2eEffectsRun> all = {
        {"long-play", false, {}, true, {"effects-long-play", 7640, e2e_long_held(), 5900}},
        {"large-a", true, e2e_large_a_run().row, false, {"effects-large-a", 4400, e2e_large_a_run().scenario.held, 1480}},
    };
    return all;
}

// The long play on each other drops' variant of the image
// (vxm_test_game_romset_with_other_drops), one a bonus-item kind that no run of the plain
// image leaves: the revealing target's kill near frame 5950 leaves its kind, whose
// handler runs from the next pass on; a remnant target's and the static targets' kills
// leave remains of types 7 and 3; and the first break-up's two pieces on the screen throw
// two of the fragment types that no plain table names. The runs stop at frame 6100.
inline const std::vector<int>& e2e_other_drops_kinds() {
    static const std::vector<int> kinds = {1, 2, 3, 5, 9, 10, 11, 12, 13, 14, 15};
    return kinds;
}
inline const E2eScenario& e2e_other_drops_scenario() {
    static const E2eScenario s = {"other-drops", 6100, e2e_long_held(), 5900};
    return s;
}

// A run on the kill rows' variant of the image (vxm_test_game_romset_with_kill_row): one
// ground type, whose kill or part loss no other run makes, as the first stage's only row,
// open to the shots on this variant, and the game that shoots it; the entries that only
// its kill (or part loss) enters.
struct E2eKillRun {
    const char* name;            // the variant's name: "game-romset-kill-<name>"
    VxmTestEnemyRow row;
    E2eScenario scenario;
    std::vector<uint32_t> entries;
};

// One player, type 0 and option 0, who stands where the ship comes into play and taps
// button 1 every 6 frames from frame 800 on to frame 1992.
inline const std::vector<std::string>& e2e_tapping_held() {
    static const std::vector<std::string> held = [] {
        std::vector<std::string> h = {"coin@300-300", "start@520-525", "btn1@595-597", "btn1@700-702"};
        for (int f = 800; f <= 1990; f += 6) h.push_back("btn1@" + std::to_string(f) + "-" + std::to_string(f + 2));
        return h;
    }();
    return held;
}

// The kill rows: each type at trigger 120, once the ship is in play, on the ground at the
// ship's line (y 0x1160 on the screen, 0x1B60 before the path start's -0xA00) and ridden
// by layer 1 toward it, so that the ship's shots meet it head on: the sliding-arm fan
// turret, killed below x 0x3000, starts the weaving body (kind 0xB3) through the library's
// task start; the ground core loses its first pod; the seven-part crawler, killed on the
// first stage, leaves its bonus ring; the delayed-drop target drops its three items when
// its wreck has burnt out; and the second wreck target starts its seven-part burst. Two
// rows of block-started types and one of the twin-pod gunner follow on the same variant.
inline const std::vector<E2eKillRun>& e2e_kill_runs() {
    const auto run = [](const char* name, const char* scenario, uint32_t kind, std::vector<uint32_t> entries) {
        return E2eKillRun{name, {kind, 120, 0x01, 0x2C001B60, {0x00, 0x00}}, {scenario, 2000, e2e_tapping_held(), 1500},
                          std::move(entries)};
    };
    static const std::vector<E2eKillRun> all = {
        run("fan-turret", "kill-fan-turret", VXM_TEST_FAN_TURRET_KIND, {0x0146AC, 0x024D28, 0x024E2C}),
        run("ground-core", "kill-ground-core", VXM_TEST_GROUND_CORE_KIND, {0x023EFE}),
        run("twin-volley", "kill-twin-volley", VXM_TEST_TWIN_VOLLEY_KIND, {0x01A422}),
        run("delayed-drop", "kill-delayed-drop", VXM_TEST_DELAYED_DROP_KIND, {0x01C9CC}),
        run("wreck-2", "kill-wreck-2", VXM_TEST_WRECK2_KIND, {0x01C2A0}),
        // Two types that a spawner sets down with a block, which no type of the image's
        // starts: as a row they take their start from the block as the scheduler's start
        // leaves it (a fresh slot's: position 0). The exploding wreck lays out its ten
        // burning parts there and ends once none shows; the dashing gunner starts its
        // first dash and leaves through the ground window.
        run("wreck", "row-wreck", VXM_TEST_WRECK_KIND, {0x02918C, 0x029254}),
        run("dasher", "row-dasher", VXM_TEST_DASHER_KIND, {0x029680, 0x0296BC}),
        // The twin-pod gunner off the ground (obj_flags 0) and standing in view at trigger
        // 20 (direction 0x40 held), so that it lives past its start delay and runs its pod
        // cycles: a pod slides out with its slowing step. The ship fires four shots and
        // stands (the one-player game).
        {"twin-pod",
         {VXM_TEST_TWIN_POD_KIND, 20, 0x00, 0x48002000, {0x40, 0x00}},
         {"row-twin-pod", 2000, e2e_game_held(), 1500},
         {0x0290AA}},
    };
    return all;
}
