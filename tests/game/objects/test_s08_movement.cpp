// Velocity and movement: both velocity forms over synthetic speed, offset and pair
// tables, the octant fix-ups through the jump tables and their chain, the five movers
// with and without the freeze, and the layer-1 scroll compensation.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_one_step.h"
#include "vxm_rc.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kSpeedTable = 0x05AAFA, kOffsets = 0x059740;
constexpr uint32_t kBlocks = 0x0E0000;    // pair blocks in free ROM, 0x800 apart
constexpr uint32_t kObj = 0x104AF6;       // a PartRecord
constexpr uint32_t kVel64 = 0x0596C4, kVel256 = 0x059980;

uint32_t block_of(uint32_t speed) { return kBlocks + 0x800 * speed; }

// Speed s points at its own block; the offset word of 256-step direction d is 8 x d,
// so every direction has its own pair, whose longs are 16 x (s, d) coded values.
void build_tables() {
    for (uint32_t s = 0; s < 16; ++s) vxm_test_rom_poke32(kSpeedTable + 4 * s, block_of(s));
    for (uint32_t d = 0; d < 256; ++d) vxm_test_rom_poke16(kOffsets + 2 * d, 8 * d);
}
void put_pair(uint32_t speed, uint32_t dir256, uint32_t first, uint32_t second) {
    vxm_test_rom_poke32(block_of(speed) + 8 * dir256, first);
    vxm_test_rom_poke32(block_of(speed) + 8 * dir256 + 4, second);
}

void put_obj(uint32_t x, uint32_t y, uint32_t speed, uint32_t dir) {
    vxm_rig_w16(kObj + 6, x);
    vxm_rig_w16(kObj + 8, y);
    vxm_rig_w8(kObj + 26, speed);
    vxm_rig_w8(kObj + 27, dir);
    CPU.a[6] = kObj;
}

uint32_t checkpoints_of(uint32_t entry) {
    const uint64_t before = CPU.boundary_count;
    EXPECT_EQ(vxm_rig_call(entry), 0);
    return (uint32_t)(CPU.boundary_count - before);
}

}  // namespace

TEST(Velocity, SpeedThreeDirectionTenReadsItsEntriesAndExchanges) {
    vxm_rig_reset();
    // Only the two entries named: everything else of the tables stays zero.
    vxm_test_rom_poke32(kSpeedTable + 12, 0x0E1000);
    vxm_test_rom_poke16(kOffsets + 80, 0x0010);
    vxm_test_rom_poke32(0x0E1010, 0x00001230);
    vxm_test_rom_poke32(0x0E1014, 0xFFFFF000);   // negative: the shift is arithmetic
    vxm_rig_trace_entries(true);
    CPU.d[0] = 0xABCD0003;
    CPU.d[1] = 0x1234000A;
    EXPECT_EQ(checkpoints_of(kVel64), 1u);
    EXPECT_EQ(CPU.d[2], 0xFFFFFF00u);
    EXPECT_EQ(CPU.d[3], 0x00000123u);
    EXPECT_EQ(CPU.d[0], 0xABCD000Cu);
    EXPECT_EQ(CPU.d[1], 0x12340008u);
    EXPECT_EQ(CPU.a[3], 0x0E1018u);
    EXPECT_EQ(vxm_rig_entry_calls(0x05970C), 1);
    EXPECT_EQ(CPU.a[7], 0x110000u);
}

