// The auxiliary multi-part object's turret step (parts 17 and 18): an active turret aims
// at the target player for its aiming frames, then fires a burst of single shots whose
// speed rises shot by shot, ends it with the eight-shot volley and hands the target to
// the other player; an inactive one turns back to 0x80 a step a frame. The work is done
// with the position moved by the display offsets less 0xFC00FC00 (one 32-bit addition)
// and D6 made 4 x D6; the sprite frame follows the direction; the drawing is the
// library's.
//
// Layout (no listing): one run from the entry to its tail jump at 0x0207D8; the volley
// follows at 0x0207FC (BSR.W), the library lies more than 32 KB away (JSR (xxx).L).
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

// The turret part (A6).
constexpr uint32_t kFlags = 1, kOffsets = 12, kShotWait = 16, kShotReload = 17, kShotsLeft = 18;
constexpr uint32_t kBurst = 19, kFirstSpeed = 20, kSpeedStep = 21, kSpeed = 26, kDirection = 27;
constexpr uint32_t kAim = 28, kAimReload = 29;
constexpr uint32_t kActive = 0, kArmed = 1;
// Part 0 and the TaskRecord.
constexpr uint32_t kBurstsLeft = 24, kTargetChoice = 5;
constexpr uint32_t kWorkShift = 0xFC00FC00, kRest = 0x0080, kShotType = 8, kFrames = 0x820D;

}  // namespace

