// The twin-gun vehicles: one-part ground vehicles whose picture (nine pictures and their
// mirror images) turns one step a pass toward the target player, and which fire bursts
// of volleys along the direction the picture shows, two bullets a volley, one from each
// of two muzzles. On every volley but a burst's last the part is drawn pushed back
// against the firing direction. A burst has two volleys more than half the larger level
// sum of the live players. The first vehicle dashes: it speeds up to 24 and brakes to a
// halt, fires its burst standing, aims its body at the player and dashes again, four
// times; after the fourth burst it drives on at 24. The second follows its path's motion
// script and fires a burst every 48 passes on the move.
//
// Layout (no listing): both inits end exactly at their templates 0x0126B6 and 0x012962.
// The first vehicle's update holds the muzzle tables 0x0127DC and 0x012800 between its
// picture step and its halt, and its shadow step at 0x0128FA, to which the second
// vehicle's update branches back from 0x012AEC (after the pushed-back drawing) and
// 0x012B06 (after the plain drawing): these are the check points. A volley keeps the
// position long in D4 (the fire entry and the mover leave D4 alone), which serves the
// second muzzle and the push-back and puts both volleys' calls on their stated returns.
// In the second update the freeze test, the burst test and the load of D1 take four
// bytes more than lie between the colour store and the picture turn's call; the call
// keeps its stated return 0x0129F2, and the code after it follows from there.
//
// Return addresses: type 15's init 0x012664 (rc_part_setup), 0x01267A
// (rc_players_max_w32_34), 0x01269C (rc_motion_path_start), 0x0126A2
// (rc_motion_script_run), 0x0126AE (rc_aim_at_player_64); its update 0x0126F8
// (rc_home_to_player_64), 0x0126FE and 0x0128C6 (rc_obj_move), 0x012704
// (rc_ground_window_test), 0x012728 (rc_kill_award), 0x01273A (rc_kill_award_chain),
// 0x01279C and 0x0128F0 (rc_dir_to_player_64), 0x0127A6 (rc_turn_step_64), 0x012890
// and 0x0128A4 (rc_bullet_fire), 0x0128CC and 0x0128FA (rc_staging_b_add_obj). Type 16's
// init 0x01292C, 0x01293E, 0x012958 (rc_dir_to_player_64); its update 0x012990
// (rc_motion_script_run), 0x012996, 0x0129BA, 0x0129CC, 0x0129F2 (rc_dir_to_player_64),
// 0x0129FE, 0x012AA4 and 0x012AB8 (rc_bullet_fire), 0x012ADE (rc_obj_move), 0x012AE4
// and 0x012B06 (rc_staging_b_add_obj).
#include "s17_explosion.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// PartRecord
constexpr uint32_t kExploding = 1;                  // byte, bit 7
constexpr uint32_t kFlips = PartRecord::attr + 1;   // byte: priority and flip bits
constexpr uint32_t kExplodeDelay = 16;              // word
constexpr uint32_t kSpeed = 26, kDir = 27;
constexpr uint32_t kAimStep = 28;                   // word
constexpr uint32_t kMode = 31;                      // byte, set by the motion script
// TaskRecord
constexpr uint32_t kInView = 22;                    // word; the long from here holds fire_count/reload
constexpr uint32_t kFireCount = 24, kFireReload = 25;
constexpr uint32_t kBurstOn = 26;                   // word, type 16
constexpr uint32_t kDashBytes = 26;                 // type 15's long: two unused bytes, moving.b, its reload
constexpr uint32_t kMoving = 28, kMovingReload = 29;
constexpr uint32_t kVolleysLeft = 30, kVolleysReload = 31;
constexpr uint32_t kHaltsLeft = 32;                 // word
constexpr uint32_t kBraking = 34, kTurretDir = 35, kBurstDir = 36;
constexpr uint32_t kMuzzle1 = 38, kMuzzle2 = 42;    // longs: x offset high, y offset low

