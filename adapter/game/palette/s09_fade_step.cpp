// The palette engine's per-pass step, called right after the frame end: the fire-hold
// countdown, the palette pulse of stage 4, one step of the running fade through the fade
// type table, and every fourth pass the colour rotation named by w_palette_rotate.
//
// The fade type word is itself the byte offset into the table of four-byte entries at
// FADE_TYPE_TABLE: a plain return for type 0, then one branch per type to its step. The
// step is reached by a computed call, so each entry is a routine of its own.
#include "s09_palette.h"
#include "vxm_ops.h"
#include "vxm_routines.h"

namespace {


}  // namespace

// One pass of the palette engine. Changes D0-D6 and A0-A3; D7 and A4-A6 kept. Never waits.
RC_ROUTINE(0x0490D4, rc_fade_step) {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d2 = CPU.d[2];
    // The fire-hold countdown stops at 0.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_hold_timer));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0490DA, 0x0490E2);
    RC_CYC(vxm_t_addq(EA_ABSL, 2)); subq_w_m(w_bullet_hold_timer, 1);
    RC_LABEL(0x0490E2);
    // Stage 4's pulse: while it is on and no fade runs, start the next of the two
    // cross-fades; the odd attempt after the background script's point turns it off.
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_stage), 4);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0490EA, 0x049130);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_pulse_off));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0490F2, 0x049130);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fade));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0490FA, 0x049130);
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                           // BCHG #0,(w_pulse_phase).L
    bchg_b_m(w_pulse_phase, 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x049104, 0x049112);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, PULSE_SOURCE_A);
    RC_BSR(0x049110, rc_fade_start_04);
    RC_BRA_FWD(0x049110, 0x049130);
    RC_LABEL(0x049112);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_bg_counter), 559);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x04911A, 0x049126);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_pulse_off, 1);
    RC_BRA_FWD(0x049124, 0x049130);
    RC_LABEL(0x049126);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, PULSE_SOURCE_B);
    RC_BSR(0x049130, rc_fade_start_04);
    RC_LABEL(0x049130);
    // One step of the running fade; the mask drops any other bits of the type for good.
    RC_CYC(vxm_t_andi(EA_ABSL, 2)); { const uint32_t t = RW(w_fade) & 0x3C; move_w_m(w_fade, t); }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, vxm_s09::FADE_MAP);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_fade));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, FADE_TYPE_TABLE);
    RC_JSR_IND(vxm_t_jsr(EA_D8X), 0x04914A, 0x04914E, CPU.a[1] + rc_sx_w(d0));    // JSR 0(A1,D0.W)
    // The colour rotation, on passes whose frame count is a multiple of 4.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 4)); move_l(0, RL(w_palette_rotate));
    if (RC_BCC_FOLDED(vxm_cond(CC_EQ))) {
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_frame_count));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 3);
    if (RC_BCC_FOLDED(vxm_cond(CC_NE))) {
        RC_RTS();
    }
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_palette_buf);
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[1] += rc_sx_w(d0);
    RC_CYC(vxm_t_tst(EA_DN, 4)); tst_l(d0);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x049160, 0x049176);
    // n > 0: each colour takes its upper neighbour's, the first goes to the end.
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, d0);
    RC_CYC(VXM_T_SWAP); swap(1);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 2);
    if (RC_BCC_FOLDED(vxm_cond(CC_LT))) {
        RC_RTS();
    }
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 2);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(2, RW(CPU.a[1]));
    RC_LABEL(0x04916A);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 2));                                        // MOVE.W 2(A1),(A1)+
    { const uint32_t v = RW(CPU.a[1] + 2); move_w_m(rc_postinc(1, 2), v); }
    RC_DBRA(1, 0x04916E, 0x04916A);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[1], d2);
    RC_BRA_FWD(0x049174, 0x049188);
    // n < 0: m = -n colours, each takes its lower neighbour's, the last goes to the start.
    RC_LABEL(0x049176);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);                // NEG.W D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 2);
    if (RC_BCC_FOLDED(vxm_cond(CC_LT))) {
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[0]);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(1, 2);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[2] = CPU.a[1];                         // MOVEA.L A1,A2
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(2, RW(rc_postinc(1, 2)));
    RC_LABEL(0x04917E);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(3, RW(CPU.a[1]));
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), d2);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[3]);
    RC_DBRA(1, 0x049182, 0x04917E);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[2], d2);
    // Mark the blocks the run covers; the marking's return ends the pass.
    RC_LABEL(0x049188);
    vxm_s09::touched_blocks_range();
    RC_BRA_TAIL(rc_palette_mark_dirty);
}

// The fade type table: no fade, then the branches to the type steps.
RC_ROUTINE(0x04918E, rc_fade_type_00_none) { RC_RTS(); }
RC_ROUTINE(0x049192, rc_fade_type_04) { RC_BRA_TAIL(rc_fade_step_04); }
RC_ROUTINE(0x049196, rc_fade_type_08) { RC_BRA_TAIL(rc_fade_step_08); }
RC_ROUTINE(0x04919A, rc_fade_type_0c) { RC_BRA_TAIL(rc_fade_step_0c); }
RC_ROUTINE(0x04919E, rc_fade_type_10) { RC_BRA_TAIL(rc_fade_step_10); }
RC_ROUTINE(0x0491A2, rc_fade_type_14) { RC_BRA_TAIL(rc_fade_step_14); }
RC_ROUTINE(0x0491A6, rc_fade_type_18) { RC_BRA_TAIL(rc_fade_step_18); }
RC_ROUTINE(0x0491AA, rc_fade_type_1c) { RC_BRA_TAIL(rc_fade_step_1c); }
RC_ROUTINE(0x0491AE, rc_fade_type_20) { RC_BRA_TAIL(rc_fade_step_20); }
RC_ROUTINE(0x0491B2, rc_fade_type_24) { RC_BRA_TAIL(rc_fade_step_24); }
RC_ROUTINE(0x0491B6, rc_fade_type_28) { RC_BRA_TAIL(rc_fade_step_28); }
