// Whole runs of the built-in adapter on the synthetic game ROM set, held to figures
// recorded once: the machine's hash and cycle count at fixed frames, a hash of every
// picture drawn and of all the sound pushed. The speed work on the board, the renderer
// and fast-forward must leave every one of them as it was; the runs also check that a
// fast-forwarded frame, a frame drawn after fast-forward, and a run with every shortcut
// off (VXM_NO_SHORTCUTS: every loop turn by turn, every instruction one by one) all end
// in the same machine.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fe_adapter.h"
#include "support/image/game_romset.h"
#include "support/test_tmpdir.h"
#include "vxm_adapter.h"
#include "vxm_cpu.h"
#include "vxm_one_step.h"
#include "vxm_spin.h"
#include "vxm_test_hooks.h"

namespace {

constexpr uint64_t kFnvStart = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;

uint64_t fnv(uint64_t h, const void* data, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * kFnvPrime;
    return h;
}

// Player 1's inputs held from frame `first` to `last` (frame ends so far), the game of
// the end-to-end tests: a coin, start, type selection, moves, shots, a bomb, and then
// the volleys take every ship.
struct Held {
    int first, last;
    uint32_t bits;
};
const Held kGame[] = {{300, 300, INPUT_COIN}, {520, 525, INPUT_START}, {595, 597, INPUT_BTN1},
                      {700, 702, INPUT_BTN1}, {850, 870, INPUT_UP},    {880, 900, INPUT_DOWN},
                      {900, 902, INPUT_BTN1}, {910, 912, INPUT_BTN1},  {920, 922, INPUT_BTN1},
                      {930, 932, INPUT_BTN1}, {1233, 1235, INPUT_BTN2}};
constexpr int kFrames = 9000;
// Frames whose machine hash and cycle count are pinned (frame ends counted).
constexpr int kMarks[] = {600, 1000, 1240, 3000, 6000, 9000};
constexpr int kMarkCount = sizeof kMarks / sizeof kMarks[0];
// Frames whose machine hash is kept at every frame end: the attract screens, the coin,
// the start, the type selection, the first moves, shots and the bomb.
constexpr int kHashedFrames = 1300;

enum class Forward { never, always, stretches };

// Whether frame k (1-based) is fast-forwarded: stretches alternate 400 fast-forwarded
// frames with 137 drawn ones, so drawn stretches start in every kind of scene.
bool forwarded(Forward f, int k) {
    if (f == Forward::never) return false;
    if (f == Forward::always) return true;
    return k % 537 < 400;
}

struct PinnedRun {
    Forward forward = Forward::never;
    int frames = 0;                        // frame ends so far
    uint64_t hash_at[kMarkCount] = {};
    uint64_t cycles_at[kMarkCount] = {};
    std::vector<uint64_t> picture;         // per frame: hash of the frame drawn, 0 if none
    std::vector<std::vector<int16_t>> sound;  // per frame: the samples pushed
    std::vector<uint32_t> pixels_1240;     // the whole picture of the bomb's frame
    std::vector<uint64_t> hash;            // per frame up to kHashedFrames: the machine's hash
    uint64_t one_step_passes = 0;          // work passed in one step during the run
};
PinnedRun* run;

int32_t frame_end(void*, const FrameDesc* desc) {
    PinnedRun& r = *run;
    ++r.frames;
    if (!forwarded(r.forward, r.frames)) {
        r.picture[r.frames] = fnv(kFnvStart, desc->pixels, (size_t)desc->height * desc->pitch);
        if (r.frames == 1240) {
            const uint32_t* px = static_cast<const uint32_t*>(desc->pixels);
            r.pixels_1240.assign(px, px + desc->width * desc->height);
        }
    }
    if (r.frames <= kHashedFrames) r.hash.push_back(vxm_state_hash());
    for (int i = 0; i < kMarkCount; ++i)
        if (kMarks[i] == r.frames) {
            r.hash_at[i] = vxm_state_hash();
            r.cycles_at[i] = vxm_cpu.cycles;
        }
    return r.frames >= kFrames ? 1 : 0;
}
void input_poll(void*, uint32_t out[2]) {
    out[0] = 0;
    for (const Held& h : kGame)
        if (h.first <= run->frames && run->frames <= h.last) out[0] |= h.bits;
    out[1] = 0;
}
void audio_push(void*, const int16_t* samples, int32_t n, int32_t, int32_t) {
    run->sound[run->frames + 1].assign(samples, samples + n);
}
// Asked before the frame end (frame frames + 1 is being served) and after it (the
// answer then is the host's for the next frame, as the frontend's is).
int32_t fast_forward(void*) { return forwarded(run->forward, run->frames + 1) ? 1 : 0; }
void pace(void*) {}
void log(void*, int32_t, const char*) {}

void play(PinnedRun* r, Forward f, bool stepped) {
    // A fresh EEPROM file for every run: a run that writes it must not start the next.
    static int runs = 0;
    vxm_set_nvram_dir(vxm_test_tmpdir("pinned-run-" + std::to_string(++runs)).c_str());
    // Without the enemy rows, whose objects every new enemy kind adds to.
    static const std::string rom = vxm_test_game_romset_without_enemy_rows();
    static const HostCallbacks host = {1, nullptr, frame_end, input_poll, audio_push,
                                       fast_forward, pace, log};
    r->forward = f;
    r->picture.assign(kFrames + 2, 0);
    r->sound.assign(kFrames + 2, {});
    run = r;
    // A run not asked to step runs as the program was started (scripts/no_shortcuts_compare.sh
    // runs them all stepped and holds them to the same pinned figures).
    vxm_test_set_no_shortcuts(stepped || vxm_no_shortcuts_at_start);
    const uint64_t passes = vxm_one_step_passes;
    const int32_t result = vxm_run(&host, rom.c_str());
    r->one_step_passes = vxm_one_step_passes - passes;
    vxm_test_set_no_shortcuts(vxm_no_shortcuts_at_start);
    run = nullptr;
    ASSERT_EQ(result, 0);
    ASSERT_EQ(r->frames, kFrames);
}

uint64_t all_pictures(const PinnedRun& r) {
    uint64_t h = kFnvStart;
    for (uint64_t p : r.picture) h = fnv(h, &p, sizeof p);
    return h;
}
uint64_t all_sound(const PinnedRun& r) {
    uint64_t h = kFnvStart;
    for (const auto& s : r.sound) {
        const uint64_t n = s.size();
        h = fnv(h, &n, sizeof n);
        h = fnv(h, s.data(), s.size() * sizeof(int16_t));
    }
    return h;
}

// Recorded from the program before the speed work, on the image as its volleys and
// tables stand; a change of the image that this run meets is pinned again from a
// build without the change under test. Pinned again with the random table of
// rc_random_tab64a holding 0-9 (from frame 1240 on: marks, pictures, sound), and again
// (the marks from frame 1240 on) with the image's muster kind moved to 0x84: its
// objects' records keep the kind byte; the run enters none of the routines that the
// build of the move adds. Pinned again (the marks and pictures; the cycles and the sound
// stayed) when the image's scroll offset words got the large-tile bit of layers 0 and 1,
// from a build whose adapter is the one of the earlier pins: the layers' control words
// and what they show changed, nothing of the game's course.
constexpr uint64_t kPinnedHash[kMarkCount] = {0x2ed64427f7970e38ull, 0xd89c48b8224aca2aull,
                                              0xb9ac2fd2be070e3bull, 0x39e250c5561c2be7ull,
                                              0x15dca5655177d2eaull, 0x762badc848a161e1ull};
constexpr uint64_t kPinnedCycles[kMarkCount] = {166809634ull, 278016010ull,  344739866ull,
                                                834048040ull, 1668096010ull, 2502144030ull};
constexpr uint64_t kPinnedPictures = 0xf6e9f0cd107033c9ull;
constexpr uint64_t kPinnedSound = 0x6d59d225e433f737ull;
constexpr uint64_t kPinnedBombFrame = 0xbcba375b4a0e7093ull;

// The machine hash and the cycle count of a run at every mark as in another.
void expect_same_marks(const PinnedRun& got, const PinnedRun& want) {
    for (int i = 0; i < kMarkCount; ++i) {
        EXPECT_EQ(got.hash_at[i], want.hash_at[i]) << "frame " << kMarks[i];
        EXPECT_EQ(got.cycles_at[i], want.cycles_at[i]) << "frame " << kMarks[i];
    }
}

const PinnedRun& drawn_run() {
    static PinnedRun r;
    if (r.frames == 0) play(&r, Forward::never, false);
    return r;
}

}  // namespace

