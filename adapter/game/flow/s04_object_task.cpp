// The generic object task of slots 5-54: one handler for every object kind, which the
// kind byte of its record picks from the object type table. The first run takes the
// object's part cells, chooses its target player and runs the kind's init; every later
// pass moves the first part with the view and jumps to the kind's update. The common end
// releases the cells and clears the task.
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_task_table.h"
#include "vxm_wram.h"

namespace {

// ObjectTypeEntry: the init block (count word, then the init's code) and the update.
constexpr uint32_t kTypeUpdate = 4;
constexpr uint32_t kTypeShift = 3;            // 8 bytes an entry
constexpr uint32_t kPartY = 8;                // word +8 of the first cell
constexpr uint32_t kFlagsNoScroll = 0x44;     // bits 6 and 2 of obj_flags
constexpr uint32_t kFlagsGround = 0;
constexpr uint32_t kFlagsPoolC = 2;
constexpr uint32_t kFlagsFixed = 6;
constexpr uint32_t kClearedOnStart = 62;      // word cleared before the init
constexpr uint32_t kCellReleased = 1;

// The end, shared by its two entries: byte +0 of each of the object's cells := 1 (its
// byte +1 kept), status := 0. Leaves D0 = 1, D1.w = 0xFFFF and A6 past the last cell.
void obj_task_end_code(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4));                            // 008B0C MOVEA.L 6(A5),A6
    movea_l(6, RL(CPU.a[5] + TaskRecord.parts));
    RC_CYC(VXM_T_MOVEQ); moveq(0, kCellReleased);                    // 008B10 MOVEQ #1,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                // 008B12 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                            // 008B14 MOVE.B 4(A5),D1
    move_b(1, RB(CPU.a[5] + TaskRecord.part_count_m1));
    RC_LABEL(0x048B18);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1));                            // 008B18 MOVE.B D0,(A6)
    move_b_m(CPU.a[6], CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += PartRecord::size;         // 008B1A LEA 32(A6),A6
    RC_DBRA(1, 0x048B1E, 0x048B18);                                  // 008B1E DBRA D1
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);                 // 008B22 CLR.W (A5)
    RC_RTS();                                                        // 008B24 RTS
}

// The first run, whose code lies below the handler's entry: a tail body of its own, so
// that the later passes, which only jump on to the kind's update, need no native frame.
__attribute__((noinline)) void obj_task_first_run(RC_TAIL_SCOPE) {
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);                                // 008A7E MOVEQ #0,D7
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                            // 008A80 MOVE.B 12(A5),D7
    move_b(7, RB(CPU.a[5] + TaskRecord.kind));
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x048A84, 0x048A7A);                // 008A84 BEQ.S
    RC_CYC(vxm_t_shift(2, kTypeShift));                              // 008A86 LSL.W #3,D7
    lsl_w(7, kTypeShift);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, ObjectTypeTable);             // 008A88 LEA (ObjectTypeTable).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                            // 008A8E MOVEA.L 0(A0,D7.W),A1
    movea_l(1, RL(CPU.a[0] + rc_sx_w(CPU.d[7])));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                        // 008A92 MOVE.W (A1)+,D0
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(0, v); }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1));                            // 008A94 MOVE.B D0,4(A5)
    move_b_m(CPU.a[5] + TaskRecord.part_count_m1, CPU.d[0]);
    RC_BSR(0x048A9A, rc_obj_cells_alloc);                            // 008A98 BSR.S rc_obj_cells_alloc
    RC_BCC_BACK(vxm_cond(CC_CS), 0x048A9A, 0x048A7A);                // 008A9A BCS.S
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4));                            // 008A9C MOVE.L A6,6(A5)
    move_l_m(CPU.a[5] + TaskRecord.parts, CPU.a[6]);
    RC_BSR(0x048AA4, rc_pick_target_player);                         // 008AA0 BSR.W rc_pick_target_player
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1));                            // 008AA4 MOVE.B D0,5(A5)
    move_b_m(CPU.a[5] + TaskRecord.target_player, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2));                                    // 008AA8 CLR.W 62(A5)
    clr_w_m(CPU.a[5] + kClearedOnStart);
    RC_JSR_IND(vxm_t_jsr(EA_IND), 0x048AAC, 0x048AAE, CPU.a[1]);     // 008AAC JSR (A1): the init
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[5]));               // 008AAE TST.W (A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x048AB0, 0x048AD6);                 // 008AB0 BEQ.S: the init ended it
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                            // 008AB2 MOVE.B 13(A5),D0
    move_b(0, RB(CPU.a[5] + TaskRecord.obj_flags));
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], kFlagsPoolC);    // 008AB6 BTST #2,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x048ABA, 0x048AD6);                 // 008ABA BNE.S
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], kFlagsGround);   // 008ABC BTST #0,D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x048AC0, 0x048AD6);                 // 008AC0 BEQ.S
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], kFlagsFixed);    // 008AC2 BTST #6,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x048AC6, 0x048AD6);                 // 008AC6 BNE.S
    // A ground object's y goes from the world to the screen.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4));                            // 008AC8 MOVEA.L 6(A5),A6
    movea_l(6, RL(CPU.a[5] + TaskRecord.parts));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                           // 008ACC MOVE.W (w_view_y).L,D0
    move_w(0, RW(w_view_y));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                             // 008AD2 SUB.W D0,8(A6)
    sub_w_m(CPU.a[6] + kPartY, CPU.d[0]);
    RC_LABEL(0x048AD6);
    RC_RTS();                                                        // 008AD6 RTS

    // Kind 0 or no run of cells: the task ends without its init.
    RC_LABEL(0x048A7A);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);                 // 008A7A CLR.W (A5)
    RC_RTS();                                                        // 008A7C RTS
}

}  // namespace

