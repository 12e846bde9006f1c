// The satellites of both ships: the driver that puts each player's pair of sub-records
// on the ship every frame and runs it through its states (first run, parked, extending
// outward, resting beside the ship, swinging to the front while button 1 is held, the
// attack in front and the return to rest on release), with the small steps it calls: the
// ship's slow-down and speed restore during the attack, the glow sprite, the kind-2 code
// loop and the attack script.
//
// Per player: A6 = the first sub-record, A4 = the PlayerRecord, A3 = the control bytes,
// A2 = the beam tip + 2, D7 = 1 for player 1 and 0 for player 2, and A5 the slot-56
// record, 12 bytes further on for player 2.
#include "s08_sprite_guard.h"
#include "s12_subrec_fields.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using namespace s12;

namespace {

constexpr uint32_t kPlayer2Block = 12;     // player 2's words of the slot-56 record
constexpr uint32_t kTimers = 6;            // word: the kind-1 phase timers
constexpr uint32_t kGlowCode = 10;         // word
constexpr uint32_t kSegmentOffset = 30;    // word: code offset of the beam segments
// The beam tip, from A2 = tip + 2.
constexpr uint32_t kTipCode2 = 28, kTipCountdown = 20, kTipLong26 = 24;
constexpr uint32_t kTemplateCopyWords = 11;   // +10..+31 of each record

// MOVE.L 6(A4),D0 ; MOVE.L D0,6(A6) ; MOVE.L D0,38(A6): both records onto the ship.
inline void both_on_ship() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[4] + kPlPos));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + kSecond + kX, CPU.d[0]);
}

// MOVE.W (A0)+,<attr> ; MOVE.B 2(A4),<attr>: the attr word with the player's colour.
inline void template_attr(uint32_t to) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(to, RW(CPU.a[0]));
    CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(to, RB(CPU.a[4] + kPlAttrHi));
}

// The park template onto both records: status, attr, code (the template's first word
// again), size, offsets and the 16 bytes up to +27, then +28.
inline void park_copy() {
    const uint32_t a0 = SUBREC_PARK_TEMPLATE;
    const uint32_t a6 = CPU.a[6];
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, a0);
    RC_CYC(vxm_t_move(EA_IND, EA_IND, 4)); move_l_m(a6, RL(a0));
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m(a6 + kCode, RW(a0));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(a6 + kSize, RW(a0 + 2));
    for (uint32_t i = 0; i < 16; i += 4) { RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(a6 + kOffsets + i, RL(a0 + 4 + i)); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(a6 + 28, RW(a0 + 20));
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 4)); move_l_m(a6 + kSecond, RL(a0));
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m(a6 + kSecond + kCode, RW(a0));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(a6 + kSecond + kSize, RW(a0 + 22));
    for (uint32_t i = 0; i < 16; i += 4) { RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(a6 + kSecond + kOffsets + i, RL(a0 + 24 + i)); }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(a6 + kSecond + 28, RW(a0 + 40));
}

// The player's afterimage history, all 16 entries: the ship's position and code.
inline void history_fill() {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_trail);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_p1_trail_codes);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);  // TST.W D7
    if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {                          // BNE.S over player 2's
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p2_trail);
        RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_p2_trail_codes);
    }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[4] + kPlPos));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[4] + kPlCode));
}

}  // namespace

