// Large object H's five attack states, called once a frame by its per-frame routine
// through a table of branches with A4 = part 0, A6 = part 2. States 0-3 follow one another
// when their durations run out; state 4, taken once H is weak, never ends. Each volley
// waits on a countdown byte of its own and fires on the call that finds it at 0.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord (A5).
constexpr uint32_t kTarget = 5, kState = 34, kTime0 = 36, kTime1 = 38, kTime2 = 40, kTime3 = 42, kFanWait = 44,
                   kSpreadWait = 45;
// From part 0 (A4); beyond +31 the fields lie in parts 1 and 3.
constexpr uint32_t kPos = 6, kY = 8, kSpeed = 26, kHeading = 27, kPattern = 63, kRingWait = 98, kSpawnWait = 99,
                   kMainWait = 100, kFan3Wait = 101, kRingA = 106, kRingB = 107, kPairWait = 108, kFanOffset = 110,
                   kSpawn3Wait = 112, kVolleyWait = 113, kBase = 115, kStepOffset = 116;

constexpr uint32_t kBack64 = 0x10000000;           // 64 pixels towards lower x
constexpr uint32_t kSound = 0x74;
constexpr uint32_t kGroup7 = 7;

}  // namespace

// The branch table: one BRA.W a state.
RC_ROUTINE(0x03EB5A, rc_large_h_attack_entry_0) { RC_BRA_TAIL(rc_large_h_attack_state_0); }
RC_ROUTINE(0x03EB5E, rc_large_h_attack_entry_1) { RC_BRA_TAIL(rc_large_h_attack_state_1); }
RC_ROUTINE(0x03EB62, rc_large_h_attack_entry_2) { RC_BRA_TAIL(rc_large_h_attack_state_2); }
RC_ROUTINE(0x03EB66, rc_large_h_attack_entry_3) { RC_BRA_TAIL(rc_large_h_attack_state_3); }
RC_ROUTINE(0x03EB6A, rc_large_h_attack_entry_4) { RC_BRA_TAIL(rc_large_h_attack_state_4); }

