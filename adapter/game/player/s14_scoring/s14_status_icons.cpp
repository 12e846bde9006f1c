// The life icons of the large-object layout: while the gauge frame slides in and while it
// slides out again, each player with two lives or more gets up to four ship icons as
// sprites (one per life beyond the first, in the colour and picture of its ship type)
// sliding along the screen edge, and at the end of each slide the same icons as 2 x 2
// tile blocks on the text layer. Two offsets count down to 0 to make the slide.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"


namespace {

constexpr uint32_t kShipType1 = w_player1 + 28, kShipType2 = w_player2 + 28;
constexpr uint32_t kIconCode = 0xC7F1;

// The icons beyond the first life, less one, at most 3 (the DBRA count):
//   CMPI.W #3,D7 ; BLE.S ; MOVEQ #3,D7
inline void icon_count_limit() {
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], 3);
    if (!RC_BCC_FOLDED(vxm_cond(CC_LE))) { RC_CYC(VXM_T_MOVEQ); moveq(7, 3); }
}

// The icon sprite of ship type t: code 0xC7F1 + t, attribute base + 256 t.
//   MOVE.W (type).L,D1 ; MOVE.W D1,D2 ; ADDI.W #$C7F1,D2 ; LSL.W #8,D1 ; ADDI.W #base,D1 ;
//   MOVE.W D7,D6
inline void icon_sprite_regs(uint32_t type, uint32_t attr_base) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(type));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[1]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, kIconCode);
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(1, 8);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, attr_base);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[7]);
}

// The icon's first tile long (attr_base + 256 t) << 16 | (0x2FDE + 4 t), a 2 x 2 block from
// `first`: MOVE.W (type).L,D1 ; MOVE.W D1,D0 ; LSL.W #8,D0 ; ADDI.W #base,D0 ; SWAP D0 ;
// MOVE.W D1,D0 ; LSL.W #2,D0 ; ADDI.W #$2FDE,D0 ; LEA (first).L,A0 ; MOVEQ #1,D2 ; MOVEQ #1,D3
inline void icon_tile_regs(uint32_t type, uint32_t attr_base, uint32_t first) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(type));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(0, 8);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, attr_base);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x2FDE);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, first);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
}

// LEA d(A0),A0: the next icon two rows further on.
inline void next_icon_place(int32_t d) { RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + (uint32_t)d); }

// MOVE.W (lives).L,D7 ; SUBQ.W #2,D7: the flags for "fewer than two lives".
inline void lives_less_two(uint32_t lives) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(7, RW(lives));
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(7, 2);
}

// TST.W (w_icon_shift_a).L ; BEQ.S ; SUBQ.W #1,(w_icon_shift_a).L (and the same for b).
inline void step_shift(uint32_t shift) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(shift));
    if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) { RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(shift, 1); }
}

}  // namespace

