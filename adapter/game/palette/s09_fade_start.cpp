// The fade starters: each fills the FadeRecord at w_fade for one fade type, which the fade
// step then runs once per main-loop pass. The first long of the record is the type word
// and map entry 0 (M[0] in its high byte, the progress in its low byte); entries 1-31 of
// the component map follow, then the source address, the pace counter and the ramp of the
// cross-fades.
//
// The starters with an idle test start only while no fade runs and report a refusal with
// Z clear; the others replace any running fade. All return with Z set when they started.
// An entry without _src loads the default quarter list into A0 and runs into its _src
// twin six bytes on. The whole-palette types (0x18, 0x1C, 0x20) also stop the colour
// rotation; the others leave it alone.
#include "s09_palette.h"
#include "vxm_ops.h"
#include "vxm_routines.h"

namespace {

// MOVE.L A0,(A1): the source, right after map entry 31.
inline void source_at_a1() { RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[1], CPU.a[0]); }
// CLR.L (w_palette_rotate).L
inline void rotation_off() { RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_palette_rotate); }
// MOVE.L A0,(A1)+ ; CLR.W (A1): source and pace counter, A1 at map entry 31 + 2.
inline void source_and_pace() {
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), CPU.a[0]);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(CPU.a[1]);
}

// LEA (w_fade).L,A1 ; TST.W (A1): the idle test; Z set when no fade runs.
inline bool fade_idle() {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_fade);
    RC_CYC(vxm_t_tst(EA_IND, 2));
    tst_w(RW(CPU.a[1]));
    return vxm_cond(CC_EQ);
}

// The rest of the cross-fade starters once the type word is written (A1 = w_fade + 4):
// source, pace counter 0 and the ramp 0x00F8 x k, k = 1..32; D0 := 0 sets Z.
//   MOVE.L A0,62(A1) ; CLR.W 66(A1) ; LEA 68(A1),A1 ; MOVE.W #$F8,D1 ; MOVE.W D1,D0 ;
//   MOVEQ #31,D2 ; loop: MOVE.W D0,(A1)+ ; ADD.W D1,D0 ; DBRA D2,loop ; MOVEQ #0,D0
void cross_fade_rest() {
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[1] + 62, CPU.a[0]);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[1] + 66);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] += 68;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x00F8);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[1]);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 31);
    RC_LABEL(0x048F4C);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);
    RC_DBRA(2, 0x048F50, 0x048F4C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
}

}  // namespace

// Type 0x18, quarter by quarter from black to the stage's palette: entry 0 := 0 with
// progress 6, entries 1-31 := 0x00C0 (value 0, fraction 0xC0). No idle test; A0 = the
// quarter list. Changes A1, D0 and D1.
RC_ROUTINE(0x048DD2, rc_fade_start_18) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, FADE_QUARTERS_DEFAULT);
    RC_TAIL(0, rc_fade_start_18_src);
}
RC_ROUTINE(0x048DD8, rc_fade_start_18_src) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_fade);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x00180006);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x00C0);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 30);
    RC_LABEL(0x048DEA);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[0]);
    RC_DBRA(1, 0x048DEC, 0x048DEA);
    source_at_a1();
    rotation_off();
    RC_RTS();
}

// Type 0x20, quarter by quarter from white to the stage's palette: M[0] := 31 with
// progress 6, entries 1-31 := 0x1F00. No idle test. Changes A1, D0 and D1.
RC_ROUTINE(0x048DFA, rc_fade_start_20) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, FADE_QUARTERS_DEFAULT);
    RC_TAIL(0, rc_fade_start_20_src);
}
RC_ROUTINE(0x048E00, rc_fade_start_20_src) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_fade);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x00201F06);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x1F00);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 30);
    RC_LABEL(0x048E12);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[0]);
    RC_DBRA(1, 0x048E14, 0x048E12);
    source_at_a1();
    rotation_off();
    RC_RTS();
}

// Type 0x1C, each quarter remapped in place one unit darker per visit: entry 0 := 0 with
// progress 6, entry c := (c - 1) x 0x100. No idle test. Changes A1 and D0-D2.
RC_ROUTINE(0x048E48, rc_fade_start_1c) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, FADE_QUARTERS_DEFAULT);
    RC_TAIL(0, rc_fade_start_1c_src);
}
RC_ROUTINE(0x048E4E, rc_fade_start_1c_src) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_fade);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x001C0006);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x0100);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 30);
    RC_LABEL(0x048E62);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[2]);
    RC_DBRA(1, 0x048E66, 0x048E62);
    source_at_a1();
    rotation_off();
    RC_RTS();
}

