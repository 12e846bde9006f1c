// Hit awards: enemy and object code reports every pass in which a player's shot struck one
// of its records. A hit plays the hit sound and pays one point to each player named in D1;
// with the chain bit it feeds the player's hit chain instead (a step every few hits while
// the chain runs), and during a large-object fight the shared large-object hit count, which
// the stage end turns into a bonus. The owner of a running bullet-cancel attack gets a
// further count step for every hit of the fight.
//
// All of these keep D1, D4-D7 and A2-A7: the callers' records stay in A5 and A6.
#include "s14_chain_record.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Player 2's hit step is player 1's code repeated after rc_cancel_hit_p1.
constexpr uint32_t kHitStepP2Shift = 0x044710 - 0x0444D8;

constexpr uint32_t kHitSound = 0x60;
constexpr uint32_t kCancelActive = 0x8000;

// LEA (pending+4).L,A0 ; BSR.W rc_bcd_add_long
inline void pending_lea(const RcChainSide& s) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, s.pending + 4);
}

// Hit step: the large-object hit count during a fight, else the player's hit chain. D0 =
// the points of a step (1); D0 is left at the last amount added.
void hit_step(RC_TAIL_SCOPE, const RcChainSide& s, uint32_t shift) {
    using namespace PlayerTally;
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(3, CPU.d[0]);  // 0444D8 MOVE.L D0,D3
    rc_tally_base(s);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 2);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0444E8, 0x044574);

    // A large-object fight: the first hit with no attack running starts the count.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_cancel_obj));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0444F0, 0x044520);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_hit_timer));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0444F8, 0x044520);
    rc_hit_count_start(s);
    RC_RTS();                                                                       // 4451E
    RC_LABEL(0x044520);
    rc_hit_count_step(s);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[3]);  // 044556 MOVE.L D3,D0
    pending_lea(s);
    RC_BSR(0x044562 + shift, rc_bcd_add_long);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_timer, 10);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_attr, 0x30);
    RC_RTS();                                                                       // 44572

    // No fight: a first hit without a running chain or attack starts a hit chain.
    RC_LABEL(0x044574);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_cancel_obj));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04457A, 0x0445B4);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(rc_tally_w(chain_timer));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044580, 0x0445B4);
    rc_tally_clear_l(base_points);
    rc_tally_clear_l(last_award);
    rc_tally_clear_l(step_points);
    rc_tally_clear_l(chain_points);
    rc_tally_put_w(chain_count, 0);
    rc_tally_put_w(small_timer, 0);
    rc_tally_put_w(chain_timer, 10);
    rc_hit_countdown_reload(s);
    RC_RTS();                                                                       // 445B2

    // Every few hits a chain step of D3 points.
    RC_LABEL(0x0445B4);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                                 // SUBQ.W #1,38(A1)
    subq_w_m(CPU.a[1] + hit_countdown, 1);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0445B8, 0x044630);
    rc_hit_countdown_reload(s);
    rc_chain_step_start();                                                          // 445CE
    RC_BSR(0x0445F2 + shift, rc_bcd_count_inc_b);
    rc_chain_step_count(s);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[3]);  // 044604 MOVE.L D3,D0
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[1] + step_points + 4);  // LEA 26(A1),A0
    RC_BSR(0x04460E + shift, rc_bcd_add_long);                                      // step_points += D3
    rc_tally_base(s);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[1] + step_points));
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[1] + chain_points + 4);  // LEA 30(A1),A0
    RC_BSR(0x044620 + shift, rc_bcd_add_long);                                      // chain_points += step
    pending_lea(s);
    RC_BSR(0x04462A + shift, rc_bcd_add_long);                                      // pending += step
    rc_tally_base(s);

    // Every hit keeps the chain alive for 10 passes at least.
    RC_LABEL(0x044630);
    rc_tally_cmp_w(chain_timer, 10);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) rc_tally_put_w(chain_timer, 10);
    rc_count_display_update(RC_START_NO_BIG_SNAP, s.small_off_on_big);
    RC_RTS();
}

// The owner's step of a bullet-cancel attack during a large-object fight: D0 = the
// points (1). The fight's first counted hit starts the count; once the large object's
// strength is low every hit counts twice.
void cancel_hit_step(RC_TAIL_SCOPE, const RcChainSide& s, uint32_t shift) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(3, CPU.d[0]);  // 044674 MOVE.L D0,D3
    rc_tally_base(s);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_hit_timer));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x044682, 0x0446AA);
    rc_hit_count_start(s);
    RC_RTS();                                                                       // 446A8
    RC_LABEL(0x0446AA);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_gauge_warned));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0446B0, 0x0446BC);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_hit_count, 2);
    RC_BRA_FWD(0x0446BA, 0x0446F2);
    RC_LABEL(0x0446BC);
    rc_hit_count_step(s);
    RC_LABEL(0x0446F2);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[3]);
    pending_lea(s);
    RC_BSR(0x0446FE + shift, rc_bcd_add_long);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_timer, 10);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_hit_attr, 0x30);
    RC_RTS();
}

