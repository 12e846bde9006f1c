// Three types of the tenth enemy group that a spawner sets down with a block:
//
// - the exploding wreck: ten parts laid out around the spawn position from one ROM list,
//   every one already exploding; the task ends on the first frame none of them shows;
// - the four-way burst pod: flies off at speed 16 with an x velocity that falls by 2 a
//   frame, fires eight bursts of four bullets at right angles that turn from burst to
//   burst, leaves past x = -0x400 and blows up by itself after 600 frames;
// - the dashing gunner: dashes and brakes, aims at the target player, fires four shots
//   with a jump back after each, turns away, pauses and dashes again; it leaves through
//   the ground window and blows up by itself after 480 frames.
//
// The burst pod and the gunner share their part template and their table of small
// frames. Frozen objects (w_motion_freeze) keep their animation and drawing; the
// gunner's life timer, window test and hits go on too.
#include "s08_part_cells.h"
#include "s17_explosion.h"
#include "s34_part_records.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// ROM data: the pod and the gunner share the four-way shooter's template and spin frames
// (the gunner's small frames).
constexpr uint32_t kWreckTemplate = WRECK_TEMPLATE, kWreckList = WRECK_LIST;
constexpr uint32_t kWreckParts = 9;             // part count less one: ten parts whatever A5+4 says
constexpr uint32_t kPodTemplate = SHOOTER_TEMPLATE;
constexpr uint32_t kSmallFrames = SHOOTER_PATTERN;
constexpr uint32_t kCruiseSets = DASHER_CRUISE_SETS, kLaunchSets = DASHER_LAUNCH_SETS;

// PartRecord.
constexpr uint32_t kMode = 1, kColour = 2, kAttrLo = 3, kCode = 4, kX = 6, kY = 8, kSize = 10,
                   kOffsets = 12, kDelay = 16, kHitPoints = 24, kSpeed = 26, kDir = 27, kFragAttr = 30;
// TaskRecord.
constexpr uint32_t kFragAttrSrc = 15, kStart = 16, kStartDir = 20, kStartCopy = 21;

// The burst pod's TaskRecord.
constexpr uint32_t kPodFrame = 22, kBursts = 24, kBurstTimer = 26, kBurstReload = 27, kPodLife = 28,
                   kBurstDir = 30, kVelocity = 32, kVelocityY = 34, kPodCopy = 38, kPodUnread56 = 56;
constexpr uint32_t kPodSpeed = 16, kPodBursts = 0x0810, kPodLifeFrames = 600, kPodTimers = 0x1003;
constexpr uint32_t kPodHitPointsLess = 0x100;
constexpr uint32_t kPodLeaveX = 0xFC00;         // -0x400
constexpr uint32_t kBurstBullet = 5, kBurstTurn = 2, kBurstQuarter = 16;
constexpr uint32_t kPodNormal = 0x36, kPodFlash = 0x24;   // 0x36 ^ 0x24 = 0x12

// The dashing gunner's TaskRecord.
constexpr uint32_t kFrameStep = 26, kCruiseLeft = 28, kAwayDir = 30, kDelayCount = 32, kShots = 34,
                   kGunLife = 36, kNoTarget = 38, kStateWord = 56, kState = 57;
constexpr uint32_t kBrakeBit = 3, kLaunchBit = 0, kCruiseBit = 1, kAimBit = 2, kFireBit = 4, kAwayBit = 5,
                   kPauseBit = 6, kTurnedBit = 7;   // of +57
constexpr uint32_t kDash = 0x09, kAim = 0x04, kFire = 0x10, kAway = 0x20, kPause = 0x40;
constexpr uint32_t kGunLifeFrames = 480, kSetBHitPoints = 128;
constexpr uint32_t kTurnBackX = 0x1E00, kCruiseSpeed = 8, kDashSpeed = 32;
constexpr uint32_t kGunShot = 0x00080005;       // type 5, speed offset 8
constexpr uint32_t kRecoilSpeed = 48;
constexpr uint32_t kGunNormal = 0x36, kGunFlash = 0x24;
constexpr uint32_t kSmallAttr = 0x30, kSmallSize = 0x0101, kSmallOffsets = 0xFE00FE00;

