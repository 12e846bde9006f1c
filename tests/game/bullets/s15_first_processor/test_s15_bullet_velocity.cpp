// The bullet velocity routines of both sets: every direction of both kinds through the
// octant jump tables, the fix-up run entered at each of its points, the folding of
// directions through each set's own offset table, and the arithmetic shift.
#include <gtest/gtest.h>

#include "support/bullet_rig.h"
#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"

namespace {

// Addresses of one set's routine. Each jump table has eight entries 8 bytes apart, one per octant,
// and `jump_64` and `jump_256` are the values expected in CPU.jump_pc after the jump into it.
// `other_offsets` is the opposite set's offset table, used to prove that it is not read.
struct Set {
    const char* name;
    uint32_t entry, offsets, other_offsets;
    uint32_t jump_64, table_64, jump_256, table_256;
};
const Set kSets[] = {
    {"set A", 0x052FEC, 0x053074, 0x056ED6, 0x053020, 0x053038, 0x0532D8, 0x0532DC},
    {"set B", 0x056E4E, 0x056ED6, 0x053074, 0x056E82, 0x056E9A, 0x05713A, 0x05713E},
};

// The pair (0x1230, 0x0450) turned into octant k: (D2, D3) low words; the high words
// stay 0 even where a word was negated.
struct Octant {
    uint32_t d2, d3;
    uint64_t cycles_64, cycles_256;
};
// With a = 0x123 and b = 0x45 the octants give (a, b), (b, a), (-b, a), (-a, b), (-a, -b), (-b,
// -a), (b, -a) and (a, -b). The cost is 200 cycles in 64 steps or 190 in 256, plus that of the
// octant's fix-up: octant 5 takes 200 + 30 = 230.
const Octant kOctants[8] = {
    {0x0123, 0x0045, 216, 206}, {0x0045, 0x0123, 222, 212}, {0xFFBB, 0x0123, 226, 216},
    {0xFEDD, 0x0045, 220, 210}, {0xFEDD, 0xFFBB, 224, 214}, {0xFFBB, 0xFEDD, 230, 220},
    {0x0045, 0xFEDD, 226, 216}, {0x0123, 0xFFBB, 220, 210},
};

// The two words differ in bit 9 alone, which selects the 256-step path.
constexpr uint32_t kFine = 0x8200, kCoarse = 0x8000;  // status words in D2
constexpr uint32_t kA2 = 0xA2A2A2A2;

// Sets the inputs: speed in D0, direction in D1 and status in D2, which the call overwrites with
// the first velocity component. D3, A2 and A3 get marker values so that a register left unwritten
// shows up. A rig reset has to come before this, not after.
void load(uint32_t speed, uint32_t dir, uint32_t status) {
    CPU.d[0] = speed;
    CPU.d[1] = dir;
    CPU.d[2] = status;
    CPU.d[3] = 0x33333333;
    CPU.a[2] = kA2;
    CPU.a[3] = 0;
}

}  // namespace

