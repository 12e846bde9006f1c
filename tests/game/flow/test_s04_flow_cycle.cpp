// The attract cycle as a whole, from the game-flow restart with no credits: slot 60 run
// pass by pass through states 0, 2, 13, 12, 14, 1 and 3 to the demo start, each state for
// its number of passes, every hand-over leaving the next state's pass counter at 0.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_sound.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlowRecord = 0x100F02;

// The board as the main loop leaves it between passes, with a real interrupt handler
// behind the frame ends of states 0 and 2.
void arrange() {
    vxm_rig_reset();
    vxm_snd_reset();
    vxm_rig.frame_limit = 20000;
    vxm_rig_w32(w_sprite_base, 0x400000);
    vxm_rig_w32(w_sprite_ptr, 0x400000);
    vxm_rig_w32(w_scroll_table, 0x00572A);
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(w_credits, 0);
    CPU.sr = 0x20;
    // The title's captions: message 1 alone.
    vxm_test_rom_poke_bytes(0x0576F0, {1, 0});
    vxm_test_rom_poke32(0x06C5FC, 0x0E0200);
    vxm_test_rom_poke_bytes(0x0E0200, {'A', '\\'});
    // The title animation's palette loads: one block each.
    for (uint32_t d : {0x06E76Eu, 0x06E776u, 0x06E77Eu, 0x06E786u, 0x06E78Eu}) {
        vxm_test_rom_poke32(d, 0x00010000);
        vxm_test_rom_poke32(d + 4, 0x0E0300);
    }
    // The sprite-grid scene's palette load: one block.
    vxm_test_rom_poke32(0x04BF56, 0x00010000);
    vxm_test_rom_poke32(0x04BF5A, 0x0E0300);
}

}  // namespace

TEST(FlowAttractCycle, RunsEveryStateForItsPassesFromTheRestartToTheDemo) {
    arrange();
    ASSERT_EQ(vxm_rig_call(0x00202E), 0);       // rc_game_flow_restart
    ASSERT_EQ(vxm_rig_r16(w_flow_state), 0u);
    ASSERT_EQ(vxm_rig_r16(w_task_records + 64 * 60), 0x803Cu);

    std::vector<std::pair<uint32_t, int>> runs;    // state, passes
    uint32_t state = vxm_rig_r16(w_flow_state);
    for (int n = 0; n < 3000 && state != 5; ++n) {
        vxm_rig_w32(w_sprite_ptr, 0x400000);
        vxm_rig_w16(w_frame_count, vxm_rig_r16(w_frame_count) + 1);
        ASSERT_EQ(vxm_rig_pass({60}), 0) << n;
        if (runs.empty() || runs.back().first != state) runs.push_back({state, 0});
        ++runs.back().second;
        const uint32_t next = vxm_rig_r16(w_flow_state);
        if (next != state) {
            SCOPED_TRACE(testing::Message() << state << " -> " << next);
            EXPECT_EQ(vxm_rig_r16(kFlowRecord + 2), 0u);
            if (state == 3) {
                EXPECT_EQ(vxm_rig_r16(kFlowRecord + 4), 0u);
            }
        }
        state = next;
    }
    const std::vector<std::pair<uint32_t, int>> expected = {
        {0, 1}, {2, 512}, {13, 114}, {12, 336}, {14, 1}, {1, 729}, {3, 1},
    };
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(state, 5u);
    EXPECT_EQ(vxm_rig_r8(w_flow_flags + 1) & 0x80, 0x80u);      // attract mode throughout
    EXPECT_EQ(CPU.a[7], 0x110000u);
}
