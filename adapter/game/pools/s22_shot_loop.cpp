// The shot loop and its two handler tables (see s22_shot_loop.h).
#include "s22_shot_loop.h"

#include "vxm_free_runs_stepped.h"
#include "vxm_ops.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// D1 := 4 x kind, its high word 0: MOVEQ #15,D1 ; AND.W D0,D1 ; ADD.W D1,D1 ; ADD.W D1,D1.
inline void kind_offset() {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 15);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
}

// SUB.W D6,8(A6): the record moves with the view, 16-bit.
inline void scroll_record() {
    const uint32_t y = CPU.a[6] + 8;
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    sub_w_m(y, CPU.d[6]);
}

}  // namespace

void vxm_shot_loop(RC_TAIL_SCOPE) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_p1_shot_list);                               // 009178 LEA (w_p1_shot_list).L,A6
    RC_CYC(VXM_T_MOVEQ); moveq(7, 71);                                                // 00917E MOVEQ #71,D7
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                                            // 009180 MOVE.W (w_view_y_delta).L,D6
    v = RW(w_view_y_delta); move_w(6, v);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_flow_state), 11);                     // 009186 CMPI.W #11,(w_flow_state).L
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x00918E, 0x00A6F6);                                 // 00918E BEQ.W the other scan

    // The scan of the normal table, right in front of it. A free record is a status
    // word of 0, whatever its bits.
    RC_LABEL(0x009192);
    // MOVE.W (A6),D0 ; BEQ.S ; LEA 40(A6),A6 ; DBRA D7: the free records, one by one or in one step
    if (vxm_free_records_a6<0x0091AA, 0x009192>(VXM_SHOT_RECORD_BYTES, 0xFFFF, 0)) RC_RTS();
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); v = RW(CPU.a[6]); move_w(0, v);                    // 009192 MOVE.W (A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x009194, 0x0091A6);                                  // 009194 BEQ.S next
    scroll_record();                                                                  // 009196 SUB.W D6,8(A6)
    kind_offset();                                                                    // 919A
    RC_WALK_JMP(vxm_t_jmp(EA_PCD8X), 0x0091A2,                                        // 0091A2 JMP table(PC,D1.W)
                VXM_SHOT_TABLE_PLAY + rc_sx_w(CPU.d[1]), 0x009192);
    RC_LABEL(0x0091A6);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += VXM_SHOT_RECORD_BYTES;                     // 0091A6 LEA 40(A6),A6
    RC_DBRA(7, 0x0091AA, 0x009192);                                                   // 0091AA DBRA D7,scan
    RC_RTS();                                                                         // 0091AE RTS

    // The scan of the flow-state-11 table, right behind it: the attribute's bit 4 is
    // cleared in every active record before its handler.
    RC_LABEL(0x00A6F6);
    // MOVE.W (A6),D0 ; BEQ.S ; LEA 40(A6),A6 ; DBRA D7: the free records, one by one or in one step
    if (vxm_free_records_a6<0x00A714, 0x00A6F6>(VXM_SHOT_RECORD_BYTES, 0xFFFF, 0)) RC_RTS();
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); v = RW(CPU.a[6]); move_w(0, v);                    // 00A6F6 MOVE.W (A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00A6F8, 0x00A710);                                  // 00A6F8 BEQ.S next
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                             // 00A6FA BCLR #4,3(A6)
    bclr_b_m(CPU.a[6] + 3, 4);
    scroll_record();                                                                  // 00A700 SUB.W D6,8(A6)
    kind_offset();                                                                    // A704
    RC_WALK_JMP(vxm_t_jmp(EA_PCD8X), 0x00A70C,                                        // 00A70C JMP table(PC,D1.W)
                VXM_SHOT_TABLE_SCRIPTED + rc_sx_w(CPU.d[1]), 0x00A6F6);
    RC_LABEL(0x00A710);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += VXM_SHOT_RECORD_BYTES;                     // 00A710 LEA 40(A6),A6
    RC_DBRA(7, 0x00A714, 0x00A6F6);                                                   // 00A714 DBRA D7,scan
    RC_RTS();                                                                         // 00A718 RTS
}

