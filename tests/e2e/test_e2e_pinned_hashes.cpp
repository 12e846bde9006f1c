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
// a build whose added routines none of these runs enters. All pinned again, with the
// pictures below, when the image's scroll offset words got the large-tile bit of layers
// 0 and 1 (the layers' control words hold it; the runs' frames and course stayed), from
// a build whose adapter is the one of the earlier pins.
const Pinned kPinned[] = {
    {"attract", "ba5b678682c2d75b", "fc5dbac4d404a64e"},
    {"one-player", "b9ac2fd2be070e3b", "762badc848a161e1"},
    {"join", "60b2787ff6d2d8f2", "6b44896e71ed519b"},
    {"type-0-option-1", "ef118521ab96420c", "7c6b92551eede561"},
    {"type-1-option-0", "28bccbf4efaab8e6", "73416ff9f388193c"},
    {"type-1-option-1", "7027ab4aae9c154a", "d40d61a3c86f40d5"},
    {"type-2-option-0", "2e55f9b23a97c36e", "4c98f3f87c24e6b7"},
    // The continue's busiest frame, the long plays' two and both pictures of a countdown
    // pinned again when the image gave the countdowns' messages 48 and 49 texts of their
    // own (the title's captions, which stood there, moved to 0x32 and 0x33): the text
    // layer holds the new text while a countdown shows; the runs' frames and course stayed.
    {"continue", "65f2ce0789dc2252", "c05aadaf377abe97"},
    // Pinned again when the ship began to fire between its continues and the run to end
    // at frame 7840 (the enemies' hit boxes were mended then, which these runs without
    // rows do not meet: every other hash here stayed), recorded from the program of that
    // change, whose adapter is the one these hashes were recorded from.
    {"long-play", "2596946d9ece5583", "1fc6964b230636ea"},
    // Recorded from the program when the scenario was added, as the long play's above.
    {"long-play-type-1", "c4fc96f14c426cc2", "f0773a99ad38a88a"},
    {"service-menu", "a4dfbd5d22a4079e", "26588977e8d2084e"},
    {"switch-test", "d3842ca627feb875", "b1bb440e7c8e6843"},
    {"sound-test", "3efe03a0021b80eb", "931d5cc854b9261b"},
    {"settings", "fbc23e627f8c8ba7", "f8b6d1c182dde1ee"},
    {"service-exit", "0075acc729c57514", "49b8b533db6baeae"},
    {"settings-saved", "1da1f1e3960b1a51", "735438f275a78fd2"},
    {"scoring", "160d50825d88b5d1", "04c8a15491ffa521"},
    // Recorded from the program when the scenario was added, long after the speed work:
    // they hold what it brings from then on.
    {"type-2-bomb", "e885fac36b6a0319", "0b29c904b8067d5d"},
    // Without the rows its image is the image without rows: the attract loop's hashes.
    {"scoring-attract", "ba5b678682c2d75b", "fc5dbac4d404a64e"},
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
        {"one-player", 0xbcc0c3be706fca94ull},
        {"continue", 0x725e5c0ed1c781aeull},
        {"attract", 0xa8e046e74e489ef4ull},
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