// State 0: a double ring of fine-steered bullets, a fan and a spread behind the heading,
// for A5+36 calls; then state 1.
RC_ROUTINE(0x03EBE0, rc_large_h_attack_state_0) {
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kRingWait, 1);                     // 03EBE0 SUBQ.B #1,98(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03EBE4, 0x03EC30);                                      // 03EBE4 BCC.S fan
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kRingWait, 2);             // 03EBE6 MOVE.B #2,98(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[4] + kPos));                 // 03EBEC MOVE.L 6(A4),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 03EBF0 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFF0000);                          // 03EBF2 MOVE.L #$FFFF0000,D0: type 0, -1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[4] + kRingA));               // 03EBF8 MOVE.B 106(A4),D1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 5);                                                     // 03EBFC MOVEQ #5,D7
    RC_LABEL(0x03EBFE);
    RC_JSR_L(0x03EC04, rc_bullet_alloc_fine);                                             // 03EBFE JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 42);                                          // 03EC04 ADDI.B #42,D1
    RC_DBRA(7, 0x03EC08, 0x03EBFE);                                                       // 03EC08 DBRA D7
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00030011);                          // 03EC0C MOVE.L #$30011,D0: type 17, +3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[4] + kRingB));               // 03EC12 MOVE.B 107(A4),D1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                                     // 03EC16 MOVEQ #4,D7
    RC_LABEL(0x03EC18);
    RC_JSR_L(0x03EC1E, rc_bullet_alloc_fine);                                             // 03EC18 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 51);                                          // 03EC1E ADDI.B #51,D1
    RC_DBRA(7, 0x03EC22, 0x03EC18);                                                       // 03EC22 DBRA D7
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[4] + kRingA, 6);                        // 03EC26 ADDQ.B #6,106(A4)
    RC_CYC(vxm_t_addi(EA_D16, 1)); subi_b_m(CPU.a[4] + kRingB, 11);                       // 03EC2A SUBI.B #11,107(A4)
    RC_LABEL(0x03EC30);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kFanWait, 1);                      // 03EC30 SUBQ.B #1,44(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03EC34, 0x03EC6E);                                      // 03EC34 BCC.S spread
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kFanWait, 4);              // 03EC36 MOVE.B #4,44(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[4] + kPos));                 // 03EC3C MOVE.L 6(A4),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 03EC40 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00060026);                          // 03EC42 MOVE.L #$60026,D0: type 38, +6
    RC_CYC(VXM_T_MOVEQ); moveq(1, 23);                                                    // 03EC48 MOVEQ #23,D1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 9);                                                     // 03EC4A MOVEQ #9,D7
    RC_LABEL(0x03EC4C);
    RC_JSR_L(0x03EC52, rc_bullet_alloc);                                                  // 03EC4C JSR rc_bullet_alloc
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);                                           // 03EC52 ADDQ.B #2,D1
    RC_DBRA(7, 0x03EC54, 0x03EC4C);                                                       // 03EC54 DBRA D7
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_motion_freeze));                // 03EC58 MOVE.W (w_motion_freeze).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(0, RW(w_bullet_hold));                      // 03EC5E OR.W (w_bullet_hold).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03EC64, 0x03EC6E);                                      // 03EC64 BNE.S: no sound
    RC_CYC(VXM_T_MOVEQ); moveq(0, kSound);                                                // 03EC66 MOVEQ #$74,D0
    RC_JSR_L(0x03EC6E, rc_sound_play);                                                    // 03EC68 JSR rc_sound_play
    RC_LABEL(0x03EC6E);
    // The spread: the six bullets open out alternately on both sides of the way back.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + kSpreadWait, 1);                   // 03EC6E SUBQ.B #1,45(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03EC72, 0x03ECD4);                                      // 03EC72 BCC.S duration
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kSpreadWait, 3);           // 03EC74 MOVE.B #3,45(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[4] + kPos));                 // 03EC7A MOVE.L 6(A4),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 03EC7E MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(0, 24);                                                    // 03EC80 MOVEQ #24,D0: type 24, +0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 32);                                                    // 03EC82 MOVEQ #32,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(1, RB(CPU.a[4] + kHeading));               // 03EC84 ADD.B 27(A4),D1
    RC_JSR_L(0x03EC8E, rc_bullet_alloc);                                                  // 03EC88 JSR rc_bullet_alloc
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x00050000);                                  // 03EC8E ADDI.L #$50000,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 1);                                           // 03EC94 ADDQ.B #1,D1
    RC_JSR_L(0x03EC9C, rc_bullet_alloc);                                                  // 03EC96 JSR rc_bullet_alloc
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x00050000);                                  // 03EC9C ADDI.L #$50000,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 2);                                           // 03ECA2 SUBQ.B #2,D1
    RC_JSR_L(0x03ECAA, rc_bullet_alloc);                                                  // 03ECA4 JSR rc_bullet_alloc
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x00050000);                                  // 03ECAA ADDI.L #$50000,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 3);                                           // 03ECB0 ADDQ.B #3,D1
    RC_JSR_L(0x03ECB8, rc_bullet_alloc);                                                  // 03ECB2 JSR rc_bullet_alloc
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x00050000);                                  // 03ECB8 ADDI.L #$50000,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 4);                                           // 03ECBE SUBQ.B #4,D1
    RC_JSR_L(0x03ECC6, rc_bullet_alloc);                                                  // 03ECC0 JSR rc_bullet_alloc
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x00050000);                                  // 03ECC6 ADDI.L #$50000,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 5);                                           // 03ECCC ADDQ.B #5,D1
    RC_JSR_L(0x03ECD4, rc_bullet_alloc);                                                  // 03ECCE JSR rc_bullet_alloc
    RC_LABEL(0x03ECD4);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kTime0, 1);                        // 03ECD4 SUBQ.W #1,36(A5)
    RC_BCC_RTS(vxm_cond(CC_NE), 0x03ECD8, 0x03ECF2);                                      // 03ECD8 BNE.S rts
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kRingWait, 128);           // 03ECDA MOVE.B #128,98(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kFanWait, 0x8080);         // 03ECE0 MOVE.W #$8080,44(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTime0, 600);              // 03ECE6 MOVE.W #600,36(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kState, 4);                // 03ECEC MOVE.W #4,34(A5)
    RC_RTS();                                                                             // 03ECF2 RTS
}