TEST(BulletVelocity, EveryDirectionOfBothKindsThroughItsOctant) {
    for (const Set& set : kSets) {
        SCOPED_TRACE(set.name);
        for (int fine = 0; fine < 2; ++fine) {
            const uint32_t steps = fine ? 256 : 64;
            for (uint32_t dir = 0; dir < steps; ++dir) {
                SCOPED_TRACE(testing::Message() << steps << " steps, direction " << dir);
                // An octant spans 32 fine or 8 coarse directions, so fine 100 and coarse 25 both
                // fall in octant 3.
                const uint32_t k = fine ? dir / 32 : dir / 8;
                vxm_bullet_rig_reset();
                // The fixture leads every direction to the same pair, which leaves the octant as
                // the only thing that can change the result.
                vxm_bullet_velocity_fixture(set.offsets);
                load(7, dir, fine ? kFine : kCoarse);
                const uint64_t checks = CPU.boundary_count;
                const uint64_t cycles = CPU.cycles;
                ASSERT_EQ(vxm_rig_call(set.entry), 0);
                EXPECT_EQ(CPU.d[2], kOctants[k].d2);
                EXPECT_EQ(CPU.d[3], kOctants[k].d3);
                EXPECT_EQ(CPU.cycles - cycles, fine ? kOctants[k].cycles_256 : kOctants[k].cycles_64);
                // The single check point is the one at the jump-table entry, so loop_pc names the
                // entry taken.
                EXPECT_EQ(CPU.boundary_count - checks, 1u);
                EXPECT_EQ(CPU.loop_pc, (fine ? set.table_256 : set.table_64) + 8 * k);
                EXPECT_EQ(CPU.jump_pc, fine ? set.jump_256 : set.jump_64);
                // D0 ends as the byte index into a table of long pointers, 4 x 7 = 28.
                EXPECT_EQ(CPU.d[0], 28u);
                EXPECT_EQ(CPU.d[1], 8 * k);
                // Both longs of the pair are read with A3 moving on, which leaves it 8 bytes past
                // the start.
                EXPECT_EQ(CPU.a[3], VXM_BULLET_RIG_VEL_BLOCK + 8);
                // A2 receives the offset table's address on the 256-step path only; in 64 steps
                // the marker must survive.
                EXPECT_EQ(CPU.a[2], fine ? set.offsets : kA2);
            }
        }
    }
}

// Each 64-step direction d has its own pair through offset word 4d of the set's own
// table; the other set's table maps the directions the other way round, so reading it
// would give another pair.
TEST(BulletVelocity, DirectionsFoldThroughTheSetsOwnOffsetTable) {
    for (const Set& set : kSets) {
        SCOPED_TRACE(set.name);
        vxm_bullet_rig_reset();
        vxm_bullet_velocity_fixture(set.offsets);
        for (uint32_t d = 0; d < 64; ++d) {
            // Word 4d lies at byte 8d and holds 8d, the place of pair d in the block. Through the
            // other table direction 6 would reach pair 57 and give 0x3A0 and 0x3A instead of 0x70
            // and 7.
            vxm_test_rom_poke16(set.offsets + 2 * (4 * d), 8 * d);
            vxm_test_rom_poke16(set.other_offsets + 2 * (4 * d), 8 * (63 - d));
            vxm_test_rom_poke32(VXM_BULLET_RIG_VEL_BLOCK + 8 * d, 0x100 * (d + 1));      // a = 16 (d + 1)
            vxm_test_rom_poke32(VXM_BULLET_RIG_VEL_BLOCK + 8 * d + 4, 0x10 * (d + 1));   // b = d + 1
        }
        struct Case {
            uint32_t dir, status;
            uint32_t d2, d3;
        };
        const Case cases[] = {
            {6, kCoarse, 0x0070, 0x0007},
            {70, kCoarse, 0x0070, 0x0007},     // bits 6 and 7 ignored: 70 is 6
            {1, kCoarse, 0x0020, 0x0002},
            {65, kCoarse, 0x0020, 0x0002},     // 65 is 1
            {24, kFine, 0x0070, 0x0007},       // 256-step 4 x 6
            {4, kFine, 0x0020, 0x0002},        // 256-step 4 x 1
            {9, kCoarse, 0x000A, 0x00A0},      // octant 1 exchanges: (b, a) of d = 9
            {36, kFine, 0x000A, 0x00A0},       // and 4 x 9 the same
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "direction " << c.dir << " status " << std::hex << c.status);
            load(3, c.dir, c.status);
            ASSERT_EQ(vxm_rig_call(set.entry), 0);
            EXPECT_EQ(CPU.d[2] & 0xFFFF, c.d2);
            EXPECT_EQ(CPU.d[3] & 0xFFFF, c.d3);
        }
        // Every 64-step direction d and the 256-step direction 4d give the same pair.
        for (uint32_t d = 0; d < 64; ++d) {
            SCOPED_TRACE(testing::Message() << "direction " << d << " and " << 4 * d);
            load(3, d, kCoarse);
            ASSERT_EQ(vxm_rig_call(set.entry), 0);
            // Both results are kept because the second call overwrites D2 and D3; here the whole
            // registers must agree, not just the low words.
            const uint32_t d2 = CPU.d[2], d3 = CPU.d[3];
            load(3, 4 * d, kFine);
            ASSERT_EQ(vxm_rig_call(set.entry), 0);
            EXPECT_EQ(CPU.d[2], d2);
            EXPECT_EQ(CPU.d[3], d3);
        }
    }
}

