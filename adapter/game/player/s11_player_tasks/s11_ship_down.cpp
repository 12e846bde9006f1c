// The player task's death start and down step.
//
// A hit outside the safe time ends the ship: its pools are reset, the game flow learns
// of the loss through the ship-lost and pointer-keep flags, items drop at its place (one
// special item on the last ship, else three, or a count that grows with each loss), the
// sparks burst out and the ship's record turns into the explosion: animation frames from
// the variant's table and a path that the player body flies the wreck along. Once the
// path ends, a final countdown of 60 frames runs; at its end the stock goes down by one,
// the weapon levels drop, the record is cleared but for what the next ship inherits, and
// the task frees its slot.
//
// While down the record's fields carry the sequence: tilt the frame countdown (then the
// final countdown), the long +20 the animation pointer, +52 the path pointer and +56 the
// path countdown, +38..+44 and +56..+58 the path values the player body reads.
#include "s11_player_task.h"
#include "s11_ship_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t TASK_PLAYER = 7;
constexpr uint32_t MODE_BITS_LO = w_mode_bits + 1, SCROLL_RESET_BIT = 6;
constexpr uint32_t FLOW_FLAGS_LO = w_flow_flags + 1;
constexpr uint32_t LOST_BIT_P1 = 5, LOST_BIT_P2 = 6;          // of FLOW_FLAGS_LO
constexpr uint32_t BOMB_RUNNING_BIT = 6;                       // of status byte +0
constexpr uint32_t COUNTDOWN_BIT = 2;                          // of status byte +0
constexpr uint32_t DOWN_STATUS = 0x0100;
constexpr uint32_t LOSS_SOUND = 0x4C;
constexpr uint32_t KEPT_STATUS = 0x2000;
constexpr uint32_t FINAL_COUNTDOWN = 60;
constexpr uint32_t MAX_BOMBS_PER_SHIP = 6;
constexpr uint32_t BULLET_HOLD_AFTER_LOSS = 180;
constexpr uint32_t LAST_SHIP_ITEM = 1, ITEM = 0, OVERRIDE_ITEMS = 3;

// The player's words from its ship-lost flag on (player 2's lie 2 bytes after player
// 1's in each pair).
constexpr uint32_t KEEP_FROM_LOST = w_p1_keep_pointers - w_p1_ship_lost;
constexpr uint32_t OVERRIDE_FROM_LOST = w_p1_drop_override - w_p1_ship_lost;
constexpr uint32_t COUNT_FROM_LOST = w_p1_drop_count - w_p1_ship_lost;
constexpr uint32_t BLOCK_FROM_LOST = w_p1_bonus_block - w_p1_ship_lost;
static_assert(w_p2_keep_pointers - w_p2_ship_lost == KEEP_FROM_LOST);
static_assert(w_p2_drop_override - w_p2_ship_lost == OVERRIDE_FROM_LOST);
static_assert(w_p2_drop_count - w_p2_ship_lost == COUNT_FROM_LOST);
static_assert(w_p2_bonus_block - w_p2_ship_lost == BLOCK_FROM_LOST);

// The record's fields while down.
constexpr uint32_t COUNTDOWN = PlayerRecord::tilt;
constexpr uint32_t ANIM_PTR = PlayerRecord::box_top;           // long
constexpr uint32_t PATH_A = 38, PATH_B = 40, PATH_C = 42;      // word, word, long
constexpr uint32_t PATH_COUNTDOWN = 56, PATH_D = 58;           // the last long of an entry
constexpr uint32_t START_PATH_AB = 0x796F0303, START_PATH_C = 0xFA00FA00;

// ---- instruction forms -----------------------------------------------------------------

