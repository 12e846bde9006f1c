// Stand-ins for system-library routines, until they are translated. Each keeps the
// register contract its callers rely on and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// Clears the layer 0 and layer 1 maps (1024 longs from 0x500000 and 0x600000), the text
// layer (4096 longs from 0x704000) and the six longs of w_scroll and w_scroll_frac (in
// place of the four clearing calls). Leaves A0 = 0x1013DC, D0 = 0, D1 = 0.
RC_ROUTINE(0x0575B8, rc_screen_clear) {
    vxm_standin_record(0x0575B8);
    const struct {
        uint32_t start, longs;
    } maps[] = {{0x500000, 1024}, {0x600000, 1024}, {0x704000, 4096}};
    for (const auto& m : maps) {
        RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = m.start;
        RC_CYC(VXM_T_MOVEQ); CPU.d[1] = 0; nz_l(0);
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); rc_set_w(CPU.d[0], m.longs - 1);
        for (uint32_t i = 0; i < m.longs; ++i) {
            RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); WL(CPU.a[0], CPU.d[1]); CPU.a[0] += 4;
            RC_CYC(i + 1 < m.longs ? VXM_T_DBCC_LOOP : VXM_T_DBCC_EXPIRED);
            rc_set_w(CPU.d[0], CPU.d[0] - 1);
            if (i + 1 < m.longs) vxm_checkpoint(0x057590);
        }
    }
    RC_CYC(VXM_T_MOVEQ); CPU.d[0] = 0; nz_l(0);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_scroll;
    for (int i = 0; i < 6; ++i) {
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); WL(CPU.a[0], 0); CPU.a[0] += 4;
    }
    RC_STANDIN_RTS();
}

// Prints message D0.b of MessageTable on the text layer, one tile long (attribute << 16 |
// character) per character 256 bytes apart, up to the byte 0x5C. Leaves A0 at the cell
// after the last character; D0 and A1 kept.
RC_ROUTINE(0x057846, rc_print_message) {
    vxm_standin_record(0x057846);
    RC_MOVEM_PUSH_L(0x0201);                                       // D0/A1
    {
        const uint32_t entry = MessageTable + 8 * (CPU.d[0] & 0xFF);
        RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); CPU.d[0] = RW(entry) << 16;
        RC_CYC(vxm_t_move(EA_D16, EA_AN, 2)); CPU.a[0] = 0x704000 + rc_sx_w(RW(entry + 2));
        RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); CPU.a[1] = RL(entry + 4);
    }
    RC_LABEL(0x057862);
    RC_CYC(vxm_t_clr(EA_DN, 2)); rc_set_w(CPU.d[0], 0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));
    rc_set_b(CPU.d[0], RB(CPU.a[1])); CPU.a[1] += 1;
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); vxm_flags_sub(0x5C, CPU.d[0], 1, 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x05786C, 0x057878);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); WL(CPU.a[0], CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 256;
    RC_BRA_BACK(0x057876, 0x057862);
    RC_LABEL(0x057878);
    RC_MOVEM_POP_L(0x0201);
    RC_STANDIN_RTS();
}
