// The end-of-loop pages' entry lists and line slides. A page is laid out once, when it is
// built: one entry (x, y, fly-in direction) for each character of its label lines, then on
// pages 1 to 4 one entry (x, y, sprite code) for each item mark, taken from the page's
// code list in the program ROM. When its lines are to leave, a loader gives each line its
// delay (the last line 8 frames, each line above it 8 more) and a speed of 0.
//
// Every builder is a run of rows: it loads a row's registers with immediates, calls the
// row routine, and runs into the row routine for its last row (page 1's builders lie just
// above their row routines and fall into them; the others jump back down).
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

struct LayoutRow {
    uint16_t x, y, count;   // 1/64 pixel; count = the label line's characters
};
struct MarkRow {
    uint16_t x, y, count;   // count = the row's marks
};

// A layout row: MOVE.W #x,D4 ; MOVE.W #y,D6 ; MOVE.W #step,D5 ; MOVEQ #count-1,D7 ;
// BSR.W rc_page_layout_row (18 bytes), the last row without its BSR.
constexpr uint32_t kLayoutRowBytes = 18;
// A mark row: MOVE.W #x,D4 ; MOVE.W #y,D6 ; MOVEQ #count-1,D7 ; BSR.W rc_page_mark_row (14
// bytes), behind the builder's LEA list,A2 (6 bytes).
constexpr uint32_t kMarkRowBytes = 14, kMarkLeaBytes = 6;

void layout_row_registers(const LayoutRow& row, uint32_t step) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, row.x);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, row.y);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, step);
    RC_CYC(VXM_T_MOVEQ); moveq(7, row.count - 1);
}

void mark_row_registers(const MarkRow& row) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, row.x);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(6, row.y);
    RC_CYC(VXM_T_MOVEQ); moveq(7, row.count - 1);
}

// A page layout builder from `entry`: every row but the last called, the last one run
// into the row routine, by falling into it (kBraAt 0) or by the BRA.W at kBraAt.
template <uint32_t kBraAt, size_t N>
void layout_rows(RC_TAIL_SCOPE, uint32_t entry, const LayoutRow (&rows)[N], uint32_t step) {
    for (size_t i = 0; i + 1 < N; ++i) {
        layout_row_registers(rows[i], step);
        RC_BSR(entry + kLayoutRowBytes * (uint32_t)(i + 1), rc_page_layout_row);
    }
    layout_row_registers(rows[N - 1], step);
    if constexpr (kBraAt == 0) RC_TAIL(0, rc_page_layout_row);
    else RC_BRA_TAIL_BACK(kBraAt, 0x040B0C, rc_page_layout_row);
}

// An item mark builder from `entry`: LEA list,A2, then its rows as the layout's.
template <uint32_t kBraAt, size_t N>
void mark_rows(RC_TAIL_SCOPE, uint32_t entry, uint32_t list, const MarkRow (&rows)[N]) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, list);
    for (size_t i = 0; i + 1 < N; ++i) {
        mark_row_registers(rows[i]);
        RC_BSR(entry + kMarkLeaBytes + kMarkRowBytes * (uint32_t)(i + 1), rc_page_mark_row);
    }
    mark_row_registers(rows[N - 1]);
    if constexpr (kBraAt == 0) RC_TAIL(0, rc_page_mark_row);
    else RC_BRA_TAIL_BACK(kBraAt, 0x040B6C, rc_page_mark_row);
}

// A line-slide loader: MOVE.W #delay,(A1)+ ; MOVE.W #0,(A1)+ for each line ; RTS.
template <size_t N>
void slide_words(RC_TAIL_SCOPE, const uint16_t (&delays)[N]) {
    for (size_t i = 0; i < N; ++i) {
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), delays[i]);
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), 0);
    }
    RC_RTS();
}

constexpr uint32_t kStepWide = 0x400, kStepNarrow = 0x200;

const LayoutRow kLayoutPage0[] = {{0x2800, 0x1500, 5}};
const LayoutRow kLayoutPage1[] = {{0x4400, 0x1600, 8},  {0x3A00, 0x1200, 13}, {0x3000, 0x0E00, 17},
                                  {0x2600, 0x1000, 15}, {0x1C00, 0x1400, 11}, {0x1200, 0x1000, 15}};
const LayoutRow kLayoutPage2[] = {{0x4400, 0x1400, 10}, {0x3A00, 0x1200, 12}, {0x3000, 0x1000, 15},
                                  {0x2600, 0x1000, 15}, {0x1C00, 0x1000, 16}};
const LayoutRow kLayoutPage3[] = {{0x4400, 0x1200, 14}, {0x3A00, 0x1000, 17}, {0x3000, 0x1000, 17},
                                  {0x2600, 0x1200, 14}};
const LayoutRow kLayoutPage4[] = {{0x3000, 0x1700, 8}, {0x2600, 0x1200, 14}};
const LayoutRow kLayoutPage5[] = {{0x2800, 0x1200, 7}};

// Each mark row stands 0x300 (page 4: 0x400) left of its label line.
const MarkRow kMarksPage1[] = {{0x3700, 0x1600, 4}, {0x2D00, 0x1800, 3}, {0x2300, 0x1600, 4},
                               {0x1900, 0x1600, 4}, {0x0F00, 0x1400, 5}};
const MarkRow kMarksPage2[] = {{0x3700, 0x1600, 4}, {0x2D00, 0x1800, 3}, {0x2300, 0x1800, 3},
                               {0x1900, 0x1600, 4}};
