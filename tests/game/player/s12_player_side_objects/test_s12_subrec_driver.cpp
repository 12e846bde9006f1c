// The sub-record driver and its small steps: the guards and the per-player loop, the
// first run and the park template, the extension, the hold / converge / attack / release
// states, the attack script, the ship's slow-down, the glow sprite and the offset
// movers' y scaling. The kind handlers are fakes at the kind-table entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t DRIVER = 0x00DD34;
constexpr uint32_t SLOT56 = 0x100E02, SLOT57 = 0x100E42;
constexpr uint32_t SUB1 = 0x102D0C, SUB2 = 0x102D4C, P1 = 0x102C8C, P2 = 0x102CCC;
constexpr uint32_t CTL1 = 0x104AEC, TIP1 = 0x103F4E, TIP2 = 0x103F6E;
constexpr uint32_t POOL1 = 0x1038CE, SPRITES = 0x404000;
constexpr uint32_t TEMPLATE = 0x0E0100, SCRIPT = 0x0E0200, STARTUP = 0x0E0300;

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t sprites_added() { return (r32(w_sprite_ptr) - SPRITES) / 16; }

int kind_calls[3];
std::vector<uint32_t> kind_returns;
template <int K>
void fake_kind() {
    ++kind_calls[K];
    kind_returns.push_back(RL(CPU.a[7]));
    vxm_rts_op();
}

void begin() {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, SPRITES);
    vxm_rig_w32(w_sprite_ptr, SPRITES);
    kind_calls[0] = kind_calls[1] = kind_calls[2] = 0;
    kind_returns.clear();
    vxm_test_override(0x00E014, fake_kind<0>);
    vxm_test_override(0x00E018, fake_kind<1>);
    vxm_test_override(0x00E01C, fake_kind<2>);
}

// rc_velocity_64 for `speed` at any direction 0-7: (dx, dy).
void velocity(uint32_t speed, int dx, int dy) {
    const uint32_t block = 0x0E8000 + 0x40 * speed;
    vxm_test_rom_poke32(0x05AAFA + 4 * speed, block);
    vxm_test_rom_poke32(block, (uint32_t)(dx * 16));
    vxm_test_rom_poke32(block + 4, (uint32_t)(dy * 16));
}

int run_driver() {
    CPU.a[5] = SLOT56;
    return vxm_rig_call(DRIVER);
}

// Player 1's pair deployed and resting: kind `kind`, style `style`, rest dirs 16 / 48,
// hold delay 10, ship at (0x3000, 0x2800) with speed 6 (slow 2, normal 6).
void resting_pair(uint32_t kind, uint32_t style) {
    vxm_rig_w16(P1, 0x8000);
    vxm_rig_w32(P1 + 6, 0x30002800);
    vxm_rig_w16(P1 + 4, 0x0777);
    vxm_rig_w8(P1 + 26, 6);
    vxm_rig_w8(P1 + 56, 2);
    vxm_rig_w8(P1 + 57, 6);
    vxm_rig_w16(P1 + 30, style);
    vxm_rig_w16(SUB1, 0x8003);
    vxm_rig_w16(SUB1 + 16, kind);
    vxm_rig_w8(SUB1 + 27, 16);
    vxm_rig_w8(SUB1 + 32 + 27, 48);
    vxm_rig_w8(SUB1 + 32 + 21, 10);
    vxm_rig_w8(SUB1 + 32 + 22, 16);
    vxm_rig_w8(SUB1 + 32 + 23, 48);
    vxm_rig_w32(SUB1 + 32 + 16, SCRIPT);
}

void script_entry(uint32_t at, uint32_t tag, uint32_t shift, uint32_t code) {
    vxm_test_rom_poke16(at, tag);
    vxm_test_rom_poke16(at + 2, shift);
    vxm_test_rom_poke16(at + 4, code);
}

}  // namespace