constexpr uint32_t kHitMarks = 0x1C, kHitClear = 0xE3;
constexpr uint32_t kBcd = 0x30;

// The gunner's small frame, written out where it is used (three places):
//   MOVE.B #$30,3(A6) ; MOVEQ #$0E,D0 ; AND.B 27(A6),D0 ; LEA $0299E4(PC),A0 ;
//   MOVE.W 0(A0,D0.W),4(A6) ; MOVE.W #$0101,10(A6) ; MOVE.L #$FE00FE00,12(A6)
void small_frame() {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAttrLo, kSmallAttr);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x0E);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(0, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kSmallFrames);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSize, kSmallSize);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, kSmallOffsets);
}

// The gunner's frame from the frame set that the pointer table `sets` names at the
// animation offset +26, by the direction's pair (directions past 33 take the second
// half of the colour block); the offset moves on by one pointer. Written out twice:
//   MOVE.W 26(A5),D0 ; LEA sets(PC),A1 ; MOVEA.L 0(A1,D0.W),A1 ; MOVEQ #$3E,D0 ;
//   AND.B 27(A6),D0 ; CMPI.B #32,D0 ; BLS.S +4 ; ADDQ.B #4,3(A6) ; LSL.W #2,D0 ;
//   ADDA.W D0,A1 ; MOVE.W (A1)+,4(A6) ; MOVE.W (A1)+,10(A6) ; MOVE.L (A1),12(A6) ;
//   ADDQ.W #4,26(A5)
void set_frame(uint32_t sets) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kFrameStep));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, sets);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(1, RL(CPU.a[1] + rc_sx_w(CPU.d[0])));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x3E);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(0, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 32);
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {
        RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kAttrLo, 4);
    }
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(1, 2)); move_w_m(CPU.a[6] + kCode, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(1, 2)); move_w_m(CPU.a[6] + kSize, v);
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, RL(CPU.a[1]));
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFrameStep, 4);
}

}  // namespace

// Wreck, init: the one template into parts 0-9, part 0 at the spawn position with the
// fragments' attribute byte from the task's word +14, then the rebuild from the list
// (positions, fragments, explosion starts). Part 0 leaves the view's scroll to the object
// task. A task given fewer than ten cells ends at once, before it writes one.
//   02918C MOVEQ #9,D7 ; MOVEQ #0,D0 ;
//   029190 LEA $02917A(PC),A0 ; BSR.W rc_part_init_indexed ; ADDQ.W #1,D0 ;
//   02919A DBRA D7,$029190 ;
//   02919E LEA $0291C8(PC),A4 ; MOVEQ #9,D6 ; MOVE.L 16(A5),6(A6) ; MOVE.B 15(A5),30(A6) ;
//   0291B0 BSR.W rc_parts_rebuild_from_list ; ANDI.B #$DF,1(A6) ; RTS
RC_ROUTINE(0x02918C, rc_exploding_wreck_init) {
    if (vxm_part_cells_short(kWreckParts)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kWreckParts);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_LABEL(0x029190);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kWreckTemplate);
    RC_BSR(0x029198, rc_part_init_indexed);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);
    RC_DBRA(7, 0x02919A, 0x029190);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(4, kWreckList);
    RC_CYC(VXM_T_MOVEQ); moveq(6, kWreckParts);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[5] + kStart));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFragAttr, RB(CPU.a[5] + kFragAttrSrc));
    RC_BSR(0x0291B4, rc_parts_rebuild_from_list);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kMode, 0xDF);
    RC_RTS();
}

// Wreck, update: the ten explosions until none shows.
//   029254 MOVEQ #9,D6 ; BRA.W $02C63A
RC_ROUTINE(0x029254, rc_exploding_wreck_update) {
    RC_CYC(VXM_T_MOVEQ); moveq(6, kWreckParts);
    RC_BRA_BODY(0x029256, 0x02C63A, rc_parts_explode_until_done);
}

