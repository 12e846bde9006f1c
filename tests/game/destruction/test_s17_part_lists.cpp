// The part-list clear and the two entry sequences that destroyed enemies jump to: the
// further parts are released, the task keeps part 0, whose explosion begins at once.
#include <gtest/gtest.h>

#include <vector>

#include "s17_explosion.h"
#include "s17_explosion_rig.h"
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"

namespace {

constexpr uint32_t CLEAR = 0x053BD2;

uint32_t part(int n) { return REC + 32 * (uint32_t)n; }

// Five cells from part 0, each word 0xC35A, part 0's byte +0 0x80.
void cells() {
    for (uint32_t a = part(0); a < part(5); a += 2) vxm_rig_w16(a, 0xC35A);
    vxm_rig_w8(part(0), 0x80);
}

void enter_clear_then_begin() { vxm_parts_clear_then_begin(RcCallScope{}); }
void enter_clear_then_begin_keep() { vxm_parts_clear_then_begin_keep(RcCallScope{}); }

}  // namespace

// One part: MOVEA.L 16, MOVEQ 4, MOVE.B 12, SUBQ 4, BCS taken 10, RTS 16. Four parts:
// BCS 8 and MOVEQ 4, then LEA 8 + MOVE.B 8 a part, DBRA 10 twice and 14, MOVEA.L 16,
// CLR.B 16, RTS 16.
TEST(PartsClearAll, ReleasesTheFurtherPartsOnly) {
    struct Case {
        uint8_t count_m1;
        int released;
        std::vector<uint32_t> points;
        uint64_t cycles;
    };
    const Case cases[] = {
        {0, 0, {}, 62},
        {3, 3, {0x053BE8, 0x053BE8}, 48 + 3 * 16 + 2 * 10 + 14 + 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count_m1);
        begin_rig();
        cells();
        vxm_rig_w8(TASK + 4, c.count_m1);
        CPU.a[6] = 0;
        CPU.d[0] = 0x12345678;
        CPU.d[1] = 0x9ABCDEF0;
        vxm_rig_trace_check_points();
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(CLEAR), 0);
        EXPECT_EQ(CPU.cycles - before, c.cycles);
        EXPECT_EQ(vxm_rig_check_points(), c.points);
        EXPECT_EQ(CPU.a[6], part(0));
        EXPECT_EQ(CPU.d[0], 0x0000FFFFu);
        EXPECT_EQ(CPU.d[1], c.released ? 1u : 0x9ABCDEF0u);
        EXPECT_EQ(vxm_rig_r8(TASK + 4), 0u);
        EXPECT_EQ(vxm_rig_r16(part(0)), 0x805Au);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(vxm_rig_r8(part(n)), n <= c.released ? 1u : 0xC3u) << n;
            for (uint32_t off = 1; off < 32; ++off)
                EXPECT_EQ(vxm_rig_r8(part(n) + off), off & 1 ? 0x5Au : 0xC3u) << n << " +" << off;
        }
        EXPECT_EQ(vxm_rig_r16(part(0) + 2), 0xC35Au);
    }
}

// Each sequence: BSR 18 to the clear (its return address the begin entry below it), the
// clear of three parts (152 cycles), then the begin entry, whose first step reads the
// script's first frame and plays the kind's sound.
TEST(PartsClearAll, EntrySequencesReleaseThenBeginTheExplosion) {
    struct Case {
        const char* name;
        VxmRoutineFn helper;
        uint32_t ret, begin, start, start_ret;
    };
    const Case cases[] = {
        {"0x053BCA", enter_clear_then_begin, 0x053BCC, BEGIN, START, 0x053BCE},
        {"0x053C60", enter_clear_then_begin_keep, 0x053C64, BEGIN_KEEP, START_KEEP, 0x053C66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin_rig();
        put_script(4, {0, 0x0401, 2, 0x0402});
        put_record(0x04, 0x07, 0x00, 0x5555, 0);
        vxm_rig_w8(REC + 1, 0x04);
        const uint64_t before = CPU.cycles;
        ASSERT_EQ(vxm_rig_call_fn(c.helper), 0);
        EXPECT_EQ(vxm_rig_returns_of(CLEAR), std::vector<uint32_t>{c.ret});
        EXPECT_EQ(vxm_rig_entry_cycles(CLEAR), 152u);
        EXPECT_EQ(vxm_rig_entry_calls(c.begin), 1);
        EXPECT_EQ(vxm_rig_returns_of(c.start), std::vector<uint32_t>{c.start_ret});
        EXPECT_EQ(CPU.cycles - before, 18 + vxm_rig_entry_cycles(CLEAR) + vxm_rig_entry_cycles(c.begin));
        for (int n = 1; n <= 2; ++n) EXPECT_EQ(vxm_rig_r8(part(n)), 1u) << n;
        EXPECT_EQ(vxm_rig_r8(TASK + 4), 0u);
        EXPECT_EQ(vxm_rig_r16(TASK), 0x800Au);
        EXPECT_EQ(vxm_rig_r8(REC + 1), 0x84u);
        EXPECT_EQ(vxm_rig_r16(REC + 4), 0x0401u);
        EXPECT_EQ(sounds(), 1);
        EXPECT_EQ(CPU.a[6], REC);
    }
}

TEST(PartsClearAll, OnlyTheRoutineHasADispatchCase) {
    EXPECT_NE(vxm_routine_lookup(CLEAR), nullptr);
    for (uint32_t address : {0x053BC8u, 0x053BCAu, 0x053C60u}) {
        SCOPED_TRACE(address);
        begin_rig();
        EXPECT_EQ(vxm_routine_lookup(address), nullptr);
        EXPECT_EQ(vxm_rig_call(address), VXM_STOP_UNTRACED);
        EXPECT_EQ(vxm_untraced_target, address);
    }
}
