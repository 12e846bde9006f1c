// Directions, aiming and turning: the heading from one position to another in 64 or
// 256 steps a turn, aiming at and homing on the target player, one-step turning, and
// the sprite frame that shows a 64-step direction.
//
// The heading is found without trigonometry: the vector is sorted into one of eight
// blocks (target y at or above the source, target x right of it, |dy| < |dx|) and the
// ratio of the smaller to the larger component picks the angle: in eighths through a
// ROM table for 64 steps, in 32nds added to or taken from a per-block base for 256.
// Positions are compared after adding 0x1800 to both sides, as unsigned words, so
// coordinates below -0x1800 wrap and reverse the comparison: the game never puts
// objects there.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kX = 6, kDir = 27;
constexpr uint32_t kBias = 0x1800;

// MOVEM.W 6(An),D2/D3: the target's position, sign-extended.
inline void target_from(uint32_t record) {
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2));
    CPU.d[2] = rc_sx_w(RW(record + kX));
    CPU.d[3] = rc_sx_w(RW(record + kX + 2));
}
// MOVE.B D1,27(A6)
inline void store_dir() {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, CPU.d[1]);
}

// Steps 2 to 5 of both bodies: bias, absolute differences, the block in D4 (in units of
// `unit`: 4 for the 64-step body, 2 for the 256-step one) and the exchange that leaves
// the larger component L in D1.w and the smaller S in D0.w.
//   ADDI.W #$1800 to D0-D3 ; MOVEQ #4u,D4 ; SUB.W D3,D1 ; BCC.S ; NEG.W D1 ; MOVEQ #0,D4 ;
//   SUB.W D2,D0 ; BCC.S ; NEG.W D0 ; ADDQ.W #2u,D4 ; CMP.W D0,D1 ; BCC.S ; EXG D0,D1 ;
//   ADDQ.W #u,D4
inline bool sort_into_block(uint32_t unit) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d1 = CPU.d[1];
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, kBias);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, kBias);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kBias);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, kBias);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 4 * unit);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[3]);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(1);
        RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
    }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[2]);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(4, 2 * unit);
    }
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(d1, d0);                       // CMP.W D0,D1
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(VXM_T_EXG); exg(CPU.d[0], CPU.d[1]);
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(4, unit);
        return true;
    }
    return false;
}

// The 64-step body from step 1 (source at A6) or from step 2 (source in D0.w, D1.w).
void dir_body_64(RC_TAIL_SCOPE, bool source_in_a6) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d1 = CPU.d[1];
    if (source_in_a6) {
        RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2));                        // MOVEM.W 6(A6),D0/D1
        d0 = rc_sx_w(RW(CPU.a[6] + kX));
        d1 = rc_sx_w(RW(CPU.a[6] + kX + 2));
    }
    // Without the exchange |dy| >= |dx|, so only two coinciding points leave L = 0.
    if (sort_into_block(4)) RC_BRA_FWD(0x059A98, 0x059AA0);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(d1);                              // TST.W D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x059A9C, 0x059AA0);
    RC_RTS();
    RC_LABEL(0x059AA0);
    // D3.w := L/2 - S: at most half, the ratio is found by subtraction, else by DIVU.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(3, CPU.d[1]);                              // MOVE.W D1,D3
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(3, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(3, CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x059AA6, 0x059ACC);
    RC_CYC(vxm_t_andi(EA_DN, 4)); andi_l(1, 0xFFFF);   // ANDI.L #$FFFF,D1
    RC_CYC(vxm_t_andi(EA_DN, 4)); andi_l(0, 0xFFFF);   // ANDI.L #$FFFF,D0
    RC_CYC(vxm_t_shift(4, 3)); lsl_l(0, 3);                                          // LSL.L #3,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_LABEL(0x059AB6);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); sub_l(0, CPU.d[1]);                                 // SUB.L D1,D0
    RC_BCC_BACK(vxm_cond(CC_PL), 0x059ABA, 0x059AB6);
    RC_CYC(vxm_t_clr(EA_DN, 4)); neg_l(0);                                          // NEG.L D0: L - r
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[0]);                                           // r
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(d1, d0);                         // CMP.W D0,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x059AC4, 0x059AC8);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(2, 1);                                           // SUBQ.W #1,D2
    RC_LABEL(0x059AC8);
    RC_BRA_FWD(0x059ACA, 0x059ADA);

    RC_LABEL(0x059ACC);
    RC_CYC(vxm_t_andi(EA_DN, 4)); andi_l(0, 0xFFFF);   // ANDI.L #$FFFF,D0
    RC_CYC(vxm_t_shift(4, 3)); lsl_l(0, 3);                                          // LSL.L #3,D0
    // 8S / L with S <= L after the sort: at most 8, never too wide for the word.
    RC_CYC(vxm_t_divu(EA_DN)); divu(0, CPU.d[1]);                        // DIVU D1,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[0]);                              // MOVE.L D0,D2
    RC_CYC(VXM_T_SWAP); swap(0);                                                                 // SWAP D0
    RC_CYC(vxm_t_shift(2, 1)); asr_w(1, 1);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(d1, d0);                         // CMP.W D0,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x059AD6, 0x059ADA);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 1);

    RC_LABEL(0x059ADA);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2));                              // MOVE.W angles(PC,D4.W),D1
    move_w(1, RW(ANGLE_TABLE + rc_sx_w(CPU.d[4])));
    RC_RTS();
}

