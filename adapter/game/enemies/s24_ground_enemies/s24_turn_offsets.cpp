// The enemy library's start and stop shake: when a watched part changes between moving
// (direction below 64) and standing, two signed counters in TaskRecord +28/+29 are
// loaded with 6 and 9 frames; while they run back to 0 they give one-pixel offsets, the
// second one only for its last six frames, and a moving part's parts jiggle on two
// frames in eight once the second counter is idle.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kDir = 27;                       // SpriteHead: the part's direction
constexpr uint32_t kOldDir = 27;                    // TaskRecord: the direction seen last time
constexpr uint32_t kCounterX = 28, kCounterY = 29;  // TaskRecord: the signed counters
constexpr uint32_t kStandMask = 0xC0;
constexpr uint32_t kPixel = 0x0040, kMinusPixel = 0xFFC0;

}  // namespace

// Loads the counters when A6's direction changes between moving and standing: (-6, -9)
// when it stops after directions 32-63 or starts in directions 0-31, (+6, +9) the other
// way round; then the direction is kept for next time. D0, D1 changed.
//   MOVE.B 27(A6),D0 ; ANDI.B #$C0,D0 ; MOVE.B 27(A5),D1 ; ANDI.B #$C0,D1 ; CMP.B D1,D0 ;
//   BEQ.S keep ; TST.B D0 ; BEQ.S moving ; BTST #5,27(A5) ; BNE.S minus ; BRA.S plus ;
//   moving: BTST #5,27(A6) ; BEQ.S minus ;
//   plus: MOVE.B #6,28(A5) ; MOVE.B #9,29(A5) ; BRA.S keep ;
//   minus: MOVE.B #-6,28(A5) ; MOVE.B #-9,29(A5) ; keep: MOVE.B 27(A6),27(A5) ; RTS
RC_ROUTINE(0x01639A, rc_turn_counters_set) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, kStandMask);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kOldDir));
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, kStandMask);
    RC_CYC(vxm_t_cmp(EA_DN, 1)); cmp_b(CPU.d[0], CPU.d[1]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0163AC, 0x0163DE);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0163B0, 0x0163BC);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + kOldDir), 5);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0163B8, 0x0163D2);
    RC_BRA_FWD(0x0163BA, 0x0163C4);
    RC_LABEL(0x0163BC);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kDir), 5);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0163C2, 0x0163D2);
    RC_LABEL(0x0163C4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kCounterX, 6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kCounterY, 9);
    RC_BRA_FWD(0x0163D0, 0x0163DE);
    RC_LABEL(0x0163D2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kCounterX, 0xFA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kCounterY, 0xF7);
    RC_LABEL(0x0163DE);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[5] + kOldDir, RB(CPU.a[6] + kDir));
    RC_RTS();
}

// One frame of the counters. D3/D4: the x offsets for position longs (0xFFC0 or 0x0040
// in the high word, 0 below) of counter +28 while it runs and of counter +29 on its last
// six frames; D5.w/D6.w: 0x0040 on frames 0-1 and 5-6 of eight while A6 moves, nothing
// is frozen and counter +29 is idle. The counters run on while frozen or standing.
// D0 changed.
//   MOVEQ #0,D5 ; MOVEQ #0,D6 ; TST.W (w_motion_freeze).L ; BNE.S counters ;
//   CMPI.B #$40,27(A6) ; BCC.S counters ; TST.B 29(A5) ; BNE.S counters ;
//   MOVE.W (w_frame_count).L,D0 ; ANDI.W #6,D0 ; BNE.S ; MOVEQ #$40,D5 ;
//   MOVE.W (w_frame_count).L,D0 ; ADDQ.W #3,D0 ; ANDI.W #6,D0 ; BNE.S ; MOVEQ #$40,D6 ;
//   counters: MOVEQ #0,D3 ; MOVEQ #0,D4 ; TST.B 28(A5) ; BEQ.S y ; BPL.S xpos ;
//   ADDQ.B #1,28(A5) ; MOVE.W #$FFC0,D3 ; BRA.S y ; xpos: SUBQ.B #1,28(A5) ;
//   MOVE.W #$0040,D3 ; y: TST.B 29(A5) ; BEQ.S done ; BPL.S ypos ; ADDQ.B #1,29(A5) ;
//   CMPI.B #-6,29(A5) ; BLE.S done ; MOVE.W #$FFC0,D4 ; BRA.S done ;
//   ypos: SUBQ.B #1,29(A5) ; CMPI.B #6,29(A5) ; BGE.S done ; MOVE.W #$0040,D4 ;
//   done: SWAP D3 ; SWAP D4 ; RTS
RC_ROUTINE(0x0163F0, rc_turn_offsets_step) {
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0163FA, 0x016428);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kDir), 0x40);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x016402, 0x016428);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kCounterY));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016408, 0x016428);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 6);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016414, 0x016418);
    RC_CYC(VXM_T_MOVEQ); moveq(5, kPixel);
    RC_LABEL(0x016418);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 3);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 6);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x016424, 0x016428);
    RC_CYC(VXM_T_MOVEQ); moveq(6, kPixel);
    RC_LABEL(0x016428);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kCounterX));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x016430, 0x016446);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x016432, 0x01643E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kCounterX, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kMinusPixel);
    RC_BRA_FWD(0x01643C, 0x016446);
    RC_LABEL(0x01643E);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kCounterX, 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kPixel);
    RC_LABEL(0x016446);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kCounterY));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01644A, 0x016470);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x01644C, 0x016460);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kCounterY, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kCounterY), 0xFA);
    RC_BCC_FWD(vxm_cond(CC_LE), 0x016458, 0x016470);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, kMinusPixel);
    RC_BRA_FWD(0x01645E, 0x016470);
    RC_LABEL(0x016460);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kCounterY, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[5] + kCounterY), 6);
    RC_BCC_FWD(vxm_cond(CC_GE), 0x01646A, 0x016470);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, kPixel);
    RC_LABEL(0x016470);
    RC_CYC(VXM_T_SWAP); swap(3);
    RC_CYC(VXM_T_SWAP); swap(4);
    RC_RTS();
}
