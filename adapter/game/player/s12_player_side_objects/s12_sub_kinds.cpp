// The satellites' per-kind handlers, reached from the driver through the three-entry
// kind table while the pair rests beside the ship: kind 0 circles the ship on an orbit
// of 64 phases with a trail on odd frames, kind 1 opens and closes a spread on the left
// and right bits, kind 2 loops an animation of 16 codes. Each ends with the same fire
// decision: a fresh press of button 1 fires at once and sets up a burst of automatic
// shots, one each time the countdown runs out; the kind's firing code puts the shots.
//
// Registers from the driver: A6 the first sub-record, A4 the PlayerRecord, A3 the
// control bytes, A5 the slot-56 record (+12 for player 2), D7 = 1 for player 1, 0 for
// player 2. Every handler returns with A6 = the second record.
#include "s12_sub_shots.h"
#include "s12_subrec_fields.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s12;

namespace {

// PlayerRecord fields of the fire decision and the orbit.
constexpr uint32_t kPlShotLevel = 32, kPlShotLevelLow = 33, kPlCountdown = 52, kPlBurstCount = 53;
constexpr uint32_t kPlInterval = 54, kPlBurstBase = 55;
// Second record, from itself.
constexpr uint32_t kFireMarkByte = 1;   // bit 4
// Slot-56 record.
constexpr uint32_t kRotation = 4, kTimer1 = 6, kTimer2 = 7;

constexpr uint32_t kTrailColour = 12;
constexpr uint32_t kTimerReload = 25;

// MOVE.L A3,-(A7) / MOVEA.L (A7)+,A3
inline void push_a3() {
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); move_l_m_nf(rc_predec(7, 4), CPU.a[3]);
}
inline void pop_a3() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4));
    movea_l(3, RL(CPU.a[7]));
    CPU.a[7] += 4;
}

// The fire decision, A6 = the second record, A3 the address whose byte +1 bit 4 counts
// as the fresh press. A press while the fire mark is still set (an automatic shot went
// last frame) only moves the shot to the next frame.
void fire_decision(RC_TAIL_SCOPE, void (*firing)(RcCallScope)) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); if (!RC_BCC_FOLDED(!btst_b(RB(CPU.a[3] + 1), 4))) {           // BTST #4,1(A3) ; BEQ.S
        RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[4] + kPlBurstBase));
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1));                         // ADD.B 33(A4),D0
        add_b(0, RB(CPU.a[4] + kPlShotLevelLow));
        RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + kPlBurstCount, CPU.d[0]);
        RC_CYC(vxm_t_bset_mem(EA_D16, true)); if (!RC_BCC_FOLDED(!bclr_b_m(CPU.a[6] + kFireMarkByte, 4))) {  // BEQ.S to the shot
            RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kPlCountdown, 1);
            RC_RTS();
        }
    } else {
        RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kFireMarkByte, 4);
        RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + kPlBurstCount));
        if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
            RC_RTS();
        }
        RC_CYC(vxm_t_addq(EA_D16, 1));                              // SUBQ.B #1,52(A4)
        sub_b_m(CPU.a[4] + kPlCountdown, 1);
        if (RC_BCC_FOLDED(!vxm_cond(CC_EQ))) {
            RC_RTS();
        }
        RC_CYC(vxm_t_addq(EA_D16, 1));                              // SUBQ.B #1,53(A4)
        sub_b_m(CPU.a[4] + kPlBurstCount, 1);
        RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFireMarkByte, 4);
    }
    // The countdown to the next automatic shot: 2 frames for style 0 and at shot level
    // 4, else the player's interval.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPlStyle));
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + kPlShotLevel), 4);
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
            RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[4] + kPlInterval));
        }
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[4] + kPlCountdown, CPU.d[0]);
    RC_BRA_FOLDED();                                              // BRA.W to the firing code
    RC_TAIL_CALL(firing);
}

