// The player task's movement step: the stick moves the ship by its speed in one of the
// stick table's directions and banks it toward the side it flies to; each edge of the
// play area holds the ship only while the stick pushes toward it. The x movement
// actually made is kept in the player's x-movement word for the other code of the frame,
// and the y movement in move_y for the scroll follow. During the special bomb the ship
// shakes and is pushed toward lower x. Last, the auto-fire option turns button 3 into a
// button 1 pressed on every odd frame.
#include "s11_ship_steps.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t TASK_PLAYER = 7;
// Slot 1's word +62: while set, a ship held at a y edge ends the scroll-follow mode.
constexpr uint32_t EDGE_ENDS_FOLLOW = w_task_records + 64 * 1 + 62;
constexpr uint32_t X_MIN = 0x0780, X_MAX = 0x4500, Y_MIN = 0x0380, Y_MAX = 0x3880;
constexpr uint32_t TILT_MAX = 8;
constexpr uint32_t PUSH = 72;
constexpr uint32_t SAFE_HELD = 0xFF;
constexpr uint32_t NO_BUTTONS = 0x0F0F;
constexpr uint32_t NO_FIRE_BIT = 6;            // of w_event_flags
constexpr uint32_t AUTO_FIRE_BIT = 2;          // of w_option_flags
constexpr uint32_t NO_AUTO_FIRE_BIT = 1;       // of status byte +0
constexpr uint32_t SPECIAL_BIT = 7;            // of status byte +1
// Control bits: up, down, left, right, button 1, button 3.
constexpr uint32_t UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, BUTTON1 = 4, BUTTON3 = 6;

// ---- instruction forms -----------------------------------------------------------------

// MOVE.W #X_MIN,D0 ; SUB.W D2,D0 ; ADD.W D0,(A1) ; MOVE.W #X_MIN,D2: the ship back on the
// lower x edge, the movement word by as much.
inline void clamp_x_min() {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, X_MIN);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(0, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2)); add_w_m(CPU.a[1], CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, X_MIN);
}
// TST.W (slot 1 +62).L ; BEQ.S ; CLR.W (w_scroll_follow_mode).L
inline void edge_ends_follow() {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(EDGE_ENDS_FOLLOW));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) { return; }
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_scroll_follow_mode);
}
// CMPI.W #limit,24(A6) ; BEQ.S ; ADDQ.W / SUBQ.W #1,24(A6): the bank one step further.
inline void tilt_toward(int32_t limit) {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + PlayerRecord::tilt), (uint32_t)limit & 0xFFFF);
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) { return; }
    RC_CYC(vxm_t_addq(EA_D16, 2));
    if (limit < 0) subq_w_m(CPU.a[6] + PlayerRecord::tilt, 1);
    else addq_w_m(CPU.a[6] + PlayerRecord::tilt, 1);
}

}  // namespace

