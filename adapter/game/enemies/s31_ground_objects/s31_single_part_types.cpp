// Three one-part types of the eighth enemy group: an object set down at one fixed spot
// that does nothing afterwards (what it is in play is all in its template), a drifting
// animation that runs its codes once and ends, and an object that flies straight on,
// gaining speed every second frame, and drops an item or a bonus when shot down.
//
// Each init loads its template's address with an absolute LEA: the template follows the
// init's RTS directly, so the init's code ends exactly where the template begins.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlags = 1, kColour = 2, kCode = 4, kPosition = 6;
constexpr uint32_t kScrollIndex = 18;   // word +18: byte +19 picks the explosion's scroll word
constexpr uint32_t kHitPoints = 24, kSpeed = 26;
constexpr uint32_t kStart = 16;         // TaskRecord long +16: the block's start position
constexpr uint32_t kStartMotion = 20;   // TaskRecord word +20: speed, direction

constexpr uint32_t kFixedTemplate = 0x02547E;
constexpr uint32_t kFixedPosition = 0x38001E00;   // x 0x3800, y 0x1E00

constexpr uint32_t kDriftTemplate = 0x025D08;
constexpr uint16_t kDriftLastCode = 0x8EBB;       // reaching it ends the animation

constexpr uint32_t kRacerTemplate = 0x02634A;
constexpr uint8_t kRacerNormal = 0x2C, kRacerFlash = 0x3E;
constexpr uint8_t kRacerBlast = 0x41;             // explosion kind 1, following the layer scroll
constexpr uint16_t kRacerScroll = 4;              // the layer-1 x scroll word
constexpr uint32_t kRacerKill = 1;                // BCD
constexpr uint32_t kRacerItem = 4, kRacerBonus = 3;

}  // namespace

// Fixed object, init: the template, then the one spot every instance takes.
//   LEA ($02547E).L,A0 ; JSR (rc_part_setup).L ; MOVE.L #$38001E00,6(A6) ; RTS
RC_ROUTINE(0x025468, rc_fixed_object_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kFixedTemplate);
    RC_JSR_L(0x025474, rc_part_setup);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, kFixedPosition);
    RC_RTS();
}

// Fixed object, update: nothing; the object task's view compensation is all that moves it.
//   RTS
RC_ROUTINE(0x02549A, rc_fixed_object_update) {
    RC_RTS();
}

// Drifting animation, init: the template, then the start position and the speed and
// direction word its starter put into the block.
//   LEA ($025D08).L,A0 ; JSR (rc_part_setup).L ; MOVE.L 16(A5),6(A6) ;
//   MOVE.W 20(A5),26(A6) ; RTS
RC_ROUTINE(0x025CEE, rc_drifting_animation_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kDriftTemplate);
    RC_JSR_L(0x025CFA, rc_part_setup);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, RL(CPU.a[5] + kStart));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + kSpeed, RW(CPU.a[5] + kStartMotion));
    RC_RTS();
}

// Drifting animation, update: move, step the code on even frames, end undrawn on the
// last code, else draw into staging list B.
//   JSR (rc_obj_move).L ; BTST #0,(w_frame_count+1).L ; BNE.S draw ; ADDQ.W #1,4(A6) ;
//   CMPI.W #$8EBB,4(A6) ; BNE.S draw ; JMP (rc_obj_task_end).L ;
//   draw: JMP (rc_staging_b_add_obj).L
RC_ROUTINE(0x025D18, rc_drifting_animation_update) {
    RC_JSR_L(0x025D1E, rc_obj_move);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025D26, 0x025D3A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCode, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), kDriftLastCode);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x025D32, 0x025D3A);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x025D3A);
    RC_JMP_TAIL(rc_staging_b_add_obj);
}