TEST(SubrecDriver, GuardAndPlayerLoopKeepA5AndA7) {
    struct Case {
        bool held, p1_on, p2_on;
    };
    const Case cases[] = {{false, false, false}, {false, true, false}, {false, false, true},
                          {false, true, true}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + std::to_string(c.p1_on) + std::to_string(c.p2_on));
        begin();
        vxm_rig_w16(w_players_held, c.held ? 1 : 0);
        // Parked pairs: the first run, then nothing more.
        if (c.p1_on) vxm_rig_w16(SUB1, 0x8200);
        if (c.p2_on) vxm_rig_w16(SUB2, 0x8200);
        ASSERT_EQ(run_driver(), 0);
        EXPECT_EQ(CPU.a[5], SLOT56);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        EXPECT_EQ(r16(SUB1), c.p1_on ? (c.held ? 0x8200u : 0x8201u) : 0u);
        EXPECT_EQ(r16(SUB2), c.p2_on ? (c.held ? 0x8200u : 0x8201u) : 0u);
        EXPECT_EQ(r32(TIP1 + 26), c.p1_on && !c.held ? 0x00180018u : 0u);
        EXPECT_EQ(r32(TIP2 + 26), c.p2_on && !c.held ? 0x00180018u : 0u);
    }
}

TEST(SubrecDriver, FirstRunCopiesTheVariantTemplateWithThePlayersColour) {
    begin();
    // Player 2, variant 2: template bytes 0x10, 0x11, ... 0x45.
    vxm_test_rom_poke32(0x00DBA8 + 8, TEMPLATE);
    for (uint32_t i = 0; i < 54; ++i) vxm_test_rom_poke8(TEMPLATE + i, 0x10 + i);
    vxm_test_rom_poke16(0x00DBB4 + 4, 0x4321);
    vxm_rig_w16(P2 + 28, 2);
    vxm_rig_w8(P2 + 2, 0x0C);
    vxm_rig_w16(SUB2, 0x8200);
    vxm_rig_w32(SUB2 + 6, 0xAAAABBBB);
    vxm_rig_w32(SUB2 + 38, 0xCCCCDDDD);
    vxm_rig_w16(SLOT56 + 42, 0x5555);
    vxm_rig_w16(SLOT56 + 30, 0x6666);   // player 1's word stays
    vxm_rig_w16(TIP2 + 22, 9);
    ASSERT_EQ(run_driver(), 0);
    EXPECT_EQ(r16(SUB2), 0x8201u);
    EXPECT_EQ(r16(SUB2 + 2), 0x0C11u);
    EXPECT_EQ(r16(SUB2 + 4), 0x1213u);
    for (uint32_t i = 0; i < 22; ++i) EXPECT_EQ(r8(SUB2 + 10 + i), 0x14 + i) << i;
    EXPECT_EQ(r16(SUB2 + 32), 0x2A2Bu);
    EXPECT_EQ(r16(SUB2 + 34), 0x0C2Du);
    EXPECT_EQ(r16(SUB2 + 36), 0x2E2Fu);
    for (uint32_t i = 0; i < 22; ++i) EXPECT_EQ(r8(SUB2 + 42 + i), 0x30 + i) << i;
    EXPECT_EQ(r32(SUB2 + 6), 0xAAAABBBBu);
    EXPECT_EQ(r32(SUB2 + 38), 0xCCCCDDDDu);
    EXPECT_EQ(r16(SLOT56 + 42), 0u);
    EXPECT_EQ(r16(SLOT56 + 30), 0x6666u);
    EXPECT_EQ(r16(TIP2 + 2), 0x4321u);
    EXPECT_EQ(r16(TIP2 + 30), 0x4321u);
    EXPECT_EQ(r16(TIP2 + 22), 0u);
    EXPECT_EQ(r32(TIP2 + 26), 0x00180018u);
}

TEST(SubrecDriver, UnavailablePlayersPairTakesTheParkTemplateEveryFrame) {
    begin();
    // Park bytes 0, 1 = 0x80, 0x01 (on, initialised, not parked); then 0x50, 0x51, ...
    vxm_test_rom_poke16(0x00DBBE, 0x8001);
    for (uint32_t i = 2; i < 42; ++i) vxm_test_rom_poke8(0x00DBBE + i, 0x50 + i);
    vxm_rig_w16(P1, 0x8100);   // byte +0 bit 0: not available
    vxm_rig_w16(SUB1, 0x8001);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        vxm_rig_w16(SUB1 + 4, 0xEEEE);
        vxm_rig_w16(SUB1 + 32 + 28, 0xEEEE);
        vxm_rig_w16(SUB1 + 30, 0x1234);   // not in the copy
        ASSERT_EQ(run_driver(), 0);
        EXPECT_EQ(r32(SUB1), 0x80015253u);
        EXPECT_EQ(r16(SUB1 + 4), 0x8001u);
        EXPECT_EQ(r16(SUB1 + 10), 0x5253u);
        EXPECT_EQ(r32(SUB1 + 12), 0x54555657u);
        EXPECT_EQ(r32(SUB1 + 24), 0x60616263u);
        EXPECT_EQ(r16(SUB1 + 28), 0x6465u);
        EXPECT_EQ(r16(SUB1 + 30), 0x1234u);
        EXPECT_EQ(r32(SUB1 + 32), 0x80015253u);
        EXPECT_EQ(r16(SUB1 + 36), 0x8001u);
        EXPECT_EQ(r16(SUB1 + 42), 0x6667u);
        EXPECT_EQ(r32(SUB1 + 44), 0x68696A6Bu);
        EXPECT_EQ(r32(SUB1 + 56), 0x74757677u);
        EXPECT_EQ(r16(SUB1 + 60), 0x7879u);
        EXPECT_EQ(sprites_added(), 0u);
    }
}