// The 256-step body from step 1 or step 2, ending in the jump into the two tails.
void dir_body_256(RC_TAIL_SCOPE, bool source_in_a6) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d1 = CPU.d[1];
    uint32_t& d2 = CPU.d[2];
    uint32_t& d4 = CPU.d[4];
    if (source_in_a6) {
        RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2));                        // MOVEM.W 6(A6),D0/D1
        d0 = rc_sx_w(RW(CPU.a[6] + kX));
        d1 = rc_sx_w(RW(CPU.a[6] + kX + 2));
    }
    (void)sort_into_block(2);
    RC_CYC(vxm_t_andi(EA_DN, 4)); andi_l(0, 0xFFFF);   // ANDI.L #$FFFF,D0
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(d1);                              // TST.W D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x059CB8, 0x059CBC);
    RC_RTS();
    RC_LABEL(0x059CBC);
    RC_CYC(vxm_t_shift(4, 5)); lsl_l(0, 5);                                          // LSL.L #5,D0
    // 32S / L with S <= L after the sort: at most 32, never too wide for the word.
    RC_CYC(vxm_t_divu(EA_DN)); divu(0, CPU.d[1]);                        // DIVU D1,D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[0]);                              // MOVE.L D0,D2
    RC_CYC(VXM_T_SWAP); swap(2);                                                                 // SWAP D2
    // Above half of L the remainder rounds by two 32nds, above a quarter by one.
    RC_CYC(vxm_t_shift(2, 1)); asr_w(1, 1);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(d1, d2);                         // CMP.W D2,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x059CC6, 0x059CCC);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 2);
    RC_BRA_FWD(0x059CCA, 0x059CD6);
    RC_LABEL(0x059CCC);
    RC_CYC(vxm_t_shift(2, 1)); asr_w(1, 1);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(d1, d2);                         // CMP.W D2,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x059CD2, 0x059CD6);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);
    RC_LABEL(0x059CD6);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2));                              // MOVE.W bases(PC,D4.W),D1
    move_w(1, RW(OCTANT_BASE_TABLE + rc_sx_w(CPU.d[4])));
    RC_JMP_IND(vxm_t_jmp(EA_PCD8X), 0x059CDA, 0x059CEE + rc_sx_w(d4));
}

// The four player entries: the target player, or a return with its carry set through
// a BCS.S back to the RTS of the aiming routine above them (a check point), which the
// caller writes in place.
template <uint32_t BranchAt, uint32_t RtsAt>
inline bool no_target() {
    return RC_BCC_IN_PLACE(vxm_cond(CC_CS), BranchAt, RtsAt);
}