void vxm_player_move(RC_TAIL_SCOPE) {
    // The player's controls, A0 at them and A1 at the frame's x-movement word.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + TASK_PLAYER));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x006694, 0x0066AA);
    RC_JSR_L(0x00669C, rc_input_read_p1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_controls);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_player1_dx);
    RC_BRA_FWD(0x0066A8, 0x0066BC);
    RC_LABEL(0x0066AA);
    RC_JSR_L(0x0066B0, rc_input_read_p2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p2_controls);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_player2_dx);
    RC_LABEL(0x0066BC);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[1]);

    // While shots are barred the buttons count neither held nor pressed, and the ship is
    // safe.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_event_flags), NO_FIRE_BIT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0066C6, 0x0066D2);
    RC_CYC(vxm_t_andi(EA_IND, 2)); andi_w_m(CPU.a[0], NO_BUTTONS);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + PlayerRecord::safe_timer, SAFE_HELD);

    RC_LABEL(0x0066D2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(0, RB(CPU.a[0]));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x000F);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(3, STICK_DIRS);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 1));
    { const uint32_t v = RB(CPU.a[3] + rc_sx_w(CPU.d[0])); move_b_m(CPU.a[6] + PlayerRecord::dir, v); }
    RC_BCC_FWD(vxm_cond(CC_PL), 0x0066E4, 0x0066FE);
    // No direction: the bank levels out and the ship stays.
    RC_JSR_L(0x0066EC, rc_w24_toward_zero);
    RC_JSR_L(0x0066F2, rc_scroll_follow_player);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PlayerRecord::x));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PlayerRecord::y));
    RC_BRA_FWD(0x0066FA, 0x0067A8);

    RC_LABEL(0x0066FE);
    RC_JSR_L(0x006704, rc_obj_move);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[1], CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PlayerRecord::move_y, CPU.d[3]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + PlayerRecord::x));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + PlayerRecord::y));
    // The y edges, and the bank toward the side the ship flies to.
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[0]), LEFT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006716, 0x00673E);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[3], Y_MIN);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x00671C, 0x006730);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, Y_MIN);
    edge_ends_follow();
    RC_LABEL(0x006730);
    tilt_toward(-(int32_t)TILT_MAX);
    RC_BRA_FWD(0x00673C, 0x006770);
    RC_LABEL(0x00673E);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[0]), RIGHT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006742, 0x00676A);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[3], Y_MAX);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x006748, 0x00675C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, Y_MAX);
    edge_ends_follow();
    RC_LABEL(0x00675C);
    tilt_toward((int32_t)TILT_MAX);
    RC_BRA_FWD(0x006768, 0x006770);
    RC_LABEL(0x00676A);
    RC_JSR_L(0x006770, rc_w24_toward_zero);
    RC_LABEL(0x006770);
    RC_JSR_L(0x006776, rc_scroll_follow_player);

    // The x edges: the movement word keeps only the movement made.
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[0]), UP);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00677A, 0x006790);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], X_MAX);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x006780, 0x0067A8);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[2]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, X_MAX);
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2)); sub_w_m(CPU.a[1], CPU.d[0]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, X_MAX);
    RC_BRA_FWD(0x00678E, 0x0067A8);
    RC_LABEL(0x006790);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[0]), DOWN);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006794, 0x0067A8);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], X_MIN);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x00679A, 0x0067A8);
    clamp_x_min();

    // The special bomb shakes the ship and, while its push runs, moves it toward lower x.
    RC_LABEL(0x0067A8);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), SPECIAL_BIT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0067AE, 0x0067EA);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    move_b(0, RB(CPU.a[6] + PlayerRecord::shake_index));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0067B6, 0x0067C8);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(3, SHAKE_OFFSETS);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    move_w(1, RW(CPU.a[3] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2));
    sub_w_m(CPU.a[6] + PlayerRecord::off_x, CPU.d[1]);
    RC_CYC(vxm_t_addq(EA_D16, 1));
    sub_b_m(CPU.a[6] + PlayerRecord::shake_index, 2);
    RC_LABEL(0x0067C8);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_cancel_blocker));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0067CE, 0x0067D8);
    RC_CYC(vxm_t_addi(EA_IND, 2)); subi_w_m(CPU.a[1], PUSH);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(2, PUSH);
    RC_LABEL(0x0067D8);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[2], X_MIN);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0067DC, 0x0067EA);
    clamp_x_min();

    RC_LABEL(0x0067EA);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PlayerRecord::x, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + PlayerRecord::y, CPU.d[3]);

    // Auto-fire: with button 3 held, button 1 is newly pressed on odd frames only.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_option_flags), AUTO_FIRE_BIT);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0067FA, 0x00681E);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[0]), BUTTON3);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006800, 0x00681E);
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(CPU.a[6]), NO_AUTO_FIRE_BIT);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x006806, 0x00681E);
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                           // BCLR #4,1(A0)
    bclr_b_m(CPU.a[0] + 1, BUTTON1);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x006816, 0x00681E);
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                           // BSET #4,1(A0)
    bset_b_m(CPU.a[0] + 1, BUTTON1);
    RC_LABEL(0x00681E);
    RC_TAIL_CALL(vxm_player_bomb);
}
