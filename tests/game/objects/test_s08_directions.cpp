// Directions, aiming and turning over synthetic angle, base and frame tables: the
// blocks and ratios of both bodies with their paths and check points, the position
// bias, the player entries with and without a player, the turn steps and the sprite
// frame by direction.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kAngles = 0x059AE8, kBases = 0x059CFE;
constexpr uint32_t kFrameBytes = 0x05A416, kFrameWords = 0x05A426;
constexpr uint32_t kObj = 0x104AF6;
constexpr uint32_t P1 = 0x102C8C, P2 = 0x102CCC;
constexpr uint32_t kTask = 0x100002 + 64 * 7;
constexpr uint32_t kPoint64 = 0x059A64, kPoint256 = 0x059C86;

// Block b's base for the 256-step body: blocks 1 and 6 wrap at 0xFF.
const uint32_t kBaseOf[8] = {0x10, 0x04, 0x50, 0x70, 0x90, 0xB0, 0xFC, 0xF0};

// Angle word q of block b: 0xA000 + 0x100 b + q; words 9-15 of a block are 0xEEEE.
uint32_t angle(uint32_t b, uint32_t q) { return 0xA000 + 0x100 * b + q; }

void build_tables() {
    for (uint32_t b = 0; b < 8; ++b) {
        for (uint32_t q = 0; q < 16; ++q) vxm_test_rom_poke16(kAngles + 32 * b + 2 * q, q <= 8 ? angle(b, q) : 0xEEEE);
        vxm_test_rom_poke16(kBases + 2 * b, kBaseOf[b]);
    }
    for (uint32_t s = 0; s < 16; ++s) {
        vxm_test_rom_poke8(kFrameBytes + s, 0x20 + s);
        vxm_test_rom_poke16(kFrameWords + 2 * s, 0x1000 + 0x11 * s);
    }
}

void start(uint32_t sx, uint32_t sy, uint32_t tx, uint32_t ty) {
    vxm_rig_reset();
    build_tables();
    vxm_rig_w16(kObj + 6, sx);
    vxm_rig_w16(kObj + 8, sy);
    CPU.a[6] = kObj;
    CPU.d[2] = tx;
    CPU.d[3] = ty;
}

uint32_t checkpoints_of(uint32_t entry) {
    const uint64_t before = CPU.boundary_count;
    EXPECT_EQ(vxm_rig_call(entry), 0);
    EXPECT_EQ(CPU.a[7], 0x110000u);
    return (uint32_t)(CPU.boundary_count - before);
}

}  // namespace

TEST(DirectionBodies, BlockThreeExampleThroughBothBodies) {
    start(0x1000, 0x1000, 0x1100, 0x1040);
    vxm_rig_trace_entries(true);
    EXPECT_EQ(checkpoints_of(kPoint64), 2u);   // 8S = 2L: two branches back of the subtraction loop
    EXPECT_EQ(CPU.d[1] & 0xFFFF, angle(3, 2));
    EXPECT_EQ(CPU.d[4] & 0xFFFF, 100u);
    EXPECT_EQ(CPU.flag_c, 0);

    start(0x1000, 0x1000, 0x1100, 0x1040);
    vxm_rig_trace_entries(true);
    EXPECT_EQ(checkpoints_of(kPoint256), 1u);   // the block entry's branch back
    EXPECT_EQ(CPU.d[1] & 0xFFFF, 0x70u + 8);
    EXPECT_EQ(CPU.d[0] & 0xFFFF, 8u);   // Q = 8, r = 0
    EXPECT_EQ(CPU.d[2] & 0xFFFF, 0u);
    EXPECT_EQ(CPU.d[4] & 0xFFFF, 6u);
    EXPECT_EQ(vxm_rig_entry_calls(0x059CF4), 1);
    EXPECT_EQ(vxm_rig_entry_calls(0x059CE6), 1);
    EXPECT_EQ(CPU.flag_c, 0);
}

