// Blocks of consecutive tiles: pictures are laid as one run of tile codes, column by
// column, on layers 0 and 1 (the type-selection screen) and on the text layer (title and
// scene pictures).
#include "s06_text_layer.h"
#include "vxm_one_step.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"

namespace {

// The text layer's block, all of it in one step, where none of its check points can
// reach the cycle limit: nothing but the fill runs until its end (no frame service, no
// interrupt), and the cells are stored straight into the text layer. The turns cost,
// count and pass their check points as written out; the registers are left as the
// written-out loops leave them before the MOVEM that restores them, the flags those of
// the last ADDQ.W #1,D0. A block that leaves the text page, an odd A0, a write watch or
// entry tracing runs as written.
//   a column: MOVE.W D6,D5 4 ; MOVEA.L A0,A1 4 ; cells ; SUBQ.L #4,A0 8 ; DBRA D7 10/14
//   a cell: MOVE.L D0,(A1) 12 ; LEA 256(A1),A1 8 ; ADDQ.W #1,D0 4 ; DBRA D5 10/14
constexpr uint32_t TEXT_ROW = 0x100, TEXT_COLUMN = 4;
constexpr uint64_t CELL = vxm_t_move(EA_DN, EA_IND, 4) + vxm_t_lea(EA_D16) + vxm_t_addq(EA_DN, 2);
constexpr uint64_t COLUMN_HEAD = vxm_t_move(EA_DN, EA_DN, 2) + vxm_t_move(EA_AN, EA_AN, 4);
constexpr uint64_t COLUMN_TAIL = vxm_t_addq(EA_AN, 4);
static_assert(CELL == 24 && COLUMN_HEAD == 8 && COLUMN_TAIL == 8);
constexpr uint32_t CELL_DBRA = 0x04894E, COLUMN_DBRA = 0x048954;

bool text_block_in_one_step() {
    CpuState& c = CPU;
    if (c.trace_enabled || !vxm_shortcuts_on() || vxm_bus_write_watch()) return false;
    const uint32_t a0 = c.a[0], rows = (c.d[6] & 0xFFFF) + 1, columns = (c.d[7] & 0xFFFF) + 1;
    if (a0 & 1) return false;
    // The lowest and highest bytes written, as 32-bit sums: a block that wraps below 0 or
    // past the page fails the page test.
    const uint64_t low = (uint64_t)(a0 & 0xFFFFFF) - (uint64_t)TEXT_COLUMN * (columns - 1);
    const uint64_t high = (uint64_t)(a0 & 0xFFFFFF) + (uint64_t)TEXT_ROW * (rows - 1) + 3;
    if (low > (uint64_t)(a0 & 0xFFFFFF) || (low >> 16) != VXM_TEXT_PAGE || (high >> 16) != VXM_TEXT_PAGE) return false;
    // The whole block, and how far its last check point lies before its end: the last
    // cell and the column tail, or with one cell a column, the last column's whole turn.
    const uint64_t column = COLUMN_HEAD + CELL * rows + VXM_T_DBCC_LOOP * (rows - 1) + VXM_T_DBCC_EXPIRED + COLUMN_TAIL;
    const uint64_t total = column * columns + VXM_T_DBCC_LOOP * (columns - 1) + VXM_T_DBCC_EXPIRED;
    const uint64_t checks = (uint64_t)columns * (rows - 1) + (columns - 1);
    if (checks) {
        const uint64_t after_last = rows > 1 ? CELL + VXM_T_DBCC_EXPIRED + COLUMN_TAIL + VXM_T_DBCC_EXPIRED
                                             : column + VXM_T_DBCC_EXPIRED;
        if (!vxm_one_step_fits(total - after_last)) return false;
    }
    const uint32_t attribute = c.d[0] & 0xFFFF0000u;
    uint32_t code = c.d[0];
    for (uint32_t k = 0; k < columns; ++k) {
        uint32_t at = a0 - TEXT_COLUMN * k;
        for (uint32_t i = 0; i < rows; ++i, at += TEXT_ROW, ++code) vxm_text_layer_put32(at, attribute | (code & 0xFFFF));
    }
    move_w_nf(0, code - 1);
    addq_w(0, 1);                                                    // the last ADDQ.W #1,D0
    vxm_one_step_dbra_expired(5);
    vxm_one_step_dbra_expired(7);
    c.a[1] = a0 - TEXT_COLUMN * (columns - 1) + TEXT_ROW * rows;
    c.a[0] = a0 - TEXT_COLUMN * columns;
    // The instructions as the turns written out count them.
    vxm_one_step_charge(total, checks, rows > 1 ? CELL_DBRA : COLUMN_DBRA, (uint64_t)columns * (4 * (uint64_t)rows + 4));
    return true;
}

}  // namespace

// The same for layers 0 and 1, whose map rows are 128 bytes: D7.w + 1 columns of D6.w + 1
// cells from A0, each further column 4 bytes lower. Every register kept.
//   MOVEM.L D0-D7/A0-A1,-(A7) ; col: MOVE.W D6,D5 ; MOVEA.L A0,A1 ;
//   cell: MOVE.L D0,(A1) ; LEA 128(A1),A1 ; ADDQ.W #1,D0 ; DBRA D5,cell ;
//   SUBQ.L #4,A0 ; DBRA D7,col ; MOVEM.L (A7)+,D0-D7/A0-A1 ; RTS
RC_ROUTINE(0x04891E, rc_cell_block_fill_l01) {
    RC_MOVEM_PUSH_L(0x03FF);
    RC_LABEL(0x048922);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[1] = CPU.a[0];
    RC_LABEL(0x048926);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[1], CPU.d[0]);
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
    if (text_block_in_one_step()) goto L_0x048958;
    RC_LABEL(0x048942);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[6]);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[1] = CPU.a[0];
    RC_LABEL(0x048946);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[1], CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] += 0x100;
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 1);
    RC_DBRA(5, 0x04894E, 0x048946);
    RC_CYC(vxm_t_addq(EA_AN, 4)); CPU.a[0] -= 4;                   // SUBQ.L #4,A0
    RC_DBRA(7, 0x048954, 0x048942);
    RC_LABEL(0x048958);
    RC_MOVEM_POP_L(0x03FF);
    RC_RTS();
}
