// Large object B's arm emitters. Part 9's and part 10's arms slide out by 64 a frame to
// 0x600, hold, start a counted series of children from the arm line (their position from
// the offset table, a direction byte and, for the sequenced kind, a sequence byte in the
// spawn block), hold again and slide back; the third pattern slides both arms out together
// and starts pairs of the dashing kind from both sides, leaving the arms out. While the
// game is frozen or bullets are held the emission starts nothing but keeps counting.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Phase bits of an emitter's request byte (bit 7 armed, bit 0 first frame done).
constexpr uint32_t kOut = 1, kHoldIn = 2, kEmit = 3, kHoldOut = 4, kIn = 5;
constexpr uint32_t kArmStep = 64, kArmOut = 0x600;
constexpr uint32_t kHoldFrames = 16;
constexpr uint32_t kSideY = 0x0E00;           // the arm line's distance from the part, in y
constexpr uint32_t kDirStep = 4, kDirMask = 0x3F, kPairDir = 4;
// The children's kinds in the high byte: the selector's, the sequenced one, the pairs'.
constexpr uint32_t kPodKind = 0x4F000000, kSequencedKind = 0x64000000, kGunnerKind = 0x65000000;
constexpr uint32_t kObjectGroup = 7;
// The third pattern's bytes of B's work area and the arms' TaskRecord words.
constexpr uint32_t kBothReq = 651, kBothStep = 693, kBothCount = 694, kBothByte = 695;
constexpr uint32_t kArm9 = 38, kArm10 = 40;
constexpr uint32_t kPart4 = 134, kPart5 = 166;

}  // namespace

