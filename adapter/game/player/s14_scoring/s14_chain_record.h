// The players' chain records and the steps that the hit and destroy awards share on them.
//
// A PlayerTally is reached through A1 (its base) in these steps; the steps without calls
// live here as plain code, the ones that call the BCD routines are written out in each
// award routine, since a call ends nowhere but in a routine's own body.
#pragma once
#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// 40 bytes; w_tally1, w_tally2.
namespace PlayerTally {
inline constexpr uint32_t base_points = 0;     // long, BCD
inline constexpr uint32_t last_award = 4;      // long, BCD
inline constexpr uint32_t chain_timer = 8;     // word: frames left, 0 = no chain
inline constexpr uint32_t points_timer = 10;   // word
inline constexpr uint32_t small_timer = 12;    // word
inline constexpr uint32_t small_snap = 14;     // word
inline constexpr uint32_t big_timer = 16;      // word
inline constexpr uint32_t big_snap = 18;       // word
inline constexpr uint32_t big_age = 20;        // word
inline constexpr uint32_t step_points = 22;    // long, BCD
inline constexpr uint32_t chain_points = 26;   // long, BCD
inline constexpr uint32_t shown_points = 30;   // long, BCD
inline constexpr uint32_t chain_count = 34;    // word, BCD
inline constexpr uint32_t big_count = 36;      // word, BCD
inline constexpr uint32_t hit_countdown = 38;  // word
inline constexpr uint32_t size = 40;
}  // namespace PlayerTally

// What differs between the two players' twins of the award code.
struct RcChainSide {
    uint32_t tally;         // PlayerTally
    uint32_t level;         // the PlayerRecord's level word (+32)
    uint32_t variant;       // the PlayerRecord's variant word (+28)
    uint32_t best;          // w_best_chain1 / w_best_chain2
    uint32_t pending;       // w_pending1 / w_pending2
    uint32_t attack;        // w_tally_flag1 / w_tally_flag2: the own attack goes on with the chain
    bool owner_bit7;        // the bullet-cancel object's bit 7 when this player owns it
    bool small_off_on_big;  // player 2's hit step: small_timer := 0 at every big update
};

inline constexpr RcChainSide RC_CHAIN_P1 = {w_tally1, w_player1 + 32, w_player1 + 28, w_best_chain1,
                                            w_pending1, w_tally_flag1, false, false};
inline constexpr RcChainSide RC_CHAIN_P2 = {w_tally2, w_player2 + 32, w_player2 + 28, w_best_chain2,
                                            w_pending2, w_tally_flag2, true, true};

// ---- small instruction forms on the record at A1 --------------------------------------
inline uint32_t rc_tally_w(uint32_t off) { return RW(CPU.a[1] + off); }
// MOVE.W #v,d(A1) (or CLR.W when v is 0).
inline void rc_tally_put_w(uint32_t off, uint32_t v) {
    RC_CYC(v == 0 ? vxm_t_clr(off ? EA_D16 : EA_IND, 2) : vxm_t_move(EA_IMM, off ? EA_D16 : EA_IND, 2));
    if (v == 0) clr_w_m(CPU.a[1] + off); else move_w_m(CPU.a[1] + off, v);
}
// CLR.L d(A1).
inline void rc_tally_clear_l(uint32_t off) {
    RC_CYC(vxm_t_clr(off ? EA_D16 : EA_IND, 4));
    clr_l_m(CPU.a[1] + off);
}
// MOVE.W d1(A1),d2(A1) and MOVE.L d1(A1),d2(A1).
inline void rc_tally_copy_w(uint32_t from, uint32_t to) {
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2));
    move_w_m(CPU.a[1] + to, RW(CPU.a[1] + from));
}
inline void rc_tally_copy_l(uint32_t from, uint32_t to) {
    RC_CYC(vxm_t_move(from ? EA_D16 : EA_IND, EA_D16, 4));
    move_l_m(CPU.a[1] + to, RL(CPU.a[1] + from));
}
// CMPI.W #v,d(A1): the flags of the word less v.
inline void rc_tally_cmp_w(uint32_t off, uint32_t v) {
    RC_CYC(vxm_t_cmpi(EA_D16, 2));
    cmp_w(RW(CPU.a[1] + off), v);
}
// LEA (tally).L,A1.
inline void rc_tally_base(const RcChainSide& s) {
    RC_CYC(vxm_t_lea(EA_ABSL));
    lea(1, s.tally);
}

// The start of the large-object hit count: timer 10 with the age word 0, count 0 with the
// attribute 0x30 (MOVE.L #$000A0000,(w_hit_timer).L ; MOVE.L #$00000030,(w_hit_count).L),
// then the player's countdown 2 x (4 - level) + 8 (MOVEQ #4,D2 ; SUB.W (level).L,D2 ;
// ADD.W D2,D2 ; ADDQ.W #8,D2 ; MOVE.W D2,38(A1)).
inline void rc_hit_count_start(const RcChainSide& s) {
    uint32_t& d2 = CPU.d[2];
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_hit_timer, 0x000A0000);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_hit_count, 0x00000030);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 4);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); sub_w(2, RW(s.level));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 8);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + PlayerTally::hit_countdown, d2);
}

