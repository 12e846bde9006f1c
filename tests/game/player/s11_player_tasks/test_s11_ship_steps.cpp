// The normal-play steps of the player task: movement, bomb and fire (with the hit check
// in front of them), one pass of the player's slot a frame. The stick table sends every
// held combination in direction 0, and the velocity tables give direction 0 the (dx, dy)
// a case plants, so the edges are tested with known movements.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// The index is the ship's variant, the word at record +28. A test for variant 2 looks for an entry
// at WEAPONS[2], while weapon_entries() adds up all three.
constexpr uint32_t WEAPONS[3] = {0x0069BC, 0x0069C0, 0x0069C4};
constexpr uint32_t SOUND_STOP = 0x06D782, SOUND_START = 0x06D8BE, CANCEL_ALL = 0x0595B8;
// Indexed by player number minus 1. For player n, POOL_RESET[n - 1] is the ship's own routine and
// POOL_RESET[2 - n] the other player's, so both can be checked from one n.
constexpr uint32_t POOL_RESET[2] = {0x007606, 0x00764A};
// The bomb record at BOMB is shared by both players. Its first word is nonzero while the record is
// taken, and bit 0x80 in it tells player 2's bomb from player 1's.
constexpr uint32_t BOMB = 0x10C976, BOMB_COUNTER = 0x100E2E, SLOT1_EDGE = 0x100080;
// ready() plants POSE_CODE at POSE_CENTRE, and the frame ending brings it to record +4. Finding it
// there, or POSE_CODE + 40 after a bomb, proves that the frame ending ran.
constexpr uint32_t POSE_CENTRE = 0x006CF8, POSE_CODE = 0x6A00;

// The addresses that differ between the two players, so that one test body can serve both. In
// controls the high byte holds the buttons held and the low byte those newly pressed; live is the
// raw byte from which the frame works them out.
struct Player {
    int slot, index;
    uint32_t rec, other, live, controls, dx_word, rate, tally_word, tally_flag, bomb_word, sub_word;
};
// The two rows mirror each other: rec of one player is other of the second. Any n but 1 gives
// player 2, and the tests pass 1 or 2.
Player player(int n) {
    if (n == 1) return {2, 0, 0x102C8C, 0x102CCC, 0x10128F, 0x104AEC, 0x10E87C, 0x101924, 0x1017D0, 0x10161A, 0x103FF8, 0x102D44};
    return {3, 1, 0x102CCC, 0x102C8C, 0x101291, 0x104AEE, 0x10E87E, 0x10192E, 0x1017FA, 0x10161C, 0x103FFA, 0x102D84};
}

// Direction 0 moves by (dx, dy) at every speed and through every offset entry.
void plant_velocity(int16_t dx, int16_t dy) {
    // All eight speeds get the same pair in all 0x100 entries, so the movement does not depend on
    // which speed or entry the step picks. A bomb that raises the speed from 1 to 7 still moves
    // the ship by the planted amount.
    for (uint32_t s = 0; s < 8; ++s) {
        const uint32_t block = 0x0E0000 + 0x800 * s;
        vxm_test_rom_poke32(0x05AAFA + 4 * s, block);
        for (uint32_t i = 0; i < 0x100; ++i) {
            // The table holds sixteenths of a position unit: a dx of 64 is planted as 0x400 and
            // moves the ship by 64. The product is taken as a signed 32-bit value first, so that
            // -64 becomes 0xFFFFFC00 and keeps its sign.
            vxm_test_rom_poke32(block + 8 * i, (uint32_t)((int32_t)dx * 16));
            vxm_test_rom_poke32(block + 8 * i + 4, (uint32_t)((int32_t)dy * 16));
        }
    }
    for (uint32_t d = 0; d < 256; ++d) vxm_test_rom_poke16(0x059740 + 2 * d, 0);
}

