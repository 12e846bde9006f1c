// The free records of a pool walk one by one, as the shortcuts off run them: each turn's
// cycles and check point, where the run stops, and the registers and flags at a check
// point that runs the boundary and after the run.
#include <gtest/gtest.h>

#include "support/game_rig.h"
#include "vxm_free_runs_stepped.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_test_hooks.h"
#include "vxm_wram.h"

namespace {
constexpr uint32_t kPool = 0x104000, kDbra = 0x001010, kHead = 0x001000;
}  // namespace

// A turn of the word walk costs 36 cycles (MOVE.W (A6),D1 8, BEQ.S taken 10, LEA 8, DBRA
// taken 10, its check point), the byte walk's 34 (TST.B (A6) 8, BPL.S taken 10, ADDQ.L #8
// 6, DBRA 10); a DBRA that falls through costs 14, with no check point. After the run, and
// at an interrupt's check point, A6 stands at the next record, D1.w at 0 and the flags are
// the last status's: Z for a word of 0, none for a byte of 0x40; X, set before, stays.
TEST(FreeRunsStepped, TurnByTurnUpToARecordInUseOrTheWalksEnd) {
    struct Case {
        const char* what;
        bool bytes;        // TST.B of a byte, bit 7 busy, records of 8 bytes
        uint32_t count;    // D7.w at the start
        int busy;          // the first record in use (-1: none)
        int irq;           // the check point that the interrupt comes at (0: none)
        uint32_t checks;   // the walk's check points a turn
        uint32_t turns;    // expected
        bool through;
        uint32_t flags;
        uint32_t pool = kPool;
    };
    const Case cases[] = {
        {"up to the record in use", false, 20, 5, 0, 1, 5, false, 0x14},
        {"to the walk's end", false, 3, -1, 0, 1, 4, true, 0x14},
        {"an interrupt at the second check point", false, 20, 5, 2, 1, 5, false, 0x14},
        {"an interrupt at the last DBRA taken", false, 3, -1, 3, 1, 4, true, 0x14},
        {"bytes up to the record in use", true, 20, 3, 0, 1, 3, false, 0x10},
        {"the first record in use", false, 20, 0, 0, 1, 0, false, 0},
        {"a walk whose branch over a record is a check point too", false, 20, 5, 0, 2, 0, false, 0},
        // Three records' status words at the end of work RAM, the fourth's past it.
        {"up to the end of work RAM", false, 20, -1, 0, 1, 3, false, 0x14, 0x10FFA0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        const uint32_t stride = c.bytes ? 8 : 32;
        for (uint32_t r = 0; r < 30 && c.pool + stride * r < 0x110000; ++r) {
            const uint32_t at = c.pool + stride * r;
            if (c.bytes) vxm_rig_w8(at, (int)r == c.busy ? 0x80 : 0x40);
            else vxm_rig_w16(at, (int)r == c.busy ? 0x0001 : 0);
        }
        CPU.a[6] = c.pool;
        CPU.d[1] = 0x5555AAAA;
        CPU.d[7] = 0x12340000 | c.count;
        CPU.cycles = 1000;
        CPU.cycle_limit = CPU.next_frame_cycle = 1000000;
        CPU.boundary_count = 7;
        vxm_sr_split(0x201B);   // X, N, V and C set, Z clear
        if (c.irq) vxm_rig_interrupt_at(kDbra, c.irq);
        const VxmFreeRun run = c.bytes ? VxmFreeRun{6, 8, 0, 1, 0x80, -1, 34, kDbra, c.checks}
                                       : VxmFreeRun{6, 32, 0, 2, 0xFFFF, 1, 36, kDbra, c.checks};
        const bool through = c.bytes ? vxm_free_records_stepped<kDbra, kHead>(run, 8, 6)
                                     : vxm_free_records_stepped<kDbra, kHead>(run, 8, 8);
        EXPECT_EQ(through, c.through);
        const uint64_t turn = c.bytes ? 34 : 36;
        EXPECT_EQ(CPU.a[6], c.pool + stride * c.turns);
        EXPECT_EQ(CPU.d[7], 0x12340000 | ((c.count - c.turns) & 0xFFFF));
        EXPECT_EQ(CPU.d[1], c.turns && !c.bytes ? 0x55550000u : 0x5555AAAAu);
        EXPECT_EQ(CPU.cycles, 1000 + turn * c.turns + (c.through ? 4 : 0) + (c.irq ? 44 : 0));
        EXPECT_EQ(CPU.boundary_count, 7 + (uint64_t)c.turns - (c.through ? 1 : 0));
        EXPECT_EQ(vxm_sr_word() & 0x1F, c.turns ? c.flags : 0x1Bu);
        if (c.irq) {
            ASSERT_EQ(vxm_rig_interrupts().size(), 1u);
            const VxmRigInterrupt& i = vxm_rig_interrupts()[0];
            EXPECT_EQ(i.loop_pc, kDbra);
            EXPECT_EQ(i.a[6], c.pool + stride * c.irq);
            EXPECT_EQ(i.d[1], 0x55550000u);
            EXPECT_EQ(i.d[7], 0x12340000 | (c.count - c.irq));
            EXPECT_EQ(i.sr & 0x1F, c.flags);
        }
    }
}
