// The end of a large object's fight clears the field: every task of slots 7-54 ends, the
// caller's own status word comes back (so a caller in those slots runs on), every cell
// of part pool A is freed and every record of the object table cleared. Slots 0-6 and
// 55-60, pools B and C and the other pools keep what they hold.
//
// The caller goes on using its own part cells after the call, and a task started in the
// meantime could be given them once they count as free: the pool-A pass leaves the
// caller's cells (TaskRecord +6 on, +4.b + 1 of them) alone. The pass costs, and leaves
// the registers and flags, as if it had written every cell.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFirstEnemySlot = 7, kEnemySlots = 48;
constexpr uint32_t kPoolACells = 80, kObjectRecords = 60;
constexpr uint32_t kCellBytes = 32, kObjectBytes = 64;

// Whether the pool-A cell at `cell` is one of the calling task's own (A5's parts).
bool caller_owns_cell(uint32_t cell) {
    const uint32_t first = vxm_bus_read32(CPU.a[5] + TaskRecord.parts);
    const uint32_t count = vxm_bus_read8(CPU.a[5] + TaskRecord.part_count_m1) + 1;
    const uint32_t from_first = cell - first;
    return from_first % kCellBytes == 0 && from_first / kCellBytes < count;
}

}  // namespace

RC_ROUTINE(0x02E798, rc_end_enemy_tasks) {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(6, RW(CPU.a[5]));                  // 02E798 MOVE.W (A5),D6
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFirstEnemySlot);                                 // 02E79A MOVEQ #7,D0
    RC_CYC(VXM_T_MOVEQ); moveq(7, kEnemySlots - 1);                                 // 02E79C MOVEQ #47,D7
    RC_LABEL(0x02E79E);
    RC_JSR_L(0x02E7A4, rc_task_kill);                                               // 02E79E JSR rc_task_kill
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                     // 02E7A4 ADDQ.W #1,D0
    RC_DBRA(7, 0x02E7A6, 0x02E79E);                                                 // 02E7A6 DBRA D7
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[5], CPU.d[6]);             // 02E7AA MOVE.W D6,(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPoolACells - 1);                                 // 02E7AC MOVEQ #79,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                               // 02E7AE MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_part_pool_a);                              // 02E7B0 LEA (w_part_pool_a).L,A0
    RC_LABEL(0x02E7B6);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2));                                           // 02E7B6 MOVE.W D1,(A0)
    if (caller_owns_cell(CPU.a[0])) tst_w(CPU.d[1]);   // the caller's cell: no store, the same flags
    else move_w_m(CPU.a[0], CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kCellBytes);                       // 02E7B8 LEA 32(A0),A0
    RC_DBRA(0, 0x02E7BC, 0x02E7B6);                                                 // 02E7BC DBRA D0
    RC_CYC(VXM_T_MOVEQ); moveq(0, kObjectRecords - 1);                              // 02E7C0 MOVEQ #59,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                               // 02E7C2 MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_object_table);                             // 02E7C4 LEA (w_object_table).L,A0
    RC_LABEL(0x02E7CA);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[0], CPU.d[1]);             // 02E7CA MOVE.W D1,(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kObjectBytes);                     // 02E7CC LEA 64(A0),A0
    RC_DBRA(0, 0x02E7D0, 0x02E7CA);                                                 // 02E7D0 DBRA D0
    RC_RTS();                                                                       // 02E7D4 RTS
}
