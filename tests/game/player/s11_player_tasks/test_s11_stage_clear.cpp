// The player task's stage-clear flight, one pass of the player's slot a frame. The
// direction table sends every heading to direction 5 and the velocity tables give every
// direction below 8, at every speed, the (dx, dy) a case plants, so the flight's course
// can be followed by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// The movement routine. Tests count its entries to tell a frame that flies from one that has
// arrived, and read its return addresses to tell a call from a jump.
constexpr uint32_t MOVE = 0x05968A;
constexpr uint32_t POSE_CENTRE = 0x006CF8, POSE_CODE = 0x6A00;
// Deliberately not 0: the final stage's exit uses direction 0, so the direction byte shows which
// of the two flights ran.
constexpr uint32_t HEADING = 5;
// First of 45 records of 32 bytes, whose status words the first flight frame clears.
constexpr uint32_t CANCEL = 0x10C976;

// What differs between the two players: the task slot, the zero-based index stored in the task,
// the ship record and the y of the meeting point. The meeting point's x is 0x0A00 for both.
struct Player {
    int slot, index;
    uint32_t rec, meet_y;
};
Player player(int n) { return n == 1 ? Player{2, 0, 0x102C8C, 0x1400} : Player{3, 1, 0x102CCC, 0x2800}; }

// All 64 speeds share one velocity pair and all direction words are zero, so the planted step
// applies whatever speed the flight chooses. Values are stored times 16, as signed longs: -64
// becomes -1024.
void plant_velocity(int16_t dx, int16_t dy) {
    for (uint32_t s = 0; s < 64; ++s) vxm_test_rom_poke32(0x05AAFA + 4 * s, 0x0E0000);
    vxm_test_rom_poke32(0x0E0000, (uint32_t)((int32_t)dx * 16));
    vxm_test_rom_poke32(0x0E0004, (uint32_t)((int32_t)dy * 16));
    for (uint32_t d = 0; d < 256; ++d) vxm_test_rom_poke16(0x059740 + 2 * d, 0);
}

// A ship of variant 0 in the stage-clear flight (the defeat flag set) at (x, y), its
// first flight frame still to come.
void ready(const Player& p, uint32_t x, uint32_t y) {
    // The reset comes first, and the velocity is planted as zero. A test that wants movement must
    // call plant_velocity after ready, or its step would be overwritten.
    vxm_rig_reset();
    for (uint32_t i = 0; i < 128; ++i) vxm_test_rom_poke16(0x059AE8 + 2 * i, HEADING);
    vxm_test_rom_poke16(POSE_CENTRE, POSE_CODE);
    plant_velocity(0, 0);
    const uint32_t task = w_task_records + 64 * (uint32_t)p.slot;
    vxm_rig_w16(task, 0x8000 | (uint32_t)p.slot);
    vxm_rig_w8(task + 3, 1);
    vxm_rig_w8(task + 7, (uint32_t)p.index);
    vxm_rig_w16(p.rec, 0x8000);
    // A marker in the code word. The frame ending replaces it with a pose code, so finding 0x1234
    // afterwards means that the frame ending did not run.
    vxm_rig_w16(p.rec + 4, 0x1234);
    vxm_rig_w16(p.rec + 6, x);
    vxm_rig_w16(p.rec + 8, y);
    // A starting speed other than 16 and 0x30, the two values the flight sets, so a check on this
    // byte cannot pass by accident.
    vxm_rig_w8(p.rec + 26, 5);
    vxm_rig_w8(w_flow_flags, 0x01);
    vxm_rig_trace_entries(true);
}
int frame(const Player& p) { return vxm_rig_pass({p.slot}); }