constexpr uint32_t kHitBits = 0x1C;
constexpr uint32_t kNormalColour = 0x2B, kHitColourXor = 0x39;
constexpr uint32_t kPoints = 8;
constexpr uint32_t kPictureCodes = 0x9219, kShadowCodes = 0x93A5;
constexpr uint32_t kShadowAttr = 0x3F00, kSize2x2 = 0x0202;
constexpr uint32_t kTopSpeed = 24, kRecoilSpeed = 10;
constexpr uint32_t kDashBullet = 3, kPathBullet = 5;
constexpr uint32_t kVolleyGap = 4;

// The volleys of a burst from the init's D0.w, the larger level sum (negative: none).
//   TST.W D0 ; BPL.S ; MOVEQ #0,D0 ; LSR.W #1,D0 ; ADDQ.W #2,D0 ; MOVE.B D0,30(A5) ;
//   MOVE.B D0,31(A5)
void volleys_by_level() {
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {
        RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    }
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kVolleysLeft, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kVolleysReload, CPU.d[0]);
}

// The picture of the direction D1.b: folded (0x21-0x3F mirrored in y), brought to an aim
// step (type 15 to the nearest one, `round`; type 16 down), then the step's picture.
//   ANDI.B #$F3,3(A6) ; CMPI.B #$20,D1 ; BLS.S ; NEG.B D1 ; ORI.B #4,3(A6) ;
//   [ADDQ.W #2,D1] ; ANDI.W #$003C,D1 ; MOVE.W D1,28(A6) ; MOVE.W D1,D0 ; LSR.W #2,D0 ;
//   ADD.W D1,D1 ; ADD.W D0,D1 ; ADDI.W #$9219,D1 ; MOVE.W D1,4(A6)
void picture_step(bool round) {
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kFlips, 0xF3);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 0x20);
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {
        RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);
        RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kFlips, 0x04);
    }
    if (round) {
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(1, 2);
    }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x003C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kAimStep, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(0, 2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kPictureCodes);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[1]);
}

// A burst's direction from D1.w, the aim step: under flip y the step and both muzzles'
// y offsets negated, so the burst fires along the picture shown.
//   BTST #2,3(A6) ; BEQ.S ; NEG.B D1 ; NEG.W 40(A5) ; NEG.W 44(A5) ; ANDI.B #$3C,D1 ;
//   MOVE.B D1,36(A5)
void burst_direction() {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    if (!RC_BCC_FOLDED(!btst_b(RB(CPU.a[6] + kFlips), 2))) {
        RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(1);
        RC_CYC(vxm_t_clr(EA_D16, 2)); neg_w_m(CPU.a[5] + kMuzzle1 + 2);
        RC_CYC(vxm_t_clr(EA_D16, 2)); neg_w_m(CPU.a[5] + kMuzzle2 + 2);
    }
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kBurstDir, CPU.d[1]);
}

// The first muzzle's start point, the position long kept in D4.
//   MOVE.B 36(A5),D1 ; MOVE.L 6(A6),D4 ; (the muzzle's point)
void first_muzzle() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kBurstDir));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(4, RL(CPU.a[6] + PartRecord::x));
}
// D2 := the position long D4 moved by the muzzle long at `muzzle`, y and x each a 16-bit
// addition.
//   MOVE.L D4,D2 ; ADD.W muzzle+2(A5),D2 ; SWAP D2 ; ADD.W muzzle(A5),D2 ; SWAP D2
void muzzle_point(uint32_t muzzle) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[5] + muzzle + 2));
    RC_CYC(VXM_T_SWAP); swap(2);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(2, RW(CPU.a[5] + muzzle));
    RC_CYC(VXM_T_SWAP); swap(2);
}

// The push-back's speed and direction: against the burst's direction at speed 10.
//   MOVE.B 36(A5),D0 ; ADDI.B #$20,D0 ; ANDI.B #$3F,D0 ; MOVE.B D0,27(A6) ;
//   MOVE.B #10,26(A6)
void recoil_motion() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kBurstDir));
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x20);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x3F);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, kRecoilSpeed);
}