TEST(Velocity, EveryOctantOfBothFormsGivesTheSameFixedDeltas) {
    struct Case {
        uint32_t d2, d3;   // from the pair (0x123, 0x456) with upper words 0
    };
    const Case cases[8] = {
        {0x00000123, 0x00000456}, {0x00000456, 0x00000123}, {0x0000FBAA, 0x00000123},
        {0x0000FEDD, 0x00000456}, {0x0000FEDD, 0x0000FBAA}, {0x0000FBAA, 0x0000FEDD},
        {0x00000456, 0x0000FEDD}, {0x00000123, 0x0000FBAA},
    };
    for (uint32_t octant = 0; octant < 8; ++octant) {
        for (int form = 0; form < 2; ++form) {
            SCOPED_TRACE("octant " + std::to_string(octant) + (form ? " 256" : " 64"));
            vxm_rig_reset();
            build_tables();
            const uint32_t dir64 = 8 * octant + 5;
            put_pair(7, 4 * dir64, 0x00001230, 0x00004560);
            vxm_rig_trace_entries(true);
            CPU.d[0] = 7;
            CPU.d[1] = form ? 4 * dir64 : dir64;
            EXPECT_EQ(checkpoints_of(form ? kVel256 : kVel64), 1u);
            EXPECT_EQ(CPU.d[2], cases[octant].d2);
            EXPECT_EQ(CPU.d[3], cases[octant].d3);
            EXPECT_EQ(CPU.d[0] & 0xFFFF, 28u);
            EXPECT_EQ(CPU.d[1] & 0xFFFF, 8 * octant);
            EXPECT_EQ(CPU.a[3], block_of(7) + 8 * 4 * dir64 + 8);
            if (form) {
                EXPECT_EQ(CPU.a[2], kOffsets);
            }
            EXPECT_EQ(vxm_rig_entry_calls((form ? 0x0599AC : 0x059704) + 8 * octant), 1);
        }
    }
}

TEST(Velocity, NegationChangesTheLowWordOnly) {
    vxm_rig_reset();
    build_tables();
    // Octant 3 negates D2: 0x0100 with upper word 0 becomes 0x0000FF00.
    put_pair(2, 4 * 24, 0x00001000, 0x7FFF0010);
    CPU.d[0] = 2;
    CPU.d[1] = 24;
    ASSERT_EQ(vxm_rig_call(kVel64), 0);
    EXPECT_EQ(CPU.d[2], 0x0000FF00u);
    EXPECT_EQ(CPU.d[3], 0x07FFF001u);
}

TEST(Velocity, JumpAndChainEntriesAreDispatchableAndReturnToTheCaller) {
    // D2 = 0x00010123, D3 = 0x00020456 before; the upper words travel with an exchange.
    struct Case {
        uint32_t entry, d2, d3, checkpoints;
    };
    const uint32_t same = 0x00010123, swp = 0x00020456;
    const Case chain[8] = {
        {0x0596F4, same, swp, 0},              {0x0596F2, swp, same, 0},
        {0x0596F6, 0x0002FBAA, same, 0},       {0x0596F8, 0x0001FEDD, swp, 0},
        {0x0596FE, 0x0001FEDD, 0x0002FBAA, 0}, {0x0596FC, 0x0002FBAA, 0x0001FEDD, 0},
        {0x0596F0, swp, 0x0001FEDD, 0},        {0x059700, same, 0x0002FBAA, 0},
    };
    std::vector<Case> cases(chain, chain + 8);
    for (uint32_t o = 0; o < 8; ++o) {
        cases.push_back({0x059704 + 8 * o, chain[o].d2, chain[o].d3, 1});
        cases.push_back({0x0599AC + 8 * o, chain[o].d2, chain[o].d3, 1});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        vxm_rig_reset();
        CPU.d[2] = 0x00010123;
        CPU.d[3] = 0x00020456;
        EXPECT_EQ(checkpoints_of(c.entry), c.checkpoints);
        EXPECT_EQ(CPU.d[2], c.d2);
        EXPECT_EQ(CPU.d[3], c.d3);
        EXPECT_EQ(CPU.a[7], 0x110000u);
    }
}

