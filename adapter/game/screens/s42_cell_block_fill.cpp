// Blocks of consecutive tiles: pictures are laid as one run of tile codes, column by
// column, on layers 0 and 1 (the type-selection screen) and on the text layer (title and
// scene pictures).
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"

// The same for layers 0 and 1, whose map rows are 128 bytes: D7.w + 1 columns of D6.w + 1
// cells from A0, each further column 4 bytes lower. Every register kept.
//   MOVEM.L D0-D7/A0-A1,-(A7) ; col: MOVE.W D6,D5 ; MOVEA.L A0,A1 ;
//   cell: MOVE.L D0,(A1) ; LEA 128(A1),A1 ; ADDQ.W #1,D0 ; DBRA D5,cell ;
//   SUBQ.L #4,A0 ; DBRA D7,col ; MOVEM.L (A7)+,D0-D7/A0-A1 ; RTS
RC_ROUTINE(0x04891E, rc_04891e) {
    RC_MOVEM_PUSH_L(0x03FF);
    RC_LABEL(0x048922);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); rc_set_w(CPU.d[5], CPU.d[6]); nz_w(CPU.d[6]);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[1] = CPU.a[0];
    RC_LABEL(0x048926);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); WL(CPU.a[1], CPU.d[0]); nz_l(CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] += 0x80;
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 1);
    RC_DBRA(5, 0x04892E, 0x048926);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] -= 4;                   // SUBQ.L #4,A0
    RC_DBRA(7, 0x048934, 0x048922);
    RC_MOVEM_POP_L(0x03FF);
    RC_RTS();
}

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
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 1);
    RC_DBRA(5, 0x04894E, 0x048946);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] -= 4;                   // SUBQ.L #4,A0
    RC_DBRA(7, 0x048954, 0x048942);
    RC_MOVEM_POP_L(0x03FF);
    RC_RTS();
}
