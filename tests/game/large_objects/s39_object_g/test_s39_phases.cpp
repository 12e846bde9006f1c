// Large object G's phases through their table entries, with part 0 and the parts they
// switch in a task record in scratch RAM: each phase's set-up, its count and length, its
// end with the pause, and the first-run flag they share.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/enemy_fixture.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kTask = ENEMY_SCRATCH, kP0 = ENEMY_SCRATCH + 0x100;
// The entries lie 4 bytes apart and branch to the routines in kPhases at the same index, so both
// tables must keep the same order, even though the routines do not lie in phase order.
constexpr uint32_t kEntries[5] = {0x03B5F2, 0x03B5F6, 0x03B5FA, 0x03B5FE, 0x03B602};
constexpr uint32_t kPhases[5] = {0x03CD68, 0x03D278, 0x03CF2A, 0x03D0B4, 0x03D12A};

uint32_t r8(uint32_t a) { return vxm_rig_r8(a); }
uint32_t r16(uint32_t a) { return vxm_rig_r16(a); }
uint32_t r32(uint32_t a) { return vxm_rig_r32(a); }
uint32_t part(uint32_t k) { return kP0 + 32 * k; }

// Clears the task record and parts 0 to 27 before planting values, since the clear would wipe
// them. Task +6 has to point at part 0, because the phases load A6 from there. The 0x55 in part 9
// +31 shows whether phase 4 writes that byte: the case table expects it untouched, while set B
// replaces it with 84.
void arrange() {
    enemy_begin();
    for (uint32_t a = kTask; a < kP0 + 28 * 32; a += 4) vxm_rig_w32(a, 0);
    vxm_rig_w32(kTask + 6, kP0);
    vxm_rig_w16(kTask + 42, 8);
    vxm_rig_w8(part(9) + 31, 0x55);
}

int run(int phase) {
    CPU.a[5] = kTask;
    CPU.a[6] = 0;                                     // the phase loads part 0 itself
    return vxm_rig_call(kEntries[phase]);
}

// A width of 1 or 2 reads a byte or a word and anything else a longword, so {26, 16, 4,
// 0x00100026} is the longword at part 26 +16.
struct Field {
    uint32_t part, offset, width, value;
};
uint32_t read(const Field& f) {
    const uint32_t a = part(f.part) + f.offset;
    return f.width == 1 ? r8(a) : f.width == 2 ? r16(a) : r32(a);
}

}  // namespace

