// The end of all enemy tasks: slots 7-54 end but for the caller, part pool A is freed
// but for the caller's own cells, the object table is cleared; nothing else changes.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t END_TASKS = 0x02E798, TASK_KILL = 0x05821C;

uint32_t slot(int n) { return 0x100002 + 64 * (uint32_t)n; }
uint32_t cell_a(int n) { return w_part_pool_a + 32 * (uint32_t)n; }

// Every byte of the areas involved, from the task records to the end of pool C.
std::vector<uint8_t> snapshot() {
    std::vector<uint8_t> v;
    for (uint32_t a = w_task_records; a < w_part_pool_c + 73 * 32; ++a) v.push_back((uint8_t)vxm_rig_r8(a));
    return v;
}

// Whether the byte at `a` is one that the end may clear: a status word of slots 7-54,
// of a pool-A cell or of an object-table record.
bool clearable(uint32_t a) {
    const uint32_t word = a & ~1u;
    if (word >= slot(7) && word < slot(55)) return (word - w_task_records) % 64 == 0;
    if (word >= cell_a(0) && word < cell_a(80)) return (word - w_part_pool_a) % 32 == 0;
    if (word >= w_object_table && word < w_object_table + 60 * 64) return (word - w_object_table) % 64 == 0;
    return false;
}

}  // namespace

// Own costs: MOVE.W (A5),D6 8, two MOVEQ 4; 48 passes of JSR 20 and ADDQ.W 4, DBRA
// 47 x 10 + 14; MOVE.W D6,(A5) 8; then per table two MOVEQ 4 and LEA (xxx).L 12, each
// cell MOVE.W D1,(A0) 8 and LEA 8, DBRA; RTS 16. rc_task_kill: another slot 96 (ANDI.W
// 8, LEA 12, CMP.W (A0)+ 8, BNE.S taken 10, MOVE.W 4, LSL.W #6 18, ADDA.W 8, CLR.W (A0)
// 12, RTS 16), the running slot 64 (BNE.S not taken 8, CLR.W (A5) 12).
TEST(EndEnemyTasks, EndsTheEnemyTasksAndFreesTheirCellsButTheCallers) {
    struct Case {
        const char* what;
        int caller_slot;
        uint16_t status;
        uint32_t cells;      // the caller's part 0
        uint8_t count_m1;
        int own_first, own_count;   // its cells in pool A
    };
    const Case cases[] = {
        {"a caller in slot 9 with two cells in pool A", 9, 0xC009, cell_a(3), 1, 3, 2},
        {"a caller in slot 58 with its cell in pool C", 58, 0x803A, w_part_pool_c + 64, 0, 0, 0},
        {"a caller whose cells start in pool A's last one", 20, 0x8014, cell_a(79), 2, 79, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxm_rig_reset();
        for (uint32_t a = w_task_records; a < slot(61); a += 2) vxm_rig_w16(a, 0x5A5A);
        for (int s = 0; s < 61; ++s) vxm_rig_w16(slot(s), 0x8000 | (uint32_t)s);
        for (uint32_t a = w_part_pool_a; a < w_part_pool_a + 80 * 32; a += 2) vxm_rig_w16(a, 0x80A5);
        for (uint32_t a = w_part_pool_b; a < w_part_pool_b + 34 * 32; a += 2) vxm_rig_w16(a, 0x8181);
        for (uint32_t a = w_object_table; a < w_object_table + 60 * 64; a += 2) vxm_rig_w16(a, 0x8C3C);
        for (uint32_t a = w_part_pool_c; a < w_part_pool_c + 73 * 32; a += 2) vxm_rig_w16(a, 0x8282);
        const uint32_t caller = slot(c.caller_slot);
        vxm_rig_w16(caller, c.status);
        vxm_rig_w8(caller + 4, c.count_m1);
        vxm_rig_w32(caller + 6, c.cells);
        vxm_rig_w16(w_task_index, (uint32_t)c.caller_slot);
        const std::vector<uint8_t> before = snapshot();
        CPU.a[5] = caller;
        CPU.a[6] = 0x00ABCDEF;
        CPU.d[6] = 0x66660000;
        CPU.d[7] = 0x77770000;
        CPU.d[0] = 0x10000000;
        vxm_rig_trace_entries(true);
        vxm_rig_trace_check_points(END_TASKS, 0x02E7D6);
        const uint64_t cycles = CPU.cycles;
        ASSERT_EQ(vxm_rig_call(END_TASKS), 0);

        const bool in_group = c.caller_slot >= 7 && c.caller_slot <= 54;
        const uint64_t own = 16 + 48 * 24 + (47 * 10 + 14) + 8 + (20 + 80 * 16 + 79 * 10 + 14) +
                             (20 + 60 * 16 + 59 * 10 + 14) + 16;
        const uint64_t kills = in_group ? 47 * 96 + 64 : 48 * 96;
        EXPECT_EQ(CPU.cycles - cycles, own + kills);
        EXPECT_EQ(vxm_rig_entry_calls(TASK_KILL), 48);
        EXPECT_EQ(vxm_rig_returns_of(TASK_KILL), (std::vector<uint32_t>(48, 0x02E7A4)));
        std::vector<uint32_t> points(47, 0x02E7A6);
        points.insert(points.end(), 79, 0x02E7BC);
        points.insert(points.end(), 59, 0x02E7D0);
        EXPECT_EQ(vxm_rig_check_points(), points);

        const std::vector<uint8_t> after = snapshot();
        for (uint32_t i = 0; i < after.size(); ++i) {
            const uint32_t a = w_task_records + i;
            const bool own_cell = a >= cell_a(c.own_first) && a < cell_a(c.own_first + c.own_count);
            const bool cleared = clearable(a) && (a & ~1u) != caller && !own_cell;
            if (cleared) EXPECT_EQ(after[i], 0u) << std::hex << a;
            else EXPECT_EQ(after[i], before[i]) << std::hex << a;
        }
        EXPECT_EQ(vxm_rig_r16(caller), c.status);
        EXPECT_EQ(CPU.d[0], 0x0000FFFFu);
        EXPECT_EQ(CPU.d[1], 0u);
        EXPECT_EQ(CPU.d[6], 0x66660000u | c.status);
        EXPECT_EQ(CPU.d[7], 0x0000FFFFu);
        EXPECT_EQ(CPU.a[0], 0x106836u);
        EXPECT_EQ(CPU.a[5], caller);
        EXPECT_EQ(CPU.a[6], 0x00ABCDEFu);

        // A second call finds nothing more to do.
        ASSERT_EQ(vxm_rig_call(END_TASKS), 0);
        EXPECT_EQ(snapshot(), after);
    }
}
