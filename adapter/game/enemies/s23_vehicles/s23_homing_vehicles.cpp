// The homing ground vehicles: one-part vehicles whose picture shows their heading. The
// first drives along its start heading and turns toward the target player every third
// pass, fifty times; the second follows its path's motion script until the script stops
// it in view, then drives and turns as the first. Both fire single aimed bullets from the
// muzzle of their current picture and are drawn with the overlay and a ground shadow by
// the turret block, which lies inside the first vehicle's update and which the later
// gun vehicles' updates branch into at its three entries.
//
// Layout (no listing): the inits end exactly at their templates 0x01178C and 0x0119A2.
// Return addresses: type 7's init 0x01172A (rc_part_setup), 0x01176C (rc_random_byte),
// 0x01177A (rc_motion_path_start), 0x011786 (rc_mirror_to_player_side); type 8's init
// 0x011958, 0x011994; type 7's update 0x0117C4 (rc_obj_move), 0x0117CA
// (rc_ground_window_test), 0x0117EE (rc_kill_award), 0x011800 (rc_kill_award_chain),
// 0x01183E (rc_home_to_player_64); the turret block 0x01187C (rc_window_test), 0x01188C
// (rc_dir_to_player_64), 0x0118BC (rc_bullet_fire), 0x0118C2 (rc_staging_b_add_obj),
// 0x0118C6 (rc_overlay_cycle_draw); type 8's update 0x0119E0 (rc_obj_move), 0x0119E8
// (rc_motion_script_run), 0x0119EE, 0x011A20, 0x011A32, 0x011A7C. Check points: type 8's
// branches down into the turret block at 0x0119D0 and 0x011A4C (to 0x0118BC), 0x011A64
// (to 0x01186A), 0x011A86 and 0x011A92 (to 0x011852).
#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// PartRecord
constexpr uint32_t kExploding = 1;          // byte, bit 7
constexpr uint32_t kColour = 2, kFlips = 3; // bytes of attr: colour; priority and flips
constexpr uint32_t kPosition = 6;
constexpr uint32_t kExplodeDelay = 16;      // word, kept by the explosion start
constexpr uint32_t kSpeed = 26, kDir = 27;
constexpr uint32_t kAimStep = 28;           // word
// TaskRecord
constexpr uint32_t kKind = 12;
constexpr uint32_t kInView = 22;            // word; the long from here holds fire_count/reload
constexpr uint32_t kFireCount = 24, kFireReload = 25;
constexpr uint32_t kTurnCount = 26, kTurnReload = 27;
constexpr uint32_t kPathLeft = 28;          // word, type 8
constexpr uint32_t kOverlayCode = 32;
constexpr uint32_t kHomingLeft = 40;        // word

constexpr uint32_t kHitBits = 0x1C;
constexpr uint32_t kNormalColour = 0x24, kHitColourXor = 0x36;
constexpr uint32_t kPoints = 8;
constexpr uint32_t kTurretCodes = 0x91C8, kShadowCodes = 0x9381, kOverlayFirst = 0x935D;
constexpr uint32_t kShadowAttr = 0x3F00, kSize2x2 = 0x0202;
constexpr uint32_t kShot = 0x00040000;      // bullet type 0, speed offset +4
constexpr uint32_t kStandDir = 0x40;        // a direction byte from here on: no motion

