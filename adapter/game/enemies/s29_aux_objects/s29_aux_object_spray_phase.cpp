// The auxiliary multi-part object's spray phase, worked on part 16 (the gun part): 420
// calls and the ending one; a spray shot every second call, from beside the gun on
// alternating sides in y, aimed at the target player and scattered by two random draws;
// from the 129th call on every 25th an aimed shot, each handing the target to the other
// player; the pause 256 - 2 x w_level.
//
// Layout (no listing): one run from the entry to its last RTS at 0x020460. Part 0's
// words are reached from part 16 (A6 - 512). The library lies more than 32 KB away.
#include "s29_aux_object_phases.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kGun = 16 * 32;
// Part 0 from part 16.
constexpr uint32_t kCalls = 24 - kGun, kPause = 28 - kGun;
// Part 16.
constexpr uint32_t kFlags = 1, kStarted = 7, kSide = 0;
constexpr uint32_t kAimed = 26, kAimedReload = 27, kSpray = 28, kSprayReload = 29;
constexpr uint32_t kCallsLoad = 420, kSprayLoad = 0x0001, kAimedLoad = 0x8018, kPauseBase = 256;
constexpr uint32_t kScatterBias = 32, kSpeedBias = 11, kSprayType = 5;
constexpr uint32_t kSprayPoint = 0x013FFCC0, kOtherSide = 0x0680;
constexpr uint32_t kAimedShot = 0x00080019, kAimedPoint = 0x02C00000;

}  // namespace

// A5 = the TaskRecord, A6 = part 0 (left at part 16).
//   LEA 512(A6),A6 ; BSET #7,1(A6) ; BNE.S run ; BCHG #0,5(A5) ; MOVE.W #420,-488(A6) ;
//   MOVE.W #$0001,28(A6) ; MOVE.W #$8018,26(A6) ; run: SUBQ.W #1,-488(A6) ; BCC.S spray ;
//   MOVE.W (w_level).L,D0 ; ADD.W D0,D0 ; NEG.W D0 ; ADDI.W #256,D0 ; MOVE.W D0,-484(A6) ;
//   CLR.B 1(A6) ; RTS ; spray: SUBQ.B #1,28(A6) ; BCC.S aimed ; MOVE.B 29(A6),28(A6) ;
//   BCHG #0,1(A6) ; JSR (rc_window_test).L ; BCS.S aimed ; JSR (rc_dir_to_player_256).L ;
//   BCS.S out ; JSR (rc_random_tab128).L ; SUBI.B #32,D0 ; ADD.B D0,D1 ; MOVEQ #0,D0 ;
//   JSR (rc_random_tab64a).L ; ADDI.W #11,D0 ; NEG.W D0 ; SWAP D0 ; MOVE.W #5,D0 ;
//   MOVE.L 6(A6),D2 ; SUBI.L #$013FFCC0,D2 ; BTST #0,1(A6) ; BEQ.S fire ;
//   SUBI.W #$0680,D2 ; fire: MOVEQ #0,D3 ; JSR (rc_bullet_fire_fine).L ;
//   aimed: SUBQ.B #1,26(A6) ; BCC.S out ; MOVE.B 27(A6),26(A6) ; JSR (rc_window_test).L ;
//   BCS.S out ; JSR (rc_dir_to_player_256).L ; BCS.S out ; MOVE.L #$00080019,D0 ;
//   MOVE.L 6(A6),D2 ; SUBI.L #$02C00000,D2 ; MOVEQ #0,D3 ;
//   JSR (rc_bullet_fire_fast_fine).L ; BCHG #0,5(A5) ; out: RTS              (20384-20462)
RC_ROUTINE(0x020384, rc_aux_spray_phase) {
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kGun);                                    // 20384
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, kStarted);           // 20388
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02038E, 0x0203A8);                                       // 2038E
    aux_other_player();                                                                        // 20390
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCalls, kCallsLoad);        // 20396
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSpray, kSprayLoad);        // 2039C
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAimed, kAimedLoad);        // 203A2
    RC_LABEL(0x0203A8);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCalls, 1);                         // 203A8
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0203AC, 0x0203C6);                                       // 203AC
    // The end of the phase.
    aux_phase_pause(kPause, kPauseBase, false);                                            // 203AE-203BF
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kFlags);                              // 203C0
    RC_RTS();                                                                              // 203C4
    // The spray shot, every second call.
    RC_LABEL(0x0203C6);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kSpray, 1);                         // 203C6
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0203CA, 0x020426);                                       // 203CA
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kSpray, RB(CPU.a[6] + kSprayReload));   // 203CC
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kFlags, kSide);              // 203D2
    RC_JSR_L(0x0203DE, rc_window_test);                                                    // 203D8
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0203DE, 0x020426);                                       // 203DE
    RC_JSR_L(0x0203E6, rc_dir_to_player_256);                                              // 203E0
    RC_BCC_RTS(vxm_cond(CC_CS), 0x0203E6, 0x020460);                                       // 203E6
    RC_JSR_L(0x0203EE, rc_random_tab128);                                                  // 203E8
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(0, kScatterBias);                                 // 203EE
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                                 // 203F2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                      // 203F4
    RC_JSR_L(0x0203FC, rc_random_tab64a);                                                  // 203F6
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kSpeedBias);                                   // 203FC
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);                                                 // 20400
    RC_CYC(VXM_T_SWAP); swap(0);                                                           // 20402
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kSprayType);                           // 20404
    aux_gun_point(kSprayPoint);                                                                // 20408
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), kSide);            // 20412
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020418, 0x02041E);                                       // 20418
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, kOtherSide);                                   // 2041A
    RC_LABEL(0x02041E);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                      // 2041E
    RC_JSR_L(0x020426, rc_bullet_fire_fine);                                               // 20420
    // The aimed shot.
    RC_LABEL(0x020426);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAimed, 1);                         // 20426
    RC_BCC_RTS(vxm_cond(CC_CC), 0x02042A, 0x020460);                                       // 2042A
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kAimed, RB(CPU.a[6] + kAimedReload));   // 2042C
    RC_JSR_L(0x020438, rc_window_test);                                                    // 20432
    RC_BCC_RTS(vxm_cond(CC_CS), 0x020438, 0x020460);                                       // 20438
    RC_JSR_L(0x020440, rc_dir_to_player_256);                                              // 2043A
    RC_BCC_RTS(vxm_cond(CC_CS), 0x020440, 0x020460);                                       // 20440
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kAimedShot);                           // 20442
    aux_gun_point(kAimedPoint);                                                                // 20448
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                      // 20452
    RC_JSR_L(0x02045A, rc_bullet_fire_fast_fine);                                          // 20454
    aux_other_player();                                                                        // 2045A
    RC_RTS();                                                                              // 20460
}
