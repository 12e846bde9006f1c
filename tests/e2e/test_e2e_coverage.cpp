// How much of the translated program the project's scenarios drive: every scenario runs
// through the probe's coverage, the entered routine entries are united, printed by
// subsystem and held against a floor; the same scenario twice enters the same entries
// and ends on the same hash; every scenario ends on the same hash whatever the bytes
// that no builder table writes hold; and a state saved at a scenario's busiest frame
// (by the frontend, or with the frontend's state writer where its bot cannot give the
// inputs) loads and verifies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e_probe.h"
#include "e2e_run.h"
#include "e2e_scenarios.h"
#include "support/test_tmpdir.h"

namespace {

// The set-A bullet types beside 0 and 1, two on each volley variant of the image.
constexpr uint32_t kFirstVariantType = 2, kLastVariantType = 38;

// The set-B bullet types that no run of the whole game fires, and type 2, which it fires
// only on the second loop's sixth stage, four on each of its variants for the set-B types
// (in the places of the types its second loop fires first).
const std::vector<std::vector<uint32_t>>& second_loop_variants() {
    static const std::vector<std::vector<uint32_t>> types = {{4, 6, 8, 9},     {10, 11, 12, 13}, {14, 15, 16, 18},
                                                             {19, 20, 21, 22}, {23, 25, 26, 28}, {29, 30, 31, 32},
                                                             {34, 36, 37, 2}};
    return types;
}

// The enemy types that the whole game brings in over its thirteen stages: the initialiser
// that each kind's entry of the object table names (the image's kind tables,
// game_romset_enemies_*.cpp and the files beside them), one per type whatever the number
// of its kinds, from the first group's end jump to the tenth group's last type; not the
// looping effect, which reads its parent from its starter's spawn block and so runs on its
// own variant of the image.
const uint32_t kWholeGameEnemyTypes[] = {
    0x010A24u, 0x010A2Cu, 0x010D70u, 0x011128u, 0x011312u, 0x0114F6u, 0x011686u, 0x01171Eu,
    0x01194Cu, 0x011A9Au, 0x011D16u, 0x011F34u, 0x012130u, 0x01229Cu, 0x0124F2u, 0x012658u,
    0x012920u, 0x012B0Cu, 0x012CECu, 0x012F46u, 0x0131B6u, 0x013350u, 0x0136C2u, 0x013A50u,
    0x013BB4u, 0x013DF6u, 0x014262u, 0x014894u, 0x01499Cu, 0x014B5Eu, 0x014E5Eu, 0x016480u,
    0x016550u, 0x016594u, 0x01672Au, 0x0167F2u, 0x016AF2u, 0x016DEAu, 0x016FF8u, 0x0173B4u,
    0x017726u, 0x017B9Eu, 0x017F04u, 0x0183B8u, 0x0186A8u, 0x018994u, 0x018EB8u, 0x01978Au,
    0x019FA8u, 0x01A500u, 0x01A7B6u, 0x01A9EEu, 0x01ABE4u, 0x01B02Au, 0x01B372u, 0x01B9E8u,
    0x01BC88u, 0x01C05Au, 0x01C1B6u, 0x01C41Au, 0x01C51Cu, 0x01C74Au, 0x01C87Eu,
    0x01CA00u, 0x01CAF4u, 0x01CC5Au, 0x01CD42u, 0x01CE38u, 0x01CF52u, 0x01D0A6u, 0x01D1C8u,
    0x01D4F8u, 0x01D632u, 0x01D7CCu, 0x01D9D6u, 0x01DAF8u, 0x01DBB0u, 0x01DC3Cu, 0x01DE96u,
    0x01E006u, 0x01E1E4u, 0x01E2F0u, 0x01E4AEu, 0x01E69Au, 0x01E88Eu, 0x01E96Cu, 0x02102Au,
    0x02166Au, 0x021BBAu, 0x021C74u, 0x021D2Eu, 0x021DE8u, 0x021EA2u, 0x02207Au, 0x0222F6u,
    0x022740u, 0x022CCAu, 0x0230F8u, 0x0233CAu, 0x02349Cu, 0x02356Eu, 0x0236F0u, 0x02387Eu,
    0x023BD2u, 0x023F6Au, 0x0241B4u, 0x0246BAu, 0x02479Au, 0x024898u, 0x024948u, 0x024B5Cu,
    0x025468u, 0x02549Eu, 0x025CEEu, 0x025D42u, 0x026334u, 0x0263FAu, 0x02721Eu, 0x02764Eu,
    0x027822u, 0x027BBCu, 0x027DCEu, 0x0280F6u, 0x02859Cu, 0x02874Au, 0x028BB8u, 0x029412u,
    0x0294D4u, 0x029680u, 0x029D4Au, 0x02A3C6u, 0x02AB60u, 0x02B0DEu,
};

// The entries that the scenarios together must enter. Each change that makes more of the
// program reachable raises it by what it adds; it is never lowered without the reason
// in the commit.
constexpr int kCoverageFloor = 1829;

struct CoverageRun {
    ProbeRun run;
    std::set<uint32_t> entered;
    int reported = -1;          // the "coverage: N of 1966" count
};

std::set<uint32_t> read_list(const std::string& path) {
    std::set<uint32_t> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty()) out.insert((uint32_t)std::stoul(line, nullptr, 16));
    return out;
}

// Where a run's list goes: a fresh folder, made before any probe runs beside it (the
// scratch folders are not made from several threads).
std::string list_path(const E2eScenario& s, const std::string& tag) {
    return vxm_test_tmpdir("coverage-" + std::string(s.name) + "-" + tag) + "/entered.txt";
}

CoverageRun coverage(const E2eScenario& s, const std::string& set, const std::string& list) {
    std::vector<std::string> args = {"coverage", set, std::to_string(s.frames)};
    args.insert(args.end(), s.held.begin(), s.held.end());
    args.push_back("--list");
    args.push_back(list);
    CoverageRun c;
    c.run = probe(args);
    c.entered = read_list(list);
    const size_t at = c.run.out.find("coverage: ");
    if (at != std::string::npos) std::sscanf(c.run.out.c_str() + at, "coverage: %d of", &c.reported);
    return c;
}

