// The auxiliary multi-part object's fan and ring phase, worked on part 16 (the gun
// part): by the sign of part 0's half selector 256, 320 or 440 calls and the ending one;
// fans aimed at the target player (5 shots, 15 in three groups with bullet set B) every
// 32 or 44 calls, rings of 23 shots 11 steps apart every 36 or 18, each ring turned 14
// steps on from the last; fans and rings hand the target to the other player; the pause
// 256 - 4 x w_level.
//
// Layout (no listing): one run from the entry to its last RTS at 0x020362. Part 0's
// fields are reached from part 16 (A6 - 512). The library lies more than 32 KB away.
#include "s29_aux_object_phases.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kGun = 16 * 32;
// Part 0 from part 16.
constexpr uint32_t kHalf = 5 - kGun, kRingBase = 20 - kGun, kRing = 22 - kGun, kRingReload = 23 - kGun;
constexpr uint32_t kCalls = 24 - kGun, kPause = 28 - kGun;
// Part 16.
constexpr uint32_t kFlags = 1, kStarted = 7, kWordTwentySix = 26, kFan = 28, kFanReload = 29, kMark = 31;
constexpr uint32_t kPauseBase = 256, kGunPoint = 0x02C00000;
constexpr uint32_t kFanShot = 0x00040018, kFanStep = 6, kGroupGap = 3, kWideStart = 45, kNarrowStart = 12;
constexpr uint32_t kRingType = 7, kRingTurn = 14, kRingStart = 121, kRingStep = 11, kRingShots = 23;

// MOVE.W #v,d(A6)
void put_word(uint32_t at, uint32_t v) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + at, v);
}
// MOVE.L 6(A6),D2 ; SUBI.L #$02C00000,D2 ; MOVEQ #0,D3: the gun point.
void gun_point() {
    aux_gun_point(kGunPoint);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
}

}  // namespace

