// Large object F's parts 18-21: four destructible parts that follow the object one frame
// behind. Each call takes the next part: it flashes when hit or weak, steps its eight
// frames and goes into staging list A; its destruction (or the object's defeat) starts its
// explosion a little off its place, and an exploding part only takes its explosion step.
// The offset table at 0x03947C lies inside the routine, so its code runs on behind it.
#include "s38_large_object_f.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace vxm_large_f;

namespace {

// PartRecord
constexpr uint32_t kFlags = 1, kColour = 2, kCode = 4, kX = 6, kY = 8, kStrength = 24;
constexpr uint32_t kAnimCount = 26, kAnimIndex = 28, kBurstOffset = 31;
constexpr uint32_t kHitBits = 0x1C;
constexpr uint32_t kNormal = 0x20, kWeak = 0x22;
constexpr uint32_t kLastFrame = 14;   // byte offset of the eighth code

}  // namespace

// A6 = the part before the one to handle, A4 = the head, A3 = the sprite codes, D6 = the
// points of its destruction, D7 = the strength at or below which it blinks.
RC_ROUTINE(0x03941C, rc_large_f_rear_part_step) {
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                  // 03941C LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kFlags));            // 039420 MOVE.B 1(A6),D4
    RC_BCC_FWD(vxm_cond(CC_PL), 0x039424, 0x03942C);                                   // 039424 BPL.S alive
    RC_JMP_TAIL(rc_obj_explode_step);                                                   // 039426 JMP rc_obj_explode_step
    RC_LABEL(0x03942C);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kX, RL(CPU.a[4] + kHistory));   // 03942C MOVE.L 308(A4),6(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, kHitBits);                                            // 039432 MOVEQ #$1C,D1
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 1)); and_b(1, RB(CPU.a[6]));                         // 039434 AND.B (A6),D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x039436, 0x03948C);                                   // 039436 BEQ.S calm
    RC_CYC(vxm_t_andi(EA_IND, 1)); andi_b_m(CPU.a[6], ~kHitBits & 0xFF);                // 039438 ANDI.B #$E3,(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);                                                // 03943C MOVEQ #$10,D0
    RC_JSR_L(0x039444, rc_score_award);                                                 // 03943E JSR rc_score_award
    hit_flash();                                                                        // 39444..39450 the hit flash into D0
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kStrength));                      // 039454 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x039458, 0x0394A0);                                   // 039458 BPL.S shown
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[6]);                           // 03945A MOVE.L D6,D0
    RC_JSR_L(0x039462, rc_kill_award_chain);                                            // 03945C JSR rc_kill_award_chain
    RC_LABEL(0x039462);
    // The explosion starts off the part's place by the (dx, dy) pair its byte +31 picks.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 039462 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kBurstOffset));      // 039464 MOVE.B 31(A6),D0
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 4));                                             // 039468 MOVE.L LARGE_F_PART_OFFSETS(PC,D0.W),D1
    move_l(1, RL(LARGE_F_PART_OFFSETS + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kY, CPU.d[1]);              // 03946C ADD.W D1,8(A6)
    RC_CYC(VXM_T_SWAP); swap(1);                                                        // 039470 SWAP D1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + kX, CPU.d[1]);              // 039472 ADD.W D1,6(A6)
    RC_JMP_TAIL(rc_obj_explode_begin);                                                  // 039476 JMP rc_obj_explode_begin

    // 0x03947C: the offset table, 16 bytes; the code goes on behind it.
    RC_LABEL(0x03948C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, kNormal);                                             // 03948C MOVEQ #$20,D0
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[7], RW(CPU.a[6] + kStrength));           // 03948E CMP.W 24(A6),D7
    RC_BCC_FWD(vxm_cond(CC_CS), 0x039492, 0x0394A0);                                   // 039492 BCS.S shown
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                  // 039494 MOVEQ #14,D1
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                   // 039496 AND.W (w_frame_count).L,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03949C, 0x0394A0);                                   // 03949C BNE.S shown
    RC_CYC(VXM_T_MOVEQ); moveq(0, kWeak);                                               // 03949E MOVEQ #$22,D0
    RC_LABEL(0x0394A0);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kState));                         // 0394A0 TST.W 2(A4)
    RC_BCC_BACK(vxm_cond(CC_MI), 0x0394A4, 0x039462);                                  // 0394A4 BMI.S explode
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kColour, CPU.d[0]);      // 0394A6 MOVE.B D0,2(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnimCount, 1);                 // 0394AA SUBQ.W #1,26(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0394AE, 0x0394CC);                                   // 0394AE BCC.S stage
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimCount, 3);         // 0394B0 MOVE.W #3,26(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kAnimIndex));        // 0394B6 MOVE.W 28(A6),D0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));                                              // 0394BA MOVE.W 0(A3,D0.W),4(A6)
    move_w_m(CPU.a[6] + kCode, RW(CPU.a[3] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + kAnimIndex, 2);                 // 0394C0 SUBQ.W #2,28(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0394C4, 0x0394CC);                                   // 0394C4 BCC.S stage
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kAnimIndex, kLastFrame);// 0394C6 MOVE.W #14,28(A6)
    RC_LABEL(0x0394CC);
    stage_part_a();                                                                     // 394CC..394E4 the part into list A
    RC_RTS();                                                                           // 0394EA RTS
}