// Every scenario on its ROM set (`plain`, or `scoring` for the scenarios of the image with
// the scoring rows), each in a probe of its own, side by side; with `busiest` each stops
// at its busiest frame.
std::vector<CoverageRun> run_all(const std::string& plain, const std::string& scoring, const std::string& tag,
                                 bool busiest = false) {
    const std::vector<E2eScenario>& all = e2e_scenarios();
    std::vector<CoverageRun> out(all.size());
    std::vector<std::string> lists;
    for (const E2eScenario& s : all) lists.push_back(list_path(s, tag + (busiest ? "-busiest" : "")));
    std::vector<std::thread> threads;
    for (size_t i = 0; i < all.size(); ++i)
        threads.emplace_back([&, i] {
            E2eScenario s = all[i];
            if (busiest) s.frames = s.busiest;
            out[i] = coverage(s, s.scoring ? scoring : plain, lists[i]);
        });
    for (std::thread& t : threads) t.join();
    return out;
}

size_t scenario_index(const std::string& name) {
    for (size_t i = 0; i < e2e_scenarios().size(); ++i)
        if (name == e2e_scenarios()[i].name) return i;
    ADD_FAILURE() << "no scenario " << name;
    return 0;
}

// Whether the frontend's --bot can give a scenario's inputs: player 1's only, no service,
// at most the 64 entries and 1023 characters it takes.
bool bot_can_play(const E2eScenario& s) {
    for (const std::string& h : s.held)
        if (h.rfind("p2", 0) == 0 || h.rfind("service", 0) == 0) return false;
    return s.held.size() <= 64 && e2e_bot_list(s.held).size() <= 1023;
}

// The held inputs of the frames before `frame` (probe frame ends): what a state saved at
// that frame end holds; a run loaded from it gets nothing after.
std::vector<std::string> held_before(const std::vector<std::string>& held, int frame) {
    std::vector<std::string> out;
    for (const std::string& h : held) {
        int first = 0, last = 0;
        const size_t at = h.find('@');
        if (std::sscanf(h.c_str() + at, "@%d-%d", &first, &last) != 2 || first >= frame) continue;
        out.push_back(h.substr(0, at) + "@" + std::to_string(first) + "-" + std::to_string(std::min(last, frame - 1)));
    }
    return out;
}

// Little-endian numbers of a state file's header.
uint64_t le_at(const std::string& bytes, size_t at, int size) {
    uint64_t v = 0;
    for (int i = size; i-- > 0;) v = v << 8 | (uint8_t)bytes[at + i];
    return v;
}

const std::vector<CoverageRun>& plain_runs() {
    static const std::vector<CoverageRun> runs = run_all(romset(), scoring_romset(), "plain");
    return runs;
}

// The manifest: entry address -> subsystem.
std::map<uint32_t, int> manifest() {
    std::map<uint32_t, int> out;
    std::ifstream in(std::string(FE_E2E_SOURCE_DIR) + "/adapter/game/routines.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        std::string address, name;
        int subsystem = 0;
        if (f >> address >> name >> subsystem) out[(uint32_t)std::stoul(address, nullptr, 16)] = subsystem;
    }
    return out;
}

// The probe's "written" count of each subsystem.
std::map<int, int> written_by_subsystem(const std::string& out) {
    std::map<int, int> w;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        int s = 0, e = 0, wr = 0, l = 0;
        if (std::sscanf(line.c_str(), "  subsystem %d: %d entered, %d written, %d listed", &s, &e, &wr, &l) == 4) w[s] = wr;
    }
    return w;
}

// A ROM set written by the probe with the unwritten bytes of its program image `fill`.
std::string filled_set(const std::string& fill) {
    const std::string dir = vxm_test_tmpdir("coverage-fill-" + fill) + "/set";
    const ProbeRun r = probe({"romset", dir, fill});
    EXPECT_NE(r.out.find("romset: " + dir), std::string::npos) << r.out;
    return dir;
}

// The runs of one family on one variant of the image, made once per test process: the
// coverage floor and the checks that the runs read nothing but the builder tables compare
// the same runs, so a process that runs several of them plays each variant once. The
// families' own threads run inside `make`; the tests call this from one thread.
template <class Make>
const std::vector<CoverageRun>& once(const std::string& key, Make make) {
    static std::mutex lock;
    static std::map<std::string, std::vector<CoverageRun>> made;
    const std::lock_guard<std::mutex> hold(lock);
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(key, make()).first;
    return it->second;
}

}  // namespace

// A name for a fill in the folders of the runs on it.
std::string fill_tag(int fill) { return fill == 0 ? "" : fill == VXM_TEST_RANDOM_FILL ? "-random" : "-" + std::to_string(fill); }

// The volleys' two games on every variant of the image for the bullet types, side by
// side; the variants' unwritten program bytes `fill`.
const std::vector<CoverageRun>& variant_runs(int fill = 0) {
    return once("variants" + fill_tag(fill), [&] {
        struct Job {
            std::string set;
            E2eScenario scenario;
            std::string list;
        };
        std::vector<Job> jobs;
        for (uint32_t t = kFirstVariantType; t <= kLastVariantType; t += 2) {
            const std::string set = vxm_test_game_romset_with_volley_types(t, fill);
            for (const E2eScenario& s : e2e_volley_types_scenarios())
                jobs.push_back({set, s, list_path(s, std::to_string(t) + fill_tag(fill))});
        }
        std::vector<CoverageRun> out(jobs.size());
        std::vector<std::thread> threads;
        for (size_t i = 0; i < jobs.size(); ++i)
            threads.emplace_back([&, i] { out[i] = coverage(jobs[i].scenario, jobs[i].set, jobs[i].list); });
        for (std::thread& t : threads) t.join();
        return out;
    });
}

// Where the large objects' runs are filled from: below it lie the program bytes that the
// first stage's volleys read as their bullets' parent (its words +6 to +9) when a large
// object has left a coordinate word in D3 (game_romset_enemies.cpp): in the game they
// are its code, which no table of the image holds.
constexpr uint32_t kLargeObjectFillFrom = 0x10000 + 10;

