// The attached-effect handlers of types 5-25, each called at its own PC with the pass's
// registers: the grids' row decisions, hold and stage counters, refills and draws, the
// animate-only types 21, 22, 24 and 25, and type 23's turn into type 22.
#include <gtest/gtest.h>

#include <cstdint>

#include "pool_fixture.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

// Runs attached-effect handlers on one 32-byte cell that hangs on a synthetic parent, and checks
// the cell, the two draw lists, the check points and the cycle cost. begin() lays out templates,
// parent and registers, cell() writes the live cell, a test then adjusts the parent's y, the phase
// or D3, and run() makes the pass and checks the registers it must preserve. That order matters,
// because begin() resets what the later steps set. The grid tests draw their expectations from
// kMembers and compare refills through expect_refilled(); the last test sends 21 cells through the
// whole pass instead.
constexpr uint32_t TEMPLATES = 0x0D4000;   // type t's template at + 16 t
constexpr uint32_t PARENT = POOL_SCRATCH;
constexpr uint32_t CELL = w_attached_fx + 32 * 7;
constexpr uint16_t PARENT_X = 0x1000, PARENT_Y = 0x2000, REF = 0x2800;   // REF = PARENT_Y + 0x800

uint16_t r16(uint32_t a) { return (uint16_t)vxm_rig_r16(a); }
// The template words differ by type, so a refill from the wrong template shows: type 15 has
// attribute 0x0C3F, code 0x50F0, stage time 35, hold 55 and stride 17.
uint16_t tpl_attr(uint32_t t) { return (uint16_t)(0x0C30 + t); }
uint16_t tpl_code(uint32_t t) { return (uint16_t)(0x5000 + 0x10 * t); }
uint16_t tpl_stage(uint32_t t) { return (uint16_t)(20 + t); }
uint16_t tpl_hold(uint32_t t) { return (uint16_t)(40 + t); }
uint16_t tpl_stride(uint32_t t) { return (uint16_t)(2 + t); }

void begin() {
    pool_begin();
    for (uint32_t t = 0; t < 26; ++t) {
        const uint32_t d = TEMPLATES + 16 * t;
        vxm_test_rom_poke32(ATTACHED_FX_DESCRIPTORS + 4 * t, d);
        const uint16_t w[8] = {tpl_attr(t), tpl_code(t), 0x0202, 0x0030, 0x0050, tpl_stage(t), tpl_hold(t), tpl_stride(t)};
        for (int i = 0; i < 8; ++i) vxm_test_rom_poke16(d + 2 * i, w[i]);
    }
    // Status 0 leaves the 40 cells free, so the whole-pass test meets just the cells it places
    // itself.
    for (int i = 0; i < 40; ++i) pool_cell(w_attached_fx, i, {0});
    vxm_rig_w16(w_fx_phase, 0);
    vxm_rig_w16(PARENT, 0x8000);
    vxm_rig_w16(PARENT + 6, PARENT_X);
    vxm_rig_w16(PARENT + 8, PARENT_Y);
    // The pass's registers: A6 the cell, D6 the view delta, D7 the count; the rest marked.
    CPU.a[3] = 0x33333333; CPU.a[4] = 0x44444444; CPU.a[5] = 0x55555555; CPU.a[6] = CELL;
    CPU.d[5] = 0x05050505; CPU.d[6] = 0x00000040; CPU.d[7] = 0x00000020;
}

// A live cell of `type` on PARENT, away from the parent so a follow shows.
void cell(uint16_t type, uint16_t code, uint16_t stage, uint16_t hold, uint16_t ref_y = REF, uint32_t offset = 0) {
    // Words in order: status and type, attribute, code, x, y, the 0x0101 word, x and y draw
    // offsets, parent pointer, offset from the parent, reference y, stage time, hold.
    pool_cell(w_attached_fx, 7,
              {(uint16_t)(0x8000 | type), 0x0C30, code, 0x0111, 0x0222, 0x0101, 0x0020, 0x0040,
               (uint16_t)(PARENT >> 16), (uint16_t)PARENT, (uint16_t)(offset >> 16), (uint16_t)offset, ref_y,
               stage, hold});
}