// The count's low digit pair (D2 bits 0-7) + 1 and the carry into the high pair (bits
// 16-23), as one BCD word in D2.w; the carry out of the top digit is lost. D0 and D2's
// high word change.
void count_inc(RC_TAIL_SCOPE) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);  // MOVEQ #0,D0
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 1);  // ADDQ.B #1,D0: X := 0
    RC_CYC(VXM_T_ABCD_REG); abcd(2, 0);                          // ABCD D0,D2
    RC_CYC(VXM_T_SWAP); swap(2);  // SWAP D2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);  // MOVEQ #0,D0
    RC_CYC(VXM_T_ABCD_REG); abcd(2, 0);                          // ABCD D0,D2
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(2, 8);  // LSL.W #8,D2
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[2]);  // MOVE.L D2,D0
    RC_CYC(VXM_T_SWAP); swap(0);  // SWAP D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(2, CPU.d[0]);  // MOVE.B D0,D2
    RC_RTS();
}

}  // namespace

// A6 = the struck record, D1 = the award bits (bit 4 player 1, bit 3 player 2, bit 2 the
// chain). A record marked with bit 1 of its status byte earns nothing. D0 is left at 0x60
// when D1 names no player, else at what the last player's part added last.
RC_ROUTINE(0x044010, rc_kill_award) {
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), 1);          // 044010 BTST #1,(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044014, 0x044018);
    RC_RTS();                                                                       // 44016
    RC_LABEL(0x044018);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kHitSound);
    RC_JSR_L(0x044022, rc_sound_play);                                              // 4401C
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), 2);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04402A, 0x044058);
    // The fight's cancel step for the attack's owner, in the phases that spare bullets.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                                          // 04402C MOVE.W (abs).L,D2
    move_w(2, RW(w_bullet_cancel_obj));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x044032, 0x044058);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[2], 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044038, 0x044058);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[2], 7);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044040, 0x04404E);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 3);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044046, 0x044058);
    RC_BSR(0x04404C, rc_cancel_hit_p2);                                             // 44048
    RC_BRA_FWD(0x04404C, 0x044058);
    RC_LABEL(0x04404E);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044052, 0x044058);
    RC_BSR(0x044058, rc_cancel_hit_p1);                                             // 44054

    // Player 1: a point, or the hit step with the chain bit.
    RC_LABEL(0x044058);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04405C, 0x044076);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 2);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044064, 0x04406C);
    RC_BSR(0x04406A, rc_hit_chain_p1);                                              // 44066
    RC_BRA_FWD(0x04406A, 0x044076);
    RC_LABEL(0x04406C);
    pending_lea(RC_CHAIN_P1);
    RC_BSR(0x044076, rc_bcd_add_long);                                              // 44072

    // Player 2 the same; its hit step follows rc_cancel_hit_p1 and returns for this routine.
    RC_LABEL(0x044076);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 3);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04407A, 0x044090);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 2);
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) {                                                          // 044082 BNE.W
        RC_TAIL_CALL(hit_step, RC_CHAIN_P2, kHitStepP2Shift);
    }
    pending_lea(RC_CHAIN_P2);
    RC_BRA_TAIL(rc_bcd_add_long);                                            // 04408C BRA.W
    RC_LABEL(0x044090);
    RC_RTS();
}

RC_ROUTINE(0x0444D8, rc_hit_chain_p1) { RC_TAIL_CALL(hit_step, RC_CHAIN_P1, 0); }

RC_ROUTINE(0x044674, rc_cancel_hit_p1) { RC_TAIL_CALL(cancel_hit_step, RC_CHAIN_P1, 0); }

RC_ROUTINE(0x0448CA, rc_cancel_hit_p2) { RC_TAIL_CALL(cancel_hit_step, RC_CHAIN_P2, 0x0448CA - 0x044674); }

// Two copies of one increment; the destroys call the first, the hit chains the second.
RC_ROUTINE(0x0444AC, rc_bcd_count_inc_a) { RC_TAIL_CALL(count_inc); }
RC_ROUTINE(0x0444C2, rc_bcd_count_inc_b) { RC_TAIL_CALL(count_inc); }