TEST(LargeObjectGPhases, SetUpsSwitchTheirPartsOnAndChooseTheMovement) {
    struct Case {
        int phase;
        uint16_t pattern, cap;
        std::vector<Field> fields;
    };
    // In phases 1 to 4 the count at part 0 +24 already stands one below its start value, because
    // the set-up run counts too. Phase 0 shows the full 10, as its runs leave the count alone.
    const std::vector<Case> cases = {
        {0, 0, 8, {{0, 24, 2, 10}, {22, 1, 1, 0x01}, {22, 16, 2, 0xFFFF}, {22, 18, 2, 8}, {22, 20, 2, 4},
                   {22, 22, 2, 0x0606}, {22, 24, 2, 0x0A0A}, {22, 28, 2, 0x1020}, {23, 1, 1, 0x01},
                   {23, 16, 2, 0xFFFF}, {23, 28, 2, 0x1020}}},
        {1, 2, 18, {{0, 24, 2, 719}, {18, 1, 1, 0x01}, {19, 1, 1, 0x01}, {20, 1, 1, 0x01}, {21, 1, 1, 0x01},
                    {20, 28, 2, 0x2000}, {21, 28, 2, 0x2000}, {17, 1, 1, 0x81}, {17, 26, 2, 0}, {17, 28, 2, 0x1010}}},
        {2, 1, 16, {{0, 24, 2, 479}, {7, 1, 1, 0x05}, {7, 28, 2, 0x1010}, {17, 1, 1, 0x80}}},
        {3, 3, 18, {{0, 24, 2, 479}, {24, 1, 1, 0x03}, {24, 26, 2, 0x8080}, {24, 28, 2, 0x1001}, {25, 1, 1, 0x03},
                    {25, 26, 2, 0x8080}, {25, 28, 2, 0x1001}}},
        {4, 4, 4, {{0, 24, 2, 899}, {16, 1, 1, 0x05}, {16, 28, 2, 0x1001}, {8, 28, 2, 16}, {8, 30, 1, 0},
                   {8, 31, 1, 64}, {9, 31, 1, 0x55}, {8, 1, 1, 0}, {9, 1, 1, 0}, {26, 1, 1, 0x03}, {27, 1, 1, 0x03},
                   {26, 16, 4, 0x00100026}, {27, 16, 4, 0x00100026}, {26, 20, 1, 0}, {26, 27, 1, 32},
                   {27, 27, 1, 32}, {26, 28, 2, 0x241C}, {27, 28, 2, 0x101C}, {26, 30, 2, 9}, {27, 30, 2, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        arrange();
        // Stale values that phase 4 has to clear. Its row expects 0 in both bytes, which the
        // zeroed record would show even without a write.
        vxm_rig_w8(part(8) + 1, 0xFF);
        vxm_rig_w8(part(26) + 20, 0x77);
        vxm_rig_trace_entries(true);
        const uint64_t c0 = CPU.cycles;
        ASSERT_EQ(run(c.phase), 0);
        (void)c0;
        EXPECT_EQ(vxm_rig_entry_calls(kPhases[c.phase]), 1);
        EXPECT_EQ(r16(kTask + 46), c.pattern);
        EXPECT_EQ(r16(kTask + 42), c.cap);
        // Bit 7 of part 17 +1 is the first-run flag. It shares the byte with the part's other
        // bits, hence 0x81 after phase 1 and 0x80 after phase 2.
        EXPECT_EQ(r8(part(17) + 1) & 0x80, 0x80u);
        for (const Field& f : c.fields) EXPECT_EQ(read(f), f.value) << f.part << "+" << f.offset;
        EXPECT_EQ(CPU.a[6], kP0);
    }
    // Set B: the swing's starting angles.
    arrange();
    enemy_bullet_set(1);
    ASSERT_EQ(run(4), 0);
    EXPECT_EQ(r8(part(8) + 31), 42u);
    EXPECT_EQ(r8(part(9) + 31), 84u);
}

TEST(LargeObjectGPhases, CountsLastTheirRunsAndEndWithThePause) {
    struct Case {
        int phase;
        int runs;
    };
    // The end comes on the borrow, one run after the count reaches 0. Phase 1 starts from 720: run
    // 1 leaves 719, run 720 leaves 0 and run 721 leaves 0xFFFF.
    for (const Case& c : {Case{1, 721}, Case{2, 481}, Case{3, 481}, Case{4, 901}}) {
        SCOPED_TRACE(c.phase);
        arrange();
        int n = 0;
        // A nonzero pause word at part 0 +28 marks the end. The bound of 2000 lies well above the
        // longest count, so a phase that never ends fails the check on n instead of hanging.
        do {
            ASSERT_EQ(run(c.phase), 0);
            ++n;
        } while (r16(part(0) + 28) == 0 && n < 2000);
        EXPECT_EQ(n, c.runs);
        EXPECT_EQ(r16(part(0) + 24), 0xFFFFu);
        EXPECT_EQ(r16(part(0) + 28), 256u);
        EXPECT_EQ(r16(kTask + 46), 0u);
        // With the whole byte back at 0 the next phase finds the flag clear and does its own
        // set-up.
        EXPECT_EQ(r8(part(17) + 1), 0u);
    }
    // Phase 0 ends on the run that finds the side guns' count at 0.
    arrange();
    ASSERT_EQ(run(0), 0);
    for (int ends = 1; ends <= 10; ++ends) {
        // The count is lowered by hand here, since the phase just looks at it. Nine runs see 9
        // down to 1 and go on; the tenth sees 0 and writes the pause.
        vxm_rig_w16(part(0) + 24, (uint16_t)(10 - ends));
        ASSERT_EQ(run(0), 0);
        EXPECT_EQ(r16(part(0) + 28), ends == 10 ? 256u : 0u) << ends;
    }
    EXPECT_EQ(r8(part(22) + 1), 0u);
    EXPECT_EQ(r8(part(23) + 1), 0u);
    // The pause in 16 bits.
    for (auto [level, pause] : {std::pair<uint16_t, uint16_t>{0, 256}, {128, 0}, {129, 0xFFFE}, {5, 246}}) {
        arrange();
        // The pause is 256 - 2 * level with no floor: level 5 gives 246, 128 gives 0 and 129 wraps
        // to 0xFFFE.
        vxm_rig_w16(w_level, level);
        // With the flag set and the count still 0 from arrange(), a single run borrows and ends
        // the phase.
        vxm_rig_w8(part(17) + 1, 0x80);
        ASSERT_EQ(run(3), 0);
        EXPECT_EQ(r16(part(0) + 28), pause) << level;
    }
}

TEST(LargeObjectGPhases, EndsSwitchTheirPartsOff) {
    struct Case {
        int phase;
        std::vector<Field> after;
    };
    // The last field of each row is a part outside that phase, which must keep its 0xFF. Phase 1
    // clears just bit 0 of parts 20 and 21, leaving 0xFE. Phase 4 multiplies byte +27 of parts 26
    // and 27 by 4: 0x21 becomes 0x84 and 0x3F becomes 0xFC.
    const std::vector<Case> cases = {
        {0, {{17, 1, 1, 0}, {22, 1, 1, 0}, {23, 1, 1, 0}, {18, 1, 1, 0xFF}}},
        {1, {{17, 1, 1, 0}, {18, 1, 1, 0}, {19, 1, 1, 0}, {20, 1, 1, 0xFE}, {21, 1, 1, 0xFE}, {22, 1, 1, 0xFF}}},
        {2, {{17, 1, 1, 0}, {7, 1, 1, 0}, {7, 28, 1, 0x10}, {16, 1, 1, 0xFF}}},
        {3, {{17, 1, 1, 0}, {24, 1, 1, 0}, {25, 1, 1, 0}, {26, 1, 1, 0xFF}}},
        {4, {{17, 1, 1, 0}, {16, 1, 1, 0}, {26, 1, 1, 0}, {27, 1, 1, 0}, {26, 27, 1, 0x84}, {27, 27, 1, 0xFC},
             {24, 1, 1, 0xFF}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        arrange();
        vxm_rig_w16(kTask + 46, 3);
        for (uint32_t k = 1; k < 28; ++k) vxm_rig_w8(part(k) + 1, 0xFF);
        vxm_rig_w8(part(26) + 27, 0x21);
        vxm_rig_w8(part(27) + 27, 0x3F);
        vxm_rig_w16(part(0) + 24, 0);
        ASSERT_EQ(run(c.phase), 0);                   // the flag is set: no set-up, the last run
        for (const Field& f : c.after) EXPECT_EQ(read(f), f.value) << f.part << "+" << f.offset;
        // Phase 0 leaves the pattern word as it found it; the other phases reset it to 0 at their
        // end.
        EXPECT_EQ(r16(kTask + 46), c.phase == 0 ? 3u : 0u);
    }
}

TEST(LargeObjectGPhases, ASetFlagSkipsTheSetUpAndTheEntriesCostTheirBranch) {
    arrange();
    vxm_rig_w8(part(17) + 1, 0x80);
    vxm_rig_w16(part(0) + 24, 50);
    ASSERT_EQ(run(1), 0);
    EXPECT_EQ(r16(part(0) + 24), 49u);
    // A set-up would have put 0x01 here and 2 in the pattern word, so the two zeros prove it was
    // skipped.
    EXPECT_EQ(r8(part(18) + 1), 0u);
    EXPECT_EQ(r16(kTask + 46), 0u);
    // Phase 3 counting: BRA 10, MOVEA.L 16, BSET 20, BNE.S 10, SUBQ.W 16, BCC.S 10, RTS 16.
    arrange();
    vxm_rig_w8(part(17) + 1, 0x80);
    // A count above 0 does not borrow, so the run takes the path whose times add up to 98.
    vxm_rig_w16(part(0) + 24, 5);
    vxm_rig_trace_check_points();
    const uint64_t c0 = CPU.cycles;
    ASSERT_EQ(run(3), 0);
    EXPECT_EQ(CPU.cycles - c0, 98u);
    EXPECT_TRUE(vxm_rig_check_points().empty());
    for (uint32_t e : kEntries) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
    for (uint32_t e : kPhases) EXPECT_TRUE(enemy_translated(e)) << std::hex << e;
}
