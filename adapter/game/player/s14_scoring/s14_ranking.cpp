// The ranking: the five best results in seven parallel arrays (scores, names and five
// words about the game), index 0 the best. A new result goes below every entry that is at
// least as high, so the older of two equal scores keeps the better place. While a name is
// pending its first word holds the player's placeholder (0 player 1, 1 player 2), which
// the name entry finds and at its end replaces in every entry that still holds it.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPlace4 = 24;    // PlayerRecord word: place x 4, 20 when not ranked
constexpr uint32_t kNamePtr = 38;   // PlayerRecord long: the new entry's name; its first
                                    // word later holds the placeholder for the name store
constexpr uint32_t kWords = 52;     // PlayerRecord: the five words of the result
constexpr uint32_t SET_ALL = 254, SET_ALL_OVERRIDE = 255, SET_OVERRIDE = 3;

// MOVE.W D3,...: D3 = n (the entries that move) for the DBRA that follows a BRA to it.
inline void moves_count() { RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(3, CPU.d[1]); }

// D0 = the placeholder: the first name entry whose first word equals it. Found: A0 = the
// entry, D4.w = 4 - its index, carry clear (the equal compare). None: D0 = D4.w = 0xFFFF
// and carry set. The RTS follows in each caller.
inline void name_slot_search() {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_rank_names - 6);  // one entry before the first
    RC_CYC(VXM_T_MOVEQ); moveq(4, 4);  // MOVEQ #4,D4
    RC_LABEL(0x0431D8);
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(0, 6);  // ADDQ.L #6,A0
    RC_CYC(vxm_t_cmp(EA_IND, 2)); cmp_w(CPU.d[0], RW(CPU.a[0]));                      // CMP.W (A0),D0
    RC_DBCC(vxm_cond(CC_EQ), 4, 0x0431DC, 0x0431D8);                                   // DBEQ D4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0431E0, 0x0431E8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0xFFFFFFFF);  // MOVEQ #-1,D0
    RC_ORI_CCR(0x01);                                                                 // carry: none pending
    RC_LABEL(0x0431E8);
}

}  // namespace

// D7 = the score, A4 = the player's record with its five words at +52..+61. Ranked: the
// lower entries move down one place (the fifth is lost), the result is stored at its place
// and +38 := the address of its name, carry clear. Not ranked: carry set, only +24 written.
// A5 and A6 are saved around the walk over the five word arrays.
RC_ROUTINE(0x0430F6, rc_ranking_insert) {
    RC_MOVEM_PUSH_L(0x6000);                                                           // MOVEM.L A5-A6,-(A7)
    RC_BSR(0x0430FE, rc_ranking_place_find);                                           // BSR.W
    RC_BCC_FWD(vxm_cond(CC_CS), 0x0430FE, 0x043178);
    // Scores: A3 past entry 4, A1 past entry 3; afterwards A1 is at the new place.
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(3, CPU.a[2]);  // MOVEA.L A2,A3
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[2] - 4);  // LEA -4(A2),A1
    moves_count();
    RC_BRA_FWD(0x043108, 0x04310C);
    RC_LABEL(0x04310A);
    RC_CYC(vxm_t_move(EA_PREDEC, EA_PREDEC, 4)); move_l_m(rc_predec(3, 4), RL(rc_predec(1, 4)));
    RC_LABEL(0x04310C);
    RC_DBRA(3, 0x04310C, 0x04310A);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[1], CPU.d[7]);  // MOVE.L D7,(A1)
    // Names, six bytes an entry.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_rank_sets);  // past the last name
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[3] - 6);  // LEA -6(A3),A1
    moves_count();
    RC_BRA_FWD(0x04311E, 0x043124);
    RC_LABEL(0x043120);
    RC_CYC(vxm_t_move(EA_PREDEC, EA_PREDEC, 2)); move_w_m(rc_predec(3, 2), RW(rc_predec(1, 2)));
    RC_CYC(vxm_t_move(EA_PREDEC, EA_PREDEC, 4)); move_l_m(rc_predec(3, 4), RL(rc_predec(1, 4)));
    RC_LABEL(0x043124);
    RC_DBRA(3, 0x043124, 0x043120);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[4] + kNamePtr, CPU.a[1]);  // MOVE.L A1,38(A4)
    // The five word arrays, ten bytes apart, each given its word from the record.
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + kWords);  // LEA 52(A4),A6
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_rank_stages);  // past the set marks
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);  // MOVEQ #4,D0
    RC_LABEL(0x043138);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(3, CPU.a[5]);  // MOVEA.L A5,A3
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[5] - 2);  // LEA -2(A5),A1
    moves_count();
    RC_BRA_FWD(0x043140, 0x043144);
    RC_LABEL(0x043142);
    RC_CYC(vxm_t_move(EA_PREDEC, EA_PREDEC, 2)); move_w_m(rc_predec(3, 2), RW(rc_predec(1, 2)));
    RC_LABEL(0x043144);
    RC_DBRA(3, 0x043144, 0x043142);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_IND, 2));                                        // MOVE.W (A6)+,(A1)
    { const uint32_t v = RW(CPU.a[6]); CPU.a[6] += 2; move_w_m(CPU.a[1], v); }
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + 10);                                         // LEA 10(A5),A5
    RC_DBRA(0, 0x04314E, 0x043138);
    // The set-mark override: 254 (every loop) becomes 255, any other mark 3.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_rank_set_override));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x043158, 0x043172);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_rank_sets);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[2]);  // ADDA.W D2,A1 x 2
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(1, CPU.d[2]);
    RC_CYC(VXM_T_MOVEQ); moveq(3, SET_OVERRIDE);  // MOVEQ #3,D3
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[1]), SET_ALL);                      // CMPI.W #254,(A1)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04316A, 0x043170);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, SET_ALL_OVERRIDE);
    RC_LABEL(0x043170);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[1], CPU.d[3]);  // MOVE.W D3,(A1)
    RC_LABEL(0x043172);
    RC_MOVEM_POP_L(0x6000);                                                            // carry stays clear
    RC_RTS();
    RC_LABEL(0x043178);
    RC_MOVEM_POP_L(0x6000);                                                            // carry stays set
    RC_RTS();
}

