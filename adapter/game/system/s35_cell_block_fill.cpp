// A block of one tile on the text layer: the wipe of large object B's destruction and
// the blank frame of the attract sequence's sprite-grid picture.
#include "vxm_rc.h"
#include "vxm_routines.h"

// D7.w + 1 columns of D6.w + 1 cells of the tile long D0 from A0, each further column 4
// bytes lower, the cells of a column 256 bytes apart, no wrapping. Every register kept
// (D0-D7, A0 and A1 saved).
RC_ROUTINE(0x031962, rc_cell_block_fill_b) {
    RC_MOVEM_PUSH_L(0x03FF);                                       // 031962 MOVEM.L D0-D7/A0-A1,-(A7)
    RC_LABEL(0x031966);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[6]);   // 031966 MOVE.W D6,D5
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[1] = CPU.a[0];      // 031968 MOVEA.L A0,A1
    RC_LABEL(0x03196A);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[1], CPU.d[0]);   // 03196A MOVE.L D0,(A1)
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] += 0x100;                  // 03196C LEA 256(A1),A1
    RC_DBRA(5, 0x031970, 0x03196A);                                // 031970 DBRA D5
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] -= 4;                   // 031974 SUBQ.L #4,A0
    RC_DBRA(7, 0x031976, 0x031966);                                // 031976 DBRA D7
    RC_MOVEM_POP_L(0x03FF);                                        // 03197A MOVEM.L (A7)+,D0-D7/A0-A1
    RC_RTS();                                                      // 03197E RTS
}
