// The players as enemy code asks about them: which one to aim at, which are alive to be
// paid, how far an object is from a player or a point, whether a player is too close to
// be fired at on this stage, and the marks that large objects leave on the players and
// on their parts.
//
// A player is present when bit 15 of its status word is set and live when it is present
// and bit 0 of the status high byte (the not-available bit) is clear. The aiming and the
// distances look at presence only; the masks, award bits and the level sum at liveness.
// Distances are max(|dx|, |dy|) + min(|dx|, |dy|) / 2 in 1/64 pixel, unsigned words.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kX = 6, kY = 8;
constexpr uint32_t kPreferredPlayer = 5;   // TaskRecord byte: 0 player 1, else player 2
constexpr uint32_t kLevelA = 32, kLevelB = 34, kMark62 = 62;   // PlayerRecord fields
constexpr uint32_t kPartAward = 24;        // PartRecord word written with the award bits
constexpr uint32_t kPartCells = 80;

// MOVEM.W d16(An),Da/Db: two words, each sign-extended into its whole register.
inline void movem_w_pair(uint32_t address, uint32_t& a, uint32_t& b) {
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 2));
    a = rc_sx_w(RW(address));
    b = rc_sx_w(RW(address + 2));
}

// TST.W (xxx).L on a status word: N = present.
inline void tst_status(uint32_t record) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(record));
}

// The body of rc_dist_to_point, shared with the entries that run into it.
//   MOVEM.W 6(A6),D0/D1 ; SUB.W D2,D0 ; BPL.S ; NEG.W D0 ; SUB.W D3,D1 ; BPL.S ;
//   NEG.W D1 ; CMP.W D1,D0 ; BCC.S ; EXG D0,D1 ; LSR.W #1,D1 ; ADD.W D1,D0 ; TST.W D0
inline void dist_body() {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d1 = CPU.d[1];
    movem_w_pair(CPU.a[6] + kX, d0, d1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[2]);
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {
        RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);
    }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[3]);
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {
        RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(1);
    }
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(d0, d1);
    if (!RC_BCC_FOLDED(vxm_cond(CC_CC))) {
        RC_CYC(VXM_T_EXG); exg(d0, d1);
    }
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(1, 1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(d0);
}

}  // namespace

// A0 := the preferred player (TaskRecord +5), A1 := the other; when the preferred one is
// absent and the other present the two change places; with nobody present the carry
// is set and A0 stays the preferred one. The not-available bit is not looked at.
RC_ROUTINE(0x05A64A, rc_target_player) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_player2);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + kPreferredPlayer)); // TST.B 5(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05A65C, 0x05A660);
    RC_CYC(VXM_T_EXG); exg(CPU.a[0], CPU.a[1]);
    RC_LABEL(0x05A660);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                   // TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x05A662, 0x05A672);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[1]));                   // TST.W (A1)
    RC_BCC_FWD(vxm_cond(CC_MI), 0x05A666, 0x05A66E);
    RC_ORI_CCR(0x01);                                                    // ORI #1,CCR
    RC_RTS();
    RC_LABEL(0x05A66E);
    RC_CYC(VXM_T_EXG); exg(CPU.a[0], CPU.a[1]);
    RC_LABEL(0x05A672);
    RC_RTS();
}

// D0.l = 1 for a live player 1 plus 2 for a live player 2; D1's low byte is left with
// player 2's status byte.
RC_ROUTINE(0x05A688, rc_live_players_mask) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b(1, RB(w_player1));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x05A690, 0x05A69A);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 0);            // BTST #0,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05A696, 0x05A69A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    RC_LABEL(0x05A69A);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b(1, RB(w_player2));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x05A6A0, 0x05A6A8);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05A6A6, 0x05A6A8);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 2);
    RC_LABEL(0x05A6A8);
    RC_RTS();
}

// D0.l = 0x10 for a live player 1 plus 0x08 for a live player 2: the player bits of the
// score awards. Changes only D0.
RC_ROUTINE(0x05A6AA, rc_live_players_award_bits) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    tst_status(w_player1);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x05A6B2, 0x05A6C0);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_player1), 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05A6BC, 0x05A6C0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x10);
    RC_LABEL(0x05A6C0);
    tst_status(w_player2);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x05A6C6, 0x05A6D4);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_player2), 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05A6D0, 0x05A6D4);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 8);
    RC_LABEL(0x05A6D4);
    RC_RTS();
}

// D0.w := the larger of the live players' sums of words +32 and +34, an absent or
// unavailable player counting as -1, except that when both values are negative player
// 1's value is kept (so -5 for a live player 1 beats -1 for nobody). D1.w := player 2's
// value; both upper words stay 0xFFFF.
RC_ROUTINE(0x05A6D6, rc_players_max_w32_34) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0xFFFFFFFFu);
    tst_status(w_player1);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x05A6DE, 0x05A6F8);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_player1), 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05A6E8, 0x05A6F8);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_player1 + kLevelA));
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));
    add_w(0, RW(w_player1 + kLevelB));
    RC_LABEL(0x05A6F8);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0xFFFFFFFFu);
    tst_status(w_player2);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x05A700, 0x05A71A);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_player2), 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05A70A, 0x05A71A);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_player2 + kLevelA));
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));
    add_w(1, RW(w_player2 + kLevelB));
    RC_LABEL(0x05A71A);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x05A71C, 0x05A71E);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[1]);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x05A71E, 0x05A724);
    RC_LABEL(0x05A71E);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[1], CPU.d[0]);                 // CMP.W D0,D1
    RC_BCC_FWD(vxm_cond(CC_LT), 0x05A720, 0x05A724);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_LABEL(0x05A724);
    RC_RTS();
}