// The place of the score D7 among the five: below the last entry (from index 4 up) that
// is at least as high. D2.w = place (0-5), D0.w = place x 8, +24(A4) := place x 4,
// D1 = 4 - place with the carry of that subtraction (set only for place 5), A2 = the end
// of the scores. The scan pointer is A1.
RC_ROUTINE(0x0431A4, rc_ranking_place_find) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_rank_names);  // the end of the scores
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[2]);  // MOVEA.L A2,A1
    RC_CYC(VXM_T_MOVEQ); moveq(2, 4);  // MOVEQ #4,D2
    RC_LABEL(0x0431AC);
    RC_CYC(vxm_t_cmp(EA_PREDEC, 4));                                                  // CMP.L -(A1),D7
    CPU.a[1] -= 4; cmp_l(CPU.d[7], RL(CPU.a[1]));
    RC_DBCC(vxm_cond(CC_LS), 2, 0x0431AE, 0x0431AC);                                   // DBLS D2
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(2, 1);                                         // ADDQ.W #1,D2
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[2]);  // MOVE.W D2,D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[4] + kPlace4, CPU.d[0]);  // MOVE.W D0,24(A4)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 4);  // MOVEQ #4,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[2]);                            // SUB.W D2,D1
    RC_RTS();
}

// Player 1's pending name: the first entry whose first word is 0 (D0 := 0, then the
// search that player 2's entry runs into).
RC_ROUTINE(0x0431CA, rc_name_slot_find_p1) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);  // MOVEQ #0,D0
    RC_BRA_FOLDED();                                                                 // BRA.S
    name_slot_search();
    RC_RTS();
}

// Player 2's pending name (placeholder 1).
RC_ROUTINE(0x0431CE, rc_name_slot_find_p2) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);  // MOVEQ #1,D0
    name_slot_search();
    RC_RTS();
}

// A4 = the player's record (word +38 = the placeholder), A0 = a name of three words: the
// name goes into every entry still holding the placeholder, so that a player ranked twice
// since the last name entry gets the name in both. Leaves D0.w = the placeholder, D1-D3 =
// the words (sign-extended), D4.w = 0xFFFF and A0 just past the names.
RC_ROUTINE(0x0431EA, rc_name_store) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                                             // MOVE.W 38(A4),D0
    move_w(0, RW(CPU.a[4] + kNamePtr));
    RC_CYC(vxm_t_movem_to_reg(EA_IND, 2, 3)); vxm_movem_load(0x000E, CPU.a[0], 2);    // MOVEM.W (A0),D1-D3
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_rank_names);
    RC_CYC(VXM_T_MOVEQ); moveq(4, 4);  // MOVEQ #4,D4
    RC_LABEL(0x0431FA);
    RC_CYC(vxm_t_cmp(EA_IND, 2)); cmp_w(CPU.d[0], RW(CPU.a[0]));                      // CMP.W (A0),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0431FC, 0x043202);
    RC_CYC(vxm_t_movem_to_mem(EA_IND, 2, 3)); vxm_movem_store(0x000E, CPU.a[0], 2);   // MOVEM.W D1-D3,(A0)
    RC_LABEL(0x043202);
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(0, 6);  // ADDQ.L #6,A0
    RC_DBRA(4, 0x043204, 0x0431FA);
    RC_RTS();
}