// State 1: four small objects of kind 0xCF at random speeds, a quarter turn apart, unless
// bullets are held; for A5+38 calls, then state 2. D1 (the random index) and D2 (the
// speed in its low byte) reach the new records as they are.
RC_ROUTINE(0x03ED82, rc_large_h_attack_state_1) {
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kSpawnWait, 1);                    // 03ED82 SUBQ.B #1,99(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03ED86, 0x03EE00);                                      // 03ED86 BCC.S duration
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kSpawnWait, 5);            // 03ED88 MOVE.B #5,99(A4)
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                              // 03ED8E TST.W (w_bullet_hold).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03ED94, 0x03EE00);                                      // 03ED94 BNE.S duration
    RC_CYC(vxm_t_addq(EA_ABSL, 1)); addq_b_m(w_random_index + 1, 1);                      // 03ED96 ADDQ.B #1,(w_random_index+1).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_random_index));                 // 03ED9C MOVE.W (w_random_index).L,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, RANDOM_BYTES_A);                                   // 03EDA2 LEA (RANDOM_BYTES_A).L,A2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, RANDOM_BYTES_B);                                   // 03EDA8 LEA (RANDOM_BYTES_B).L,A3
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(2, RB(CPU.a[2] + rc_sx_w(CPU.d[1])));    // 03EDAE MOVE.B 0(A2,D1.W),D2
    RC_CYC(vxm_t_shift(1, 1)); asr_b(2, 1);                                               // 03EDB2 ASR.B #1,D2
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(2, 32);                                          // 03EDB4 ADDI.B #32,D2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                   // 03EDB8 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[0], CPU.d[2]);                   // 03EDBE MOVE.B D2,(A0)
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 1);                                           // 03EDC0 ADDQ.B #1,D1
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1));                                                // 03EDC2 MOVE.B 0(A3,D1.W),1(A0)
    { const uint32_t v = RB(CPU.a[3] + rc_sx_w(CPU.d[1])); move_b_m(CPU.a[0] + 1, v); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[0] + 2, RL(CPU.a[4] + kPos));   // 03EDC8 MOVE.L 6(A4),2(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup7);                                               // 03EDCE MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0xCF000000);                          // 03EDD0 MOVE.L #$CF000000,D3
    RC_JSR_L(0x03EDDC, rc_task_start_with_block);                                         // 03EDD6 JSR rc_task_start_with_block
    RC_CYC(VXM_T_MOVEQ); moveq(7, 2);                                                     // 03EDDC MOVEQ #2,D7
    RC_LABEL(0x03EDDE);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 1);                                           // 03EDDE ADDQ.B #1,D1
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1)); move_b(2, RB(CPU.a[2] + rc_sx_w(CPU.d[1])));    // 03EDE0 MOVE.B 0(A2,D1.W),D2
    RC_CYC(vxm_t_shift(1, 1)); asr_b(2, 1);                                               // 03EDE4 ASR.B #1,D2
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(2, 32);                                          // 03EDE6 ADDI.B #32,D2
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                   // 03EDEA LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[2]);       // 03EDF0 MOVE.B D2,(A0)+
    RC_CYC(vxm_t_addi(EA_IND, 1)); addi_b_m(CPU.a[0], 64);                                // 03EDF2 ADDI.B #64,(A0)
    RC_JSR_L(0x03EDFC, rc_task_start_with_block);                                         // 03EDF6 JSR rc_task_start_with_block
    RC_DBRA(7, 0x03EDFC, 0x03EDDE);                                                       // 03EDFC DBRA D7
    RC_LABEL(0x03EE00);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kTime1, 1);                        // 03EE00 SUBQ.W #1,38(A5)
    RC_BCC_RTS(vxm_cond(CC_NE), 0x03EE04, 0x03EE18);                                      // 03EE04 BNE.S rts
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kSpawnWait, 64);           // 03EE06 MOVE.B #64,99(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTime1, 480);              // 03EE0C MOVE.W #480,38(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kState, 8);                // 03EE12 MOVE.W #8,34(A5)
    RC_RTS();                                                                             // 03EE18 RTS
}

