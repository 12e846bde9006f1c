// The per-pass player steps: the odd-pass gate of the shadow step, the ship and
// sub-record shadows with their stage ground tests, and the order in which the main step
// draws the two ships. Shadow points and codes are worked out from the pull towards
// (80, 120) pixels and the code tables; sprite entries are read back from the list.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t ODD_STEP = 0x05887C, SHIP_SHADOW = 0x05890C, TEST_EMPTY = 0x0589A8;
constexpr uint32_t TEST_LOW = 0x0589B2, SUBREC_SHADOWS = 0x0589BE, MAIN_STEP = 0x058AB4;
constexpr uint32_t BG_PROBE = 0x05A266, ADD_OBJ = 0x05A7B0, ADD_REGS = 0x05A7DC;
constexpr uint32_t P1 = w_player1, P2 = w_player2, SUB1 = w_p1_subrecs, SUB2 = w_p2_subrecs;
constexpr uint32_t P1_TASK = w_task_records + 64 * 2, P2_TASK = w_task_records + 64 * 3;
constexpr uint32_t LIST_BASE = 0x404000;
constexpr uint32_t STAGE_TESTS = SHADOW_STAGE_TESTS, SHADOW_CODES = PLAYER_SHADOW_CODES;
constexpr uint32_t MAP_BASES = 0x05A2A4;   // the probe's two map-base longs

void seed_registers() {
    for (int i = 0; i < 8; ++i) CPU.d[i] = 0x11111111u * (uint32_t)(i + 1);
    for (int i = 0; i < 7; ++i) CPU.a[i] = 0x0A0A0000u + 0x100u * (uint32_t)i;
}

void reset_lists() {
    vxm_rig_w32(w_sprite_base, LIST_BASE);
    vxm_rig_w32(w_sprite_ptr, LIST_BASE);
    vxm_rig_trace_entries(true);
    vxm_rig_w32(w_stage_ptr_a, 0x40C000);
}

uint32_t listed() { return (vxm_rig_r32(w_sprite_ptr) - LIST_BASE) / 16; }

// The three shadow code words at -4, -2 and 0 from the table address.
void plant_shadow_codes() {
    vxm_test_rom_poke16(SHADOW_CODES - 4, 0x0A00);
    vxm_test_rom_poke16(SHADOW_CODES - 2, 0x0B00);
    vxm_test_rom_poke16(SHADOW_CODES, 0x0C00);
}

// A ground test for one stage, on the layer-1 map (base from the probe's table).
void plant_stage_test(uint32_t stage, uint32_t test) {
    vxm_test_rom_poke32(STAGE_TESTS + 4 * stage, test);
    vxm_test_rom_poke32(MAP_BASES + 4, 0x600000);
    vxm_rig_w16(w_stage, stage);
}

void set_ship(uint32_t rec, uint32_t status, uint32_t x, uint32_t y, int bank, uint32_t type) {
    vxm_rig_w16(rec + 0, status);
    vxm_rig_w16(rec + 2, 0x0120);
    vxm_rig_w16(rec + 6, x);
    vxm_rig_w16(rec + 8, y);
    vxm_rig_w16(rec + 24, (uint32_t)bank & 0xFFFF);
    vxm_rig_w16(rec + 28, type);
}

void set_subrec(uint32_t rec, uint32_t shown, uint32_t code, uint32_t x, uint32_t y, uint32_t kind,
                uint32_t state) {
    vxm_rig_w8(rec + 1, shown ? 0xFF : 0xFE);
    vxm_rig_w16(rec + 2, 0x2230);
    vxm_rig_w16(rec + 4, code);
    vxm_rig_w16(rec + 6, x);
    vxm_rig_w16(rec + 8, y);
    vxm_rig_w16(rec + 16, kind);
    vxm_rig_w8(rec + 27, state);
}

