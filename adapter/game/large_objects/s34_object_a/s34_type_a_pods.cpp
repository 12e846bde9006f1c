// Large object type A's two gun pods (parts 6 and 7, each with its second and third
// records 64 and 128 bytes on) and the pods' barrels. An attached pod collects the
// damage of its three records, fires its forward gun outside attack phases and runs its
// barrel; once part 0's release count has run out it sends out the objects of the ROM
// release list, one every second frame, drifts away and vanishes after 360 frames. A
// destroyed pod pays 1000 points, protects the other pod for 78 of its hit steps, arms
// the rotating gun 17 records on, explodes every fourth frame and leaves a bonus. The
// mirrored pod (attribute bit 2) turns its offsets over in y.
//
// Layout (no listing): the pod's code from 0x02DDF0 takes the attached state, the hit
// step, the guns, the draw and the kill; the release, drift and destroyed states follow
// the flickering decorations' routine (from 0x02E162), entered by BNE.W and BMI.W and
// going back to the hit step and the draw by BRA.W and BPL.W. The barrel's step fills
// 0x02E04E-0x02E111, its burst's first shot ahead of the shot code.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// TaskRecord.
constexpr uint32_t kTarget = 5, kPartsPtr = 6;
// The pod record P.
constexpr uint32_t kState = 1, kColour = 2, kAttrLow = 3, kPos = 6, kX = 6, kY = 8, kOffX = 12, kOffY = 14;
constexpr uint32_t kBoxL = 16, kBoxR = 18, kBoxT = 20, kBoxB = 22, kHp = 24, kMuzzleY = 26;
constexpr uint32_t kGunTimer = 28, kGunReload = 29, kCounter = 28, kWreck = 30;
// Its second record (P + 64), as offsets from P.
constexpr uint32_t kSecond = 64, kColour2 = 66, kRecoilX = 70, kOff2 = 76, kBox2 = 80, kHp2 = 88;
constexpr uint32_t kShots = 90, kShotsReload = 91, kSpeed = 92, kShort = 95;
// Its third record (P + 128), as offsets from P.
constexpr uint32_t kThird = 128, kProtect = 130, kBarrelTimer = 132, kDrift = 140, kDriftY = 142;
constexpr uint32_t kBarrelState = 129, kBarrelPause = 133, kBurstLeft = 138, kBurstShots = 139;
constexpr uint32_t kBox3 = 144, kHp3 = 152, kRecoil = 154, kExtension = 156, kBurstDir = 159;
// The rotating gun 17 records on (P + 544) and its byte +1.
constexpr uint32_t kArmed = 544, kArmedFlags = 545;
// Part 0.
constexpr uint32_t kCount = 4, kPods = 14, kLevelClock = 20, kLevelSource = 22, kReleaseCount = 24;
constexpr uint32_t kDrifted = 28, kCorePhase = 705;

constexpr uint32_t kColourNormal = 0x2D, kColour2Normal = 0x29, kFlip = 0x3F, kFlip2 = 0x3B;
constexpr uint32_t kBlinkBelow = 0x1000, kProtection = 78, kProtectedHp = 256;
constexpr uint32_t kDriftFrames = 360, kTopLevel = 16;
constexpr uint32_t kSlide = 48, kOut = 1024, kMuzzle = 0x02000EC0, kMirrorMuzzle = 0x1D80;

}  // namespace

