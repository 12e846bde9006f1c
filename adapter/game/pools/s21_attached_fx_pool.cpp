// The attached-effect pool: 40 cells of 32 bytes with the small effects that enemy parts
// carry, each tied to a parent record and kept on it at an offset. The spawn fills the
// first free cell from the type's descriptor; handlers turn their cell into another type
// through the same fill step. The pass, once a frame from slot 55's object pass, frees
// every cell whose parent is gone or destroyed (all of them during a bullet cancel),
// moves the others' world reference with the view and calls the type's handler.
//
// The phase (0-3) staggers the start codes of fills made one after another: each fill
// adds the type's code step phase times and advances the phase.
#include "s08_sprite_guard.h"
#include "s21_attached_fx.h"
#include "vxm_free_runs_stepped.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCells = 40, kCellBytes = 32;
constexpr uint32_t kParent = 16, kOffset = 20, kRefY = 24, kX = 6, kY = 8;
constexpr uint32_t kCodeBack = 28 - 4;         // the code word, seen from A0 = cell + 28
constexpr uint32_t kHandlerTable = 0x04FE38;   // 26 branches by 4 x type
constexpr uint32_t kRefBelow = 0x800;          // ref_y: the parent's y plus 32 pixels
constexpr uint32_t kStaged = 0x8000;

}  // namespace

void rc_attached_fx_fill(RC_TAIL_SCOPE, bool clear_d3) {
    uint32_t v;
    if (clear_d3) { RC_CYC(VXM_T_MOVEQ); moveq_nf(3, 0); }                                                              // MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(4, CPU.d[0]);                                                        // MOVE.W D0,D4
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(4, CPU.d[4]);                         // ADD.W D4,D4
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(4, CPU.d[4]);                         // ADD.W D4,D4
    RC_CYC(vxm_t_move(EA_PCD8X, EA_AN, 4));                                           // MOVEA.L descriptors(PC,D4.W),A2
    movea_l(2, RL(ATTACHED_FX_DESCRIPTORS + rc_sx_w(CPU.d[4])));
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(1, CPU.d[1]);                         // MOVEA.L D1,A1
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); CPU.a[7] -= 2; move_w_m_nf(CPU.a[7], CPU.d[0]); // MOVE.W D0,-(A7)
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w_nf(0, 0x8000);                                                                  // ORI.W #$8000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m_nf(CPU.a[0], CPU.d[0]); CPU.a[0] += 2;                           // MOVE.W D0,(A0)+: status
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                    // MOVE.L (A2)+,(A0)+: attr, code
    v = RL(CPU.a[2]); CPU.a[2] += 4; move_l_m_nf(CPU.a[0], v); CPU.a[0] += 4;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l_nf(0, RL(CPU.a[1] + kX));                                              // MOVE.L 6(A1),D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m_nf(CPU.a[0], CPU.d[0]); CPU.a[0] += 4;                           // MOVE.L D0,(A0)+: x, y
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                    // MOVE.W (A2)+,(A0)+: size
    v = RW(CPU.a[2]); CPU.a[2] += 2; move_w_m_nf(CPU.a[0], v); CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                    // MOVE.L (A2)+,(A0)+: offsets
    v = RL(CPU.a[2]); CPU.a[2] += 4; move_l_m_nf(CPU.a[0], v); CPU.a[0] += 4;
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m_nf(CPU.a[0], CPU.d[1]); CPU.a[0] += 4;                           // MOVE.L D1,(A0)+: parent
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m_nf(CPU.a[0], CPU.d[2]); CPU.a[0] += 4;                           // MOVE.L D2,(A0)+: offset
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w_nf(0, kRefBelow);                                                                                              // ADDI.W #$800,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m_nf(CPU.a[0], CPU.d[0]); CPU.a[0] += 2;                           // MOVE.W D0,(A0)+: ref_y
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[3]);                                     // TST.W D3
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                            // BEQ.S own timer
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                // MOVE.W (A2)+,(A0)+: timer
        v = RW(CPU.a[2]); CPU.a[2] += 2; move_w_m_nf(CPU.a[0], v); CPU.a[0] += 2;
    } else {
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m_nf(CPU.a[0], CPU.d[3]); CPU.a[0] += 2;                           // MOVE.W D3,(A0)+
        RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[2] += 2;                                  // ADDQ.L #2,A2
        RC_BRA_FOLDED();                                                            // BRA.S settle
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 2));                                        // MOVE.W (A2)+,(A0): settle_timer
    v = RW(CPU.a[2]); CPU.a[2] += 2; move_w_m_nf(CPU.a[0], v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w_nf(4, RW(CPU.a[2])); CPU.a[2] += 2;                                          // MOVE.W (A2)+,D4
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(0, RW(w_fx_phase));                                                // MOVE.W (w_fx_phase).L,D0
    RC_LABEL(0x04FBCA);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                     // TST.W D0
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                           // BEQ.S phase done
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                          // ADD.W D4,-24(A0): code
        add_w_m(CPU.a[0] - kCodeBack, CPU.d[4]);
        RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 1);                                   // SUBQ.W #1,D0: its flags stand at the BRA's check point
        RC_BRA_BACK(0x04FBD4, 0x04FBCA);                                              // BRA.S phase loop
    }
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_fx_phase, 1);                                 // ADDQ.W #1,(w_fx_phase).L
    RC_CYC(vxm_t_andi(EA_ABSL, 2)); andi_w_m(w_fx_phase, 3);      // ANDI.W #3,(w_fx_phase).L
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                                         // MOVE.W (A7)+,D0: carry clear
    v = RW(CPU.a[7]); CPU.a[7] += 2; move_w(0, v);
    RC_RTS();
}