void expect_sprite(int index, uint32_t attr, uint32_t code, uint32_t px, uint32_t py) {
    SCOPED_TRACE(index);
    const VxmRigSprite s = vxm_rig_sprite(1, index);
    EXPECT_EQ(s.word[0], attr);
    EXPECT_EQ(s.word[1], code);
    EXPECT_EQ(s.word[2], px);
    EXPECT_EQ(s.word[3], py);
    EXPECT_EQ(s.word[4], 0x0101);
}

}  // namespace

TEST(PlayerSteps, GroundTestsHideOnEmptyOrLowTiles) {
    struct Case {
        uint32_t entry;
        uint32_t d0;
        uint32_t hide;
        uint64_t cycles;
    };
    const Case cases[] = {
        {TEST_EMPTY, 0x00000000, 1, 36}, {TEST_EMPTY, 0x12340000, 1, 36}, {TEST_EMPTY, 0x00000001, 0, 34},
        {TEST_EMPTY, 0x0000FFFF, 0, 34}, {TEST_LOW, 0x00004FFF, 1, 40},   {TEST_LOW, 0xFFFF0000, 1, 40},
        {TEST_LOW, 0x00005000, 0, 38},   {TEST_LOW, 0x0000FFFF, 0, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d0);
        vxm_rig_reset();
        seed_registers();
        CPU.d[0] = c.d0;
        CPU.d[1] = 0xFFFFFFFF;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(CPU.d[1], c.hide);
        EXPECT_EQ(CPU.d[0], c.d0);
        for (int i = 2; i < 8; ++i) EXPECT_EQ(CPU.d[i], 0x11111111u * (uint32_t)(i + 1)) << "D" << i;
        EXPECT_EQ(CPU.cycles, c.cycles);
    }
}

TEST(PlayerSteps, ShipShadowCodeAndFlipFollowTheBank) {
    // x 0x0C35: (0x0C35 - 0x1400) asr 1 = 0xFC1A, + 0x1400 = 0x101A, rounded 0x1000, less
    // 8 pixels 0x0E00 (pixel 0x38); y 0x3456: 0x0B2B + 0x1E00 = 0x292B, 0x2900, 0x2700.
    struct Range {
        int low, high;
        uint32_t code;   // the word read
        bool flip;
    };
    const Range ranges[] = {
        {-8, -5, 0x0A00, false}, {-4, -1, 0x0B00, false}, {0, 1, 0x0C00, true}, {2, 5, 0x0B00, true},
        {6, 8, 0x0A00, true},
    };
    for (const Range& r : ranges)
        for (int bank = r.low; bank <= r.high; ++bank) {
            SCOPED_TRACE(bank);
            vxm_rig_reset();
            plant_shadow_codes();
            reset_lists();
            set_ship(P1, 0x8000, 0x0C35, 0x3456, bank, 2);
            seed_registers();
            CPU.a[6] = P1;
            ASSERT_EQ(vxm_rig_call(SHIP_SHADOW), 0);
            ASSERT_EQ(listed(), 1u);
            expect_sprite(0, r.flip ? 0x0124 : 0x0120, r.code + 6, 0x38, 0x9C);
            EXPECT_EQ(CPU.d[3], 0x44440E00u);
            EXPECT_EQ(CPU.d[4], 0x55552700u);
            EXPECT_EQ(CPU.d[5] & 0xFFFF, 0x0101u);
            EXPECT_EQ(CPU.a[6], P1);
            EXPECT_EQ(CPU.a[7], 0x110000u);
            EXPECT_EQ(vxm_rig_entry_calls(BG_PROBE), 0);
            // The point (104), the empty stage table (64), the draw to the tail jump: 116
            // with a negative bank, 122 with the negation and the flip.
            EXPECT_EQ(CPU.cycles - vxm_rig_entry_cycles(BG_PROBE) - vxm_rig_entry_cycles(ADD_REGS),
                      bank < 0 ? 284u : 290u);
        }
}