// A ship in normal play from its second frame on: present, at (0x2000, 0x2000), speed
// 1, no safe time, no bombs to use (the trigger count 0).
void ready(const Player& p) {
    // The common start of the tests. It writes the status, place and speed and plants a zero
    // velocity, so a test has to set its own values after this call or they are overwritten.
    vxm_rig_reset();
    // Entry 0 is the stick at rest. Its 0x80 means no direction and turns up in record +27; the
    // other 15 combinations give direction 0, which is the one plant_velocity() controls.
    vxm_test_rom_poke8(0x00627E, 0x80);
    for (uint32_t i = 1; i < 16; ++i) vxm_test_rom_poke8(0x00627E + i, 0x00);
    for (uint32_t i = 0; i < 24; ++i) vxm_test_rom_poke16(0x00628E + 2 * i, 0x100 + i);
    vxm_test_rom_poke16(POSE_CENTRE, POSE_CODE);
    plant_velocity(0, 0);
    const uint32_t task = w_task_records + 64 * (uint32_t)p.slot;
    // The task's first word marks the slot as in use and carries its number. Byte +3 set to 1
    // skips the task's first-frame set-up, and byte +7 says which player it serves.
    vxm_rig_w16(task, 0x8000 | (uint32_t)p.slot);
    vxm_rig_w8(task + 3, 1);
    vxm_rig_w8(task + 7, (uint32_t)p.index);
    vxm_rig_w16(p.rec, 0x8000);
    vxm_rig_w16(p.rec + 6, 0x2000);
    vxm_rig_w16(p.rec + 8, 0x2000);
    vxm_rig_w8(p.rec + 26, 1);
    vxm_rig_w32(w_sprite_base, 0x404000);
    vxm_rig_w32(w_sprite_ptr, 0x404000);
    // The weapon programs read their shot count and templates from an empty ROM area.
    vxm_rig_w32(w_p1_shot_count_ptr, 0x0F0000);
    vxm_rig_w32(w_p2_shot_count_ptr, 0x0F0000);
    // These 30 longwords follow the three weapon entry points directly. All are pointed at the
    // same empty area, so whichever weapon program is entered finds no templates there.
    for (uint32_t a = 0x0069C8; a < 0x006A40; a += 4) vxm_test_rom_poke32(a, 0x0F0000);
    // Turned on last, so the log starts with the test's first frame. It is not restarted between
    // frames, so entry counts add up over a test with several of them.
    vxm_rig_trace_entries(true);
}

// One frame with the stick and buttons at `level` (the live byte).
int frame(const Player& p, uint32_t level) {
    // Has to be written before the pass, which reads it. A button counts as pressed only if the
    // frame before did not hold it, so two calls with B1 give one press and then a hold.
    vxm_rig_w8(p.live, level);
    return vxm_rig_pass({p.slot});
}

int weapon_entries() { return vxm_rig_entry_calls(WEAPONS[0]) + vxm_rig_entry_calls(WEAPONS[1]) + vxm_rig_entry_calls(WEAPONS[2]); }

// The pointers aim into the entry log itself, so they are to be used before another frame adds to
// the log.
std::vector<const VxmRigCall*> entries(uint32_t address) {
    std::vector<const VxmRigCall*> out;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == address) out.push_back(&c);
    return out;
}

// Bits of the live byte, which are combined with |. UP and DOWN go with the upper and lower x
// edge, LEFT and RIGHT with the lower and upper y edge. B1 fires, B2 starts the bomb and B3 is the
// auto-fire button.
constexpr uint32_t UP = 1, DOWN = 2, LEFT = 4, RIGHT = 8, B1 = 0x10, B2 = 0x20, B3 = 0x40;

TEST(ShipHitCheck, TheSafeTimeDropsHitsAndCountsDown) {
    struct Case {
        uint32_t safe, status0;
        bool death;
        uint32_t want_safe;
    };
    // Status bit 0x10 is the hit. With safe time 5 the hit is dropped and 4 is left; 0xFF is a
    // safe time that does not run down; at 0 the hit brings the death start.
    const Case cases[] = {
        {5, 0x90, false, 4}, {1, 0x90, false, 0}, {0xFF, 0x90, false, 0xFF},
        {0, 0x80, false, 0}, {0, 0x90, true, 0},
    };
    for (int n = 1; n <= 2; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << n << " safe " << c.safe << " status " << c.status0);
            const Player p = player(n);
            ready(p);
            vxm_rig_w8(p.rec, c.status0);
            vxm_rig_w8(p.rec + 62, c.safe);
            if (c.death) {
                // The death start instead of the movement: the ship is down.
                EXPECT_EQ(frame(p, 0), 0);
                // The input routines are entered from the movement step, so no entry to either of
                // them shows that the step was skipped.
                EXPECT_EQ(vxm_rig_entry_calls(0x05729C) + vxm_rig_entry_calls(0x0572B6), 0);
                EXPECT_EQ(vxm_rig_r16(p.rec), 0x0100u);
            } else {
                EXPECT_EQ(frame(p, 0), 0);
                EXPECT_EQ(vxm_rig_entry_calls(0x05729C) + vxm_rig_entry_calls(0x0572B6), 1);  // movement ran
            }
            // Holds in both branches: the hit bit is cleared whether the safe time dropped the hit
            // or the death start used it up. Left set, it would count again in the next frame.
            EXPECT_EQ(vxm_rig_r8(p.rec) & 0x10, 0u);
            EXPECT_EQ(vxm_rig_r8(p.rec + 62), c.want_safe);
        }
    }
}