void rc_attached_fx_follow_draw(RC_TAIL_SCOPE) {
    uint32_t a0, v;
    bool room;
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kParent));          // MOVEA.L 16(A6),A0
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m_nf(CPU.a[6] + kX, RL(CPU.a[0] + kX)); // MOVE.L 6(A0),6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffset));                  // MOVE.L 20(A6),D0
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                            // BEQ.S draw
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                          // ADD.W D0,8(A6)
        add_w_m(CPU.a[6] + kY, CPU.d[0]);
        RC_CYC(VXM_T_SWAP); swap_nf(0);                                                                                 // SWAP D0
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                          // ADD.W D0,6(A6)
        add_w_m(CPU.a[6] + kX, CPU.d[0]);
    }
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); a0 = RL(w_stage_ptr_b);                    // MOVEA.L (w_stage_ptr_b).L,A0
    room = vxm_staging_list_room(a0, VXM_STAGING_LIST_B);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); if (room) { move_w_m_nf(a0, kStaged); a0 += 2; }                          // MOVE.W #$8000,(A0)+
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 2);                                  // LEA 2(A6),A1
    for (int i = 0; i < 2; ++i) {                                                     // MOVE.L (A1)+,(A0)+ x 2
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        v = RL(CPU.a[1]); CPU.a[1] += 4; if (room) { move_l_m_nf(a0, v); a0 += 4; }
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                    // MOVE.W (A1)+,(A0)+
    v = RW(CPU.a[1]); CPU.a[1] += 2; if (room) { move_w_m_nf(a0, v); a0 += 2; }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                    // MOVE.L (A1)+,(A0)+
    v = RL(CPU.a[1]); CPU.a[1] += 4; if (room) { move_l_m_nf(a0, v); a0 += 4; }
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m_nf(a0);                                                      // CLR.W (A0)
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(w_stage_ptr_b, a0); else tst_l(a0); // MOVE.L A0,(w_stage_ptr_b).L
    CPU.a[0] = a0;
    RC_RTS();
}

// D0.w = type, D1 = parent, D2 = offset: the lowest free cell filled (carry clear). With
// all 40 busy: carry and extend set, D4.w = 0xFFFF, A0 just past the pool, nothing written.
RC_ROUTINE(0x04FB6E, rc_attached_fx_spawn) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_attached_fx);                                // LEA (w_attached_fx).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq_nf(4, kCells - 1);                                                                       // MOVEQ #39,D4
    RC_LABEL(0x04FB76);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                // TST.W (A0)
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                            // BEQ.S fill
        RC_TAIL_CALL(rc_attached_fx_fill, true);
    }
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kCellBytes;                                // LEA 32(A0),A0
    RC_DBRA(4, 0x04FB7E, 0x04FB76);                                                   // DBRA D4,search
    RC_ORI_CCR(0x11);                                                                 // ORI #$11,CCR: full
    RC_RTS();
}

// Once a frame: every busy cell whose parent lives runs its type's handler.
RC_ROUTINE(0x04FDF2, rc_attached_fx_update_all) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_attached_fx);                                // LEA (w_attached_fx).L,A6
    RC_CYC(VXM_T_MOVEQ); moveq_nf(7, kCells - 1);                                                                       // MOVEQ #39,D7
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(6, RW(w_view_y_delta));                                           // MOVE.W (w_view_y_delta).L,D6
    RC_LABEL(0x04FE00);
    // MOVE.W (A6),D0 ; BEQ.S ; LEA 32(A6),A6 ; DBRA D7: the free records, one by one or in one step
    if (vxm_free_records_a6<0x04FE32, 0x04FE00>(kCellBytes, 0xFFFF, 0)) RC_RTS();
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); v = RW(CPU.a[6]); move_w(0, v);                    // MOVE.W (A6),D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04FE02, 0x04FE2E);                                  // BEQ.S next: free
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kParent));          // MOVEA.L 16(A6),A0
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); v = RW(CPU.a[0]); move_w(1, v);                    // MOVE.W (A0),D1
    RC_BCC_FWD(vxm_cond(CC_PL), 0x04FE0A, 0x04FE1A);                                  // BPL.S end: parent gone
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[1]);                                     // TST.B D1
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04FE0E, 0x04FE1A);                                  // BMI.S end: destroyed
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 7);       // BTST #7,(w_event_flags).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04FE18, 0x04FE1E);                                  // BEQ.S alive: no bullet cancel
    RC_LABEL(0x04FE1A);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m_nf(CPU.a[6]);                                                          // CLR.W (A6)
    RC_BRA_FWD(0x04FE1C, 0x04FE2E);                                                   // BRA.S next
    RC_LABEL(0x04FE1E);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                                              // SUB.W D6,24(A6): the view
    sub_w_m(CPU.a[6] + kRefY, CPU.d[6]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(0, 0x1F);                                                                   // ANDI.W #$1F,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(0, CPU.d[0]);                         // ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);  // ADD.W D0,D0
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x04FE2A, 0x04FE2E, kHandlerTable + rc_sx_w(CPU.d[0]));  // JSR handlers(PC,D0.W)
    RC_LABEL(0x04FE2E);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[6] += kCellBytes;                                // LEA 32(A6),A6
    RC_DBRA(7, 0x04FE32, 0x04FE00);                                                   // DBRA D7,cell
    RC_RTS();
}