// One turn step in a turn of `mask` + 1 steps, from D0.w toward D1.w (both already
// masked): D0.w and D1.w := the new direction. Half a turn goes the negative way.
//   CMP.W D0,D1 ; BEQ.S ; SUB.W D0,D1 ; AND.W D2,D1 ; CMPI.W #half,D1 ; BCS.S ;
//   SUBQ.W #1,D0 ; BRA.S ; ADDQ.W #1,D0 ; AND.W D2,D0 ; MOVE.W D0,D1
inline void turn_one_step(uint32_t mask) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d1 = CPU.d[1];
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(d1, d0);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        return;
    }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(1, CPU.d[2]);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(d1, (mask + 1) / 2);
    if (RC_BCC_FOLDED(vxm_cond(CC_CS))) {
        RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);
    } else {
        RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(0, 1);
        RC_BRA_FOLDED();
    }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); and_w(0, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);
}

void turn_step_64() {
    RC_CYC(VXM_T_MOVEQ); moveq(2, 63);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); andi_w(0, 63);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); andi_w(1, 63);
    turn_one_step(63);
}

void turn_obj_dir_256() {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x00FF);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); andi_w(1, 0xFF);
    turn_one_step(0xFF);
}

}  // namespace

// ---- direction finding ---------------------------------------------------------------

// Aims the object at the target player; with nobody present dir stays as it was.
RC_ROUTINE(0x059A24, rc_aim_at_player_64) {
    RC_BSR(0x059A26, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x059A26, 0x059A34);
    store_dir();
    RC_LABEL(0x059A34);
    RC_RTS();
}

// From the point D0.w, D1.w (not the object) to the target player.
RC_ROUTINE(0x059A36, rc_dir_point_to_player_64) {
    RC_CALL(vxm_t_jsr(EA_ABSL), 0x059A3C, rc_target_player);
    if (no_target<0x059A3C, 0x059A34>()) RC_RTS();
    target_from(CPU.a[0]);
    RC_BRA_FOLDED();                                                     // BRA into step 2
    RC_TAIL_CALL(dir_body_64, false);
}

RC_ROUTINE(0x059A58, rc_dir_to_player_64) {
    RC_BSR(0x059A5C, rc_target_player);
    if (no_target<0x059A5C, 0x059A34>()) RC_RTS();
    target_from(CPU.a[0]);
    RC_TAIL_CALL(dir_body_64, true);
}

RC_ROUTINE(0x059A5E, rc_dir_to_obj_64) {
    target_from(CPU.a[0]);
    RC_TAIL_CALL(dir_body_64, true);
}

RC_ROUTINE(0x059A64, rc_dir_to_point_64) { RC_TAIL_CALL(dir_body_64, true); }

RC_ROUTINE(0x059C46, rc_aim_at_player_256) {
    RC_BSR(0x059C48, rc_dir_to_player_256);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x059C48, 0x059C56);
    store_dir();
    RC_LABEL(0x059C56);
    RC_RTS();
}

RC_ROUTINE(0x059C58, rc_dir_point_to_player_256) {
    RC_CALL(vxm_t_jsr(EA_ABSL), 0x059C5E, rc_target_player);
    if (no_target<0x059C5E, 0x059C56>()) RC_RTS();
    target_from(CPU.a[0]);
    RC_BRA_FOLDED();                                                     // BRA into step 2
    RC_TAIL_CALL(dir_body_256, false);
}

RC_ROUTINE(0x059C66, rc_dir_to_player_256) {
    RC_CALL(vxm_t_jsr(EA_ABSL), 0x059C6C, rc_target_player);
    if (no_target<0x059C6C, 0x059C56>()) RC_RTS();
    target_from(CPU.a[0]);
    RC_BRA_FOLDED();                                                     // BRA to the body's start
    RC_TAIL_CALL(dir_body_256, true);
}

RC_ROUTINE(0x059C86, rc_dir_to_point_256) { RC_TAIL_CALL(dir_body_256, true); }

// The two tails of the 256-step body: the ratio taken from or added to the base.
RC_ROUTINE(0x059CDE, rc_dirfix_sub) {
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0xFF);
    RC_RTS();
}
RC_ROUTINE(0x059CE6, rc_dirfix_add) {
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0xFF);
    RC_RTS();
}