// Byte +62 := 0xFF for each present player (the task of slot 56 clears it again).
RC_ROUTINE(0x05A726, rc_players_mark_b62) {
    tst_status(w_player1);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x05A72C, 0x05A736);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_player1 + kMark62, 0xFF);
    RC_LABEL(0x05A736);
    tst_status(w_player2);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x05A73C, 0x05A746);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_player2 + kMark62, 0xFF);
    RC_LABEL(0x05A746);
    RC_RTS();
}

// Every cell of part pool A with bit 5 of its status byte gets the award bits of the
// live players ORed into that byte (status bits 12 and 11, the collision pass's player
// bits) and 0xFFFF in its word +24. Other cells are not touched.
RC_ROUTINE(0x05A78C, rc_part_pool_a_mark_players) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_part_pool_a);
    RC_CYC(VXM_T_MOVEQ); moveq(3, kPartCells - 1);
    RC_LABEL(0x05A794);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[0]), 5);  // BTST #5,(A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05A798, 0x05A7A6);
    RC_BSR(0x05A79E, rc_live_players_award_bits);
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1));                                 // OR.B D0,(A0)
    or_b_m(CPU.a[0], CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + kPartAward, 0xFFFF);
    RC_LABEL(0x05A7A6);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 32;                           // LEA 32(A0),A0
    RC_DBRA(3, 0x05A7AA, 0x05A794);
    RC_RTS();
}

// The nearer present player's distance against the stage's minimum firing distance:
// the flags of D0.w - D4.w, carry set when the player is nearer (unsigned).
RC_ROUTINE(0x059F68, rc_player_in_stage_range) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(w_stage));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[4]);
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 2));                              // MOVE.W table(PC,D4.W),D4
    move_w(4, RW(STAGE_RANGE_TABLE + rc_sx_w(CPU.d[4])));
    RC_BSR(0x059F74, rc_dist_to_nearest_player);
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[0], CPU.d[4]);                 // CMP.W D4,D0
    RC_RTS();
}

// D0.w := the smaller distance to the present players (0x7FFF for an absent one; a tie
// keeps player 2's), D1.w := player 1's; A0 ends on player 2. Carry clear.
RC_ROUTINE(0x059F88, rc_dist_to_nearest_player) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);
    RC_BSR(0x059F90, rc_dist_to_player_rec);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); CPU.a[7] -= 2; move_w_m(CPU.a[7], CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player2);
    RC_BSR(0x059F9A, rc_dist_to_player_rec);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(1, RW(CPU.a[7])); CPU.a[7] += 2;
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[1], CPU.d[0]);                 // CMP.W D0,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x059F9E, 0x059FA2);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_LABEL(0x059FA2);
    RC_RTS();
}

// The distance to the target player (rc_target_player); with nobody present the carry
// comes back set and D0 unchanged.
RC_ROUTINE(0x059FA4, rc_dist_to_target_player) {
    RC_CALL(vxm_t_jsr(EA_ABSL), 0x059FAA, rc_target_player);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x059FAA, 0x059FB4);
    movem_w_pair(CPU.a[0] + kX, CPU.d[2], CPU.d[3]);                     // MOVEM.W 6(A0),D2/D3
    RC_BRA_TAIL(rc_dist_to_point);                                       // BRA rc_dist_to_point
    RC_LABEL(0x059FB4);
    RC_RTS();
}

// The distance to the player record at A0, or 0x7FFF when it is not present.
RC_ROUTINE(0x059FD6, rc_dist_to_player_rec) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x7FFF);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                   // TST.W (A0)
    if (RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                // BPL to the final TST
        RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
        RC_RTS();
    }
    movem_w_pair(CPU.a[0] + kX, CPU.d[2], CPU.d[3]);                     // MOVEM.W 6(A0),D2/D3
    dist_body();                                                         // runs into rc_dist_to_point
    RC_RTS();
}

// The distance from the object at A6 to the point D2.w, D3.w; D2 and D3 unchanged. The
// upper words of D0 and D1 are the sign extensions of the object's x and y, exchanged
// along with the words when |dy| is the larger.
RC_ROUTINE(0x059FE4, rc_dist_to_point) {
    dist_body();
    RC_RTS();
}

// Half the vertical distance between the records at A6 and A0; D2.w := y of A0.
RC_ROUTINE(0x05A07C, rc_ydist_half_to_obj) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[0] + kY));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kY));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[2]);
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {
        RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);
    }
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(0, 1);
    RC_RTS();
}

// The smaller half vertical distance to the present players (0x7FFF for none). A0 ends
// on player 2 exactly when both are present and player 1's value is the smaller one.
RC_ROUTINE(0x05A04A, rc_ydist_half_to_players) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x7FFF);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_player1);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x05A056, 0x05A05A);
    RC_BSR(0x05A05A, rc_ydist_half_to_obj);
    RC_LABEL(0x05A05A);
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m(CPU.a[7], CPU.a[0]);            // MOVE.L A0,-(A7)
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 64;                           // LEA 64(A0),A0
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x05A062, 0x05A06C);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); CPU.a[7] -= 2; move_w_m(CPU.a[7], CPU.d[0]);
    RC_BSR(0x05A068, rc_ydist_half_to_obj);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(1, RW(CPU.a[7])); CPU.a[7] += 2;
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[0]);           // MOVEA.L A0,A1
    RC_LABEL(0x05A06C);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[0] = RL(CPU.a[7]); CPU.a[7] += 4;
    RC_CYC(vxm_t_cmp(EA_DN, 2)); cmp_w(CPU.d[1], CPU.d[0]);                 // CMP.W D0,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x05A070, 0x05A07A);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[1]);           // MOVEA.L A1,A0
    RC_LABEL(0x05A07A);
    RC_RTS();
}