// State 2: a fixed ring and a fan aimed at a player in turn, and a pair of bullets; for
// A5+40 calls, then state 3.
RC_ROUTINE(0x03EE4A, rc_large_h_attack_state_2) {
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kMainWait, 1);                     // 03EE4A SUBQ.B #1,100(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03EE4E, 0x03EEC6);                                      // 03EE4E BCC.S pair
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kMainWait, 6);             // 03EE50 MOVE.B #6,100(A4)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_motion_freeze));                // 03EE56 MOVE.W (w_motion_freeze).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(0, RW(w_bullet_hold));                      // 03EE5C OR.W (w_bullet_hold).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03EE62, 0x03EE6C);                                      // 03EE62 BNE.S: no sound
    RC_CYC(VXM_T_MOVEQ); moveq(0, kSound);                                                // 03EE64 MOVEQ #$74,D0
    RC_JSR_L(0x03EE6C, rc_sound_play);                                                    // 03EE66 JSR rc_sound_play
    RC_LABEL(0x03EE6C);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[4] + kPattern, 0);               // 03EE6C BCHG #0,63(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03EE72, 0x03EE92);                                      // 03EE72 BEQ.S aimed
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[4] + kPos));                 // 03EE74 MOVE.L 6(A4),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 03EE78 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFF8001B);                          // 03EE7A MOVE.L #$FFF8001B,D0: type 27, -8
    RC_CYC(VXM_T_MOVEQ); moveq(1, 16);                                                    // 03EE80 MOVEQ #16,D1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 16);                                                    // 03EE82 MOVEQ #16,D7
    RC_LABEL(0x03EE84);
    RC_JSR_L(0x03EE8A, rc_bullet_alloc);                                                  // 03EE84 JSR rc_bullet_alloc
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);                                           // 03EE8A ADDQ.B #2,D1
    RC_DBRA(7, 0x03EE8C, 0x03EE84);                                                       // 03EE8C DBRA D7
    RC_BRA_FWD(0x03EE90, 0x03EEC6);                                                       // 03EE90 BRA.S pair
    RC_LABEL(0x03EE92);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kPos));                 // 03EE92 MOVE.W 6(A4),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[4] + kY));                   // 03EE96 MOVE.W 8(A4),D1
    RC_JSR_L(0x03EEA0, rc_dir_point_to_player_256);                                       // 03EE9A JSR rc_dir_point_to_player_256
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03EEA0, 0x03EEC0);                                      // 03EEA0 BCS.S: nobody to aim at
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[4] + kPos));                 // 03EEA2 MOVE.L 6(A4),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 03EEA6 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFC001B);                          // 03EEA8 MOVE.L #$FFFC001B,D0: type 27, -4
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, 64);                                          // 03EEAE SUBI.B #64,D1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 16);                                                    // 03EEB2 MOVEQ #16,D7
    RC_LABEL(0x03EEB4);
    RC_JSR_L(0x03EEBA, rc_bullet_alloc_fine);                                             // 03EEB4 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 8);                                           // 03EEBA ADDQ.B #8,D1
    RC_DBRA(7, 0x03EEBC, 0x03EEB4);                                                       // 03EEBC DBRA D7
    RC_LABEL(0x03EEC0);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);                // 03EEC0 BCHG #0,5(A5)
    RC_LABEL(0x03EEC6);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kPairWait, 1);                     // 03EEC6 SUBQ.B #1,108(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03EECA, 0x03EEEE);                                      // 03EECA BCC.S duration
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kPairWait, 3);             // 03EECC MOVE.B #3,108(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[4] + kPos));                 // 03EED2 MOVE.L 6(A4),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 03EED6 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000E0010);                          // 03EED8 MOVE.L #$E0010,D0: type 16, +14
    RC_CYC(VXM_T_MOVEQ); moveq(1, 24);                                                    // 03EEDE MOVEQ #24,D1
    RC_JSR_L(0x03EEE6, rc_bullet_alloc);                                                  // 03EEE0 JSR rc_bullet_alloc
    RC_CYC(VXM_T_MOVEQ); moveq(1, 40);                                                    // 03EEE6 MOVEQ #40,D1
    RC_JSR_L(0x03EEEE, rc_bullet_alloc);                                                  // 03EEE8 JSR rc_bullet_alloc
    RC_LABEL(0x03EEEE);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kTime2, 1);                        // 03EEEE SUBQ.W #1,40(A5)
    RC_BCC_RTS(vxm_cond(CC_NE), 0x03EEF2, 0x03EF0C);                                      // 03EEF2 BNE.S rts
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kMainWait, 224);           // 03EEF4 MOVE.B #224,100(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kPairWait, 224);           // 03EEFA MOVE.B #224,108(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTime2, 720);              // 03EF00 MOVE.W #720,40(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kState, 12);               // 03EF06 MOVE.W #12,34(A5)
    RC_RTS();                                                                             // 03EF0C RTS
}