// Entered with A5 = the slot's record. Byte +2 bit 0 tells the first run from the later
// passes.
void vxm_task_body_obj_task(RC_TAIL_SCOPE, uint32_t entry) {
    RC_CYC(vxm_task_jump_cycles(entry) + vxm_t_bset_mem(EA_D16, true));   // 008ADA BSET #0,2(A5)
    {
        const uint32_t v = RB(CPU.a[5] + TaskRecord.flags);
        btst_l(v, 0);
        WB(CPU.a[5] + TaskRecord.flags, v | 1);
    }
    if (RC_BCC_IN_PLACE(vxm_cond(CC_EQ), 0x048AE0, 0x048A7E))        // 008AE0 BEQ.S: the first run
        RC_TAIL_CALL(obj_task_first_run);

    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4));                            // 008AE2 MOVEA.L 6(A5),A6
    movea_l(6, RL(CPU.a[5] + TaskRecord.parts));
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, kFlagsNoScroll);               // 008AE6 MOVEQ #$44,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1));                              // 008AE8 AND.B 13(A5),D0
    and_b_nf(0, RB(CPU.a[5] + TaskRecord.obj_flags));
    RC_BCC_FWD(CPU.d[0] != 0, 0x048AEC, 0x048AF8);                   // 008AEC BNE.S
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                           // 008AEE MOVE.W (w_view_y_delta).L,D0
    move_w_nf(0, RW(w_view_y_delta));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                             // 008AF4 SUB.W D0,8(A6)
    sub_w_m_nf(CPU.a[6] + kPartY, CPU.d[0]);
    RC_LABEL(0x048AF8);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);                             // 008AF8 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                            // 008AFA MOVE.B 12(A5),D0
    move_b_nf(0, RB(CPU.a[5] + TaskRecord.kind));
    RC_CYC(vxm_t_shift(2, kTypeShift));                              // 008AFE LSL.W #3,D0
    lsl_w(0, kTypeShift);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, ObjectTypeTable);             // 008B00 LEA (ObjectTypeTable).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                            // 008B06 MOVEA.L 4(A0,D0.W),A1
    movea_l(1, RL(CPU.a[0] + kTypeUpdate + rc_sx_w(CPU.d[0])));
    RC_JMP_IND(vxm_t_jmp(EA_IND), 0x048B0A, CPU.a[1]);               // 008B0A JMP (A1)
}

RC_ROUTINE(0x048ADA, rc_obj_task) { RC_TAIL_CALL(vxm_task_body_obj_task, 0x048ADA); }

// Object code jumps here to end its object; the RTS returns to the caller of the routine
// that jumped.
RC_ROUTINE(0x048B0C, rc_obj_task_end) { RC_TAIL_CALL(obj_task_end_code); }

// The same end under the address of its loop branch, where other routines' jumps land;
// it runs the whole end from its first instruction.
RC_ROUTINE(0x048B1E, rc_obj_task_end_loop) { RC_TAIL_CALL(obj_task_end_code); }