// The normal table: BRA to the handler of each kind (kinds 5-7 share one).
RC_ROUTINE(0x0091B0, rc_shot_table_k0) { RC_BRA_TAIL(rc_shot_kind0_start); }
RC_ROUTINE(0x0091B4, rc_shot_table_k1) { RC_BRA_TAIL(rc_shot_kind1_start); }
RC_ROUTINE(0x0091B8, rc_shot_table_k2) { RC_BRA_TAIL(rc_shot_kind2_start); }
RC_ROUTINE(0x0091BC, rc_shot_table_k3) { RC_BRA_TAIL(rc_shot_kind3_start); }
RC_ROUTINE(0x0091C0, rc_shot_table_k4) { RC_BRA_TAIL(rc_shot_kind4_start); }
RC_ROUTINE(0x0091C4, rc_shot_table_k5) { RC_BRA_TAIL(rc_shot_kinds5_7_start); }
RC_ROUTINE(0x0091C8, rc_shot_table_k6) { RC_BRA_TAIL(rc_shot_kinds5_7_start); }
RC_ROUTINE(0x0091CC, rc_shot_table_k7) { RC_BRA_TAIL(rc_shot_kinds5_7_start); }
RC_ROUTINE(0x0091D0, rc_shot_table_k8) { RC_BRA_TAIL(rc_shot_kind8_run); }
RC_ROUTINE(0x0091D4, rc_shot_table_k9) { RC_BRA_TAIL(rc_shot_kind9_run); }
RC_ROUTINE(0x0091D8, rc_shot_table_k10) { RC_BRA_TAIL(rc_shot_kind10_run); }
RC_ROUTINE(0x0091DC, rc_shot_table_k11) { RC_BRA_TAIL(rc_shot_kind11_run); }
RC_ROUTINE(0x0091E0, rc_shot_table_k12) { RC_BRA_TAIL(rc_shot_kind12_run); }
RC_ROUTINE(0x0091E4, rc_shot_table_k13) { RC_BRA_TAIL(rc_shot_kind13_run); }

// The flow-state-11 table.
RC_ROUTINE(0x00A6BE, rc_shot_table_f11_k0) { RC_BRA_TAIL(rc_shot_kind0_start_f11); }
RC_ROUTINE(0x00A6C2, rc_shot_table_f11_k1) { RC_BRA_TAIL(rc_shot_kind1_start_f11); }
RC_ROUTINE(0x00A6C6, rc_shot_table_f11_k2) { RC_BRA_TAIL(rc_shot_kind2_start_f11); }
RC_ROUTINE(0x00A6CA, rc_shot_table_f11_k3) { RC_BRA_TAIL(rc_shot_kind3_start_f11); }
RC_ROUTINE(0x00A6CE, rc_shot_table_f11_k4) { RC_BRA_TAIL(rc_shot_kind4_start_f11); }
RC_ROUTINE(0x00A6D2, rc_shot_table_f11_k5) { RC_BRA_TAIL(rc_shot_kinds5_7_start_f11); }
RC_ROUTINE(0x00A6D6, rc_shot_table_f11_k6) { RC_BRA_TAIL(rc_shot_kinds5_7_start_f11); }
RC_ROUTINE(0x00A6DA, rc_shot_table_f11_k7) { RC_BRA_TAIL(rc_shot_kinds5_7_start_f11); }
RC_ROUTINE(0x00A6DE, rc_shot_table_f11_k8) { RC_BRA_TAIL(rc_shot_kind8_run_f11); }
RC_ROUTINE(0x00A6E2, rc_shot_table_f11_k9) { RC_BRA_TAIL(rc_shot_kind9_run_f11); }
RC_ROUTINE(0x00A6E6, rc_shot_table_f11_k10) { RC_BRA_TAIL(rc_shot_kind10_run_f11); }
RC_ROUTINE(0x00A6EA, rc_shot_table_f11_k11) { RC_BRA_TAIL(rc_shot_kind11_run_f11); }
RC_ROUTINE(0x00A6EE, rc_shot_table_f11_k12) { RC_BRA_TAIL(rc_shot_kind12_run_f11); }
RC_ROUTINE(0x00A6F2, rc_shot_table_f11_k13) { RC_BRA_TAIL(rc_shot_kind13_run_f11); }