TEST(Movers, SpeedZeroAndTheFreeze) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint32_t speed, freeze;
        bool moves;
        uint32_t checkpoints;
    };
    const Case cases[] = {
        {"move still", 0x05968A, 0, 0, false, 0},
        {"move still frozen", 0x05968A, 0, 1, false, 0},
        {"move frozen", 0x05968A, 4, 0x8000, false, 0},
        {"move", 0x05968A, 4, 0, true, 1},
        {"move_by frozen", 0x059696, 4, 1, false, 0},
        {"move_by", 0x059696, 4, 0, true, 1},
        {"nofreeze still", 0x0596B4, 0, 1, false, 1},
        {"nofreeze frozen", 0x0596B4, 4, 1, true, 2},
        {"nofreeze", 0x0596B4, 4, 0, true, 2},
        {"256 still", 0x0599E8, 0, 0, false, 0},
        {"256 frozen", 0x0599E8, 4, 1, false, 0},
        {"256", 0x0599E8, 4, 0, true, 1},
        {"256 nofreeze still", 0x059A14, 0, 1, false, 1},
        {"256 nofreeze frozen", 0x059A14, 4, 1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxm_rig_reset();
        build_tables();
        // 64-step direction 2 is 256-step direction 8: the 256-step movers get dir 8.
        const bool is256 = c.entry >= 0x0599E8;
        put_pair(4, 8, 0x00000400, 0xFFFFFE00);   // +0x40, -0x20
        put_obj(0x1000, 0x2000, c.speed, is256 ? 8 : 2);
        vxm_rig_w16(w_motion_freeze, c.freeze);
        CPU.d[0] = c.speed;   // the move_by inputs
        CPU.d[1] = 2;
        CPU.d[2] = CPU.d[3] = 0x5555AAAA;
        vxm_rig_trace_entries(true);
        EXPECT_EQ(checkpoints_of(c.entry), c.checkpoints);
        EXPECT_EQ(vxm_rig_r16(kObj + 6), c.moves ? 0x1040u : 0x1000u);
        EXPECT_EQ(vxm_rig_r16(kObj + 8), c.moves ? 0x1FE0u : 0x2000u);
        EXPECT_EQ(CPU.d[2], c.moves ? 0x00000040u : 0u);
        EXPECT_EQ(CPU.d[3], c.moves ? 0xFFFFFFE0u : 0u);
        // Nothing that did not move read a table.
        EXPECT_EQ(vxm_rig_entry_calls(is256 ? kVel256 : kVel64), c.moves ? 1 : 0);
        if (c.entry != 0x059696) {
            EXPECT_EQ(CPU.d[0], c.moves ? 16u : c.speed);
        }
    }
}