// Type 7's update and the turret block, one body: the update from its entry, the block
// from each of its three.
void homing7_body(RC_TAIL_SCOPE, uint32_t entry) {
    switch (entry) {
        case 0x011852: goto L_0x011852;
        case 0x01186A: goto L_0x01186A;
        case 0x0118BC: goto L_0x0118BC;
        default: break;
    }
    //   MOVE.B 1(A6),D4 ; BPL.S alive ; JMP (rc_obj_explode_step).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0117AC, 0x0117B4);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x0117B4);
    //   TST.W (w_motion_freeze).L ; BNE.W draw
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0117BA, 0x0118BC);
    //   JSR (rc_obj_move).L ; JSR (rc_ground_window_test).L ; BCC.S inside ;
    //   TST.W 22(A5) ; BEQ.S hits ; JMP (rc_obj_task_end).L ; inside: MOVE.W #1,22(A5)
    RC_JSR_L(0x0117C4, rc_obj_move);
    RC_JSR_L(0x0117CA, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0117CA, 0x0117D8);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kInView));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0117D0, 0x0117DE);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x0117D8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kInView, 1);
    RC_LABEL(0x0117DE);
    //   MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S calm ; ANDI.B #$E3,(A6) ;
    //   JSR (rc_kill_award).L ; EORI.B #$36,D0 ; TST.W 24(A6) ; BPL.S colour ;
    //   MOVEQ #8,D0 ; JSR (rc_kill_award_chain).L ; CLR.W 16(A6) ; ADDQ.B #8,26(A6) ;
    //   JMP ($053C60).L ; calm: MOVEQ #$24,D0 ; colour: MOVE.B D0,2(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0117E2, 0x01180E);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);
    RC_JSR_L(0x0117EE, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kHitColourXor);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0117F6, 0x011810);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPoints);
    RC_JSR_L(0x011800, rc_kill_award_chain);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kExplodeDelay);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 8);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x01180E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormalColour);
    RC_LABEL(0x011810);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);
    //   TST.W (w_motion_freeze).L ; BNE.W draw ; TST.W 40(A5) ; BEQ.S shot ;
    //   SUBQ.B #1,26(A5) ; BCC.S shot ; MOVE.B 27(A5),26(A5) ; SUBQ.W #1,40(A5) ;
    //   MOVE.B 27(A6),D1 ; JSR (rc_home_to_player_64).L ; (the aim fold)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x01181A, 0x0118BC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kHomingLeft));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011822, 0x01186A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kTurnCount, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x011828, 0x01186A);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kTurnCount, RB(CPU.a[5] + kTurnReload));
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHomingLeft, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_JSR_L(0x01183E, rc_home_to_player_64);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kFlips, 0xF3);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 0x20);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x011848, 0x011852);
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kFlips, 0x04);

    // rc_turret_block_picture, the turret picture of the folded heading D1.b: aim step, then the code.
    //   ANDI.W #$003C,D1 ; MOVE.W D1,28(A6) ; MOVE.W D1,D0 ; LSR.W #2,D0 ; ADD.W D1,D1 ;
    //   ADD.W D0,D1 ; ADDI.W #$91C8,D1 ; MOVE.W D1,4(A6)
    RC_LABEL(0x011852);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x003C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kAimStep, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(0, 2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kTurretCodes);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[1]);

    // rc_turret_block_shot, the timed shot: at the countdown's end, reloaded, and from the muzzle of
    // the picture (dy mirrored with the picture) at the player, when inside the window,
    // not frozen and a player is there.
    //   SUBQ.B #1,24(A5) ; BNE.S draw ; MOVE.B 25(A5),24(A5) ; JSR (rc_window_test).L ;
    //   BCS.S draw ; TST.W (w_motion_freeze).L ; BNE.S draw ;
    //   JSR (rc_dir_to_player_64).L ; BCS.S draw ; MOVE.W 28(A6),D0 ;
    //   MOVE.W muzzles+2(PC,D0.W),D3 ; BTST #2,3(A6) ; BEQ.S ; NEG.W D3 ;
    //   MOVE.L 6(A6),D2 ; ADD.W D3,D2 ; SWAP D2 ; ADD.W muzzles(PC,D0.W),D2 ; SWAP D2 ;
    //   MOVE.L #$00040000,D0 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire).L
    RC_LABEL(0x01186A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kFireCount, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01186E, 0x0118BC);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, RB(CPU.a[5] + kFireReload));
    RC_JSR_L(0x01187C, rc_window_test);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01187C, 0x0118BC);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011884, 0x0118BC);
    RC_JSR_L(0x01188C, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01188C, 0x0118BC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kAimStep));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2)); move_w(3, RW(TURRET_MUZZLES + 2 + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlips), 2);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01189C, 0x0118A0);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(3);
    RC_LABEL(0x0118A0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[3]);
    RC_CYC(VXM_T_SWAP); swap(2);
    RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 2)); add_w(2, RW(TURRET_MUZZLES + rc_sx_w(CPU.d[0])));
    RC_CYC(VXM_T_SWAP); swap(2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kShot);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x0118BC, rc_bullet_fire);

    // rc_turret_block_draw, the drawing: the part into staging list B, the overlay, and the shadow
    // of the aim step, whose routine ends the pass.
    //   JSR (rc_staging_b_add_obj).L ; BSR.W rc_overlay_cycle_draw ; MOVE.W #$3F00,D1 ;
    //   MOVE.B 3(A6),D1 ; MOVE.W 28(A6),D2 ; ADDI.W #$9381,D2 ; MOVE.W 6(A6),D3 ;
    //   MOVE.W 8(A6),D4 ; MOVE.W #$0202,D5 ; JMP (rc_shadow_a_regs).L
    RC_LABEL(0x0118BC);
    RC_JSR_L(0x0118C2, rc_staging_b_add_obj);
    RC_BSR(0x0118C6, rc_overlay_cycle_draw);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kShadowAttr);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kFlips));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kAimStep));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kShadowCodes);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PartRecord::x));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + PartRecord::y));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kSize2x2);
    RC_JMP_TAIL(rc_shadow_a_regs);
}

}  // namespace