TEST(PinnedRuns, TheDrawnGameKeepsItsMachinePicturesAndSound) {
    const PinnedRun& r = drawn_run();
    for (int i = 0; i < kMarkCount; ++i) {
        EXPECT_EQ(r.hash_at[i], kPinnedHash[i]) << "frame " << kMarks[i];
        EXPECT_EQ(r.cycles_at[i], kPinnedCycles[i]) << "frame " << kMarks[i];
    }
    EXPECT_EQ(all_pictures(r), kPinnedPictures);
    EXPECT_EQ(all_sound(r), kPinnedSound);
    ASSERT_EQ(r.pixels_1240.size(), 320u * 240u);
    EXPECT_EQ(fnv(kFnvStart, r.pixels_1240.data(), r.pixels_1240.size() * 4), kPinnedBombFrame);
}

TEST(PinnedRuns, FastForwardEndsInTheSameMachineAsDrawing) {
    const PinnedRun& drawn = drawn_run();
    PinnedRun ff;
    play(&ff, Forward::always, false);
    expect_same_marks(ff, drawn);
    for (int k = 1; k <= kFrames; ++k) ASSERT_TRUE(ff.sound[k].empty()) << "frame " << k;
}

TEST(PinnedRuns, FramesDrawnAfterFastForwardShowAndSoundAsAlways) {
    const PinnedRun& drawn = drawn_run();
    PinnedRun mixed;
    play(&mixed, Forward::stretches, false);
    expect_same_marks(mixed, drawn);
    int compared = 0;
    for (int k = 1; k <= kFrames; ++k) {
        if (forwarded(Forward::stretches, k)) {
            ASSERT_EQ(mixed.picture[k], 0u) << "frame " << k;
            continue;
        }
        ASSERT_EQ(mixed.picture[k], drawn.picture[k]) << "frame " << k;
        // The first frame drawn after fast-forward may start with one sample that the
        // skipped frame would have carried over; everything after it is as always.
        const std::vector<int16_t>& got = mixed.sound[k];
        const std::vector<int16_t>& want = drawn.sound[k];
        ASSERT_EQ(got.size(), want.size()) << "frame " << k;
        const size_t from = forwarded(Forward::stretches, k - 1) ? 1 : 0;
        for (size_t i = from; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << "frame " << k << " sample " << i;
        ++compared;
    }
    EXPECT_GT(compared, 2000);
}

// With every shortcut off nothing is passed in one step, and the machine is the same at
// every frame end of the first stretch and at every mark.
TEST(PinnedRuns, EveryShortcutOffRunsTheSameMachine) {
    const PinnedRun& drawn = drawn_run();
    PinnedRun stepped;
    play(&stepped, Forward::always, true);
    expect_same_marks(stepped, drawn);
    EXPECT_EQ(stepped.one_step_passes, 0u);
    if (vxm_no_shortcuts_at_start) {
        EXPECT_EQ(drawn.one_step_passes, 0u);   // VXM_NO_SHORTCUTS=1 read at start-up
    } else {
        EXPECT_GT(drawn.one_step_passes, 100000u);
    }
    ASSERT_EQ(stepped.hash.size(), (size_t)kHashedFrames);
    ASSERT_EQ(drawn.hash.size(), (size_t)kHashedFrames);
    for (int k = 0; k < kHashedFrames; ++k) ASSERT_EQ(stepped.hash[k], drawn.hash[k]) << "frame " << k + 1;
}