// On the way in: the icons move in from the right (x from 0x4400 less 1 pixel per step of
// w_icon_shift_b, which steps only in the last 12 passes of the frame-in phase) and down
// from the top edge (y 2 pixels per step of w_icon_shift_a); player 2's icons mirror them
// from the bottom. The tile icons come with the filling phase (bit 4 of w_panel_in).
RC_ROUTINE(0x04506E, rc_status_icons_move_in) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(w_icon_shift_a));
    RC_CYC(vxm_t_shift(2, 7)); lsl_w(4, 7);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_panel_in), 3);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045082, 0x04509C);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_panel_timer), 12);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x04508C, 0x04509C);
    step_shift(w_icon_shift_b);
    RC_LABEL(0x04509C);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(3, RW(w_icon_shift_b));
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(3, 6);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(3);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x4400);

    // Player 1: from y0 down.
    lives_less_two(w_p1_lives);
    RC_BCCW_FWD(vxm_cond(CC_LT), 0x0450B2, 0x04511A);
    icon_count_limit();
    icon_sprite_regs(kShipType1, 0x0030);
    RC_LABEL(0x0450D2);
    RC_JSR_L(0x0450D8, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0400);
    RC_DBRA(6, 0x0450DC, 0x0450D2);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_panel_in), 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0450E8, 0x04511A);
    icon_tile_regs(kShipType1, 0xC000, 0x70408C);
    RC_LABEL(0x04510C);
    RC_JSR_L(0x045112, rc_tile_block_seq_256w);
    next_icon_place(0x200);
    RC_DBRA(7, 0x045116, 0x04510C);

    // Player 2: from 0x3800 - y0 up; x and y0 again (the tile blocks took D3).
    RC_LABEL(0x04511A);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(3, RW(w_icon_shift_b));
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(3, 6);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(3);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x4400);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(w_icon_shift_a));
    RC_CYC(vxm_t_shift(2, 7)); lsl_w(4, 7);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(4);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x3800);
    lives_less_two(w_p2_lives);
    RC_BCCW_FWD(vxm_cond(CC_LT), 0x04513E, 0x0451A6);
    icon_count_limit();
    icon_sprite_regs(kShipType2, 0x0330);
    RC_LABEL(0x04515E);
    RC_JSR_L(0x045164, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0400);
    RC_DBRA(6, 0x045168, 0x04515E);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_panel_in), 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045174, 0x0451A6);
    icon_tile_regs(kShipType2, 0xC300, 0x705C8C);
    RC_LABEL(0x045198);
    RC_JSR_L(0x04519E, rc_tile_block_seq_256w);
    next_icon_place(-0x200);
    RC_DBRA(7, 0x0451A2, 0x045198);

    RC_LABEL(0x0451A6);
    step_shift(w_icon_shift_a);
    RC_RTS();
}

// On the way back: x from 0x4200 plus 1 pixel per step of w_icon_shift_a, and the icons
// come down from above the top edge (y0 = 0x0400 less 1 pixel per step of w_icon_shift_b,
// which steps only in the last 16 passes of the panels' return); player 2's go up from
// 0x3400. The tile icons come once the return is done (bit 7 of w_panel_out).
RC_ROUTINE(0x045628, rc_status_icons_move_out) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(3, RW(w_icon_shift_a));
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(3, 6);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x4200);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_panel_out), 3);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x045640, 0x04565A);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_panel_timer), 16);
    RC_BCC_FWD(vxm_cond(CC_HI), 0x04564A, 0x04565A);
    step_shift(w_icon_shift_b);
    RC_LABEL(0x04565A);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(w_icon_shift_b));
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(4, 6);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(4);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0400);

    lives_less_two(w_p1_lives);
    RC_BCCW_FWD(vxm_cond(CC_LT), 0x045670, 0x0456D8);
    icon_count_limit();
    icon_sprite_regs(kShipType1, 0x0030);
    RC_LABEL(0x045690);
    RC_JSR_L(0x045696, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0400);
    RC_DBRA(6, 0x04569A, 0x045690);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_panel_out), 7);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0456A6, 0x0456D8);
    icon_tile_regs(kShipType1, 0xC000, 0x704288);
    RC_LABEL(0x0456CA);
    RC_JSR_L(0x0456D0, rc_tile_block_seq_256w);
    next_icon_place(0x200);
    RC_DBRA(7, 0x0456D4, 0x0456CA);

    RC_LABEL(0x0456D8);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(3, RW(w_icon_shift_a));
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(3, 6);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x4200);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(w_icon_shift_b));
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(4, 6);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x3400);
    lives_less_two(w_p2_lives);
    RC_BCCW_FWD(vxm_cond(CC_LT), 0x0456F8, 0x045760);
    icon_count_limit();
    icon_sprite_regs(kShipType2, 0x0330);
    RC_LABEL(0x045718);
    RC_JSR_L(0x04571E, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0400);
    RC_DBRA(6, 0x045722, 0x045718);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_panel_out), 7);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04572E, 0x045760);
    icon_tile_regs(kShipType2, 0xC300, 0x705A88);
    RC_LABEL(0x045752);
    RC_JSR_L(0x045758, rc_tile_block_seq_256w);
    next_icon_place(-0x200);
    RC_DBRA(7, 0x04575C, 0x045752);

    RC_LABEL(0x045760);
    step_shift(w_icon_shift_a);
    RC_RTS();
}