TEST(Movers, DirectionByteBitsAndPositionWrap) {
    struct Case {
        const char* name;
        uint32_t entry;
        uint32_t pair_dir;     // 256-step direction whose pair is read
        uint32_t d1;           // D1 afterwards: 8 x octant
    };
    const Case cases[] = {
        {"64-step takes 0x45 as 5", 0x05968A, 20, 0},
        {"256-step takes 0x45 whole", 0x0599E8, 0x45, 16},
        {"64-step nofreeze", 0x0596B4, 20, 0},
        {"256-step nofreeze", 0x059A14, 0x45, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vxm_rig_reset();
        build_tables();
        put_pair(1, c.pair_dir, 0x00000200, 0x00000100);   // +0x20, +0x10 before the fix-up
        put_obj(0xFFF0, 0x0005, 1, 0x45);
        ASSERT_EQ(vxm_rig_call(c.entry), 0);
        EXPECT_EQ(CPU.d[1], c.d1);
        if (c.d1 == 0) {
            // Octant 0: x 0xFFF0 + 0x20 wraps to 0x0010.
            EXPECT_EQ(vxm_rig_r16(kObj + 6), 0x0010u);
            EXPECT_EQ(vxm_rig_r16(kObj + 8), 0x0015u);
        } else {
            // Octant 2: D2 = -dy, D3 = dx.
            EXPECT_EQ(vxm_rig_r16(kObj + 6), 0xFFE0u);
            EXPECT_EQ(vxm_rig_r16(kObj + 8), 0x0025u);
        }
        EXPECT_EQ(vxm_rig_r8(kObj + 27), 0x45u);   // the movers write only x and y
    }
}

TEST(ScrollCompensation, WholePixelsOfTheLayerOnePendingX) {
    struct Case {
        uint32_t pending, d0, x;
    };
    const Case cases[] = {
        {0x0085, 0xFFFF0080, 0x1000 - 0x80},
        {0xFF9C, 0xFFFFFF80, 0x1000 + 0x80},
        {0x003F, 0xFFFF0000, 0x1000},
        {0x0000, 0xFFFF0000, 0x1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        vxm_rig_reset();
        put_obj(0x1000, 0x2222, 0, 0);
        vxm_rig_w16(w_scroll_frac + 4, c.pending);
        ASSERT_EQ(vxm_rig_call(0x05966E), 0);
        EXPECT_EQ(CPU.d[0], c.d0);
        EXPECT_EQ(vxm_rig_r16(kObj + 6), c.x);
        EXPECT_EQ(vxm_rig_r16(kObj + 8), 0x2222u);
        EXPECT_EQ(vxm_rig_r16(w_scroll_frac + 4), c.pending);
        EXPECT_EQ(CPU.cycles, 52u);
    }
}

TEST(Velocity, TheSyntheticImageMovesFourPixelsASixteenthBySpeed) {
    // Speed s moves 4s/64 pixel a frame along the direction (0 = +x, 16 = +y): the
    // image's pair blocks hold 16 x the first octant's cos and sin, and the offsets send
    // an odd octant's direction to the mirrored pair before its fix-up exchanges them.
    const std::vector<uint8_t> image = vxm_test_game_program();
    vxm_rig_reset();
    auto copy = [&](uint32_t from, uint32_t to) {
        vxm_test_rom_poke_bytes(from, std::vector<uint8_t>(image.begin() + from, image.begin() + to));
    };
    copy(kOffsets, kOffsets + 512);
    copy(kSpeedTable, kSpeedTable + 1024);
    copy(vxm_test_peek32(image.data(), kSpeedTable), vxm_test_peek32(image.data(), kSpeedTable + 1020) + 264);
    struct Case { uint32_t speed, dir, dx, dy; };
    const Case cases[] = {
        {16, 0, 64, 0},                     // 1 pixel right
        {16, 16, 0, 64},                    // 1 pixel down
        {16, 32, 0x0000FFC0, 0},            // left: the low word alone negated
        {16, 48, 0, 0x0000FFC0},            // up
        {8, 8, 22, 22},                     // 45 degrees: 16 x 32 x 0.7071 = 362, >> 4
        {8, 40, 0x0000FFEA, 0x0000FFEA},    // 225 degrees
        {16, 10, 35, 53},                   // 56.25 degrees: 569 and 851, >> 4
        {255, 0, 1020, 0},
    };
    for (const Case& c : cases) {
        CPU.d[0] = c.speed;
        CPU.d[1] = c.dir;
        ASSERT_EQ(vxm_rig_call(kVel64), 0);
        EXPECT_EQ(CPU.d[2], c.dx) << c.speed << "/" << c.dir;
        EXPECT_EQ(CPU.d[3], c.dy) << c.speed << "/" << c.dir;
    }
}

namespace {

// What a velocity leaves, from its call.
using VelocityOutcome = VxmRigRunEnd;
VelocityOutcome velocity_outcome(uint32_t entry, uint32_t d1, bool shortcuts, uint64_t limit, bool traced) {
    vxm_rig_reset();
    build_tables();
    for (uint32_t d = 0; d < 256; ++d) put_pair(7, d, 0x00001230 + 0x10000 * d, 0xFFF04560 - 0x100 * d);
    CPU.d[0] = 0xABCD0007;
    CPU.d[1] = 0x12340000 | d1;
    CPU.d[2] = 0x22222222;
    CPU.d[3] = 0x33333333;
    CPU.flag_x = 1;
    vxm_rig_trace_entries(traced);
    return vxm_rig_run_end(shortcuts, limit, [&] { return vxm_rig_call(entry); });
}

}  // namespace

// A velocity made in one step leaves what its instructions one by one leave, in every
// octant of both forms, and is not made so where its check point reaches the cycle limit
// or routine entries are traced. The 64-step form's head costs LSL.W #2 twice 20, LEA
// (xxx).L 12, MOVEA.L 0(A3,D0.W) 18, MOVE.W 4, ADD.W 4, ADDA.W d8(PC,D2.W) 18, MOVE.L
// (A3)+ twice 24, ASR.L #4 twice 32, LSR.W #2 10, ANDI.W 8 and the JMP 14: 164, its check
// point the octant entry's BRA at 174; the 256-step form's one LSL.W and LEA d16(PC) 18
// in place of the two LSL.W, its check point at 172. Octant 0 ends in the RTS (16): 190
// and 188; octant 5 adds EXG 6 and two NEG.W 8: 204 and 202.
TEST(Velocity, InOneStepLeavesWhatItsInstructionsLeave) {
    struct Form {
        uint32_t entry, step;   // D1 of octant k: k x step + 5
        uint64_t check_at, octant0, octant5;
    };
    const Form forms[2] = {{kVel64, 8, 174, 190, 204}, {kVel256, 32, 172, 188, 202}};
    for (const Form& f : forms) {
        for (uint32_t octant = 0; octant < 8; ++octant) {
            const uint32_t d1 = f.step * octant + 5;
            struct Run {
                const char* what;
                uint64_t limit;
                bool traced, passed;
            };
            const Run runs[] = {{"no limit", 0, false, true},
                                {"the limit at the check point", f.check_at, false, false},
                                {"the limit a cycle after it", f.check_at + 1, false, true},
                                {"traced", 0, true, false}};
            for (const Run& r : runs) {
                SCOPED_TRACE(std::to_string(f.entry) + " octant " + std::to_string(octant) + ", " + r.what);
                const VelocityOutcome on = velocity_outcome(f.entry, d1, true, r.limit, r.traced);
                const VelocityOutcome off = velocity_outcome(f.entry, d1, false, r.limit, r.traced);
                for (int i = 0; i < 8; ++i) EXPECT_EQ(on.d[i], off.d[i]) << "D" << i;
                for (int i = 0; i < 8; ++i) EXPECT_EQ(on.a[i], off.a[i]) << "A" << i;
                EXPECT_EQ(on.sr, off.sr);
                EXPECT_EQ(on.loop_pc, off.loop_pc);
                EXPECT_EQ(on.pc, off.pc);
                EXPECT_EQ(on.jump_pc, off.jump_pc);
                EXPECT_EQ(on.cycles, off.cycles);
                EXPECT_EQ(on.check_points, 1u);
                EXPECT_EQ(off.check_points, 1u);
                EXPECT_EQ(on.passes, r.passed ? 1u : 0u);
                EXPECT_EQ(off.passes, 0u);
                ASSERT_EQ(on.stops.size(), off.stops.size());
                EXPECT_EQ(on.stops.size(), r.limit == f.check_at ? 1u : 0u);
                for (size_t i = 0; i < on.stops.size(); ++i) {
                    EXPECT_EQ(on.stops[i].cycles, off.stops[i].cycles);
                    EXPECT_EQ(on.stops[i].loop_pc, off.stops[i].loop_pc);
                }
                if (!r.limit && octant == 0) {
                    EXPECT_EQ(on.cycles, f.octant0);
                }
                if (!r.limit && octant == 5) {
                    EXPECT_EQ(on.cycles, f.octant5);
                }
            }
        }
    }
}