TEST(ShipMovement, NoStickKeepsThePlaceAndLevelsTheBank) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const Player p = player(n);
        ready(p);
        // A nonzero velocity is planted on purpose: with the stick at rest it must not be applied,
        // which a velocity of 0 could not show.
        plant_velocity(64, 64);
        vxm_rig_w16(p.rec + 24, 3);
        vxm_rig_w16(p.rec + 48, 0x0055);
        vxm_rig_w16(p.dx_word, 0x1234);
        ASSERT_EQ(frame(p, 0), 0);
        EXPECT_EQ(vxm_rig_r16(p.rec + 6), 0x2000u);
        EXPECT_EQ(vxm_rig_r16(p.rec + 8), 0x2000u);
        EXPECT_EQ(vxm_rig_r16(p.rec + 24), 2u);
        // The word is started at 0x1234 to show that a frame at rest writes 0 to it. Record +48 is
        // different: it keeps its old value here and changes only when the ship is steered.
        EXPECT_EQ(vxm_rig_r16(p.dx_word), 0u);
        EXPECT_EQ(vxm_rig_r16(p.rec + 48), 0x0055u);
        EXPECT_EQ(vxm_rig_r8(p.rec + 27), 0x80u);
        EXPECT_EQ(vxm_rig_r16(p.rec + 4), POSE_CODE);      // the frame ending ran
    }
}

TEST(ShipMovement, EachEdgeHoldsOnlyWhileItsControlIsHeld) {
    struct Case {
        uint32_t level, x, y;
        int16_t dx, dy;
        uint32_t want_x, want_y, want_m;
    };
    // In the first row 0x44F0 + 64 would be 0x4530, but with UP held the ship stops at 0x4500 and
    // the x word gets the 16 really moved. In the second, with DOWN held, the same movement passes
    // the edge and the word gets all 64.
    const Case cases[] = {
        {UP, 0x44F0, 0x2000, 64, 0, 0x4500, 0x2000, 16},
        {DOWN, 0x44F0, 0x2000, 64, 0, 0x4530, 0x2000, 64},
        {DOWN, 0x0790, 0x2000, -64, 0, 0x0780, 0x2000, 0xFFF0},
        {UP, 0x0790, 0x2000, -64, 0, 0x0750, 0x2000, 0xFFC0},
        {LEFT, 0x2000, 0x03A0, 0, -64, 0x2000, 0x0380, 0},
        {RIGHT, 0x2000, 0x03A0, 0, -64, 0x2000, 0x0360, 0},
        {RIGHT, 0x2000, 0x3870, 0, 64, 0x2000, 0x3880, 0},
        {LEFT, 0x2000, 0x3870, 0, 64, 0x2000, 0x38B0, 0},
        {UP | LEFT, 0x44F0, 0x03A0, 64, -64, 0x4500, 0x0380, 16},
    };
    for (int n = 1; n <= 2; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << n << " level " << c.level << " x " << std::hex << c.x);
            const Player p = player(n);
            ready(p);
            plant_velocity(c.dx, c.dy);
            vxm_rig_w16(p.rec + 6, c.x);
            vxm_rig_w16(p.rec + 8, c.y);
            ASSERT_EQ(frame(p, c.level), 0);
            EXPECT_EQ(vxm_rig_r16(p.rec + 6), c.want_x);
            EXPECT_EQ(vxm_rig_r16(p.rec + 8), c.want_y);
            EXPECT_EQ(vxm_rig_r16(p.dx_word), c.want_m);
            // Record +48 takes the y velocity before the edge test. From 0x03A0 with dy -64 and
            // LEFT held the ship stops at 0x0380, 32 further on, yet the word still reads -64.
            EXPECT_EQ(vxm_rig_r16(p.rec + 48), (uint32_t)(uint16_t)c.dy);
        }
    }
}