// The handler table: entry k branches to type k's handler. Types 26-31 index past it:
// 26 meets type 0's handler, which begins where a 27th entry would stand.
RC_ROUTINE(0x04FE38, rc_attached_fx_handler_t0) { RC_BRA_TAIL(rc_attached_fx_t0_timed); }
RC_ROUTINE(0x04FE3C, rc_attached_fx_handler_t1) { RC_BRA_TAIL(rc_attached_fx_t1_timed); }
RC_ROUTINE(0x04FE40, rc_attached_fx_handler_t2) { RC_BRA_TAIL(rc_attached_fx_t2_cycle); }
RC_ROUTINE(0x04FE44, rc_attached_fx_handler_t3) { RC_BRA_TAIL(rc_attached_fx_t3_watching); }
RC_ROUTINE(0x04FE48, rc_attached_fx_handler_t4) { RC_BRA_TAIL(rc_attached_fx_t4_watching); }
RC_ROUTINE(0x04FE4C, rc_attached_fx_handler_t5) { RC_BRA_TAIL(rc_attached_fx_type5); }
RC_ROUTINE(0x04FE50, rc_attached_fx_handler_t6) { RC_BRA_TAIL(rc_attached_fx_type6); }
RC_ROUTINE(0x04FE54, rc_attached_fx_handler_t7) { RC_BRA_TAIL(rc_attached_fx_type7); }
RC_ROUTINE(0x04FE58, rc_attached_fx_handler_t8) { RC_BRA_TAIL(rc_attached_fx_type8); }
RC_ROUTINE(0x04FE5C, rc_attached_fx_handler_t9) { RC_BRA_TAIL(rc_attached_fx_type9); }
RC_ROUTINE(0x04FE60, rc_attached_fx_handler_t10) { RC_BRA_TAIL(rc_attached_fx_type10); }
RC_ROUTINE(0x04FE64, rc_attached_fx_handler_t11) { RC_BRA_TAIL(rc_attached_fx_type11); }
RC_ROUTINE(0x04FE68, rc_attached_fx_handler_t12) { RC_BRA_TAIL(rc_attached_fx_type12); }
RC_ROUTINE(0x04FE6C, rc_attached_fx_handler_t13) { RC_BRA_TAIL(rc_attached_fx_type13); }
RC_ROUTINE(0x04FE70, rc_attached_fx_handler_t14) { RC_BRA_TAIL(rc_attached_fx_type14); }
RC_ROUTINE(0x04FE74, rc_attached_fx_handler_t15) { RC_BRA_TAIL(rc_attached_fx_type15); }
RC_ROUTINE(0x04FE78, rc_attached_fx_handler_t16) { RC_BRA_TAIL(rc_attached_fx_type16); }
RC_ROUTINE(0x04FE7C, rc_attached_fx_handler_t17) { RC_BRA_TAIL(rc_attached_fx_type17); }
RC_ROUTINE(0x04FE80, rc_attached_fx_handler_t18) { RC_BRA_TAIL(rc_attached_fx_type18); }
RC_ROUTINE(0x04FE84, rc_attached_fx_handler_t19) { RC_BRA_TAIL(rc_attached_fx_type19); }
RC_ROUTINE(0x04FE88, rc_attached_fx_handler_t20) { RC_BRA_TAIL(rc_attached_fx_type20); }
RC_ROUTINE(0x04FE8C, rc_attached_fx_handler_t21) { RC_BRA_TAIL(rc_attached_fx_type21); }
RC_ROUTINE(0x04FE90, rc_attached_fx_handler_t22) { RC_BRA_TAIL(rc_attached_fx_type22); }
RC_ROUTINE(0x04FE94, rc_attached_fx_handler_t23) { RC_BRA_TAIL(rc_attached_fx_type23); }
RC_ROUTINE(0x04FE98, rc_attached_fx_handler_t24) { RC_BRA_TAIL(rc_attached_fx_type24); }
RC_ROUTINE(0x04FE9C, rc_attached_fx_handler_t25) { RC_BRA_TAIL(rc_attached_fx_type25); }