// Burst pod, init: the template, the block's position and direction at speed 16 (the
// velocity kept in the task), eight bursts with the countdown 16 and reload 3, 600
// frames of life, 0x100 hit points less than the template's; the bursts start toward
// the target player, or toward 32 without one.
//   0294D4 LEA $029662(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L 16(A5),6(A6) ;
//   MOVE.B 20(A5),27(A6) ; MOVE.B 21(A5),38(A5) ; MOVE.B #16,26(A6) ; CLR.W 22(A5) ;
//   CLR.W 56(A5) ; MOVE.W #$0810,24(A5) ; MOVE.W #600,28(A5) ; MOVEQ #0,D0 ; MOVEQ #0,D1 ;
//   MOVE.B 26(A6),D0 ; MOVE.B 27(A6),D1 ; 029516 JSR (rc_velocity_64).L ;
//   MOVE.W D2,32(A5) ; MOVE.W D3,34(A5) ; MOVE.W #1,56(A5) ; SUBI.W #$100,24(A6) ;
//   MOVE.W #$1003,26(A5) ; MOVE.B #32,30(A5) ; 02953C JSR (rc_dir_to_player_64).L ;
//   029542 BCS.S $029548 ; MOVE.B D1,30(A5) ; 029548 RTS
RC_ROUTINE(0x0294D4, rc_burst_pod_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kPodTemplate);
    RC_JSR_L(0x0294DE, rc_part_setup);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[5] + kStart));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, RB(CPU.a[5] + kStartDir));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kPodCopy, RB(CPU.a[5] + kStartCopy));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, kPodSpeed);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPodFrame);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPodUnread56);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBursts, kPodBursts);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPodLife, kPodLifeFrames);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kSpeed));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_JSR_L(0x02951C, rc_velocity_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVelocity, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kVelocityY, CPU.d[3]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPodUnread56, 1);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kHitPoints, kPodHitPointsLess);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kBurstTimer, kPodTimers);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kBurstDir, 32);
    RC_JSR_L(0x029542, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x029542, 0x029548);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kBurstDir, CPU.d[1]);
    RC_LABEL(0x029548);
    RC_RTS();
}