// The whole game's first loop and the start of its second on each of its variants for the
// set-B bullet types, side by side (the sets are written one after another: the builder's
// parameters are shared); the variants' unwritten program bytes from kLargeObjectFillFrom
// on `fill` (the whole game's first loop meets the large objects' stale parents too).
const std::vector<CoverageRun>& second_loop_runs(int fill = 0) {
    return once("second-loop" + fill_tag(fill), [&] {
        const E2eScenario s = e2e_second_loop_types_scenario();
        std::vector<std::string> sets, lists;
        for (const std::vector<uint32_t>& types : second_loop_variants()) {
            sets.push_back(vxm_test_game_romset_whole_game_with_bullet_types(types, fill, kLargeObjectFillFrom));
            lists.push_back(list_path(s, std::to_string(types[0]) + fill_tag(fill)));
        }
        std::vector<CoverageRun> out(sets.size());
        std::vector<std::thread> threads;
        for (size_t i = 0; i < sets.size(); ++i) threads.emplace_back([&, i] { out[i] = coverage(s, sets[i], lists[i]); });
        for (std::thread& t : threads) t.join();
        return out;
    });
}

// Each large object's scenario on its variant of the image, side by side (the variants
// are written one after another: the builder's parameters are shared); the variants'
// unwritten program bytes from kLargeObjectFillFrom on `fill`; with `busiest` each stops
// at its busiest frame.
const std::vector<CoverageRun>& large_object_runs(int fill = 0, bool busiest = false) {
    return once("large" + fill_tag(fill) + (busiest ? "-busiest" : ""), [&] {
        const std::vector<E2eLargeObjectRun>& all = e2e_large_object_runs();
        std::vector<std::string> sets, lists;
        for (const E2eLargeObjectRun& l : all) {
            sets.push_back(vxm_test_game_romset_with_large_object(l.name, l.row, l.enemy_rows, fill, kLargeObjectFillFrom));
            lists.push_back(list_path(l.scenario, std::string("large-") + l.name + fill_tag(fill) + (busiest ? "-busiest" : "")));
        }
        std::vector<CoverageRun> out(all.size());
        std::vector<std::thread> threads;
        for (size_t i = 0; i < all.size(); ++i)
            threads.emplace_back([&, i] {
                E2eScenario s = all[i].scenario;
                if (busiest) s.frames = s.busiest;
                out[i] = coverage(s, sets[i], lists[i]);
            });
        for (std::thread& t : threads) t.join();
        return out;
    });
}

// Each scenario on its set, side by side, each listing into its own file.
std::vector<CoverageRun> side_by_side(const std::vector<E2eScenario>& scenarios, const std::vector<std::string>& sets,
                                      const std::vector<std::string>& lists) {
    std::vector<CoverageRun> out(scenarios.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < scenarios.size(); ++i)
        threads.emplace_back([&, i] { out[i] = coverage(scenarios[i], sets[i], lists[i]); });
    for (std::thread& t : threads) t.join();
    return out;
}

// Each further run on its set, side by side (the sets are written one after another: the
// builder's parameters are shared); the sets' unwritten program bytes `fill`.
const std::vector<CoverageRun>& extra_runs(int fill = 0) {
    return once("extra" + fill_tag(fill), [&] {
        const std::vector<E2eExtraRun>& all = e2e_extra_runs();
        std::vector<std::string> sets, lists;
        std::vector<E2eScenario> scenarios;
        for (const E2eExtraRun& g : all) {
            scenarios.push_back(g.scenario);
            const E2eLargeObjectRun* large = nullptr;
            for (const E2eLargeObjectRun& l : e2e_large_object_runs())
                if (g.large && std::string(l.name) == g.large) large = &l;
            sets.push_back(large ? vxm_test_game_romset_with_large_object(large->name, large->row, large->enemy_rows, fill,
                                                                          kLargeObjectFillFrom)
                           : g.scenario.scoring ? vxm_test_game_romset_with_scoring_rows(fill)
                           : g.loop_effect      ? vxm_test_game_romset_with_loop_effect_launches(fill)
                                                : vxm_test_game_romset_with_ground_probes(g.ground_probes, fill));
            lists.push_back(list_path(g.scenario, fill_tag(fill)));
        }
        return side_by_side(scenarios, sets, lists);
    });
}

// Each run on the effects' variant of the image, side by side (the variants are written
// one after another); the variants' unwritten program bytes `fill` (from
// kLargeObjectFillFrom on for those built on a large object's variant).
const std::vector<CoverageRun>& effects_runs(int fill = 0) {
    return once("effects" + fill_tag(fill), [&] {
        const std::vector<E2eEffectsRun>& all = e2e_effects_runs();
        std::vector<std::string> sets, lists;
        std::vector<E2eScenario> scenarios;
        for (const E2eEffectsRun& e : all) {
            scenarios.push_back(e.scenario);
            sets.push_back(vxm_test_game_romset_with_effects(e.name, e.large ? &e.row : nullptr, e.enemy_rows, fill,
                                                             e.large ? kLargeObjectFillFrom : 0));
            lists.push_back(list_path(e.scenario, std::string("effects-") + e.name + fill_tag(fill)));
        }
        return side_by_side(scenarios, sets, lists);
    });
}

// The long play on each other drops' variant of the image, side by side (the variants are
// written one after another); the variants' unwritten program bytes `fill`.
const std::vector<CoverageRun>& other_drops_runs(int fill = 0) {
    return once("other-drops" + fill_tag(fill), [&] {
        const E2eScenario& s = e2e_other_drops_scenario();
        std::vector<std::string> sets, lists;
        for (int kind : e2e_other_drops_kinds()) {
            sets.push_back(vxm_test_game_romset_with_other_drops(kind, fill));
            lists.push_back(list_path(s, std::to_string(kind) + fill_tag(fill)));
        }
        return side_by_side(std::vector<E2eScenario>(sets.size(), s), sets, lists);
    });
}