// One sprite of the orbit at the running phase D1: the record onto the ship, then out
// by the offset of the phase folded onto 0-32; phases 33-63 mirror 31-1 (flip y, dy
// negated). A2 the code table, A3 the offset table.
// Only the last ADD's flags are seen: the ones before are set again before any is read
// (the CMPI's for the BLS and the TST.B's for the BEQ excepted), with no check point,
// call or branch out between; every X before the last ADD is set again by a later one.
inline void orbit_place() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m_nf(CPU.a[6] + kX, RL(CPU.a[4] + kPlPos));
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m_nf(CPU.a[6] + kAttr + 1, 2);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(3, 0);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(2, 63);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); and_b_nf(2, CPU.d[1]);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[2], 32);
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {                                                              // BLS.S not taken
        RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m_nf(CPU.a[6] + kAttr + 1, 2);
        RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b_nf(2);   // NEG.B D2
        RC_CYC(vxm_t_addi(EA_DN, 1)); add_b_nf(2, 64);  // ADDI.B #64,D2
        RC_CYC(VXM_T_MOVEQ); moveq_nf(3, 1);
    }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(2, CPU.d[2]);                // ADD.W D2,D2
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));                                    // MOVE.W 0(A2,D2.W),4(A6)
    v = RW(CPU.a[2] + rc_sx_w(CPU.d[2])); move_w_m_nf(CPU.a[6] + kCode, v);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(2, CPU.d[2]);                // ADD.W D2,D2
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w_nf(0, RW(CPU.a[3] + rc_sx_w(CPU.d[2])));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m_nf(CPU.a[6] + kX, CPU.d[0]);  // ADD.W D0,6(A6)
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w_nf(0, RW(CPU.a[3] + 2 + rc_sx_w(CPU.d[2])));
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[3]);
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w_nf(0);   // NEG.W D0
    }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    add_w_m(CPU.a[6] + kY, CPU.d[0]);
}

// The code of a spread: the word of the kind-1 code table by spread size / 8 (D0).
inline void spread_code() {
    RC_CYC(vxm_t_shift(1, 3)); lsr_b(0, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SUBREC_SPREAD_CODES);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));                          // MOVE.W 0(A0,D0.W),4(A6)
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[0])); move_w_m(CPU.a[6] + kCode, v); }
}

// MOVE.B 0(A0,D1.W),D3: a byte of a kind-1 table by the up and down bits.
inline void table_byte_d3() {
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 1));
    move_b(3, RB(CPU.a[0] + rc_sx_w(CPU.d[1])));
}
// SUB.B D3,<timer>: true when the timer was below the amount.
inline bool timer_borrows(uint32_t timer) {
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1));
    sub_b_m(timer, CPU.d[3]);
    return vxm_cond(CC_CS);
}

// The first record's spread closes by 4 a frame, down to 0.
inline void relax_first() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kPhase));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        return;
    }
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(3, 4);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPhase, CPU.d[3]);
}

}  // namespace

// The table entries for kinds 0 and 1 are branches to their handlers.
RC_ROUTINE(0x00E014, rc_subrec_kind_table_k0) { RC_BRA_TAIL(rc_subrec_kind0_step); }
RC_ROUTINE(0x00E018, rc_subrec_kind_table_k1) { RC_BRA_TAIL(rc_subrec_kind1_step); }

// Kind 2: both records show the first one's code, which steps through 0x111B-0x112A
// every second frame.
RC_ROUTINE(0x00E01C, rc_subrec_kind2_step) {
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #1,52(A6)
    sub_b_m(CPU.a[6] + kStepDelay, 1);
    RC_BCC_FWD(!vxm_cond(CC_CS), 0x00E020, 0x00E03A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kStepDelay, 1);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                  // ADDQ.W #1,4(A6)
    add_w_m(CPU.a[6] + kCode, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), 0x112B);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00E032, 0x00E03A);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, 0x111B);
    RC_LABEL(0x00E03A);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + kSecond + kCode, RW(CPU.a[6] + kCode));
    push_a3();
    RC_BSR(0x00E046, rc_subrec_offset_draw);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kSecond);
    RC_BSR(0x00E04E, rc_subrec_offset_draw);
    pop_a3();
    RC_TAIL_CALL(fire_decision, vxm_subrec_fire_kind2);
}