TEST(BulletVelocity, ArithmeticShiftAndNegationEdges) {
    struct Case {
        const char* what;
        uint32_t a, b, dir, status;
        uint32_t d2, d3;
        int x, c, z, n;   // flags after the call
    };
    // The shift rounds towards minus infinity, so -17 / 16 gives -2. Without a negation Z and N
    // describe the octant index in D1, not the velocity: a result of -1 in octant 0 still has Z
    // set and N clear. In octants with a negation the last one decides the flags.
    const Case cases[] = {
        {"a long of -16 gives -1", 0xFFFFFFF0, 0x0450, 0, kCoarse, 0xFFFFFFFF, 0x045, 0, 0, 1, 0},
        {"-1 gives -1", 0xFFFFFFFF, 0x0450, 0, kFine, 0xFFFFFFFF, 0x045, 0, 0, 1, 0},
        {"-17 gives -2", 0xFFFFFFEF, 0x0450, 0, kCoarse, 0xFFFFFFFE, 0x045, 0, 0, 1, 0},
        {"octant 3 with a = 0: negating 0 clears X and C", 0, 0x0450, 24, kCoarse, 0, 0x045, 0, 0, 1, 0},
        {"octant 3 with a = 0 in 256 steps", 0, 0x0450, 96, kFine, 0, 0x045, 0, 0, 1, 0},
        {"octant 0: the mask and shift leave Z set, the rest clear", 0x1230, 0x0450, 7, kCoarse, 0x123, 0x045, 0, 0, 1, 0},
        {"octant 0 in 256 steps: no bit shifted out into X", 0x1230, 0x0450, 31, kFine, 0x123, 0x045, 0, 0, 1, 0},
        {"octant 1: Z clear", 0x1230, 0x0450, 63, kFine, 0x045, 0x123, 0, 0, 0, 0},
        {"octant 3 with a > 0: X and C set", 0x1230, 0x0450, 24, kCoarse, 0xFEDD, 0x045, 1, 1, 0, 1},
    };
    for (const Set& set : kSets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << set.name << ": " << c.what);
            vxm_bullet_rig_reset();
            vxm_bullet_velocity_fixture(set.offsets, c.a, c.b);
            load(1, c.dir, c.status);
            // The flags start as the opposite of what octant 0 leaves, so one that the routine
            // failed to write would be noticed.
            CPU.flag_x = CPU.flag_c = CPU.flag_n = CPU.flag_v = 1;
            CPU.flag_z = 0;
            ASSERT_EQ(vxm_rig_call(set.entry), 0);
            EXPECT_EQ(CPU.d[2], c.d2);
            EXPECT_EQ(CPU.d[3], c.d3);
            EXPECT_EQ(CPU.flag_x, c.x);
            EXPECT_EQ(CPU.flag_c, c.c);
            EXPECT_EQ(CPU.flag_z, c.z);
            EXPECT_EQ(CPU.flag_n, c.n);
            EXPECT_EQ(CPU.flag_v, 0);
        }
    }
}

TEST(BulletVelocity, Speed255ReadsTheLastPointer) {
    for (const Set& set : kSets) {
        SCOPED_TRACE(set.name);
        vxm_bullet_rig_reset();
        vxm_bullet_velocity_fixture(set.offsets);
        // A separate block tells the last pointer from the others: reading the fixture's block
        // would give 0x123 and 0x45 rather than 0x200 and 0x300.
        constexpr uint32_t block = VXM_BULLET_RIG_VEL_BLOCK + 0x100;
        vxm_test_rom_poke32(0x05AAFA + 1020, block);
        vxm_test_rom_poke32(block, 0x2000);
        vxm_test_rom_poke32(block + 4, 0x3000);
        load(255, 0, kCoarse);
        ASSERT_EQ(vxm_rig_call(set.entry), 0);
        EXPECT_EQ(CPU.d[2], 0x200u);
        EXPECT_EQ(CPU.d[3], 0x300u);
        EXPECT_EQ(CPU.d[0], 1020u);
        EXPECT_EQ(CPU.a[3], block + 8);
    }
}