// A5 = the TaskRecord, A6 = the turret part, D6 = 1 (part 17) or 2 (part 18).
//   TST.W (w_motion_freeze).L ; BNE.W draw ; BTST #7,(w_event_flags).L ; BNE.W draw ;
//   MOVE.L 6(A6),-(A7) ; MOVE.L 12(A6),D0 ; SUBI.L #$FC00FC00,D0 ; ADD.L D0,6(A6) ;
//   ADD.W D6,D6 ; ADD.W D6,D6 ; BTST #0,1(A6) ; BNE.S on ; MOVE.W #$80,D1 ;
//   JSR (rc_turn_obj_toward_256).L ; BRA.W frame ; on: TST.B 28(A6) ; BEQ.S cnt ;
//   JSR (rc_aim_at_player_256).L ; cnt: SUBQ.B #1,28(A6) ; BCC.W frame ; CLR.B 28(A6) ;
//   SUBQ.B #1,16(A6) ; BCC.W frame ; MOVE.B 17(A6),16(A6) ; MOVE.B 19(A6),D0 ;
//   CMP.B 18(A6),D0 ; BNE.S dec ; TST.W (w_bullet_hold).L ; BNE.S dec ; BSET #1,1(A6) ;
//   dec: SUBQ.B #1,18(A6) ; BCC.S shot ; BCHG #0,5(A5) ; MOVE.B 20(A6),26(A6) ;
//   MOVE.B 19(A6),18(A6) ; MOVE.B 29(A6),28(A6) ; BCLR #1,1(A6) ; BSR.W rc_aux_turret_volley ;
//   MOVEA.L 6(A5),A0 ; SUBQ.W #1,24(A0) ; BRA.S frame ; shot: BTST #1,1(A6) ;
//   BEQ.S frame ; JSR (rc_window_test).L ; BCS.S frame ; MOVE.B 26(A6),D0 ; EXT.W D0 ;
//   SWAP D0 ; MOVE.W #8,D0 ; MOVE.B 27(A6),D1 ; MOVE.L 6(A6),D2 ; MOVEQ #0,D4 ;
//   MOVE.B D1,D4 ; ADD.B D6,D4 ; LSR.B #4,D4 ; LSL.W #2,D4 ; LEA ($027D70).L,A0 ;
//   ADD.L 0(A0,D4.W),D2 ; MOVEQ #0,D3 ; JSR (rc_bullet_fire_fast_fine).L ;
//   MOVE.B 21(A6),D0 ; ADD.B D0,26(A6) ; frame: MOVE.B 27(A6),D0 ; ADD.B D6,D0 ;
//   ANDI.W #$F0,D0 ; LSR.W #2,D0 ; ADDI.W #$820D,D0 ; MOVE.W D0,4(A6) ;
//   MOVE.L (A7)+,6(A6) ; draw: JMP (rc_sprite_add_obj).L                     (206C6-207DE)
RC_ROUTINE(0x0206C6, rc_aux_turret_step) {
    uint32_t v;
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 206C6
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0206CC, 0x0207D8);                                     // 206CC
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 7);                  // 206D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0206D8, 0x0207D8);                                     // 206D8
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4)); v = RL(CPU.a[6] + PartRecord::x);           // 206DC
    move_l_m(rc_predec(7, 4), v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffsets));             // 206E0
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, kWorkShift);                                  // 206E4
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + PartRecord::x, CPU.d[0]);     // 206EA
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[6]);                                // 206EE
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[6]);                                // 206F0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), kActive);         // 206F2
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0206F8, 0x020708);                                      // 206F8
    // Inactive: back toward the rest direction.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kRest);                               // 206FA
    RC_JSR_L(0x020704, rc_turn_obj_toward_256);                                           // 206FE
    RC_BRA_FWD(0x020704, 0x0207C0);                                                       // 20704
    // Active: the aiming frames, then a shot every +17 frames.
    RC_LABEL(0x020708);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kAim));                             // 20708
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02070C, 0x020714);                                      // 2070C
    RC_JSR_L(0x020714, rc_aim_at_player_256);                                             // 2070E
    RC_LABEL(0x020714);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kAim, 1);                          // 20714
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x020718, 0x0207C0);                                     // 20718
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kAim);                               // 2071C
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kShotWait, 1);                     // 20720
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x020724, 0x0207C0);                                     // 20724
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kShotWait, RB(CPU.a[6] + kShotReload));   // 20728
    // A fresh burst is armed unless bullets are held.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kBurst));               // 2072E
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[6] + kShotsLeft));             // 20732
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020736, 0x020746);                                      // 20736
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                              // 20738
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02073E, 0x020746);                                      // 2073E
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlags, kArmed);            // 20740
    RC_LABEL(0x020746);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kShotsLeft, 1);                    // 20746
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02074A, 0x020778);                                      // 2074A
    // The burst is over: the other player, the reloads, the volley, one burst fewer.
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTargetChoice, 0);          // 2074C
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, RB(CPU.a[6] + kFirstSpeed));      // 20752
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kShotsLeft, RB(CPU.a[6] + kBurst));       // 20758
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kAim, RB(CPU.a[6] + kAimReload));         // 2075E
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kFlags, kArmed);            // 20764
    RC_BSR(0x02076E, rc_aux_turret_volley);                                                          // 2076A
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + TaskRecord.parts));    // 2076E
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[0] + kBurstsLeft, 1);                   // 20772
    RC_BRA_FWD(0x020776, 0x0207C0);                                                       // 20776
    // A shot of an armed burst, from the muzzle of the direction's sector.
    RC_LABEL(0x020778);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kFlags), kArmed);          // 20778
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02077E, 0x0207C0);                                      // 2077E
    RC_JSR_L(0x020786, rc_window_test);                                                   // 20780
    RC_BCC_FWD(vxm_cond(CC_CS), 0x020786, 0x0207C0);                                      // 20786
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kSpeed));               // 20788
    RC_CYC(VXM_T_EXT); ext_w(0);                                                          // 2078C
    RC_CYC(VXM_T_SWAP); swap(0);                                                          // 2078E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kShotType);                           // 20790
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kDirection));           // 20794
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + PartRecord::x));        // 20798
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                                     // 2079C
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(4, CPU.d[1]);                             // 2079E
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(4, CPU.d[6]);                                // 207A0
    RC_CYC(vxm_t_shift(1, 4)); lsr_b(4, 4);                                               // 207A2
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(4, 2);                                               // 207A4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, GROUND_SHOT_MUZZLES);                              // 207A6
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 4)); add_l(2, RL(CPU.a[0] + rc_sx_w(CPU.d[4])));       // 207AC
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                     // 207B0
    RC_JSR_L(0x0207B8, rc_bullet_fire_fast_fine);                                         // 207B2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kSpeedStep));           // 207B8
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + kSpeed, CPU.d[0]);            // 207BC
    // The frame of the direction's sector; the position back.
    RC_LABEL(0x0207C0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDirection));           // 207C0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[6]);                                // 207C4
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x00F0);                                      // 207C6
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(0, 2);                                               // 207CA
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kFrames);                                     // 207CC
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PartRecord::code, CPU.d[0]);   // 207D0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(CPU.a[7]); CPU.a[7] += 4;           // 207D4
    move_l_m(CPU.a[6] + PartRecord::x, v);
    RC_LABEL(0x0207D8);
    RC_JMP_TAIL(rc_sprite_add_obj);                                                       // 207D8
}
