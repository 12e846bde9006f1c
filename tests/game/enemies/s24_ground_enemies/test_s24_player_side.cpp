// The player tests of the enemy library: the shooters' window and proximity test, the
// part steered by player 2's stick, and the mirroring about y = 0x1E00 away from the
// target player.
#include <gtest/gtest.h>

#include <cstdint>

#include "enemy_fixture.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

// MIRROR runs straight on into MIRROR_X on its low side and calls it as a subroutine on its high
// side, so a change to MIRROR_X reaches both.
constexpr uint32_t NEAR = 0x014D8E, STEER = 0x014D46, MIRROR = 0x0161A2, MIRROR_X = 0x0161CE;
constexpr uint32_t OBJ_MOVE = 0x05968A;
constexpr uint32_t PART = ENEMY_SCRATCH;
constexpr int SLOT = 12;

// The routines find the part through A6, with x at +6 and y at +8, so this has to come after
// enemy_begin() and before the call.
void part_at(uint16_t x, uint16_t y) {
    vxm_rig_w16(PART + 6, x);
    vxm_rig_w16(PART + 8, y);
    CPU.a[6] = PART;
}

// Markers that show which registers a routine leaves alone. All 32 bits are filled, so a
// word-sized write is visible by the high half that remains.
void keep_d1_to_d4() {
    CPU.d[1] = 0x11111111;
    CPU.d[2] = 0x22222222;
    CPU.d[3] = 0x33333333;
    CPU.d[4] = 0x44444444;
}

}  // namespace

TEST(NearPlayerCheck, WindowFailsWithoutMeasuring) {
    struct Case {
        uint16_t x, y;
        bool inside;
    };
    // The window covers x from 0x2000 to 0x53FF and y from 0x0200 to 0x3C00. The limits given are
    // inside, and the failing cases lie one step beyond each of them.
    const Case cases[] = {
        {0x53FF, 0x3C00, true}, {0x2000, 0x0200, true}, {0x5400, 0x2000, false},
        {0x1FFF, 0x2000, false}, {0x3000, 0x01FF, false}, {0x3000, 0x3C01, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.x << "," << c.y);
        enemy_begin();
        enemy_player(0, c.x, c.y);   // right on the shooter: near if measured
        part_at(c.x, c.y);
        keep_d1_to_d4();
        ASSERT_EQ(vxm_rig_call(NEAR), 0);
        // Carry is set both for a shooter outside the window and for one with a player too near,
        // so the flag alone doesn't tell the two apart. Here the registers do: D1 to D4 keep their
        // markers when the window has failed.
        EXPECT_TRUE(CPU.flag_c);
        EXPECT_EQ(CPU.a[0], PART + 6);
        if (c.inside) {
            EXPECT_EQ(CPU.d[0] & 0xFFFF, 0u);
            EXPECT_EQ(CPU.d[4] & 0xFFFF, enemy_near_distance(0));
        } else {
            EXPECT_EQ(CPU.d[1], 0x11111111u);
            EXPECT_EQ(CPU.d[2], 0x22222222u);
            EXPECT_EQ(CPU.d[3], 0x33333333u);
            EXPECT_EQ(CPU.d[4], 0x44444444u);
        }
    }
}

