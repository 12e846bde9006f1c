// The task slot library: starting a task in the lowest free slot of a slot group, with
// or without the spawn block, suspending and resuming a whole group, and ending a task.
// The group's size comes from the task class table entry of the slot passed in D0, so
// callers pass a group's first slot. Nothing here checks a slot number: the table's
// group counts keep every scan inside the 61 records.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

// MOVE.W D0,Di ; LSL.W #3,Di ; LEA (TaskClassTable).W,A0 ; MOVE.W 6(A0,Di.W),Dc ;
// ANDI.W #$00FF,Dc: the further-slot count of slot D0's group into the low word of Dc.
inline void group_count_into(int index, int count) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2));
    move_w(index, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 3));
    lsl_w(index, 3);
    RC_CYC(vxm_t_lea(EA_ABSW)); CPU.a[0] = TaskClassTable;
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    move_w(count, RW(CPU.a[0] + TaskClassEntry.group_word + rc_sx_w(CPU.d[index])));
    RC_CYC(vxm_t_andi(EA_DN, 2));
    andi_w(count, 0x00FF);
}

// MOVE.W D0,Dn ; LSL.W #6,Dn ; LEA (w_task_records).L,A0 ; ADDA.W Dn,A0: A0 := the
// record of slot D0, Dn.w := its offset.
inline void record_of_d0(int dn) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2));
    move_w(dn, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 6));
    lsl_w(dn, 6);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_task_records;
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[0] += rc_sx_w(CPU.d[dn]);
}

}  // namespace

// The start with D1-D3 = 0; it runs straight into rc_task_start.
RC_ROUTINE(0x058160, rc_task_start_noargs) {
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_TAIL(0, rc_task_start);
}

// D0.w = the first slot of a group, D1-D3 the argument longs. Takes the lowest slot of
// the group whose status has bit 15 clear (a suspended but free record counts as free)
// and writes its header: status 0x8000 + slot, flags and byte +3 cleared, D1-D3. Carry
// clear: A0 = record + 16, D4.w = the status written. Carry set: the group is full and
// nothing is written; D4.w = the slot after the group, D5.w = 0xFFFF, A0 its record.
RC_ROUTINE(0x058166, rc_task_start) {
    group_count_into(4, 5);
    record_of_d0(4);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2));                           // MOVE.W D0,D4
    move_w(4, CPU.d[0]);

    RC_LABEL(0x058184);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));              // TST.W (A0): bit 15 only
    RC_BCC_FWD(vxm_cond(CC_PL), 0x058186, 0x058198);
    RC_CYC(vxm_t_addq(EA_DN, 2));
    add_w(4, 1);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += TaskRecord.size;
    RC_DBRA(5, 0x05818E, 0x058184);
    RC_ORI_CCR(0x01);                                              // carry: the group is full
    RC_RTS();

    RC_LABEL(0x058198);
    RC_CYC(vxm_t_addi(EA_DN, 2));
    or_w(4, TaskRecord.active);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2));
    move_w_m(rc_postinc(0, 2), CPU.d[4]);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2));                              // flags and byte +3
    clr_w_m(rc_postinc(0, 2));
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));
    move_l_m(rc_postinc(0, 4), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));
    move_l_m(rc_postinc(0, 4), CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));
    move_l_m(rc_postinc(0, 4), CPU.d[3]);   // carry clear
    RC_RTS();
}

// rc_task_start, then the first 40 bytes of the spawn block into the new record's
// +16..+55; the block itself stays as it is, so a spawner may start several tasks from
// it. Carry as rc_task_start; on success A0 = record + 56, A1 = the block + 40.
RC_ROUTINE(0x0581A8, rc_task_start_with_block) {
    RC_BSR(0x0581AA, rc_task_start);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0581AA, 0x0581C6);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = w_spawn_params;
    for (int i = 0; i < 10; ++i) {                                 // ten MOVE.L (A1)+,(A0)+
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(rc_postinc(1, 4));
        move_l_m(rc_postinc(0, 4), v);
    }
    RC_LABEL(0x0581C6);
    RC_RTS();
}

// Sets bit 14 (suspended) in the status of every record of the group that begins at
// slot D0, free records included; the main loop skips them until the bit is cleared.
RC_ROUTINE(0x0581C8, rc_task_group_suspend) {
    group_count_into(2, 2);
    record_of_d0(3);
    RC_LABEL(0x0581E4);
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                          // BSET #6,(A0)
    bset_b_m(CPU.a[0], 6);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += TaskRecord.size;
    RC_DBRA(2, 0x0581EC, 0x0581E4);
    RC_RTS();
}

// The inverse: clears bit 14 in the status of every record of the group. The game
// enters it only by jumps.
RC_ROUTINE(0x0581F2, rc_task_group_resume) {
    group_count_into(2, 2);
    record_of_d0(3);
    RC_LABEL(0x05820E);
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                          // BCLR #6,(A0)
    bclr_b_m(CPU.a[0], 6);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += TaskRecord.size;
    RC_DBRA(2, 0x058216, 0x05820E);
    RC_RTS();
}

// Ends the task of slot D0 by clearing its status word; D0 may be the task's status
// word itself (bit 15 is dropped in D0). When D0 is the slot the main loop is running,
// the record cleared is the one at A5: a handler ends itself this way. Returns with
// Z set and the carry clear.
RC_ROUTINE(0x05821C, rc_task_kill) {
    RC_CYC(vxm_t_andi(EA_DN, 2));
    andi_w(0, 0x7FFF);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_task_index;
    RC_CYC(vxm_t_cmp(EA_POSTINC, 2));                              // CMP.W (A0)+,D0
    { const uint32_t v = RW(CPU.a[0]); CPU.a[0] += 2; cmp_w(CPU.d[0], v); }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x058228, 0x05822E);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);
    RC_RTS();

    RC_LABEL(0x05822E);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2));
    move_w(1, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 6));
    lsl_w(1, 6);
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[0] += rc_sx_w(CPU.d[1]);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);
    RC_RTS();
}