TEST(SubrecDriver, ExtensionEndsOnlyWhenTheRadiusMeetsTheKinds) {
    struct Case {
        uint32_t kind, radius_in, radius_out, byte1_out;
    };
    const Case cases[] = {
        {0, 0xC8, 0xD0, 3}, {1, 0xD8, 0xE0, 3}, {2, 0xE8, 0xF0, 3},
        {0, 0xD8, 0xE0, 1},   // kind 1's radius is not kind 0's
        {2, 0xE4, 0xEC, 1},   // not a multiple of 8 below 0xF0: never meets it
        {1, 0xFC, 0x04, 1},   // wraps at 256
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.radius_in));
        begin();
        velocity(c.radius_out, 0, 0);
        vxm_rig_w16(w_frame_count, 0);   // even: no glow sprites
        vxm_rig_w32(P1 + 6, 0x30002800);
        vxm_rig_w16(SUB1, 0x8001);
        vxm_rig_w16(SUB1 + 16, c.kind);
        vxm_rig_w8(SUB1 + 26, c.radius_in);
        ASSERT_EQ(run_driver(), 0);
        EXPECT_EQ(r8(SUB1 + 26), c.radius_out);
        EXPECT_EQ(r8(SUB1 + 32 + 26), c.radius_out);
        EXPECT_EQ(r8(SUB1 + 1), c.byte1_out);
        // The ending frame is still an extension frame: on the ship, both drawn.
        EXPECT_EQ(r32(SUB1 + 6), 0x30002800u);
        EXPECT_EQ(r32(SUB1 + 32 + 6), 0x30002800u);
        EXPECT_EQ(sprites_added(), 2u);
        EXPECT_EQ(kind_calls[0] + kind_calls[1] + kind_calls[2], 0);
    }
}

TEST(SubrecDriver, HoldingButton1ArmsOnTheTenthFrameAndConvergesByTheStylesStep) {
    struct Case {
        uint32_t style, step;
    };
    for (const Case c : {Case{0, 2}, Case{1, 8}}) {
        SCOPED_TRACE(c.style);
        begin();
        resting_pair(1, c.style);
        script_entry(SCRIPT, 0x0001, 0x0100, 0x1234);
        vxm_rig_w8(CTL1, 0x10);
        // Nine held frames: the hold delay runs down, the pair stays at rest.
        for (int f = 1; f <= 9; ++f) {
            ASSERT_EQ(run_driver(), 0);
            EXPECT_EQ(r8(SUB1 + 32 + 21), 10u - f);
            EXPECT_EQ(r8(SUB1 + 27), 16u);
            EXPECT_EQ(r8(SUB1) & 0x40, 0u);
        }
        // The tenth arms and converges in the same frame.
        ASSERT_EQ(run_driver(), 0);
        EXPECT_EQ(r8(SUB1) & 0x40, 0x40u);
        EXPECT_EQ(r8(SUB1 + 27), 16u - c.step);
        EXPECT_EQ(r8(SUB1 + 32 + 27), 48u + c.step);
        EXPECT_EQ(kind_calls[1], 10);
        EXPECT_EQ(kind_returns.back(), 0x00E00Cu);
        // The frame on which the second passes 63 starts the attack.
        const int frames_left = (int)(16 / c.step) - 1;
        for (int f = 0; f < frames_left; ++f) ASSERT_EQ(run_driver(), 0);
        EXPECT_EQ(r8(SUB1 + 27), 0u);
        EXPECT_EQ(r8(SUB1 + 32 + 27), 0u);
        EXPECT_EQ(r8(SUB1) & 0x10, 0x10u);
        EXPECT_EQ(r16(SUB1 + 20), 0x0804u);
        EXPECT_EQ(r16(SUB1 + 10), 0x0202u);
        EXPECT_EQ(r32(SUB1 + 12), 0xFC00FC00u);
        EXPECT_EQ(r8(P1 + 63), 1u);
        EXPECT_EQ(r16(SUB1 + 32 + 4), 0x1112u);   // kind 1
        EXPECT_EQ(r16(SUB1 + 18), 0x0001u);
        EXPECT_EQ(r16(SUB1 + 4), 0x1234u);
        EXPECT_EQ(r32(SUB1 + 22), SCRIPT + 6);
        // In front: placed by the attack state (radius 0: on the ship) plus the x shift.
        EXPECT_EQ(r32(SUB1 + 6), 0x31002800u);
        for (uint32_t i = 0; i < 16; ++i) {
            EXPECT_EQ(r32(0x101864 + 4 * i), 0x30002800u) << i;
            EXPECT_EQ(r16(0x1018E4 + 2 * i), 0x0777u) << i;
        }
        EXPECT_EQ(r32(0x1018A4), 0u);
        EXPECT_EQ(kind_calls[1], 10 + frames_left - 1);
    }
}