TEST(PlayerSteps, StageTestProbesLayerOneUnderTheShadowPoint) {
    // The shadow point (0x0E00, 0x2700) lies in row 9, column 3 of the unscrolled map.
    constexpr uint32_t CELL = 0x600000 + 9 * 128 + 3 * 4;
    struct Case {
        const char* what;
        uint32_t test;
        uint32_t tile;
        bool drawn;
    };
    const Case cases[] = {
        {"low-tile test, attribute word 0x5000", TEST_LOW, 0x50000001, true},
        {"low-tile test, attribute word 0x4FFF", TEST_LOW, 0x4FFF0000, false},
        {"empty test, tile code only", TEST_EMPTY, 0x00001234, false},
        {"empty test, attribute 0x0100", TEST_EMPTY, 0x01000000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        plant_shadow_codes();
        plant_stage_test(3, c.test);
        reset_lists();
        vxm_rig_w32(CELL, c.tile);
        set_ship(P1, 0x8000, 0x0C35, 0x3456, -8, 0);
        seed_registers();
        CPU.a[6] = P1;
        ASSERT_EQ(vxm_rig_call(SHIP_SHADOW), 0);
        EXPECT_EQ(listed(), c.drawn ? 1u : 0u);
        ASSERT_EQ(vxm_rig_entry_calls(BG_PROBE), 1);
        const VxmRigCall* found = nullptr;
        for (const VxmRigCall& call : vxm_rig_entry_log())
            if (call.address == BG_PROBE) found = &call;
        const VxmRigCall& probe = *found;
        EXPECT_TRUE(probe.returned);
        EXPECT_EQ(probe.d[0], 4u);
        EXPECT_EQ(probe.d[3] & 0xFFFF, 0x0E00u);
        EXPECT_EQ(probe.d[4] & 0xFFFF, 0x2700u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(PlayerSteps, SubRecordShadowsByStateAndTheFirstRecordsKind) {
    // First record at (0x2345, 0x1111): ((x - 0x1400) asr 1) + 0x1200 = 0x19A2 (pixel
    // 0x66), (0xF311 asr 1) + 0x1C00 = 0x1588 (0x56). Second at (0x3000, 0x0800): 0x2000
    // (0x80), 0xF500 + 0x1C00 = 0x1100 (0x44). Mapped codes: 0x1160 by kind 0 = 1 + 0x117D,
    // by kind 1 = 0x3FFE + 0x1180; 0x116A by kind 2 = 0x3FFE + 0x1183, by kind 0 = 4 + 0x117D.
    struct Drawn {
        uint32_t code, px, py;
    };
    struct Case {
        const char* what;
        bool shown;
        uint32_t code1, kind1, state1, code2, kind2, state2;
        uint32_t hide_tile1, hide_tile2;   // 1: the ground test hides that record's shadow
        std::vector<Drawn> drawn;
        uint32_t a6_step;
    };
    const Case cases[] = {
        {"pair not shown", false, 0x1000, 0, 1, 0x2000, 0, 1, 0, 0, {}, 0},
        {"both in a state: own codes plus 46", true, 0x1000, 0, 1, 0x2000, 0, 5, 0, 0,
         {{0x102E, 0x66, 0x56}, {0x202E, 0x80, 0x44}}, 64},
        {"first in state 0: its mapped code alone", true, 0x1160, 0, 0, 0x2000, 0, 1, 0, 0,
         {{0x117E, 0x66, 0x56}}, 0},
        {"first in state 0, kind 1", true, 0x1160, 1, 0, 0x2000, 0, 1, 0, 0, {{0x517E, 0x66, 0x56}}, 0},
        {"first in state 0, kind 2", true, 0x116A, 2, 0, 0x2000, 0, 1, 0, 0, {{0x5181, 0x66, 0x56}}, 0},
        {"first in state 0, kind 7 counts as 2", true, 0x116A, 7, 0, 0x2000, 0, 1, 0, 0,
         {{0x5181, 0x66, 0x56}}, 0},
        {"second in state 0, mapped by the first record's kind", true, 0x1000, 0, 1, 0x1160, 1, 0, 0, 0,
         {{0x102E, 0x66, 0x56}, {0x117E, 0x80, 0x44}}, 32},
        {"second in state 0, kind 0 of the first over its own 2", true, 0x1000, 0, 3, 0x116A, 2, 0, 0, 0,
         {{0x102E, 0x66, 0x56}, {0x1181, 0x80, 0x44}}, 32},
        {"first hidden: neither drawn", true, 0x1000, 0, 1, 0x2000, 0, 1, 1, 0, {}, 0},
        {"second hidden: the first alone", true, 0x1000, 0, 1, 0x2000, 0, 1, 0, 1, {{0x102E, 0x66, 0x56}}, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        reset_lists();
        set_subrec(SUB1, c.shown, c.code1, 0x2345, 0x1111, c.kind1, c.state1);
        set_subrec(SUB1 + 32, false, c.code2, 0x3000, 0x0800, c.kind2, c.state2);
        // Stage 1 tests for empty tiles: the first point lies in row 5, column 6 of the
        // map, the second in row 4, column 8.
        plant_stage_test(1, TEST_EMPTY);
        vxm_rig_w32(0x600000 + 5 * 128 + 6 * 4, c.hide_tile1 ? 0 : 0x01000000);
        vxm_rig_w32(0x600000 + 4 * 128 + 8 * 4, c.hide_tile2 ? 0 : 0x01000000);
        seed_registers();
        CPU.a[6] = SUB1;
        ASSERT_EQ(vxm_rig_call(SUBREC_SHADOWS), 0);
        ASSERT_EQ(listed(), c.drawn.size());
        for (size_t i = 0; i < c.drawn.size(); ++i)
            expect_sprite((int)i, 0x2230, c.drawn[i].code, c.drawn[i].px, c.drawn[i].py);
        EXPECT_EQ(CPU.a[6], SUB1 + c.a6_step);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(PlayerSteps, OddPassStepDrawsShadowsOnlyWhenThePassAllowsIt) {
    struct Case {
        const char* what;
        bool odd;
        uint32_t flow_state, held, flow_flags;
        uint32_t p1_status, p2_status;
        uint32_t shadows;   // entries: a ship shadow, then its pair's two
    };
    const Case cases[] = {
        {"even pass", false, 3, 0, 0, 0x8000, 0, 0},
        {"odd pass: player 1's ship and pair", true, 3, 0, 0, 0x8000, 0, 3},
        {"both players", true, 3, 0, 0, 0x8000, 0x8000, 6},
        {"flow state 11", true, 11, 3, 0, 0x8000, 0, 0},
        {"held by a scene (1)", true, 3, 1, 0, 0x8000, 0, 0},
        {"held by a scene that keeps the shadows (3)", true, 3, 3, 0, 0x8000, 0, 3},
        {"held with only the high byte set", true, 3, 0x0200, 0, 0x8000, 0, 0},
        {"stage end (flow flags bit 8)", true, 3, 0, 0x0100, 0x8000, 0, 0},
        {"slot-59 screens (flow flags bit 10)", true, 3, 0, 0x0400, 0x8000, 0, 0},
        {"flow flags bit 9 does not stop it", true, 3, 0, 0x0200, 0x8000, 0, 3},
        {"player 1 in composite mode out of play: its pair only", true, 3, 0, 0, 0x0100, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        plant_shadow_codes();
        reset_lists();
        vxm_rig_w16(w_frame_count, c.odd ? 7 : 6);
        vxm_rig_w16(w_flow_state, c.flow_state);
        vxm_rig_w16(w_players_held, c.held);
        vxm_rig_w16(w_flow_flags, c.flow_flags);
        set_ship(P1, c.p1_status, 0x1000, 0x1000, 0, 0);
        set_ship(P2, c.p2_status, 0x3000, 0x3000, 0, 0);
        set_subrec(SUB1, true, 0x1000, 0x1000, 0x1000, 0, 1);
        set_subrec(SUB1 + 32, false, 0x1001, 0x1000, 0x1000, 0, 1);
        set_subrec(SUB2, c.p2_status != 0, 0x2000, 0x3000, 0x3000, 0, 1);
        set_subrec(SUB2 + 32, false, 0x2001, 0x3000, 0x3000, 0, 1);
        seed_registers();
        ASSERT_EQ(vxm_rig_call(ODD_STEP), 0);
        ASSERT_EQ(listed(), c.shadows);
        // Player 1's sprites first, each ship before its pair.
        if (c.shadows == 6) {
            EXPECT_EQ(vxm_rig_sprite(1, 0).word[1], 0x0C00);
            EXPECT_EQ(vxm_rig_sprite(1, 1).word[1], 0x102E);
            EXPECT_EQ(vxm_rig_sprite(1, 3).word[1], 0x0C00);
            EXPECT_EQ(vxm_rig_sprite(1, 4).word[1], 0x202E);
        }
        EXPECT_EQ(CPU.a[5], 0x0A0A0500u);
        EXPECT_EQ(CPU.a[6], 0x0A0A0600u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        if (!c.odd) {
            EXPECT_EQ(CPU.cycles, 46u);   // BTST (20), BEQ taken (10), RTS (16)
        }
    }
}

TEST(PlayerSteps, OddPassStepHandsEachPlayersTaskRecordToTheShadowRoutines) {
    vxm_rig_reset();
    plant_shadow_codes();
    plant_stage_test(0, TEST_EMPTY);
    for (uint32_t a = 0x600000; a < 0x601000; a += 4) vxm_rig_w32(a, 0x01000000);   // ground everywhere
    reset_lists();
    vxm_rig_w16(w_frame_count, 1);
    set_ship(P1, 0x8000, 0x1000, 0x1000, 0, 0);
    set_ship(P2, 0x8000, 0x3000, 0x3000, 0, 0);
    set_subrec(SUB1, true, 0x1000, 0x1000, 0x1000, 0, 1);
    set_subrec(SUB2, true, 0x2000, 0x3000, 0x3000, 0, 1);
    seed_registers();
    ASSERT_EQ(vxm_rig_call(ODD_STEP), 0);
    // Every probe (the ship, then each record of its pair) runs with the player's task
    // record in A5.
    std::vector<VxmRigCall> probes;
    for (const VxmRigCall& call : vxm_rig_entry_log())
        if (call.address == BG_PROBE) probes.push_back(call);
    ASSERT_EQ(probes.size(), 6u);
    const uint32_t record[6] = {P1, SUB1, SUB1 + 32, P2, SUB2, SUB2 + 32};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probes[i].a[5], i < 3 ? P1_TASK : P2_TASK);
        EXPECT_EQ(probes[i].a[6], record[i]);
    }
    EXPECT_EQ(listed(), 6u);
}

TEST(PlayerSteps, MainStepDrawsEachShipOnceAndPlayerTwoFirstWhenOutOfPlayInCompositeMode) {
    // Each drawn ship shows its 64 x 64 overlay (in play) or its central picture
    // (composite mode); player 1 stands at x 0x1000, player 2 at x 0x3000, so an entry's
    // pixel x tells the player.
    struct Case {
        const char* what;
        uint32_t p1, p2, stop_bits;   // stop_bits: bits 2 and 3 of 0x10E857
        std::vector<int> order;
    };
    const Case cases[] = {
        {"both in play", 0x8080, 0x8080, 0, {1, 2}},
        {"player 2 out of play in composite mode: first", 0x8080, 0x0100, 0, {2, 1}},
        {"... even with bit 3 set", 0x8080, 0x0100, 0x08, {2, 1}},
        {"bit 3 stops player 2 in play", 0x8080, 0x8080, 0x08, {1}},
        {"bit 2 stops player 1", 0x8080, 0x8080, 0x04, {2}},
        {"bit 2 stops player 1 in composite mode too", 0x0100, 0x0100, 0x04, {2}},
        {"player 1 out of play in composite mode", 0x0100, 0, 0, {1}},
        {"both out of play in composite mode: player 2 first", 0x0100, 0x0100, 0, {2, 1}},
        {"player 2 in play and in composite mode: after player 1", 0x8080, 0x8180, 0, {1, 2}},
        {"player 1 absent", 0, 0x8080, 0, {2}},
        {"nobody", 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        reset_lists();
        for (uint32_t rec : {P1, P2}) {
            const bool one = rec == P1;
            set_ship(rec, one ? c.p1 : c.p2, one ? 0x1000 : 0x3000, 0x2000, 0, 1);
            vxm_rig_w16(rec + 38, 0x1234);   // central picture (composite) or frame bytes
            vxm_rig_w16(rec + 42, 0);
            vxm_rig_w16(rec + 44, 0);
        }
        vxm_rig_w16(w_frame_count, 2);       // even: type 1 draws no exhaust
        vxm_rig_w8(w_players_held + 1, c.stop_bits);
        seed_registers();
        ASSERT_EQ(vxm_rig_call(MAIN_STEP), 0);
        std::vector<int> order;
        for (uint32_t i = 0; i < listed(); ++i) {
            const int who = vxm_rig_sprite(1, (int)i).word[2] < 0x80 ? 1 : 2;
            if (order.empty() || order.back() != who) order.push_back(who);
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(CPU.a[5], 0x0A0A0500u);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(PlayerSteps, MainStepHandsRecordControlsAndTaskRecordToTheShipDrawing) {
    vxm_rig_reset();
    reset_lists();
    set_ship(P1, 0x8000, 0x1000, 0x2000, 0, 1);
    set_ship(P2, 0x0100, 0x3000, 0x2000, 0, 1);
    vxm_rig_w16(P1 + 4, 0x1111);
    vxm_rig_w16(P2 + 4, 0x2222);
    vxm_rig_w16(P2 + 38, 0x8000);   // composite mode with a negative code: nothing drawn
    seed_registers();
    ASSERT_EQ(vxm_rig_call(MAIN_STEP), 0);
    // Player 2's negative composite code draws nothing; player 1's ship sprite comes
    // through the SpriteHead adder with the drawing's registers.
    ASSERT_EQ(vxm_rig_entry_calls(ADD_OBJ), 1);
    const VxmRigCall* found = nullptr;
    for (const VxmRigCall& c : vxm_rig_entry_log())
        if (c.address == ADD_OBJ) found = &c;
    const VxmRigCall& ship = *found;
    EXPECT_EQ(ship.a[6], P1);
    EXPECT_EQ(ship.a[4], w_p1_controls);
    EXPECT_EQ(ship.a[5], P1_TASK);
    EXPECT_EQ(ship.d[0] & 0xFFFF, 0x8000u);
    EXPECT_EQ(CPU.a[5], 0x0A0A0500u);
}

TEST(PlayerSteps, MainStepWithNobodyToDrawCostsItsTests) {
    vxm_rig_reset();
    seed_registers();
    ASSERT_EQ(vxm_rig_call(MAIN_STEP), 0);
    // MOVE.L A5,-(A7) 12; player 2: MOVE.W 16, BMI 8, BTST 10, BEQ 10; player 1: LEA 12,
    // MOVE.W 8, BMI 8, BTST 10, BEQ 10; player 2: LEA 12, MOVE.W 8, BPL 10; MOVEA.L 12;
    // RTS 16.
    EXPECT_EQ(CPU.cycles, 162u);
    EXPECT_EQ(CPU.a[5], 0x0A0A0500u);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}