TEST(ShipMovement, AHeldYEdgeEndsTheFollowModeWhileSlotOneAsksForIt) {
    for (uint32_t asks = 0; asks < 2; ++asks) {
        const Player p = player(1);
        ready(p);
        // From 0x0390 a step of -64 would lead to 0x0350, so LEFT is sure to meet the edge at
        // 0x0380 in both runs. The word at SLOT1_EDGE is then the only difference between them.
        plant_velocity(0, -64);
        vxm_rig_w16(p.rec + 8, 0x0390);
        vxm_rig_w16(SLOT1_EDGE, asks);
        vxm_rig_w16(w_scroll_follow_mode, 1);
        ASSERT_EQ(frame(p, LEFT), 0);
        EXPECT_EQ(vxm_rig_r16(p.rec + 8), 0x0380u);
        // The follow routine runs after the edge test and clears nothing itself in mode 1.
        EXPECT_EQ(vxm_rig_r16(w_scroll_follow_mode), asks ? 0u : 1u);
    }
}

TEST(ShipMovement, TheBankLeansEightFramesAndComesBackInEight) {
    const Player p = player(2);
    ready(p);
    // The ship starts on the lower y edge with no velocity, so the bank is seen to follow the
    // stick and not the distance moved.
    vxm_rig_w16(p.rec + 8, 0x0380);
    std::vector<uint32_t> tilts;
    for (int f = 0; f < 10; ++f) {
        ASSERT_EQ(frame(p, LEFT), 0);
        tilts.push_back(vxm_rig_r16(p.rec + 24));
        EXPECT_EQ(vxm_rig_r16(p.rec + 8), 0x0380u);
    }
    for (int f = 0; f < 9; ++f) {
        ASSERT_EQ(frame(p, 0), 0);
        tilts.push_back(vxm_rig_r16(p.rec + 24));
    }
    // Ten frames held give -1 down to -8, and -8 stays for the last two. Nine frames released give
    // -7 up to 0, and the ninth shows that the bank stops at level.
    const std::vector<uint32_t> want = {0xFFFF, 0xFFFE, 0xFFFD, 0xFFFC, 0xFFFB, 0xFFFA, 0xFFF9, 0xFFF8, 0xFFF8, 0xFFF8,
                                        0xFFF9, 0xFFFA, 0xFFFB, 0xFFFC, 0xFFFD, 0xFFFE, 0xFFFF, 0, 0};
    EXPECT_EQ(tilts, want);
}

TEST(ShipMovement, BarredShotsDropTheButtonsAndHoldTheSafeTime) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const Player p = player(n);
        ready(p);
        // A trigger count of 3 and two bombs would allow a bomb, so the 2 left at the end shows
        // that the press of B2 was dropped and not refused for want of a condition.
        vxm_rig_w16(w_bg_counter, 3);
        vxm_rig_w8(p.rec + 36, 2);
        vxm_rig_w8(w_event_flags, 0x40);
        ASSERT_EQ(frame(p, B1 | B2 | B3 | UP), 0);
        // UP is still there, both as held and as newly pressed: the three buttons are masked out
        // of the two bytes, the stick is not.
        EXPECT_EQ(vxm_rig_r16(p.controls), 0x0101u);
        EXPECT_EQ(vxm_rig_r8(p.rec + 62), 0xFFu);
        EXPECT_EQ(weapon_entries(), 0);
        EXPECT_EQ(vxm_rig_r8(p.rec + 36), 2u);
    }
}

TEST(ShipMovement, TheSpecialBombShakesAndPushesTheShip) {
    const Player p = player(1);
    ready(p);
    vxm_rig_w8(p.rec + 1, 0x80);
    vxm_rig_w8(p.rec + 61, 46);
    vxm_rig_w16(p.rec + 12, 0x8000);
    uint32_t off = 0x8000;
    // The counter at record +61 falls by 2 a frame, and the offset falls by 0x100 plus half the
    // counter. The first frame takes 0x100 + 23 from 0x8000, which leaves 0x7EE9; after 23 frames
    // the counter is 0 and the offset rests.
    for (uint32_t i = 46; i >= 2; i -= 2) {
        ASSERT_EQ(frame(p, 0), 0);
        off -= 0x100 + i / 2;
        EXPECT_EQ(vxm_rig_r16(p.rec + 12), off) << i;
        EXPECT_EQ(vxm_rig_r8(p.rec + 61), i - 2);
    }
    ASSERT_EQ(frame(p, 0), 0);
    EXPECT_EQ(vxm_rig_r16(p.rec + 12), off);
    EXPECT_EQ(vxm_rig_r16(p.rec + 6), 0x2000u);

    // The push, 72 a frame, and the lower x edge whatever the stick.
    vxm_rig_w16(w_cancel_blocker, 1);
    ASSERT_EQ(frame(p, 0), 0);
    EXPECT_EQ(vxm_rig_r16(p.rec + 6), 0x2000u - 72);
    EXPECT_EQ(vxm_rig_r16(p.dx_word), (uint32_t)(uint16_t)-72);
    // 0x07A0 less 72 would be 0x0758. The ship stops at 0x0780 although DOWN is not held, unlike
    // in normal movement, and the x word gets the -32 really moved.
    vxm_rig_w16(p.rec + 6, 0x07A0);
    ASSERT_EQ(frame(p, 0), 0);
    EXPECT_EQ(vxm_rig_r16(p.rec + 6), 0x0780u);
    EXPECT_EQ(vxm_rig_r16(p.dx_word), (uint32_t)(uint16_t)-32);
}