// Type 7's init: as above, the overlay's first picture, fifty turns; from stage 2 on the
// first shot after 9 tries, the reload shortened by the level; in stage 0 one start in
// two waits 0xFF tries; then the path's start, mirrored away from the target player for
// a kind with bit 4, and the first frame of the path's motion commands.
//   LEA (HOMING7_TEMPLATE)(PC),A0 ; MOVEA.L A6,A1 ; JSR (rc_part_setup).L ;
//   MOVE.L #$00002050,22(A5) ; MOVE.W #$0202,26(A5) ; MOVE.W #$935D,32(A5) ;
//   MOVE.W #50,40(A5) ; CMPI.W #2,(w_stage).L ; BCS.S ; MOVE.B #9,24(A5) ;
//   MOVE.W (w_level).L,D0 ; SUB.B D0,25(A5) ; TST.W (w_stage).L ; BNE.S path ;
//   JSR (rc_random_byte).L ; BPL.S path ; MOVE.B #$FF,24(A5) ;
//   path: JSR (rc_motion_path_start).L ; BTST #4,12(A5) ; BEQ.S run ;
//   BSR.W rc_mirror_to_player_side ; run: JMP (rc_motion_script_run).L
RC_ROUTINE(0x01171E, rc_homing_vehicle_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, HOMING7_TEMPLATE);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_JSR_L(0x01172A, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kInView, 0x00002050);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTurnCount, 0x0202);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kOverlayCode, kOverlayFirst);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHomingLeft, 50);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01174C, 0x011754);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, 9);
    RC_LABEL(0x011754);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kFireReload, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_stage));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x011764, 0x011774);
    RC_JSR_L(0x01176C, rc_random_byte);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01176C, 0x011774);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, 0xFF);
    RC_LABEL(0x011774);
    RC_JSR_L(0x01177A, rc_motion_path_start);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kKind), 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011780, 0x011786);
    RC_BSR(0x011786, rc_mirror_to_player_side);
    RC_LABEL(0x011786);
    RC_JMP_TAIL(rc_motion_script_run);
}

RC_ROUTINE(0x0117A8, rc_homing_vehicle_update) { RC_TAIL_CALL(homing7_body, 0x0117A8); }
RC_ROUTINE(0x011852, rc_turret_block_picture) { RC_TAIL_CALL(homing7_body, 0x011852); }
RC_ROUTINE(0x01186A, rc_turret_block_shot) { RC_TAIL_CALL(homing7_body, 0x01186A); }
RC_ROUTINE(0x0118BC, rc_turret_block_draw) { RC_TAIL_CALL(homing7_body, 0x0118BC); }

// Type 8's init: type 7's without the stage-0 chance; path_left cleared. The path's
// motion commands start on the first update; a kind with bit 4 ends in the mirroring.
//   LEA (HOMING8_TEMPLATE)(PC),A0 ; MOVEA.L A6,A1 ; JSR (rc_part_setup).L ;
//   MOVE.L #$00002050,22(A5) ; MOVE.L #$02020000,26(A5) ; MOVE.W #$935D,32(A5) ;
//   MOVE.W #50,40(A5) ; CMPI.W #2,(w_stage).L ; BCS.S ; MOVE.B #9,24(A5) ;
//   MOVE.W (w_level).L,D0 ; SUB.B D0,25(A5) ; JSR (rc_motion_path_start).L ;
//   BTST #4,12(A5) ; BEQ.S rts ; BRA.W rc_mirror_to_player_side ; rts: RTS
RC_ROUTINE(0x01194C, rc_path_homing_vehicle_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, HOMING8_TEMPLATE);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_JSR_L(0x011958, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kInView, 0x00002050);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kTurnCount, 0x02020000);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kOverlayCode, kOverlayFirst);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHomingLeft, 50);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 2);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x01197C, 0x011984);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, 9);
    RC_LABEL(0x011984);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_level));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); sub_b_m(CPU.a[5] + kFireReload, CPU.d[0]);
    RC_JSR_L(0x011994, rc_motion_path_start);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kKind), 4);
    RC_BCC_RTS(vxm_cond(CC_EQ), 0x01199A, 0x0119A0);
    RC_BRA_TAIL(rc_mirror_to_player_side);
}

