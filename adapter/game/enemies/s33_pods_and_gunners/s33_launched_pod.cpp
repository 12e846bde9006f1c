// The launched pod: the twin launcher's pod once its bay lets it go, a task of its own
// started with the launcher's block (position, frame offset, speed, the launcher's part
// 0). It first flies on along +x, faster every frame, until x reaches 0x5780; then it
// stops, turns to direction 32 and speeds up again, firing at the nearest player every
// 16 frames while it is far enough from him and inside the x window. It explodes when
// it is shot down (BCD 0x21) or, without a score, when its launcher is destroyed while
// it still looks at it, and it is released once x falls below -0xC00.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// PartRecord.
constexpr uint32_t kMode = 1, kColour = 2, kCode = 4, kPos = 6, kX = 6, kDelay = 16, kScrollWord = 18,
                   kHitPoints = 24, kSpeed = 26, kSpeedDir = 26;
// TaskRecord: the block from +16, then the pod's own fields.
constexpr uint32_t kStart = 16, kReleaseFrame = 20, kLaunchSpeed = 22, kFrameOff = 24, kLauncherIn = 24,
                   kLauncher = 26, kUnlinked = 30, kPhase = 56, kPhaseByte = 57;
constexpr uint32_t kLaunchBit = 0;              // of +57

constexpr uint32_t kHitMarks = 0x1C, kHitClear = 0xE3, kColourNormal = 0x21, kColourFlash = 0x33;
constexpr uint32_t kBcd = 0x21;
constexpr uint32_t kLeftEdge = 0xF400, kLaunchEnd = 0x5780, kLaunchGrowth = 4, kFlightSpeedDir = 32;
constexpr uint32_t kLaunchCode = 0x66DA, kFlightCode = 0x66E3, kFrames = 9;
constexpr uint32_t kNear = 0x800, kShotEvery = 15, kShot = 0xFFFE0000, kMuzzle = 0x06000000, kTopSpeed = 21;
constexpr uint32_t kExplodeScroll = 4;

// ADDQ.W #3,24(A5) ; CMPI.W #9,24(A5) ; BNE.S draw ; CLR.W 24(A5): the next of three
// frames. False when the BNE.S to the drawing is taken.
bool next_frame() {
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kFrameOff, 3);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kFrameOff), kFrames);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) return false;
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kFrameOff);
    return true;
}

// MOVE.W 24(A5),D0 ; ADDI.W #base,D0 ; MOVE.W D0,4(A6).
void frame_code(uint32_t base) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kFrameOff));
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, base);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, CPU.d[0]);
}

}  // namespace

// Init: the part from the launcher's pod entry, at the block's position; the launcher's
// address moved up to +26, the frame offset to +24; the launch phase on.
//   02BDBE LEA $02B336(PC),A0 ; 02BDC2 JSR (rc_part_setup).L ; MOVE.L 16(A5),6(A6) ;
//   MOVE.L 24(A5),26(A5) ; MOVE.W 20(A5),24(A5) ; CLR.W 30(A5) ; MOVE.W #1,56(A5) ; 02BDE4 RTS
RC_ROUTINE(0x02BDBE, rc_launched_pod_init) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, TWIN_LAUNCHER_POD_PART);
    RC_JSR_L(0x02BDC8, rc_part_setup);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPos, RL(CPU.a[5] + kStart));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[5] + kLauncher, RL(CPU.a[5] + kLauncherIn));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[5] + kFrameOff, RW(CPU.a[5] + kReleaseFrame));
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kUnlinked);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kPhase, 1);
    RC_RTS();
}

