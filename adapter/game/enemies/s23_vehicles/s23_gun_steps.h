// Steps that the distance-keeping vehicle and the swivel guns share instruction for
// instruction: the view rule and the hit test, the picture of a folded gun direction, a
// shot's start at the muzzle of the picture, and the drawing with the ground shadow that
// ends their passes.
#pragma once

#include <cstdint>

#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace vxm_gun_steps {

// PartRecord
constexpr uint32_t kColour = 2;
constexpr uint32_t kFlips = 3;      // attr's low byte: priority bits, flip x 3, flip y 2
constexpr uint32_t kAimStep = 28;   // word
constexpr uint32_t kFlipY = 2;      // bit of kFlips
constexpr uint32_t kExplodeDelay = 16;   // word, kept by the explosion start
constexpr uint32_t kSpeed = 26;
// TaskRecord
constexpr uint32_t kInView = 22;    // word; the long from here holds the counts

constexpr uint32_t kHitBits = 0x1C;

constexpr uint32_t kShadowAttr = 0x3F00, kSize2x2 = 0x0202;

// A type's colours and points for the hit test; `speed_up`: its destruction raises the
// speed by 8 for the explosion.
struct GunHits {
    uint32_t normal, flash_xor, points;
    bool speed_up;
};

// The view rule and the hit test, from the window test whose call returns to `ret`:
// outside the window a part that has been in view ends the pass. A hit part loses its
// hit bits, is awarded and flashes, and with no hit points left is destroyed (the points
// awarded, the explosion delay cleared). Then colour +2 := D0, and the pass goes on to
// `next`, only to draw it while motion is frozen.
//   JSR (rc_ground_window_test).L ; BCC.S inside ; TST.W 22(A5) ; BEQ.S hits ;
//   JMP (rc_obj_task_end).L ; inside: MOVE.W #1,22(A5) ;
//   hits: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S calm ; ANDI.B #$E3,(A6) ;
//   JSR (rc_kill_award).L ; EORI.B #flash,D0 ; TST.W 24(A6) ; BPL.S colour ;
//   MOVEQ #points,D0 ; JSR (rc_kill_award_chain).L ; CLR.W 16(A6) ; (ADDQ.B #8,26(A6)) ;
//   JMP ($053C60).L ; calm: MOVEQ #normal,D0 ; colour: MOVE.B D0,2(A6) ;
//   TST.W (w_motion_freeze).L ; BNE.W draw
inline void view_and_hits(RC_TAIL_SCOPE, uint32_t ret, const GunHits& h,
                          void (*next)(RcCallScope, bool draw_only)) {
    RC_JSR_L(ret, rc_ground_window_test);
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kInView, 1);
    } else {
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kInView));
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) RC_JMP_TAIL(rc_obj_task_end);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)h.normal);
    } else {
        RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);
        RC_JSR_L(ret + 0x24, rc_kill_award);
        RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, h.flash_xor);
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
        if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {
            RC_CYC(VXM_T_MOVEQ); moveq(0, (int32_t)h.points);
            RC_JSR_L(ret + 0x36, rc_kill_award_chain);
            RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kExplodeDelay);
            if (h.speed_up) { RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 8); }
            RC_CYC(vxm_t_jmp(EA_ABSL));
            RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
        }
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) RC_TAIL_CALL(next, true);
    RC_TAIL_CALL(next, false);
}

// The gun direction D1.b folded into the half turn the nine pictures cover (0x21-0x3F
// are shown as the pictures of 0x100 - d, flipped in y; flip x always cleared), then the
// aim step +28 := D1.w & 0x3C and the picture +4 := codes + 9 x step / 4. `step_to_d7`:
// the aim step is also kept in D7 for the shot.
//   ANDI.B #$F3,3(A6) ; CMPI.B #$20,D1 ; BLS.S ; NEG.B D1 ; ORI.B #4,3(A6) ;
//   ANDI.W #$003C,D1 ; (MOVE.W D1,D7) ; MOVE.W D1,28(A6) ; MOVE.W D1,D0 ; LSR.W #2,D0 ;
//   ADD.W D1,D1 ; ADD.W D0,D1 ; ADDI.W #codes,D1 ; MOVE.W D1,4(A6)
inline void picture_step(uint32_t codes, bool step_to_d7) {
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kFlips, 0xF3);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 0x20);
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {
        RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);
        RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kFlips, 1u << kFlipY);
    }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x003C);
    if (step_to_d7) { RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(7, CPU.d[1]); }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kAimStep, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(0, 2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, codes);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[1]);
}

// D2 := the position long plus the muzzle entry at `entry` (its dx word added to x, its
// dy word to y, 16-bit additions); while the picture is flipped in y, dy is negated, and
// with it D1.b when `mirror_d1`. D3 = the dy added. The table is indexed through the PC
// or through A0, which cost the same.
//   MOVE.W 2(table,Dn.W),D3 ; BTST #2,3(A6) ; BEQ.S ; NEG.W D3 ; (NEG.B D1) ;
//   MOVE.L 6(A6),D2 ; ADD.W D3,D2 ; SWAP D2 ; ADD.W 0(table,Dn.W),D2 ; SWAP D2
inline void muzzle_start(uint32_t entry, bool mirror_d1) {
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(3, RW(entry + 2));
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlips), kFlipY);
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(3);
        if (mirror_d1) { RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1); }
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[3]);
    RC_CYC(VXM_T_SWAP); swap(2);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(2, RW(entry));
    RC_CYC(VXM_T_SWAP); swap(2);
}

// The part into staging list B, the overlay sprite (on odd passes) for the types that
// have one, then the ground shadow of the aim step in colour 0x3F with the part's
// priority and flips, whose routine ends the pass. `at` is the drawing's first
// instruction; x and y go to the shadow sign-extended.
//   JSR (rc_staging_b_add_obj).L ; (BSR.W rc_overlay_cycle_draw) ; MOVE.W #$3F00,D1 ;
//   MOVE.B 3(A6),D1 ; MOVE.W 28(A6),D2 ; ADDI.W #codes,D2 ; MOVEM.W 6(A6),D3/D4 ;
//   MOVE.W #$0202,D5 ; JMP (rc_shadow_a_regs).L
inline void draw_with_shadow(RC_TAIL_SCOPE, uint32_t at, uint32_t shadow_codes, bool overlay) {
    RC_JSR_L(at + 6, rc_staging_b_add_obj);
    if (overlay) RC_BSR(at + 10, rc_overlay_cycle_draw);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kShadowAttr);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kFlips));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kAimStep));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, shadow_codes);
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x0018, CPU.a[6] + PartRecord::x, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kSize2x2);
    RC_JMP_TAIL(rc_shadow_a_regs);
}

}  // namespace vxm_gun_steps
