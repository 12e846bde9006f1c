// The charge beam from the button to its stop, through the slot-56 and slot-57 tasks and
// the hit pass frame by frame: a deployed pair with button 1 held swings to the front,
// plays its attack script, places the start-up cell, whose script arms the beam; the hit
// pass lets the beam reach its plain end, or stops it at a part in its path.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t SPRITES = 0x404000;
constexpr uint32_t SLOT56 = 0x100E02, SLOT57 = 0x100E42;
constexpr uint32_t P1 = 0x102C8C, SUB1 = 0x102D0C, CTL1 = 0x104AEC;
constexpr uint32_t POOL1 = 0x1038CE, BEAM1 = 0x103F0E, END1 = 0x10E880;
constexpr uint32_t PART0 = 0x104AF6;
constexpr uint32_t ATTACK = 0x0E0200, STARTUP = 0x0E0100, STARTUP_SCRIPT = 0x0E0300;
constexpr uint32_t END_EFFECT = 0x0E0400, SEGMENT = 0x0E0500;

uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
void w16(uint32_t a, uint32_t v) { vxm_rig_w16(a, v); }
uint32_t cell(int n) { return POOL1 + 32u * (uint32_t)n; }

void rest_kind_handler() { vxm_rts_op(); }

// A two-level table entry for kind 1, level 0.
void kind1_level0(uint32_t table, uint32_t inner, uint32_t leaf) {
    vxm_test_rom_poke32(table + 4, inner);
    vxm_test_rom_poke32(inner, leaf);
}

// Player 1 (variant 0, style 0, level 0) at (0x2000, 0x3000) with its kind-1 pair
// deployed at rest and button 1 held; player 2 absent.
void scene() {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, SPRITES);
    for (int i = 0; i < 245; ++i) w16(w_bullets + 64u * (uint32_t)i + 6, 0xFFFF);
    w16(SLOT56, 0x8038);
    w16(SLOT57, 0x8039);
    w16(P1, 0x8000);
    vxm_rig_w32(P1 + 6, 0x20003000);
    vxm_rig_w8(P1 + 26, 6);
    vxm_rig_w8(P1 + 56, 2);
    vxm_rig_w8(P1 + 57, 6);
    w16(SUB1, 0x8003);
    w16(SUB1 + 16, 1);
    vxm_rig_w8(SUB1 + 26, 224);
    vxm_rig_w8(SUB1 + 27, 16);
    vxm_rig_w8(SUB1 + 32 + 27, 48);
    vxm_rig_w8(SUB1 + 32 + 21, 10);
    vxm_rig_w8(SUB1 + 32 + 22, 16);
    vxm_rig_w8(SUB1 + 32 + 23, 48);
    vxm_rig_w32(SUB1 + 32 + 16, ATTACK);
    vxm_rig_w8(CTL1, 0x10);
    for (uint32_t k = 0; k < 3; ++k) vxm_test_override(0x00E014 + 4 * k, rest_kind_handler);

    // The attack script: two entries, the second the last.
    const uint32_t script[6] = {0x0001, 0x0000, 0x1120, 0x8002, 0x0000, 0x1121};
    for (uint32_t i = 0; i < 6; ++i) vxm_test_rom_poke16(ATTACK + 2 * i, script[i]);
    // The start-up template: kind 0 in start-up mode, no displacement, beam widths 0x40,
    // damage 12.
    vxm_test_rom_poke32(0x00EAF0 + 4, STARTUP);
    const uint32_t startup[14] = {0x8040, 0x0C00, 0x1200, 0x0000, 0x0202, 0xFC00, 0xFC00,
                                  0x0000, 0x0000, 0x0040, 0x0040, 0x000C, 0x0000, 0x0000};
    for (uint32_t i = 0; i < 14; ++i) vxm_test_rom_poke16(STARTUP + 2 * i, startup[i]);
    // Its script: the beam starts on the first step, then ordinary steps.
    vxm_test_rom_poke32(0x00FD0A, STARTUP_SCRIPT);
    for (uint32_t s = 0; s < 8; ++s) {
        vxm_test_rom_poke8(STARTUP_SCRIPT + 12 * s, s == 0 ? 0x81 : 0x01);
        vxm_test_rom_poke16(STARTUP_SCRIPT + 12 * s + 2, 0x1200 + s);
        vxm_test_rom_poke16(STARTUP_SCRIPT + 12 * s + 6, 0x0202);
    }
    // The end effect, the segment and its code-offset limit.
    kind1_level0(0x00EA04, 0x0E0600, END_EFFECT);
    vxm_test_rom_poke32(END_EFFECT, 0x0C001300);
    kind1_level0(0x00E974, 0x0E0610, SEGMENT);
    vxm_test_rom_poke32(SEGMENT, 0x80000C00);
    vxm_test_rom_poke16(SEGMENT + 4, 0x1400);
    vxm_test_rom_poke16(SEGMENT + 6, 0x0202);
    kind1_level0(0x00EA94, 0x0E0620, 0x00100004);
}

