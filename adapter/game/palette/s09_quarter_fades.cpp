// The quarter-by-quarter fades of screen and stage changes: the fade's source names four
// PaletteRanges, and every pass rewrites one of them through the component map, in the
// order 0, 1, 2, 3, 0, ... Each quarter is visited 31 times over 124 passes; the 125th pass
// ends the fade. No pace gate: they advance on every call of rc_fade_step.
//
// Type 0x18 fades in from black to the stage's palette, its map rising a quarter unit a
// pass from the top down; type 0x20 fades from white, its map falling a quarter unit a
// pass from the bottom up; type 0x1C remaps the buffer in place through its starter's map.
// The progress (entry 0's low byte) starts at 6 and counts by 2: bits 2-1 give the quarter.
//
// A0 = w_fade + 2 (the map) throughout.
#include "s09_palette.h"
#include "vxm_ops.h"
#include "vxm_routines.h"

namespace {


// ADDQ.B #2,1(A0): true when the progress carried, and the fade is over.
inline bool progress_carries() {
    RC_CYC(vxm_t_addq(EA_D16, 1));
    addq_b_m(CPU.a[0] + 1, 2);
    return vxm_cond(CC_CS);
}

// SUBQ.L #2,A0 ; CLR.W (A0): fade_type := 0.
inline void fade_over() {
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] -= 2;
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[0]);
}

inline void buffer_at_range() {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[1] = w_palette_buf;
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[1] += rc_sx_w(CPU.d[0]);
}

// MOVEQ #15,D5 ; SWAP D0 ; SUBQ.W #1,D0: false for a quarter of count 0, which copies
// nothing.
inline bool quarter_has_blocks() {
    RC_CYC(VXM_T_MOVEQ); moveq(5, 15);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(0, 1);
    return !vxm_cond(CC_MI);
}

// Types 0x18 and 0x20, the quarter's range in D0: the destination in the buffer and the
// source in the stage's palette image of the range's group, read from the stage palette
// table; the source of a group 2 or 3 range advances 512 bytes a block.
//   LEA buf,A1 ; ADDA.W D0,A1 ; MOVE.W D0,D4 ; LSR.W #8,D4 ; ANDI.W #$FC,D4 ;
//   MOVE.W (w_stage).L,D1 ; LSL.W #4,D1 ; ADD.W D1,D4 ; LEA STAGE_PALETTE_TABLE,A2 ;
//   MOVEA.L 0(A2,D4.W),A2 ; ADDA.W D0,A2 ; ANDI.W #$C,D4
inline void stage_palette_source() {
    uint32_t& d4 = CPU.d[4];
    uint32_t& d1 = CPU.d[1];
    buffer_at_range();
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 8)); lsr_w(4, 8);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, 0x00FC);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_stage));
    RC_CYC(vxm_t_shift(2, 4)); lsl_w(1, 4);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, d1);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[2] = STAGE_PALETTE_TABLE;
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); CPU.a[2] = RL(CPU.a[2] + rc_sx_w(d4));
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[2] += rc_sx_w(CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, 0x000C);
}

}  // namespace

// D0 := the current quarter's PaletteRange (quarter (progress AND 6) / 2 of the list at
// fade_source), marked through rc_palette_mark_dirty, whose return ends this call with D0
// kept. Changes D0-D3, A1 and A2 (= fade_source).
RC_ROUTINE(0x0493BC, rc_fade_quarter_select) {
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); CPU.a[2] = RL(CPU.a[0] + 64);              // MOVEA.L 64(A0),A2
    RC_CYC(VXM_T_MOVEQ); moveq(0, 6);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); { const uint32_t v = RB(CPU.a[0] + 1); and_b(0, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(0, RL(CPU.a[2] + rc_sx_w(CPU.d[0])));
    RC_BRA_TAIL(rc_palette_mark_dirty);
}

// Type 0x18: entries 31, 30, ..., 32 - n rise by a quarter unit, then the quarter is copied
// from the stage's palette (the same code as type 0x20's from there on).
RC_ROUTINE(0x0491BE, rc_fade_step_18) {
    if (RC_BCC_FOLDED(progress_carries())) {
        fade_over();
        RC_RTS();
    }
    RC_BSR(0x0491C6, rc_fade_map_top_add40);
    RC_BSR(0x0491C8, rc_fade_quarter_select);
    stage_palette_source();
    if (RC_BCC_FOLDED(!quarter_has_blocks())) {
        RC_RTS();
    }
    RC_BRA_FOLDED();
    vxm_s09::component_map_copy();
    RC_RTS();
}

// Type 0x20: M[0] falls by one on every fourth pass (quarter 0's), and from progress 16 on
// entries 1 to n - 1 fall by a quarter unit; then the quarter is copied from the stage's
// palette, which ends in the component-map copy.
RC_ROUTINE(0x0492F4, rc_fade_step_20) {
    if (RC_BCC_FOLDED(progress_carries())) {
        fade_over();
        RC_RTS();
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, 6);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); { const uint32_t v = RB(CPU.a[0] + 1); and_b(0, v); }
    RC_BCC_FWD(vxm_cond(CC_NE), 0x049302, 0x049306);
    RC_CYC(vxm_t_addq(EA_IND, 1)); subq_b_m(CPU.a[0], 1);   // SUBQ.B #1,(A0)
    RC_LABEL(0x049306);
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[0] + 1), 16);            // CMPI.B #16,1(A0)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04930C, 0x049310);
    RC_BSR(0x049310, rc_fade_map_low_sub40);
    RC_LABEL(0x049310);
    RC_BSR(0x049312, rc_fade_quarter_select);
    stage_palette_source();
    if (RC_BCC_FOLDED(!quarter_has_blocks())) {
        RC_RTS();
    }
    vxm_s09::component_map_copy();
    RC_RTS();
}

// Type 0x1C: the quarter remapped in place through the starter's fixed map.
RC_ROUTINE(0x0493CE, rc_fade_step_1c) {
    if (RC_BCC_FOLDED(progress_carries())) {
        fade_over();
        RC_RTS();
    }
    RC_BSR(0x0493D6, rc_fade_quarter_select);
    buffer_at_range();
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[2] = CPU.a[1];
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);
    if (RC_BCC_FOLDED(!quarter_has_blocks())) {
        RC_RTS();
    }
    RC_BRA_FOLDED();
    vxm_s09::component_map_copy();
    RC_RTS();
}
