// The distance-keeping gun vehicle: a one-part vehicle with two modes, chosen by byte
// +31 of its part, which its path's motion commands may clear. On the path it follows
// the motion script and its picture shows where it goes. Keeping its distance it drives
// straight on while its body turns a step a pass toward the target player from 128
// pixels on and away from him nearer, so that it circles at about that distance, until
// it has fired 32 shots that way; its gun turns toward the player every pass and the
// picture shows the gun. In both modes it fires bursts of seven single bullets straight
// at the player, four passes apart, forty passes between bursts, while its x lies inside
// the wide window.
//
// Layout (no listing): the init ends exactly at its template 0x012B3C; its returns
// 0x012B18 (rc_part_setup), 0x012B2E (rc_motion_path_start), 0x012B34
// (rc_motion_script_run). The update's returns: 0x012B70 (rc_motion_script_run),
// 0x012B82 (rc_obj_move), 0x012B88 (rc_ground_window_test), 0x012BAC (rc_kill_award),
// 0x012BBE (rc_kill_award_chain), 0x012BF0 (rc_dist_to_target_player), 0x012BFE,
// 0x012C22 and 0x012C8C (rc_dir_to_player_64: body, gun, path-mode shot), 0x012C1C
// (rc_turn_obj_toward_64, two bytes past the plain layout), 0x012C34
// (rc_turn_step_64), 0x012C76 (rc_window_test_x_wide), 0x012CAE (rc_bullet_fire),
// 0x012CC6 (rc_staging_b_add_obj); it ends at 0x012CE6, four bytes before the next
// type's count word. Every branch goes forward: no check points.
#include "s17_explosion.h"
#include "s23_gun_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

using namespace vxm_gun_steps;

// PartRecord
constexpr uint32_t kExploding = 1;          // byte, bit 7
constexpr uint32_t kDir = 27;
constexpr uint32_t kPathMode = 31;          // byte: not 0 on the path
// TaskRecord
constexpr uint32_t kFireCount = 24, kFireReload = 25, kShotsLeft = 26, kShotsReload = 27;
constexpr uint32_t kKeepLeft = 28;          // word: keeping-mode shots that still turn the body
constexpr uint32_t kPlayerDist = 30;        // word
constexpr uint32_t kTurretDir = 35;

constexpr GunHits kHits = {0x2A, 0x38, 7, false};   // colour, flash, points
constexpr uint32_t kCodes = 0x926A, kShadowCodes = 0x93C9;
constexpr uint32_t kShot = 0xFFFB0000;      // bullet type 0, speed offset -5
constexpr uint32_t kShotSpacing = 4;
constexpr uint32_t kKeepDistance = 0x2000;  // 128 pixels

}  // namespace

// The init: the part from the template; in_view 0, the first shot 16 passes off, 40
// between bursts, 7 shots a burst, 32 shots that turn the body; then the path's start,
// its first motion frame, and the gun along the heading that frame gave.
//   LEA (KEEPER_TEMPLATE)(PC),A0 ; MOVEA.L A6,A1 ; JSR (rc_part_setup).L ;
//   LEA 22(A5),A0 ; MOVE.L #$00001028,(A0)+ ; MOVE.L #$06060020,(A0)+ ;
//   JSR (rc_motion_path_start).L ; JSR (rc_motion_script_run).L ;
//   MOVE.B 27(A6),35(A5) ; RTS
RC_ROUTINE(0x012B0C, rc_keeping_vehicle_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, KEEPER_TEMPLATE);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_JSR_L(0x012B18, rc_part_setup);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[5] + kInView);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x00001028);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x06060020);
    RC_JSR_L(0x012B2E, rc_motion_path_start);
    RC_JSR_L(0x012B34, rc_motion_script_run);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretDir, RB(CPU.a[6] + kDir));
    RC_RTS();
}