TEST(PlayerStageClear, TheFirstFrameStopsTheBombAndSetsTheShipUp) {
    for (int n = 1; n <= 2; ++n) {
        for (uint32_t scroll_reset = 0; scroll_reset < 2; ++scroll_reset) {
            SCOPED_TRACE(testing::Message() << "player " << n << " scroll reset " << scroll_reset);
            const Player p = player(n);
            ready(p, 0x0A00, p.meet_y);                  // at the meeting point: no movement
            for (uint32_t i = 0; i < 45; ++i) {
                vxm_rig_w16(CANCEL + 32 * i, 0x8001);
                vxm_rig_w16(CANCEL + 32 * i + 2, 0x1234);
            }
            // The word just past the last record; it must survive, which fixes the number of
            // records cleared at 45.
            vxm_rig_w16(CANCEL + 32 * 45, 0x5555);
            vxm_rig_w16(p.rec, 0x98C1);                  // hit and burst bits, special-bomb marks
            vxm_rig_w16(p.rec + 24, 3);
            vxm_rig_w16(p.rec + 28, 2);
            vxm_rig_w16(p.rec + 42, 0x1234);
            vxm_rig_w32(p.rec + 52, 0x12345678);
            vxm_rig_w8(w_mode_bits + 1, scroll_reset ? 0x40 : 0);
            vxm_rig_w16(w_view_request, 0x0321);
            ASSERT_EQ(frame(p), 0);
            // Only the status word of each record is cleared. The word after it keeps its value,
            // so the records are switched off and not wiped.
            for (uint32_t i = 0; i < 45; ++i) {
                EXPECT_EQ(vxm_rig_r16(CANCEL + 32 * i), 0u);
                EXPECT_EQ(vxm_rig_r16(CANCEL + 32 * i + 2), 0x1234u);
            }
            EXPECT_EQ(vxm_rig_r16(CANCEL + 32 * 45), 0x5555u);
            // The high byte goes from 0x98 to 0x88, losing the 0x10 bit and keeping the others,
            // while the low byte goes from 0xC1 to 0x05.
            EXPECT_EQ(vxm_rig_r16(p.rec), 0x8805u);
            EXPECT_EQ(vxm_rig_r8(p.rec + 62), 1u);
            EXPECT_EQ(vxm_rig_r16(p.rec + 42), 0u);
            // Only the high word of this long is cleared; the low word 0x5678 stays.
            EXPECT_EQ(vxm_rig_r32(p.rec + 52), 0x00005678u);
            EXPECT_EQ(vxm_rig_r8(p.rec + 2), n == 1 ? 2u : 5u);
            // This word counts down once per frame, 3 to 2 here and 2 to 1 in the second frame, so
            // it is not part of the one-time setup.
            EXPECT_EQ(vxm_rig_r16(p.rec + 24), 2u);
            EXPECT_EQ(vxm_rig_r8(p.rec + 26), 16u);
            // The pending request is dropped only when bit 0x40 of the second mode byte is set.
            EXPECT_EQ(vxm_rig_r16(w_view_request), scroll_reset ? 0u : 0x0321u);
            EXPECT_EQ(vxm_rig_r16(p.rec + 4), POSE_CODE + 40u);  // the frame ending (variant 2)

            // Later frames leave all that alone, but clear the hit bit again.
            vxm_rig_w16(CANCEL, 0x8001);
            // Each planted value differs from what the first frame writes there, so a setup that
            // ran a second time would be caught in every field.
            vxm_rig_w8(p.rec + 62, 9);
            vxm_rig_w16(p.rec + 42, 0x0777);
            vxm_rig_w8(p.rec + 2, 0x33);
            vxm_rig_w8(p.rec, 0x98);
            vxm_rig_w16(w_view_request, 0x0321);
            ASSERT_EQ(frame(p), 0);
            EXPECT_EQ(vxm_rig_r16(CANCEL), 0x8001u);
            EXPECT_EQ(vxm_rig_r8(p.rec + 62), 9u);
            EXPECT_EQ(vxm_rig_r16(p.rec + 42), 0x0777u);
            EXPECT_EQ(vxm_rig_r8(p.rec + 2), 0x33u);
            EXPECT_EQ(vxm_rig_r8(p.rec), 0x88u);
            EXPECT_EQ(vxm_rig_r16(p.rec + 24), 1u);
            EXPECT_EQ(vxm_rig_r16(w_view_request), 0x0321u);
        }
    }
}

// The ship covers 64 units a frame from 0x0B00 towards 0x0A00. A distance of exactly 192 does not
// count as arrived, so the second frame still moves it, to 0x0A80. The last two frames leave it
// there.
TEST(PlayerStageClear, AShipFliesToWithin192OfItsMeetingPointAndStops) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const Player p = player(n);
        ready(p, 0x0B00, p.meet_y);
        plant_velocity(-64, 0);
        // 256 away, then 192: both still to fly; 128: there.
        const uint32_t xs[] = {0x0AC0, 0x0A80, 0x0A80, 0x0A80};
        for (uint32_t x : xs) {
            // The marker is planted again before each frame; otherwise the pose code left by the
            // first frame would satisfy the check in all later ones.
            vxm_rig_w16(p.rec + 4, 0x1234);
            ASSERT_EQ(frame(p), 0);
            EXPECT_EQ(vxm_rig_r16(p.rec + 6), x);
            EXPECT_EQ(vxm_rig_r16(p.rec + 8), p.meet_y);
            EXPECT_EQ(vxm_rig_r8(p.rec + 26), 16u);
            EXPECT_EQ(vxm_rig_r16(p.rec + 4), POSE_CODE);      // every frame ends in the frame ending
        }
        EXPECT_EQ(vxm_rig_r8(p.rec + 27), HEADING);
        // Four frames but two entries: once the ship is close enough, the movement routine is not
        // entered at all.
        EXPECT_EQ(vxm_rig_entry_calls(MOVE), 2);
    }
}