// The attack's start fills the afterimage history; at the fill loop's first DBRA the
// interrupt finds A0 and A1 one entry on, D1 counted down to 14 and the flags of the
// MOVE.W D3,(A1)+ before it: N set by the ship's code 0x8777, Z, V and C clear.
TEST(SubrecDriver, HistoryFillsCheckPointStacksTheLastMovesFlags) {
    begin();
    resting_pair(1, 0);
    vxm_rig_w16(P1 + 4, 0x8777);
    script_entry(SCRIPT, 0x0001, 0x0100, 0x1234);
    vxm_rig_w8(CTL1, 0x10);
    for (int f = 1; f <= 10 + 7 - 1; ++f) ASSERT_EQ(run_driver(), 0);
    vxm_rig_interrupt_at(0x00DFCE);
    ASSERT_EQ(run_driver(), 0);
    EXPECT_EQ(r8(SUB1) & 0x10, 0x10u);   // the attack started in this frame
    ASSERT_EQ(vxm_rig_interrupts().size(), 1u);
    const VxmRigInterrupt& i = vxm_rig_interrupts()[0];
    EXPECT_EQ(i.a[0], 0x101864u + 4);
    EXPECT_EQ(i.a[1], 0x1018E4u + 2);
    EXPECT_EQ(i.d[1] & 0xFFFF, 14u);
    EXPECT_EQ(i.d[2], 0x30002800u);
    EXPECT_EQ(i.d[3] & 0xFFFF, 0x8777u);
    EXPECT_EQ(i.sr & 0xFF0F, 0x2008u);
}

