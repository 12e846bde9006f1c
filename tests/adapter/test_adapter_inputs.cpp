// Input words to the board's active-low latches, with the coin pulse: each case plays
// input words frame by frame and reads the latches that every frame left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/romset_builder.h"
#include "support/test_adapter_host.h"
#include "support/test_tmpdir.h"
#include "vxm_adapter.h"
#include "vxm_rc.h"

namespace {

// Put in place of the game's reset routine: it spends 990 cycles a turn and branches back to its
// own entry, so frames pass without any game code and the run lasts until the host stops it.
void loop_reset() {
    RC_LABEL(0x0052EA);
    RC_CYC(990);
    RC_BRA_BACK(0x0052EE, 0x0052EA);
}

std::vector<uint32_t> rep(uint32_t v, int n) { return std::vector<uint32_t>((size_t)n, v); }
// Joins the stretches in order, so element k of the result belongs to frame k + 1.
std::vector<uint32_t> cat(std::initializer_list<std::vector<uint32_t>> parts) {
    std::vector<uint32_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A pressed input reads as 0. Player 2's idle word has bit 11 low as well, so its expected words
// start from 0xF7FF: with bits 0-7 cleared that gives 0xF700.
constexpr uint32_t P1_IDLE = 0xFFFF, P2_IDLE = 0xF7FF;
constexpr uint32_t P1_COIN = 0xFEFF, P2_COIN = 0xF6FF;  // bit 8 low

struct InputCase {
    const char* name;
    // May be shorter than the latch lists: the frames after the last word are expected to read as
    // nothing pressed.
    std::vector<uint32_t> p1, p2;          // input words polled in frames 1, 2, ...
    // Both must have the same length, which is also the number of frames checked.
    std::vector<uint32_t> latch1, latch2;  // latch words set in frames 1, 2, ...
};

// The pulse counts from the press, not the release. Pressed in frame 1, let go in frame 3 and
// pressed again in frame 4, the coin bit stays low through frame 9: the second press starts the 6
// frames afresh instead of adding to those left.
const std::vector<InputCase>& input_cases() {
    static const std::vector<InputCase> cases = {
        {"coin held 10 frames: a 6-frame pulse", rep(INPUT_COIN, 10), {},
         cat({rep(P1_COIN, 6), rep(P1_IDLE, 6)}), rep(P2_IDLE, 12)},
        {"coin released and pressed again: a new pulse",
         cat({rep(INPUT_COIN, 3), rep(0, 6), rep(INPUT_COIN, 2)}), {},
         cat({rep(P1_COIN, 6), rep(P1_IDLE, 3), rep(P1_COIN, 6), rep(P1_IDLE, 1)}),
         rep(P2_IDLE, 16)},
        {"coin pressed again during a pulse: 6 frames from the new press",
         {INPUT_COIN, INPUT_COIN, 0, INPUT_COIN}, {},
         cat({rep(P1_COIN, 9), rep(P1_IDLE, 2)}), rep(P2_IDLE, 11)},
        {"player 2's coin pulses player 2's latch", {}, rep(INPUT_COIN, 2),
         rep(P1_IDLE, 8), cat({rep(P2_COIN, 6), rep(P2_IDLE, 2)})},
        {"service clears bit 9 for player 1 only", {INPUT_SERVICE}, {INPUT_SERVICE},
         {0xFDFF, P1_IDLE}, {P2_IDLE, P2_IDLE}},
        {"start and up on player 1", {INPUT_START | INPUT_UP}, {}, {0xFF7E}, {P2_IDLE}},
        {"directions and buttons 1-3 clear bits 0-6; buttons 4-8 do nothing",
         {0xFFF}, {0xFFF | INPUT_START}, {0xFF80}, {0xF700}},
        {"bits above the service bit are ignored; player 2 idle", {0xFFFF8000}, {0},
         {P1_IDLE}, {P2_IDLE}},
    };
    return cases;
}

class AdapterInputs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(vxm_test_romset_load_default(), 0);
        vxm_set_nvram_dir(vxm_test_tmpdir("inputs").c_str());
        vxm_set_start_blob(nullptr, 0);
        saved_reset = vxm_reset_routine;
        vxm_reset_routine = loop_reset;
    }
    void TearDown() override {
        vxm_reset_routine = saved_reset;
        // The host and its callbacks are locals of the test body, so no pointer to them may
        // outlast the test.
        vxm_host = nullptr;
    }
    VxmRoutineFn saved_reset = nullptr;
};

TEST_F(AdapterInputs, LatchWordsFollowTheInputs) {
    for (const InputCase& ic : input_cases()) {
        SCOPED_TRACE(ic.name);
        const size_t frames = ic.latch1.size();
        ASSERT_EQ(ic.latch2.size(), frames);
        // A new host for each case, so frame counts and recorded latches start empty.
        VxmTestHost host;
        host.p1_inputs = ic.p1;
        host.p2_inputs = ic.p2;
        host.stop_at = (int)frames + 1;  // frame k's latches are seen at the end of k + 1
        HostCallbacks cb = vxm_test_host_callbacks(&host);
        ASSERT_EQ(vxm_run(&cb, vxm_test_romset_default_path().c_str()), 0);
        // Fatal, because the loop below indexes up to this size.
        ASSERT_EQ(host.latch_at_end.size(), frames + 1);
        // Nothing pressed at run start.
        EXPECT_EQ(host.latch_at_end[0].first, P1_IDLE);
        // All cases share one SetUp, so this also shows that a run does not inherit the latches of
        // the case before, such as the 0xFF7E that start and up leave.
        EXPECT_EQ(host.latch_at_end[0].second, P2_IDLE);
        for (size_t k = 0; k < frames; ++k) {
            EXPECT_EQ(host.latch_at_end[k + 1].first, ic.latch1[k]) << "frame " << k + 1;
            EXPECT_EQ(host.latch_at_end[k + 1].second, ic.latch2[k]) << "frame " << k + 1;
        }
    }
}

}  // namespace