// State 3: slowed to speed 8, a fan from the table 64 pixels back and, aimed at a player,
// fifteen objects of kind 0xD2 at rising speeds; for A5+42 calls, then state 0. D1 (the
// aim less 16) and D2 (the start) reach the new records as they are.
RC_ROUTINE(0x03F00A, rc_large_h_attack_state_3) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kSpeed, 8);                // 03F00A MOVE.B #8,26(A4)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kFan3Wait, 1);                     // 03F010 SUBQ.B #1,101(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F014, 0x03F056);                                      // 03F014 BCC.S spawn
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kFan3Wait, 4);             // 03F016 MOVE.B #4,101(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kFanOffset));           // 03F01C MOVE.W 110(A4),D0
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, H_FAN_TABLE);                                     // 03F020 LEA H_FAN_TABLE(PC),A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));    // 03F024 MOVE.W 0(A0,D0.W),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[4] + kPos));                 // 03F028 MOVE.L 6(A4),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kBack64);                                     // 03F02C SUBI.L #$10000000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 03F032 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFFFF001F);                          // 03F034 MOVE.L #$FFFF001F,D0: type 31, -1
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);                                                     // 03F03A MOVEQ #6,D7
    RC_LABEL(0x03F03C);
    RC_JSR_L(0x03F042, rc_bullet_alloc_fine);                                             // 03F03C JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, 24);                                          // 03F042 SUBI.B #24,D1
    RC_DBRA(7, 0x03F046, 0x03F03C);                                                       // 03F046 DBRA D7
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kFanOffset, 2);                    // 03F04A SUBQ.W #2,110(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F04E, 0x03F056);                                      // 03F04E BCC.S spawn
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kFanOffset, 70);           // 03F050 MOVE.W #70,110(A4)
    RC_LABEL(0x03F056);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kSpawn3Wait, 1);                   // 03F056 SUBQ.B #1,112(A4)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03F05A, 0x03F0D2);                                      // 03F05A BCC.S duration
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kSpawn3Wait, 160);         // 03F05C MOVE.B #160,112(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kPos));                 // 03F062 MOVE.W 6(A4),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[4] + kY));                   // 03F066 MOVE.W 8(A4),D1
    RC_JSR_L(0x03F070, rc_dir_point_to_player_64);                                        // 03F06A JSR rc_dir_point_to_player_64
    RC_BCC_FWD(vxm_cond(CC_CS), 0x03F070, 0x03F0CC);                                      // 03F070 BCS.S: nobody to aim at
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_motion_freeze));                // 03F072 MOVE.W (w_motion_freeze).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(0, RW(w_bullet_hold));                      // 03F078 OR.W (w_bullet_hold).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03F07E, 0x03F088);                                      // 03F07E BNE.S: no sound
    RC_CYC(VXM_T_MOVEQ); moveq(0, kSound);                                                // 03F080 MOVEQ #$74,D0
    RC_JSR_L(0x03F088, rc_sound_play);                                                    // 03F082 JSR rc_sound_play
    RC_LABEL(0x03F088);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 16);                                          // 03F088 SUBI.W #16,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                   // 03F08C LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], 6);                         // 03F092 MOVE.B #6,(A0)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + 1, CPU.d[1]);               // 03F096 MOVE.B D1,1(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[4] + kPos));                 // 03F09A MOVE.L 6(A4),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, 0x0A000000);                                  // 03F09E SUBI.L #$A000000,D2
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[0] + 2, CPU.d[2]);               // 03F0A4 MOVE.L D2,2(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kGroup7);                                               // 03F0A8 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0xD2000000);                          // 03F0AA MOVE.L #$D2000000,D3
    RC_JSR_L(0x03F0B6, rc_task_start_with_block);                                         // 03F0B0 JSR rc_task_start_with_block
    RC_CYC(VXM_T_MOVEQ); moveq(7, 13);                                                    // 03F0B6 MOVEQ #13,D7
    RC_LABEL(0x03F0B8);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                   // 03F0B8 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_addq(EA_POSTINC, 1)); addq_b_m(rc_postinc(0, 1), 1);                     // 03F0BE ADDQ.B #1,(A0)+
    RC_CYC(vxm_t_addq(EA_IND, 1)); addq_b_m(CPU.a[0], 4);                                 // 03F0C0 ADDQ.B #4,(A0)
    RC_JSR_L(0x03F0C8, rc_task_start_with_block);                                         // 03F0C2 JSR rc_task_start_with_block
    RC_DBRA(7, 0x03F0C8, 0x03F0B8);                                                       // 03F0C8 DBRA D7
    RC_LABEL(0x03F0CC);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);                // 03F0CC BCHG #0,5(A5)
    RC_LABEL(0x03F0D2);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + kTime3, 1);                        // 03F0D2 SUBQ.W #1,42(A5)
    RC_BCC_RTS(vxm_cond(CC_NE), 0x03F0D6, 0x03F0F4);                                      // 03F0D6 BNE.S rts
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kFan3Wait, 144);           // 03F0D8 MOVE.B #144,101(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kFanOffset, 70);           // 03F0DE MOVE.W #70,110(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kSpawn3Wait, 192);         // 03F0E4 MOVE.B #192,112(A4)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTime3, 1200);             // 03F0EA MOVE.W #1200,42(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kState);                             // 03F0F0 CLR.W 34(A5)
    RC_RTS();                                                                             // 03F0F4 RTS
}

