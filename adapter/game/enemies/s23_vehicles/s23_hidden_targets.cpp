// The hidden bonus targets: one-part ground targets that are not drawn, stand on the
// background and leave a bonus item when destroyed. The first follows layer 1's scroll
// (layer 0's on stage index 2) and has a window of its own; a variant of its template
// shows itself, blinking, while a live player is level with it, for 14 passes after, and
// while the bullet-cancel object is active. The second follows the background scroll
// through the object library, is scored higher and always leaves bonus item kind 6.
// Both end without award when the scene ends (w_event_flags bit 7).
//
// Layout (no listing): type 5's init runs 2 bytes past 0x011530 (its RTS at 0x011530)
// and its update ends at 0x01166C, 24 bytes short of type 6's count word; type 6's init
// ends exactly at its template 0x01169A and its update exactly at type 7's count word
// 0x01171C. Both updates share one JMP to the end routine between the scene-end test
// and the view rule. Return addresses: type 5's init 0x011500 (rc_part_setup), 0x011506
// (rc_motion_path_start), 0x01150C (rc_motion_script_run); its update 0x0115D0
// (rc_kill_award_chain), 0x0115DA (rc_bonus_spawn), 0x011608 (rc_live_players_mask);
// type 6's init 0x011690; its update 0x0116D0 (rc_world_to_screen_x), 0x0116D6
// (rc_ground_window_test), 0x011706, 0x01170E. No check points: every branch goes
// forward.
#include "s17_explosion.h"
#include "s23_view_hits.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// PartRecord
constexpr uint32_t kExploding = 1;           // byte, bit 7
constexpr uint32_t kColour = 2;
constexpr uint32_t kScrollWord = 18;         // word: byte +19 picks the scroll word of the wreck
constexpr uint32_t kBonusKind = 28;          // word
constexpr uint32_t kVariant = 31;            // byte: non-zero, the revealing variant
// TaskRecord
constexpr uint32_t kInView = 22;             // word (the view rule's); the long from here holds the blink bytes
constexpr uint32_t kBlinkPhase = 24, kBlinkLeft = 25;

constexpr uint32_t kLayer0Stage = 2;         // the stage index whose targets follow layer 0
constexpr uint32_t kLayer1ScrollX = 4;       // offset of layer 1's x word from w_scroll_frac
constexpr uint32_t kWholePixels = 0xFFC0;
constexpr uint32_t kVariantStatus = 0xA042;
constexpr uint32_t kVariantBonus = 1, kVariantBonusLayer0 = 7;
constexpr uint32_t kRevealPoints = 1, kGroundPoints = 0x100, kGroundBonus = 6;
// The own window: x in -0x400..0x4FFF, y + w_view_y in -0xE00..0x49FF.
constexpr uint32_t kWindowLeft = 0x0400, kWindowWidth = 0x5400;
constexpr uint32_t kWindowTop = 0x0E00, kWindowHeight = 0x5800;
constexpr uint32_t kNearY = 0x0300;          // 12 pixels
constexpr uint32_t kBlinkTime = 15;
constexpr uint32_t kRevealXor = 0x12;

// The player's y distance from the part as a 16-bit absolute value, and whether it is
// below 12 pixels (the carry of the compare).
//   MOVE.W 8(A6),D1 ; SUB.W (player+8).L,D1 ; BPL.S abs ; NEG.W D1 ; abs: CMPI.W #$300,D1
void level_with(uint32_t player) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); sub_w(1, RW(player + PlayerRecord::y));
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {
        RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(1);
    }
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], kNearY);
}

// A hit target is destroyed with its hit points below 0.
//   TST.W 24(A6) ; BPL.S alive
bool destroyed() {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    return !RC_BCC_FOLDED(vxm_cond(CC_PL));
}

}  // namespace

