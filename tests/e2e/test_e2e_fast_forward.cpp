// Fast-forward changes only how much work a frame takes, never the machine: every
// scenario, run fast-forwarded with the frame end's loops in one step (as a state's
// replay runs) and run with every frame drawn, its sound mixed, its sprites latched and
// those loops turn by turn, has the same state hash at its busiest frame and at its end.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "e2e_probe.h"
#include "e2e_scenarios.h"

namespace {

struct Hashes {
    ProbeRun forwarded, drawn;
};

// One scenario up to `frames`, both ways. A watch run needs something to watch: the
// flow state, when the scenario holds no inputs.
Hashes both_ways(const E2eScenario& s, int frames) {
    std::vector<std::string> held = s.held;
    std::vector<std::string> forwarded = {"coverage", scenario_romset(s), std::to_string(frames)};
    forwarded.insert(forwarded.end(), held.begin(), held.end());
    if (held.empty()) held.push_back(hex(w_flow_state));
    std::vector<std::string> drawn = {"watch", scenario_romset(s), std::to_string(frames), "--stepped"};
    drawn.insert(drawn.end(), held.begin(), held.end());
    return {probe(forwarded), probe(drawn)};
}

}  // namespace

TEST(FastForward, EveryScenarioEndsOnTheSameHashForwardedAndDrawn) {
    const std::vector<E2eScenario>& all = e2e_scenarios();
    scoring_romset();   // written before the threads start
    std::vector<Hashes> busiest(all.size()), end(all.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < all.size(); ++i)
        threads.emplace_back([&, i] {
            busiest[i] = both_ways(all[i], all[i].busiest);
            end[i] = both_ways(all[i], all[i].frames);
        });
    for (std::thread& t : threads) t.join();
    for (size_t i = 0; i < all.size(); ++i) {
        const E2eScenario& s = all[i];
        for (const auto& [runs, frames] : {std::pair{&busiest[i], s.busiest}, std::pair{&end[i], s.frames}}) {
            for (const ProbeRun* r : {&runs->forwarded, &runs->drawn}) {
                EXPECT_EQ(r->result, 0) << s.name << " " << frames << "\n" << r->out;
                EXPECT_EQ(r->frames, frames) << s.name;
                EXPECT_EQ(r->hash.size(), 16u) << s.name << " " << frames << "\n" << r->out;
            }
            EXPECT_EQ(runs->forwarded.hash, runs->drawn.hash) << s.name << " at frame " << frames;
        }
        // The drawn run mixed its sound: the loudest sample it pushed is printed.
        EXPECT_GE(end[i].drawn.audio_peak, 0) << s.name;
    }
}