// Kind 0: the orbit. Once lined up (aligned) the pair is placed by radius and direction
// like the other kinds; that path keeps no copy of A3, so its fire decision tests the
// byte that the last velocity lookup left A3 on instead of the controls.
RC_ROUTINE(0x00E0AE, rc_subrec_kind0_step) {
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(!btst_b(RB(CPU.a[6]), 2), 0x00E0B2, 0x00E0C2);
    RC_BSR(0x00E0B8, rc_subrec_offset_draw_k0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kSecond);
    RC_BSR(0x00E0C0, rc_subrec_offset_draw_k0);
    RC_BRA_FWD(0x00E0C0, 0x00E124);

    // The phase advances while the rotation switch is on: 4 steps a frame while lining
    // up, else 1, stopping early on 16 or 48, where the pair can line up.
    RC_LABEL(0x00E0C2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kRotation));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00E0C6, 0x00E0FA);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(!btst_b(RB(CPU.a[6]), 3), 0x00E0CE, 0x00E0D2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);
    RC_LABEL(0x00E0D2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kPhase));
    RC_LABEL(0x00E0D6);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 1);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 16);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00E0E0, 0x00E0EA);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 48);
    RC_DBCC(vxm_cond(CC_EQ), 0, 0x00E0E6, 0x00E0D6);
    RC_LABEL(0x00E0EA);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPhase, CPU.d[1]);
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(1, 32);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 63);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSecond + kPhase, CPU.d[1]);

    RC_LABEL(0x00E0FA);
    push_a3();
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(2, SUBREC_ORBIT_CODES);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(3, SUBREC_ORBIT_OFFSETS_S0);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPlStyle));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00E108, 0x00E10E);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(3, SUBREC_ORBIT_OFFSETS_S1);
    RC_LABEL(0x00E10E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kPhase));
    RC_BSR(0x00E116, rc_subrec_orbit_draw);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kSecond);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kPhase));
    RC_BSR(0x00E122, rc_subrec_orbit_draw);
    pop_a3();
    RC_LABEL(0x00E124);
    RC_TAIL_CALL(fire_decision, vxm_subrec_fire_kind0);
}

// Kind 1: the spread phases, opened 2 at a time whenever the timer of the held side
// runs out and closed by 4 a frame; with both sides held only the first opens.
RC_ROUTINE(0x00E186, rc_subrec_kind1_step) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(0, RB(CPU.a[3]));
    RC_CYC(VXM_T_MOVEQ); moveq(1, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); and_b(1, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(2, kTimerReload);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 3);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00E194, 0x00E1C8);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SUBREC_SPREAD_TIMER_STEPS);
    table_byte_d3();
    RC_BCC_FWD(!timer_borrows(CPU.a[5] + kTimer1), 0x00E1A4, 0x00E1C2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTimer1, CPU.d[2]);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SUBREC_SPREAD_LIMITS_1);
    table_byte_d3();
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[3], RB(CPU.a[6] + kPhase));
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00E1B6, 0x00E1BE);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kPhase, CPU.d[3]);
    RC_BRA_FWD(0x00E1BC, 0x00E1C2);
    RC_LABEL(0x00E1BE);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // ADDQ.B #2,29(A6)
    add_b_m(CPU.a[6] + kPhase, 2);
    RC_LABEL(0x00E1C2);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTimer2, CPU.d[2]);
    RC_BRA_FWD(0x00E1C6, 0x00E236);

    RC_LABEL(0x00E1C8);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 2);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00E1CC, 0x00E226);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTimer1, CPU.d[2]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SUBREC_SPREAD_TIMER_STEPS);
    table_byte_d3();
    RC_BCC_FWD(!timer_borrows(CPU.a[5] + kTimer2), 0x00E1E0, 0x00E214);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kTimer2, CPU.d[2]);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, SUBREC_SPREAD_LIMITS_2);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    table_byte_d3();
    // The second spread counts down from 256: a phase of 0 compares as 256.
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(4, RB(CPU.a[6] + kSecond + kPhase));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00E1F6, 0x00E1FC);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0100);
    RC_LABEL(0x00E1FC);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[3], CPU.d[4]);
    RC_BCC_FWD(!vxm_cond(CC_CS), 0x00E1FE, 0x00E210);
    RC_BRA_FWD(0x00E200, 0x00E20A);                                 // over the limit tables
    RC_LABEL(0x00E20A);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #2,61(A6)
    sub_b_m(CPU.a[6] + kSecond + kPhase, 2);
    RC_BRA_FWD(0x00E20E, 0x00E214);
    RC_LABEL(0x00E210);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSecond + kPhase, CPU.d[3]);
    RC_LABEL(0x00E214);
    relax_first();
    RC_BRA_FWD(0x00E224, 0x00E246);

    RC_LABEL(0x00E226);
    relax_first();
    // The second record's spread closes by 4 a frame up to 256, that is 0.
    RC_LABEL(0x00E236);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kSecond + kPhase));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00E23A, 0x00E246);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(3, 4);
    RC_BCC_FWD(!vxm_cond(CC_CS), 0x00E23E, 0x00E242);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
    RC_LABEL(0x00E242);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSecond + kPhase, CPU.d[3]);

    // Codes by spread size, the records drawn with their glow sprites.
    RC_LABEL(0x00E246);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + kPhase));
    spread_code();
    push_a3();
    RC_BSR(0x00E262, rc_subrec_offset_draw);
    RC_BSR(0x00E266, rc_subrec_glow_step_draw);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kSecond);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1));                             // SUB.B 29(A6),D0
    sub_b(0, RB(CPU.a[6] + kPhase));
    spread_code();
    RC_BSR(0x00E284, rc_subrec_offset_draw);
    pop_a3();
    RC_BSR(0x00E28A, rc_subrec_glow_draw);
    RC_TAIL_CALL(fire_decision, vxm_subrec_fire_kind1);
}