// The driver, once a frame from the slot-56 task: player 1's pair, then player 2's.
RC_ROUTINE(0x00DD34, rc_player_subrecs_run) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_players_held));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00DD3A, 0x00DD3E);
    RC_RTS();

    RC_LABEL(0x00DD3E);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_p1_subrecs);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_player1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_p1_controls);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_beam_tip1 + 2);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 1);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6]));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x00DD5A, 0x00DD82);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 0);

    RC_LABEL(0x00DD5E);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(6, w_p2_subrecs);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_player2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_p2_controls);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_beam_tip2 + 2);
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); move_l_m_nf(rc_predec(7, 4), CPU.a[5]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(5, CPU.a[5] + kPlayer2Block);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[6]));
    RC_BCCW_FWD(!vxm_cond(CC_MI), 0x00DD7E, 0x00E010);

    // First run: the variant's template, the player's colour, the tip's words.
    RC_LABEL(0x00DD82);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); RC_BCCW_FWD(bset_b_m(CPU.a[6] + 1, 0), 0x00DD88, 0x00DDFA);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kPlVariant)); RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SUBREC_TEMPLATES);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));
    template_attr(CPU.a[6] + kAttr);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kSize);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kTemplateCopyWords - 1);
    RC_LABEL(0x00DDB0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2)); move_w_m(CPU.a[1], RW(CPU.a[0])); CPU.a[0] += 2; CPU.a[1] += 2;
    RC_DBRA(1, 0x00DDB2, 0x00DDB0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kSecond, RW(CPU.a[0])); CPU.a[0] += 2;
    template_attr(CPU.a[6] + kSecond + kAttr);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kSecond + kCode, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kSecond + kSize);
    RC_CYC(VXM_T_MOVEQ); moveq(1, kTemplateCopyWords - 1);
    RC_LABEL(0x00DDCE);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2)); move_w_m(CPU.a[1], RW(CPU.a[0])); CPU.a[0] += 2; CPU.a[1] += 2;
    RC_DBRA(1, 0x00DDD0, 0x00DDCE);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kSegmentOffset);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kPlVariant));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, SUBREC_TIP_WORDS);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));                           // MOVE.W 0(A0,D0.W),D0
    move_w(0, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[2], CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[2] + kTipCode2, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[2] + kTipCountdown);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[2] + kTipLong26, 0x00180018);

    // Parked pairs do nothing more; an unavailable player's pair is parked afresh.
    RC_LABEL(0x00DDFA);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2));                           // MOVE.W (A6),D0
    move_w(0, RW(CPU.a[6]));
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 9);
    RC_BCCW_FWD(!vxm_cond(CC_EQ), 0x00DE00, 0x00E00C);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(!btst_b(RB(CPU.a[4]), 0), 0x00DE08, 0x00DE6A);
    park_copy();
    RC_BRA_FWD(0x00DE66, 0x00E00C);

    // Extending: the radius grows by 8 a frame until it meets the kind's.
    RC_LABEL(0x00DE6A);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); RC_BCCW_FWD(btst_b(RB(CPU.a[6] + 1), 1), 0x00DE70, 0x00DEDA);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // ADDQ.B #8,26(A6)
    add_b_m(CPU.a[6] + kRadius, 8);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kKind));
    RC_CYC(vxm_t_shift(2, 4)); lsl_w(0, 4);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0xD0);
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[6] + kRadius));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00DE86, 0x00DE8E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 1, 3);
    RC_LABEL(0x00DE8E);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kSecond + kRadius, RB(CPU.a[6] + kRadius));
    both_on_ship();
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kKind));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00DEA8, 0x00DEC2);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00DEAC, 0x00DEB2);
    RC_BSR(0x00DEB2, rc_subrec_code_cycle);
    RC_LABEL(0x00DEB2);
    RC_BSR(0x00DEB6, rc_subrec_offset_draw);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kSecond);
    RC_BSR(0x00DEBE, rc_subrec_offset_draw);
    RC_BRA_FWD(0x00DEBE, 0x00E00C);
    RC_LABEL(0x00DEC2);
    RC_BSR(0x00DEC6, rc_subrec_offset_draw);
    RC_BSR(0x00DECA, rc_subrec_glow_step_draw);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + kSecond);
    RC_BSR(0x00DED2, rc_subrec_offset_draw);
    RC_BSR(0x00DED6, rc_subrec_glow_draw);
    RC_BRA_FWD(0x00DED6, 0x00E00C);

    // Deployed. A defeated player's controls read as released.
    RC_LABEL(0x00DEDA);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(!btst_b(RB(CPU.a[4]), 5), 0x00DEDE, 0x00DEE2);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[3]);
    RC_LABEL(0x00DEE2);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCCW_FWD(btst_b(RB(CPU.a[3]), 4), 0x00DEE6, 0x00DF68);

    // Button up.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); RC_BCC_FWD(!btst_b(RB(CPU.a[4] + kPlStatus1), 7), 0x00DEF0, 0x00DEFA);
    RC_BSR(0x00DEF6, rc_ship_slow_step);
    RC_BRA_FWD(0x00DEF6, 0x00DFF0);
    RC_LABEL(0x00DEFA);
    RC_BSR(0x00DEFE, rc_ship_speed_restore);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kHold, 10);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCCW_FWD(!btst_b(RB(CPU.a[6]), 6), 0x00DF08, 0x00DFF0);
    // Released while armed: the attack ends (again on every frame of the way back).
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kPlBurst);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kPlCounters);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[4] + kPlTrailOn);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kKind), 1);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00DF1E, 0x00DF2E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kTimers, 0x1919);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kPhase);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSecond + kPhase);
    RC_LABEL(0x00DF2E);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[7]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00DF30, 0x00DF3A);
    RC_JSR_L(0x00DF38, rc_player_pool_reset_p1);
    RC_BRA_FWD(0x00DF38, 0x00DF40);
    RC_LABEL(0x00DF3A);
    RC_JSR_L(0x00DF40, rc_player_pool_reset_p2);
    RC_LABEL(0x00DF40);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSlowPair, 0x0804);
    RC_CYC(vxm_t_andi(EA_IND, 2));                                  // ANDI.W #$DFFB,(A6)
    andi_w_m(CPU.a[6], 0xDFFB);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); RC_BCCW_FWD(!bclr_b_m(CPU.a[6], 4), 0x00DF4A, 0x00DFD0);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, RW(CPU.a[6] + kSecond + kCode));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + kSize, RW(CPU.a[6] + kSecond + kSize));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, RL(CPU.a[6] + kSecond + kOffsets));
    RC_BRA_FWD(0x00DF64, 0x00DFD0);

    // Button held: the hold delay runs out into the armed state.
    RC_LABEL(0x00DF68);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kHold));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00DF6C, 0x00DF7A);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #1,53(A6)
    sub_b_m(CPU.a[6] + kHold, 1);
    RC_BCCW_FWD(!vxm_cond(CC_EQ), 0x00DF72, 0x00DFD0);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 6);
    RC_LABEL(0x00DF7A);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 2);        // shot done, read above
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00DF7E, 0x00DF88);
    RC_BSR(0x00DF84, rc_ship_slow_step);
    RC_BRA_FWD(0x00DF84, 0x00DFF0);
    RC_LABEL(0x00DF88);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kDir));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00DF8C, 0x00DFB6);
    // In front: the attack script; its end places the beam's start-up cell.
    RC_BSR(0x00DF92, rc_ship_slow_step);
    RC_BSR(0x00DF96, rc_subrec_script_step);
    RC_BCCW_FWD(!vxm_cond(CC_CS), 0x00DF96, 0x00DFF0);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + 1, 2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPlStyle));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00DFA4, 0x00DFAE);
    RC_BSR(0x00DFAA, rc_beam_startup_fill);
    RC_BRA_FWD(0x00DFAA, 0x00DFF0);
    RC_LABEL(0x00DFAE);
    RC_BSR(0x00DFB2, rc_beam_startup_fill_s1);
    RC_BRA_FWD(0x00DFB2, 0x00DFF0);

    // Converging. Kind 0 first lines up at orbit phase 16 or 48 (48 flips both records).
    RC_LABEL(0x00DFB6);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + kKind));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00DFBA, 0x00DFC4);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); RC_BCC_FWD(btst_b(RB(CPU.a[6]), 2), 0x00DFBC, 0x00DFC2);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 3);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kPhase));
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 16);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00DFBE, 0x00DFC2);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 48);
    RC_BCCW_FWD(!vxm_cond(CC_EQ), 0x00DFC0, 0x00DFF0);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kAttr + 1, 2);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + kSecond + kAttr + 1, 2);
    RC_LABEL(0x00DFC2);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6], 3);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, 0x1109);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSecond + kCode, 0x1109);
    RC_LABEL(0x00DFC4);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 2);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPlStyle));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00DFC6, 0x00DFC8);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 8);
    RC_LABEL(0x00DFC8);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1));                            // SUB.B D1,27(A6)
    sub_b_m(CPU.a[6] + kDir, CPU.d[1]);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1));                            // ADD.B D1,59(A6)
    add_b_m(CPU.a[6] + kSecond + kDir, CPU.d[1]);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + kSecond + kDir), 64);
    RC_BCCW_FWD(vxm_cond(CC_CS), 0x00DFCA, 0x00DFF0);
    // Met in front: the attack starts.
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kDir);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + kSecond + kDir);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(CPU.a[6], 4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSlowPair, 0x0804);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m(CPU.a[6] + kScript, RL(CPU.a[6] + kAttackScript));
    RC_BSR(0x00DFCA, rc_subrec_script_step);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSize, 0x0202);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + kOffsets, 0xFC00FC00);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[4] + kPlTrailOn, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kKind), 1);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00DFCA, 0x00DFCC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kSecond + kCode, 0x1112);
    RC_LABEL(0x00DFCC);
    history_fill();
    RC_CYC(VXM_T_MOVEQ); moveq(1, 15);
    RC_LABEL(0x00DFCE);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m_nf(rc_postinc(0, 4), CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[3]);  // the DBRA's check point sees these
    RC_DBRA(1, 0x00DFCE, 0x00DFCE);
    RC_BRA_FWD(0x00DFCE, 0x00DFF0);

    // Back to rest: 2 a frame, then the snap onto the rest angles disarms the pair.
    RC_LABEL(0x00DFD0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + kRest1));
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[6] + kDir));
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00DFD2, 0x00DFE0);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bclr_b_m(CPU.a[6], 6);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kDir, RB(CPU.a[6] + kRest1));
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[6] + kSecond + kDir, RB(CPU.a[6] + kRest2));
    RC_CYC(vxm_t_andi(EA_IND, 1));                                  // ANDI.B #$F3,(A6)
    andi_b_m(CPU.a[6], 0xF3);
    RC_BRA_FWD(0x00DFDE, 0x00DFF0);
    RC_LABEL(0x00DFE0);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // ADDQ.B #2,27(A6)
    add_b_m(CPU.a[6] + kDir, 2);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #2,59(A6)
    sub_b_m(CPU.a[6] + kSecond + kDir, 2);

    // Every deployed frame: on the ship, then the kind's handler beside it, or the
    // attack-state step in front.
    RC_LABEL(0x00DFF0);
    both_on_ship();
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kDir));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00DFF2, 0x00E000);
    RC_BSR(0x00DFF4, rc_subrec_offset_move);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kShift));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));                            // ADD.W D0,6(A6)
    add_w_m(CPU.a[6] + kX, CPU.d[0]);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[4] + kPlStyle));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00DFF6, 0x00DFFC);
    RC_BSR(0x00DFFA, rc_subrec_beam_step);
    RC_BRA_FWD(0x00DFFA, 0x00E00C);
    RC_LABEL(0x00DFFC);
    RC_BSR(0x00E000, rc_subrec_beam_step_s1);
    RC_BRA_FWD(0x00DFFE, 0x00E00C);
    RC_LABEL(0x00E000);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kKind)); RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_JSR_IND(vxm_t_jsr(EA_PCD8X), 0x00E008, 0x00E00C, 0x00E014 + rc_sx_w(CPU.d[0]));

    RC_LABEL(0x00E00C);
    RC_DBRA(7, 0x00E00C, 0x00DD5E);
    RC_LABEL(0x00E010);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4));                       // MOVEA.L (A7)+,A5
    movea_l(5, RL(CPU.a[7]));
    CPU.a[7] += 4;
    RC_RTS();
}