// Type 5's init: the template, the path's start and one frame of its script (never run
// again); the view and blink bytes cleared. The variant takes status 0xA042 and bonus
// item kind 1, or 7 on stage index 2.
//   LEA (REVEAL_TARGET_TEMPLATE)(PC),A0 ; JSR (rc_part_setup).L ;
//   JSR (rc_motion_path_start).L ; JSR (rc_motion_script_run).L ; CLR.L 22(A5) ;
//   TST.B 31(A6) ; BEQ.S rts ; MOVE.W #$A042,(A6) ; MOVE.W #1,28(A6) ;
//   CMPI.W #2,(w_stage).L ; BNE.S rts ; MOVE.W #7,28(A6) ; rts: RTS
RC_ROUTINE(0x0114F6, rc_hidden_layer_target_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, REVEAL_TARGET_TEMPLATE);
    RC_JSR_L(0x011500, rc_part_setup);
    RC_JSR_L(0x011506, rc_motion_path_start);
    RC_JSR_L(0x01150C, rc_motion_script_run);
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[5] + kInView);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kVariant));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011514, 0x011530);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6] + PartRecord::status, kVariantStatus);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBonusKind, kVariantBonus);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kLayer0Stage);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011528, 0x011530);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kBonusKind, kVariantBonusLayer0);
    RC_LABEL(0x011530);
    RC_RTS();
}

// Type 5's update: the scene end, the layer's scroll (on every pass, frozen or not), the
// own window's view rule, the kill (chain award 1, the part's bonus item, the wreck's
// scroll word) and, for the variant only, the reveal: blinking while a live player is
// within 12 pixels in y or the bullet-cancel object is active, and for 14 passes after;
// each blink pass toggles the phase, and the pass that sets it shows the sprite straight
// in the sprite list with its colour toggled.
//   MOVE.B 1(A6),D4 ; BPL.S ; JMP (rc_obj_explode_step).L ; TST.B (w_event_flags).L ;
//   BMI.S end ; MOVE.W (w_scroll_frac+4).L,D0 ; CMPI.W #2,(w_stage).L ; BNE.S mask ;
//   MOVE.W (w_scroll_frac).L,D0 ; mask: ANDI.W #$FFC0,D0 ; SUB.W D0,6(A6) ;
//   MOVE.W 6(A6),D0 ; ADDI.W #$0400,D0 ; CMPI.W #$5400,D0 ; BCC.S outside ;
//   MOVE.W 8(A6),D0 ; ADD.W (w_view_y).L,D0 ; ADDI.W #$0E00,D0 ; CMPI.W #$5800,D0 ;
//   BCS.S inside ; outside: TST.W 22(A5) ; BEQ.S hits ; end: JMP (rc_obj_task_end).L ;
//   inside: MOVE.W #1,22(A5) ; hits: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S show ;
//   ANDI.B #$E3,(A6) ; TST.W 24(A6) ; BPL.S show ; MOVEQ #1,D0 ;
//   JSR (rc_kill_award_chain).L ; MOVE.W 28(A6),D0 ; JSR (rc_bonus_spawn).L ;
//   MOVE.W #4,18(A6) ; CMPI.W #2,(w_stage).L ; BNE.S boom ; CLR.W 18(A6) ;
//   boom: JMP ($053BC8).L ; show: TST.B 31(A6) ; BEQ.S rts ;
//   TST.W (w_bullet_cancel_obj).L ; BNE.S blink ; JSR (rc_live_players_mask).L ;
//   TST.W D0 ; BEQ.S nobody ; BTST #0,D0 ; BEQ.S p2 ; (level with player 1) ;
//   BCS.S near ; BTST #1,D0 ; BEQ.S nobody ; p2: (level with player 2) ; BCS.S near ;
//   nobody: TST.B 25(A5) ; BNE.S blink ; CLR.W 24(A5) ; RTS ; near: MOVE.B #15,25(A5) ;
//   blink: SUBQ.B #1,25(A5) ; BCHG #0,24(A5) ; BNE.S rts ; EORI.B #$12,2(A6) ;
//   JMP (rc_sprite_add_obj).L ; rts: RTS
RC_ROUTINE(0x011552, rc_hidden_layer_target_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x011556, 0x01155E);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x01155E);
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));
    if (RC_BCC_FOLDED(vxm_cond(CC_MI))) RC_JMP_TAIL(rc_obj_task_end);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_scroll_frac + kLayer1ScrollX));
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kLayer0Stage);
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_scroll_frac));
    }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, kWholePixels);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + PartRecord::x, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kWindowLeft);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kWindowWidth);
    bool inside = false;
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PartRecord::y));
        RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(w_view_y));
        RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kWindowTop);
        RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kWindowHeight);
        inside = RC_BCC_FOLDED(vxm_cond(CC_CS));
    }
    const ViewHit view = vxm_view_and_hit_bits(inside);
    if (view == ViewHit::ended) RC_JMP_TAIL(rc_obj_task_end);
    if (view == ViewHit::hit && destroyed()) {
        RC_CYC(VXM_T_MOVEQ); moveq(0, kRevealPoints);
        RC_JSR_L(0x0115D0, rc_kill_award_chain);
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kBonusKind));
        RC_JSR_L(0x0115DA, rc_bonus_spawn);
        RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollWord, kLayer1ScrollX);
        RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), kLayer0Stage);
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
            RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kScrollWord);
        }
        RC_CYC(vxm_t_jmp(EA_ABSL));
        RC_TAIL_CALL(vxm_parts_clear_then_begin);
    }
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kVariant));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0115F8, 0x01166A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_cancel_obj));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011600, 0x011652);
    RC_JSR_L(0x011608, rc_live_players_mask);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01160A, 0x011640);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011610, 0x01162C);
    level_with(w_player1);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x011624, 0x01164C);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01162A, 0x011640);
    RC_LABEL(0x01162C);
    level_with(w_player2);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01163E, 0x01164C);
    RC_LABEL(0x011640);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kBlinkLeft));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011644, 0x011652);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBlinkPhase);
    RC_RTS();
    RC_LABEL(0x01164C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kBlinkLeft, kBlinkTime);
    RC_LABEL(0x011652);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kBlinkLeft, 1);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kBlinkPhase, 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01165C, 0x01166A);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kRevealXor);
    RC_JMP_TAIL(rc_sprite_add_obj);
    RC_LABEL(0x01166A);
    RC_RTS();
}

