// A zero-terminated byte string down the text layer, one character per row.
#include "vxm_rc.h"
#include "vxm_routines.h"

// A0 = first cell, A1 = the string, D1's upper word = the attribute. Each byte other than
// a space becomes the cell long attribute:byte; a space leaves its cell as it is. Every
// byte moves A0 one row on (256 bytes). D0-D3 and A0 kept; A1 left past the zero.
RC_ROUTINE(0x04BCEA, rc_print_string) {
    RC_MOVEM_PUSH_L(0x010F);                                       // D0-D3/A0,-(A7)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(2, CPU.d[1]);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(2);
    RC_LABEL(0x04BCF2);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1)); { const uint32_t c = RB(CPU.a[1]); move_b(2, c); }
    CPU.a[1] += 1;
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04BCF4, 0x04BD04);
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[2], 0x20);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04BCFA, 0x04BCFE);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[2]);
    RC_LABEL(0x04BCFE);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += 0x100;
    RC_BRA_BACK(0x04BD02, 0x04BCF2);
    RC_LABEL(0x04BD04);
    RC_MOVEM_POP_L(0x010F);
    RC_RTS();
}