// During the attack the ship slows by 1 every slow delay + 5 frames, down to its slow
// speed.
RC_ROUTINE(0x00E3A6, rc_ship_slow_step) {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[4] + kPlSpeed));
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[4] + kPlSlowSpeed));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00E3AE, 0x00E3C4);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #1,21(A6)
    sub_b_m(CPU.a[6] + kSlowPair + 1, 1);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00E3B4, 0x00E3C4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[4] + kPlSlowDelay));
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 5);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSlowPair + 1, CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #1,26(A4)
    sub_b_m(CPU.a[4] + kPlSpeed, 1);
    RC_LABEL(0x00E3C4);
    RC_RTS();
}

// Out of the attack the ship regains 1 of speed a frame up to its normal speed, except
// while the bullet-cancel object runs.
RC_ROUTINE(0x00E3C6, rc_ship_speed_restore) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_cancel_obj));
    RC_BCC_FWD(vxm_cond(CC_MI), 0x00E3CC, 0x00E3DC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[4] + kPlSpeed));
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[4] + kPlNormalSpeed));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00E3D6, 0x00E3DC);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // ADDQ.B #1,26(A4)
    add_b_m(CPU.a[4] + kPlSpeed, 1);
    RC_LABEL(0x00E3DC);
    RC_RTS();
}