// The frame's low bit decides about drawing. The registers that begin() marked must come back
// unchanged; D3 is left out of the check because it carries a stage time into the column 2
// refills.
PoolPass run(uint32_t pc, uint16_t frame) {
    PoolPass p = pool_pass(pc, {frame, 0x40, 0});
    EXPECT_EQ(p.stop, 0);
    EXPECT_EQ(CPU.a[3], 0x33333333u);
    EXPECT_EQ(CPU.a[4], 0x44444444u);
    EXPECT_EQ(CPU.a[5], 0x55555555u);
    EXPECT_EQ(CPU.a[6], CELL);
    EXPECT_EQ(CPU.d[5], 0x05050505u);
    EXPECT_EQ(CPU.d[6], 0x00000040u);
    EXPECT_EQ(CPU.d[7], 0x00000020u);
    return p;
}

// The cell as the fill leaves it for `type` with the given stage time, phase 0.
void expect_refilled(uint16_t type, uint16_t stage, uint32_t offset = 0) {
    // A refill takes the parent's bare x and y and leaves the offset out of them, though the
    // offset itself and the parent pointer stay in the cell. The new reference is the parent's y
    // plus 0x800, so 0x1FFF gives 0x27FF.
    const uint16_t want[15] = {(uint16_t)(0x8000 | type), tpl_attr(type), tpl_code(type), PARENT_X,
                               r16(PARENT + 8), 0x0202, 0x0030, 0x0050, (uint16_t)(PARENT >> 16),
                               (uint16_t)PARENT, (uint16_t)(offset >> 16), (uint16_t)offset,
                               (uint16_t)(r16(PARENT + 8) + 0x800), stage, tpl_hold(type)};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(r16(CELL + 2 * i), want[i]) << "+" << 2 * i;
    // The fill ends at +28; the cell's last word keeps its pattern.
    EXPECT_EQ(r16(CELL + 30), pool_pattern(30));
    EXPECT_EQ(r16(w_fx_phase), 1u);
}

// The member table, by hand: the type for D1 equal to / lower than / higher than ref_y,
// the type after the stage, and the two check points.
struct Member {
    uint16_t type;
    uint32_t pc;
    uint16_t eq, lower, higher, stage_end;   // stage_end 0: column 2
    uint32_t fill_branch, refill_branch;
};
// Types 3-11 and 12-20 form two grids of three columns, with one row each for equal, lower and
// higher. Type 7 is the middle of the first: equal leads to 4, lower keeps 7, higher leads to 10,
// and the end of its stage leads to 8. Types 3 and 4 occur as targets only.
const Member kMembers[] = {
    {5, 0x5000C, 5, 8, 11, 0, 0x50040, 0x50048},     {6, 0x5006E, 3, 6, 9, 7, 0x500AC, 0x500B4},
    {7, 0x500DC, 4, 7, 10, 8, 0x5011A, 0x50122},     {8, 0x5014A, 5, 8, 11, 0, 0x5017A, 0x50182},
    {9, 0x501AC, 3, 6, 9, 10, 0x501EA, 0x501F2},     {10, 0x5021A, 4, 7, 10, 11, 0x50258, 0x50260},
    {11, 0x50288, 5, 8, 11, 0, 0x502B8, 0x502C0},    {12, 0x502EA, 12, 15, 18, 13, 0x5032C, 0x50334},
    {13, 0x50358, 13, 16, 19, 14, 0x5039A, 0x503A2}, {14, 0x503C6, 14, 17, 20, 0, 0x503FA, 0x50402},
    {15, 0x50428, 12, 15, 18, 16, 0x50466, 0x5046E}, {16, 0x50496, 13, 16, 19, 17, 0x504D4, 0x504DC},
    {17, 0x50504, 14, 17, 20, 0, 0x50534, 0x5053C},  {18, 0x50566, 12, 15, 18, 19, 0x505A4, 0x505AC},
    {19, 0x505D4, 13, 16, 19, 20, 0x50612, 0x5061A}, {20, 0x50642, 14, 17, 20, 0, 0x50672, 0x5067A},
};

}  // namespace