TEST(SubrecDriver, KindZeroLinesUpAtPhase16Or48Before) {
    struct Case {
        uint32_t phase;
        bool aligned, flipped;
    };
    const Case cases[] = {{16, true, false}, {48, true, true}, {20, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        begin();
        resting_pair(0, 0);
        vxm_rig_w8(SUB1 + 32 + 21, 1);
        vxm_rig_w8(SUB1 + 29, c.phase);
        vxm_rig_w16(SUB1 + 2, 0x0A00);
        vxm_rig_w16(SUB1 + 32 + 2, 0x0A04);
        vxm_rig_w8(CTL1, 0x10);
        ASSERT_EQ(run_driver(), 0);
        EXPECT_EQ(r8(SUB1) & 0x4C, c.aligned ? 0x44u : 0x48u);
        EXPECT_EQ(r16(SUB1 + 2), c.flipped ? 0x0A04u : 0x0A00u);
        EXPECT_EQ(r16(SUB1 + 32 + 2), c.flipped ? 0x0A00u : 0x0A04u);
        EXPECT_EQ(r16(SUB1 + 4), c.aligned ? 0x1109u : 0u);
        EXPECT_EQ(r8(SUB1 + 27), c.aligned ? 14u : 16u);
        EXPECT_EQ(kind_calls[0], 1);
    }
}

TEST(SubrecDriver, ScriptEndPlacesTheStartUpCellOnce) {
    begin();
    resting_pair(1, 0);
    // In front and armed, the script at its last entry.
    vxm_rig_w16(SUB1, 0xD003);
    vxm_rig_w8(SUB1 + 27, 0);
    vxm_rig_w8(SUB1 + 32 + 21, 0);
    vxm_rig_w32(SUB1 + 22, SCRIPT + 6);
    script_entry(SCRIPT + 6, 0x8002, 0x0040, 0x2222);
    vxm_rig_w16(P1 + 34, 2);
    vxm_test_rom_poke32(0x00EAF0 + 4 * 1 + 12 * 2, STARTUP);
    for (uint32_t i = 0; i < 28; ++i) vxm_test_rom_poke8(STARTUP + i, 0x80 + i);
    vxm_rig_w8(CTL1, 0x10);
    ASSERT_EQ(run_driver(), 0);
    EXPECT_EQ(r8(SUB1 + 1) & 0x04, 0x04u);
    EXPECT_EQ(r16(SUB1 + 18), 0x8002u);
    EXPECT_EQ(r16(SUB1 + 30), 0x0040u);
    EXPECT_EQ(r16(SUB1 + 4), 0x2222u);
    EXPECT_EQ(r32(SUB1 + 22), SCRIPT + 6);
    const uint32_t cell21 = POOL1 + 21 * 32;
    EXPECT_EQ(r32(cell21), 0x80818283u);
    EXPECT_EQ(r16(cell21 + 4), 0x8485u);
    EXPECT_EQ(r16(SLOT57 + 4), 0x8687u);
    EXPECT_EQ(r32(cell21 + 6), 0u);
    for (uint32_t i = 0; i < 16; ++i) EXPECT_EQ(r8(cell21 + 10 + i), 0x88 + i) << i;
    EXPECT_EQ(r8(cell21 + 26), 1u);
    EXPECT_EQ(r8(cell21 + 27), 8u);
    EXPECT_EQ(r32(cell21 + 28), 0x98999A9Bu);
    // Shot done: the next frame only slows the ship, the cell stays as the pool left it.
    vxm_rig_w16(cell21, 0x1111);
    ASSERT_EQ(run_driver(), 0);
    EXPECT_EQ(r16(cell21), 0x1111u);
}

TEST(SubrecDriver, ScriptStepReportsItsLastEntryEveryTime) {
    begin();
    script_entry(SCRIPT, 0x0003, 0x0010, 0x0A0A);
    script_entry(SCRIPT + 6, 0x8004, 0x0020, 0x0B0B);
    vxm_rig_w32(SUB1 + 22, SCRIPT);
    const uint32_t tags[] = {0x0003, 0x8004, 0x8004};
    const uint32_t codes[] = {0x0A0A, 0x0B0B, 0x0B0B};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CPU.a[6] = SUB1;
        CPU.d[0] = 0x12345678;
        ASSERT_EQ(vxm_rig_call(0x00E44C), 0);
        EXPECT_EQ(r16(SUB1 + 18), tags[i]);
        EXPECT_EQ(r16(SUB1 + 4), codes[i]);
        EXPECT_EQ(r32(SUB1 + 22), SCRIPT + 6);
        EXPECT_EQ(CPU.flag_c != 0, i > 0);
        EXPECT_EQ(CPU.d[0], i > 0 ? 0x0000FFFFu : 0x12345678u);
    }
}

