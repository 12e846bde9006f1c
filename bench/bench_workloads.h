// The runs the replay and turbo benchmarks time, on the synthetic game ROM set of the
// tests: the attract cycle from power-on up to the demo (2400 frames: boot screen with
// its RAM test and typed texts, ranking, the picture screens, title, credits); the
// attract loop round (12,000 frames: the cycle, the whole demo and the cycle again); and
// the game script of the end-to-end tests (9,000 frames: a coin, start, the type
// selection, play with moves, shots and a bomb until the first stage's volleys have
// taken every ship, the continue countdown, the game over and the attract loop again).
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fe_adapter.h"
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
};

inline const Workload kAttract = {2400, {}};
inline const Workload kAttractLoop = {12000, {}};
inline const Workload kGame = {9000,
                               {{300, 300, INPUT_COIN}, {520, 525, INPUT_START}, {595, 597, INPUT_BTN1},
                                {700, 702, INPUT_BTN1}, {850, 870, INPUT_UP}, {880, 900, INPUT_DOWN},
                                {900, 902, INPUT_BTN1}, {910, 912, INPUT_BTN1}, {920, 922, INPUT_BTN1},
                                {930, 932, INPUT_BTN1}, {1233, 1235, INPUT_BTN2}}};

// Player 1's input word of a frame of the workload.
inline uint32_t inputs_at(const Workload& w, int frame) {
    uint32_t bits = 0;
    for (const Held& h : w.held)
        if (h.first <= frame && frame <= h.last) bits |= h.bits;
    return bits;
}

// The ROM set of the tests, with the runs' EEPROM file in a scratch folder of its own.
inline const std::string& romset() {
    static std::string path;
    if (!path.empty()) return path;
    char tmpl[] = "/tmp/vxm-bench-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    vxm_set_nvram_dir(tmpl);
    path = vxm_test_game_romset_path();
    return path;
}

}  // namespace bench