TEST(DirectionBodies, EveryBlockAndItsTail) {
    // Source (0x2000, 0x2000); the larger component 0x100, the smaller 0x40: q = 2 (64
    // steps) and q = 8 (256 steps).
    const uint32_t tail256[8] = {0x18, 0xFC, 0x48, 0x78, 0x88, 0xB8, 0x04, 0xE8};
    for (uint32_t b = 0; b < 8; ++b) {
        SCOPED_TRACE("block " + std::to_string(b));
        const uint32_t adx = (b & 1) ? 0x100 : 0x40, ady = (b & 1) ? 0x40 : 0x100;
        const uint32_t tx = (b & 2) ? 0x2000 + adx : 0x2000 - adx;
        const uint32_t ty = (b & 4) ? 0x2000 - ady : 0x2000 + ady;
        start(0x2000, 0x2000, tx, ty);
        ASSERT_EQ(vxm_rig_call(kPoint64), 0);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, angle(b, 2));
        start(0x2000, 0x2000, tx, ty);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(kPoint256), 0);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, tail256[b]);
        EXPECT_EQ(vxm_rig_entry_calls(0x059CEE + 2 * b), 1);
        EXPECT_EQ(CPU.flag_c, 0);
    }
}

TEST(DirectionBodies, CoincidingPointsAndAxes) {
    struct Case {
        const char* name;
        uint32_t tx, ty;
        uint32_t d64, d256;
    };
    // Coinciding points read no table: their block (4) would give 0xA400 or 0x90.
    const Case cases[] = {
        {"same point", 0x1000, 0x1000, 0, 0},
        {"straight down (block 0)", 0x1000, 0x1100, angle(0, 0), kBaseOf[0]},
        {"straight right (block 7)", 0x1100, 0x1000, angle(7, 0), kBaseOf[7]},
        {"straight up (block 4)", 0x1000, 0x0F00, angle(4, 0), kBaseOf[4]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(0x1000, 0x1000, c.tx, c.ty);
        CPU.d[1] = 0x12345678;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(kPoint64), 0);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, c.d64);
        EXPECT_EQ(CPU.flag_c, 0);
        start(0x1000, 0x1000, c.tx, c.ty);
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(kPoint256), 0);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, c.d256);
        EXPECT_EQ(CPU.flag_c, 0);
        if (c.d64 == 0) {
            EXPECT_EQ(CPU.flag_z, 1);
            EXPECT_EQ(vxm_rig_entry_calls(0x059CF6), 0);   // no jump into the tails
        }
    }
}