// The sixteen jump-table entries and eight fix-up entries, each reached by its address
// through the dispatcher, from (D2, D3) = (0x11110123, 0x22220045): the negations keep
// the high words.
TEST(BulletVelocity, EveryFixUpAndJumpTableEntryByItsAddress) {
    struct Fix {
        uint32_t a, b;      // set A and set B entry
        uint32_t d2, d3;
        uint64_t cycles;
    };
    // Entries share code by falling through to a common return: 6 cycles for an exchange, 4 for
    // each negation and 16 for the return. Octant 5 enters at the exchange and runs both
    // negations, 6 + 4 + 4 + 16 = 30; octant 4 enters 2 bytes later and skips the exchange (24),
    // and octant 7 skips the first negation too (20).
    const Fix fixes[8] = {   // by octant
        {0x053028, 0x056E8A, 0x11110123, 0x22220045, 16},
        {0x053026, 0x056E88, 0x22220045, 0x11110123, 22},
        {0x05302A, 0x056E8C, 0x2222FFBB, 0x11110123, 26},
        {0x05302C, 0x056E8E, 0x1111FEDD, 0x22220045, 20},
        {0x053032, 0x056E94, 0x1111FEDD, 0x2222FFBB, 24},
        {0x053030, 0x056E92, 0x2222FFBB, 0x1111FEDD, 30},
        {0x053024, 0x056E86, 0x22220045, 0x1111FEDD, 26},
        {0x053034, 0x056E96, 0x11110123, 0x2222FFBB, 20},
    };
    for (const Set& set : kSets) {
        const bool is_a = set.entry == 0x052FEC;
        for (int k = 0; k < 8; ++k) {
            const uint32_t fix = is_a ? fixes[k].a : fixes[k].b;
            // The entries of both tables for an octant must end in the same fix-up.
            const uint32_t entries[2] = {set.table_64 + 8 * (uint32_t)k, set.table_256 + 8 * (uint32_t)k};
            SCOPED_TRACE(testing::Message() << set.name << " octant " << k);
            {
                vxm_bullet_rig_reset();
                CPU.d[2] = 0x11110123;
                CPU.d[3] = 0x22220045;
                const uint64_t cycles = CPU.cycles;
                ASSERT_EQ(vxm_rig_call(fix), 0);
                EXPECT_EQ(CPU.pc, fix);
                EXPECT_EQ(CPU.d[2], fixes[k].d2);
                EXPECT_EQ(CPU.d[3], fixes[k].d3);
                EXPECT_EQ(CPU.cycles - cycles, fixes[k].cycles);
                // Entered directly, a fix-up passes no check point; the one counted below belongs
                // to the jump-table entry.
                EXPECT_EQ(CPU.boundary_count, 0u);
            }
            for (uint32_t entry : entries) {
                vxm_bullet_rig_reset();
                vxm_rig_trace_entries(true);
                CPU.d[2] = 0x11110123;
                CPU.d[3] = 0x22220045;
                const uint64_t cycles = CPU.cycles;
                ASSERT_EQ(vxm_rig_call(entry), 0);
                EXPECT_EQ(vxm_rig_entry_calls(entry), 1);
                EXPECT_EQ(vxm_rig_entry_calls(fix), 1);
                EXPECT_EQ(CPU.d[2], fixes[k].d2);
                EXPECT_EQ(CPU.d[3], fixes[k].d3);
                // The entry's own branch to the fix-up accounts for the 10 cycles.
                EXPECT_EQ(CPU.cycles - cycles, 10 + fixes[k].cycles);
                EXPECT_EQ(CPU.boundary_count, 1u);
                EXPECT_EQ(CPU.loop_pc, entry);
            }
        }
    }
}