// Each kill run on its variant, side by side (the variants are written one after
// another); the variants' unwritten program bytes from kLargeObjectFillFrom on `fill`.
const std::vector<CoverageRun>& kill_runs(int fill = 0) {
    return once("kills" + fill_tag(fill), [&] {
        const std::vector<E2eKillRun>& all = e2e_kill_runs();
        std::vector<std::string> sets, lists;
        std::vector<E2eScenario> scenarios;
        for (const E2eKillRun& k : all) {
            scenarios.push_back(k.scenario);
            sets.push_back(vxm_test_game_romset_with_kill_row(k.name, k.row, fill, kLargeObjectFillFrom));
            lists.push_back(list_path(k.scenario, fill_tag(fill)));
        }
        return side_by_side(scenarios, sets, lists);
    });
}

// A run that played its scenario through without a stop; its entries go into `all`.
void expect_played_and_unite(const CoverageRun& c, const E2eScenario& s, std::set<uint32_t>& all) {
    EXPECT_EQ(c.run.result, 0) << s.name << "\n" << c.run.out;
    EXPECT_EQ(c.run.frames, s.frames) << s.name;
    EXPECT_EQ(c.run.out.find("untraced"), std::string::npos) << s.name << "\n" << c.run.out;
    all.insert(c.entered.begin(), c.entered.end());
}