TEST(ShipMovement, AutoFirePressesButtonOneOnOddFramesOnly) {
    struct Case {
        uint32_t option, status0, frame_count, level, pressed_before;
        bool want;
    };
    // Auto-fire puts its own press in place of the real one: set on odd frames, cleared on even
    // ones. Status bit 0x02 leaves the button alone, so there a real press on an even frame does
    // fire.
    const Case cases[] = {
        {0x04, 0, 1, B3, 0, true},          // odd: pressed
        {0x04, 0, 2, B3 | B1, B1, false},   // even: a real press dropped
        {0x04, 0, 3, B3 | B1, 0, true},
        {0x04, 0, 4, B3, 0, false},
        {0x04, 0x02, 1, B3, 0, false},      // the status bit stops it
        {0x04, 0x02, 2, B3 | B1, B1, true},
        {0x00, 0, 1, B3, 0, false},         // no option
        {0x04, 0, 1, 0, 0, false},          // no button 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame_count << " status " << c.status0);
        const Player p = player(1);
        ready(p);
        vxm_rig_w8(w_option_flags, c.option);
        vxm_rig_w8(p.rec, 0x80 | c.status0);
        vxm_rig_w16(w_frame_count, c.frame_count);
        // Plants the buttons held in the frame before. The bits in pressed_before are left out of
        // that byte, so they count as new presses now: level B3 | B1 with B1 left out is a fresh
        // press of button 1, and with 0 it is a button held all along.
        vxm_rig_w8(p.controls, c.level & ~c.pressed_before);
        ASSERT_EQ(frame(p, c.level), 0);
        EXPECT_EQ((vxm_rig_r8(p.controls + 1) & B1) != 0, c.want);
        EXPECT_EQ(weapon_entries(), c.want ? 1 : 0);
    }
}

TEST(ShipFire, APressFiresAndArmsABurstOfShotsTwoFramesApart) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const Player p = player(n);
        ready(p);
        // level_a 4 adds 4 to burst_base 0; at this level a full shot list cancels no burst.
        vxm_rig_w16(p.rec + 32, 0x0004);
        vxm_rig_w8(p.rec + 45, 0);
        struct Step {
            uint32_t level;
            int shots;
            uint32_t wait, left, burst_bit;
        };
        // shots is the running total. The press loads a wait of 2 and 4 burst shots; two frames
        // later the wait runs out, a burst shot sets status bit 0x08, the wait is 2 again and 3
        // are left. A press in the frame after a burst shot fires nothing at once but fills the
        // count back to 4.
        const Step steps[] = {
            {B1, 1, 2, 4, 0},      // the press fires
            {0, 1, 1, 4, 0},       // the burst counts down
            {0, 2, 2, 3, 0x08},    // the first burst shot
            {B1, 2, 1, 4, 0},      // a press right after a burst shot: re-armed, a frame later
            {B1, 3, 2, 3, 0x08},   // held: the next burst shot
        };
        for (const Step& s : steps) {
            ASSERT_EQ(frame(p, s.level), 0);
            EXPECT_EQ(weapon_entries(), s.shots);
            EXPECT_EQ(vxm_rig_r8(p.rec + 42), s.wait);
            EXPECT_EQ(vxm_rig_r8(p.rec + 43), s.left);
            EXPECT_EQ(vxm_rig_r8(p.rec) & 0x08, s.burst_bit);
        }
    }
}