TEST(DirectionBodies, RatiosPathsAndCheckPoints) {
    // Source (0x2000, 0x2000), target S right and L down: block 2, whose 256-step tail
    // subtracts from the base 0x50.
    struct Case {
        const char* name;
        uint32_t s, l;
        bool form256;
        uint32_t q, checkpoints;
    };
    const Case cases[] = {
        {"3/16 subtraction", 3, 16, false, 2, 1},
        {"9/16 divide, exact half stays down", 9, 16, false, 4, 0},
        {"1/1 divide", 1, 1, false, 8, 0},
        {"8/16 five turns", 8, 16, false, 4, 4},
        {"1/16 exact half goes up", 1, 16, false, 1, 0},
        {"0/16", 0, 16, false, 0, 0},
        {"5/16 subtraction rounds up", 5, 16, false, 3, 2},
        {"1/3", 1, 3, true, 12, 1},
        {"127/128", 127, 128, true, 33, 1},
        {"1/4", 1, 4, true, 8, 1},
        {"1/5 above a quarter", 1, 5, true, 7, 1},
        {"equal", 0x30, 0x30, true, 32, 1},
        {"0/5", 0, 5, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(0x2000, 0x2000, 0x2000 + c.s, 0x2000 + c.l);
        EXPECT_EQ(checkpoints_of(c.form256 ? kPoint256 : kPoint64), c.checkpoints);
        const uint32_t block = c.s == 0 ? 0 : 2;
        if (c.form256) {
            const uint32_t base = kBaseOf[block];
            EXPECT_EQ(CPU.d[1] & 0xFFFF, block == 2 ? (base - c.q) & 0xFF : (base + c.q) & 0xFF);
            EXPECT_EQ(CPU.d[0] & 0xFFFF, c.q);
        } else {
            EXPECT_EQ(CPU.d[1] & 0xFFFF, angle(block, c.q));
            EXPECT_EQ(CPU.d[2] & 0xFFFF, c.q);
        }
    }
}

TEST(DirectionBodies, BiasedComparisonOfPositions) {
    // y 0x0010 against 0xFFF0 (-16): biased 0x1810 and 0x17F0, so the target is above
    // (block bit 2) with |dy| 0x20; dx 0x10 to the right gives q 4 of block 6.
    start(0x1000, 0x0010, 0x1010, 0xFFF0);
    ASSERT_EQ(vxm_rig_call(kPoint64), 0);
    EXPECT_EQ(CPU.d[1] & 0xFFFF, angle(6, 4));
    EXPECT_EQ(CPU.d[2] & 0xFFFF, 4u);
    start(0x1000, 0x0010, 0x1000, 0xFFF0);
    ASSERT_EQ(vxm_rig_call(kPoint256), 0);
    EXPECT_EQ(CPU.d[1] & 0xFFFF, kBaseOf[4]);
}

TEST(PlayerEntries, NoPlayerLeavesD1AndDirAndSetsCarry) {
    struct Case {
        const char* name;
        uint32_t entry, checkpoints;
    };
    const Case cases[] = {
        {"dir_to_player_64", 0x059A58, 1},
        {"dir_point_to_player_64", 0x059A36, 1},
        {"dir_to_player_256", 0x059C66, 1},
        {"dir_point_to_player_256", 0x059C58, 1},
        {"aim_64", 0x059A24, 1},
        {"aim_256", 0x059C46, 1},
        {"home_64", 0x059BE8, 1},
        {"home_256", 0x059C38, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(0x1000, 0x1000, 0, 0);
        vxm_rig_w8(kObj + 27, 0x2A);
        vxm_rig_w16(P1, 0x0100);
        vxm_rig_w16(P2, 0x7FFF);
        CPU.a[5] = kTask;
        CPU.d[1] = 0x12345678;
        EXPECT_EQ(checkpoints_of(c.entry), c.checkpoints);
        EXPECT_EQ(CPU.flag_c, 1);
        EXPECT_EQ(CPU.d[1], 0x12345678u);
        EXPECT_EQ(vxm_rig_r8(kObj + 27), 0x2Au);
    }
}

TEST(PlayerEntries, AimingAndHomingOnThePreferredPlayer) {
    // Object at (0x1000, 0x1000); player 2 (preferred) at (0x1100, 0x1040): block 3,
    // 64-step angle(3, 2), 256-step 0x78. Player 1 is present elsewhere.
    struct Case {
        const char* name;
        uint32_t entry, dir_before, dir_after;
    };
    const Case cases[] = {
        {"aim_64", 0x059A24, 0xFF, angle(3, 2) & 0xFF},
        {"aim_256", 0x059C46, 0x00, 0x78},
        // Homing turns one step from dir toward the wanted direction.
        {"home_64 from 0 toward 2", 0x059BE8, 0xC0, 0x01},
        {"home_256 from 0x80 toward 0x78", 0x059C38, 0x80, 0x7F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(0x1000, 0x1000, 0, 0);
        vxm_rig_w8(kObj + 27, c.dir_before);
        vxm_rig_w16(P1, 0x8000);
        vxm_rig_w16(P1 + 6, 0x0800);
        vxm_rig_w16(P1 + 8, 0x1000);
        vxm_rig_w16(P2, 0x8000);
        vxm_rig_w16(P2 + 6, 0x1100);
        vxm_rig_w16(P2 + 8, 0x1040);
        vxm_rig_w8(kTask + 5, 1);
        CPU.a[5] = kTask;
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(CPU.a[7], 0x110000u);
        EXPECT_EQ(CPU.flag_c, 0);
        EXPECT_EQ(vxm_rig_r8(kObj + 27), c.dir_after);
        EXPECT_EQ(CPU.a[0], P2);
    }
    // From a point in D0/D1 instead of the object: A6 is not read.
    for (uint32_t entry : {0x059A36u, 0x059C58u}) {
        start(0x7000, 0x7000, 0, 0);
        CPU.a[6] = 0;
        vxm_rig_w16(P1, 0x8000);
        vxm_rig_w16(P1 + 6, 0x1100);
        vxm_rig_w16(P1 + 8, 0x1040);
        vxm_rig_w8(kTask + 5, 0);
        CPU.a[5] = kTask;
        CPU.d[0] = 0x1000;
        CPU.d[1] = 0x1000;
        ASSERT_EQ(vxm_rig_call(entry), 0);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, entry == 0x059A36 ? angle(3, 2) : 0x78u);
        EXPECT_EQ(CPU.flag_c, 0);
    }
}

TEST(Turning, OneStepTowardTheWantedDirection) {
    struct Case {
        uint32_t entry, current, wanted, result;
    };
    const Case cases[] = {
        {0x059BFA, 10, 10, 10},
        {0x059BFA, 10, 41, 11},
        {0x059BFA, 10, 42, 9},
        {0x059BFA, 63, 1, 0},
        {0x059BFA, 0, 62, 63},
        {0x059BFA, 0x4A, 0xC0 | 41, 11},   // only bits 0-5 of both count
        {0x059C16, 0xFF, 0x05, 0x00},
        {0x059C16, 0x10, 0x90, 0x0F},      // exactly half a turn: the negative way
        {0x059C16, 0x10, 0x8F, 0x11},
        {0x059C16, 0x33, 0x33, 0x33},
        {0x059C16, 0x00, 0xFF, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + " toward " + std::to_string(c.wanted));
        start(0, 0, 0, 0);
        CPU.d[0] = 0xAAAA0000 | c.current;
        CPU.d[1] = 0xBBBB0000 | c.wanted;
        vxm_rig_w8(kObj + 27, c.current);
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(CPU.d[0] & 0xFFFF, c.result);
        EXPECT_EQ(CPU.d[1] & 0xFFFF, c.result);
        EXPECT_EQ(CPU.d[2] & 0xFFFF, c.entry == 0x059BFA ? 63u : 0xFFu);
        if (c.entry == 0x059BFA) {
            EXPECT_EQ(CPU.d[2], 63u);
        }
        EXPECT_EQ(CPU.flag_c, 0);
        EXPECT_EQ(vxm_rig_r8(kObj + 27), c.current);   // neither writes dir
    }
}

TEST(Turning, ObjectEntriesWriteDirAndRunIntoTheStep) {
    struct Case {
        uint32_t entry, dir, wanted, written;
    };
    const Case cases[] = {
        {0x059BEE, 0xCA, 41, 11},    // bits 6-7 of dir are dropped and stay clear
        {0x059BEE, 0x3F, 0x41, 0},
        {0x059C3E, 0xFF, 0x05, 0x00},
        {0x059C3E, 0x10, 0x90, 0x0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        start(0, 0, 0, 0);
        vxm_rig_w8(kObj + 27, c.dir);
        CPU.d[1] = c.wanted;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(vxm_rig_r8(kObj + 27), c.written);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
    // rc_turn_obj_dir_64 takes dir into D0's low byte and runs into the step; dir stays.
    start(0, 0, 0, 0);
    vxm_rig_w8(kObj + 27, 0x4A);
    CPU.d[0] = 0x12345678;
    CPU.d[1] = 41;
    vxm_rig_trace_entries(true);
    ASSERT_EQ(vxm_rig_call(0x059BF6), 0);
    EXPECT_EQ(CPU.d[0], 0x1234000Bu);
    EXPECT_EQ(vxm_rig_r8(kObj + 27), 0x4Au);
    EXPECT_EQ(vxm_rig_entry_calls(0x059BFA), 0);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

TEST(FrameByDirection, SectorsOfFourDirections) {
    struct Case {
        uint32_t dir, sector;
    };
    const Case cases[] = {{62, 0}, {63, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
                          {6, 2}, {33, 8}, {61, 15}, {58, 15}, {57, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        start(0, 0, 0, 0);
        CPU.d[0] = 0x123456FF;   // bits 2 and 3 of the base are cleared before the add
        CPU.d[1] = 0xABCD0000 | c.dir;
        ASSERT_EQ(vxm_rig_call(0x05A3FA), 0);
        EXPECT_EQ(CPU.d[0], 0x12345600u | ((0xF3 + 0x20 + c.sector) & 0xFF));
        EXPECT_EQ(CPU.d[1], 0xABCD0000u | (0x1000 + 0x11 * c.sector));
        EXPECT_EQ(CPU.d[2] & 0xFFFF, 2 * c.sector);
        EXPECT_EQ(CPU.flag_c, 0);
    }
}

TEST(DirectionBodies, BlockEntriesAndTailsAreDispatchable) {
    // D1 = the base 0x10, D0 = the ratio 0x18: the add tail gives 0x28, the sub tail 0xF8.
    struct Case {
        uint32_t entry, result, checkpoints;
    };
    const Case cases[] = {
        {0x059CDE, 0xF8, 0}, {0x059CE6, 0x28, 0}, {0x059CEE, 0x28, 1}, {0x059CF0, 0xF8, 1},
        {0x059CF2, 0xF8, 1}, {0x059CF4, 0x28, 1}, {0x059CF6, 0xF8, 1}, {0x059CF8, 0x28, 1},
        {0x059CFA, 0x28, 1}, {0x059CFC, 0xF8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        vxm_rig_reset();
        CPU.d[0] = 0x00050018;
        CPU.d[1] = 0xABCD0010;
        EXPECT_EQ(checkpoints_of(c.entry), c.checkpoints);
        EXPECT_EQ(CPU.d[1], 0xABCD0000u | c.result);
        EXPECT_EQ(CPU.flag_c, 0);
    }
}

TEST(Turning, ContinuationsTakeNoStackOfTheirOwn) {
    // The rig's call leaves A7 at 0x10FFFC in the called routine; one BSR more puts the
    // turn step's caller frame at 0x10FFF8.
    struct Case {
        uint32_t entry, turn_entry, a7_at_turn;
    };
    const Case cases[] = {
        {0x059BE8, 0x059BF6, 0x10FFF8},   // homing, then turning from its own BSR
        {0x059C38, 0x059C16, 0x10FFF8},
        {0x059BEE, 0x059BF6, 0x10FFF8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        start(0x1000, 0x1000, 0, 0);
        vxm_rig_w16(P1, 0x8000);
        vxm_rig_w16(P1 + 6, 0x1100);
        vxm_rig_w16(P1 + 8, 0x1040);
        vxm_rig_w16(P2, 0);
        vxm_rig_w8(kTask + 5, 0);
        CPU.a[5] = kTask;
        CPU.d[1] = 3;
        vxm_rig_trace_entries(true);
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        int turns = 0;
        for (const VxmRigCall& e : vxm_rig_entry_log()) {
            if (e.address != c.turn_entry) continue;
            ++turns;
            EXPECT_EQ(e.a[7], c.a7_at_turn);
        }
        EXPECT_EQ(turns, 1);
        EXPECT_EQ(vxm_rig_entry_calls(0x059BFA), 0);     // the 64-step step is run into
        EXPECT_EQ(vxm_rig_entry_calls(0x059BEE), c.entry == 0x059BEE ? 1 : 0);
        EXPECT_EQ(vxm_rig_entry_calls(0x059C3E), 0);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}