// Type 0x1C with the brightening map: M[0] := 1 with progress 6, entry c := (c + 1) x
// 0x100 for c = 1..30 and 0x1F00 for 31, so white stays white. No idle test. Changes A1
// and D0-D2.
RC_ROUTINE(0x048EE6, rc_fade_start_1c_b) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, FADE_QUARTERS_DEFAULT);
    RC_TAIL(0, rc_fade_start_1c_b_src);
}
RC_ROUTINE(0x048EEC, rc_fade_start_1c_b_src) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_fade);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x001C0106);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x0100);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[2]);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 29);
    RC_LABEL(0x048F00);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[0]);
    RC_DBRA(1, 0x048F04, 0x048F00);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[0]);  // entry 31 = entry 30
    source_at_a1();
    rotation_off();
    RC_RTS();
}

// Type 0x0C with idle test, every colour of a run toward one colour; A0 = its source. The
// map is left as it is (each step rebuilds it). D0 := 0 when started, unchanged when
// refused; A1 changes always, D1 and D2 when started.
RC_ROUTINE(0x048F16, rc_fade_start_0c) {
    if (RC_BCC_FOLDED(!fade_idle())) {
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x000C0000);
    RC_BRA_FOLDED();
    cross_fade_rest();
    RC_RTS();
}

// Type 0x04 with idle test, every colour of a run of blocks toward a target block each;
// A0 = its source. Otherwise as rc_fade_start_0c.
RC_ROUTINE(0x048F28, rc_fade_start_04) {
    if (RC_BCC_FOLDED(!fade_idle())) {
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x00040000);
    cross_fade_rest();
    RC_RTS();
}

// Type 0x08 with idle test, a run remapped in place one unit darker per step: entry 0 :=
// 0, entry c := (c - 1) x 0x100, pace counter 0; A0 = its source. A1 changes always,
// D0-D2 when started.
RC_ROUTINE(0x048F58, rc_fade_start_08) {
    if (RC_BCC_FOLDED(!fade_idle())) {
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x00080000);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x0100);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 30);
    RC_LABEL(0x048F70);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[2]);
    RC_DBRA(1, 0x048F74, 0x048F70);
    source_and_pace();
    RC_RTS();
}

// Type 0x24: as rc_fade_start_08 with its own type, which the loaders respect.
RC_ROUTINE(0x048F7E, rc_fade_start_24) {
    if (RC_BCC_FOLDED(!fade_idle())) {
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), 0x00240000);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x0100);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 30);
    RC_LABEL(0x048F96);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[2]);
    RC_DBRA(1, 0x048F9A, 0x048F96);
    source_and_pace();
    RC_RTS();
}

// Type 0x10 with idle test, in from black: the type word, the whole map 0 (entry 0 and
// its progress too), source, pace counter 0. A1 changes always, D0 when started.
RC_ROUTINE(0x048FCE, rc_fade_start_10) {
    if (RC_BCC_FOLDED(!fade_idle())) {
        RC_RTS();
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), 0x0010);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 15);
    RC_LABEL(0x048FDE);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(1, 4));        // CLR.L (A1)+
    RC_DBRA(0, 0x048FE0, 0x048FDE);
    source_and_pace();
    RC_RTS();
}

// Type 0x14 with idle test, in from white; the body after the test is rc_fade_start_14_at.
// A1 changes always, D0 and D1 when started.
RC_ROUTINE(0x049010, rc_fade_start_14) {
    if (RC_BCC_FOLDED(fade_idle())) {  // BEQ.S into the body
        RC_TAIL(0, rc_fade_start_14_at);
    }
    RC_RTS();
}

// A1 = w_fade: the type word, the whole map 0x1F00 (entry 0's progress 0 too), source,
// pace counter 0, without looking at a running fade. Changes A1, D0 and D1.
RC_ROUTINE(0x04901C, rc_fade_start_14_at) {
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), 0x0014);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x1F001F00);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 15);
    RC_LABEL(0x049028);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), CPU.d[0]);
    RC_DBRA(1, 0x04902A, 0x049028);
    source_and_pace();
    RC_RTS();
}

// D0 = the new w_palette_rotate (count << 16 | offset, 0 for none); N and Z from D0.
RC_ROUTINE(0x0490CC, rc_fade_set_mask) {
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_palette_rotate, CPU.d[0]);
    RC_RTS();
}