inline void test_player() { RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + TASK_PLAYER)); }
// MOVE.W (A0)+,d(A6)
inline void path_w(uint32_t field) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));
    const uint32_t v = RW(CPU.a[0]); CPU.a[0] += 2; move_w_m(CPU.a[6] + field, v);
}
// MOVE.L (A0)+,d(A6)
inline void path_l(uint32_t field) {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));
    const uint32_t v = RL(CPU.a[0]); CPU.a[0] += 4; move_l_m(CPU.a[6] + field, v);
}
// MOVE.L A0,d(A6)
inline void store_a0(uint32_t field) {
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[6] + field, CPU.a[0]);
}
// One animation frame from A0: countdown, code, size and the offsets long; the long +20
// then points at the next frame.
inline void animation_frame() {
    path_w(COUNTDOWN);
    path_w(PlayerRecord::code);
    path_w(PlayerRecord::sprite_size);
    path_l(PlayerRecord::off_x);
    store_a0(ANIM_PTR);
}
// SUBQ.W #1,d(A6)
inline void count_down(uint32_t field) {
    RC_CYC(vxm_t_addq(EA_D16, 2));
    sub_w_m(CPU.a[6] + field, 1);
}

}  // namespace

void vxm_player_death_start(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_scroll_follow_mode, 1);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), BOMB_RUNNING_BIT);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x006628, 0x006630);
    RC_JSR_L(0x006630, rc_hud_icons_draw);
    RC_LABEL(0x006630);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(MODE_BITS_LO), SCROLL_RESET_BIT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006638, 0x006640);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_view_request);
    RC_LABEL(0x006640);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_stage_frames);

    // The player's pools reset; A1 its ship-lost flag (the other words by offset), A2 its
    // item counts, A3 its stock.
    test_player();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00664A, 0x006666);
    RC_JSR_L(0x006652, rc_player_pool_reset_p1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_p1_ship_lost);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_p1_items_a);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_p1_lives);
    RC_BRA_FWD(0x006664, 0x00667E);
    RC_LABEL(0x006666);
    RC_JSR_L(0x00666C, rc_player_pool_reset_p2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_p2_ship_lost);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_p2_items_a);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_p2_lives);
    RC_LABEL(0x00667E);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[1], 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + KEEP_FROM_LOST, 1);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                  // ADDQ.W #2,16(A1)
    add_w_m(CPU.a[1] + BLOCK_FROM_LOST, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, LOSS_SOUND);
    RC_JSR_L(0x006696, rc_sound_script_start);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_items_lead);
    RC_CYC(vxm_t_clr(EA_IND, 4)); clr_l_m(CPU.a[2]);

    // The items at the ship: the special one on the last ship; else three, or as many
    // as the count word says, which then grows by one. The spawn keeps D0 and D7.
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[3]), 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0066A2, 0x0066AE);
    RC_CYC(VXM_T_MOVEQ); moveq(0, LAST_SHIP_ITEM);
    RC_JSR_L(0x0066AC, rc_pool_a9f6_spawn);
    RC_BRA_FWD(0x0066AC, 0x0066CC);
    RC_LABEL(0x0066AE);
    RC_CYC(VXM_T_MOVEQ); moveq(0, ITEM);
    RC_CYC(VXM_T_MOVEQ); moveq(7, OVERRIDE_ITEMS);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[1] + OVERRIDE_FROM_LOST));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0066B6, 0x0066C0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    move_w(7, RW(CPU.a[1] + COUNT_FROM_LOST));
    RC_CYC(vxm_t_addq(EA_D16, 2));                                  // ADDQ.W #1,12(A1)
    add_w_m(CPU.a[1] + COUNT_FROM_LOST, 1);
    RC_LABEL(0x0066C0);
    RC_BRA_FWD(0x0066C0, 0x0066C8);
    RC_LABEL(0x0066C2);
    RC_JSR_L(0x0066C8, rc_pool_a9f6_spawn);
    RC_LABEL(0x0066C8);
    RC_DBRA(7, 0x0066C8, 0x0066C2);

    RC_LABEL(0x0066CC);
    RC_BSR(0x0066D0, rc_player_sparks_burst);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], DOWN_STATUS);
    // The variant's explosion, then the path from its start.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    move_w(0, RW(CPU.a[6] + PlayerRecord::variant));
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, DOWN_ANIMS);
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));
    animation_frame();
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + PATH_A, START_PATH_AB);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + PATH_C, START_PATH_C);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, DOWN_PATH);
    store_a0(PlayerRecord::path_ptr);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + PATH_COUNTDOWN, 1);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + PATH_D);
    RC_BRA_FOLDED();                                              // BRA.W to the down step
    RC_TAIL_CALL(vxm_player_down);
}