TEST(ShipFire, TheWaitByModeAndLevelAndTheVariantsProgram) {
    struct Case {
        uint32_t mode, level_a, variant, special;
        int shots;
        uint32_t want_wait;
    };
    // The wait is 2 in mode 0 and, in mode 1, at level 4. In mode 1 at levels 0 and 3 it is the 5
    // planted at record +44.
    const Case cases[] = {
        {0, 3, 0, 0, 1, 2}, {1, 3, 1, 0, 1, 5}, {1, 4, 2, 0, 1, 2}, {1, 0, 2, 0, 1, 5},
        {0, 0, 1, 1, 0, 0},   // the special mode never fires
    };
    for (int n = 1; n <= 2; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << n << " mode " << c.mode << " level " << c.level_a);
            const Player p = player(n);
            ready(p);
            vxm_rig_w16(p.rec + 28, c.variant);
            vxm_rig_w16(p.rec + 30, c.mode);
            vxm_rig_w16(p.rec + 32, c.level_a);
            vxm_rig_w8(p.rec + 44, 5);
            vxm_rig_w8(p.rec + 63, c.special);
            ASSERT_EQ(frame(p, B1), 0);
            EXPECT_EQ(weapon_entries(), c.shots);
            EXPECT_EQ(vxm_rig_r8(p.rec + 42), c.want_wait);
            if (!c.shots) continue;
            // Entered by a jump: no return address on the stack beyond the task's own.
            const auto task = entries(0x00043A + 8 * (uint32_t)p.slot);   // the slot's table entry
            const auto weapon = entries(WEAPONS[c.variant]);
            ASSERT_EQ(task.size(), 1u);
            ASSERT_EQ(weapon.size(), 1u);
            // Equal stack pointers show that nothing was pushed between the start of the task and
            // the weapon program, so the program's return ends the task's turn and no player code
            // runs after it.
            EXPECT_EQ(weapon[0]->a[7], task[0]->a[7]);
            // The variant times 4, the offset of its longword in a table.
            EXPECT_EQ(weapon[0]->d[0] & 0xFFFF, 4 * c.variant);
        }
    }
}

// The bomb's words for a ship with 1 bomb at (0x2345, 0x1234), the trigger count 3.
void armed(const Player& p, uint32_t variant, uint32_t special) {
    ready(p);
    vxm_rig_w16(w_bg_counter, 3);
    vxm_rig_w8(p.rec + 36, 1);
    vxm_rig_w16(p.rec + 6, 0x2345);
    vxm_rig_w16(p.rec + 8, 0x1234);
    vxm_rig_w16(p.rec + 28, variant);
    vxm_rig_w8(p.rec + 63, special);
    // This word and the bomb counter start at nonzero marks, so a test can tell that the bomb
    // start cleared them.
    vxm_rig_w16(BOMB + 4, 0xFFFF);
    vxm_rig_w16(BOMB_COUNTER, 0x7777);
    for (uint32_t v = 0; v < 3; ++v) {
        // Each longword is a pair of sound codes, the one to stop in the high word and the one to
        // start in the low word. Variant 1 gets 0x0011 and 0x0021 here, and 0x0031 and 0x0041 from
        // the second table, which serves the special bomb.
        vxm_test_rom_poke32(0x007B56 + 4 * v, 0x00100020u + 0x00010001u * v);
        vxm_test_rom_poke32(0x007B62 + 4 * v, 0x00300040u + 0x00010001u * v);
    }
}

TEST(ShipBomb, APressStartsTheBombAndEndsTheFrame) {
    for (int n = 1; n <= 2; ++n) {
        for (uint32_t other_present = 0; other_present < 2; ++other_present) {
            SCOPED_TRACE(testing::Message() << "player " << n << " other " << other_present);
            const Player p = player(n);
            armed(p, 2, 0);
            vxm_rig_w16(p.other, other_present ? 0x8000 : 0);
            ASSERT_EQ(frame(p, B2 | B1), 0);
            EXPECT_EQ(vxm_rig_r8(p.rec + 36), 0u);
            EXPECT_EQ(vxm_rig_r16(BOMB), 0x8004u + (n == 2 ? 0x80u : 0));
            EXPECT_EQ(vxm_rig_r16(BOMB + 4), 0u);
            EXPECT_EQ(vxm_rig_r32(BOMB + 6), 0x23451234u);
            EXPECT_EQ(vxm_rig_r16(p.rec), 0xC040u);
            EXPECT_EQ(vxm_rig_r16(BOMB_COUNTER), 0u);
            EXPECT_EQ(vxm_rig_r8(p.rec + 62), 0xFFu);
            EXPECT_EQ(vxm_rig_r16(p.rec + 38), 0x0602u);
            // The other ship shares the safe time and the word at +38 only if it is present; an
            // empty record is left untouched.
            EXPECT_EQ(vxm_rig_r8(p.other + 62), other_present ? 0xFFu : 0u);
            EXPECT_EQ(vxm_rig_r16(p.other + 38), other_present ? 0x0602u : 0u);
            EXPECT_EQ(vxm_rig_r8(p.rec + 26), 7u);                 // speed 1 + 6
            EXPECT_EQ(weapon_entries(), 0);                        // no shot this frame
            EXPECT_EQ(vxm_rig_r16(p.rec + 4), POSE_CODE + 40);     // the frame ending ran
            EXPECT_EQ(vxm_rig_entry_calls(0x0592C4), 1);
            EXPECT_EQ(vxm_rig_entry_calls(CANCEL_ALL), 0);
            // The next press finds the bomb running.
            vxm_rig_w8(p.rec + 36, 3);
            // A frame with no button comes between, so that B2 is a new press in the next one.
            // Without it the unchanged 3 would show no more than that a held button starts
            // nothing.
            ASSERT_EQ(frame(p, 0), 0);
            ASSERT_EQ(frame(p, B2), 0);
            EXPECT_EQ(vxm_rig_r8(p.rec + 36), 3u);
        }
    }
}