// Burst pod, update: see the file's head. Frozen, it only animates and draws, also
// while it explodes. A kill scores BCD 0x30 through the plain award (no hit award, no
// chain); the life's end and the event flags' bit 7 explode it without a score.
//   029564 TST.W (w_motion_freeze).L ; BNE.W draw ; MOVE.B 1(A6),D4 ;
//   OR.B (w_event_flags).L,D4 ; BPL.S motion ; MOVE.B 1(A6),D4 ; BPL.W explode ;
//   JMP (rc_obj_explode_step).L ;
//   029588 motion: MOVE.L 32(A5),D0 ; ADD.L D0,6(A6) ; CMPI.W #$FC00,6(A6) ; BGE.S ok ;
//   JMP (rc_obj_task_end).L ;
//   02959E ok: SUBQ.W #1,28(A5) ; BEQ.S explode ; MOVEQ #$1C,D1 ; AND.B (A6),D1 ;
//   BNE.S hit ; MOVE.B #$36,2(A6) ; BRA.S drift ;
//   0295B2 hit: ANDI.B #$E3,(A6) ; EORI.B #$24,2(A6) ; TST.W 24(A6) ; BPL.S drift ;
//   MOVEQ #$30,D0 ; 0295C4 JSR (rc_score_award).L ; BRA.S explode ;
//   0295CC drift: SUBQ.W #2,32(A5) ; SUBQ.B #1,26(A5) ; BCC.S draw ; MOVE.B 27(A5),26(A5) ;
//   TST.B 24(A5) ; BEQ.S draw ; ADDQ.B #2,30(A5) ; ANDI.B #$3F,30(A5) ; MOVE.L 6(A6),D2 ;
//   MOVE.B 30(A5),D1 ; MOVEQ #5,D0 ; MOVEQ #0,D3 ; 0295F8 JSR (rc_bullet_fire_fast).L ;
//   MOVEQ #2,D7 ; 029600 ADDI.B #16,D1 ; ANDI.B #$3F,D1 ; 029608 JSR (rc_bullet_fire_fast).L ;
//   02960E DBRA D7,$029600 ; SUBQ.B #1,24(A5) ; BRA.S draw ;
//   029618 explode: CLR.W 16(A6) ; JMP ($053C60).L ;
//   029622 draw: MOVE.W 22(A5),D0 ; LEA $0299E4(PC),A0 ; MOVE.W 0(A0,D0.W),4(A6) ;
//   MOVEQ #3,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S add ; ADDQ.W #2,22(A5) ;
//   ANDI.W #$0F,22(A5) ; 029644 add: JSR (rc_staging_b_add_obj).L ; RTS
// The fire entries keep every register, so the burst's turns loop on D7.
RC_ROUTINE(0x029564, rc_burst_pod_update) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02956A, 0x029622);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kMode));
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 1)); or_b(4, RB(w_event_flags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x029578, 0x029588);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kMode));
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x02957E, 0x029618);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x029588);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + kVelocity));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kX, CPU.d[0]);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), kPodLeaveX);
    RC_BCC_FWD(vxm_cond(CC_GE), 0x029596, 0x02959E);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x02959E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kPodLife, 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0295A2, 0x029618);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0295A8, 0x0295B2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kPodNormal);
    RC_BRA_FWD(0x0295B0, 0x0295CC);
    RC_LABEL(0x0295B2);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitClear);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kPodFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0295C0, 0x0295CC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBcd);
    RC_JSR_L(0x0295CA, rc_score_award);
    RC_BRA_FWD(0x0295CA, 0x029618);
    RC_LABEL(0x0295CC);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kVelocity, 2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kBurstTimer, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0295D4, 0x029622);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kBurstTimer, RB(CPU.a[5] + kBurstReload));
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kBursts));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0295E0, 0x029622);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kBurstDir, kBurstTurn);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kBurstDir, 0x3F);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kBurstDir));
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBurstBullet);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x0295FE, rc_bullet_fire_fast);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);
    RC_LABEL(0x029600);
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, kBurstQuarter);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3F);
    RC_JSR_L(0x02960E, rc_bullet_fire_fast);
    RC_DBRA(7, 0x02960E, 0x029600);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kBursts, 1);
    RC_BRA_FWD(0x029616, 0x029622);
    RC_LABEL(0x029618);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDelay);
    RC_JMP_BODY(0x02961C, 0x053C60, vxm_parts_clear_then_begin_keep);
    RC_LABEL(0x029622);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kPodFrame));
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kSmallFrames);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x029638, 0x029644);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kPodFrame, 2);
    RC_CYC(vxm_t_andi(EA_D16, 2)); andi_w_m(CPU.a[5] + kPodFrame, 0x0F);
    RC_LABEL(0x029644);
    RC_JSR_L(0x02964A, rc_staging_b_add_obj);
    RC_RTS();
}

// Dashing gunner, init: the shared template, the block's position and direction, the
// first dash (braking with the launch animation), 480 frames of life; in bullet set B
// it takes 128 hit points whatever the template gives.
//   029680 LEA $029662(PC),A0 ; JSR (rc_part_setup).L ; MOVE.L 16(A5),6(A6) ;
//   MOVE.B 20(A5),27(A6) ; MOVE.W #9,56(A5) ; CLR.W 26(A5) ; MOVE.W #480,36(A5) ;
//   CLR.B 38(A5) ; TST.W (w_bullet_set).L ; 0296B0 BEQ.S $0296B8 ; MOVE.W #128,24(A6) ;
//   0296B8 RTS
RC_ROUTINE(0x029680, rc_dashing_gunner_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, kPodTemplate);
    RC_JSR_L(0x02968A, rc_part_setup);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[5] + kStart));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, RB(CPU.a[5] + kStartDir));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kStateWord, kDash);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrameStep);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGunLife, kGunLifeFrames);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kNoTarget);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0296B0, 0x0296B8);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHitPoints, kSetBHitPoints);
    RC_LABEL(0x0296B8);
    RC_RTS();
}