// Type 6's init: the template, then the path's start.
//   LEA (HIDDEN_TARGET_TEMPLATE)(PC),A0 ; JSR (rc_part_setup).L ; CLR.W 22(A5) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x011686, rc_hidden_bg_target_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, HIDDEN_TARGET_TEMPLATE);
    RC_JSR_L(0x011690, rc_part_setup);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kInView);
    RC_JMP_TAIL(rc_motion_path_start);
}

// Type 6's update: the scene end, the background scroll, the view rule, and the kill:
// the chain award of 0x100 for the players of the hit, bonus item kind 6 and layer 1's
// scroll word for the wreck. A target never yet in view is scored all the same.
//   MOVE.B 1(A6),D4 ; BPL.S ; JMP (rc_obj_explode_step).L ; TST.B (w_event_flags).L ;
//   BMI.S end ; JSR (rc_world_to_screen_x).L ; JSR (rc_ground_window_test).L ;
//   BCC.S inside ; TST.W 22(A5) ; BEQ.S hits ; end: JMP (rc_obj_task_end).L ;
//   inside: MOVE.W #1,22(A5) ; hits: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S rts ;
//   ANDI.B #$E3,(A6) ; TST.W 24(A6) ; BPL.S rts ; MOVE.L #$100,D0 ;
//   JSR (rc_kill_award_chain).L ; MOVEQ #6,D0 ; JSR (rc_bonus_spawn).L ;
//   MOVE.W #4,18(A6) ; JMP ($053BC8).L ; rts: RTS
RC_ROUTINE(0x0116B6, rc_hidden_bg_target_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0116BA, 0x0116C2);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x0116C2);
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));
    if (RC_BCC_FOLDED(vxm_cond(CC_MI))) RC_JMP_TAIL(rc_obj_task_end);
    RC_JSR_L(0x0116D0, rc_world_to_screen_x);
    RC_JSR_L(0x0116D6, rc_ground_window_test);
    const ViewHit view = vxm_view_and_hit_bits(RC_BCC_FOLDED(vxm_cond(CC_CC)));
    if (view == ViewHit::ended) RC_JMP_TAIL(rc_obj_task_end);
    if (view == ViewHit::calm || !destroyed()) RC_RTS();
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kGroundPoints);
    RC_JSR_L(0x011706, rc_kill_award_chain);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroundBonus);
    RC_JSR_L(0x01170E, rc_bonus_spawn);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollWord, kLayer1ScrollX);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_parts_clear_then_begin);
}