TEST(ShipBomb, NoBombWithoutItsConditions) {
    struct Case {
        uint32_t triggers, bombs, bomb_word, level;
    };
    // The trigger count is compared as a signed word with 3: 0xFFFF and 0x8000 are negative and
    // refuse the bomb just as 2 does. The other rows lack a bomb, find the bomb record taken, or
    // do not press B2.
    const Case cases[] = {
        {2, 1, 0, B2 | B1}, {0xFFFF, 1, 0, B2 | B1}, {0x8000, 1, 0, B2 | B1},
        {3, 0, 0, B2 | B1}, {3, 1, 0x8000, B2 | B1}, {3, 1, 0, B1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.triggers << " " << c.bombs << " " << c.bomb_word);
        const Player p = player(1);
        armed(p, 0, 0);
        vxm_rig_w16(w_bg_counter, c.triggers);
        vxm_rig_w8(p.rec + 36, c.bombs);
        vxm_rig_w16(BOMB, c.bomb_word);
        ASSERT_EQ(frame(p, c.level), 0);
        EXPECT_EQ(vxm_rig_r8(p.rec + 36), c.bombs);
        EXPECT_EQ(vxm_rig_r16(BOMB), c.bomb_word);
        EXPECT_EQ(vxm_rig_r8(p.rec + 62), 0u);
        // B1 is pressed in all rows, so a refused bomb shows as one shot, where a started bomb
        // would have ended the frame without it.
        EXPECT_EQ(weapon_entries(), 1);                            // the fire step followed
    }
}

TEST(ShipBomb, TheBombCostsThePointsRateOrMarksTheTally) {
    struct Case {
        uint32_t status0, rate, second, tally;
        uint32_t want_rate, want_second, want_bcd, want_bcd2, want_flag;
    };
    // In the second row the rate falls from 256 to 212, a cost of 44, and the second word from 5
    // to 3. The results are also stored as decimal digits, 212 as 0x00000212. In the first row the
    // cost is more than there is, and both words stop at 0 instead of wrapping.
    const Case cases[] = {
        {0x80, 0x0020, 1, 5, 0, 0, 0, 0, 0},                   // the second word borrows
        {0x80, 0x0100, 5, 5, 0x00D4, 3, 0x00000212, 0x0003, 0},
        {0x80, 0, 5, 5, 0, 5, 0xAAAAAAAA, 0xAAAA, 1},          // no rate: the tally flag
        {0x80, 0, 5, 0, 0, 5, 0xAAAAAAAA, 0xAAAA, 0},
        {0xC0, 0x0100, 5, 5, 0x0100, 5, 0xAAAAAAAA, 0xAAAA, 1},  // a bomb running already
    };
    for (int n = 1; n <= 2; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << n << " rate " << c.rate << " status " << c.status0);
            const Player p = player(n);
            armed(p, 0, 0);
            vxm_rig_w8(p.rec, c.status0);
            vxm_rig_w16(p.rate, c.rate);
            // 0xAA is not a pair of decimal digits, so these marks can only survive if the step
            // wrote no digits at all.
            vxm_rig_w32(p.rate + 2, 0xAAAAAAAA);
            vxm_rig_w16(p.rate + 6, c.second);
            vxm_rig_w16(p.rate + 8, 0xAAAA);
            vxm_rig_w16(p.tally_word, c.tally);
            ASSERT_EQ(frame(p, B2), 0);
            EXPECT_EQ(vxm_rig_r16(p.rate), c.want_rate);
            EXPECT_EQ(vxm_rig_r16(p.rate + 6), c.want_second);
            EXPECT_EQ(vxm_rig_r32(p.rate + 2), c.want_bcd);
            EXPECT_EQ(vxm_rig_r16(p.rate + 8), c.want_bcd2);
            EXPECT_EQ(vxm_rig_r16(p.tally_flag), c.want_flag);
        }
    }
}

