// The runs the replay and turbo benchmarks time, on the synthetic game ROM set of the
// tests: the attract cycle from power-on up to the demo (2400 frames: boot screen with
// its RAM test and typed texts, ranking, the picture screens, title, credits); the
// attract loop round (12,000 frames: the cycle, the whole demo and the cycle again); and
// the game script of the end-to-end tests (9,000 frames: a coin, start, the type
// selection, play with moves, shots and a bomb until the first stage's volleys have
// taken every ship, the continue countdown, the game over and the attract loop again);
// and the whole game, both loops, on its variant of the image (160,000 frames).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/e2e_scenarios.h"
#include "fe_adapter.h"
#include "fe_platform.h"
#include "support/image/game_romset.h"
#include "vxm_adapter.h"

namespace bench {

constexpr double kRealTimeFps = 57.55;

// Player 1's inputs held from frame `first` to `last` (frames counted as the frame ends
// so far, inclusive), as the end-to-end tests' probe holds them.
struct Held {
    int first, last;
    uint32_t bits;
};
struct Workload {
    int frames;
    std::vector<Held> held;
    std::vector<uint32_t> words;   // when not empty: the input word of every frame instead
};

inline const Workload kAttract = {2400, {}, {}};
inline const Workload kAttractLoop = {12000, {}, {}};
inline const Workload kGame = {9000,
                               {{300, 300, INPUT_COIN}, {520, 525, INPUT_START}, {595, 597, INPUT_BTN1},
                                {700, 702, INPUT_BTN1}, {850, 870, INPUT_UP}, {880, 900, INPUT_DOWN},
                                {900, 902, INPUT_BTN1}, {910, 912, INPUT_BTN1}, {920, 922, INPUT_BTN1},
                                {930, 932, INPUT_BTN1}, {1233, 1235, INPUT_BTN2}},
                               {}};

// Player 1's input word of a frame of the workload.
inline uint32_t inputs_at(const Workload& w, int frame) {
    if (!w.words.empty()) return frame >= 0 && frame < (int)w.words.size() ? w.words[(size_t)frame] : 0;
    uint32_t bits = 0;
    for (const Held& h : w.held)
        if (h.first <= frame && frame <= h.last) bits |= h.bits;
    return bits;
}

// The ROM set of the tests, with the runs' EEPROM file in a scratch folder of its own.
inline const std::string& romset() {
    static std::string path;
    if (!path.empty()) return path;
    char folder[FE_PLAT_PATH_CAP];
    if (!fe_plat_make_temp_folder("vxm-bench-", folder, sizeof folder)) std::abort();
    vxm_set_nvram_dir(folder);
    path = vxm_test_game_romset_path();
    return path;
}

// The whole game of the end-to-end tests (e2e_scenarios.h: both loops for one player, to
// the attract loop after the game's end), on its variant of the image, as one input word
// a frame.
inline const Workload& whole_game() {
    static const Workload w = [] {
        Workload out{kWholeGameFrames, {}, std::vector<uint32_t>((size_t)kWholeGameFrames + 1, 0)};
        const struct {
            const char* name;
            uint32_t bits;
        } names[] = {{"coin", INPUT_COIN}, {"start", INPUT_START}, {"btn1", INPUT_BTN1},
                     {"left", INPUT_LEFT}, {"right", INPUT_RIGHT}};
        for (const std::string& h : e2e_whole_game_held()) {
            const size_t at = h.find('@');
            int first = 0, last = 0;
            if (std::sscanf(h.c_str() + at, "@%d-%d", &first, &last) != 2) std::abort();
            uint32_t bits = 0;
            for (const auto& n : names)
                if (h.compare(0, at, n.name) == 0) bits = n.bits;
            if (!bits) std::abort();
            for (int f = first; f <= last && f <= kWholeGameFrames; ++f) out.words[(size_t)f] |= bits;
        }
        return out;
    }();
    return w;
}

// The whole game's variant of the ROM set, with the runs' EEPROM file in the scratch
// folder of romset().
inline const std::string& whole_game_romset() {
    romset();
    static const std::string path = vxm_test_game_romset_whole_game();
    return path;
}

}  // namespace bench