// One record of the orbit with its trail on odd frames: 2 x shot level + 4 copies in
// colour 12 behind the head (phases p - 1 down to p - n). Below phase 32 the head is
// drawn first; from 32 on the sprites go up from p - n and the head comes last. The
// record is left at the head's place in the player's colour, with the flip bit of the
// last sprite drawn.
RC_ROUTINE(0x00E2F6, rc_subrec_orbit_draw) {
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); RC_BCC_FWD(!btst_b(RB(w_frame_count + 1), 0), 0x00E300, 0x00E31E);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[4] + kPlShotLevel));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(4, 4);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 32);
    RC_BCC_FWD(!vxm_cond(CC_CS), 0x00E30E, 0x00E314);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 1);
    RC_BRA_FWD(0x00E312, 0x00E31E);
    RC_LABEL(0x00E314);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[4]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAttr, kTrailColour);

    RC_LABEL(0x00E31E);
    orbit_place();
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[5]);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00E366, 0x00E380);
    // Going up: the head, last, in the player's colour.
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[4]);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00E36A, 0x00E372);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kAttr, RB(CPU.a[4] + kPlAttrHi));
    RC_LABEL(0x00E372);
    RC_JSR_L(0x00E378, rc_sprite_add_obj);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 1);
    RC_DBRA(4, 0x00E37A, 0x00E31E);
    RC_RTS();

    // Going down: the head first, its place kept on the stack, the trail in colour 12.
    RC_LABEL(0x00E380);
    RC_JSR_L(0x00E386, rc_sprite_add_obj);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[5], 1);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00E38A, 0x00E398);
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                       // MOVE.L 6(A6),-(A7)
    { const uint32_t v = RL(CPU.a[6] + kX); move_l_m_nf(rc_predec(7, 4), v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kAttr, kTrailColour);
    RC_CYC(VXM_T_MOVEQ); moveq(5, -1);
    RC_LABEL(0x00E398);
    RC_CYC(vxm_t_addq(EA_DN, 1)); subq_b(1, 1);
    RC_DBRA(4, 0x00E39A, 0x00E31E);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kAttr, RB(CPU.a[4] + kPlAttrHi));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                      // MOVE.L (A7)+,6(A6)
    { const uint32_t v = RL(rc_postinc(7, 4)); move_l_m_nf(CPU.a[6] + kX, v); }
    RC_RTS();
}