// Part 9's arm, children from part 4 on the plus side of y; directions 0, 4, 8, ...
RC_ROUTINE(0x02FFDC, rc_b_arm9_emit) {
    constexpr uint32_t kReq = 643, kDelay = 675, kHold = 611, kCount = 612, kDir = 613;
    constexpr uint32_t kSeq = 689, kSelect = 691, kArm = kArm9, kOrigin = kPart4;
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kReq));                             // 02FFDC TST.B 643(A6)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x02FFE0, 0x03013A);                                     // 02FFE0 BPL.W: not armed
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kDelay));                           // 02FFE4 TST.B 675(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02FFE8, 0x02FFF0);                                      // 02FFE8 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kDelay, 1);                        // 02FFEA SUBQ.B #1,675(A6)
    RC_RTS();                                                                             // 02FFEE RTS
    RC_LABEL(0x02FFF0);
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                                 // 02FFF0 BSET #0,643(A6)
    RC_BCC_FWD(bset_b_m(CPU.a[6] + kReq, 0), 0x02FFF6, 0x030002);                         // 02FFF6 BNE.S: not the first frame
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kReq, kOut);                // 02FFF8 BSET #1,643(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSeq);                               // 02FFFE CLR.B 689(A6)
    // Arm out, 64 a frame up to 0x600.
    RC_LABEL(0x030002);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                 // 030002 BTST #1,643(A6)
    RC_BCC_FWD(!btst_b(RB(CPU.a[6] + kReq), kOut), 0x030008, 0x030032);                   // 030008 BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 03000A TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030010, 0x030032);                                      // 030010 BNE.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kArm, kArmStep);                   // 030012 ADDI.W #64,38(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kArm), kArmOut);                  // 030018 CMPI.W #$600,38(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03001E, 0x030032);                                      // 03001E BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kReq, kOut);                // 030020 BCLR #1,643(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kReq, kHoldIn);             // 030026 BSET #2,643(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kHold, kHoldFrames);       // 03002C MOVE.B #16,611(A6)
    // The hold before the emission.
    RC_LABEL(0x030032);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                 // 030032 BTST #2,643(A6)
    RC_BCC_FWD(!btst_b(RB(CPU.a[6] + kReq), kHoldIn), 0x030038, 0x030058);                // 030038 BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 03003A TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030040, 0x030058);                                      // 030040 BNE.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kHold, 1);                         // 030042 SUBQ.B #1,611(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030046, 0x030058);                                      // 030046 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kReq, kHoldIn);             // 030048 BCLR #2,643(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kReq, kEmit);               // 03004E BSET #3,643(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kDir);                               // 030054 CLR.B 613(A6)
    // The emission: one child on every eighth frame (every second with the second bullet set).
    RC_LABEL(0x030058);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                 // 030058 BTST #3,643(A6)
    RC_BCCW_FWD(!btst_b(RB(CPU.a[6] + kReq), kEmit), 0x03005E, 0x0300FC);                 // 03005E BEQ.W
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                     // 030062 MOVEQ #7,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                               // 030064 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03006A, 0x03006E);                                      // 03006A BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                     // 03006C MOVEQ #1,D0
    RC_LABEL(0x03006E);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                     // 03006E AND.W (w_frame_count).L,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x030074, 0x0300FC);                                     // 030074 BNE.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 030078 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03007E, 0x0300E4);                                     // 03007E BNE.W: frozen, no child
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                              // 030082 TST.W (w_bullet_hold).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x030088, 0x0300E4);                                     // 030088 BNE.W: held, no child
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, EMITTER_OFFSETS);                                  // 03008C LEA (EMITTER_OFFSETS).L,A4
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                     // 030092 MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(0, RB(CPU.a[6] + kCount));                  // 030094 AND.B 612(A6),D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                               // 030098 LSL.W #2,D0
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(4, CPU.d[0]);                                    // 03009A ADDA.W D0,A4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_spawn_params);                                   // 03009C LEA (w_spawn_params).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); move_l_m(CPU.a[1], RL(CPU.a[6] + kOrigin));    // 0300A2 MOVE.L 134(A6),(A1)
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[4]));                        // 0300A6 MOVE.W (A4),D0
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2)); add_w_m(CPU.a[1], CPU.d[0]);                     // 0300A8 ADD.W D0,(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + 2));                    // 0300AA MOVE.W 2(A4),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kSideY);                                      // 0300AE ADDI.W #$E00,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[1] + 2, CPU.d[0]);                 // 0300B2 ADD.W D0,2(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[1] + 4, RB(CPU.a[6] + kDir));   // 0300B6 MOVE.B 613(A6),4(A1)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kDir, kDirStep);                   // 0300BC ADDQ.B #4,613(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kPodKind);                            // 0300C0 MOVE.L #$4F000000,D3
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kSelect));                          // 0300C6 TST.B 691(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0300CA, 0x0300DC);                                      // 0300CA BNE.S: the selector's kind
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[1] + 5, RB(CPU.a[6] + kSeq));   // 0300CC MOVE.B 689(A6),5(A1)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSeq, 1);                          // 0300D2 ADDQ.B #1,689(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kSequencedKind);                      // 0300D6 MOVE.L #$64000000,D3
    RC_LABEL(0x0300DC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kObjectGroup);                                          // 0300DC MOVEQ #7,D0
    RC_JSR_L(0x0300E4, rc_task_start_with_block);                                         // 0300DE JSR rc_task_start_with_block
    RC_LABEL(0x0300E4);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                        // 0300E4 SUBQ.B #1,612(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0300E8, 0x0300FC);                                      // 0300E8 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kReq, kEmit);               // 0300EA BCLR #3,643(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kReq, kHoldOut);            // 0300F0 BSET #4,643(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kHold, kHoldFrames);       // 0300F6 MOVE.B #16,611(A6)
    // The hold after the emission.
    RC_LABEL(0x0300FC);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                 // 0300FC BTST #4,643(A6)
    RC_BCC_FWD(!btst_b(RB(CPU.a[6] + kReq), kHoldOut), 0x030102, 0x03011E);               // 030102 BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 030104 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03010A, 0x03011E);                                      // 03010A BNE.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kHold, 1);                         // 03010C SUBQ.B #1,611(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030110, 0x03011E);                                      // 030110 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kReq, kHoldOut);            // 030112 BCLR #4,643(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kReq, kIn);                 // 030118 BSET #5,643(A6)
    // Arm in, 64 a frame down to 0, which ends the pattern.
    RC_LABEL(0x03011E);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                 // 03011E BTST #5,643(A6)
    RC_BCC_FWD(!btst_b(RB(CPU.a[6] + kReq), kIn), 0x030124, 0x03013A);                    // 030124 BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 030126 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03012C, 0x03013A);                                      // 03012C BNE.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kArm, kArmStep);                   // 03012E SUBI.W #64,38(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030134, 0x03013A);                                      // 030134 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kReq);                               // 030136 CLR.B 643(A6)
    RC_LABEL(0x03013A);
    RC_RTS();                                                                             // 03013A RTS
}

