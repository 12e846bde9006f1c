// The player task's bomb and fire steps.
//
// A bomb is record 0 of the bullet-cancel objects: the step starts it on a new press of
// button 2 when the stage has got going (its trigger count at 3 or more), a bomb is in
// stock and no bomb runs. A bomb costs the points rate (or, with no rate, marks the
// player's tally for the bomb's end), makes both ships safe and ends the frame without a
// shot. The special bomb of the special mode also shakes the ship, resets the player's
// pools and cancels every bullet.
//
// A new press of button 1 fires at once and arms a burst; the burst's further shots
// follow every fire_wait frames. A press in the frame right after a burst shot only
// delays the burst by a frame. Firing jumps through the weapon table by the variant into
// the weapon program, which ends the frame itself.
#include "s11_player_task.h"
#include "s11_ship_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t TASK_PLAYER = 7;
constexpr uint32_t WEAPON_TABLE = 0x0069BC;
constexpr uint32_t MIN_TRIGGERS = 3;
constexpr uint32_t BUTTON1 = 4, BUTTON2 = 5;                    // newly-pressed bits
constexpr uint32_t BOMB_RUNNING_BIT = 6, BURST_BIT = 3;         // of status byte +0
constexpr uint32_t SPECIAL_BIT = 7;                             // of status byte +1
constexpr uint32_t BOMB_STATUS = 0x4040;
constexpr uint32_t BOMB_ACTIVE = 0x8000, BOMB_OWNER_P2 = 0x0080;
constexpr uint32_t BOMB_WORD38 = 0x0602, SAFE_HELD = 0xFF;
constexpr uint32_t RATE_COST = 44, SECOND_COST = 2;
constexpr uint32_t SPEED_GAIN = 6;
constexpr uint32_t SHAKE_START = 46;
constexpr uint32_t SUBREC_SPECIAL = 32 + 24;                    // word +24 of the second sub-record
constexpr uint32_t SPECIAL_SUBREC_WORD = 38;
constexpr uint32_t STOP_MODE_P1 = 0x8C, STOP_MODE_P2 = 0xA0, STOP_P2_EXTRA = 12;
constexpr uint32_t TOP_LEVEL = 4, BURST_WAIT = 2;
// Slot 56's word +44: the bomb object's counter, restarted with each bomb.
constexpr uint32_t BOMB_COUNTER = w_task_records + 64 * 56 + 44;
constexpr uint32_t TALLY_WORD = 8;                              // of w_tally1 / w_tally2

// ---- instruction forms -----------------------------------------------------------------

inline void test_player() { RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + TASK_PLAYER)); }
// BCLR #3,(A6): Z from the old burst bit.
inline void clear_burst_bit() {
    RC_CYC(vxm_t_bset_mem(EA_IND, true));
    const uint32_t v = RB(CPU.a[6]);
    btst_l(v, BURST_BIT);
    WB(CPU.a[6], v & ~(1u << BURST_BIT));
}
// MOVE.B #$FF,62(An) ; MOVE.W #$0602,38(An): a ship safe for the bomb.
inline void make_safe(int an) {
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[an] + PlayerRecord::safe_timer, SAFE_HELD);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[an] + PlayerRecord::word38, BOMB_WORD38);
}

}  // namespace