// Accelerating object, init: one part from the template (its speed and heading with it),
// placed where the block says.
//   LEA ($02634A).L,A0 ; MOVEQ #0,D7 ; JSR (rc_part_setup_n).L ; MOVE.L 16(A5),6(A6) ; RTS
RC_ROUTINE(0x026334, rc_accelerating_object_init) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kRacerTemplate);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);
    RC_JSR_L(0x026342, rc_part_setup_n);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kPosition, RL(CPU.a[5] + kStart));
    RC_RTS();
}

// Accelerating object, update. Exploding: the explosion step. Outside the ground window:
// the task ends, no award. Hit: the hit award and the flash; below zero hit points the
// chain award, one drop chosen by the sign of one random byte (an item of pool 0x10A9F6
// or a bonus), and the explosion where it stands. Otherwise the normal colour; then the
// move and, unfrozen on even frames, one more unit of speed (8 bits, wrapping).
//   MOVE.B 1(A6),D4 ; BPL.S live ; JMP (rc_obj_explode_step).L ;
//   live: JSR (rc_ground_window_test).L ; BCC.S in ; JMP (rc_obj_task_end).L ;
//   in: MOVEQ #$1C,D1 ; AND.B (A6),D1 ; BEQ.S nohit ; ANDI.B #$E3,(A6) ;
//   JSR (rc_kill_award).L ; EORI.B #$3E,2(A6) ; TST.W 24(A6) ; BPL.S move ;
//   MOVEQ #1,D0 ; JSR (rc_kill_award_chain).L ; JSR (rc_random_byte).L ; BPL.S bonus ;
//   MOVEQ #4,D0 ; JSR (rc_pool_a9f6_spawn).L ; BRA.S boom ;
//   bonus: MOVEQ #3,D0 ; JSR (rc_bonus_spawn).L ;
//   boom: MOVE.B #$41,1(A6) ; MOVE.W #4,18(A6) ; JMP (rc_obj_explode_begin).L ;
//   nohit: MOVE.B #$2C,2(A6) ;
//   move: JSR (rc_obj_move).L ; TST.W (w_motion_freeze).L ; BNE.S draw ;
//   BTST #0,(w_frame_count+1).L ; BNE.S draw ; ADDQ.B #1,26(A6) ;
//   draw: JMP (rc_staging_a_add_obj).L
// The random byte's sign is tested from the flags its load left, which its RTS keeps.
RC_ROUTINE(0x026366, rc_accelerating_object_update) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02636A, 0x026372);
    RC_JMP_TAIL(rc_obj_explode_step);
    RC_LABEL(0x026372);
    RC_JSR_L(0x026378, rc_ground_window_test);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x026378, 0x026380);
    RC_JMP_TAIL(rc_obj_task_end);
    RC_LABEL(0x026380);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x1C);
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x026384, 0x0263D0);
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xE3);
    RC_JSR_L(0x026390, rc_kill_award);
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[6] + kColour, kRacerFlash);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kHitPoints));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02639A, 0x0263D6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kRacerKill);
    RC_JSR_L(0x0263A4, rc_kill_award_chain);
    RC_JSR_L(0x0263AA, rc_random_byte);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0263AA, 0x0263B6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kRacerItem);
    RC_JSR_L(0x0263B4, rc_pool_a9f6_spawn);
    RC_BRA_FWD(0x0263B4, 0x0263BE);
    RC_LABEL(0x0263B6);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kRacerBonus);
    RC_JSR_L(0x0263BE, rc_bonus_spawn);
    RC_LABEL(0x0263BE);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kFlags, kRacerBlast);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kScrollIndex, kRacerScroll);
    RC_JMP_TAIL(rc_obj_explode_begin);
    RC_LABEL(0x0263D0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kRacerNormal);
    RC_LABEL(0x0263D6);
    RC_JSR_L(0x0263DC, rc_obj_move);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0263E2, 0x0263F2);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0263EC, 0x0263F2);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSpeed, 1);
    RC_LABEL(0x0263F2);
    RC_JMP_TAIL(rc_staging_a_add_obj);
}