TEST(NearPlayerCheck, NearerPlayerAgainstTheStageDistance) {
    struct Case {
        const char* what;
        bool p1, p2;
        int16_t dx1, dy1, dx2, dy2;   // player minus shooter
        uint16_t stage;
        uint16_t distance;           // D0.w
        bool near;
    };
    // The distance is the larger difference plus half the smaller, halves rounded down: 8 + 3 / 2
    // = 9, and 0x800 + 0x400 / 2 = 0xA00. With both players present the smaller result counts, as
    // in 0x2008 against 0x2010. Near means strictly below the stage's distance, so 0x1200 against
    // 0x1200 is not near.
    const Case cases[] = {
        {"dx 3, dy 8", true, false, 3, -8, 0, 0, 0, 9, true},
        {"dx = dy = 0x100", false, true, 0, 0, -0x100, 0x100, 0, 0x180, true},
        {"equal to the stage distance", true, false, 0x1200, 0, 0, 0, 2, 0x1200, false},
        {"one below it", true, false, -0x11FF, 0, 0, 0, 2, 0x11FF, true},
        {"the nearer of two, player 2", true, true, 0x2000, 0, 0x300, -0x40, 1, 0x320, true},
        {"the nearer of two, player 1", true, true, -0x400, -0x800, 0x3000, 0x100, 5, 0xA00, true},
        {"both far", true, true, 0x2000, 0x10, -0x2000, 0x20, 6, 0x2008, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enemy_begin();
        vxm_rig_w16(w_stage, c.stage);
        // Inside the window, so the measuring always runs. Only the shooter is tested against the
        // window, not the players placed around it.
        part_at(0x3800, 0x1E00);
        if (c.p1) enemy_player(0, (uint16_t)(0x3800 + c.dx1), (uint16_t)(0x1E00 + c.dy1));
        if (c.p2) enemy_player(1, (uint16_t)(0x3800 + c.dx2), (uint16_t)(0x1E00 + c.dy2));
        ASSERT_EQ(vxm_rig_call(NEAR), 0);
        EXPECT_EQ(CPU.d[0] & 0xFFFF, c.distance);
        EXPECT_EQ(CPU.d[4] & 0xFFFF, enemy_near_distance(c.stage));
        EXPECT_EQ(CPU.flag_c, c.near);
        EXPECT_EQ(CPU.a[0], PART + 6);
    }
}

TEST(NearPlayerCheck, NobodyPresentKeepsD1ToD3) {
    enemy_begin();
    part_at(0x3000, 0x2000);
    keep_d1_to_d4();
    const uint64_t before = CPU.cycles;
    ASSERT_EQ(vxm_rig_call(NEAR), 0);
    // The search for the nearest player starts from 0x7FFF, and with nobody present that value is
    // left, above the stage's distance, so carry stays clear.
    EXPECT_EQ(CPU.d[0] & 0xFFFF, 0x7FFFu);
    EXPECT_FALSE(CPU.flag_c);
    EXPECT_EQ(CPU.d[1], 0x11111111u);
    EXPECT_EQ(CPU.d[2], 0x22222222u);
    EXPECT_EQ(CPU.d[3], 0x33333333u);
    // Only the low word of D4 receives the stage's distance. It is loaded even with no player
    // there, while D1 to D3 are used only for measuring.
    EXPECT_EQ(CPU.d[4], 0x44440000u | enemy_near_distance(0));
    // LEA 8, MOVE.L 12, window 2 x 32 with SWAP 4, MOVE.W #imm 8, MOVE.W 4, two player
    // tests 2 x 26, CMP 4, BCC 10, stage read 16 + 4 + 14, CMP 4, RTS 16.
    EXPECT_EQ(CPU.cycles - before, 204u);
}

TEST(SteerByP2Input, StickDirectionThenMove) {
    struct Case {
        const char* what;
        uint16_t input;
        uint8_t speed;
        bool freeze;
        uint8_t dir;
        int16_t dx, dy;
    };
    // The low four input bits pick a byte from a table, which goes to +27 first. If it is
    // negative, 0x40 is written over it and the routine returns without moving. So 0xFFF8 acts as
    // 8 and gives direction 0, while 0 and 3 give 0x40.
    const Case cases[] = {
        {"no direction", 0x0000, 3, false, 0x40, 0, 0},
        {"opposite bits", 0x0003, 3, false, 0x40, 0, 0},
        {"direction 0", 0x0008, 3, false, 0x00, 0x103, 0x203},
        {"high bits ignored", 0xFFF8, 5, false, 0x00, 0x105, 0x205},
        {"speed 0 keeps the direction", 0x0001, 0, false, 0x10, 0, 0},
        {"frozen keeps the direction", 0x0008, 3, true, 0x00, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enemy_begin();
        vxm_rig_w16(w_input1, c.input);
        vxm_rig_w16(w_motion_freeze, c.freeze ? 1 : 0);
        part_at(0x3000, 0x2000);
        vxm_rig_w8(PART + 26, c.speed);
        // No case expects 0x33, so a direction that was not written would be noticed.
        vxm_rig_w8(PART + 27, 0x33);
        CPU.d[0] = 0xABCD0000;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(STEER), 0);
        EXPECT_EQ(vxm_rig_r8(PART + 27), c.dir);
        EXPECT_EQ(vxm_rig_r16(PART + 6), (uint16_t)(0x3000 + c.dx));
        EXPECT_EQ(vxm_rig_r16(PART + 8), (uint16_t)(0x2000 + c.dy));
        // The move is still called at speed 0 and while frozen, so it is the move routine, not the
        // steering, that holds the part still there.
        EXPECT_EQ(vxm_rig_entry_calls(OBJ_MOVE), c.dir == 0x40 ? 0 : 1);
        // Checked only without a direction, since otherwise the move routine has run and may have
        // used D0. The masked input is a word, so 0xABCD stays above it.
        if (c.dir == 0x40) { EXPECT_EQ(CPU.d[0], 0xABCD0000u | (c.input & 0xF)); }
    }
}

TEST(MirrorToPlayerSide, OppositeHalfOfTheTargetPlayer) {
    struct Case {
        uint16_t player_y, part_y;
        uint16_t y;       // afterwards
        bool carry;
        uint16_t d6;
        uint32_t d0;      // D0 was 0x12345678
        bool called;      // the high side's call of the mirroring
    };
    // Mirroring gives 0x3C00 - y, so 0x1800 becomes 0x2400 and 0x2800 becomes 0x1400. A part at
    // 0xFC00 counts as -0x400, below the middle, and goes to 0x4000. A player at exactly 0x1E00 is
    // on the high side. An unmirrored part leaves its offset from the middle in D6: 0x0800 -
    // 0x1E00 = 0xEA00.
    const Case cases[] = {
        {0x1000, 0x1800, 0x2400, false, 0x2400, 0x1234F200, false},
        {0x1000, 0xFC00, 0x4000, false, 0x4000, 0x1234F200, false},
        {0x1000, 0x2800, 0x2800, false, 0x0A00, 0x1234F200, false},
        {0x1DFF, 0x1E00, 0x1E00, false, 0x0000, 0x1234FFFF, false},
        {0x3000, 0x2800, 0x1400, true, 0x1400, 0x0000FFFF, true},
        {0x1E00, 0x1E00, 0x1E00, true, 0x1E00, 0x0000FFFF, true},
        {0x3000, 0x0800, 0x0800, true, 0xEA00, 0x12341200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.player_y << " " << c.part_y);
        enemy_begin();
        enemy_task({SLOT, 0x40, 0, 0});
        enemy_player(0, 0x3000, c.player_y);
        part_at(0x3000, c.part_y);
        CPU.a[5] = enemy_record(SLOT);
        CPU.d[0] = 0x12345678;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(MIRROR), 0);
        EXPECT_EQ(vxm_rig_r16(PART + 8), c.y);
        // Carry tells the caller the player's side, set for 0x1E00 and above, whether or not the
        // part was moved.
        EXPECT_EQ(CPU.flag_c, c.carry);
        EXPECT_EQ(CPU.d[6] & 0xFFFF, c.d6);
        EXPECT_EQ(CPU.d[0], c.d0);
        EXPECT_EQ(CPU.a[0], w_player1);
        // The low side runs into the mirroring, the high side calls it.
        const std::vector<uint32_t> rets = vxm_rig_returns_of(MIRROR_X);
        // A changed y is not enough to tell that the mirroring ran: a part at 0x1E00 is mirrored
        // onto itself on the high side, which is why c.called is asked as well.
        EXPECT_EQ(rets.size(), (c.called || c.y != c.part_y) ? 1u : 0u);
        if (c.called) {
            EXPECT_EQ(rets, std::vector<uint32_t>{0x0161E2});
            // The mirroring ends with carry clear, so the high side sets it again by taking 1 from
            // 0. That also sets X and N, clears Z and leaves D0 at 0x0000FFFF.
            EXPECT_TRUE(CPU.flag_x);
            EXPECT_TRUE(CPU.flag_n);
            EXPECT_FALSE(CPU.flag_z);
        }
    }
}