// The large-object count step: a run-out count starts again at 0; every 2 x (4 - level) + 8
// hits (3 fewer with the second bullet set) the count goes up by one.
inline void rc_hit_count_step(const RcChainSide& s) {
    uint32_t& d2 = CPU.d[2];
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_hit_count));
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) { RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_hit_count); }
    RC_CYC(vxm_t_addq(EA_D16, 2));                                       // SUBQ.W #1,38(A1)
    {
        const uint32_t at = CPU.a[1] + PlayerTally::hit_countdown;
        sub_w_m(at, 1);
    }
    if (RC_BCC_FOLDED(vxm_cond(CC_CC))) return;
    RC_CYC(VXM_T_MOVEQ); moveq(2, 4);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); sub_w(2, RW(s.level));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 8);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) { RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(2, 3); }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + PlayerTally::hit_countdown, d2);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); addq_w_m(w_hit_count, 1);
}

// The hit chain's countdown 3 x (4 - level) + 18: MOVEQ #4,D2 ; SUB.W (level).L,D2 ;
// MULU.W #3,D2 ; ADDI.W #18,D2 ; MOVE.W D2,38(A1)
inline void rc_hit_countdown_reload(const RcChainSide& s) {
    uint32_t& d2 = CPU.d[2];
    RC_CYC(VXM_T_MOVEQ); moveq(2, 4);
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); sub_w(2, RW(s.level));
    RC_CYC(vxm_t_mulu(3, EA_IMM)); mulu(2, 3);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 18);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + PlayerTally::hit_countdown, d2);
}

// The chain step's start, before its count increment: a chain restarted by a destroy
// takes the destroy's award as its first step (TST.L (A1) ; BEQ.S ; MOVE.L (A1),22(A1) ;
// MOVE.L (A1),26(A1) ; MOVE.W #1,34(A1) ; CLR.L (A1)); then the count's two digit pairs
// into D2 (MOVEQ #0,D2 ; MOVE.B 34(A1),D2 ; SWAP D2 ; MOVE.B 35(A1),D2).
inline void rc_chain_step_start() {
    RC_CYC(vxm_t_tst(EA_IND, 4)); tst_l(RL(CPU.a[1]));
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        rc_tally_copy_l(PlayerTally::base_points, PlayerTally::step_points);
        rc_tally_copy_l(PlayerTally::base_points, PlayerTally::chain_points);
        rc_tally_put_w(PlayerTally::chain_count, 1);
        rc_tally_clear_l(PlayerTally::base_points);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(CPU.a[1] + PlayerTally::chain_count));
    RC_CYC(VXM_T_SWAP); swap(2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(CPU.a[1] + PlayerTally::chain_count + 1));
}

// After the increment: MOVE.W D2,34(A1), and the player's best count raised to it
// (CMP.W (best).L,D2 ; BLS.S ; MOVE.W D2,(best).L).
inline void rc_chain_step_count(const RcChainSide& s) {
    const uint32_t count = CPU.d[2] & 0xFFFF;
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + PlayerTally::chain_count, count);
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(count, RW(s.best));
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) { RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(s.best, count); }
}

// The count display update. Below a count of 10 the small count shows (for 120 passes
// from a count of 2 on); from 10 on the big count takes over the chain's figures, and its
// display starts afresh when the start test holds: for hits no big count was shown yet
// (TST.W 18(A1)), for destroys the count has just reached 10 (CMPI.W #$10,34(A1)). Only
// the record at A1 changes.
enum RcStartTest { RC_START_NO_BIG_SNAP, RC_START_COUNT_10 };
inline void rc_count_display_update(RcStartTest test, bool small_off_every_time) {
    using namespace PlayerTally;
    rc_tally_cmp_w(chain_count, 0x10);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        rc_tally_cmp_w(chain_count, 1);
        if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) rc_tally_put_w(small_timer, 120);
        rc_tally_copy_w(chain_timer, small_snap);
        RC_CYC(vxm_t_tst(EA_D16, 4)); tst_l(RL(CPU.a[1] + shown_points));
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) rc_tally_put_w(points_timer, 180);
        return;
    }
    if (test == RC_START_NO_BIG_SNAP) {
        RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[1] + big_snap));
    } else {
        rc_tally_cmp_w(chain_count, 0x10);
    }
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        rc_tally_put_w(big_age, 0);
        rc_tally_put_w(small_timer, 0);
    }
    rc_tally_put_w(big_timer, 240);
    rc_tally_copy_w(chain_timer, big_snap);
    if (small_off_every_time) rc_tally_put_w(small_timer, 0);
    rc_tally_copy_w(chain_count, big_count);
    rc_tally_copy_l(chain_points, shown_points);
    rc_tally_put_w(points_timer, 240);
}