RC_ROUTINE(0x02DDF0, rc_type_a_gun_pod) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kState));            // 02DDF0 MOVE.B 1(A6),D4
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x02DDF4, 0x02E27A);                                  // 02DDF4 BMI.W destroyed
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02DDF8, 0x02E162);                                  // 02DDF8 BNE.W released
    // Attached: released as soon as part 0's count has run out.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 02DDFC MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[0] + kReleaseCount));                 // 02DE00 TST.W 24(A0)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02DE04, 0x02DE14);                                   // 02DE04 BNE.S hit
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kState, 0x40);                   // 02DE06 ORI.B #$40,1(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kCounter);                        // 02DE0C CLR.W 28(A6)
    RC_BRA_FWD(0x02DE10, 0x02E010);                                                    // 02DE10 BRA.W attach end

    // The hit step: the damage of all three records on the frames one of them is hit;
    // a protected pod keeps 256 hit points instead of dying.
    RC_LABEL(0x02DE14);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kProtect));                      // 02DE14 TST.W 130(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02DE18, 0x02DE1E);                                   // 02DE18 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kProtect, 1);                   // 02DE1A SUBQ.W #1,130(A6)
    RC_LABEL(0x02DE1E);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                     // 02DE1E MOVE.B (A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kSecond));               // 02DE20 OR.B 64(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + kThird));                // 02DE24 OR.B 128(A6),D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x1C);                                     // 02DE28 ANDI.W #$1C,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02DE2C, 0x02DE34);                                   // 02DE2C BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 02DE2E MOVEQ #$2D,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, kColour2Normal);                                     // 02DE30 MOVEQ #$29,D2
    RC_BRA_FWD(0x02DE32, 0x02DE88);                                                    // 02DE32 BRA.S colour
    RC_LABEL(0x02DE34);
    RC_CYC(VXM_T_MOVEQ); moveq(0, -29);                                                // 02DE34 MOVEQ #-29,D0
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[0]);                  // 02DE36 AND.B D0,(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + kSecond, CPU.d[0]);        // 02DE38 AND.B D0,64(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + kThird, CPU.d[0]);         // 02DE3C AND.B D0,128(A6)
    RC_JSR_L(0x02DE46, rc_kill_award);                                                 // 02DE40 JSR rc_kill_award
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(CPU.a[6] + kColour2));          // 02DE46 MOVE.B 66(A6),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kColour));           // 02DE4A MOVE.B 2(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02DE4E, 0x02DE54);                                   // 02DE4E BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, kColourNormal);                                      // 02DE50 MOVEQ #$2D,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, kColour2Normal);                                     // 02DE52 MOVEQ #$29,D2
    RC_LABEL(0x02DE54);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, kFlip);                                    // 02DE54 EORI.B #$3F,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(2, kFlip2);                                   // 02DE58 EORI.B #$3B,D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0xFFFE);                           // 02DE5C MOVE.W #$FFFE,D3
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(3, RW(CPU.a[6] + kHp2));                 // 02DE60 SUB.W 88(A6),D3
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(3, RW(CPU.a[6] + kHp3));                 // 02DE64 SUB.W 152(A6),D3
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHp2, 0x7FFF);          // 02DE68 MOVE.W #$7FFF,88(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHp3, 0x7FFF);          // 02DE6E MOVE.W #$7FFF,152(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHp, CPU.d[3]);            // 02DE74 SUB.W D3,24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02DE78, 0x02DE88);                                   // 02DE78 BPL.S colour
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kProtect));                      // 02DE7A TST.W 130(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02DE7E, 0x02DFB8);                                  // 02DE7E BEQ.W kill
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kHp, kProtectedHp);     // 02DE82 MOVE.W #256,24(A6)
    // The colour step: both colour bytes blink out on two frames of sixteen when low.
    RC_LABEL(0x02DE88);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kHp), kBlinkBelow);            // 02DE88 CMPI.W #$1000,24(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02DE8E, 0x02DE9E);                                   // 02DE8E BCC.S
    RC_CYC(VXM_T_MOVEQ); moveq(3, 14);                                                 // 02DE90 MOVEQ #14,D3
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(3, RW(w_frame_count));                  // 02DE92 AND.W (w_frame_count).L,D3
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02DE98, 0x02DE9E);                                   // 02DE98 BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 02DE9A MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                  // 02DE9C MOVEQ #0,D2
    RC_LABEL(0x02DE9E);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);      // 02DE9E MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour2, CPU.d[2]);     // 02DEA2 MOVE.B D2,66(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                          // 02DEA6 MOVE.L 6(A6),-(A7)
    v = RL(CPU.a[6] + kPos); CPU.a[7] -= 4; move_l_m(CPU.a[7], v);
    // The guns: attached, armed and not frozen only.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kState));                        // 02DEAA TST.B 1(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02DEAE, 0x02DF60);                                  // 02DEAE BNE.W
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 5);                     // 02DEB2 BTST #5,(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02DEB6, 0x02DF60);                                  // 02DEB6 BEQ.W
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                         // 02DEBA TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02DEC0, 0x02DF60);                                  // 02DEC0 BNE.W
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kBarrelTimer, 1);               // 02DEC4 SUBQ.B #1,132(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02DEC8, 0x02DECE);                                   // 02DEC8 BCC.S
    RC_BSR(0x02DECE, rc_type_a_pod_barrel_step);                                                       // 02DECA BSR.W the barrel
    RC_LABEL(0x02DECE);
    // An attack phase stops the forward gun and starts its cadence afresh.
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 02DECE MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[0] + kCorePhase), 0);        // 02DED2 BTST #0,705(A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02DED8, 0x02DEEC);                                   // 02DED8 BEQ.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kRecoil);                         // 02DEDA CLR.W 154(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kShort, 30);            // 02DEDE MOVE.B #30,95(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSpeed, 4);             // 02DEE4 MOVE.W #4,92(A6)
    RC_BRA_FWD(0x02DEEA, 0x02DF60);                                                    // 02DEEA BRA.S pop
    // The forward gun: after a phase every (+91 + 1)-th reload is a shortened one and
    // raises the speed.
    RC_LABEL(0x02DEEC);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kGunTimer, 1);                  // 02DEEC SUBQ.B #1,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02DEF0, 0x02DF60);                                   // 02DEF0 BCC.S pop
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 02DEF2 MOVE.B 29(A6),28(A6)
    v = RB(CPU.a[6] + kGunReload); move_b_m(CPU.a[6] + kGunTimer, v);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kShots, 1);                     // 02DEF8 SUBQ.B #1,90(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02DEFC, 0x02DF1E);                                   // 02DEFC BCC.S shot
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 02DEFE MOVE.B 91(A6),90(A6)
    v = RB(CPU.a[6] + kShotsReload); move_b_m(CPU.a[6] + kShots, v);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kRecoil);                         // 02DF04 CLR.W 154(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kSpeed, 2);                     // 02DF08 ADDQ.W #2,92(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 02DF0C MOVE.B 95(A6),28(A6)
    v = RB(CPU.a[6] + kShort); move_b_m(CPU.a[6] + kGunTimer, v);
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kShort, 6);                     // 02DF12 SUBQ.B #6,95(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02DF16, 0x02DF1E);                                   // 02DF16 BCC.S shot
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 02DF18 MOVE.B 29(A6),95(A6)
    v = RB(CPU.a[6] + kGunReload); move_b_m(CPU.a[6] + kShort, v);
    RC_LABEL(0x02DF1E);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kX, 192);                       // 02DF1E ADDI.W #192,6(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kMuzzleY));          // 02DF24 MOVE.W 26(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[0]);             // 02DF28 ADD.W D0,8(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xFF80);                           // 02DF2C MOVE.W #-128,D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kRecoil));                       // 02DF30 TST.W 154(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02DF34, 0x02DF3A);                                   // 02DF34 BPL.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 256);                              // 02DF36 MOVE.W #256,D0
    RC_LABEL(0x02DF3A);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kRecoil, CPU.d[0]);      // 02DF3A MOVE.W D0,154(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kRecoilX, CPU.d[0]);       // 02DF3E ADD.W D0,70(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 32);                                                 // 02DF42 MOVEQ #32,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kSpeed));            // 02DF44 MOVE.W 92(A6),D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02DF48 SWAP D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 3);                                // 02DF4A MOVE.W #3,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));              // 02DF4E MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 02DF52 MOVEQ #0,D3
    RC_JSR_L(0x02DF5A, rc_bullet_fire_fast);                                           // 02DF54 JSR rc_bullet_fire_fast
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 02DF5A BCHG #0,5(A5)
    RC_LABEL(0x02DF60);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // 02DF60 MOVE.L (A7)+,6(A6)
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l_m(CPU.a[6] + kPos, v);
    // The draw: the pod and its second record into staging list A, the barrel pushed
    // out by its extension.
    RC_LABEL(0x02DF64);
    RC_JSR_L(0x02DF6A, rc_staging_a_add_obj);                                          // 02DF64 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kSecond);                             // 02DF6A LEA 64(A6),A6
    RC_JSR_L(0x02DF74, rc_staging_a_add_obj);                                          // 02DF6E JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - kSecond);                             // 02DF74 LEA -64(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + 2));                 // 02DF78 MOVE.W 2(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x6F87);                           // 02DF7C MOVE.W #$6F87,D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kX));                // 02DF80 MOVE.W 6(A6),D3
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(3, RW(CPU.a[6] + kOffX));                // 02DF84 ADD.W 12(A6),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x0800);                                   // 02DF88 ADDI.W #$800,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kExtension));        // 02DF8C MOVE.W 156(A6),D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0xFFC0);                                   // 02DF90 ANDI.W #$FFC0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[0]);                             // 02DF94 ADD.W D0,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + kY));                // 02DF96 MOVE.W 8(A6),D4
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(4, RW(CPU.a[6] + kOffY));                // 02DF9A ADD.W 14(A6),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0200);                                   // 02DF9E ADDI.W #$200,D4
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 2);                                  // 02DFA2 BTST #2,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02DFA6, 0x02DFAC);                                   // 02DFA6 BEQ.S
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0800);                                   // 02DFA8 ADDI.W #$800,D4
    RC_LABEL(0x02DFAC);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);                           // 02DFAC MOVE.W #$0202,D5
    RC_JSR_L(0x02DFB6, rc_staging_a_add_regs);                                         // 02DFB0 JSR rc_staging_a_add_regs
    RC_RTS();                                                                          // 02DFB6 RTS

    // The kill: 1000 points, the other pod protected, the records no longer hittable,
    // part 0's count, the explosion's time (shorter once released).
    RC_LABEL(0x02DFB8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x1000);                           // 02DFB8 MOVE.L #$1000,D0
    RC_JSR_L(0x02DFC4, rc_score_award);                                                // 02DFBE JSR rc_score_award
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 32);                                  // 02DFC4 LEA 32(A6),A0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kAttrLow), 2);          // 02DFC8 BTST #2,3(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02DFCE, 0x02DFD4);                                   // 02DFCE BEQ.S
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] - 32);                                  // 02DFD0 LEA -32(A6),A0
    RC_LABEL(0x02DFD4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kProtect, kProtection); // 02DFD4 MOVE.W #78,130(A0)
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kState, 0x80);                   // 02DFDA ORI.B #$80,1(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(3, -34);                                                // 02DFE0 MOVEQ #-34,D3
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[3]);                  // 02DFE2 AND.B D3,(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + kSecond, CPU.d[3]);        // 02DFE4 AND.B D3,64(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + kThird, CPU.d[3]);         // 02DFE8 AND.B D3,128(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 02DFEC MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[0] + kCount, 1);                     // 02DFF0 ADDQ.W #1,4(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kWreck, 20);            // 02DFF4 MOVE.W #20,30(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCounter, 60);          // 02DFFA MOVE.W #60,28(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kState), 6);            // 02E000 BTST #6,1(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02E006, 0x02E010);                                   // 02E006 BEQ.S attach end
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCounter, 25);          // 02E008 MOVE.W #25,28(A6)
    RC_BRA_FWD(0x02E00E, 0x02E02A);                                                    // 02E00E BRA.S
    // The end of the attachment: the rotating gun 17 records on armed, one pod less.
    RC_LABEL(0x02E010);
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kArmedFlags, 1);                 // 02E010 ORI.B #1,545(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kArmed, 0xA1);          // 02E016 MOVE.B #$A1,544(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 02E01C MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[0] + kPods, 1);                      // 02E020 SUBQ.B #1,14(A0)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02E024, 0x02E02A);                                   // 02E024 BCC.S
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[0] + kPods);                           // 02E026 CLR.B 14(A0)
    RC_LABEL(0x02E02A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, kColourNormal);     // 02E02A MOVE.B #$2D,2(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kColour2, kColour2Normal);   // 02E030 MOVE.B #$29,66(A6)
    RC_BRA_BACK(0x02E036, 0x02DF64);                                                   // 02E036 BRA.W draw

    // Released (bit 6) or drifting (bits 6, 5); code behind the decorations' routine.
    RC_LABEL(0x02E162);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[4], 5);                                  // 02E162 BTST #5,D4
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02E166, 0x02E1CA);                                   // 02E166 BNE.S drift
    // Released: the list's objects on even frames, at the pod's position.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 02E168 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                         // 02E16E MOVE.L 6(A6),(A0)+
    v = RL(CPU.a[6] + kPos); move_l_m(rc_postinc(0, 4), v);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                       // 02E172 CLR.W (A0)+
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);           // 02E174 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02E17C, 0x02E1CA);                                   // 02E17C BNE.S drift
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kCounter));          // 02E17E MOVE.W 28(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                             // 02E182 ADD.W D0,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                             // 02E184 ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, TYPE_A_POD_RELEASE);                            // 02E186 LEA (TYPE_A_POD_RELEASE).L,A1
    RC_CYC(vxm_t_move(EA_D8X, EA_POSTINC, 4));                                         // 02E18C MOVE.L 0(A1,D0.W),(A0)+
    v = RL(CPU.a[1] + rc_sx_w(CPU.d[0])); move_l_m(rc_postinc(0, 4), v);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02E190, 0x02E19E);                                   // 02E190 BNE.S
    // The list's zero long: the pod drifts from now on.
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kState, 0x20);                   // 02E192 ORI.B #$20,1(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kCounter);                        // 02E198 CLR.W 28(A6)
    RC_BRA_FWD(0x02E19C, 0x02E1CA);                                                    // 02E19C BRA.S drift
    RC_LABEL(0x02E19E);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kAttrLow), 2);          // 02E19E BTST #2,3(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02E1A4, 0x02E1AA);                                   // 02E1A4 BEQ.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); neg_w_m(CPU.a[0] - 2);                               // 02E1A6 NEG.W -2(A0): the y half
    RC_LABEL(0x02E1AA);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                       // 02E1AA CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                       // 02E1AC CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x002F);     // 02E1AE MOVE.W #$002F,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], 0x00010000);             // 02E1B2 MOVE.L #$00010000,(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                  // 02E1B8 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05000700);                       // 02E1BA MOVE.L #$05000700,D3
    RC_JSR_L(0x02E1C6, rc_task_start_with_block);                                      // 02E1C0 JSR rc_task_start_with_block
    RC_BRA_BACK(0x02E1C6, 0x02DE14);                                                   // 02E1C6 BRA.W hit
    // Drifting: 360 counts, then gone without a score; the velocity eases every eighth
    // frame and carries the display offsets and the three hit boxes.
    RC_LABEL(0x02E1CA);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kCounter, 1);                   // 02E1CA ADDQ.W #1,28(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCounter), kDriftFrames);      // 02E1CE CMPI.W #360,28(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02E1D4, 0x02E20C);                                   // 02E1D4 BNE.S
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[6] + kState, 0x80);                   // 02E1D6 ORI.B #$80,1(A6)
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], 0xDE);                           // 02E1DC ANDI.B #$DE,(A6)
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kSecond, 0xDE);                 // 02E1E0 ANDI.B #$DE,64(A6)
    RC_CYC(vxm_t_andi(EA_D16, 1)); andi_b_m(CPU.a[6] + kThird, 0xDE);                  // 02E1E6 ANDI.B #$DE,128(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kCounter);                        // 02E1EC CLR.W 28(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPartsPtr));        // 02E1F0 MOVEA.L 6(A5),A0
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[0] + kDrifted, 1);                   // 02E1F4 ADDQ.W #1,28(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kLevelClock, 360);      // 02E1F8 MOVE.W #360,20(A0)
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[0] + kLevelSource), kTopLevel);     // 02E1FE CMPI.B #16,22(A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02E204, 0x02E20A);                                   // 02E204 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[0] + kLevelSource, 1);               // 02E206 ADDQ.B #1,22(A0)
    RC_LABEL(0x02E20A);
    RC_RTS();                                                                          // 02E20A RTS
    RC_LABEL(0x02E20C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                  // 02E20C MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                  // 02E20E AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02E214, 0x02E22E);                                   // 02E214 BNE.S
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kDrift), 0xFFF0);              // 02E216 CMPI.W #-16,140(A6)
    RC_BCC_FWD(vxm_cond(CC_LE), 0x02E21C, 0x02E222);                                   // 02E21C BLE.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kDrift, 2);                     // 02E21E SUBQ.W #2,140(A6)
    RC_LABEL(0x02E222);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kDriftY), 40);                 // 02E222 CMPI.W #40,142(A6)
    RC_BCC_FWD(vxm_cond(CC_GE), 0x02E228, 0x02E22E);                                   // 02E228 BGE.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kDriftY, 5);                    // 02E22A ADDQ.W #5,142(A6)
    RC_LABEL(0x02E22E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kDrift));            // 02E22E MOVE.L 140(A6),D0
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kAttrLow), 2);          // 02E232 BTST #2,3(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02E238, 0x02E23C);                                   // 02E238 BEQ.S
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);                                             // 02E23A NEG.W D0
    RC_LABEL(0x02E23C);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kOffX, CPU.d[0]);          // 02E23C ADD.L D0,12(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kOff2, CPU.d[0]);          // 02E240 ADD.L D0,76(A6)
    // The three hit boxes, dy first, then dx.
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kBoxT, CPU.d[0]);          // 02E244 ADD.W D0,20(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kBoxB, CPU.d[0]);          // 02E248 SUB.W D0,22(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kBox2 + 4, CPU.d[0]);      // 02E24C ADD.W D0,84(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kBox2 + 6, CPU.d[0]);      // 02E250 SUB.W D0,86(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kBox3 + 4, CPU.d[0]);      // 02E254 ADD.W D0,148(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kBox3 + 6, CPU.d[0]);      // 02E258 SUB.W D0,150(A6)
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02E25C SWAP D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kBoxL, CPU.d[0]);          // 02E25E ADD.W D0,16(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kBoxR, CPU.d[0]);          // 02E262 SUB.W D0,18(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kBox2, CPU.d[0]);          // 02E266 ADD.W D0,80(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kBox2 + 2, CPU.d[0]);      // 02E26A SUB.W D0,82(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kBox3, CPU.d[0]);          // 02E26E ADD.W D0,144(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kBox3 + 2, CPU.d[0]);      // 02E272 SUB.W D0,146(A6)
    RC_BRA_BACK(0x02E276, 0x02DE14);                                                   // 02E276 BRA.W hit

    // Destroyed: an explosion task every fourth count around the wreck, drawn 20
    // frames, then one bonus.
    RC_LABEL(0x02E27A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kCounter));                      // 02E27A TST.W 28(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02E27E, 0x02E282);                                   // 02E27E BNE.S
    RC_RTS();                                                                          // 02E280 RTS
    RC_LABEL(0x02E282);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kCounter, 1);                   // 02E282 SUBQ.W #1,28(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                  // 02E286 MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); and_w(0, RW(CPU.a[6] + kCounter));             // 02E288 AND.W 28(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02E28C, 0x02E306);                                   // 02E28C BNE.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                  // 02E28E MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                  // 02E290 MOVEQ #0,D1
    RC_JSR_L(0x02E298, rc_random_byte2);                                               // 02E292 JSR rc_random_byte2
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);                          // 02E298 MOVE.W D0,D1: direction
    RC_JSR_L(0x02E2A0, rc_random_byte2);                                               // 02E29A JSR rc_random_byte2: speed
    RC_JSR_L(0x02E2A6, rc_velocity_256);                                               // 02E2A0 JSR rc_velocity_256
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kPos));              // 02E2A6 MOVE.L 6(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[6] + kOffX));                // 02E2AA ADD.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x01FF0A00);                               // 02E2AE ADDI.L #$01FF0A00,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0400);                           // 02E2B4 MOVE.W #$0400,D4
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kCounter + 1), 2);      // 02E2B8 BTST #2,29(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02E2BE, 0x02E2C2);                                   // 02E2BE BEQ.S
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(4);                                             // 02E2C0 NEG.W D4
    RC_LABEL(0x02E2C2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[4]);                             // 02E2C2 ADD.W D4,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[3]);                             // 02E2C4 ADD.W D3,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02E2C6 SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[2]);                             // 02E2C8 ADD.W D2,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                       // 02E2CA SWAP D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                // 02E2CC LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[0]);    // 02E2D2 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                       // 02E2D4 CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                       // 02E2D6 CLR.L (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0x10002000); // 02E2D8 MOVE.L #$10002000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x0127);     // 02E2DE MOVE.W #$0127,(A0)+
    RC_CYC(vxm_t_clr(EA_IND, 4)); clr_l_m(CPU.a[0]);                                   // 02E2E2 CLR.L (A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05000000);                       // 02E2E4 MOVE.L #$05000000,D3
    RC_JSR_L(0x02E2F0, rc_random_byte2);                                               // 02E2EA JSR rc_random_byte2
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 6);                                        // 02E2F0 ANDI.W #6,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TYPE_A_POD_BLAST_PATHS);                        // 02E2F4 LEA (TYPE_A_POD_BLAST_PATHS).L,A0
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 2)); add_w(3, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));    // 02E2FA ADD.W 0(A0,D0.W),D3
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                  // 02E2FE MOVEQ #7,D0
    RC_JSR_L(0x02E306, rc_task_start_with_block);                                      // 02E300 JSR rc_task_start_with_block
    RC_LABEL(0x02E306);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kWreck, 1);                     // 02E306 SUBQ.W #1,30(A6)
    RC_BCCW_BACK(vxm_cond(CC_PL), 0x02E30A, 0x02DF64);                                 // 02E30A BPL.W draw
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02E30E, 0x02E32E);                                   // 02E30E BCC.S: was negative
    // The wreck's time is over: one bonus of type 6 below it.
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                          // 02E310 MOVE.L 6(A6),-(A7)
    v = RL(CPU.a[6] + kPos); CPU.a[7] -= 4; move_l_m(CPU.a[7], v);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kOffX));             // 02E314 MOVE.L 12(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(0, 0x09FF0A00);                               // 02E318 ADDI.L #$09FF0A00,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + kPos, CPU.d[0]);           // 02E31E ADD.L D0,6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 6);                                                  // 02E322 MOVEQ #6,D0
    RC_JSR_L(0x02E32A, rc_pool_a9f6_spawn);                                            // 02E324 JSR rc_pool_a9f6_spawn
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // 02E32A MOVE.L (A7)+,6(A6)
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l_m(CPU.a[6] + kPos, v);
    RC_LABEL(0x02E32E);
    RC_RTS();                                                                          // 02E32E RTS
}

