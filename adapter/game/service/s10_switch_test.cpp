// The switch test of service mode: eleven labels and nineteen two-cell indicators that
// show, redrawn every frame, the levels of the system switches and of both players'
// controls. It never returns to the menu: the armed test switch held for 60 vertical
// blanks leaves through the service exit, which restarts the game.
//
// The indicators are drawn before the frame end, from bytes the interrupt handler wrote
// in the previous vertical blank, so they follow the switches one frame behind. The
// handler has already cleared the test switch's own bit again when the screen samples
// it, so an indicator on that bit always shows it clear.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t FIRST_LABEL = 65;              // messages 65-75
constexpr uint32_t SET_FIRST = 0xC000004E, SET_SECOND = 0xC0000000;
constexpr uint32_t CLEAR_TILE = 0xC0000046;       // both cells of a clear bit

// MOVE.B (xxx).L,D2 ; MOVEQ #count-1,D7: one input byte and its group's entry count.
inline void group_args(uint32_t byte, uint32_t last) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); { const uint32_t v = RB(byte); move_b(2, v); }
    RC_CYC(VXM_T_MOVEQ); moveq(7, last);
}

// MOVE.L #tile,D0
inline void tile_d0(uint32_t tile) { RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, tile); }

// MOVEQ #0,D2 ; MOVEQ #0,D3: one column of one cell for the block writer.
inline void one_cell_args() {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(2, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);
}

}  // namespace

RC_ROUTINE(0x04B4DC, rc_switch_test_screen) {
    RC_JSR_L(0x04B4E2, rc_screen_clear);
    RC_CYC(VXM_T_MOVEQ); moveq(0, FIRST_LABEL);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 10);
    RC_LABEL(0x04B4E6);
    RC_JSR_L(0x04B4EC, rc_print_message);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 1);
    RC_DBRA(3, 0x04B4EE, 0x04B4E6);

    // One frame: system switches (5 indicators), player 1 and player 2 (7 each).
    RC_LABEL(0x04B4F2);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[4] = SWITCH_INDICATORS;
    group_args(w_sys_switches, 4);
    RC_BSR(0x04B504, rc_switch_bits_draw);                         // BSR.W
    group_args(w_input0 + 1, 6);
    RC_BSR(0x04B510, rc_switch_bits_draw);
    group_args(w_input1 + 1, 6);
    RC_BSR(0x04B51C, rc_switch_bits_draw);
    RC_JSR_L(0x04B522, rc_frame_sync);
    RC_BSR(0x04B526, rc_service_exit_check);
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x04B526, 0x04B4F2);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_test_hold), 59);
    RC_BCC_BACK(vxm_cond(CC_LS), 0x04B530, 0x04B4F2);
    RC_BRA_TAIL(rc_service_exit);                                  // BRA.W
}

// D7.w + 1 indicators from A4 for the input byte in D2: each entry's cell offset and bit
// number; a set bit as 0xC000004E over 0xC0000000, a clear one as 0xC0000046 twice.
// Leaves A4 at the next group, D7.w = 0xFFFF, D1.w and D3 the last entry's offset and
// bit, D2 sign-extended from its word, D0 and A0 the last second cell's tile and address.
RC_ROUTINE(0x04B588, rc_switch_bits_draw) {
    RC_LABEL(0x04B588);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); { const uint32_t v = RW(CPU.a[4]); move_w(1, v); }
    CPU.a[4] += 2;
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); { const uint32_t v = RW(CPU.a[4]); move_w(3, v); }
    CPU.a[4] += 2;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = TEXT_MAP;
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[0] += rc_sx_w(CPU.d[1]);
    tile_d0(CLEAR_TILE);
    RC_CYC(vxm_t_btst_dn(false)); btst_l(CPU.d[2], CPU.d[3] & 31);   // BTST D3,D2
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04B59C, 0x04B5A4);
    tile_d0(SET_FIRST);
    RC_LABEL(0x04B5A4);
    RC_MOVEM_PUSH_W(0x000C);                                       // MOVEM.W D2-D3,-(A7)
    one_cell_args();
    RC_JSR_L(0x04B5B2, rc_tile_block_seq_256w);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 0x100;
    RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[0], SET_FIRST);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04B5BC, 0x04B5C4);
    tile_d0(SET_SECOND);
    RC_LABEL(0x04B5C4);
    RC_JSR_L(0x04B5CA, rc_tile_block_seq_256w);
    RC_MOVEM_POP_W(0x000C);                                        // MOVEM.W (A7)+,D2-D3
    RC_DBRA(7, 0x04B5CE, 0x04B588);
    RC_RTS();
}
