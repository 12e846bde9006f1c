// Control input: each player's level byte and newly-pressed byte, from the live bytes
// the interrupt handler stores or, in attract mode, from the demo script that flies the
// demo ships; the generated controls of the type-selection state; and the raw copies of
// both live bytes for the screens that must see the real players.
//
// Every update keeps level := new and newly pressed := new AND NOT old, so a control
// held over many calls is newly pressed on the first only. Each live byte is read once
// per call: the interrupt handler may change it at any check point.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kDemoEnd = 0xFF;          // a script value that ends the demo
constexpr uint32_t kDemoOverFlags = 0x0060;  // both ship-lost bits: the demo is over

// The readers' shared body, from 0x0572CE to its RTS. A0 = the newly-pressed byte,
// A2 = the demo pointer, A3 = the demo count, A4 = the live byte.
// A script is a run of (count, value) byte pairs; a count of 0 plays 256 frames. The
// stored count is 0 when a demo starts, so the first call steps the pointer before it
// reads: the pair at the stored pointer itself is never played.
void input_read_body() {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_flow_flags + 1), 7);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0572D6, 0x0572FC);             // no attract mode: live

    RC_CYC(vxm_t_move(EA_IND, EA_AN, 4)); CPU.a[1] = RL(CPU.a[2]);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1));
    { const uint32_t c = RB(CPU.a[3]); move_b(0, c); }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0572DC, 0x0572E4);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[1] += 2;                  // the entry played out
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1));
    { const uint32_t c = RB(CPU.a[1]); move_b(0, c); }
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[2], CPU.a[1]);
    RC_LABEL(0x0572E4);
    RC_CYC(vxm_t_addq(EA_DN, 1));
    sub_b(0, 1);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[3], CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    { const uint32_t v = RB(CPU.a[1] + 1); move_b(0, v); }
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], kDemoEnd);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0572F0, 0x0572FE);
    // The end marker: the control bytes keep the last values played, and the request
    // is raised again on every further call until the game flow ends the demo.
    RC_CYC(vxm_t_addi(EA_ABSL, 2));
    { const uint32_t v = RW(w_flow_flags) | kDemoOverFlags; move_w_m(w_flow_flags, v); }
    vxm_rts_op();
    return;

    RC_LABEL(0x0572FC);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1));
    { const uint32_t v = RB(CPU.a[4]); move_b(0, v); }
    RC_LABEL(0x0572FE);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                          // the old level byte
    { const uint32_t v = RB(CPU.a[0] - 1); move_b(1, v); }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] - 1, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_DN, 1));                                   // NOT.B D1
    not_b(1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1));                             // AND.B D1,D0
    and_b(0, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[0], CPU.d[0]);
    vxm_rts_op();
}


// MOVE.B (A0),D1 ; MOVE.B D0,(A0)+ ; NOT.B D1 ; AND.B D1,D0: one player's level byte at
// A0 := the new byte in D0, D0 := its newly pressed bits, A0 left at the newly-pressed
// byte (the caller stores D0 there).
inline void raw_update() {
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1));                          // MOVE.B (A0),D1
    { const uint32_t v = RB(CPU.a[0]); move_b(1, v); }
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1));                      // MOVE.B D0,(A0)+
    move_b_m(rc_postinc(0, 1), CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_DN, 1));                                   // NOT.B D1
    not_b(1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1));                             // AND.B D1,D0
    and_b(0, CPU.d[1]);
}

}  // namespace

// Player 1's control bytes w_p1_controls, from the live byte or the demo script.
RC_ROUTINE(0x05729C, rc_input_read_p1) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_controls + 1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_demo_ptr1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_demo_count1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_input0 + 1);
    RC_BRA_FOLDED();                                               // BRA.S 0x0572CE
    input_read_body();
}

// Player 2's: w_p2_controls; it runs straight into the shared body.
RC_ROUTINE(0x0572B6, rc_input_read_p2) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p2_controls + 1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, w_demo_ptr2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(3, w_demo_count2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_input1 + 1);
    input_read_body();
}

// Generated controls for the type-selection state: A6 = w_player1 drives player 1's
// bytes, any other value player 2's. Only the live up and down pass; the ship flies
// right with button 1 pressed every fourth frame while bit 8 of the frame count is set,
// and left with button 1 held while it is clear. The newly-pressed byte is worked out
// from the right-flying value before the left-flying one replaces it, so in the left
// phase right counts as newly pressed on every frame and button 1 never does.
// D1 ends as w_frame_count AND 0x100.
RC_ROUTINE(0x05735E, rc_input_auto) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_p1_controls + 1);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_input0 + 1);
    RC_CYC(vxm_t_cmpa(EA_IMM, 4)); cmp_l(CPU.a[6], w_player1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x057370, 0x057376);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] += 2;                  // player 2's bytes
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[4] += 2;
    RC_LABEL(0x057376);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1));
    { const uint32_t v = RB(CPU.a[4]); move_b(0, v); }
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x03);
    RC_CYC(vxm_t_addi(EA_DN, 1)); or_b(0, 0x08);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));
    { const uint32_t v = RB(CPU.a[0] - 1); move_b(1, v); }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] - 1, CPU.d[0]);
    RC_CYC(vxm_t_clr(EA_DN, 1));                                   // NOT.B D1
    not_b(1);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1));                             // AND.B D0,D1
    and_b(1, CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x0F);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    { const uint32_t v = RW(w_frame_count); move_w(0, v); }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x05739A, 0x0573A0);
    RC_CYC(vxm_t_addi(EA_DN, 1)); or_b(1, 0x10);
    RC_LABEL(0x0573A0);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[0], CPU.d[1]);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    { const uint32_t v = RW(w_frame_count); move_w(1, v); }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x0100);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0573AE, 0x0573C0);
    RC_CYC(vxm_t_andi(EA_D16, 1));                                 // right off,
    { const uint32_t v = RB(CPU.a[0] - 1) & 0xF7; move_b_m(CPU.a[0] - 1, v); }
    RC_CYC(vxm_t_addi(EA_D16, 1));                                 // left and button 1 on
    { const uint32_t v = RB(CPU.a[0] - 1) | 0x14; move_b_m(CPU.a[0] - 1, v); }
    RC_CYC(vxm_t_andi(EA_IND, 1));                                 // no button 1 press
    { const uint32_t v = RB(CPU.a[0]) & 0xEF; move_b_m(CPU.a[0], v); }
    RC_LABEL(0x0573C0);
    RC_RTS();
}

// Raw copies of both live bytes in w_raw_controls, whatever the mode: the service and
// test screens and the type selection read the real players here.
RC_ROUTINE(0x0573C2, rc_input_update_both) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_raw_controls);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_input0 + 1);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1));
    { const uint32_t v = RB(CPU.a[4]); move_b(0, v); }
    raw_update();
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1));                      // MOVE.B D0,(A0)+
    move_b_m(rc_postinc(0, 1), CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                          // MOVE.B 2(A4),D0
    { const uint32_t v = RB(CPU.a[4] + 2); move_b(0, v); }
    raw_update();
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[0], CPU.d[0]);
    RC_RTS();
}