const MarkRow kMarksPage3[] = {{0x3700, 0x1600, 4}, {0x2D00, 0x1600, 4}, {0x2300, 0x1600, 4}};
const MarkRow kMarksPage4[] = {{0x2200, 0x1700, 4}};

const uint16_t kSlidesPage0[] = {8};
const uint16_t kSlidesPage1[] = {48, 40, 32, 24, 16, 8};
const uint16_t kSlidesPage2[] = {40, 32, 24, 16, 8};
const uint16_t kSlidesPage3[] = {32, 24, 16, 8};
const uint16_t kSlidesPage4[] = {16, 8};

}  // namespace

// Page 1's layout, right above the row routine: its last row falls into it.
RC_ROUTINE(0x040AA4, rc_loop_end_layout_page1) { RC_TAIL_CALL(layout_rows<0>, 0x040AA4, kLayoutPage1, kStepNarrow); }

// One layout row: D7.w + 1 entries (x D4, y from D6 by D5, a random direction) at A1.
// The direction is a byte of the 128-byte random table made a word.
//   row: MOVE.W D4,(A1)+ ; MOVE.W D6,(A1)+ ; JSR rc_random_tab128 ; ANDI.W #$00FF,D0 ;
//   MOVE.W D0,(A1)+ ; ADD.W D5,D6 ; DBRA D7,row ; RTS
RC_ROUTINE(0x040B0C, rc_page_layout_row) {
    RC_LABEL(0x040B0C);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[4]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[6]);
    RC_JSR_L(0x040B16, rc_random_tab128);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x00FF);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(6, CPU.d[5]);
    RC_DBRA(7, 0x040B1E, 0x040B0C);
    RC_RTS();
}

// Page 1's item marks, right above the mark row routine: its last row falls into it.
RC_ROUTINE(0x040B24, rc_loop_end_mark_list_page1) { RC_TAIL_CALL(mark_rows<0>, 0x040B24, LOOP_END_MARKS_P1, kMarksPage1); }

// One mark row: D7.w + 1 entries (x D4, y from D6 by 0x400, the code from A2's list) at
// A1. A code word 0xFFFF is a gap: 0x200 more y, and the next word is the code, whatever
// it holds.
//   row: MOVE.W (A2)+,D3 ; CMPI.W #-1,D3 ; BNE.S put ; ADDI.W #$200,D6 ; MOVE.W (A2)+,D3 ;
//   put: MOVE.W D4,(A1)+ ; MOVE.W D6,(A1)+ ; MOVE.W D3,(A1)+ ; ADDI.W #$400,D6 ;
//   DBRA D7,row ; RTS
RC_ROUTINE(0x040B6C, rc_page_mark_row) {
    RC_LABEL(0x040B6C);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(2, 2)));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[3], 0xFFFF);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040B72, 0x040B7A);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(6, 0x0200);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(3, RW(rc_postinc(2, 2)));
    RC_LABEL(0x040B7A);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[4]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[6]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(1, 2), CPU.d[3]);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(6, 0x0400);
    RC_DBRA(7, 0x040B84, 0x040B6C);
    RC_RTS();
}

RC_ROUTINE(0x040C50, rc_loop_end_slides_page1) { RC_TAIL_CALL(slide_words, kSlidesPage1); }
RC_ROUTINE(0x040C82, rc_loop_end_layout_page2) { RC_TAIL_CALL(layout_rows<0x040CD8>, 0x040C82, kLayoutPage2, kStepNarrow); }
RC_ROUTINE(0x040CDC, rc_loop_end_mark_list_page2) { RC_TAIL_CALL(mark_rows<0x040D16>, 0x040CDC, LOOP_END_MARKS_P2, kMarksPage2); }
RC_ROUTINE(0x040DBE, rc_loop_end_slides_page2) { RC_TAIL_CALL(slide_words, kSlidesPage2); }
RC_ROUTINE(0x040DE8, rc_loop_end_layout_page3) { RC_TAIL_CALL(layout_rows<0x040E2C>, 0x040DE8, kLayoutPage3, kStepNarrow); }
RC_ROUTINE(0x040E30, rc_loop_end_mark_list_page3) { RC_TAIL_CALL(mark_rows<0x040E5C>, 0x040E30, LOOP_END_MARKS_P3, kMarksPage3); }
RC_ROUTINE(0x040EE2, rc_loop_end_slides_page3) { RC_TAIL_CALL(slide_words, kSlidesPage3); }
RC_ROUTINE(0x040F04, rc_loop_end_layout_page4) { RC_TAIL_CALL(layout_rows<0x040F24>, 0x040F04, kLayoutPage4, kStepNarrow); }
RC_ROUTINE(0x040F28, rc_loop_end_mark_list_page4) { RC_TAIL_CALL(mark_rows<0x040F38>, 0x040F28, LOOP_END_MARKS_P4, kMarksPage4); }
RC_ROUTINE(0x040F7A, rc_loop_end_slides_page4) { RC_TAIL_CALL(slide_words, kSlidesPage4); }
RC_ROUTINE(0x040F8C, rc_loop_end_layout_page5) { RC_TAIL_CALL(layout_rows<0x040F9A>, 0x040F8C, kLayoutPage5, kStepWide); }
RC_ROUTINE(0x040FB6, rc_loop_end_layout_page0) { RC_TAIL_CALL(layout_rows<0x040FC4>, 0x040FB6, kLayoutPage0, kStepWide); }
RC_ROUTINE(0x040FE0, rc_loop_end_slides_page0) { RC_TAIL_CALL(slide_words, kSlidesPage0); }