// The shadow step of both updates, at 0x0128FA: the shadow of the aim step under the
// part, whose routine ends the pass.
//   MOVE.W #$3F00,D1 ; MOVE.B 3(A6),D1 ; MOVE.W 28(A6),D2 ; ADDI.W #$93A5,D2 ;
//   MOVEM.W 6(A6),D3-D4 ; MOVE.W #$0202,D5 ; JMP (rc_shadow_a_regs).L
void twin_gun_shadow(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kShadowAttr);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kFlips));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + kAimStep));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kShadowCodes);
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2)); vxm_movem_load(0x0018, CPU.a[6] + PartRecord::x, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kSize2x2);
    RC_JMP_TAIL(rc_shadow_a_regs);
}

}  // namespace

// Type 15's init: the part, the halt's first volley 8 passes off and then every 4, the
// dash flag and its reload, the volleys by level, four halts, speeding up; the path's
// start and its first motion frame; a part whose mode byte the script left 0 starts
// aimed at the target player; the picture starts on the body's direction.
//   LEA (DASH_TWIN_TEMPLATE)(PC),A0 ; MOVEA.L A6,A1 ; JSR (rc_part_setup).L ;
//   MOVE.L #$00000804,22(A5) ; MOVE.L #$01014040,26(A5) ;
//   JSR (rc_players_max_w32_34).L ; (the volleys) ; MOVE.W #4,32(A5) ; CLR.B 34(A5) ;
//   JSR (rc_motion_path_start).L ; JSR (rc_motion_script_run).L ; TST.B 31(A6) ;
//   BNE.S ; JSR (rc_aim_at_player_64).L ; MOVE.B 27(A6),35(A5) ; RTS
RC_ROUTINE(0x012658, rc_dashing_twin_gun_vehicle_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, DASH_TWIN_TEMPLATE);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_JSR_L(0x012664, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kInView, 0x00000804);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kDashBytes, 0x01014040);
    RC_JSR_L(0x01267A, rc_players_max_w32_34);
    volleys_by_level();
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kHaltsLeft, 4);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kBraking);
    RC_JSR_L(0x01269C, rc_motion_path_start);
    RC_JSR_L(0x0126A2, rc_motion_script_run);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kMode));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0126A6, 0x0126AE);
    RC_JSR_L(0x0126AE, rc_aim_at_player_64);
    RC_LABEL(0x0126AE);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretDir, RB(CPU.a[6] + kDir));
    RC_RTS();
}

