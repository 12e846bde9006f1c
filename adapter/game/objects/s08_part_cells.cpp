/*
 * Checks part counts and cell addresses against the task record at A5, without writing to it.
 */
#include "s08_part_cells.h"

#include "fe_adapter.h"
#include "vxm_rc.h"
#include "vxm_runtime.h"
#include "vxm_task_record.h"

bool vxm_part_cells_short(uint32_t count_m1) {
    const uint32_t have = RB(CPU.a[5] + TaskRecord.part_count_m1);
    if (have >= count_m1) return false;
    // Both values are stored less one: 2 against 3 logs 3 cells, needs 4.
    vxm_log(FE_LOG_WARNING, "object kind %02x: %u part cells, needs %u; task ended", RB(CPU.a[5] + TaskRecord.kind),
            have + 1, count_m1 + 1);
    return true;
}

bool vxm_part_cell_is_callers(uint32_t cell) {
    const uint32_t first = RL(CPU.a[5] + TaskRecord.parts);
    const uint32_t count = RB(CPU.a[5] + TaskRecord.part_count_m1) + 1;
    // The end is exclusive: count byte 1 gives two 32-byte cells, so first + 64 is outside.
    return cell >= first && cell < first + 32 * count;
}