// A5 = the TaskRecord, A6 = part 0 (left at part 16).
//   LEA 512(A6),A6 ; BSET #7,1(A6) ; BNE.S run ; BCHG #0,5(A5) ; MOVE.W #256,-488(A6) ;
//   MOVE.W #$0120,28(A6) ; MOVE.W #$0124,-490(A6) ; MOVE.W #128,-492(A6) ;
//   MOVE.W #4,26(A6) ; MOVE.B #2,31(A6) ; TST.B -507(A6) ; BGT.S run ; BEQ.S zero ;
//   MOVE.W #320,-488(A6) ; MOVE.W #$0112,-490(A6) ; BRA.S run ; zero: MOVE.W #440,-488(A6) ;
//   MOVE.W #$012C,28(A6) ; MOVE.W #$0112,-490(A6) ; MOVE.W #128,-492(A6) ;
//   MOVE.W #6,26(A6) ; run: SUBQ.W #1,-488(A6) ; BCC.S fan ; MOVE.W (w_level).L,D0 ;
//   LSL.W #2,D0 ; NEG.W D0 ; ADDI.W #256,D0 ; MOVE.W D0,-484(A6) ; CLR.B 1(A6) ; RTS ;
//   fan: SUBQ.B #1,28(A6) ; BNE.S ring ; MOVE.B 29(A6),28(A6) ; JSR (rc_window_test).L ;
//   BCS.S ring ; MOVE.B #6,31(A6) ; JSR (rc_dir_to_player_256).L ; BCS.S ring ;
//   MOVE.L #$00040018,D0 ; (gun point) ; TST.W (w_bullet_set).L ; BEQ.S five ;
//   SUBI.B #45,D1 ; MOVEQ #2,D5 ; grp: MOVEQ #4,D4 ; sb: JSR (rc_bullet_fire_fast_fine).L ;
//   ADDQ.B #6,D1 ; DBRA D4,sb ; ADDQ.B #3,D1 ; DBRA D5,grp ; BRA.S tgl ;
//   five: SUBI.B #12,D1 ; MOVEQ #4,D4 ; sa: JSR (rc_bullet_fire_fast_fine).L ;
//   ADDQ.B #6,D1 ; DBRA D4,sa ; tgl: BCHG #0,5(A5) ; ring: SUBQ.B #1,-490(A6) ;
//   BNE.S out ; MOVE.B -489(A6),-490(A6) ; JSR (rc_window_test).L ; BCS.S out ;
//   MOVE.W -492(A6),D1 ; ADDI.W #14,-492(A6) ; MOVEQ #7,D0 ; (gun point) ;
//   SUBI.B #121,D1 ; MOVEQ #22,D4 ; rs: JSR (rc_bullet_fire_fine).L ; ADDI.B #11,D1 ;
//   DBRA D4,rs ; BCHG #0,5(A5) ; out: RTS                                   (20224-20364)
RC_ROUTINE(0x020224, rc_aux_fan_ring_phase) {
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kGun);                                    // 20224
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, kStarted);           // 20228
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02022E, 0x02028E);                                       // 2022E
    aux_other_player();                                                                        // 20230
    put_word(kCalls, 256);                                                                 // 20236
    put_word(kFan, 0x0120);                                                                // 2023C
    put_word(kRing, 0x0124);                                                               // 20242
    put_word(kRingBase, 128);                                                              // 20248
    put_word(kWordTwentySix, 4);                                                           // 2024E
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kMark, 2);                  // 20254
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kHalf));                             // 2025A
    RC_BCC_FWD(vxm_cond(CC_GT), 0x02025E, 0x02028E);                                       // 2025E
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x020260, 0x020270);                                       // 20260
    put_word(kCalls, 320);                                                                 // 20262
    put_word(kRing, 0x0112);                                                               // 20268
    RC_BRA_FWD(0x02026E, 0x02028E);                                                        // 2026E
    RC_LABEL(0x020270);
    put_word(kCalls, 440);                                                                 // 20270
    put_word(kFan, 0x012C);                                                                // 20276
    put_word(kRing, 0x0112);                                                               // 2027C
    put_word(kRingBase, 128);                                                              // 20282
    put_word(kWordTwentySix, 6);                                                           // 20288
    RC_LABEL(0x02028E);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCalls, 1);                         // 2028E
    RC_BCC_FWD(vxm_cond(CC_CC), 0x020292, 0x0202AC);                                       // 20292
    // The end of the phase.
    aux_phase_pause(kPause, kPauseBase, true);                                             // 20294-202A5
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kFlags);                              // 202A6
    RC_RTS();                                                                              // 202AA
    // The fan.
    RC_LABEL(0x0202AC);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kFan, 1);                           // 202AC
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0202B0, 0x02031C);                                       // 202B0
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kFan, RB(CPU.a[6] + kFanReload));   // 202B2
    RC_JSR_L(0x0202BE, rc_window_test);                                                    // 202B8
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0202BE, 0x02031C);                                       // 202BE
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kMark, 6);                  // 202C0
    RC_JSR_L(0x0202CC, rc_dir_to_player_256);                                              // 202C6
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0202CC, 0x02031C);                                       // 202CC
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kFanShot);                             // 202CE
    gun_point();                                                                           // 202D4
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                                // 202E0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0202E6, 0x020304);                                       // 202E6
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, kWideStart);                                   // 202E8
    RC_CYC(VXM_T_MOVEQ); moveq(5, 2);                                                      // 202EC
    RC_LABEL(0x0202EE);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 4);                                                      // 202EE
    RC_LABEL(0x0202F0);
    RC_JSR_L(0x0202F6, rc_bullet_fire_fast_fine);                                          // 202F0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, kFanStep);                                     // 202F6
    RC_DBRA(4, 0x0202F8, 0x0202F0);                                                        // 202F8
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, kGroupGap);                                    // 202FC
    RC_DBRA(5, 0x0202FE, 0x0202EE);                                                        // 202FE
    RC_BRA_FWD(0x020302, 0x020316);                                                        // 20302
    RC_LABEL(0x020304);
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, kNarrowStart);                                 // 20304
    RC_CYC(VXM_T_MOVEQ); moveq(4, 4);                                                      // 20308
    RC_LABEL(0x02030A);
    RC_JSR_L(0x020310, rc_bullet_fire_fast_fine);                                          // 2030A
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, kFanStep);                                     // 20310
    RC_DBRA(4, 0x020312, 0x02030A);                                                        // 20312
    RC_LABEL(0x020316);
    aux_other_player();                                                                        // 20316
    // The ring.
    RC_LABEL(0x02031C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kRing, 1);                          // 2031C
    RC_BCC_RTS(vxm_cond(CC_NE), 0x020320, 0x020362);                                       // 20320
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kRing, RB(CPU.a[6] + kRingReload));   // 20322
    RC_JSR_L(0x02032E, rc_window_test);                                                    // 20328
    RC_BCC_RTS(vxm_cond(CC_CS), 0x02032E, 0x020362);                                       // 2032E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kRingBase));             // 20330
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kRingBase, kRingTurn);              // 20334
    RC_CYC(VXM_T_MOVEQ); moveq(0, kRingType);                                              // 2033A
    gun_point();                                                                           // 2033C
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, kRingStart);                                   // 20348
    RC_CYC(VXM_T_MOVEQ); moveq(4, kRingShots - 1);                                         // 2034C
    RC_LABEL(0x02034E);
    RC_JSR_L(0x020354, rc_bullet_fire_fine);                                               // 2034E
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, kRingStep);                                    // 20354
    RC_DBRA(4, 0x020358, 0x02034E);                                                        // 20358
    aux_other_player();                                                                        // 2035C
    RC_RTS();                                                                              // 20362
}