// Type 15's update. Dashing, it homes every 16th pass, moves and meets the view rule;
// on odd unfrozen passes its speed climbs to 24 or, braking while halts are left, falls
// to a halt; its picture turns every dashing pass. Halted, a volley every 4 passes; the
// last volley, or a due one under the bullet hold, ends the burst: speed 0, the body
// aimed at the player, one halt fewer, dashing again.
//   MOVE.B 1(A6),D4 ; BPL.S ; JMP (rc_obj_explode_step).L ; TST.B 28(A5) ; BEQ.S hits ;
//   MOVEQ #15,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S move ; MOVE.B 27(A6),D1 ;
//   JSR (rc_home_to_player_64).L ; move: JSR (rc_obj_move).L ;
//   JSR (rc_ground_window_test).L ; BCC.S inside ; TST.W 22(A5) ; BEQ.S hits ;
//   JMP (rc_obj_task_end).L ; inside: MOVE.W #1,22(A5) ;
//   hits: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S calm ; ANDI.B #$E3,(A6) ;
//   JSR (rc_kill_award).L ; EORI.B #$39,D0 ; TST.W 24(A6) ; BPL.S colour ; MOVEQ #8,D0 ;
//   JSR (rc_kill_award_chain).L ; CLR.W 16(A6) ; JMP ($053C60).L ; calm: MOVEQ #$2B,D0 ;
//   colour: MOVE.B D0,2(A6) ; TST.B 28(A5) ; BEQ.W halted ;
//   BTST #0,(w_frame_count+1).L ; BEQ.S turn ; TST.W (w_motion_freeze).L ; BNE.S turn ;
//   TST.B 34(A5) ; BNE.S brake ; ADDQ.B #1,26(A6) ; CMPI.B #24,26(A6) ; BNE.S turn ;
//   MOVE.B #1,34(A5) ; BRA.S turn ; brake: TST.W 32(A5) ; BEQ.S turn ; SUBQ.B #1,26(A6) ;
//   BNE.S turn ; CLR.B 28(A5) ; CLR.B 34(A5) ; turn: MOVE.B 35(A5),D1 ;
//   JSR (rc_dir_to_player_64).L ; MOVE.B 35(A5),D0 ; JSR (rc_turn_step_64).L ;
//   MOVE.B D1,35(A5) ; (the picture, rounded) ; BRA.W draw ; (the muzzle tables) ;
//   halted: SUBQ.B #1,24(A5) ; BNE.W draw ; MOVE.B 25(A5),24(A5) ;
//   TST.W (w_bullet_hold).L ; BNE.W end ; MOVE.B 30(A5),D0 ; CMP.B 31(A5),D0 ;
//   BNE.S volley ; MOVE.W 28(A6),D1 ; MOVE.L muzzles1(PC,D1.W),38(A5) ;
//   MOVE.L muzzles2(PC,D1.W),42(A5) ; (the burst's direction) ;
//   volley: (the first muzzle) ; MOVEQ #3,D0 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ;
//   (the second muzzle) ; JSR (rc_bullet_fire).L ; SUBQ.B #1,30(A5) ; BEQ.S end ;
//   (the push-back's motion) ; JSR (rc_obj_move).L ; JSR (rc_staging_b_add_obj).L ;
//   MOVE.L D4,6(A6) ; BRA.S shadow ; end: MOVE.B 31(A5),30(A5) ; MOVE.B 29(A5),28(A5) ;
//   CLR.B 26(A6) ; SUBQ.W #1,32(A5) ; MOVE.B 27(A6),D1 ; JSR (rc_dir_to_player_64).L ;
//   MOVE.B D1,27(A6) ; draw: JSR (rc_staging_b_add_obj).L ; shadow: (the shadow step)
RC_ROUTINE(0x0126D2, rc_dashing_twin_gun_vehicle_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0126D6, 0x0126DE);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x0126DE);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kMoving));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0126E2, 0x012718);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 15);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0126EC, 0x0126F8);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_JSR_L(0x0126F8, rc_home_to_player_64);
    RC_LABEL(0x0126F8);
    RC_JSR_L(0x0126FE, rc_obj_move);
    RC_JSR_L(0x012704, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x012704, 0x012712);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kInView));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01270A, 0x012718);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x012712);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kInView, 1);
    RC_LABEL(0x012718);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01271C, 0x012744);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, ~kHitBits & 0xFF);
    RC_JSR_L(0x012728, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kHitColourXor);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x012730, 0x012746);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPoints);
    RC_JSR_L(0x01273A, rc_kill_award_chain);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kExplodeDelay);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x012744);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormalColour);
    RC_LABEL(0x012746);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kMoving));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x01274E, 0x012824);

    // Dashing: the speed step on odd unfrozen passes, then the picture's turn.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01275A, 0x012792);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x012762, 0x012792);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kBraking));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x012768, 0x01277E);
    // A script speed above 24 climbs through 255 and 0: only 24 itself starts the braking.
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), kTopSpeed);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x012774, 0x012792);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kBraking, 1);
    RC_BRA_FWD(0x01277C, 0x012792);
    RC_LABEL(0x01277E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kHaltsLeft));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012782, 0x012792);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpeed, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x012788, 0x012792);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kMoving);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kBraking);
    RC_LABEL(0x012792);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kTurretDir));
    RC_JSR_L(0x01279C, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kTurretDir));
    RC_JSR_L(0x0127A6, rc_turn_step_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretDir, CPU.d[1]);
    picture_step(true);
    RC_BRA_FWD(0x0127D8, 0x0128F4);

    // Halted: the countdown to the next volley.
    RC_LABEL(0x012824);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kFireCount, 1);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x012828, 0x0128F4);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, RB(CPU.a[5] + kFireReload));
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x012838, 0x0128D2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kVolleysLeft));
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[5] + kVolleysReload));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x012844, 0x012870);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAimStep));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 4)); move_l_m(CPU.a[5] + kMuzzle1, RL(TWIN_MUZZLES_1 + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 4)); move_l_m(CPU.a[5] + kMuzzle2, RL(TWIN_MUZZLES_2 + rc_sx_w(CPU.d[1])));
    burst_direction();
    RC_LABEL(0x012870);
    first_muzzle();
    muzzle_point(kMuzzle1);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kDashBullet);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x012890, rc_bullet_fire);
    muzzle_point(kMuzzle2);
    RC_JSR_L(0x0128A4, rc_bullet_fire);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kVolleysLeft, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0128A8, 0x0128D2);
    // Drawn one speed-10 move back; the speed and direction stay until the burst ends.
    recoil_motion();
    RC_JSR_L(0x0128C6, rc_obj_move);
    RC_JSR_L(0x0128CC, rc_staging_b_add_obj);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, CPU.d[4]);
    RC_BRA_BODY(0x0128D0, 0x0128FA, twin_gun_shadow);
    RC_LABEL(0x0128D2);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kVolleysLeft, RB(CPU.a[5] + kVolleysReload));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kMoving, RB(CPU.a[5] + kMovingReload));
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSpeed);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kHaltsLeft, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_JSR_L(0x0128F0, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);
    RC_LABEL(0x0128F4);
    RC_JSR_L(0x0128FA, rc_staging_b_add_obj);
    RC_TAIL_CALL(twin_gun_shadow);
}