TEST(AttachedFxGrid, RowDecisionsFromHoldZero) {
    // Against REF, 0x2800, a parent y of 0x1FFF gives 0x27FF, which is lower, and 0x2001 gives
    // 0x2801, which is higher.
    const int16_t moves[3] = {0, -1, 1};   // parent y against ref_y - 0x800: equal, lower, higher
    for (const Member& m : kMembers) {
        for (int k = 0; k < 3; ++k) {
            for (uint16_t frame : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "type " << m.type << " move " << moves[k] << " frame " << frame);
                begin();
                const uint16_t y = (uint16_t)(PARENT_Y + moves[k]);
                vxm_rig_w16(PARENT + 8, y);
                cell(m.type, 0x7000, 9, 0, REF, 0x00100020);
                CPU.d[3] = 0;
                const PoolPass p = run(m.pc, frame);
                const uint16_t want = k == 0 ? m.eq : k == 1 ? m.lower : m.higher;
                // The reference is rewritten whether the row stays or changes, so the next pass
                // compares with this pass's y.
                EXPECT_EQ(r16(CELL + 24), (uint16_t)(y + 0x800));
                if (want == m.type) {
                    EXPECT_EQ(r16(CELL), 0x8000u | m.type);
                    EXPECT_EQ(r16(CELL + 26), m.stage_end ? 8u : 9u);
                    EXPECT_EQ(p.check_points, 0u);
                    // The frame, 0 or 1, doubles as the expected count: the odd pass stages one
                    // entry, the even pass none.
                    EXPECT_EQ(p.staging_b.size(), frame);
                    continue;
                }
                // Refilled, undrawn; columns 0 and 1 carry the stage time read before the
                // count, column 2 takes D3 as found (0: the template's).
                expect_refilled(want, m.stage_end ? 9 : tpl_stage(want), 0x00100020);
                EXPECT_EQ(r16(CELL + 4), tpl_code(want));
                EXPECT_EQ(p.staging_b.size(), 0u);
                // Columns 0 and 1 go through both of their branches on the way to the fill, column
                // 2 through one; the fill branch comes last either way.
                EXPECT_EQ(p.check_points, m.stage_end ? 2u : 1u);
                EXPECT_EQ(CPU.loop_pc, m.fill_branch);
            }
        }
    }
}

// While hold is above zero it is counted and the row decision is skipped, but the stage count and
// the reference update still run.
TEST(AttachedFxGrid, HoldCountsDownAndKeepsTheRow) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.type);
        begin();
        vxm_rig_w16(PARENT + 8, 0x1000);   // far below the reference: would change any row
        cell(m.type, 0x7000, 9, 3);
        const PoolPass p = run(m.pc, 0);
        EXPECT_EQ(r16(CELL), 0x8000u | m.type);
        EXPECT_EQ(r16(CELL + 28), 2u);
        EXPECT_EQ(r16(CELL + 26), m.stage_end ? 8u : 9u);
        // 0x1000 + 0x800. As the reference follows during the hold too, the first decision after
        // it sees the movement of one pass, not the distance covered meanwhile.
        EXPECT_EQ(r16(CELL + 24), 0x1800u);
        EXPECT_EQ(p.check_points, 0u);
    }
}

TEST(AttachedFxGrid, StageEndGivesTheNextColumn) {
    for (const Member& m : kMembers) {
        if (!m.stage_end) continue;
        SCOPED_TRACE(m.type);
        // Own row: the next column with the template's stage time; one check point.
        begin();
        // Picks the parent y that keeps the type in its row: type 6 belongs to the lower row, so
        // it gets 0x1FFF.
        const uint16_t own_y = m.eq == m.type ? PARENT_Y : m.lower == m.type ? PARENT_Y - 1 : PARENT_Y + 1;
        vxm_rig_w16(PARENT + 8, own_y);
        cell(m.type, 0x7000, 1, 0);
        PoolPass p = run(m.pc, 1);
        // Type 6 becomes 7 with stage time 27 and hold 47; a spent stage time is not carried over
        // when the row stays.
        expect_refilled(m.stage_end, tpl_stage(m.stage_end));
        EXPECT_EQ(p.check_points, 1u);
        EXPECT_EQ(CPU.loop_pc, m.fill_branch);
        // With a row change: the next column of the new row, stage time 1 carried.
        begin();
        const uint16_t other_y = m.eq == m.type ? PARENT_Y + 1 : PARENT_Y;
        // Types of the equal row are sent to the higher row, the others to the equal row: 12 leads
        // to 18, and 6 leads to 3.
        const uint16_t other = m.eq == m.type ? m.higher : m.eq;
        vxm_rig_w16(PARENT + 8, other_y);
        cell(m.type, 0x7000, 1, 0);
        p = run(m.pc, 1);
        // Row and column change in a single refill, so type 6 becomes 4 at once. The 1 is the
        // stage time as read before the count.
        expect_refilled((uint16_t)(other + 1), 1);
        EXPECT_EQ(p.check_points, 1u);
        EXPECT_EQ(p.staging_b.size(), 0u);
    }
}