TEST(SubrecDriver, ReleaseWhileArmedEndsTheAttackOnEveryFrameUntilTheSnap) {
    begin();
    resting_pair(1, 0);
    // In front, beam on, attack form, shot done and cell 20 placed; rest dirs 4 / 60.
    vxm_rig_w16(SUB1, 0xF087);
    vxm_rig_w8(SUB1 + 27, 0);
    vxm_rig_w8(SUB1 + 32 + 27, 0);
    vxm_rig_w8(SUB1 + 32 + 22, 4);
    vxm_rig_w8(SUB1 + 32 + 23, 60);
    vxm_rig_w16(SUB1 + 32 + 4, 0x3333);
    vxm_rig_w16(SUB1 + 32 + 10, 0x0303);
    vxm_rig_w32(SUB1 + 32 + 12, 0x01020304);
    vxm_rig_w8(SUB1 + 29, 7);
    vxm_rig_w8(SUB1 + 32 + 29, 9);
    vxm_rig_w16(SLOT56 + 6, 0);
    vxm_rig_w16(P1 + 42, 0x1111);
    vxm_rig_w16(P1 + 52, 0x2222);
    vxm_rig_w8(P1 + 63, 1);
    vxm_rig_w16(w_beam1, 0x8000);
    struct Frame {
        uint32_t dir1, dir2;
        bool reset;
    };
    // The snap comes on the frame that starts with the first dir at its rest value.
    const Frame frames[] = {{2, 0xFE, true}, {4, 0xFC, true}, {4, 60, true}, {4, 60, false}};
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        vxm_rig_w16(POOL1 + 5 * 32, 0x8001);
        vxm_rig_w16(P1 + 52, 0x2222);
        ASSERT_EQ(run_driver(), 0);
        EXPECT_EQ(r16(POOL1 + 5 * 32), frames[f].reset ? 0u : 0x8001u);
        EXPECT_EQ(r16(P1 + 52), frames[f].reset ? 0u : 0x2222u);
        EXPECT_EQ(r8(SUB1 + 27), frames[f].dir1);
        EXPECT_EQ(r8(SUB1 + 32 + 27), frames[f].dir2);
    }
    EXPECT_EQ(r16(SUB1), 0x8003u);   // bit 6 cleared by the snap, bits 13, 4 and 2 on release
    EXPECT_EQ(r16(P1 + 42), 0u);
    EXPECT_EQ(r8(P1 + 63), 0u);
    EXPECT_EQ(r16(w_beam1), 0u);
    EXPECT_EQ(r16(SUB1 + 20), 0x0804u);
    EXPECT_EQ(r16(SUB1 + 4), 0x3333u);
    EXPECT_EQ(r16(SUB1 + 10), 0x0303u);
    EXPECT_EQ(r32(SUB1 + 12), 0x01020304u);
    EXPECT_EQ(r8(SUB1 + 29), 0u);   // kind 1: phases and timers reset
    EXPECT_EQ(r8(SUB1 + 32 + 29), 0u);
    EXPECT_EQ(r16(SLOT56 + 6), 0x1919u);
}

TEST(SubrecDriver, ShipSlowsDuringTheAttackAndRegainsSpeedAfter) {
    struct Case {
        uint32_t routine, speed, countdown, cancel_status;
        uint32_t speed_out, countdown_out;
    };
    // Slow delay 3: the countdown reloads with 8.
    const Case cases[] = {
        {0x00E3A6, 6, 2, 0, 6, 1},      {0x00E3A6, 6, 1, 0, 5, 8},
        {0x00E3A6, 2, 1, 0, 2, 1},      // at the slow speed
        {0x00E3C6, 3, 1, 0, 4, 1},      {0x00E3C6, 6, 1, 0, 6, 1},
        {0x00E3C6, 3, 1, 0x8002, 3, 1},   // not while the bullet-cancel object runs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.routine) + "/" + std::to_string(c.speed));
        begin();
        vxm_rig_w8(P1 + 26, c.speed);
        vxm_rig_w8(P1 + 29, 3);
        vxm_rig_w8(P1 + 56, 2);
        vxm_rig_w8(P1 + 57, 6);
        vxm_rig_w8(SUB1 + 21, c.countdown);
        vxm_rig_w16(w_bullet_cancel_obj, c.cancel_status);
        CPU.a[4] = P1;
        CPU.a[6] = SUB1;
        ASSERT_EQ(vxm_rig_call(c.routine), 0);
        EXPECT_EQ(r8(P1 + 26), c.speed_out);
        EXPECT_EQ(r8(SUB1 + 21), c.countdown_out);
    }
}