TEST(ShipBomb, TheSoundsByVariantModeAndPlayer) {
    struct Case {
        uint32_t special, mode, stop_word;
        bool stops;
        uint32_t want_stop_p1, want_stop_p2, want_start;
    };
    // Player 2's stop code is 12 above player 1's in mode 0, 0x0011 against 0x001D, and 20 above
    // it in mode 1, 0x008C against 0x00A0. A stop word of 0 means there is nothing to stop, in
    // mode 1 too. The start code is the same for both players.
    const Case cases[] = {
        {0, 0, 0x0011, true, 0x0011, 0x001D, 0x0021},
        {0, 1, 0x0011, true, 0x008C, 0x00A0, 0x0021},
        {0, 1, 0, false, 0, 0, 0x0021},
        {1, 0, 0x0031, true, 0x0031, 0x003D, 0x0041},
    };
    for (int n = 1; n <= 2; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "player " << n << " special " << c.special << " mode " << c.mode);
            const Player p = player(n);
            armed(p, 1, c.special);
            vxm_rig_w16(p.rec + 30, c.mode);
            // Offset 4 is variant 1's longword, and a 16-bit write there clears just the stop code
            // in its high word. The start code 0x0021 stays.
            if (!c.stops) vxm_test_rom_poke16(0x007B56 + 4, 0);
            ASSERT_EQ(frame(p, B2), 0);
            std::vector<const VxmRigCall*> stops;       // the bomb step's own
            // Other routines may stop sounds in the same frame, so calls are kept by return
            // address, from 0x0062BE up to but not including 0x006C5E.
            for (const VxmRigCall* e : entries(SOUND_STOP))
                if (e->ret >= 0x0062BE && e->ret < 0x006C5E) stops.push_back(e);
            const auto starts = entries(SOUND_START);
            ASSERT_EQ(starts.size(), 1u);
            EXPECT_EQ(starts[0]->d[0] & 0xFFFF, c.want_start);
            ASSERT_EQ(stops.size(), c.stops ? 1u : 0u);
            if (c.stops) {
                EXPECT_EQ(stops[0]->d[0] & 0xFFFF, n == 1 ? c.want_stop_p1 : c.want_stop_p2);
            }
        }
    }
}

TEST(ShipBomb, TheSpecialBombResetsThePoolAndCancelsTheBullets) {
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const Player p = player(n);
        armed(p, 1, 1);
        vxm_rig_w16(0x10176A, 0x5555);
        ASSERT_EQ(frame(p, B2 | B1), 0);
        EXPECT_EQ(vxm_rig_r16(BOMB), 0x8003u + (n == 2 ? 0x80u : 0));
        EXPECT_EQ(vxm_rig_r16(p.rec), 0xC0C0u);
        EXPECT_EQ(vxm_rig_r16(0x10176A), 0u);
        // The same counter that the shake runs down by 2 a frame, so the special bomb shakes the
        // ship for 23 frames.
        EXPECT_EQ(vxm_rig_r8(p.rec + 61), 46u);
        EXPECT_EQ(vxm_rig_entry_calls(POOL_RESET[n - 1]), 1);
        EXPECT_EQ(vxm_rig_entry_calls(POOL_RESET[2 - n]), 0);
        EXPECT_EQ(vxm_rig_r16(p.bomb_word), 1u);
        EXPECT_EQ(vxm_rig_r16(p.sub_word), 38u);
        EXPECT_EQ(vxm_rig_entry_calls(CANCEL_ALL), 1);
        EXPECT_EQ(vxm_rig_r8(p.rec + 26), 1u);                     // no speed gain
        EXPECT_EQ(weapon_entries(), 0);
        // The shake starts with the next frame's movement.
        const uint32_t off = vxm_rig_r16(p.rec + 12);
        ASSERT_EQ(frame(p, 0), 0);
        // 23 is half of the counter's 46. The offset is read back after the bomb's frame instead
        // of being assumed, and the mask lets the difference wrap as a 16-bit word if the offset
        // was below 0x0117.
        EXPECT_EQ(vxm_rig_r16(p.rec + 12), (off - (0x100 + 23)) & 0xFFFF);
    }
}

}  // namespace