namespace {

// The glow sprite on odd frames, 6 pixels left of and 8 above the record, code from the
// task's glow word; with `step`, the code first advances through its four values.
void glow_body(RC_TAIL_SCOPE, bool step) {
    bool room;
    if (!step) goto L_0x00E3FA;
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); RC_BCC_FWD(!btst_b(RB(w_frame_count + 1), 0), 0x00E3E6, 0x00E3FA);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                  // ADDQ.W #1,10(A5)
    add_w_m(CPU.a[5] + kGlowCode, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kGlowCode), 0x112F);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00E3F2, 0x00E3FA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kGlowCode, 0x112B);

    RC_LABEL(0x00E3FA);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); RC_BCC_FWD(!btst_b(RB(w_frame_count + 1), 0), 0x00E402, 0x00E424);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + kAttr));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kGlowCode));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + kX));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x0180);
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(3, 6);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + kY));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0200);
    RC_CYC(vxm_t_shift(2, 6)); lsr_w(4, 6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    // MOVE.L A0,-(A7) ; MOVEA.L (w_sprite_ptr).L,A0 ; MOVEM.W D1-D5,(A0) ; LEA 16(A0),A0 ;
    // MOVE.L A0,(w_sprite_ptr).L ; MOVEA.L (A7)+,A0. A full sprite list takes nothing.
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); move_l_m_nf(rc_predec(7, 4), CPU.a[0]);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));
    room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_movem_to_mem(EA_IND, 2, 5));
    if (room) vxm_movem_store(0x003E, CPU.a[0], 2);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + (room ? 16 : 0));
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m_nf(w_sprite_ptr, CPU.a[0]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); movea_l(0, RL(CPU.a[7])); CPU.a[7] += 4;
    RC_LABEL(0x00E424);
    RC_RTS();
}

}  // namespace