TEST(Coverage, TheScenariosTogetherEnterAtLeastTheFloor) {
    // The whole game's runs (both loops for one player, the first for two, a continue in
    // the second) on its variant of the image (written before the other sets: the
    // builder's parameters are shared), beside the other runs.
    const std::vector<E2eScenario> wholes = e2e_whole_game_scenarios();
    const std::string whole_set = vxm_test_game_romset_whole_game();
    std::vector<std::string> whole_lists;
    for (const E2eScenario& w : wholes) whole_lists.push_back(list_path(w, "whole"));
    std::vector<CoverageRun> whole_runs(wholes.size());
    std::vector<std::thread> whole_threads;
    for (size_t i = 0; i < wholes.size(); ++i)
        whole_threads.emplace_back([&, i] { whole_runs[i] = coverage(wholes[i], whole_set, whole_lists[i]); });
    const std::vector<CoverageRun>& runs = plain_runs();
    std::set<uint32_t> all;
    // Every large object's run plays through its scenario without a stop.
    const std::vector<CoverageRun>& large = large_object_runs();
    for (size_t i = 0; i < large.size(); ++i) {
        const E2eLargeObjectRun& l = e2e_large_object_runs()[i];
        const ProbeRun& r = large[i].run;
        EXPECT_EQ(r.result, 0) << l.name << "\n" << r.out;
        EXPECT_EQ(r.frames, l.scenario.frames) << l.name;
        EXPECT_EQ(r.out.find("untraced"), std::string::npos) << l.name << "\n" << r.out;
        all.insert(large[i].entered.begin(), large[i].entered.end());
    }
    // What some of them are for: on F's turrets run each gun's own piece request (the
    // table entry and its routine, both sides) and state 4 (its table entry and routine)
    // with the fan shooter its attack launches; the turning gun, the looping decelerating
    // object and the exploding wreck (with the parts' rebuild from a list) from their rows;
    // G's end sequence blowing part 6 up (its effect task).
    const auto entered_by = [&](const char* name) {
        for (size_t i = 0; i < large.size(); ++i)
            if (std::string(e2e_large_object_runs()[i].name) == name) return large[i].entered;
        ADD_FAILURE() << "no large object's run " << name;
        return std::set<uint32_t>();
    };
    const std::set<uint32_t> turrets = entered_by("f-turrets");
    for (uint32_t a : {0x038F0Au, 0x038F24u, 0x038F0Eu, 0x038F8Eu, 0x038F16u, 0x0391A0u, 0x038F1Au, 0x03920Au,
                       0x036BD4u, 0x036DF2u, 0x03A62Eu, 0x03A69Au})
        EXPECT_EQ(turrets.count(a), 1u) << hex(a);
    const std::vector<std::pair<const char*, std::vector<uint32_t>>> for_rows = {
        {"gun-object", {0x03F4BA, 0x03F54A}}, {"decel-loop", {0x030D90, 0x030DB6}},
        {"wreck", {0x02918C, 0x029254, 0x02C5B8}}, {"g", {0x03C504}}};
    for (const auto& [name, entries] : for_rows) {
        const std::set<uint32_t> got = entered_by(name);
        for (uint32_t a : entries) EXPECT_EQ(got.count(a), 1u) << name << " " << hex(a);
    }
    // Every set-A bullet type's initialiser runs in play (through its entry of the type
    // table), each on its variant of the image, without a stop.
    const std::vector<CoverageRun>& variants = variant_runs();
    for (size_t i = 0; i < variants.size(); ++i) {
        const ProbeRun& r = variants[i].run;
        EXPECT_EQ(r.result, 0) << "variant run " << i << "\n" << r.out;
        EXPECT_EQ(r.frames, 3200) << "variant run " << i;
        EXPECT_EQ(r.out.find("untraced"), std::string::npos) << "variant run " << i << "\n" << r.out;
        all.insert(variants[i].entered.begin(), variants[i].entered.end());
    }
    // The further runs play through without a stop: the ground-probe variants' shadow
    // tests and the commands row's script, the sound test's tune, the attack-stock
    // item's places and player 2's full picture.
    const std::vector<CoverageRun>& probes = extra_runs();
    for (size_t i = 0; i < probes.size(); ++i) expect_played_and_unite(probes[i], e2e_extra_runs()[i].scenario, all);
    // On the looping effect's variant the linked type's launches are looping effects: the
    // effect's init and update run, and the parent they follow is the linked type's part
    // (nothing is read outside the board's memory).
    for (size_t i = 0; i < probes.size(); ++i) {
        if (!e2e_extra_runs()[i].loop_effect) continue;
        for (uint32_t a : {0x01C36Cu, 0x01C3B2u}) EXPECT_EQ(probes[i].entered.count(a), 1u) << hex(a);
        EXPECT_EQ(probes[i].run.out.find("bus: unmapped"), std::string::npos) << probes[i].run.out;
    }
    // Every set-B bullet type's initialiser runs in play too, on the whole game's variants
    // for the set-B types, without a stop.
    const std::vector<CoverageRun>& second = second_loop_runs();
    for (size_t i = 0; i < second.size(); ++i) {
        const ProbeRun& r = second[i].run;
        EXPECT_EQ(r.result, 0) << "set-B variant run " << i << "\n" << r.out;
        EXPECT_EQ(r.frames, kSecondLoopTypesFrames) << "set-B variant run " << i;
        EXPECT_EQ(r.out.find("untraced"), std::string::npos) << "set-B variant run " << i << "\n" << r.out;
        all.insert(second[i].entered.begin(), second[i].entered.end());
    }
    // Every run on the effects' variant plays through its scenario without a stop.
    const std::vector<CoverageRun>& effects = effects_runs();
    for (size_t i = 0; i < effects.size(); ++i) expect_played_and_unite(effects[i], e2e_effects_runs()[i].scenario, all);
    // The other drops' runs play through without a stop. Each leaves its bonus-item kind:
    // its init variant's entry of the table at 0x04D7F8 and its handler's entry of the
    // table at 0x04D150, but kind 3, which its init makes kind 0; kinds 11-15 are handled
    // as kind 0 through their entries (which no other run enters). Each destroys a remnant
    // target and static targets, whose remains cells are of types 7 and 3. Together their
    // fragments run the handler entries of the plain types 5-7 and of the aimed types 8-15,
    // type 6's random frame, and both draw entries into staging list A.
    const std::vector<CoverageRun>& drops = other_drops_runs();
    std::set<uint32_t> thrown;
    for (size_t i = 0; i < drops.size(); ++i) {
        const uint32_t kind = (uint32_t)e2e_other_drops_kinds()[i];
        SCOPED_TRACE("bonus kind " + std::to_string(kind));
        expect_played_and_unite(drops[i], e2e_other_drops_scenario(), all);
        EXPECT_EQ(drops[i].entered.count(0x04D7F8 + 4 * kind), 1u);
        EXPECT_EQ(drops[i].entered.count(kind == 3 ? 0x04D8B8u : 0x04D150 + 4 * kind), 1u);
        // The small item's step: through the handler entries of kinds 11-15, and by the
        // pass's branch for the kind-0 item that kind 3's init leaves.
        EXPECT_EQ(drops[i].entered.count(0x04D228u), kind >= 11 || kind == 3 ? 1u : 0u);
        EXPECT_EQ(drops[i].entered.count(0x04DD54u), 1u);   // the remnant's remains, type 7
        EXPECT_EQ(drops[i].entered.count(0x04DD44u), 1u);   // a static target's, type 3
        EXPECT_EQ(drops[i].entered.count(0x04DEACu), 1u);
        thrown.insert(drops[i].entered.begin(), drops[i].entered.end());
    }
    for (uint32_t a : {0x04D740u, 0x04D75Cu, 0x04D8AEu, 0x04D8CCu}) EXPECT_EQ(thrown.count(a), 1u) << hex(a);
    for (uint32_t offset : {20u, 24u, 28u, 32u, 36u, 40u, 44u, 48u, 52u, 56u, 60u})
        EXPECT_EQ(thrown.count(0x04E0EE + offset), 1u) << "fragment handler offset " << offset;
    for (uint32_t a : {0x04E2CAu, 0x04E2CCu, 0x04E2CEu, 0x04E13Eu, 0x04E142u, 0x04E1D0u, 0x04E4B2u})
        EXPECT_EQ(thrown.count(a), 1u) << hex(a);
    // What those runs are for: every explosion-script command beside the colour and the
    // end, the three debris spawns and the object-table tile explosions they start, the
    // tile-clearing explosion object, and the attached-effect types that no list of the
    // plain image names (their table entries).
    std::set<uint32_t> fx;
    for (const CoverageRun& e : effects) fx.insert(e.entered.begin(), e.entered.end());
    for (uint32_t a : {0x053CAEu, 0x053CC6u, 0x053CCEu, 0x053CD4u, 0x053CDAu, 0x053CECu, 0x053CFEu, 0x053D08u,
                       0x053D1Au, 0x05490Eu, 0x0549A2u, 0x054A12u, 0x05473Eu, 0x054800u, 0x0545D2u, 0x05466Au})
        EXPECT_EQ(fx.count(a), 1u) << hex(a);
    for (uint32_t t = 0; t < 26; ++t) {
        if (t >= 3 && t <= 11) continue;
        EXPECT_EQ(fx.count(0x04FE38 + 4 * t), 1u) << "attached-effect type " << t;
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const E2eScenario& s = e2e_scenarios()[i];
        EXPECT_EQ(runs[i].run.result, 0) << s.name << "\n" << runs[i].run.out;
        EXPECT_EQ(runs[i].run.frames, s.frames) << s.name;
        EXPECT_EQ(runs[i].run.out.find("untraced"), std::string::npos) << s.name << "\n" << runs[i].run.out;
        // The list holds what the count says.
        EXPECT_EQ((int)runs[i].entered.size(), runs[i].reported) << s.name;
        all.insert(runs[i].entered.begin(), runs[i].entered.end());
    }

    // The kill runs: each plays through and enters what its kill is for.
    const std::vector<CoverageRun>& kills = kill_runs();
    for (size_t i = 0; i < kills.size(); ++i) {
        const E2eKillRun& k = e2e_kill_runs()[i];
        expect_played_and_unite(kills[i], k.scenario, all);
        for (uint32_t a : k.entries) EXPECT_EQ(kills[i].entered.count(a), 1u) << k.scenario.name << " " << hex(a);
    }

    for (std::thread& t : whole_threads) t.join();
    std::set<uint32_t> whole;
    for (size_t i = 0; i < wholes.size(); ++i) {
        const ProbeRun& r = whole_runs[i].run;
        EXPECT_EQ(r.result, 0) << wholes[i].name << "\n" << r.out;
        EXPECT_EQ(r.frames, wholes[i].frames) << wholes[i].name;
        EXPECT_EQ(r.out.find("untraced"), std::string::npos) << wholes[i].name << "\n" << r.out;
        whole.insert(whole_runs[i].entered.begin(), whole_runs[i].entered.end());
    }
    all.insert(whole.begin(), whole.end());
    // The whole game brings every enemy type of the image in over its thirteen stages:
    // each type's initialiser (the routine its kinds' entries of the object table name)
    // is entered in the whole game's runs.
    for (uint32_t a : kWholeGameEnemyTypes) EXPECT_EQ(whole.count(a), 1u) << "enemy type " << hex(a);

    // The whole game's H, which starts weak, in its last attack state: its table entry and
    // its routine.
    for (uint32_t a : {0x03EB6Au, 0x03F20Eu}) EXPECT_EQ(whole_runs[0].entered.count(a), 1u) << hex(a);
    // Large object E's burst timer of the side-turret phase, which runs only after pods
    // are lost: the two players' game with player 2's later sweep brings it in.
    EXPECT_EQ(whole.count(0x03585Cu), 1u);
    for (uint32_t t = 0; t < 40; ++t) EXPECT_EQ(all.count(0x05158E + 4 * t), 1u) << "set-A type " << t;
    for (uint32_t t = 0; t < 40; ++t) EXPECT_EQ(all.count(0x0554E8 + 4 * t), 1u) << "set-B type " << t;
    // Player 2's full-power beam (the demos of the scoring rows' image), the bomb of ship
    // type 2 outside a beam and the background opcode that stops the counter.
    for (uint32_t a : {0x0100D8u, 0x010176u, 0x0101C8u, 0x00B2A6u, 0x00AD78u, 0x0032DCu, 0x003618u})
        EXPECT_EQ(all.count(a), 1u) << hex(a);
    // On the ground-probe variants: both tests of the players' shadows, the three probes
    // of each shadow form, and the movement-script commands of the commands row, each
    // through its slot and its handler.
    for (uint32_t a : {0x0589A8u, 0x0589B2u, 0x05A13Eu, 0x05A148u, 0x05A152u, 0x05A230u, 0x05A23Au, 0x05A244u,
                       0x059E92u, 0x059EB2u, 0x059E9Au, 0x059EC6u, 0x059E9Eu, 0x059EDCu, 0x059EAAu, 0x059F06u,
                       0x059EAEu, 0x059F24u})
        EXPECT_EQ(all.count(a), 1u) << hex(a);
    // The sound test's tune: the driver's music command.
    EXPECT_EQ(all.count(0x06D208u), 1u);
    // Player 2 alone: player 1's empty column at his start, his chain timer, and his
    // status column at the end of the first loop.
    for (uint32_t a : {0x0593C0u, 0x044474u, 0x0592ACu}) EXPECT_EQ(all.count(a), 1u) << hex(a);
    // The attack-stock item's places of both players' columns and player 2's full picture;
    // player 2's bullet-cancel hit step.
    for (uint32_t a : {0x059386u, 0x059398u, 0x05946Cu, 0x0448CAu}) EXPECT_EQ(all.count(a), 1u) << hex(a);
    // Entries that the game reaches only by running on into them from the code before:
    // the interrupt's write-back of a group's dirty long, the stage end's player-1 award,
    // player 2's whole transfer and next-stage start, the countdown's curtain request, the
    // start screen's display and curtain clear, the game start's extends, the crawler
    // turret's shot; and the small item's step, which the bonus pass branches to.
    for (uint32_t a : {0x000804u, 0x001028u, 0x001040u, 0x001440u, 0x003030u, 0x004050u, 0x004650u, 0x005000u,
                       0x01A400u, 0x04D228u})
        EXPECT_EQ(all.count(a), 1u) << hex(a);

    // Every entered address is a routine entry of the manifest, and the trace reaches
    // only translated ones (a stub would have stopped the run).
    const std::map<uint32_t, int> routines = manifest();
    const std::map<int, int> written = written_by_subsystem(runs[0].run.out);
    std::map<int, int> entered;
    for (uint32_t a : all) {
        auto it = routines.find(a);
        ASSERT_NE(it, routines.end()) << hex(a);
        ++entered[it->second];
    }
    std::printf("coverage of the scenarios: %d of 1966 entries entered\n", (int)all.size());
    for (const auto& [s, w] : written)
        if (w) std::printf("  subsystem %2d: %d of %d written entered\n", s, entered[s], w);
    for (const auto& [s, e] : entered) EXPECT_LE(e, written.count(s) ? written.at(s) : 0) << s;
    EXPECT_GE((int)all.size(), kCoverageFloor);
    // With VXM_COVERAGE_UNENTERED set, the listed entries that no scenario enters go to that
    // file (address and subsystem), for the people who look for what is left to reach.
    if (const char* path = std::getenv("VXM_COVERAGE_UNENTERED")) {
        std::ofstream miss(path);
        for (const auto& [a, sub] : routines)
            if (!all.count(a)) miss << hex(a) << '\t' << sub << '\n';
    }


    // The attract loop runs the reset, the interrupt and slot 0's entry of the task
    // table; every other scenario enters something that it does not.
    const size_t a0 = scenario_index("attract");
    const std::set<uint32_t>& attract = runs[a0].entered;
    for (uint32_t a : {0x0052EAu, 0x000622u, 0x00043Au}) EXPECT_EQ(attract.count(a), 1u) << hex(a);
    for (size_t i = 0; i < runs.size(); ++i) {
        if (i == a0) continue;
        bool more = false;
        for (uint32_t a : runs[i].entered) more |= attract.count(a) == 0;
        EXPECT_TRUE(more) << e2e_scenarios()[i].name << " enters nothing the attract loop does not";
    }
}