TEST(AttachedFxGrid, CarriedZeroTakesTheTemplateAndPhaseStepsTheCode) {
    begin();
    vxm_rig_w16(w_fx_phase, 2);
    vxm_rig_w16(PARENT + 8, PARENT_Y - 1);   // lower: type 12 becomes 15
    // A stage time of 0 is not taken for a stage that has just ended: the cell goes to 15, in
    // column 0, and not to 16.
    cell(12, 0x7000, 0, 0);
    const PoolPass p = run(0x502EA, 0);
    EXPECT_EQ(r16(CELL), 0x800Fu);
    EXPECT_EQ(r16(CELL + 26), tpl_stage(15));
    // 0x50F0 + 2 * 17 = 0x5112: the stride is added once for each step of the phase, which gives
    // the two loop turns counted below.
    EXPECT_EQ(r16(CELL + 4), (uint16_t)(tpl_code(15) + 2 * tpl_stride(15)));
    EXPECT_EQ(r16(w_fx_phase), 3u);
    EXPECT_EQ(p.check_points, 4u);   // both branches and two turns of the phase loop
    EXPECT_EQ(CPU.loop_pc, 0x04FBD4u);
}

TEST(AttachedFxGrid, ColumnTwoKeepsD3AndCountsNoStage) {
    struct Case {
        uint32_t pc;
        uint16_t type, y, want;
    };
    // The cases go from lower to equal, equal to higher and higher to lower. Stage time 1 would
    // end the stage in another column; here the cell stays in column 2.
    const Case cases[] = {{0x5014A, 8, PARENT_Y, 5}, {0x5000C, 5, PARENT_Y + 1, 11}, {0x50642, 20, PARENT_Y - 1, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        begin();
        vxm_rig_w16(PARENT + 8, c.y);
        cell(c.type, 0x7000, 1, 0);
        CPU.d[3] = 7;
        run(c.pc, 0);
        expect_refilled(c.want, 7);
    }
}

TEST(AttachedFxGrid, OddPassStepsFollowsAndStages) {
    struct Case {
        uint32_t pc;
        uint16_t type, y, code, want_code;
        uint64_t cycles;
    };
    // Type 6 in its own row (lower), type 5 in its own (equal), both at their wrap.
    const Case cases[] = {{0x5006E, 6, PARENT_Y - 0x10, 0x40CC, 0x40C0, 500},
                          {0x5000C, 5, PARENT_Y, 0x41C4, 0x4170, 462},
                          {0x5006E, 6, PARENT_Y - 0x10, 0x40C0, 0x40C4, 486}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << std::hex << " " << c.code);
        begin();
        vxm_rig_w16(PARENT + 8, c.y);
        // The offset packs x +0x10 and y 0xFFC0, which is -0x40, into one long.
        cell(c.type, c.code, 9, 0, REF, 0x0010FFC0);
        const PoolPass p = run(c.pc, 3);
        EXPECT_EQ(r16(CELL + 4), c.want_code);
        const uint16_t x = PARENT_X + 0x10, y = (uint16_t)(c.y - 0x40);
        EXPECT_EQ(r16(CELL + 6), x);
        EXPECT_EQ(r16(CELL + 8), y);
        // The offset stays out of the reference: a parent y of 0x1FF0 gives 0x27F0, although the
        // cell itself stands at 0x1FB0.
        EXPECT_EQ(r16(CELL + 24), (uint16_t)(c.y + 0x800));
        ASSERT_EQ(p.staging_b.size(), 1u);
        // The first word is the live bit without the type; the other seven are the cell's words +2
        // to +14 after the code step and the follow.
        const uint16_t want[8] = {0x8000, 0x0C30, c.want_code, x, y, 0x0101, 0x0020, 0x0040};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(p.staging_b[0].w[i], want[i]) << i;
        EXPECT_EQ(vxm_rig_r32(w_stage_ptr_b), 0x40E010u);
        EXPECT_EQ(r16(0x40E010), 0u);
        EXPECT_EQ(p.sprites.size(), 0u);
        EXPECT_EQ(p.cycles, c.cycles);
    }
}

