// A block of consecutive tiles on the text layer: title and scene pictures are laid as
// one run of tile codes, column by column.
#include "vxm_rc.h"
#include "vxm_routines.h"

// D7.w + 1 columns of D6.w + 1 cells from A0, each further column 4 bytes lower, the
// cells of a column 256 bytes apart. The tile code in D0's low word counts up by one per
// cell and wraps within the word; the attribute word stays. Every register kept (D0-D7,
// A0 and A1 saved), so a caller may draw the next block at once.
RC_ROUTINE(0x04893E, rc_cell_block_fill_a) {
    RC_MOVEM_PUSH_L(0x03FF);                                       // D0-D7/A0-A1,-(A7)
    RC_LABEL(0x048942);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); rc_set_w(CPU.d[5], CPU.d[6]); nz_w(CPU.d[6]);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[1] = CPU.a[0];
    RC_LABEL(0x048946);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); WL(CPU.a[1], CPU.d[0]); nz_l(CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] += 0x100;
    RC_CYC(vxm_t_addq(EA_DN, 2)); rc_set_w(CPU.d[0], vxm_flags_add(1, CPU.d[0], 2, 1));
    RC_DBRA(5, 0x04894E, 0x048946);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] -= 4;                   // SUBQ.L #4,A0
    RC_DBRA(7, 0x048954, 0x048942);
    RC_MOVEM_POP_L(0x03FF);
    RC_RTS();
}