TEST(Coverage, TheSameScenarioTwiceEntersTheSameEntriesAndEndsOnTheSameHash) {
    const std::vector<CoverageRun>& runs = plain_runs();
    for (size_t i : {scenario_index("one-player"), scenario_index("continue"), scenario_index("scoring")}) {
        const E2eScenario& s = e2e_scenarios()[i];
        const CoverageRun again = coverage(s, scenario_romset(s), list_path(s, "again"));
        EXPECT_EQ(again.entered, runs[i].entered) << e2e_scenarios()[i].name;
        EXPECT_EQ(again.run.hash, runs[i].run.hash) << e2e_scenarios()[i].name;
        EXPECT_EQ(again.run.hash.size(), 16u);
    }
    // The trace on changes nothing of the machine: a plain run ends on the same hash.
    const size_t one = scenario_index("one-player");
    const E2eScenario& game = e2e_scenarios()[one];
    std::vector<std::string> args = {"watch", romset(), std::to_string(game.frames), hex(w_flow_state)};
    args.insert(args.end(), game.held.begin(), game.held.end());
    EXPECT_EQ(probe(args).hash, runs[one].run.hash);
}

TEST(Coverage, EveryScenarioReadsNothingButTheBuilderTables) {
    // The plain set's unwritten bytes are 0x00; with 0xBB and with pseudo-random bytes
    // there every scenario enters the same entries and ends on the same hash, and has
    // the same hash at its busiest frame (a table read only for a while, such as a
    // player's selection during play, may leave nothing behind at the end).
    const std::vector<CoverageRun>& plain = plain_runs();
    const std::vector<CoverageRun> plain_busiest = run_all(romset(), scoring_romset(), "plain", true);
    for (const char* fill : {"bb", "random"}) {
        const std::string set = filled_set(fill);
        const std::string scoring =
            vxm_test_game_romset_with_scoring_rows(std::string(fill) == "bb" ? 0xBB : VXM_TEST_RANDOM_FILL);
        const std::vector<CoverageRun> runs = run_all(set, scoring, fill), busiest = run_all(set, scoring, fill, true);
        for (size_t i = 0; i < runs.size(); ++i) {
            const char* name = e2e_scenarios()[i].name;
            EXPECT_EQ(runs[i].run.hash, plain[i].run.hash) << name << " " << fill;
            EXPECT_EQ(runs[i].entered, plain[i].entered) << name << " " << fill;
            EXPECT_EQ(busiest[i].run.hash, plain_busiest[i].run.hash) << name << " " << fill;
        }
    }
}