RC_ROUTINE(0x00E3DE, rc_subrec_glow_step_draw) { RC_TAIL_CALL(glow_body, true); }
RC_ROUTINE(0x00E3FA, rc_subrec_glow_draw) { RC_TAIL_CALL(glow_body, false); }

// The kind-2 pair's 16-code loop from 0x111B, a step every second call; the second
// record shows the first one's code.
RC_ROUTINE(0x00E426, rc_subrec_code_cycle) {
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #1,52(A6)
    sub_b_m(CPU.a[6] + kStepDelay, 1);
    RC_BCC_FWD(!vxm_cond(CC_CS), 0x00E42A, 0x00E444);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kStepDelay, 1);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                  // ADDQ.W #1,4(A6)
    add_w_m(CPU.a[6] + kCode, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kCode), 0x112B);
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x00E43C, 0x00E444);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, 0x111B);
    RC_LABEL(0x00E444);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); move_w_m(CPU.a[6] + kSecond + kCode, RW(CPU.a[6] + kCode));
    RC_RTS();
}

// One entry of the attack script: tag, x shift and code. The last entry (tag bit 15) is
// not passed, so it is applied again on every later call, each time with carry set and
// D0 = 0x0000FFFF.
RC_ROUTINE(0x00E44C, rc_subrec_script_step) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + kScript));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kTag, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_BCC_FWD(vxm_cond(CC_MI), 0x00E454, 0x00E464);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kShift, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + kScript, CPU.a[0]);
    RC_RTS();
    RC_LABEL(0x00E464);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); move_w_m(CPU.a[6] + kShift, RW(CPU.a[0])); CPU.a[0] += 2;
    RC_CYC(vxm_t_move(EA_IND, EA_D16, 2)); move_w_m(CPU.a[6] + kCode, RW(CPU.a[0]));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x0000FFFF);
    RC_ORI_CCR(0x01);
    RC_RTS();
}