void vxm_player_bomb(RC_TAIL_SCOPE) {
    // A bomb needs the stage's trigger count at 3 or more (negative counts too low), a
    // new press of button 2, a bomb in stock and no bomb running.
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), MIN_TRIGGERS);
    if (RC_BCCW_FOLDED(vxm_cond(CC_LT))) { RC_TAIL_CALL(vxm_player_fire); }
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[0] + 1), BUTTON2);
    if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) { RC_TAIL_CALL(vxm_player_fire); }
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + PlayerRecord::bombs));
    if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) { RC_TAIL_CALL(vxm_player_fire); }
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_cancel_obj));
    if (RC_BCCW_FOLDED(vxm_cond(CC_MI))) { RC_TAIL_CALL(vxm_player_fire); }
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #1,36(A6)
    sub_b_m(CPU.a[6] + PlayerRecord::bombs, 1);

    // A3 the points-rate record, A4 the tally word, A1 the bomb-tally flag.
    test_player();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00684E, 0x006864);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_p1_points_rate);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_tally1 + TALLY_WORD);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_tally_flag1);
    RC_BRA_FWD(0x006862, 0x006876);
    RC_LABEL(0x006864);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_p2_points_rate);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_tally2 + TALLY_WORD);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_tally_flag2);
    // The bomb costs points rate; a player without any has the bomb's end clear the
    // tally instead.
    RC_LABEL(0x006876);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), BOMB_RUNNING_BIT);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00687A, 0x0068AC);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[3]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00687E, 0x0068AC);
    RC_CYC(vxm_t_addi(EA_IND, 2)); subi_w_m(CPU.a[3], RATE_COST);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[3] + 6, SECOND_COST);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x006888, 0x006890);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[3]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[3] + 6);
    RC_LABEL(0x006890);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[3]));
    RC_JSR_L(0x006898, rc_bin_to_bcd);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[3] + 2, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[3] + 6));
    RC_JSR_L(0x0068A6, rc_bin_to_bcd);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[3] + 8, CPU.d[2]);
    RC_BRA_FWD(0x0068AA, 0x0068B4);
    RC_LABEL(0x0068AC);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[4]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0068AE, 0x0068B4);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[1], 1);

    RC_LABEL(0x0068B4);
    RC_JSR_L(0x0068BA, rc_hud_icons_draw);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(BOMB_COUNTER);
    RC_CYC(vxm_t_andi(EA_IND, 2));                                  // ORI.W #$4040,(A6)
    ori_w_m(CPU.a[6], BOMB_STATUS);
    // The bomb object: active, its owner, its state by the variant, at the ship.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PlayerRecord::variant));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); ori_w(0, BOMB_ACTIVE);
    test_player();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0068D2, 0x0068D8);
    RC_CYC(vxm_t_andi(EA_DN, 2)); ori_w(0, BOMB_OWNER_P2);
    RC_LABEL(0x0068D8);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_bullet_cancel_obj, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_bullet_cancel_obj + 4);
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4));
    { const uint32_t v = RL(CPU.a[6] + PlayerRecord::x); move_l_m(w_bullet_cancel_obj + 6, v); }
    // Both ships safe while it runs.
    make_safe(6);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_player2);
    test_player();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006902, 0x00690A);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_player1);
    RC_LABEL(0x00690A);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[3]));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x00690C, 0x00691A);
    make_safe(3);

    RC_LABEL(0x00691A);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + PlayerRecord::special_mode));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00691E, 0x006990);
    // The special bomb.
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                           // BSET #7,1(A6)
    bset_b_m(CPU.a[6] + 1, SPECIAL_BIT);
    RC_CYC(vxm_t_andi(EA_ABSL, 2));                                 // ORI.W #1,(xxx).L
    ori_w_m(w_bullet_cancel_obj, 1);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_10176a);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::shake_index, SHAKE_START);
    // The pool reset keeps A1 and A2: the player's bomb word and sub-record word.
    test_player();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00693E, 0x006954);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_pool_hide1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_p1_subrecs + SUBREC_SPECIAL);
    RC_JSR_L(0x006952, rc_player_pool_reset_p1);
    RC_BRA_FWD(0x006952, 0x006966);
    RC_LABEL(0x006954);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_pool_hide2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_p2_subrecs + SUBREC_SPECIAL);
    RC_JSR_L(0x006966, rc_player_pool_reset_p2);
    RC_LABEL(0x006966);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[1], 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[2], SPECIAL_SUBREC_WORD);
    RC_JSR_L(0x006976, rc_bullets_cancel_all);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(3, SPECIAL_BOMB_SOUNDS);
    RC_BRA_FWD(0x00697A, 0x00699C);
    RC_LABEL(0x006990);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // ADDQ.B #6,26(A6)
    add_b_m(CPU.a[6] + PlayerRecord::speed, SPEED_GAIN);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(3, BOMB_SOUNDS);

    // The variant's bomb sounds: a sound to stop first (the mode's own per player, else
    // the table's, player 2's 12 further on), then the bomb's sound.
    RC_LABEL(0x00699C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PlayerRecord::variant));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_adda(EA_DN, 2)); adda_w(3, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(0, RW(CPU.a[3]));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0069A6, 0x0069DA);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PlayerRecord::mode));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0069AC, 0x0069C6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, STOP_MODE_P1);
    test_player();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0069B6, 0x0069D4);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, STOP_MODE_P2);
    RC_BRA_FWD(0x0069BC, 0x0069D4);
    RC_LABEL(0x0069C6);
    test_player();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0069CA, 0x0069D4);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, STOP_P2_EXTRA);
    RC_LABEL(0x0069D4);
    RC_JSR_L(0x0069DA, rc_sound_stop);
    RC_LABEL(0x0069DA);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[3] + 2));
    RC_JSR_L(0x0069E4, rc_sound_script_start);
    RC_BRA_FOLDED();                                              // BRA.W to the frame ending
    RC_TAIL_CALL(vxm_player_frame_end);
}