// Part 10's arm, children from part 5 on the minus side of y. The selector's kind counts
// its directions down within 64 steps, the sequenced kind up without a mask; its sequence
// starts at 5.
RC_ROUTINE(0x03019A, rc_b_arm10_emit) {
    constexpr uint32_t kReq = 644, kDelay = 676, kHold = 614, kCount = 615, kDir = 616;
    constexpr uint32_t kSeq = 690, kSelect = 692, kArm = kArm10, kOrigin = kPart5;
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kReq));                             // 03019A TST.B 644(A6)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x03019E, 0x030306);                                     // 03019E BPL.W: not armed
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kDelay));                           // 0301A2 TST.B 676(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0301A6, 0x0301AE);                                      // 0301A6 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kDelay, 1);                        // 0301A8 SUBQ.B #1,676(A6)
    RC_RTS();                                                                             // 0301AC RTS
    RC_LABEL(0x0301AE);
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                                 // 0301AE BSET #0,644(A6)
    RC_BCC_FWD(bset_b_m(CPU.a[6] + kReq, 0), 0x0301B4, 0x0301C2);                         // 0301B4 BNE.S: not the first frame
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kReq, kOut);                // 0301B6 BSET #1,644(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kSeq, 5);                  // 0301BC MOVE.B #5,690(A6)
    // Arm out, 64 a frame up to 0x600.
    RC_LABEL(0x0301C2);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                 // 0301C2 BTST #1,644(A6)
    RC_BCC_FWD(!btst_b(RB(CPU.a[6] + kReq), kOut), 0x0301C8, 0x0301F2);                   // 0301C8 BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 0301CA TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0301D0, 0x0301F2);                                      // 0301D0 BNE.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kArm, kArmStep);                   // 0301D2 ADDI.W #64,40(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kArm), kArmOut);                  // 0301D8 CMPI.W #$600,40(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0301DE, 0x0301F2);                                      // 0301DE BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kReq, kOut);                // 0301E0 BCLR #1,644(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kReq, kHoldIn);             // 0301E6 BSET #2,644(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kHold, kHoldFrames);       // 0301EC MOVE.B #16,614(A6)
    // The hold before the emission.
    RC_LABEL(0x0301F2);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                 // 0301F2 BTST #2,644(A6)
    RC_BCC_FWD(!btst_b(RB(CPU.a[6] + kReq), kHoldIn), 0x0301F8, 0x030218);                // 0301F8 BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 0301FA TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030200, 0x030218);                                      // 030200 BNE.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kHold, 1);                         // 030202 SUBQ.B #1,614(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030206, 0x030218);                                      // 030206 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kReq, kHoldIn);             // 030208 BCLR #2,644(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kReq, kEmit);               // 03020E BSET #3,644(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kDir);                               // 030214 CLR.B 616(A6)
    // The emission: one child on every eighth frame (every second with the second bullet set).
    RC_LABEL(0x030218);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                 // 030218 BTST #3,644(A6)
    RC_BCCW_FWD(!btst_b(RB(CPU.a[6] + kReq), kEmit), 0x03021E, 0x0302C8);                 // 03021E BEQ.W
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                     // 030222 MOVEQ #7,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));                               // 030224 TST.W (w_bullet_set).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03022A, 0x03022E);                                      // 03022A BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                                     // 03022C MOVEQ #1,D0
    RC_LABEL(0x03022E);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                     // 03022E AND.W (w_frame_count).L,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x030234, 0x0302C8);                                     // 030234 BNE.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 030238 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x03023E, 0x0302B0);                                     // 03023E BNE.W: frozen, no child
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                              // 030242 TST.W (w_bullet_hold).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x030248, 0x0302B0);                                     // 030248 BNE.W: held, no child
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, EMITTER_OFFSETS);                                  // 03024C LEA (EMITTER_OFFSETS).L,A4
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                     // 030252 MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(0, RB(CPU.a[6] + kCount));                  // 030254 AND.B 615(A6),D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                               // 030258 LSL.W #2,D0
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(4, CPU.d[0]);                                    // 03025A ADDA.W D0,A4
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_spawn_params);                                   // 03025C LEA (w_spawn_params).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); move_l_m(CPU.a[1], RL(CPU.a[6] + kOrigin));    // 030262 MOVE.L 166(A6),(A1)
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[4]));                        // 030266 MOVE.W (A4),D0
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2)); add_w_m(CPU.a[1], CPU.d[0]);                     // 030268 ADD.W D0,(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + 2));                    // 03026A MOVE.W 2(A4),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kSideY);                                      // 03026E ADDI.W #$E00,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[1] + 2, CPU.d[0]);                 // 030272 SUB.W D0,2(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[1] + 4, RB(CPU.a[6] + kDir));   // 030276 MOVE.B 616(A6),4(A1)
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kSelect));                          // 03027C TST.B 692(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x030280, 0x030294);                                      // 030280 BEQ.S
    // The selector's kind turns the other way, kept to 64 steps.
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kDir, kDirStep);                   // 030282 SUBQ.B #4,616(A6)
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kDir, kDirMask);                   // 030286 ANDI.B #$3F,616(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kPodKind);                            // 03028C MOVE.L #$4F000000,D3
    RC_BRA_FWD(0x030292, 0x0302A8);                                                       // 030292 BRA.S
    RC_LABEL(0x030294);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kDir, kDirStep);                   // 030294 ADDQ.B #4,616(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[1] + 5, RB(CPU.a[6] + kSeq));   // 030298 MOVE.B 690(A6),5(A1)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kSeq, 1);                          // 03029E ADDQ.B #1,690(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kSequencedKind);                      // 0302A2 MOVE.L #$64000000,D3
    RC_LABEL(0x0302A8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kObjectGroup);                                          // 0302A8 MOVEQ #7,D0
    RC_JSR_L(0x0302B0, rc_task_start_with_block);                                         // 0302AA JSR rc_task_start_with_block
    RC_LABEL(0x0302B0);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kCount, 1);                        // 0302B0 SUBQ.B #1,615(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0302B4, 0x0302C8);                                      // 0302B4 BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kReq, kEmit);               // 0302B6 BCLR #3,644(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kReq, kHoldOut);            // 0302BC BSET #4,644(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kHold, kHoldFrames);       // 0302C2 MOVE.B #16,614(A6)
    // The hold after the emission.
    RC_LABEL(0x0302C8);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                 // 0302C8 BTST #4,644(A6)
    RC_BCC_FWD(!btst_b(RB(CPU.a[6] + kReq), kHoldOut), 0x0302CE, 0x0302EA);               // 0302CE BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 0302D0 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0302D6, 0x0302EA);                                      // 0302D6 BNE.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kHold, 1);                         // 0302D8 SUBQ.B #1,614(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0302DC, 0x0302EA);                                      // 0302DC BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kReq, kHoldOut);            // 0302DE BCLR #4,644(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kReq, kIn);                 // 0302E4 BSET #5,644(A6)
    // Arm in, 64 a frame down to 0, which ends the pattern.
    RC_LABEL(0x0302EA);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                 // 0302EA BTST #5,644(A6)
    RC_BCC_FWD(!btst_b(RB(CPU.a[6] + kReq), kIn), 0x0302F0, 0x030306);                    // 0302F0 BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 0302F2 TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0302F8, 0x030306);                                      // 0302F8 BNE.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[5] + kArm, kArmStep);                   // 0302FA SUBI.W #64,40(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030300, 0x030306);                                      // 030300 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kReq);                               // 030302 CLR.B 644(A6)
    RC_LABEL(0x030306);
    RC_RTS();                                                                             // 030306 RTS
}

