// The attached looping effect: one sprite at a fixed offset from a parent record, with a
// looping animation chosen at random, drawn through staging list B on odd frames only,
// ending when its last loop has run out. No hits, no window, no path.
#include "s08_sprite_guard.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPosition = 6;     // position long
constexpr uint32_t kAnim = 16;        // word +16: 0, 2, 4 or 6 into the code tables
constexpr uint32_t kLoops = 18;       // word +18: loops left
constexpr uint32_t kParent = 16;      // TaskRecord long +16: the record followed
constexpr uint32_t kOffset = 20;      // TaskRecord long +20: added to its position
constexpr uint32_t kStartCodes = 0x01C39A, kLoopEndCodes = 0x01C3A2, kFinalCodes = 0x01C3AA;

}  // namespace

// Template 0x01C408 (no spawn list), a random animation and its start code, a random
// loop count; nothing is drawn on this frame.
//   LEA $01C408(PC),A0 ; JSR (rc_part_setup).L ; JSR (rc_random_byte).L ;
//   ANDI.W #6,D0 ; MOVE.W D0,16(A6) ; MOVE.W $01C39A(PC,D0.W),4(A6) ;
//   JSR (rc_random_tab128).L ; ANDI.W #3,D0 ; MOVE.W D0,18(A6) ; RTS
RC_ROUTINE(0x01C36C, rc_loop_effect_init) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, 0x01C408);
    RC_JSR_L(0x01C376, rc_part_setup);
    RC_JSR_L(0x01C37C, rc_random_byte);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 6);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kAnim, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 2)); v = RW(kStartCodes + (CPU.d[0] & 0xFFFF));
    move_w_m(CPU.a[6] + PartRecord::code, v);
    RC_JSR_L(0x01C390, rc_random_tab128);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kLoops, CPU.d[0]);
    RC_RTS();
}

// Odd frames only: the next frame of the animation, a loop back by eight frames at the
// loop-end code while loops remain, the end at the final code; then the part follows its
// parent (one 32-bit addition: a carry out of y reaches x) and goes into staging list B,
// which a full list leaves untouched at the same cycles.
//   BTST #0,(w_frame_count+1).L ; BEQ.S rts ; ADDQ.W #4,4(A6) ; MOVE.W 16(A6),D0 ;
//   MOVE.W 4(A6),D1 ; TST.W 18(A6) ; BEQ.S last ; CMP.W $01C3A2(PC,D0.W),D1 ;
//   BNE.S follow ; SUBI.W #$20,4(A6) ; SUBQ.W #1,18(A6) ; BRA.S follow ;
//   last: CMP.W $01C3AA(PC,D0.W),D1 ; BNE.S follow ; JMP ($048B1E).L ;
//   follow: MOVEA.L 16(A5),A0 ; MOVE.L 6(A0),D0 ; ADD.L 20(A5),D0 ; MOVE.L D0,6(A6) ;
//   MOVEA.L (w_stage_ptr_b).L,A0 ; MOVE.W #$8000,(A0)+ ; LEA 2(A6),A1 ;
//   MOVE.L (A1)+,(A0)+ (three times) ; MOVE.W (A1)+,(A0)+ ; MOVE.L A0,(w_stage_ptr_b).L ;
//   CLR.W (A0) ; rts: RTS
RC_ROUTINE(0x01C3B2, rc_loop_effect_update) {
    uint32_t v;
    bool room;
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01C3BA, 0x01C41A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + PartRecord::code, 4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kAnim));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::code));
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kLoops));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01C3CC, 0x01C3E0);
    RC_CYC(vxm_t_cmp(EA_PCD8X, 2)); cmp_w(CPU.d[1], RW(kLoopEndCodes + (CPU.d[0] & 0xFFFF)));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C3D2, 0x01C3EC);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + PartRecord::code, 0x20);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kLoops, 1);
    RC_BRA_FWD(0x01C3DE, 0x01C3EC);
    RC_LABEL(0x01C3E0);
    RC_CYC(vxm_t_cmp(EA_PCD8X, 2)); cmp_w(CPU.d[1], RW(kFinalCodes + (CPU.d[0] & 0xFFFF)));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01C3E4, 0x01C3EC);
    RC_JMP_TAIL(rc_obj_task_end_loop);
    RC_LABEL(0x01C3EC);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kParent));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[0] + kPosition));
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[5] + kOffset));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_stage_ptr_b));
    room = vxm_staging_list_room(CPU.a[0], VXM_STAGING_LIST_B);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2));
    if (room) move_w_m(rc_postinc(0, 2), 0x8000); else tst_w(0x8000);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 2);
    for (int i = 0; i < 3; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4)); v = RL(rc_postinc(1, 4));
        if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2)); v = RW(rc_postinc(1, 2));
    if (room) move_w_m(rc_postinc(0, 2), v); else tst_w(v);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m_nf(w_stage_ptr_b, CPU.a[0]); else tst_l_nf(CPU.a[0]);
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m(CPU.a[0]); else tst_w(0);
    RC_LABEL(0x01C41A);
    RC_RTS();
}