// Type 16's init: the part, 48 passes to the first volley, no burst, the volleys by
// level, the picture's direction toward the target player from where the cell's last
// user left it (0x20 with no player), then the path's start, whose RTS ends the init.
//   LEA (PATH_TWIN_TEMPLATE)(PC),A0 ; MOVEA.L A6,A1 ; JSR (rc_part_setup).L ;
//   MOVE.L #$00003030,22(A5) ; CLR.W 26(A5) ; JSR (rc_players_max_w32_34).L ;
//   (the volleys) ; MOVEQ #$20,D1 ; JSR (rc_dir_to_player_64).L ; MOVE.B D1,35(A5) ;
//   JMP (rc_motion_path_start).L
RC_ROUTINE(0x012920, rc_path_twin_gun_vehicle_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, PATH_TWIN_TEMPLATE);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);
    RC_JSR_L(0x01292C, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + kInView, 0x00003030);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBurstOn);
    RC_JSR_L(0x01293E, rc_players_max_w32_34);
    volleys_by_level();
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x20);
    RC_JSR_L(0x012958, rc_dir_to_player_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretDir, CPU.d[1]);
    RC_JMP_TAIL(rc_motion_path_start);
}

// Type 16's update: the script's step and the view rule every pass; unfrozen, the
// picture turns between bursts, and the countdown gives a burst's first volley 48 passes
// after the last one, its others 4 apart (a due one under the bullet hold waits 4 more).
// The push-back restores the script's speed, direction and position.
//   MOVE.B 1(A6),D4 ; BPL.S ; JMP (rc_obj_explode_step).L ; JSR (rc_motion_script_run).L ;
//   JSR (rc_ground_window_test).L ; BCC.S inside ; TST.W 22(A5) ; BEQ.S hits ;
//   JMP (rc_obj_task_end).L ; inside: MOVE.W #1,22(A5) ; hits: (as type 15's, to the
//   colour store) ; TST.W (w_motion_freeze).L ; BNE.W draw ; TST.W 26(A5) ; BNE.S count ;
//   MOVE.B 35(A5),D1 ; JSR (rc_dir_to_player_64).L ; BCS.S picture ; MOVE.B 35(A5),D0 ;
//   JSR (rc_turn_step_64).L ; MOVE.B D1,35(A5) ; picture: (the picture, not rounded) ;
//   count: SUBQ.B #1,24(A5) ; BNE.W draw ; MOVE.B #4,24(A5) ; TST.W (w_bullet_hold).L ;
//   BNE.W draw ; TST.W 26(A5) ; BNE.S volley ; MOVE.W #1,26(A5) ; MOVE.W 28(A6),D1 ;
//   LEA (TWIN_MUZZLES_1)(PC),A0 ; MOVE.L 0(A0,D1.W),38(A5) ; LEA (TWIN_MUZZLES_2)(PC),A0 ;
//   MOVE.L 0(A0,D1.W),42(A5) ; (the burst's direction) ; volley: (the first muzzle) ;
//   MOVEQ #5,D0 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire).L ; (the second muzzle) ;
//   JSR (rc_bullet_fire).L ; SUBQ.B #1,30(A5) ; BEQ.S last ; MOVE.W 26(A6),D5 ;
//   (the push-back's motion) ; JSR (rc_obj_move).L ; JSR (rc_staging_b_add_obj).L ;
//   MOVE.W D5,26(A6) ; MOVE.L D4,6(A6) ; BRA.W shadow ; last: MOVE.B 25(A5),24(A5) ;
//   MOVE.B 31(A5),30(A5) ; CLR.W 26(A5) ; draw: JSR (rc_staging_b_add_obj).L ;
//   BRA.W shadow
RC_ROUTINE(0x01297E, rc_path_twin_gun_vehicle_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kExploding));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x012982, 0x01298A);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x01298A);
    RC_JSR_L(0x012990, rc_motion_script_run);
    RC_JSR_L(0x012996, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x012996, 0x0129A4);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kInView));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01299C, 0x0129AA);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x0129A4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kInView, 1);
    RC_LABEL(0x0129AA);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6] + PartRecord::status));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0129AE, 0x0129D6);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6] + PartRecord::status, ~kHitBits & 0xFF);
    RC_JSR_L(0x0129BA, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kHitColourXor);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PartRecord::hit_points));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0129C2, 0x0129D8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPoints);
    RC_JSR_L(0x0129CC, rc_kill_award_chain);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kExplodeDelay);
    RC_CYC(vxm_t_jmp(EA_ABSL));
    RC_TAIL_CALL(vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x0129D6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormalColour);
    RC_LABEL(0x0129D8);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PartRecord::attr, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0129E2, 0x012B00);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kBurstOn));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0129EA, 0x012A2E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kTurretDir));
    RC_JSR_L(0x0129F2, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0129F2, 0x012A02);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kTurretDir));
    RC_JSR_L(0x0129FE, rc_turn_step_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTurretDir, CPU.d[1]);
    RC_LABEL(0x012A02);
    picture_step(false);

    RC_LABEL(0x012A2E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kFireCount, 1);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x012A32, 0x012B00);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, kVolleyGap);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x012A42, 0x012B00);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kBurstOn));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x012A4A, 0x012A84);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBurstOn, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAimStep));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TWIN_MUZZLES_1);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); move_l_m(CPU.a[5] + kMuzzle1, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TWIN_MUZZLES_2);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); move_l_m(CPU.a[5] + kMuzzle2, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));
    burst_direction();
    RC_LABEL(0x012A84);
    first_muzzle();
    muzzle_point(kMuzzle1);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPathBullet);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x012AA4, rc_bullet_fire);
    muzzle_point(kMuzzle2);
    RC_JSR_L(0x012AB8, rc_bullet_fire);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kVolleysLeft, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x012ABC, 0x012AF0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + kSpeed));
    recoil_motion();
    RC_JSR_L(0x012ADE, rc_obj_move);
    RC_JSR_L(0x012AE4, rc_staging_b_add_obj);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kSpeed, CPU.d[5]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + PartRecord::x, CPU.d[4]);
    RC_BRA_BODY(0x012AEC, 0x0128FA, twin_gun_shadow);
    RC_LABEL(0x012AF0);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kFireCount, RB(CPU.a[5] + kFireReload));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kVolleysLeft, RB(CPU.a[5] + kVolleysReload));
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kBurstOn);
    RC_LABEL(0x012B00);
    RC_JSR_L(0x012B06, rc_staging_b_add_obj);
    RC_BRA_BODY(0x012B06, 0x0128FA, twin_gun_shadow);
}
