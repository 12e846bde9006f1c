// The item marks beside the end-of-loop pages' label lines: each mark is its glyph drawn
// four times in the outline colour, one pixel off along each axis, and once on top in the
// body colour. A row of marks follows its line's slide: its x loses the line's speed every
// frame, so the marks leave with the line and stop where it stops.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kX = 0, kY = 2, kAux = 4;   // GlyphEntry
constexpr uint32_t kSpeed = 2;                 // LineSlide
constexpr uint16_t kOutlineAttr = 0x3F30, kBodyAttr = 0x0B30;

struct Row {
    int line;         // the label line whose LineSlide the row follows
    uint16_t count;   // marks
};

// MOVE.W #$0B30,D1, then for each row: LEA slide,A4 ; MOVEQ #count-1,D7 ; BSR.W rc_item_mark_row
// (12 bytes), BRA.W rc_item_mark_row for the last.
constexpr uint32_t kBodyMoveBytes = 4, kRowBytes = 12;

void row_registers(const Row& row) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, w_line_slides + 4 * (uint32_t)row.line);
    RC_CYC(VXM_T_MOVEQ); moveq(7, row.count - 1);
}

template <size_t N>
void page_marks(RC_TAIL_SCOPE, uint32_t entry, const Row (&rows)[N]) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kBodyAttr);
    for (size_t i = 0; i + 1 < N; ++i) {
        row_registers(rows[i]);
        RC_BSR(entry + kBodyMoveBytes + kRowBytes * (uint32_t)(i + 1), rc_item_mark_row);
    }
    row_registers(rows[N - 1]);
    RC_BRA_TAIL(rc_item_mark_row);
}

const Row kPage1[] = {{1, 4}, {2, 3}, {3, 4}, {4, 4}, {5, 5}};
const Row kPage2[] = {{1, 4}, {2, 3}, {3, 3}, {4, 4}};
const Row kPage3[] = {{1, 4}, {2, 4}, {3, 4}};
const Row kPage4[] = {{1, 4}};

}  // namespace

RC_ROUTINE(0x040C10, rc_loop_end_marks_page1) { RC_TAIL_CALL(page_marks, 0x040C10, kPage1); }
RC_ROUTINE(0x040D8A, rc_loop_end_marks_page2) { RC_TAIL_CALL(page_marks, 0x040D8A, kPage2); }
RC_ROUTINE(0x040EBA, rc_loop_end_marks_page3) { RC_TAIL_CALL(page_marks, 0x040EBA, kPage3); }
RC_ROUTINE(0x040F6A, rc_loop_end_marks_page4) { RC_TAIL_CALL(page_marks, 0x040F6A, kPage4); }

// One row of marks: D7.w + 1 entries from A2, A4 the line's LineSlide, D1 the body
// attribute (kept in D6 while the outline is drawn). The sprites use the x from before
// the frame's move.
//   mark: MOVE.W (A2),D3 ; MOVE.W 2(A2),D4 ; MOVE.W 4(A2),D2 ; MOVE.W 2(A4),D0 ;
//   SUB.W D0,(A2) ; MOVE.W D1,D6 ; MOVE.W #$3F30,D1 ; MOVE.W #$0101,D5 ;
//   ADDI.W #$40,D3 ; JSR sprite ; SUBI.W #$80,D3 ; JSR sprite ; ADDI.W #$40,D3 ;
//   ADDI.W #$40,D4 ; JSR sprite ; SUBI.W #$80,D4 ; JSR sprite ; ADDI.W #$40,D4 ;
//   MOVE.W D6,D1 ; JSR sprite ; ADDQ.L #6,A2 ; DBRA D7,mark ; RTS
RC_ROUTINE(0x041068, rc_item_mark_row) {
    RC_LABEL(0x041068);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(3, RW(CPU.a[2] + kX));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[2] + kY));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[2] + kAux));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + kSpeed));
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 2)); sub_w_m(CPU.a[2] + kX, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kOutlineAttr);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x40);
    RC_JSR_L(0x04108C, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x80);
    RC_JSR_L(0x041096, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x40);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x40);
    RC_JSR_L(0x0410A4, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x80);
    RC_JSR_L(0x0410AE, rc_sprite_add_regs);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x40);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, CPU.d[6]);
    RC_JSR_L(0x0410BA, rc_sprite_add_regs);
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(2, 6);
    RC_DBRA(7, 0x0410BC, 0x041068);
    RC_RTS();
}