// The pod's barrel, one step a call: it slides out by 48 a call to 1024, fires a burst
// of +139 shots (aimed at the first, one every 3 frames, from the muzzle below or above
// the pod), slides back in and waits +133 + 1 frames. With no player at the start of a
// burst it fires nothing and slides in.
RC_ROUTINE(0x02E04E, rc_type_a_pod_barrel_step) {
    uint32_t v;
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kBarrelState), 0);      // 02E04E BTST #0,129(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02E054, 0x02E07C);                                   // 02E054 BNE.S out
    // Sliding out: the next step on the next frame.
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kBarrelTimer, 1);               // 02E056 ADDQ.B #1,132(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + kExtension, kSlide);            // 02E05A ADDI.W #48,156(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kExtension), kOut);            // 02E060 CMPI.W #1024,156(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02E066, 0x02E07A);                                   // 02E066 BCS.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kBarrelTimer, 8);       // 02E068 MOVE.B #8,132(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kExtension, kOut);      // 02E06E MOVE.W #1024,156(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kBarrelState, 0);        // 02E074 BSET #0,129(A6)
    RC_LABEL(0x02E07A);
    RC_RTS();                                                                          // 02E07A RTS
    RC_LABEL(0x02E07C);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kBarrelState), 1);      // 02E07C BTST #1,129(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02E082, 0x02E0A0);                                   // 02E082 BEQ.S shot step
    // Sliding in, then the pause.
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kBarrelTimer, 1);               // 02E084 ADDQ.B #1,132(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kExtension, kSlide);            // 02E088 SUBI.W #48,156(A6)
    RC_BCC_FWD(vxm_cond(CC_GT), 0x02E08E, 0x02E09E);                                   // 02E08E BGT.S
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 02E090 MOVE.B 133(A6),132(A6)
    v = RB(CPU.a[6] + kBarrelPause); move_b_m(CPU.a[6] + kBarrelTimer, v);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + kExtension);                      // 02E096 CLR.W 156(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kBarrelState);                    // 02E09A CLR.B 129(A6)
    RC_LABEL(0x02E09E);
    RC_RTS();                                                                          // 02E09E RTS
    // Out: one shot step at the muzzle.
    RC_LABEL(0x02E0A0);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                          // 02E0A0 MOVE.L 6(A6),-(A7)
    v = RL(CPU.a[6] + kPos); CPU.a[7] -= 4; move_l_m(CPU.a[7], v);
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + kPos, kMuzzle);                 // 02E0A4 ADDI.L #$02000EC0,6(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kAttrLow), 2);          // 02E0AC BTST #2,3(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02E0B2, 0x02E0BA);                                   // 02E0B2 BEQ.S
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + kY, kMirrorMuzzle);             // 02E0B4 SUBI.W #$1D80,8(A6)
    RC_LABEL(0x02E0BA);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + kBarrelTimer, 3);               // 02E0BA ADDQ.B #3,132(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + kBurstLeft, 1);                 // 02E0BE SUBQ.B #1,138(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02E0C2, 0x02E0D8);                                   // 02E0C2 BCC.S
    // A new burst: aimed once, from the muzzle.
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                             // 02E0C4 MOVE.B 139(A6),138(A6)
    v = RB(CPU.a[6] + kBurstShots); move_b_m(CPU.a[6] + kBurstLeft, v);
    RC_JSR_L(0x02E0D0, rc_dir_to_player_64);                                           // 02E0CA JSR rc_dir_to_player_64
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02E0D0, 0x02E0FC);                                   // 02E0D0 BCS.S: nobody
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kBurstDir, CPU.d[1]);    // 02E0D2 MOVE.B D1,159(A6)
    RC_BRA_FWD(0x02E0D6, 0x02E0DA);                                                    // 02E0D6 BRA.S shoot
    RC_LABEL(0x02E0D8);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02E0D8, 0x02E0FC);                                   // 02E0D8 BEQ.S: the burst is over
    RC_LABEL(0x02E0DA);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kBurstDir));         // 02E0DA MOVE.B 159(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00060026);                       // 02E0DE MOVE.L #$00060026,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPos));              // 02E0E4 MOVE.L 6(A6),D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                  // 02E0E8 MOVEQ #0,D3
    RC_JSR_L(0x02E0F0, rc_bullet_fire_fast);                                           // 02E0EA JSR rc_bullet_fire_fast
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[5] + kTarget, 0);             // 02E0F0 BCHG #0,5(A5)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // 02E0F6 MOVE.L (A7)+,6(A6)
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l_m(CPU.a[6] + kPos, v);
    RC_RTS();                                                                          // 02E0FA RTS
    // Stop: sliding in after 9 frames.
    RC_LABEL(0x02E0FC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kBarrelTimer, 8);       // 02E0FC MOVE.B #8,132(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kBarrelState, 1);        // 02E102 BSET #1,129(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kBurstLeft);                      // 02E108 CLR.B 138(A6)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                         // 02E10C MOVE.L (A7)+,6(A6)
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l_m(CPU.a[6] + kPos, v);
    RC_RTS();                                                                          // 02E110 RTS
}