TEST(AttachedFxGrid, PathCycles) {
    struct Case {
        uint32_t pc;
        uint16_t type, y, stage;
        uint16_t frame;
        uint64_t cycles;
    };
    const Case cases[] = {
        {0x5006E, 6, PARENT_Y - 0x10, 9, 0, 188},   // even pass, own row
        {0x5006E, 6, PARENT_Y, 9, 0, 524},          // row change, stage running: both branches, the fill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.frame);
        begin();
        vxm_rig_w16(PARENT + 8, c.y);
        cell(c.type, 0x7000, c.stage, 0);
        EXPECT_EQ(run(c.pc, c.frame).cycles, c.cycles);
    }
}

TEST(AttachedFxGrid, ParentYWrapsPastTheBias) {
    begin();
    // 0xF800 + 0x800 wraps to 0 in 16 bits. An uncut 0x10000 would count as higher and turn type 6
    // into 9.
    vxm_rig_w16(PARENT + 8, 0xF800);   // D1 = 0, lower than ref_y 0x10: type 6 keeps its row
    cell(6, 0x7000, 9, 0, 0x0010);
    run(0x5006E, 0);
    EXPECT_EQ(r16(CELL), 0x8006u);
    EXPECT_EQ(r16(CELL + 24), 0u);
}

TEST(AttachedFxSimple, OddPassDrawsEvenPassDoesNothing) {
    struct Case {
        uint32_t pc;
        uint16_t type, code, want_code;
        bool sprite;
        uint32_t even_check;   // 0: none
        uint64_t odd_cycles;
    };
    // Types 21 and 22 write a sprite directly, while 24 and 25 stage an entry. Type 24 is seen
    // stepping by 4 and type 22 by 6; 21 and 25 are caught at their wrap.
    const Case cases[] = {
        {0x506A4, 21, 0x40CC, 0x40C0, true, 0, 376},   {0x506C6, 22, 0x40E0, 0x40E6, true, 0x506CE, 362},
        {0x5071C, 24, 0x40C4, 0x40C8, false, 0, 310},  {0x5073E, 25, 0x40F2, 0x40E0, false, 0x50746, 314},
    };
    for (const Case& c : cases) {
        for (uint16_t frame : {2, 5}) {
            SCOPED_TRACE(testing::Message() << c.type << " frame " << frame);
            begin();
            cell(c.type, c.code, 9, 3);
            for (uint32_t a = POOL_SPRITE_BANK; a < POOL_SPRITE_BANK + 32; a += 2) vxm_rig_w16(a, 0xEEEE);
            vxm_rig_w16(CELL + 6, 0xF000);   // x + off_x wraps to 0x1020; y + off_y = 0xFFC0
            vxm_rig_w16(CELL + 12, 0x2020);
            vxm_rig_w16(CELL + 8, 0xFF00);
            // The parent gets the cell's own place and the offset is 0, so the follow leaves x and
            // y as set above.
            vxm_rig_w16(PARENT + 6, 0xF000);
            vxm_rig_w16(PARENT + 8, 0xFF00);
            vxm_rig_w16(CELL + 14, 0x00C0);
            const PoolPass p = run(c.pc, frame);
            EXPECT_EQ(r16(CELL + 26), 9u);
            EXPECT_EQ(r16(CELL + 28), 3u);
            if (frame == 2) {
                EXPECT_EQ(r16(CELL + 4), c.code);
                EXPECT_EQ(p.staging_b.size(), 0u);
                EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), POOL_SPRITE_BANK);
                EXPECT_EQ(p.check_points, c.even_check ? 1u : 0u);
                if (c.even_check) { EXPECT_EQ(CPU.loop_pc, c.even_check); }
                EXPECT_EQ(p.cycles, 46u);
                continue;
            }
            EXPECT_EQ(r16(CELL + 4), c.want_code);
            EXPECT_EQ(p.check_points, 0u);
            EXPECT_EQ(p.cycles, c.odd_cycles);
            if (c.sprite) {
                EXPECT_EQ(p.staging_b.size(), 0u);
                // The pointer moves on by 16 although five words are written, so the last three
                // keep what was there.
                ASSERT_EQ(vxm_rig_r32(w_sprite_ptr), POOL_SPRITE_BANK + 16);
                // Position is cell plus draw offset, cut to 16 bits and shifted right by 6: 0x1020
                // gives 0x40, and 0xFFC0 gives 0x3FF.
                const uint16_t want[8] = {0x0C30, c.want_code, 0x0040, 0x03FF, 0x0101, 0xEEEE, 0xEEEE, 0xEEEE};
                for (int i = 0; i < 8; ++i) EXPECT_EQ(r16(POOL_SPRITE_BANK + 2 * i), want[i]) << i;
                EXPECT_EQ(r16(POOL_SPRITE_BANK + 16), 0xEEEEu);   // no end word
            } else {
                EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), POOL_SPRITE_BANK);
                ASSERT_EQ(p.staging_b.size(), 1u);
                // A staged entry keeps x, y and the draw offsets apart and unshifted, unlike the
                // sprite.
                const uint16_t want[8] = {0x8000, 0x0C30, c.want_code, 0xF000, 0xFF00, 0x0101, 0x2020, 0x00C0};
                for (int i = 0; i < 8; ++i) EXPECT_EQ(p.staging_b[0].w[i], want[i]) << i;
            }
        }
    }
}