TEST(PlayerStageClear, OnTheFinalStageTheShipFliesOutWithoutTheFrameEnding) {
    struct Case {
        uint32_t stage, bullet_set;
        bool final_stage;
    };
    // Which stage is final depends on the bullet set: stage 5 with set 0, stage 6 with set 1. The
    // two crossed pairs must fly the ordinary approach.
    const Case cases[] = {{5, 0, true}, {6, 1, true}, {6, 0, false}, {5, 1, false}};
    for (int n = 1; n <= 2; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << n << " stage " << c.stage << " set " << c.bullet_set);
            const Player p = player(n);
            ready(p, 0x5A00, p.meet_y);
            plant_velocity(0x100, 0);
            vxm_rig_w16(w_stage, c.stage);
            vxm_rig_w16(w_bullet_set, c.bullet_set);
            if (c.final_stage) {
                // Out at 0x5C00 after two moves in direction 0 at 0x30, each the frame's end.
                const uint32_t xs[] = {0x5B00, 0x5C00, 0x5C00};
                for (int f = 0; f < 3; ++f) {
                    SCOPED_TRACE(f);
                    ASSERT_EQ(frame(p), 0);
                    EXPECT_EQ(vxm_rig_r16(p.rec + 6), xs[f]);
                    // The exit runs at speed 0x30 until x reaches 0x5C00. On the third frame the
                    // ship no longer moves, its speed is back at 16 and the frame ending runs
                    // again, so the pose code replaces the marker.
                    EXPECT_EQ(vxm_rig_r8(p.rec + 26), f < 2 ? 0x30u : 16u);
                    EXPECT_EQ(vxm_rig_r8(p.rec + 27), 0u);
                    EXPECT_EQ(vxm_rig_r16(p.rec + 4), f < 2 ? 0x1234u : POSE_CODE);
                }
                // Entered by a jump: the only return address is the main loop's.
                EXPECT_EQ(vxm_rig_returns_of(MOVE), (std::vector<uint32_t>{0x000ACC, 0x000ACC}));
            } else {
                // On an ordinary stage one frame moves the ship in the table's direction and still
                // reaches the frame ending. Its movement is a real call, so the return address is
                // not the main loop's.
                ASSERT_EQ(frame(p), 0);
                EXPECT_EQ(vxm_rig_r16(p.rec + 6), 0x5B00u);
                EXPECT_EQ(vxm_rig_r8(p.rec + 26), 16u);
                EXPECT_EQ(vxm_rig_r8(p.rec + 27), HEADING);
                EXPECT_EQ(vxm_rig_r16(p.rec + 4), POSE_CODE);
                // An ASSERT, because the next line indexes the list and must not run on an empty
                // one.
                ASSERT_EQ(vxm_rig_returns_of(MOVE).size(), 1u);
                EXPECT_NE(vxm_rig_returns_of(MOVE)[0], 0x000ACCu);
            }
        }
    }
}

TEST(PlayerStageClear, NothingMovesWhileMotionIsFrozen) {
    // Stage 0 covers the approach and stage 5, with bullet set 0, the exit, so both flights are
    // checked under the freeze.
    const uint32_t stages[] = {0, 5};
    for (int n = 1; n <= 2; ++n) {
        for (uint32_t stage : stages) {
            SCOPED_TRACE(testing::Message() << "player " << n << " stage " << stage);
            const Player p = player(n);
            ready(p, 0x5A00, p.meet_y);
            plant_velocity(0x100, 0x40);
            vxm_rig_w16(w_stage, stage);
            vxm_rig_w16(w_motion_freeze, 1);
            for (int f = 0; f < 3; ++f) ASSERT_EQ(frame(p), 0);
            EXPECT_EQ(vxm_rig_r32(p.rec + 6), 0x5A000000u | p.meet_y);
            // The movement routine is still entered on each of the three frames. The freeze
            // therefore takes effect after that entry and not by skipping the flight step.
            EXPECT_EQ(vxm_rig_entry_calls(MOVE), 3);
        }
    }
}

}  // namespace