// Dashing gunner, update: see the file's head. The states are tested in a fixed order,
// each reading +57 again, so a state entered earlier in the pass takes its first step in
// the same frame. Frozen, it neither moves nor changes state.
//   0296BC MOVE.B 1(A6),D4 ; BPL.S live ; JMP (rc_obj_explode_step).L ;
//   0296C8 live: JSR (rc_obj_move).L ; SUBQ.W #1,36(A5) ; BEQ.W explode ;
//   0296D6 JSR (rc_ground_window_test).L ; BCC.S in ; JMP (rc_obj_task_end).L ;
//   0296E4 in: TST.B (w_event_flags).L ; BMI.W explode ; MOVEQ #$1C,D1 ; AND.B (A6),D1 ;
//   BNE.S hit ; MOVE.B #$36,2(A6) ; BRA.S states ;
//   0296FC hit: ANDI.B #$E3,(A6) ; EORI.B #$24,2(A6) ; TST.W 24(A6) ; BPL.S states ;
//   MOVEQ #$30,D0 ; 02970E JSR (rc_score_award).L ; BRA.W explode ;
//   029718 states: TST.W (w_motion_freeze).L ; BNE.W draw ;
//   029722 BTST #3,57(A5) ; BEQ.S launch ; BTST #7,57(A5) ; BNE.S slow ;
//   CMPI.W #$1E00,6(A6) ; BGE.S slow ; ADDI.B #32,27(A6) ; ANDI.B #$3F,27(A6) ;
//   ORI.B #$80,57(A5) ; 02974C slow: SUBQ.B #1,26(A6) ; CMPI.B #8,26(A6) ; BNE.S small ;
//   MOVE.B #$04,57(A5) ; BRA.S launch ; 029760 small: (small frame) ;
//   029784 launch: BTST #0,57(A5) ; BEQ.S cruise ; BTST #0,(w_frame_count+1).L ;
//   BNE.S cruise ; CMPI.W #12,26(A5) ; BNE.S lset ; ANDI.B #$FE,57(A5) ; ORI.B #$02,57(A5) ;
//   CLR.W 26(A5) ; MOVE.W #8,28(A5) ; BRA.S cruise ; 0297B6 lset: (set frame, $0299D8) ;
//   0297E6 cruise: BTST #1,57(A5) ; BEQ.S aim ; TST.W 28(A5) ; BNE.S crun ;
//   ANDI.B #$FD,57(A5) ; CLR.W 26(A5) ; BRA.S aim ; 029800 crun: BTST #0,(w_frame_count+1).L ;
//   BNE.S aim ; SUBQ.W #1,28(A5) ; CMPI.W #8,26(A5) ; BNE.S cset ; CLR.W 26(A5) ;
//   02981A cset: (set frame, $0299D0) ;
//   02984A aim: BTST #2,57(A5) ; BEQ.S fire ; MOVEQ #0,D6 ; MOVE.B 27(A6),D7 ;
//   029858 JSR (rc_home_to_player_64).L ; BCC.S seen ; MOVE.B #1,38(A5) ; BRA.S aimed ;
//   029868 seen: MOVEQ #1,D6 ; CMP.B D7,D1 ; BEQ.S aimed ; 02986E (small frame) ; BRA.S fire ;
//   029894 aimed: MOVE.B #$10,57(A5) ; MOVE.W #4,34(A5) ; MOVE.B #16,32(A5) ;
//   0298A6 fire: BTST #4,57(A5) ; BEQ.S turn ; TST.B 32(A5) ; BEQ.S fwait ;
//   SUBQ.B #1,32(A5) ; BRA.S turn ; 0298BA fwait: TST.W 34(A5) ; BEQ.S fdone ;
//   TST.B 38(A5) ; BNE.S noshot ; MOVEQ #7,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S turn ;
//   MOVE.L 6(A6),D2 ; MOVE.B 27(A6),D1 ; MOVE.L #$00080005,D0 ; MOVEQ #0,D3 ;
//   0298E0 JSR (rc_bullet_fire_fast).L ; ADDI.B #32,D1 ; ANDI.B #$3F,D1 ; MOVEQ #48,D0 ;
//   0298F0 JSR (rc_velocity_64).L ; ADD.W D2,6(A6) ; ADD.W D3,8(A6) ;
//   0298FE noshot: SUBQ.W #1,34(A5) ; BRA.S turn ;
//   029904 fdone: MOVE.B #$20,57(A5) ; JSR (rc_random_byte).L ; ADD.B 27(A6),D0 ;
//   ANDI.B #$3F,D0 ; MOVE.B D0,30(A5) ; MOVE.B #16,32(A5) ; CLR.B 38(A5) ;
//   029926 turn: BTST #5,57(A5) ; BEQ.S pause ; TST.B 32(A5) ; BEQ.S tstep ;
//   SUBQ.B #1,32(A5) ; BRA.S pause ; 02993A tstep: (small frame) ; MOVE.B 27(A6),D0 ;
//   MOVE.B 30(A5),D1 ; 029966 JSR (rc_turn_step_64).L ; MOVE.B D1,27(A6) ;
//   CMP.B 30(A5),D1 ; BNE.S pause ; MOVE.B #$40,57(A5) ; MOVE.B #16,32(A5) ;
//   029982 pause: BTST #6,57(A5) ; BEQ.S draw ; SUBQ.B #1,32(A5) ; BNE.S draw ;
//   MOVE.B #$09,57(A5) ; MOVE.B #32,26(A6) ; 02999C JSR (rc_random_tab64c).L ;
//   ADD.B D0,26(A6) ;
//   0299A6 draw: JMP (rc_staging_b_add_obj).L ;
//   0299AC explode: CLR.W 16(A6) ; JMP ($053C60).L
RC_ROUTINE(0x0296BC, rc_dashing_gunner_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kMode));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0296C0, 0x0296C8);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x0296C8);
    RC_JSR_L(0x0296CE, rc_obj_move);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kGunLife, 1);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0296D2, 0x0299AC);
    RC_JSR_L(0x0296DC, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0296DC, 0x0296E4);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x0296E4);
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x0296EA, 0x0299AC);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0296F2, 0x0296FC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kGunNormal);
    RC_BRA_FWD(0x0296FA, 0x029718);
    RC_LABEL(0x0296FC);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitClear);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kGunFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02970A, 0x029718);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBcd);
    RC_JSR_L(0x029714, rc_score_award);
    RC_BRA_FWD(0x029714, 0x0299AC);
    RC_LABEL(0x029718);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02971E, 0x0299A6);

    // Braking: one turn back per dash while x is below 0x1E00; at speed 8 the dash ends.
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kState), kBrakeBit), 0x029728, 0x029784);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(btst_b(RB(CPU.a[5] + kState), kTurnedBit), 0x029730, 0x02974C);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), kTurnBackX);
    RC_BCC_FWD(vxm_cond(CC_GE), 0x029738, 0x02974C);
    RC_CYC(vxm_t_addi(EA_D16, 1)); addi_b_m(CPU.a[6] + kDir, 32);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kDir, 0x3F);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kState, 0x80);
    RC_LABEL(0x02974C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpeed, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), kCruiseSpeed);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x029756, 0x029760);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kState, kAim);
    RC_BRA_FWD(0x02975E, 0x029784);
    RC_LABEL(0x029760);
    small_frame();                                                       // 029760-029783

    // Launch animation, on even frames: three frames, then the cruise animation.
    RC_LABEL(0x029784);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kState), kLaunchBit), 0x02978A, 0x0297E6);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));
    RC_BCC_FWD(btst_b(RB(w_frame_count + 1), 0), 0x029794, 0x0297E6);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFrameStep), 12);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02979C, 0x0297B6);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kState, 0xFE);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + kState, 0x02);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrameStep);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kCruiseLeft, 8);
    RC_BRA_FWD(0x0297B4, 0x0297E6);
    RC_LABEL(0x0297B6);
    set_frame(kLaunchSets);                                              // 0297B6-0297E5

    // Cruise animation: eight steps on even frames, two frames alternating.
    RC_LABEL(0x0297E6);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kState), kCruiseBit), 0x0297EC, 0x02984A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kCruiseLeft));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0297F2, 0x029800);
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[5] + kState, 0xFD);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrameStep);
    RC_BRA_FWD(0x0297FE, 0x02984A);
    RC_LABEL(0x029800);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));
    RC_BCC_FWD(btst_b(RB(w_frame_count + 1), 0), 0x029808, 0x02984A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kCruiseLeft, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFrameStep), 8);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x029814, 0x02981A);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrameStep);
    RC_LABEL(0x02981A);
    set_frame(kCruiseSets);                                              // 02981A-029849

    // Aiming: a step a frame toward the target player until the direction holds.
    RC_LABEL(0x02984A);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kState), kAimBit), 0x029850, 0x0298A6);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(7, RB(CPU.a[6] + kDir));
    RC_JSR_L(0x02985E, rc_home_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02985E, 0x029868);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kNoTarget, 1);
    RC_BRA_FWD(0x029866, 0x029894);
    RC_LABEL(0x029868);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 1);
    RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[1], CPU.d[7]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02986C, 0x029894);
    small_frame();                                                       // 02986E-029891
    RC_BRA_FWD(0x029892, 0x0298A6);
    RC_LABEL(0x029894);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kState, kFire);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kShots, 4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kDelayCount, 16);

    // Firing: the delay, then four shots on frames 8n, each with one step of speed 48
    // backwards; without a target the four shots pass one a frame unfired.
    RC_LABEL(0x0298A6);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kState), kFireBit), 0x0298AC, 0x029926);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDelayCount));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0298B2, 0x0298BA);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kDelayCount, 1);
    RC_BRA_FWD(0x0298B8, 0x029926);
    RC_LABEL(0x0298BA);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kShots));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0298BE, 0x029904);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kNoTarget));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0298C4, 0x0298FE);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0298CE, 0x029926);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kX));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kGunShot);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x0298E6, rc_bullet_fire_fast);
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 32);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x3F);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kRecoilSpeed);
    RC_JSR_L(0x0298F6, rc_velocity_64);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[3]);
    RC_LABEL(0x0298FE);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kShots, 1);
    RC_BRA_FWD(0x029902, 0x029926);
    RC_LABEL(0x029904);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kState, kAway);
    RC_JSR_L(0x029910, rc_random_byte);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(0, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x3F);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kAwayDir, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kDelayCount, 16);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kNoTarget);

    // Turning away: the delay, then a step a frame toward the random target direction.
    RC_LABEL(0x029926);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kState), kAwayBit), 0x02992C, 0x029982);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kDelayCount));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x029932, 0x02993A);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kDelayCount, 1);
    RC_BRA_FWD(0x029938, 0x029982);
    RC_LABEL(0x02993A);
    small_frame();                                                       // 02993A-02995D
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kAwayDir));
    RC_JSR_L(0x02996C, rc_turn_step_64);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[5] + kAwayDir));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x029974, 0x029982);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kState, kPause);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kDelayCount, 16);

    // Pausing: 16 frames, then a new dash at 32 plus a random amount.
    RC_LABEL(0x029982);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kState), kPauseBit), 0x029988, 0x0299A6);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kDelayCount, 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02998E, 0x0299A6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kState, kDash);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, kDashSpeed);
    RC_JSR_L(0x0299A2, rc_random_tab64c);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kSpeed, CPU.d[0]);
    RC_LABEL(0x0299A6);
    RC_JMP_TAIL(rc_staging_b_add_obj);
    RC_LABEL(0x0299AC);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDelay);
    RC_JMP_BODY(0x0299B0, 0x053C60, vxm_parts_clear_then_begin_keep);
}