// Update: see the file's head. The launcher is read through the bus whatever +26 holds;
// once its part 0 is no longer active the pod stops looking at it.
//   02BDE8 MOVE.B 1(A6),D4 ; BPL.S live ; JMP (rc_obj_explode_step).L ;
//   02BDF4 live: CMPI.W #$F400,6(A6) ; BGE.S link ; JMP (rc_048b0c).L ;
//   02BE02 link: TST.W 30(A5) ; BNE.S hits ; MOVEA.L 26(A5),A1 ; BTST #7,(A1) ; BNE.S linked ;
//   MOVE.W #1,30(A5) ; 02BE18 linked: BTST #7,1(A1) ; BEQ.S hits ; TST.W (w_bullet_cancel_obj).L ;
//   02BE26 BMI.W explode ; MOVEQ #0,D0 ; 02BE2C JSR (rc_pool_a9f6_spawn).L ; 02BE32 BRA.W explode ;
//   02BE36 hits: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S nohit ; ANDI.B #$E3,(A6) ;
//   02BE40 JSR (rc_kill_award).L ; EORI.B #$33,2(A6) ; TST.W 24(A6) ; BPL.S frozen ; MOVEQ #$21,D0 ;
//   02BE54 JSR (rc_kill_award_chain).L ; 02BE5A BRA.W explode ; 02BE5E nohit: MOVE.B #$21,2(A6) ;
//   02BE64 frozen: TST.W (w_motion_freeze).L ; BNE.W code ; BTST #0,57(A5) ; BEQ.S flight ;
//   MOVE.W 22(A5),D0 ; ADD.W D0,6(A6) ; CMPI.W #$5780,6(A6) ; BLT.S grow ; CLR.B 57(A5) ;
//   CLR.W 22(A5) ; MOVE.W #32,26(A6) ; 02BE94 BRA.W draw ; 02BE98 grow: ADDQ.W #4,22(A5) ;
//   MOVE.W 24(A5),D0 ; ADDI.W #$66DA,D0 ; MOVE.W D0,4(A6) ; ADDQ.W #3,24(A5) ; CMPI.W #9,24(A5) ;
//   BNE.S draw ; CLR.W 24(A5) ; BRA.S draw ;
//   02BEBA flight: JSR (rc_obj_move).L ; 02BEC0 JSR (rc_dist_to_nearest_player).L ;
//   CMPI.W #$800,D0 ; BLE.S speed ; 02BECC JSR (rc_window_test_x_wide).L ; BCS.S speed ;
//   MOVEQ #15,D0 ; AND.W (w_frame_count).L,D0 ; BNE.S speed ; 02BEDE JSR (rc_dir_to_player_64).L ;
//   BCS.S speed ; MOVE.L #$FFFE0000,D0 ; MOVE.L 6(A6),D2 ; SUBI.L #$06000000,D2 ; MOVEQ #0,D3 ;
//   02BEF8 JSR (rc_bullet_fire).L ; 02BEFE speed: BTST #0,(w_frame_count+1).L ; BNE.S code ;
//   CMPI.B #21,26(A6) ; BEQ.S code ; ADDQ.B #1,26(A6) ;
//   02BF14 code: MOVE.W 24(A5),D0 ; ADDI.W #$66E3,D0 ; MOVE.W D0,4(A6) ; ADDQ.W #3,24(A5) ;
//   CMPI.W #9,24(A5) ; BNE.S draw ; CLR.W 24(A5) ; 02BF30 draw: JMP (rc_staging_b_add_obj).L ;
//   02BF36 explode: CLR.W 16(A6) ; MOVE.W #4,18(A6) ; JMP (rc_obj_explode_begin_keep).L
RC_ROUTINE(0x02BDE8, rc_launched_pod_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kMode));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02BDEC, 0x02BDF4);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x02BDF4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), kLeftEdge);
    RC_BCC_FWD(vxm_cond(CC_GE), 0x02BDFA, 0x02BE02);
    RC_JMP_TAIL(rc_obj_task_end);

    // The launcher, while linked: destroyed, it takes the pod with it.
    RC_LABEL(0x02BE02);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kUnlinked));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02BE06, 0x02BE36);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(1, RL(CPU.a[5] + kLauncher));
    RC_CYC(vxm_t_btst_mem(EA_IND, true));
    RC_BCC_FWD(btst_b(RB(CPU.a[1]), 7), 0x02BE10, 0x02BE18);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kUnlinked, 1);
    RC_LABEL(0x02BE18);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[1] + kMode), 7), 0x02BE1E, 0x02BE36);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_cancel_obj));
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02BE26, 0x02BF36);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_JSR_L(0x02BE32, rc_pool_a9f6_spawn);
    RC_BRA_FWD(0x02BE32, 0x02BF36);

    // Hits.
    RC_LABEL(0x02BE36);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitMarks);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02BE3A, 0x02BE5E);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], kHitClear);
    RC_JSR_L(0x02BE46, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kColourFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02BE50, 0x02BE64);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kBcd);
    RC_JSR_L(0x02BE5A, rc_kill_award_chain);
    RC_BRA_FWD(0x02BE5A, 0x02BF36);
    RC_LABEL(0x02BE5E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kColourNormal);

    // Frozen: no move and no shot, but the frames step on.
    RC_LABEL(0x02BE64);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02BE6A, 0x02BF14);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));
    RC_BCC_FWD(!btst_b(RB(CPU.a[5] + kPhaseByte), kLaunchBit), 0x02BE74, 0x02BEBA);

    // The launch phase: on along +x, four faster each frame, until x reaches 0x5780.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + kLaunchSpeed));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[0]);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kX), kLaunchEnd);
    RC_BCC_FWD(vxm_cond(CC_LT), 0x02BE84, 0x02BE98);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kPhaseByte);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kLaunchSpeed);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSpeedDir, kFlightSpeedDir);
    RC_BRA_FWD(0x02BE94, 0x02BF30);
    RC_LABEL(0x02BE98);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + kLaunchSpeed, kLaunchGrowth);
    frame_code(kLaunchCode);
    if (next_frame()) RC_BRA_FWD(0x02BEB8, 0x02BF30);
    goto L_0x02BF30;                                                    // 02BEB2 BNE.S draw

    // Free flight, with a shot every 16 frames from far enough and inside the window.
    RC_LABEL(0x02BEBA);
    RC_JSR_L(0x02BEC0, rc_obj_move);
    RC_JSR_L(0x02BEC6, rc_dist_to_nearest_player);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kNear);
    RC_BCC_FWD(vxm_cond(CC_LE), 0x02BECA, 0x02BEFE);
    RC_JSR_L(0x02BED2, rc_window_test_x_wide);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02BED2, 0x02BEFE);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kShotEvery);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02BEDC, 0x02BEFE);
    RC_JSR_L(0x02BEE4, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02BEE4, 0x02BEFE);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kShot);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kMuzzle);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_JSR_L(0x02BEFE, rc_bullet_fire);
    RC_LABEL(0x02BEFE);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));
    RC_BCC_FWD(btst_b(RB(w_frame_count + 1), 0), 0x02BF06, 0x02BF14);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSpeed), kTopSpeed);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02BF0E, 0x02BF14);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);

    RC_LABEL(0x02BF14);
    frame_code(kFlightCode);
    (void)next_frame();
    RC_LABEL(0x02BF30);
    RC_JMP_TAIL(rc_staging_b_add_obj);

    // The explosion keeps the part's +26 (its drift) and takes the scroll word 4.
    RC_LABEL(0x02BF36);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kDelay);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollWord, kExplodeScroll);
    RC_JMP_TAIL(rc_obj_explode_begin_keep);
}