void vxm_player_down(RC_TAIL_SCOPE) {
    RC_BSR(0x006D1E, rc_player_sparks_run);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), COUNTDOWN_BIT);
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x006D22, 0x006D76);

    // The explosion: the next frame when the countdown runs out, until a frame with code 0.
    count_down(COUNTDOWN);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x006D2A, 0x006D4A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PlayerRecord::code));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006D30, 0x006D4A);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + ANIM_PTR));
    animation_frame();

    // The path: the next entry when its countdown runs out; a negative first word ends
    // the path and starts the final countdown in this frame.
    RC_LABEL(0x006D4A);
    count_down(PATH_COUNTDOWN);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x006D4E, 0x006D6A);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[6] + PlayerRecord::path_ptr));
    path_w(PATH_A);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x006D58, 0x006D6C);
    path_w(PATH_B);
    path_l(PATH_C);
    path_l(PATH_COUNTDOWN);
    store_a0(PlayerRecord::path_ptr);
    RC_LABEL(0x006D6A);
    RC_RTS();
    RC_LABEL(0x006D6C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + COUNTDOWN, FINAL_COUNTDOWN);
    RC_CYC(vxm_t_bset_mem(EA_IND, true));                           // BSET #2,(A6)
    bset_b_m(CPU.a[6], COUNTDOWN_BIT);

    RC_LABEL(0x006D76);
    count_down(COUNTDOWN);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x006D7A, 0x006D7E);
    RC_RTS();

    // The end: one ship fewer, and the game flow told of the loss.
    RC_LABEL(0x006D7E);
    test_player();
    RC_BCC_FWD(vxm_cond(CC_NE), 0x006D82, 0x006D94);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_p1_lives, 1);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(FLOW_FLAGS_LO, LOST_BIT_P1);
    RC_BRA_FWD(0x006D92, 0x006DA2);
    RC_LABEL(0x006D94);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_p2_lives, 1);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(FLOW_FLAGS_LO, LOST_BIT_P2);

    // The levels the next ship starts with: the mode's own level one lower, the other
    // one cleared, or also one lower with the second bullet set; never below 0.
    RC_LABEL(0x006DA2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    move_w(0, RW(CPU.a[6] + PlayerRecord::level_a));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    move_w(1, RW(CPU.a[6] + PlayerRecord::level_a + 2));
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + PlayerRecord::mode));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006DAE, 0x006DCA);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 1);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x006DB2, 0x006DB6);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_LABEL(0x006DB6);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x006DBC, 0x006DC2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_BRA_FWD(0x006DC0, 0x006DE2);
    RC_LABEL(0x006DC2);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 1);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x006DC4, 0x006DE2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_BRA_FWD(0x006DC8, 0x006DE2);
    RC_LABEL(0x006DCA);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 1);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x006DCC, 0x006DD0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_LABEL(0x006DD0);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_set));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x006DD6, 0x006DDC);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_BRA_FWD(0x006DDA, 0x006DE2);
    RC_LABEL(0x006DDC);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 1);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x006DDE, 0x006DE2);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);

    // One bomb more for each new ship, up to 6.
    RC_LABEL(0x006DE2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    move_b(2, RB(CPU.a[6] + PlayerRecord::bombs_per_ship));
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[2], MAX_BOMBS_PER_SHIP);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006DEA, 0x006DEE);
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(2, 1);

    // The record cleared but for what the next ship inherits.
    RC_LABEL(0x006DEE);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(3, RW(CPU.a[6]));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, KEPT_STATUS);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));
    move_w(4, RW(CPU.a[6] + PlayerRecord::mode));
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);
    RC_CYC(VXM_T_MOVEQ); moveq(7, PlayerRecord::size / 4 - 1);
    RC_LABEL(0x006DFC);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    RC_DBRA(7, 0x006DFE, 0x006DFC);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[6], CPU.d[3]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PlayerRecord::mode, CPU.d[4]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PlayerRecord::level_a, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PlayerRecord::level_a + 2, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::bombs_per_ship, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_bullet_hold, BULLET_HOLD_AFTER_LOSS);
    // The slot is free from the next pass on.
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[5]);
    RC_RTS();
}