TEST(SubrecDriver, GlowStepsItsFourCodesAndDrawsOnOddFramesOnly) {
    struct Case {
        uint32_t routine, frame, code_in, code_out;
        bool drawn;
    };
    const Case cases[] = {
        {0x00E3DE, 1, 0x112B, 0x112C, true}, {0x00E3DE, 3, 0x112E, 0x112B, true},
        {0x00E3DE, 2, 0x112D, 0x112D, false}, {0x00E3FA, 1, 0x112D, 0x112D, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.routine) + "/" + std::to_string(c.code_in));
        begin();
        vxm_rig_w16(w_frame_count, c.frame);
        vxm_rig_w16(SLOT56 + 12 + 10, c.code_in);   // player 2's glow word
        vxm_rig_w16(SUB2 + 2, 0x0C10);
        vxm_rig_w32(SUB2 + 6, 0x10800100);          // y below 0x200: wraps
        CPU.a[5] = SLOT56 + 12;
        CPU.a[6] = SUB2;
        CPU.a[0] = 0x00ABCDEF;
        ASSERT_EQ(vxm_rig_call(c.routine), 0);
        EXPECT_EQ(r16(SLOT56 + 22), c.code_out);
        EXPECT_EQ(CPU.a[0], 0x00ABCDEFu);
        ASSERT_EQ(sprites_added(), c.drawn ? 1u : 0u);
        if (!c.drawn) continue;
        // x (0x1080 - 0x180) >> 6 = 0x3C; y (0x0100 - 0x200) & 0xFFFF >> 6 = 0x3FC.
        const uint32_t words[] = {0x0C10, c.code_out, 0x003C, 0x03FC, 0x0101};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(r16(SPRITES + 2 * i), words[i]) << i;
        EXPECT_EQ(r16(SPRITES + 10), 0u);
    }
}

TEST(SubrecDriver, OffsetMoversScaleDyOfStyleZeroByTheVariant) {
    struct Case {
        uint32_t routine, style, variant;
        uint32_t y_out;   // from 0x2000 with dy = -7
        uint32_t sprites;
    };
    const Case cases[] = {
        {0x00ECC6, 0, 1, 0x2000 - 9, 1},  {0x00ECC6, 0, 0, 0x2000 - 11, 1},
        {0x00ECC6, 1, 0, 0x2000 - 7, 1},  {0x00ECFC, 0, 2, 0x2000 - 11, 1},
        {0x00ECFC, 1, 2, 0x2000 - 7, 1},  {0x00ED2C, 0, 0, 0x2000 - 11, 0},
        {0x00ED2C, 0, 2, 0x2000 - 9, 0},  {0x00ED2C, 1, 1, 0x2000 - 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.routine) + "/" + std::to_string(c.style) + std::to_string(c.variant));
        begin();
        velocity(0x30, 0x20, -7);
        vxm_rig_w16(P1 + 28, c.variant);
        vxm_rig_w16(P1 + 30, c.style);
        vxm_rig_w32(SUB1 + 6, 0x10002000);
        vxm_rig_w8(SUB1 + 26, 0x30);
        vxm_rig_w8(SUB1 + 27, 0x43);   // & 63: direction 3
        CPU.a[4] = P1;
        CPU.a[6] = SUB1;
        ASSERT_EQ(vxm_rig_call(c.routine), 0);
        EXPECT_EQ(r16(SUB1 + 6), 0x1020u);
        EXPECT_EQ(r16(SUB1 + 8), c.y_out);
        EXPECT_EQ(sprites_added(), c.sprites);
    }
    // Radius 0: the record stays on its place, and the draw forms still draw it.
    for (uint32_t routine : {0x00ECC6u, 0x00ECFCu, 0x00ED2Cu}) {
        begin();
        vxm_rig_w32(SUB1 + 6, 0x10002000);
        CPU.a[4] = P1;
        CPU.a[6] = SUB1;
        ASSERT_EQ(vxm_rig_call(routine), 0);
        EXPECT_EQ(r32(SUB1 + 6), 0x10002000u);
        EXPECT_EQ(sprites_added(), routine == 0x00ED2C ? 0u : 1u);
    }
}

TEST(SubrecDriver, RomDataEntriesStopAsUntracedCode) {
    for (uint32_t a : {0x00F0A2u, 0x00F2F2u, 0x00F6E6u}) {
        begin();
        EXPECT_EQ(vxm_rig_call(a), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, a);
    }
}

TEST(SubrecDriver, GlowSpriteRespectsTheFullSpriteList) {
    begin();
    const uint32_t end = SPRITES + 0x4000;   // the bank's end
    vxm_rig_w32(w_sprite_ptr, end);
    vxm_rig_w16(w_frame_count, 1);
    vxm_rig_w16(SLOT56 + 10, 0x112B);
    vxm_rig_w16(end, 0x5555);
    CPU.a[5] = SLOT56;
    CPU.a[6] = SUB1;
    ASSERT_EQ(vxm_rig_call(0x00E3DE), 0);
    EXPECT_EQ(r32(w_sprite_ptr), end);
    EXPECT_EQ(r16(end), 0x5555u);
    EXPECT_EQ(r16(SLOT56 + 10), 0x112Cu);   // the code still steps
}