void vxm_player_fire(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + PlayerRecord::special_mode));
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) { RC_TAIL_CALL(vxm_player_frame_end); }
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[0] + 1), BUTTON1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00696E, 0x006990);
    // A new press: arm the burst by the level, and fire unless a burst shot went last
    // frame.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    move_b(0, RB(CPU.a[6] + PlayerRecord::level_a + 1));
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 6);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1));
    add_b(0, RB(CPU.a[6] + PlayerRecord::burst_base));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::burst_left, CPU.d[0]);
    clear_burst_bit();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006984, 0x0069AC);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::fire_wait, 1);
    RC_BRA_FOLDED();                                              // BRA.W to the frame ending
    RC_TAIL_CALL(vxm_player_frame_end);

    // No new press: the armed burst's next shot when its wait runs out.
    RC_LABEL(0x006990);
    clear_burst_bit();
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + PlayerRecord::burst_left));
    if (RC_BCCW_FOLDED(vxm_cond(CC_EQ))) { RC_TAIL_CALL(vxm_player_frame_end); }
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #1,42(A6)
    sub_b_m(CPU.a[6] + PlayerRecord::fire_wait, 1);
    if (RC_BCCW_FOLDED(vxm_cond(CC_NE))) { RC_TAIL_CALL(vxm_player_frame_end); }
    RC_CYC(vxm_t_addq(EA_D16, 1));                                  // SUBQ.B #1,43(A6)
    sub_b_m(CPU.a[6] + PlayerRecord::burst_left, 1);
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                           // BSET #3,(A6)
    bset_b_m(CPU.a[6], BURST_BIT);

    // Fire: the next burst shot's wait, then the variant's weapon program.
    RC_LABEL(0x0069AC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PlayerRecord::mode));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0069B0, 0x0069C2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PlayerRecord::level_a), TOP_LEVEL);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0069B8, 0x0069C2);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));
    move_b_m_nf(CPU.a[6] + PlayerRecord::fire_wait, RB(CPU.a[6] + PlayerRecord::fire_interval));
    RC_BRA_FWD(0x0069C0, 0x0069C8);
    RC_LABEL(0x0069C2);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::fire_wait, BURST_WAIT);
    RC_LABEL(0x0069C8);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + PlayerRecord::variant));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_JMP_IND(vxm_t_jmp(EA_PCD8X), 0x0069D2, WEAPON_TABLE + rc_sx_w(CPU.d[0]));
}