int player1_passes;

// One main-loop pass: slots 56 and 57, then the hit pass of the frame's player.
void pass() {
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    ASSERT_EQ(vxm_rig_pass({56, 57}), 0);
    const uint32_t frame = r16(w_frame_count);
    if ((frame & 1) == 0) {
        w16(w_hit_player_bit, 0x1000);
        CPU.a[4] = P1;
        CPU.a[0] = w_p1_shot_list;
        CPU.a[1] = BEAM1;
        CPU.a[2] = cell(20);
        CPU.a[3] = cell(23);
        ASSERT_EQ(vxm_rig_call(0x0057EE), 0);
        ++player1_passes;
    }
    w16(w_frame_count, frame + 1);
}

// Passes until the beam is armed (at most 60).
int arm() {
    int n = 0;
    while (!(r16(BEAM1) & 0x8000) && n < 60) {
        pass();
        if (testing::Test::HasFatalFailure()) return n;
        ++n;
    }
    return n;
}

}  // namespace

TEST(BeamRun, HeldButtonArmsTheBeamWhichReachesItsPlainEnd) {
    scene();
    const int n = arm();
    ASSERT_TRUE(r16(BEAM1) & 0x8000) << n;
    EXPECT_EQ(r16(cell(21)) & 0x800F, 0x8000u);
    EXPECT_EQ(r16(cell(23)), 0x8003u);
    EXPECT_EQ(r16(cell(24)), 0x8004u);
    ASSERT_EQ(r16(w_frame_count) & 1, 0u);   // the next pass is player 1's
    // Its first player-1 pass marks the beam for the collisions, the second gives it
    // the plain end.
    player1_passes = 0;
    while (player1_passes < 2) {
        pass();
        if (HasFatalFailure()) return;
        if (player1_passes == 1) {
            EXPECT_NE(r16(BEAM1 + BeamRecord::reach), 0x5400u);
        }
    }
    EXPECT_EQ(r16(BEAM1 + BeamRecord::reach), 0x5400u);
}

TEST(BeamRun, PartInThePathTakesTheDamageEachPlayer1PassAndStopsTheBeam) {
    scene();
    w16(w_fx_level, 0x0010);
    // A part of pool a on the player's line beyond the ship cell's reach, near edge 0x3380.
    w16(PART0, 0xA100);
    w16(PART0 + CollisionBox::x, 0x3400);
    w16(PART0 + CollisionBox::y, 0x3000);
    w16(PART0 + CollisionBox::left, 0x80);
    w16(PART0 + CollisionBox::right, 0x80);
    w16(PART0 + CollisionBox::top, 0x80);
    w16(PART0 + CollisionBox::bottom, 0x80);
    w16(PART0 + PartRecord::hit_points, 1000);
    arm();
    ASSERT_TRUE(r16(BEAM1) & 0x8000);
    ASSERT_EQ(r16(w_frame_count) & 1, 0u);   // the next pass is player 1's
    // The beam starts at the nose, ship x + 0x800, and grows 0x400 a pass; the third
    // growth reaches past the near edge, so that player-1 pass hits the part for the
    // beam's 12 and stops the beam there; from then on the slot-56 pass cuts the beam to
    // the stop, keeps the stop in the end word, and each player-1 pass hits again.
    const uint32_t hp[12] = {1000, 1000, 988, 988, 976, 976, 964, 964, 952, 952, 940, 940};
    const uint32_t length[12] = {0x400, 0x800, 0xC00, 0xB80, 0xB80, 0xB80, 0xB80, 0xB80, 0xB80, 0xB80, 0xB80, 0xB80};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        pass();
        if (HasFatalFailure()) return;
        EXPECT_EQ(r16(BEAM1 + BeamRecord::origin_x), 0x2800u);
        EXPECT_EQ(r16(BEAM1 + BeamRecord::length), length[i]);
        EXPECT_EQ(r16(PART0 + PartRecord::hit_points), hp[i]);
        EXPECT_EQ(r16(BEAM1 + BeamRecord::reach), i >= 2 ? 0x3380u : 0u);
        EXPECT_EQ(r16(END1), i >= 3 ? 0x3380u : 0u);
    }
}