TEST(AttachedFxTimed, RunsAsType21ThenTurnsInto22) {
    begin();
    cell(23, 0x40CC, 2, 3);
    PoolPass p = run(0x506E6, 1);
    EXPECT_EQ(r16(CELL), 0x8017u);
    EXPECT_EQ(r16(CELL + 26), 1u);
    EXPECT_EQ(r16(CELL + 4), 0x40C0u);
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), POOL_SPRITE_BANK + 16);
    EXPECT_EQ(p.check_points, 0u);
    // The stage runs out: type 22 with the template's stage time, D3 cleared, undrawn.
    CPU.d[3] = 7;
    p = run(0x506E6, 1);
    expect_refilled(22, tpl_stage(22));
    EXPECT_EQ(vxm_rig_r32(w_sprite_ptr), POOL_SPRITE_BANK);
    EXPECT_EQ(p.check_points, 1u);
    EXPECT_EQ(CPU.loop_pc, 0x0506F6u);
    EXPECT_EQ(p.cycles, 400u);
}

TEST(AttachedFxPass, EveryHandlerRunsThroughItsTableEntry) {
    begin();
    // One cell a type, at the index equal to the type. Hold 5 and stage time 9 keep the cells from
    // refilling, so they all reach their draw on this odd frame.
    for (uint16_t t = 5; t <= 25; ++t)
        pool_cell(w_attached_fx, t, {(uint16_t)(0x8000 | t), 0x0C30, 0x7000, 0, 0, 0x0101, 0, 0,
                                     (uint16_t)(PARENT >> 16), (uint16_t)PARENT, 0, 0, 0x2840, 9, 5});
    vxm_rig_trace_entries(true);
    const PoolPass p = pool_pass(0x04FDF2, {1, 0x40, 0});
    ASSERT_EQ(p.stop, 0);
    for (const Member& m : kMembers) EXPECT_EQ(vxm_rig_entry_calls(m.pc), 1) << m.type;
    for (uint32_t pc : {0x506A4u, 0x506C6u, 0x506E6u, 0x5071Cu, 0x5073Eu}) EXPECT_EQ(vxm_rig_entry_calls(pc), 1) << std::hex << pc;
    // The sixteen grid types and types 24 and 25 stage an entry; 21, 22 and 23 write the sprites.
    EXPECT_EQ(p.staging_b.size(), 18u);
    EXPECT_EQ(p.sprites.size(), 3u);
}
