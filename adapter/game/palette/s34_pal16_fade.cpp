// One step of a brightness change of a 16-colour block: every 5-bit component of the
// source colours moved down or up by the step amount of a 16-word ROM table, clamped,
// into w_pal16_buf. The caller loads that block into the palette itself and calls again
// with the next step index on a later frame; each call starts from the source again.
//
// Both: A1 = the 16 source colours, D0.w = step index 0-15. They leave A1 past the
// source, A2 = the step table, A3 past w_pal16_buf, D0.w doubled, D5.w = the step,
// D7.w = 0xFFFF, and change D1, D2, D4 and D6; nothing is saved. Bit 15 of a source
// colour is dropped.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// LEA (w_pal16_buf).L,A3 ; LEA (PAL16_STEP_TABLE).L,A2 ; ADD.W D0,D0 ;
// MOVE.W 0(A2,D0.W),D5 ; MOVEQ #15,D7
inline void fade_setup() {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[3] = w_pal16_buf;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[2] = PAL16_STEP_TABLE;
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));
    { const uint32_t s = RW(CPU.a[2] + rc_sx_w(CPU.d[0])); move_w(5, s); }
    RC_CYC(VXM_T_MOVEQ); moveq(7, 15);
}

// MOVE.W (A1)+,D1 ; MOVE.W D1,D2 ; ANDI.W #$1F,D2: the colour and its blue part.
inline void colour_load() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));
    { const uint32_t c = RW(CPU.a[1]); move_w(1, c); }
    CPU.a[1] += 2;
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[1]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(2, 0x001F);
}

// MOVE.W D1,D4 ; ANDI.W #$3E0,D4 ; MOVE.W D5,D6 ; LSL.W #5,D6: the red part and the step
// scaled to it.
inline void red_load() {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(4, CPU.d[1]);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(4, 0x03E0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[5]);
    RC_CYC(vxm_t_shift(2, 5)); lsl_w(6, 5);
}

// ANDI.W #$7C00,D1 ; MOVE.W D5,D6 ; LSL.W #8,D6 ; LSL.W #2,D6: the green part and the
// step scaled to it.
inline void green_load() {
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x7C00);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[5]);
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(6, 8);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(6, 2);
}

// OR.W D4,D2 ; OR.W D1,D2 ; MOVE.W D2,(A3)+
inline void colour_store() {
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); or_w_nf(2, CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); or_w(2, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m_nf(rc_postinc(3, 2), CPU.d[2]);
}

// CMPI.W #imm,Dn: the flags of Dn.w - imm.
inline void compare(int reg, uint32_t imm) {
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[reg], imm);
}

}  // namespace

// Darker by the step, each component at least 1: the darkest colour is 0x0421.
RC_ROUTINE(0x02C66C, rc_pal16_fade_down) {
    fade_setup();
    RC_LABEL(0x02C680);
    colour_load();
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(2, CPU.d[5]);
    compare(2, 0x0001);
    RC_BCC_FWD(vxm_cond(CC_GE), 0x02C68E, 0x02C692);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 1);
    RC_LABEL(0x02C692);
    red_load();
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(4, CPU.d[6]);
    compare(4, 0x0020);
    RC_BCC_FWD(vxm_cond(CC_GE), 0x02C6A2, 0x02C6A8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x0020);
    RC_LABEL(0x02C6A8);
    green_load();
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[6]);
    compare(1, 0x0400);
    RC_BCC_FWD(vxm_cond(CC_GE), 0x02C6B8, 0x02C6BE);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0400);
    RC_LABEL(0x02C6BE);
    colour_store();
    RC_DBRA(7, 0x02C6C4, 0x02C680);
    RC_RTS();
}

// Brighter by the step, each component at most 31. The green sum is compared unsigned,
// so one that passes 0x7FFF still clamps to 0x7C00.
RC_ROUTINE(0x02C6EE, rc_pal16_fade_up) {
    fade_setup();
    RC_LABEL(0x02C702);
    colour_load();
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[5]);
    compare(2, 0x001F);
    RC_BCC_FWD(vxm_cond(CC_LE), 0x02C710, 0x02C714);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0x1F);
    RC_LABEL(0x02C714);
    red_load();
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[6]);
    compare(4, 0x03E0);
    RC_BCC_FWD(vxm_cond(CC_LE), 0x02C724, 0x02C72A);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x03E0);
    RC_LABEL(0x02C72A);
    green_load();
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[6]);
    compare(1, 0x7C00);
    RC_BCC_FWD(vxm_cond(CC_LS), 0x02C73A, 0x02C740);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x7C00);
    RC_LABEL(0x02C740);
    colour_store();
    RC_DBRA(7, 0x02C746, 0x02C702);
    RC_RTS();
}