// Both arms out together, then pairs of the dashing kind from part 5 and part 4, their
// directions stepping down from 4 through the wrap; the arms stay out.
RC_ROUTINE(0x030340, rc_b_both_arms_pairs) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kBothReq));                         // 030340 TST.B 651(A6)
    RC_BCCW_FWD(vxm_cond(CC_PL), 0x030344, 0x030450);                                     // 030344 BPL.W: not armed
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                                 // 030348 BSET #0,651(A6)
    RC_BCC_FWD(bset_b_m(CPU.a[6] + kBothReq, 0), 0x03034E, 0x030356);                     // 03034E BNE.S: not the first frame
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kBothReq, kOut);            // 030350 BSET #1,651(A6)
    // Both arms out; the test of part 10's arm comes before the step.
    RC_LABEL(0x030356);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                 // 030356 BTST #1,651(A6)
    RC_BCC_FWD(!btst_b(RB(CPU.a[6] + kBothReq), kOut), 0x03035C, 0x03038C);               // 03035C BEQ.S
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 03035E TST.W (w_motion_freeze).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x030364, 0x03038C);                                      // 030364 BNE.S
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kArm10), kArmOut);                // 030366 CMPI.W #$600,40(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03036C, 0x030380);                                      // 03036C BNE.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kBothReq, kOut);            // 03036E BCLR #1,651(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kBothReq, kEmit);           // 030374 BSET #3,651(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kBothStep);                          // 03037A CLR.B 693(A6)
    RC_BRA_FWD(0x03037E, 0x03038C);                                                       // 03037E BRA.S
    RC_LABEL(0x030380);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kArm9, kArmStep);                  // 030380 ADDI.W #64,38(A5)
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[5] + kArm10, kArmStep);                 // 030386 ADDI.W #64,40(A5)
    // The emission: a pair every eighth frame.
    RC_LABEL(0x03038C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                                 // 03038C BTST #3,651(A6)
    RC_BCCW_FWD(!btst_b(RB(CPU.a[6] + kBothReq), kEmit), 0x030392, 0x030450);             // 030392 BEQ.W
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                  // 030396 MOVE.W (w_frame_count).L,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 7);                                           // 03039C ANDI.W #7,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0303A0, 0x030450);                                     // 0303A0 BNE.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                            // 0303A4 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0303AA, 0x030446);                                     // 0303AA BNE.W: frozen, no pair
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold));                              // 0303AE TST.W (w_bullet_hold).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0303B4, 0x030446);                                     // 0303B4 BNE.W: held, no pair
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, EMITTER_OFFSETS);                                  // 0303B8 LEA (EMITTER_OFFSETS).L,A4
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                     // 0303BE MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); and_b(0, RB(CPU.a[6] + kBothCount));              // 0303C0 AND.B 694(A6),D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                               // 0303C4 LSL.W #2,D0
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(4, CPU.d[0]);                                    // 0303C6 ADDA.W D0,A4
    // The first child from part 5, on the minus side.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_spawn_params);                                   // 0303C8 LEA (w_spawn_params).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); move_l_m(CPU.a[1], RL(CPU.a[6] + kPart5));     // 0303CE MOVE.L 166(A6),(A1)
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[4]));                        // 0303D2 MOVE.W (A4),D0
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2)); add_w_m(CPU.a[1], CPU.d[0]);                     // 0303D4 ADD.W D0,(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + 2));                    // 0303D6 MOVE.W 2(A4),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[1] + 2, CPU.d[0]);                 // 0303DA SUB.W D0,2(A1)
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[1] + 2, kSideY);                        // 0303DE SUBI.W #$E00,2(A1)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPairDir);                                              // 0303E4 MOVEQ #4,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(0, RB(CPU.a[6] + kBothStep));               // 0303E6 SUB.B 693(A6),D0
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, kDirMask);                                    // 0303EA ANDI.B #$3F,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[1] + 4, CPU.d[0]);               // 0303EE MOVE.B D0,4(A1)
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kBothStep, 1);                     // 0303F2 ADDQ.B #1,693(A6)
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kBothStep, 7);                     // 0303F6 ANDI.B #7,693(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[1] + 5, RB(CPU.a[6] + kBothByte)); // 0303FC MOVE.B 695(A6),5(A1)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kObjectGroup);                                          // 030402 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kGunnerKind);                         // 030404 MOVE.L #$65000000,D3
    RC_JSR_L(0x030410, rc_task_start_with_block);                                         // 03040A JSR rc_task_start_with_block
    // The second from part 4, on the plus side.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_spawn_params);                                   // 030410 LEA (w_spawn_params).L,A1
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); move_l_m(CPU.a[1], RL(CPU.a[6] + kPart4));     // 030416 MOVE.L 134(A6),(A1)
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[4]));                        // 03041A MOVE.W (A4),D0
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2)); add_w_m(CPU.a[1], CPU.d[0]);                     // 03041C ADD.W D0,(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + 2));                    // 03041E MOVE.W 2(A4),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kSideY);                                      // 030422 ADDI.W #$E00,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[1] + 2, CPU.d[0]);                 // 030426 ADD.W D0,2(A1)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPairDir);                                              // 03042A MOVEQ #4,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); sub_b(0, RB(CPU.a[6] + kBothStep));               // 03042C SUB.B 693(A6),D0
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, kDirMask);                                    // 030430 ANDI.B #$3F,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[1] + 4, CPU.d[0]);               // 030434 MOVE.B D0,4(A1)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[1] + 5, RB(CPU.a[6] + kBothByte)); // 030438 MOVE.B 695(A6),5(A1)
    RC_CYC(VXM_T_MOVEQ); moveq(0, kObjectGroup);                                          // 03043E MOVEQ #7,D0
    RC_JSR_L(0x030446, rc_task_start_with_block);                                         // 030440 JSR rc_task_start_with_block
    RC_LABEL(0x030446);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kBothCount, 1);                    // 030446 SUBQ.B #1,694(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03044A, 0x030450);                                      // 03044A BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kBothReq);                           // 03044C CLR.B 651(A6)
    RC_LABEL(0x030450);
    RC_RTS();                                                                             // 030450 RTS
}
