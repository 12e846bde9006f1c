// The bullet-cancel object's drawing pass and the step of the odd states' moving record:
// the pass draws every visible record of the table (scrolled with the view unless the
// record is screen-fixed) and, while the collision pass has a target for the beam, adds
// one hit effect a frame to player 1's effect pool; the step slides the owner's first
// sub-record back along a ROM table, then wobbles it through three moves, and draws it.
#include "s08_sprite_guard.h"
#include "s21_fx_spawn.h"
#include "s12_subrec_fields.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s12;

namespace {

constexpr uint32_t kRecordBytes = 32, kLastRecord = 44;
constexpr uint32_t kSlideIndex = 50;     // from A3, the record's x word
constexpr uint32_t kWobbleIndex = 52;    // word of the slot-56 record
constexpr uint32_t kFxType = 2;          // the cancel object's hit effect
constexpr uint32_t kSaved = 0x7FFF;      // D0-D7/A0-A6
constexpr uint32_t kRecord42 = 42 * kRecordBytes, kRecord43 = 43 * kRecordBytes;
constexpr uint32_t kPartCode = 28;       // word of records 42 and 43: their code
constexpr uint32_t kAhead = 0x06000000;  // 24 pixels ahead in x

// The sprite entry of the record at A6, as rc_sprite_add_obj writes it, inline:
//   MOVEA.L (w_sprite_ptr).L,A0 ; LEA 2(A6),A1 ; MOVE.L (A1)+,(A0)+ ; MOVE.W (A1)+,D0 ;
//   ADD.W 6(A1),D0 ; SWAP D0 ; MOVE.W (A1)+,D0 ; ADD.W 6(A1),D0 ; LSR.L #6,D0 ;
//   MOVE.L D0,(A0)+ ... the size ; ANDI.W #$03FF ; ADDQ ; MOVE.L A0,(w_sprite_ptr).L
inline void append_sprite() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    const bool room = vxm_sprite_list_room(CPU.a[0]);
    const uint32_t a6 = CPU.a[6];
    uint32_t v;
    // For speed the moves, swaps and adds here leave the flags alone: the LSR.L below sets them all.
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, a6 + 2);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); v = RL(a6 + 2); if (room) move_l_m(CPU.a[0], v); else tst_l(v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w_nf(0, RW(a6 + 6));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w_nf(0, RW(a6 + 12));
    RC_CYC(VXM_T_SWAP); swap_nf(0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w_nf(0, RW(a6 + 8));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w_nf(0, RW(a6 + 14));
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);
    CPU.a[1] = a6 + 10;
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); v = RW(CPU.a[1]); if (room) move_w_m(CPU.a[0] + 8, v); else tst_w(v);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x03FF);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); if (room) move_l_m(CPU.a[0] + 4, CPU.d[0]); else tst_l(CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_AN, 4)); if (room) CPU.a[0] += 16;
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m_nf(w_sprite_ptr, CPU.a[0]);
}

void part_step(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[3] + kSlideIndex));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00D7E8, 0x00D7FE);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, CANCEL_SLIDE);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w_nf(1, RW(CPU.a[1] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2));                            // SUB.W D1,(A3)
    sub_w_m(CPU.a[3], CPU.d[1]);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                  // SUBQ.W #2,50(A3)
    sub_w_m(CPU.a[3] + kSlideIndex, 2);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[3] - 6);
    RC_BRA_FWD(0x00D7FA, 0x00D860);

    RC_LABEL(0x00D7FE);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[3] - 6);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kWobbleIndex));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(0, CPU.d[1]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 4);
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00D80A, 0x00D80E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 8);
    RC_LABEL(0x00D80E);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kWobbleIndex, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, CANCEL_WOBBLE);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(0, RW(CPU.a[1])); CPU.a[1] += 2;
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(1, RW(CPU.a[1]));
    RC_JSR_L(0x00D824, rc_obj_move_by);
    // The slide and wobble tables lie between here and the draw.
    RC_BRA_FWD(0x00D824, 0x00D860);
    RC_LABEL(0x00D860);
    append_sprite();
    RC_RTS();
}

}  // namespace

RC_ROUTINE(0x00D7E4, rc_cancel_part_step) { RC_TAIL_CALL(part_step); }

// Records 42 and 43 (the beam head and muzzle of state 3) at the owner, then the step.
RC_ROUTINE(0x00C0C0, rc_cancel_beam_head_place) {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); move_l(0, RL(CPU.a[3]));
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, kAhead);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kRecord42);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[1] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[1], 0x81);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[1] + kRecordBytes + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[1] + kRecordBytes, 0x81);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kCode, RW(CPU.a[1] + kPartCode));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kSize, 0x0608);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kOffsets, 0xF540F000);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[1] + kRecordBytes + kCode, RW(CPU.a[1] + kRecordBytes + kPartCode));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + kRecordBytes + kSize, 0x0407);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + kRecordBytes + kOffsets, 0xFE00F200);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + 24, CPU.a[0]);
    RC_BRA_TAIL(rc_cancel_part_step);
}

// The drawing pass, once a frame from the slot-55 task.
RC_ROUTINE(0x00D9A8, rc_cancel_obj_draw) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_bullet_cancel_obj);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x00D9B0, 0x00D9B4);
    RC_RTS();
    RC_LABEL(0x00D9B4);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kLastRecord);
    RC_LABEL(0x00D9B6);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6]));
    RC_BCC_FWD(!vxm_cond(CC_MI), 0x00D9B8, 0x00D9E0);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(!btst_b(RB(CPU.a[6]), 0), 0x00D9BE, 0x00D9E0);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(btst_b(RB(CPU.a[6]), 1), 0x00D9C4, 0x00D9E0);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); RC_BCC_FWD(btst_b(RB(CPU.a[6] + 1), 0), 0x00D9CA, 0x00D9D8);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_view_y_delta));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                            // SUB.W D0,8(A6)
    sub_w_m(CPU.a[6] + kY, CPU.d[0]);
    RC_LABEL(0x00D9D8);
    RC_JSR_L(0x00D9DE, rc_sprite_add_obj);
    RC_LABEL(0x00D9E0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kRecordBytes);
    RC_DBRA(7, 0x00D9E4, 0x00D9B6);
    // A target of the beam: one hit effect where it stops the beam.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_cancel_blocker));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00D9EE, 0x00D9F2);
    RC_RTS();
    RC_LABEL(0x00D9F2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_bullet_cancel_obj);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFxType);
    RC_MOVEM_PUSH_L(kSaved);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_fx_pool1);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_fx_search_fill);
}