// The block table of the 256-step body: a branch back into a tail each.
RC_ROUTINE(0x059CEE, rc_dir_256_block_0) { RC_BRA_TAIL_BACK(0x059CEE, 0x059CE6, rc_dirfix_add); }
RC_ROUTINE(0x059CF0, rc_dir_256_block_1) { RC_BRA_TAIL_BACK(0x059CF0, 0x059CDE, rc_dirfix_sub); }
RC_ROUTINE(0x059CF2, rc_dir_256_block_2) { RC_BRA_TAIL_BACK(0x059CF2, 0x059CDE, rc_dirfix_sub); }
RC_ROUTINE(0x059CF4, rc_dir_256_block_3) { RC_BRA_TAIL_BACK(0x059CF4, 0x059CE6, rc_dirfix_add); }
RC_ROUTINE(0x059CF6, rc_dir_256_block_4) { RC_BRA_TAIL_BACK(0x059CF6, 0x059CDE, rc_dirfix_sub); }
RC_ROUTINE(0x059CF8, rc_dir_256_block_5) { RC_BRA_TAIL_BACK(0x059CF8, 0x059CE6, rc_dirfix_add); }
RC_ROUTINE(0x059CFA, rc_dir_256_block_6) { RC_BRA_TAIL_BACK(0x059CFA, 0x059CE6, rc_dirfix_add); }
RC_ROUTINE(0x059CFC, rc_dir_256_block_7) { RC_BRA_TAIL_BACK(0x059CFC, 0x059CDE, rc_dirfix_sub); }

// ---- homing and turning ------------------------------------------------------------

// One step toward the target player a call; with nobody present dir stays.
RC_ROUTINE(0x059BE8, rc_home_to_player_64) {
    RC_BSR(0x059BEC, rc_dir_to_player_64);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x059BEC, 0x059BF4);
    // Runs into rc_turn_obj_toward_64.
    RC_BSR(0x059BF0, rc_turn_obj_dir_64);
    store_dir();
    RC_LABEL(0x059BF4);
    RC_RTS();
}

RC_ROUTINE(0x059BEE, rc_turn_obj_toward_64) {
    RC_BSR(0x059BF0, rc_turn_obj_dir_64);
    store_dir();
    RC_RTS();
}

// D0's low byte := dir, then one 64-step turn step toward D1 (dir is not written).
RC_ROUTINE(0x059BF6, rc_turn_obj_dir_64) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kDir));
    turn_step_64();                                                      // runs into rc_turn_step_64
    RC_RTS();
}

RC_ROUTINE(0x059BFA, rc_turn_step_64) {
    turn_step_64();
    RC_RTS();
}

// One 256-step turn step from dir toward D1's low byte (dir is not written).
RC_ROUTINE(0x059C16, rc_turn_obj_dir_256) {
    turn_obj_dir_256();
    RC_RTS();
}

RC_ROUTINE(0x059C38, rc_home_to_player_256) {
    RC_BSR(0x059C3C, rc_dir_to_player_256);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x059C3C, 0x059C44);
    // Runs into rc_turn_obj_toward_256.
    RC_BSR(0x059C40, rc_turn_obj_dir_256);
    store_dir();
    RC_LABEL(0x059C44);
    RC_RTS();
}

RC_ROUTINE(0x059C3E, rc_turn_obj_toward_256) {
    RC_BSR(0x059C40, rc_turn_obj_dir_256);
    store_dir();
    RC_RTS();
}

// ---- sprite frame by direction -------------------------------------------------------

// Sector s of the 64-step direction in D1's low byte (the four directions 4s - 2 to
// 4s + 1): D0's low byte := (base byte with bits 2 and 3 cleared) + frame byte s,
// D1.w := frame word s, D2.w := 2s.
RC_ROUTINE(0x05A3FA, rc_dir_to_frame16) {
    uint32_t& d2 = CPU.d[2];
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(2, CPU.d[1]);                                     // MOVE.B D1,D2
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(2, 2);                                                   // ADDQ.B #2,D2
    RC_CYC(vxm_t_shift(1, 2)); lsr_b(2, 2);                                                       // LSR.B #2,D2
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(2, 15);                                                        // ANDI.B #15,D2
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0xF3);
    RC_CYC(vxm_t_alu_to_dn(EA_PCD8X, 1));                                              // ADD.B bytes(PC,D2.W),D0
    add_b(0, RB(FRAME16_BYTES + rc_sx_w(d2)));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);                                               // ADD.W D2,D2
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2));                                            // MOVE.W words(PC,D2.W),D1
    move_w(1, RW(FRAME16_WORDS + rc_sx_w(d2)));
    RC_RTS();
}