// State 4, the last: slowed to speed 8, a star of 29 fine-steered bullets from 64 pixels
// back, its arms spread by the step table and the whole turning by 5 a volley.
RC_ROUTINE(0x03F20E, rc_large_h_attack_state_4) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kSpeed, 8);                // 03F20E MOVE.B #8,26(A4)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + kVolleyWait, 1);                   // 03F214 SUBQ.B #1,113(A4)
    RC_BCCW_RTS(vxm_cond(CC_CC), 0x03F218, 0x03F2A4);                                     // 03F218 BCC.W rts
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kVolleyWait, 4);           // 03F21C MOVE.B #4,113(A4)
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_motion_freeze));                // 03F222 MOVE.W (w_motion_freeze).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(0, RW(w_bullet_hold));                      // 03F228 OR.W (w_bullet_hold).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03F22E, 0x03F238);                                      // 03F22E BNE.S: no sound
    RC_CYC(VXM_T_MOVEQ); moveq(0, kSound);                                                // 03F230 MOVEQ #$74,D0
    RC_JSR_L(0x03F238, rc_sound_play);                                                    // 03F232 JSR rc_sound_play
    RC_LABEL(0x03F238);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[4] + kBase));                // 03F238 MOVE.B 115(A4),D1
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[4] + kBase, 5);                         // 03F23C ADDQ.B #5,115(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kStepOffset));          // 03F240 MOVE.W 116(A4),D0
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, H_STEP_TABLE);                                    // 03F244 LEA H_STEP_TABLE(PC),A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(4, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));    // 03F248 MOVE.W 0(A0,D0.W),D4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[4] + kPos));                 // 03F24C MOVE.L 6(A4),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(2, kBack64);                                     // 03F250 SUBI.L #$10000000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 03F256 MOVEQ #0,D3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00040012);                          // 03F258 MOVE.L #$40012,D0: type 18, +4
    RC_JSR_L(0x03F264, rc_bullet_alloc_fine);                                             // 03F25E JSR rc_bullet_alloc_fine
    // Seven pairs of arms, each pair k steps out on both sides and both ends.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(5, CPU.d[1]);                             // 03F264 MOVE.B D1,D5: b
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(6, CPU.d[4]);                             // 03F266 MOVE.B D4,D6: k w
    RC_CYC(VXM_T_MOVEQ); moveq(7, 6);                                                     // 03F268 MOVEQ #6,D7
    RC_LABEL(0x03F26A);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[5]);                             // 03F26A MOVE.B D5,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[6]);                                // 03F26C ADD.B D6,D1
    RC_JSR_L(0x03F274, rc_bullet_alloc_fine);                                             // 03F26E JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 128);                                         // 03F274 ADDI.B #128,D1
    RC_JSR_L(0x03F27E, rc_bullet_alloc_fine);                                             // 03F278 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[5]);                             // 03F27E MOVE.B D5,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[6]);                                // 03F280 SUB.B D6,D1
    RC_JSR_L(0x03F288, rc_bullet_alloc_fine);                                             // 03F282 JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 128);                                         // 03F288 ADDI.B #128,D1
    RC_JSR_L(0x03F292, rc_bullet_alloc_fine);                                             // 03F28C JSR rc_bullet_alloc_fine
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(6, CPU.d[4]);                                // 03F292 ADD.B D4,D6
    RC_DBRA(7, 0x03F294, 0x03F26A);                                                       // 03F294 DBRA D7
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + kStepOffset, 2);                   // 03F298 SUBQ.W #2,116(A4)
    RC_BCC_RTS(vxm_cond(CC_CC), 0x03F29C, 0x03F2A4);                                      // 03F29C BCC.S rts
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + kStepOffset, 86);          // 03F29E MOVE.W #86,116(A4)
    RC_RTS();                                                                             // 03F2A4 RTS
}
