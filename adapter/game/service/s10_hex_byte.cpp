// The hexadecimal byte printer of the service screens: D0.b as two digit tiles on the
// text layer, the high digit in the cell at A0 and the low digit one character on
// (256 bytes), each 0x40000030 + digit for 0-9 and 0x40000037 + digit for 10-15.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"

namespace {

constexpr uint32_t DIGIT_TILE = 0x40000030;

// CMPI.B #9,D1 ; BLS.S ; ADDQ.B #7,D1 ; ADDI.L #$40000030,D1: the tile long of the digit
// in D1 (whose upper bits are 0).
inline void digit_tile() {
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[1], 9);
    if (!RC_BCC_FOLDED(vxm_cond(CC_LS))) {
        RC_CYC(vxm_t_addq(EA_DN, 1)); add_b(1, 7);
    }
    RC_CYC(vxm_t_addi(EA_DN, 4)); add_l(1, DIGIT_TILE);
}

}  // namespace

// Every register kept: D0-D3 and A0 are saved on the 68000 stack.
RC_ROUTINE(0x04BAAC, rc_print_hex_byte) {
    RC_MOVEM_PUSH_L(0x010F);                                       // D0-D3/A0,-(A7)
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[0]);
    RC_CYC(vxm_t_shift(1, 4)); lsr_b(1, 4);
    digit_tile();
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[1]);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x0F);
    digit_tile();
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[0] + 0x100, CPU.d[1]);
    RC_MOVEM_POP_L(0x010F);
    RC_RTS();
}
