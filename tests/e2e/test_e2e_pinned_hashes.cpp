// The speed work on the runtime, the board and the renderer must change nothing that a
// run shows: every scenario, played fast-forwarded on the image without enemy rows (whose
// objects every new enemy kind adds to), ends its busiest frame and its last frame on
// the machine hashes recorded from the program before that work, and the pictures of a
// few busy frames are the recorded ones, pixel for pixel.
//
// A change of the image that these runs meet is pinned again from a build without the
// change under test, as the pinned runs of the adapter tests are.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "e2e_probe.h"
#include "e2e_scenarios.h"

namespace {

const std::string& no_rows_romset() {
    static const std::string path = vxm_test_game_romset_without_enemy_rows();
    return path;
}

// FNV-1a over a file's bytes (a PPM: its header and pixels), or 0 when unreadable.
uint64_t file_hash(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return 0;
    uint64_t h = 0xcbf29ce484222325ull;
    int c;
    while ((c = std::fgetc(f)) != EOF) h = (h ^ (uint8_t)c) * 0x100000001b3ull;
    std::fclose(f);
    return h;
}

struct Pinned {
    const char* name;
    const char* busiest;  // state hash at the busiest frame
    const char* end;      // and at the last
};
// Recorded from the program before the speed work. The games' hashes pinned again with
// the image's muster kind moved to 0x84 (its objects' records keep the kind byte), from
// a build whose added routines none of these runs enters.
const Pinned kPinned[] = {
    {"attract", "45c7c3abb26d57db", "d5b269602263b5fe"},
    {"one-player", "a29154a3002d21ab", "5346a479821b3e31"},
    {"join", "2586f19e120bb3a2", "71e1f5a288cc75bb"},
    {"type-0-option-1", "577f58feba29589c", "d4e650dde52a5941"},
    {"type-1-option-0", "7f149bfb6da456d6", "484376eb6a4f377c"},
    {"type-1-option-1", "6588c928021268fa", "7ca2e6811676b915"},
    {"type-2-option-0", "fa8298dbfa61e97e", "23657aa9a4844657"},
    {"continue", "2868a87e59b28081", "938c7a40fa2dfc37"},
    // Pinned again when the ship began to fire between its continues and the run to end
    // at frame 7840 (the enemies' hit boxes were mended then, which these runs without
    // rows do not meet: every other hash here stayed), recorded from the program of that
    // change, whose adapter is the one these hashes were recorded from.
    {"long-play", "2f64d8da0d4d8fbf", "d2b834d78ac1c026"},
    // Recorded from the program when the scenario was added, as the long play's above.
    {"long-play-type-1", "936aa3e025572826", "0fe88c05ccc2a67e"},
    {"service-menu", "00cd545c1b6dcbbe", "bb73f5a1fc52789e"},
    {"switch-test", "743b6776a9dbe185", "e8cc8ec8554ea463"},
    {"sound-test", "326e49f2b3b1d7bb", "2fbba73a48e26e3b"},
    {"settings", "cbf2604dae8177c7", "6362429d8b99369e"},
    {"service-exit", "9a89b926376baeb4", "e634806bed94e51e"},
    {"settings-saved", "0d300b14f100e5f1", "3a7e8dbd361b2992"},
    {"scoring", "650a96b4fb7419b1", "ed809b98bcb907c1"},
    // Recorded from the program when the scenario was added, long after the speed work:
    // they hold what it brings from then on.
    {"type-2-bomb", "04cea2b3be179009", "8c44350ee0fc52fd"},
    // Without the rows its image is the image without rows: the attract loop's hashes.
    {"scoring-attract", "45c7c3abb26d57db", "d5b269602263b5fe"},
};

ProbeRun replay(const E2eScenario& s, int frames) {
    std::vector<std::string> args = {"replay", no_rows_romset(), std::to_string(frames)};
    args.insert(args.end(), s.held.begin(), s.held.end());
    return probe(args);
}

const E2eScenario* scenario(const char* name) {
    for (const E2eScenario& s : e2e_scenarios())
        if (std::string(s.name) == name) return &s;
    return nullptr;
}

}  // namespace

TEST(PinnedHashes, EveryScenarioEndsOnTheHashesRecordedBeforeTheSpeedWork) {
    const std::vector<E2eScenario>& all = e2e_scenarios();
    std::vector<ProbeRun> busiest(all.size()), end(all.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < all.size(); ++i)
        threads.emplace_back([&, i] {
            busiest[i] = replay(all[i], all[i].busiest);
            end[i] = replay(all[i], all[i].frames);
        });
    for (std::thread& t : threads) t.join();
    std::map<std::string, const Pinned*> pinned;
    for (const Pinned& p : kPinned) pinned[p.name] = &p;
    for (size_t i = 0; i < all.size(); ++i) {
        const E2eScenario& s = all[i];
        const auto it = pinned.find(s.name);
        ASSERT_NE(it, pinned.end()) << s.name << " has no pinned hashes";
        EXPECT_EQ(busiest[i].frames, s.busiest) << s.name << "\n" << busiest[i].out;
        EXPECT_EQ(end[i].frames, s.frames) << s.name << "\n" << end[i].out;
        EXPECT_EQ(busiest[i].hash, it->second->busiest) << s.name << " at frame " << s.busiest;
        EXPECT_EQ(end[i].hash, it->second->end) << s.name << " at frame " << s.frames;
    }
}

// The busiest frames of three scenarios drawn after a fast-forwarded run up to them.
TEST(PinnedHashes, BusyFramesShowThePicturesRecordedBeforeTheSpeedWork) {
    struct Shot {
        const char* scenario;
        uint64_t ppm;
    };
    const Shot shots[] = {
        {"one-player", 0x6b7827e0af3819ebull},
        {"continue", 0x9c8425cc019c0d81ull},
        {"attract", 0x3b41b324446d04c3ull},
    };
    for (const Shot& shot : shots) {
        const E2eScenario* s = scenario(shot.scenario);
        ASSERT_NE(s, nullptr) << shot.scenario;
        const std::string ppm = shot_dir() + "/pinned-" + shot.scenario + "." + std::to_string(getpid()) + ".ppm";
        std::vector<std::string> args = {"shot", no_rows_romset(), std::to_string(s->busiest), ppm};
        args.insert(args.end(), s->held.begin(), s->held.end());
        const ProbeRun run = probe(args);
        EXPECT_EQ(run.frames, s->busiest) << run.out;
        EXPECT_EQ(file_hash(ppm), shot.ppm) << shot.scenario << " at frame " << s->busiest;
        std::remove(ppm.c_str());
    }
}