// The steps after the hit test: the body and gun turns or the path heading, the picture,
// the shot and the drawing; `draw_only` (motion frozen): only the drawing.
void keeper_steps(RC_TAIL_SCOPE, bool draw_only) {
    //   TST.B 31(A6) ; BEQ.S keeping ; MOVE.B 27(A6),D1 ; BRA.S picture
    if (draw_only) RC_TAIL_CALL(draw_with_shadow, 0x012CC0, kShadowCodes, false);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kPathMode));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012BDC, 0x012BE4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_BRA_FWD(0x012BE2, 0x012C38);
    // The body turn, while keep_left lasts: with no player the pass only draws. The
    // direction call cannot miss after the distance call found the player.
    //   keeping: TST.W 28(A5) ; BEQ.S gun ; JSR (rc_dist_to_target_player).L ;
    //   BCS.W draw ; MOVE.W D0,30(A5) ; JSR (rc_dir_to_player_64).L ; BCC.S aimed ;
    //   MOVE.B 27(A6),D1 ; aimed: CMPI.W #$2000,30(A5) ; BCC.S turn ;
    //   ADDI.B #$20,D1 ; ANDI.B #$3F,D1 ; turn: JSR (rc_turn_obj_toward_64).L
    RC_LABEL(0x012BE4);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kKeepLeft));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012BE8, 0x012C1C);
    RC_JSR_L(0x012BF0, rc_dist_to_target_player);
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x012BF0, 0x012CC0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kPlayerDist, CPU.d[0]);
    RC_JSR_L(0x012BFE, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x012BFE, 0x012C04);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_LABEL(0x012C04);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kPlayerDist), kKeepDistance);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x012C0A, 0x012C16);
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 0x20);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3F);
    RC_LABEL(0x012C16);
    RC_JSR_L(0x012C1C, rc_turn_obj_toward_64);
    // The gun turn, every pass: a step toward the player, or toward the heading when
    // there is none; the shot goes at the direction found, not the picture's.
    //   gun: JSR (rc_dir_to_player_64).L ; BCC.S found ; MOVE.B 27(A6),D1 ;
    //   found: MOVE.B D1,D7 ; MOVE.B 35(A5),D0 ; JSR (rc_turn_step_64).L ;
    //   MOVE.B D1,35(A5)
    RC_LABEL(0x012C1C);
    RC_JSR_L(0x012C22, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x012C22, 0x012C28);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_LABEL(0x012C28);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(7, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kTurretDir));
    RC_JSR_L(0x012C34, rc_turn_step_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretDir, CPU.d[1]);
    //   picture: (the fold and the picture of codes 0x926A)
    RC_LABEL(0x012C38);
    picture_step(kCodes, false);
    // The shot: a try every 4 passes; one outside the wide window or held is put off
    // without counting, one on the path with no player counts without a bullet.
    //   SUBQ.B #1,24(A5) ; BNE.S draw ; MOVE.B #4,24(A5) ; JSR (rc_window_test_x_wide).L ;
    //   BCS.S draw ; TST.W (w_bullet_hold).L ; BNE.S draw ; TST.B 31(A6) ; BEQ.S keep ;
    //   JSR (rc_dir_to_player_64).L ; BCS.S count ; BRA.S fire ; keep: MOVE.B D7,D1 ;
    //   TST.W 28(A5) ; BEQ.S fire ; SUBQ.W #1,28(A5) ; fire: MOVE.L 6(A6),D2 ;
    //   MOVE.L #$FFFB0000,D0 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ;
    //   count: SUBQ.B #1,26(A5) ; BCC.S draw ; MOVE.B 27(A5),26(A5) ; MOVE.B 25(A5),24(A5)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kFireCount, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x012C68, 0x012CC0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, kShotSpacing);
    RC_JSR_L(0x012C76, rc_window_test_x_wide);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x012C76, 0x012CC0);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x012C7E, 0x012CC0);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kPathMode));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012C84, 0x012C90);
    RC_JSR_L(0x012C8C, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x012C8C, 0x012CAE);
    RC_BRA_FWD(0x012C8E, 0x012C9C);
    RC_LABEL(0x012C90);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[7]);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kKeepLeft));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012C96, 0x012C9C);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kKeepLeft, 1);
    RC_LABEL(0x012C9C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kShot);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x012CAE, rc_bullet_fire);
    RC_LABEL(0x012CAE);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kShotsLeft, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x012CB2, 0x012CC0);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kShotsLeft, RB(CPU.a[5] + kShotsReload));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, RB(CPU.a[5] + kFireReload));
    //   draw: (the part, and the shadow of codes 0x93C9)
    RC_LABEL(0x012CC0);
    RC_TAIL_CALL(draw_with_shadow, 0x012CC0, kShadowCodes, false);
}

// The update. Frozen in keeping mode the pass only draws, so its hit marks wait; on the
// path the script itself stands still while frozen, and the view rule and the hit test
// still run.
RC_ROUTINE(0x012B58, rc_keeping_vehicle_update) {
    //   MOVE.B 1(A6),D4 ; BPL.S alive ; JMP (rc_obj_explode_step).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x012B5C, 0x012B64);
    RC_JMP_TAIL(rc_obj_explode_step);
    //   alive: TST.B 31(A6) ; BEQ.S keeping ; JSR (rc_motion_script_run).L ; BRA.S window ;
    //   keeping: TST.W (w_motion_freeze).L ; BNE.W draw ; JSR (rc_obj_move).L
    RC_LABEL(0x012B64);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kPathMode));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012B68, 0x012B72);
    RC_JSR_L(0x012B70, rc_motion_script_run);
    RC_BRA_FWD(0x012B70, 0x012B82);
    RC_LABEL(0x012B72);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) RC_TAIL_CALL(keeper_steps, true);
    RC_JSR_L(0x012B82, rc_obj_move);
    //   window: (the view rule and the hit test)
    RC_LABEL(0x012B82);
    RC_TAIL_CALL(view_and_hits, 0x012B88, kHits, keeper_steps);
}