TEST(Coverage, TheVariantsRunsReadNothingButTheBuilderTables) {
    // The same on the variants of the image: the volleys' games of the bullet-type
    // variants and the whole game's variants for the set-B types (above the bytes the large
    // objects' volleys read through a stale parent). (The large objects' runs, the effects'
    // and the further runs have tests of their own, beside this one.)
    const std::vector<CoverageRun>& volleys = variant_runs(), &second = second_loop_runs();
    for (int fill : {0xBB, VXM_TEST_RANDOM_FILL}) {
        const std::vector<CoverageRun>& v = variant_runs(fill), &sl = second_loop_runs(fill);
        for (size_t i = 0; i < sl.size(); ++i) {
            EXPECT_EQ(sl[i].run.hash, second[i].run.hash) << "set-B variant run " << i << fill_tag(fill);
            EXPECT_EQ(sl[i].entered, second[i].entered) << "set-B variant run " << i << fill_tag(fill);
        }
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].run.hash, volleys[i].run.hash) << "variant run " << i << fill_tag(fill);
            EXPECT_EQ(v[i].entered, volleys[i].entered) << "variant run " << i << fill_tag(fill);
        }
    }
}

TEST(Coverage, TheLargeObjectsRunsReadNothingButTheBuilderTables) {
    // The same for the large objects' runs, also at their busiest frames, above the bytes
    // their volleys read through a stale parent.
    const std::vector<CoverageRun>& large = large_object_runs(), &large_busiest = large_object_runs(0, true);
    for (int fill : {0xBB, VXM_TEST_RANDOM_FILL}) {
        const std::vector<CoverageRun>& l = large_object_runs(fill), &lb = large_object_runs(fill, true);
        for (size_t i = 0; i < l.size(); ++i) {
            const char* name = e2e_large_object_runs()[i].name;
            EXPECT_EQ(l[i].run.hash, large[i].run.hash) << name << fill_tag(fill);
            EXPECT_EQ(l[i].entered, large[i].entered) << name << fill_tag(fill);
            EXPECT_EQ(lb[i].run.hash, large_busiest[i].run.hash) << name << fill_tag(fill);
        }
    }
}

TEST(Coverage, TheOtherDropsRunsReadNothingButTheBuilderTables) {
    // The same on the other drops' variants (a test of its own: they are many long runs).
    const std::vector<CoverageRun>& drops = other_drops_runs();
    for (int fill : {0xBB, VXM_TEST_RANDOM_FILL}) {
        const std::vector<CoverageRun>& d = other_drops_runs(fill);
        for (size_t i = 0; i < d.size(); ++i) {
            const std::string name = "other drops " + std::to_string(e2e_other_drops_kinds()[i]);
            EXPECT_EQ(d[i].run.hash, drops[i].run.hash) << name << fill_tag(fill);
            EXPECT_EQ(d[i].entered, drops[i].entered) << name << fill_tag(fill);
        }
    }
}

TEST(Coverage, TheEffectsAndFurtherRunsReadNothingButTheBuilderTables) {
    // The same for the runs on the effects' variants and the further runs (a test of their
    // own, which runs beside the one above).
    const std::vector<CoverageRun>& effects = effects_runs(), &probes = extra_runs();
    for (int fill : {0xBB, VXM_TEST_RANDOM_FILL}) {
        const std::vector<CoverageRun>& e = effects_runs(fill), &g = extra_runs(fill);
        for (size_t i = 0; i < g.size(); ++i) {
            const char* name = e2e_extra_runs()[i].scenario.name;
            EXPECT_EQ(g[i].run.hash, probes[i].run.hash) << name << fill_tag(fill);
            EXPECT_EQ(g[i].entered, probes[i].entered) << name << fill_tag(fill);
        }
        for (size_t i = 0; i < e.size(); ++i) {
            const char* name = e2e_effects_runs()[i].scenario.name;
            EXPECT_EQ(e[i].run.hash, effects[i].run.hash) << name << fill_tag(fill);
            EXPECT_EQ(e[i].entered, effects[i].entered) << name << fill_tag(fill);
        }
    }
}