TEST(MirrorToPlayerSide, TargetBitPicksPlayer2PresentOrNot) {
    for (bool present : {true, false}) {
        SCOPED_TRACE(present);
        enemy_begin();
        enemy_task({SLOT, 0x40, 0, 0});
        // Bit 0 of the record's byte +5 names the target player, 0 for player 1 and 1 for player
        // 2.
        vxm_rig_w8(enemy_record(SLOT) + 5, 1);
        enemy_player(0, 0x3000, 0x1000);     // would move the part up
        enemy_player(1, 0x3000, 0x3000);
        // Clearing the first word marks player 2 absent but leaves the position in the record, and
        // the routine still goes by that y of 0x3000.
        if (!present) vxm_rig_w16(w_player2, 0);
        part_at(0x3000, 0x2800);
        CPU.a[5] = enemy_record(SLOT);
        ASSERT_EQ(vxm_rig_call(MIRROR), 0);
        EXPECT_EQ(CPU.a[0], w_player2);
        // 0x3C00 - 0x2800 = 0x1400, the half away from player 2.
        EXPECT_EQ(vxm_rig_r16(PART + 8), 0x1400u);
        EXPECT_TRUE(CPU.flag_c);
    }
}

// The high side's return for a part already low is the mirroring's RTS below it: a
// check point.
TEST(MirrorToPlayerSide, ReturnsBackThroughTheMirroringsRts) {
    enemy_begin();
    enemy_task({SLOT, 0x40, 0, 0});
    enemy_player(0, 0x3000, 0x3000);
    part_at(0x3000, 0x0800);
    CPU.a[5] = enemy_record(SLOT);
    vxm_rig_trace_check_points(0x016000, 0x016300);
    ASSERT_EQ(vxm_rig_call(MIRROR), 0);
    // This is 0x10 past the start of MIRROR_X, while the instruction after the high side's call is
    // 0x0161E2, so the return was shared and no mirroring took place.
    EXPECT_EQ(vxm_rig_check_points(), std::vector<uint32_t>{0x0161DE});
}

