// The cross-fades and the pace gate. A cross-fade moves every colour of a run of blocks,
// component by component, from whatever the buffer holds toward its target in 31 steps:
// type 0x04 toward one target block per block, type 0x0C toward one colour. Each step
// rebuilds a distance map from a ramp kept in the FadeRecord, so that far components move
// faster than near ones and all arrive on the last step.
//
// The pace gate runs first in every paced type step: it spaces the steps by the source's
// pace word, counts the progress by 8 and ends the fade on the 32nd due pass. When no step
// is due it drops the type step's return address and returns to rc_fade_step itself.
//
// A0 = w_fade + 2 (the map) throughout; M[x] is the high byte of map entry x, at A0 + 2x.
#include "s09_palette.h"
#include "vxm_ops.h"
#include "vxm_routines.h"

namespace {


// The range at A2 (A2 += 4) into D0 and A1 := its first colour in the buffer, after the
// marking call that the caller makes in between.
inline void range_from_a2() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(2, 4)));
}
inline void buffer_at_range() {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = w_palette_buf;
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[1] += rc_sx_w(CPU.d[0]);
}
// MOVE.W Dr,(A1)+: the new colour back.
inline void colour_back(int r) {
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[r]);
}
// SWAP D4 ; MOVE.W (A1),D4: D4 = target << 16 | the buffer's colour, the target already in
// D4's low word.
inline void pair_with_buffer_colour() {
    RC_CYC(VXM_T_SWAP); swap(4);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[1]));
}

}  // namespace

// Step due: returns to the type step with A2 = source + 2, A1 = &fade_pace, D0.w = pace.
// Otherwise, and on the pass that ends the fade (fade_type := 0, A0 = w_fade), returns to
// the type step's caller. Changes D0, A1 and A2.
RC_ROUTINE(0x049426, rc_fade_pace_gate) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); CPU.a[2] = RL(CPU.a[0] + 64);              // MOVEA.L 64(A0),A2
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                                         // MOVE.W (A2)+,D0
    move_w(0, RW(rc_postinc(2, 2)));
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] = CPU.a[0] + 68;                              // LEA 68(A0),A1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x049430, 0x04943A);
    RC_CYC(vxm_t_addq(EA_IND, 2)); addq_w_m(CPU.a[1], 1);
    RC_CYC(vxm_t_cmp(EA_IND, 2)); cmp_w(CPU.d[0], RW(CPU.a[1]));        // CMP.W (A1),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x049436, 0x049442);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[1]);
    RC_LABEL(0x04943A);
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                    // ADDQ.B #8,1(A0)
    addq_b_m(CPU.a[0] + 1, 8);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04943E, 0x049440);
    RC_RTS();
    RC_LABEL(0x049440);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] -= 2;                                      // SUBQ.L #2,A0
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);                           // fade_type := 0
    RC_LABEL(0x049442);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[7] += 4;                                      // ADDQ.L #4,A7
    RC_RTS();
}

// Rewrites map entries 1-31 from the ramp: for the ramp words 31 down to 2, a word whose
// bits 12-8 hold d > 0 is lowered by a decrement that starts at 0x100 and falls by 8 with
// each word so lowered, and map entry d takes its new value. Entry 1 is 0x0100 for the
// first 15 steps and 0 after. Changes D0-D3 and A1.
RC_ROUTINE(0x0494B6, rc_fade_distance_map) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d2 = CPU.d[2];
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0100);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] = CPU.a[0] + 134;                             // past ramp word 31
    RC_CYC(VXM_T_MOVEQ); moveq(3, 29);
    RC_LABEL(0x0494C0);
    RC_CYC(vxm_t_move(EA_PREDEC, EA_DN, 2)); CPU.a[1] -= 2; move_w(2, RW(CPU.a[1]));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[2]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x1F00);
    RC_CYC(vxm_t_shift(2, 7)); lsr_w(0, 7);                                           // 2d: the entry's offset
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0494CA, 0x0494DA);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(2, CPU.d[1]);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 8);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[1], d2);
    RC_CYC(vxm_t_move(EA_DN, EA_D8X, 2)); move_w_m(CPU.a[0] + rc_sx_w(d0), d2);   // MOVE.W D2,0(A0,D0.W)
    RC_LABEL(0x0494DA);
    RC_DBRA(3, 0x0494DA, 0x0494C0);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[0] + 1), 7);         // BTST #7,1(A0)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0494E4, 0x0494EA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0100);
    RC_LABEL(0x0494EA);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + 2, d0);
    RC_RTS();
}