TEST(Coverage, TheKillRunsReadNothingButTheBuilderTables) {
    // The same for the kill runs, above the bytes the large objects' volleys read through a
    // stale parent (a test of its own, which runs beside the ones above).
    const std::vector<CoverageRun>& kills = kill_runs();
    for (int fill : {0xBB, VXM_TEST_RANDOM_FILL}) {
        const std::vector<CoverageRun>& k = kill_runs(fill);
        for (size_t i = 0; i < k.size(); ++i) {
            const char* name = e2e_kill_runs()[i].scenario.name;
            EXPECT_EQ(k[i].run.hash, kills[i].run.hash) << name << fill_tag(fill);
            EXPECT_EQ(k[i].entered, kills[i].entered) << name << fill_tag(fill);
        }
    }
}

TEST(Coverage, TheSetBVariantsPlayTheFirstLoopAsTheWholeGameDoes) {
    // Up to the frame in which the second loop's first bullets are fired, the run on a
    // variant for the set-B types is the whole game's (no earlier frame reads the
    // pointers it leads elsewhere); from that frame on the two part.
    const std::string whole = vxm_test_game_romset_whole_game(),
                      variant = vxm_test_game_romset_whole_game_with_bullet_types(second_loop_variants()[0]);
    const std::vector<std::string> held = e2e_second_loop_types_scenario().held;
    std::vector<ProbeRun> runs(4);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            std::vector<std::string> args = {"replay", i % 2 ? variant : whole,
                                             std::to_string(kSecondLoopFirstFrame - 1 + i / 2)};
            args.insert(args.end(), held.begin(), held.end());
            runs[i] = probe(args);
        });
    for (std::thread& t : threads) t.join();
    for (const ProbeRun& r : runs) ASSERT_EQ(r.hash.size(), 16u) << r.out;
    EXPECT_EQ(runs[1].hash, runs[0].hash);
    EXPECT_NE(runs[3].hash, runs[2].hash);
}

TEST(Coverage, AStateSavedAtAScenariosBusiestFrameLoadsAndVerifies) {
    // The frontend's bot gives player 1's inputs under its own names; a state saved at
    // the busiest frame is loaded (a replay of the inputs from power-on), compared with
    // its hash and run on to the same hash as the run that never reloaded.
    for (const E2eScenario& s : e2e_scenarios()) {
        if (!bot_can_play(s)) continue;
        const std::string bot = e2e_bot_list(s.held);
        E2eFolders f(std::string("coverage-state-") + s.name);
        ASSERT_TRUE(copy_game_profile(f));
        const E2eResult r = e2e_run(f, {"--test", "--game", "vexmoor", "--rom", scenario_romset(s), "--selftest-state",
                                        std::to_string(s.busiest), "600", "--turbo", "--bot", bot});
        EXPECT_FALSE(r.timed_out) << s.name << "\n" << r.err;
        EXPECT_EQ(r.exit_code, 0) << s.name << "\n" << r.err;
        EXPECT_NE(r.err.find("state restored and verified"), std::string::npos) << s.name << "\n" << r.err;
        EXPECT_NE(r.err.find("-> IDENTICAL (deterministic)"), std::string::npos) << s.name << "\n" << r.err;
    }
}

TEST(Coverage, AStateWithInputsTheBotCannotGiveLoadsAndVerifies) {
    // Player 2's inputs and the service switch: the probe plays the scenario up to its
    // busiest frame and writes slot 1 there with the frontend's own input log and state
    // writer. The frontend continues from it (the start menu's second item): the replay
    // ends on the hash the state holds, and the game runs on from there as the inputs
    // held before that frame make it run (the autosave written on leaving holds the
    // hash, and the probe plays the same inputs to it).
    int tried = 0;
    for (const E2eScenario& s : e2e_scenarios()) {
        if (bot_can_play(s)) continue;
        ++tried;
        SCOPED_TRACE(s.name);
        E2eFolders f(std::string("coverage-slot-") + s.name);
        ASSERT_TRUE(copy_game_profile(f));
        std::vector<std::string> args = {"state", scenario_romset(s), std::to_string(s.busiest), f.home};
        args.insert(args.end(), s.held.begin(), s.held.end());
        const ProbeRun saved = probe(args);
        ASSERT_EQ(saved.frames, s.busiest) << saved.out;
        // The first frame end comes before the first input poll.
        const std::string slot = f.data() + "/states/vexmoor/slot1.state";
        EXPECT_NE(saved.out.find("state: " + slot + ", input frame " + std::to_string(s.busiest - 1)), std::string::npos)
            << saved.out;

        const int frames = s.busiest + 600;
        E2eOptions o;
        o.env = {{"FE_UI_SCRIPT", "down,ok"}};
        const E2eResult r = e2e_run(
            f, {"--test", "--turbo", "--frames", std::to_string(frames), "--game", "vexmoor", "--rom", scenario_romset(s)},
            o);
        EXPECT_FALSE(r.timed_out) << r.err;
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_NE(r.err.find("loading vexmoor: fast-forwarding " + std::to_string(s.busiest - 1) + " frames"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("state restored and verified (hash " + saved.hash + ", frame input " +
                             std::to_string(s.busiest - 1) + ")"),
                  std::string::npos)
            << r.err;

        const std::string autosave = e2e_read(f.data() + "/states/vexmoor/slot0.state");
        ASSERT_GE(autosave.size(), 40u);
        ASSERT_EQ(autosave.substr(0, 4), "FRS1");
        const int logged = (int)le_at(autosave, 4, 4);
        EXPECT_EQ(logged, frames - 1);
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", (unsigned long long)le_at(autosave, 32, 8));
        std::vector<std::string> on = {"replay", scenario_romset(s), std::to_string(logged + 1)};
        const std::vector<std::string> before = held_before(s.held, s.busiest);
        on.insert(on.end(), before.begin(), before.end());
        EXPECT_EQ(probe(on).hash, hash);
    }
    EXPECT_GE(tried, 1);
}
