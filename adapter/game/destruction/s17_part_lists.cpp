// The part-list clear: a destroyed enemy keeps only its first part, which explodes; every
// further part is marked released (byte +0 := 1, freed for the allocator by the pools'
// sweep) and no longer belongs to the task, whose part count becomes one.
//
// The two entry sequences above the clear (0x053BCA, 0x053C60) are no routines of their
// own: enemy updates jump there, and their translations enter the helpers below.
#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"

namespace {

constexpr uint32_t kReleased = 1;   // byte +0 of a part that belongs to no task

}  // namespace

// A5 = the task. Returns A6 = part 0, D0 = 0x0000FFFF, D1 = 1 (untouched when the task
// had one part).
RC_ROUTINE(0x053BD2, rc_parts_clear_all) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4));                            // 003BD2 MOVEA.L 6(A5),A6
    movea_l(6, RL(CPU.a[5] + TaskRecord.parts));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);  // 003BD6 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                            // 003BD8 MOVE.B 4(A5),D0
    move_b(0, RB(CPU.a[5] + TaskRecord.part_count_m1));
    RC_CYC(vxm_t_addq(EA_DN, 2));                                    // 003BDC SUBQ.W #1,D0
    sub_w(0, 1);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x053BDE, 0x053BF4);                 // 003BDE BCS.S: one part only
    RC_CYC(VXM_T_MOVEQ); moveq(1, kReleased);  // 003BE0 MOVEQ #1,D1
    RC_LABEL(0x053BE2);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + PartRecord::size);         // 003BE2 LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1));                            // 003BE6 MOVE.B D1,(A6)
    move_b_m(CPU.a[6], CPU.d[1]);
    RC_DBRA(0, 0x053BE8, 0x053BE2);                                  // 003BE8 DBRA D0
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4));                            // 003BEC MOVEA.L 6(A5),A6
    movea_l(6, RL(CPU.a[5] + TaskRecord.parts));
    RC_CYC(vxm_t_clr(EA_D16, 1));                                    // 003BF0 CLR.B 4(A5)
    clr_b_m(CPU.a[5] + TaskRecord.part_count_m1);
    RC_LABEL(0x053BF4);
    RC_RTS();                                                        // 003BF4 RTS
}

void vxm_parts_clear_then_begin(RC_TAIL_SCOPE) {
    RC_BSR(0x053BCC, rc_parts_clear_all);                            // 003BCA BSR.S rc_parts_clear_all
    RC_TAIL(0, rc_obj_explode_begin);                                // 3BCC: falls into the begin
}

void vxm_parts_clear_then_begin_keep(RC_TAIL_SCOPE) {
    RC_BSR(0x053C64, rc_parts_clear_all);                            // 003C60 BSR.W rc_parts_clear_all
    RC_TAIL(0, rc_obj_explode_begin_keep);                           // 3C64: falls into the begin
}