// D4 = target << 16 | current colour: each component of the current colour moves toward
// the target's, keeping the map's distance M[d]; the new colour (bit 15 clear) is left in
// D4's low word. Changes D1-D4.
RC_ROUTINE(0x04947C, rc_fade_colour_approach) {
    uint32_t& d1 = CPU.d[1];
    uint32_t& d2 = CPU.d[2];
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(3, CPU.d[4]);
    RC_CYC(VXM_T_SWAP); swap(3);                                                      // D3.w: the target
    // Blue (bits 4-0): D1 := its new value, merged into D3 in place of the target's.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[3]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x001F);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[4]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x001F);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(2, CPU.d[1]);                            // c - s
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x049486, 0x049494);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x049488, 0x04948E);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 1)); { const uint32_t v = RB(CPU.a[0] + rc_sx_w(d2)); add_b_nf(1, v); }  // ADD.B 0(A0,D2.W),D1
    RC_BRA_FWD(0x04948C, 0x049494);
    RC_LABEL(0x04948E);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(2);                // NEG.W D2
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 1)); { const uint32_t v = RB(CPU.a[0] + rc_sx_w(d2)); sub_b_nf(1, v); }  // SUB.B 0(A0,D2.W),D1
    RC_LABEL(0x049494);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0xFFE0);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); or_w(3, d1);   // OR.W D1,D3
    // Red (bits 9-5).
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[3]);
    RC_CYC(vxm_t_shift(2, 5)); lsr_w(1, 5);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x001F);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[4]);
    RC_CYC(vxm_t_shift(2, 5)); lsr_w(2, 5);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x001F);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(2, CPU.d[1]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04949A, 0x0494A4);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04949C, 0x0494A0);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 1)); { const uint32_t v = RB(CPU.a[0] + rc_sx_w(d2)); add_b_nf(1, v); }
    RC_BRA_FWD(0x04949E, 0x0494A4);
    RC_LABEL(0x0494A0);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 1)); { const uint32_t v = RB(CPU.a[0] + rc_sx_w(d2)); sub_b_nf(1, v); }
    RC_LABEL(0x0494A4);
    RC_CYC(vxm_t_shift(2, 5)); lsl_w(1, 5);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0xFC1F);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); or_w(3, d1);
    // Green (bits 14-10).
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[3]);
    RC_CYC(vxm_t_shift(2, 8)); lsr_w(1, 8);
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(1, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x001F);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[4]);
    RC_CYC(vxm_t_shift(2, 8)); lsr_w(2, 8);
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(2, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x001F);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(2, CPU.d[1]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0494A8, 0x0494B2);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x0494AA, 0x0494AE);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 1)); { const uint32_t v = RB(CPU.a[0] + rc_sx_w(d2)); add_b_nf(1, v); }
    RC_BRA_FWD(0x0494AC, 0x0494B2);
    RC_LABEL(0x0494AE);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(2);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[2]);
    RC_CYC(vxm_t_alu_to_dn(EA_D8X, 1)); { const uint32_t v = RB(CPU.a[0] + rc_sx_w(d2)); sub_b_nf(1, v); }
    RC_LABEL(0x0494B2);
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(1, 8);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(1, 2);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0x03FF);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); or_w(3, d1);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(3, 0x7FFF);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[3]);
    RC_RTS();
}

// Type 0x04: the range at source + 2, then one target block address per block.
// Changes D0-D4, D6 and A1-A3.
RC_ROUTINE(0x049444, rc_fade_step_04) {
    RC_BSR(0x049446, rc_fade_pace_gate);
    RC_BSR(0x049448, rc_fade_distance_map);
    range_from_a2();
    RC_BSR(0x04944E, rc_palette_mark_dirty);
    buffer_at_range();
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(6, CPU.d[0]);
    RC_CYC(VXM_T_SWAP); swap(6);
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(6, 1);
    RC_LABEL(0x04945C);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[3] = RL(CPU.a[2]); CPU.a[2] += 4;
    RC_CYC(VXM_T_MOVEQ); moveq(0, 15);
    RC_LABEL(0x049460);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(4, RW(rc_postinc(3, 2)));
    pair_with_buffer_colour();
    RC_BSR(0x04946A, rc_fade_colour_approach);
    colour_back(4);
    RC_DBRA(0, 0x04946C, 0x049460);
    RC_DBRA(6, 0x049470, 0x04945C);
    RC_RTS();
}

// Type 0x0C: the range at source + 2 and one target colour at source + 6 for all of it.
// Changes D0-D4, A1 and A2.
RC_ROUTINE(0x0494F0, rc_fade_step_0c) {
    RC_BSR(0x0494F2, rc_fade_pace_gate);
    RC_BSR(0x0494F4, rc_fade_distance_map);
    range_from_a2();
    RC_BSR(0x0494FA, rc_palette_mark_dirty);
    buffer_at_range();
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_shift(2, 4)); lsl_w(0, 4);                                           // count x 16 colours
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(0, 1);
    RC_LABEL(0x049508);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[2]));
    pair_with_buffer_colour();
    RC_BSR(0x049512, rc_fade_colour_approach);
    colour_back(4);
    RC_DBRA(0, 0x049516, 0x049508);
    RC_RTS();
}