TEST(MirrorXD6, MirrorsAboutTheMiddleLine) {
    enemy_begin();
    part_at(0x3000, 0x5555);
    // D6 holds the offset from the middle, not a position: 0x1E00 - 0x0400 = 0x1A00. The part's
    // old y of 0x5555 plays no part and is simply overwritten.
    CPU.d[6] = 0xAAAA0400;
    ASSERT_EQ(vxm_rig_call(MIRROR_X), 0);
    EXPECT_EQ(vxm_rig_r16(PART + 8), 0x1A00u);
    EXPECT_EQ(CPU.d[6], 0xAAAA1A00u);
    EXPECT_FALSE(CPU.flag_c);
}

// Own cycles by hand, the callees' (entry to return) apart.
TEST(PlayerSideRoutines, Cycles) {
    struct Case {
        const char* what;
        uint32_t entry;
        uint16_t input, player_y, part_y;
        uint64_t own;
        uint32_t callee;
    };
    // The low side runs into the mirroring without a call, so those 40 cycles belong to its 142.
    // The high side's 146 leaves them out, since there the mirroring is a callee.
    const Case cases[] = {
        // MOVE.W 16, ANDI 8, LEA.W 8, MOVE.B 22, BMI 10, MOVE.B 16, RTS 16.
        {"steer, no direction", STEER, 0x0000, 0, 0x2000, 96, 0},
        // ... BMI 8, JMP 12.
        {"steer, moving", STEER, 0x0008, 0, 0x2000, 74, OBJ_MOVE},
        // LEA 12, BTST 16, BEQ 10, MOVE.W 12, ADDI 8, MOVE.W 12, SUBI 8, BCC 8, SUBI 8, BCC 8,
        // then the mirroring's NEG 4, ADDI 8, MOVE.W 12, RTS 16.
        {"mirror, low side", MIRROR, 0, 0x1000, 0x1800, 142, 0},
        // ... BCC 10, SUBI 8, BCS 8, BSR 18, MOVEQ 4, SUBQ 4, RTS 16.
        {"mirror, high side", MIRROR, 0, 0x3000, 0x2800, 146, MIRROR_X},
        {"mirror alone", MIRROR_X, 0, 0, 0x2000, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enemy_begin();
        enemy_task({SLOT, 0x40, 0, 0});
        enemy_player(0, 0x3000, c.player_y);
        vxm_rig_w16(w_input1, c.input);
        part_at(0x3000, c.part_y);
        vxm_rig_w8(PART + 26, 2);
        CPU.a[5] = enemy_record(SLOT);
        // Needed only when MIRROR_X is entered directly, as MIRROR works out D6 itself.
        CPU.d[6] = 0x0400;
        vxm_rig_trace_entries(true);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        // A callee of 0 means that the whole time belongs to the routine and nothing is taken off.
        const uint64_t callee = c.callee ? vxm_rig_entry_cycles(c.callee) : 0;
        EXPECT_EQ(CPU.cycles - before - callee, c.own);
    }
}
