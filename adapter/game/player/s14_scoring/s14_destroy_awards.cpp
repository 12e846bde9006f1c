// Destroy awards: enemy and object code calls this once a record of its is destroyed, with
// the award in D0 and the award bits in D1. A destroy that finds the player's chain running
// is a chain step: it pays the chain's running step value (the sum of the chain's awards so
// far) and lengthens the chain timer; any other destroy pays its award plainly and starts a
// new chain with it. While a large object is present every destroy is paid plainly.
//
// Keeps D1, D4-D7 and A2-A7.
#include "s14_chain_record.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Player 2's part follows player 1's; its timer step follows player 1's.
constexpr uint32_t kPartP2Shift = 0x044250 - 0x0440F2;
constexpr uint32_t kTimerStepP2Shift = 0x044474 - 0x04443C;

constexpr uint32_t kDestroyCountdown = 30;
constexpr uint32_t kChainBitGainCut = 8;

// Chain-timer step of the tally at `tally`: the player's gain (8 less with the chain bit)
// added up to the cap; with the second bullet set and no chain bit, the cap at once.
// Only D0.w and the flags change.
void timer_step(RC_TAIL_SCOPE, uint32_t tally, uint32_t shift) {
    uint32_t& d0 = CPU.d[0];
    const uint32_t timer = tally + PlayerTally::chain_timer;
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_chain_gain));  // 4443C
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 2);                           // 044442 BTST #2,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x044446, 0x044466);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, kChainBitGainCut);
    RC_LABEL(0x04444A);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(0, RW(timer));
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(d0, RW(w_chain_cap));                         // CMP.W (cap).L,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x044456, 0x04445E);
    RC_LABEL(0x044458);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_chain_cap));
    RC_LABEL(0x04445E);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(timer, d0);
    RC_RTS();                                                                          // 44464
    RC_LABEL(0x044466);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_BACK_TWIN(vxm_cond(CC_EQ), 0x04446C, 0x04444A, shift);                      // 04446C BEQ.S back
    RC_BRA_BACK_TWIN(0x04446E, 0x044458, shift);                                       // 04446E BRA.S back
}

// LEA (pending+4).L,A0
inline void pending_lea(const RcChainSide& s) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, s.pending + 4);
}

// One player's part, D3 = the award. Player 1's part ends in the test for player 2, whose
// part ends the routine.
void player_part(RC_TAIL_SCOPE, const RcChainSide& s, uint32_t shift, bool first) {
    using namespace PlayerTally;
    const bool p1 = s.tally == w_tally1;
    rc_tally_base(s);                                                                  // 440F2
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(s.variant));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, CHAIN_GAIN_TABLE);
    RC_CYC(vxm_t_move(EA_D8X, EA_ABSL, 2));                                            // 044106 MOVE.W 0(A0,D0.W),(gain).L
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[0])); move_w_m(w_chain_gain, v); }

    // The player's own bullet-cancel attack, begun without a running chain: restart.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    move_w(0, RW(w_bullet_cancel_obj));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x044114, 0x044126);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 7);
    RC_BCC_FWD(vxm_cond(s.owner_bit7 ? CC_EQ : CC_NE), 0x04411A, 0x044126);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(s.attack));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x044122, 0x04420E);

    RC_LABEL(0x044126);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags2), 0);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x04412E, 0x044216);                                  // a large object: plain
    rc_tally_put_w(hit_countdown, kDestroyCountdown);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(rc_tally_w(chain_timer));
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04413C, 0x04420E);

    // The chain step with the award; the timer grows before the pending points rise.
    rc_chain_step_start();                                                             // 44140
    RC_BSR(0x044164 + shift, rc_bcd_count_inc_a);
    rc_chain_step_count(s);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[3]);  // 044176 MOVE.L D3,D0
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[1] + step_points + 4);
    RC_BSR(0x044180 + shift, rc_bcd_add_long);                                         // step_points += award
    rc_tally_base(s);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[1] + step_points));
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[1] + chain_points + 4);
    RC_BSR(0x044192 + shift, rc_bcd_add_long);                                         // chain_points += step
    rc_tally_base(s);
    if (p1) RC_BSR(0x04419C, rc_chain_timer_step_p1);
    else RC_BSR(0x04419C + shift, rc_chain_timer_step_p2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[1] + step_points));
    pending_lea(s);
    RC_BSR(0x0441AA + shift, rc_bcd_add_long);                                         // pending += step
    rc_tally_base(s);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[3]);  // 0441B0 MOVE.L D3,D0
    rc_count_display_update(RC_START_COUNT_10, false);
    RC_BRA_FWD(0x04420A, 0x044246);                                                    // BRA.W

    // A restart: count 0 and the timer step, then the plain award.
    RC_LABEL(0x04420E);
    rc_tally_put_w(chain_count, 0);
    if (p1) RC_BSR(0x044216, rc_chain_timer_step_p1);
    else RC_BSR(0x044216 + shift, rc_chain_timer_step_p2);
    RC_LABEL(0x044216);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[3]);  // 044216 MOVE.L D3,D0
    pending_lea(s);
    RC_BSR(0x044222 + shift, rc_bcd_add_long);
    rc_tally_base(s);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[1] + base_points, CPU.d[3]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[1] + last_award, CPU.d[3]);
    RC_CYC(vxm_t_tst(EA_D16, 4)); tst_l(RL(CPU.a[1] + shown_points));
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) rc_tally_put_w(points_timer, 80);
    rc_tally_clear_l(step_points);
    rc_tally_clear_l(chain_points);
    rc_tally_put_w(small_timer, 0);

    RC_LABEL(0x044246);
    if (!first) RC_RTS();                                                              // 443A4
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 3);                           // 044246 BTST #3,D1
    if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) {                                                             // 04424A BEQ.W to the RTS
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[3]);  // 04424E MOVE.L D3,D0
    RC_TAIL_CALL(player_part, RC_CHAIN_P2, kPartP2Shift, false);
}

}  // namespace

// D0.l = the award (BCD), D1 = the award bits: player 1's part (bit 4), then player 2's
// (bit 3), each with its own variant's chain gain. The cap follows the bullet set.
RC_ROUTINE(0x0440D2, rc_kill_award_chain) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(3, CPU.d[0]);  // 0440D2 MOVE.L D0,D3
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(2, RW(w_bullet_set));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, CHAIN_CAP_TABLE);
    RC_CYC(vxm_t_move(EA_D8X, EA_ABSL, 2));                                            // 0440E2 MOVE.W 0(A0,D2.W),(cap).L
    { const uint32_t v = RW(CPU.a[0] + rc_sx_w(CPU.d[2])); move_w_m(w_chain_cap, v); }
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 4);                           // 0440EA BTST #4,D1
    if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) {                                                             // 0440EE BEQ.W to player 2's test
        RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 3);
        RC_BCCW_FWD(vxm_cond(CC_EQ), 0x04424A, 0x0443A4);
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[3]);
        RC_TAIL_CALL(player_part, RC_CHAIN_P2, kPartP2Shift, false);
    }
    RC_TAIL_CALL(player_part, RC_CHAIN_P1, 0, true);
    RC_LABEL(0x0443A4);
    RC_RTS();
}

RC_ROUTINE(0x04443C, rc_chain_timer_step_p1) { RC_TAIL_CALL(timer_step, w_tally1, 0); }
RC_ROUTINE(0x044474, rc_chain_timer_step_p2) { RC_TAIL_CALL(timer_step, w_tally2, kTimerStepP2Shift); }