// Type 8's update: the script drives the part until, inside the ground window, it stands
// (a direction byte of 0x40 or more); from then on it drives and turns as type 7. The
// heading is folded and drawn on every pass that reaches the turn step, also in script
// mode and after the last turn.
//   MOVE.B 1(A6),D4 ; BPL.S ; JMP (rc_obj_explode_step).L ; TST.W (w_motion_freeze).L ;
//   BNE.W rc_turret_block_draw ; TST.W 28(A5) ; BEQ.S script ; JSR (rc_obj_move).L ; BRA.S window ;
//   script: JSR (rc_motion_script_run).L ; window: JSR (rc_ground_window_test).L ;
//   BCC.S inside ; TST.W 22(A5) ; BEQ.S hits ; JMP (rc_obj_task_end).L ;
//   inside: MOVE.W #1,22(A5) ; CMPI.B #$40,27(A6) ; BCS.S hits ; MOVE.W #1,28(A5) ;
//   hits: (as type 7's, from 0x011A10 to the colour store at 0x011A42) ;
//   TST.W (w_motion_freeze).L ; BNE.W rc_turret_block_draw ; MOVE.B 27(A6),D1 ; TST.W 40(A5) ;
//   BEQ.S fold ; TST.W 28(A5) ; BEQ.S fold ; SUBQ.B #1,26(A5) ; BCC.W rc_turret_block_shot ;
//   MOVE.B 27(A5),26(A5) ; SUBQ.W #1,40(A5) ; MOVE.B 27(A6),D1 ;
//   JSR (rc_home_to_player_64).L ; fold: ANDI.B #$F3,3(A6) ; CMPI.B #$20,D1 ;
//   BLS.W rc_turret_block_picture ; NEG.B D1 ; ORI.B #4,3(A6) ; BRA.W rc_turret_block_picture
RC_ROUTINE(0x0119BE, rc_path_homing_vehicle_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0119C2, 0x0119CA);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x0119CA);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x0119D0, 0x0118BC, rc_turret_block_draw);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kPathLeft));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0119D8, 0x0119E2);
    RC_JSR_L(0x0119E0, rc_obj_move);
    RC_BRA_FWD(0x0119E0, 0x0119E8);
    RC_LABEL(0x0119E2);
    RC_JSR_L(0x0119E8, rc_motion_script_run);
    RC_LABEL(0x0119E8);
    RC_JSR_L(0x0119EE, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0119EE, 0x0119FC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kInView));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0119F4, 0x011A10);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x0119FC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kInView, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), kStandDir);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x011A08, 0x011A10);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPathLeft, 1);
    RC_LABEL(0x011A10);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011A14, 0x011A40);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);
    RC_JSR_L(0x011A20, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kHitColourXor);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x011A28, 0x011A42);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPoints);
    RC_JSR_L(0x011A32, rc_kill_award_chain);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kExplodeDelay);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 8);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x011A40);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormalColour);
    RC_LABEL(0x011A42);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_TAIL(vxm_cond(CC_NE), 0x011A4C, 0x0118BC, rc_turret_block_draw);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kHomingLeft));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011A58, 0x011A7C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kPathLeft));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x011A5E, 0x011A7C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kTurnCount, 1);
    RC_BCCW_TAIL(vxm_cond(CC_CC), 0x011A64, 0x01186A, rc_turret_block_shot);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kTurnCount, RB(CPU.a[5] + kTurnReload));
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHomingLeft, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_JSR_L(0x011A7C, rc_home_to_player_64);
    RC_LABEL(0x011A7C);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kFlips, 0xF3);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 0x20);
    RC_BCCW_TAIL(vxm_cond(CC_LS), 0x011A86, 0x011852, rc_turret_block_picture);
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kFlips, 0x04);
    RC_BRA_TAIL_BACK(0x011A92, 0x011852, rc_turret_block_picture);
}
