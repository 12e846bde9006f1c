// The end-of-loop pages' label lines, drawn every frame while a page is up. A character
// flies in along its own direction from a distance that the task lowers to 0, so the
// lines gather; once the page is to leave, each line waits out its delay and then
// accelerates towards negative x until it is beyond the picture, where it is marked
// finished (delay 0xFFFF, speed 0) and still drawn.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFlyDistance = 44, kPageBits = 49;   // LoopEndRecord, from A6
constexpr uint32_t kSlidingOut = 4;                      // bit of the page state byte
constexpr uint32_t kX = 0, kY = 2, kAux = 4;             // GlyphEntry
constexpr uint32_t kDelay = 0, kSpeed = 2;               // LineSlide

struct Line {
    uint32_t text, slide;
    uint16_t base, attribute;
};

// A line: LEA text,A0 ; LEA slide,A4 ; MOVE.W #base,D7 (MOVEQ #$20,D7 for the plain
// glyph set) ; MOVE.W #attribute,D1 ; BSR.W rc_label_line, and BRA.W rc_label_line for the last.
constexpr uint16_t kPlainBase = 0x0020;
constexpr uint32_t line_bytes(const Line& l) { return 6 + 6 + (l.base == kPlainBase ? 2 : 4) + 4 + 4; }

void line_registers(const Line& l) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, l.text);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(4, l.slide);
    if (l.base == kPlainBase) {
        RC_CYC(VXM_T_MOVEQ); moveq(7, kPlainBase);
    } else {
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(7, l.base);
    }
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, l.attribute);
}

template <size_t N>
void page_lines(RC_TAIL_SCOPE, uint32_t entry, const Line (&lines)[N]) {
    uint32_t at = entry;
    for (size_t i = 0; i + 1 < N; ++i) {
        line_registers(lines[i]);
        at += line_bytes(lines[i]);
        RC_BSR(at, rc_label_line);
    }
    line_registers(lines[N - 1]);
    RC_BRA_TAIL(rc_label_line);
}

// The heading of pages 1 to 4 in the sprite font and its colour; the other lines in the
// plain glyph set; the single line of pages 5 and 0 in a third set.
constexpr uint16_t kHeadBase = 0xC920, kHeadAttr = 0x1030, kLineAttr = 0x0C30;
constexpr uint16_t kTitleBase = 0x00C0, kTitleAttr = 0x1F30;
constexpr uint32_t slide(int k) { return w_line_slides + 4 * (uint32_t)k; }
constexpr uint32_t label(uint32_t offset) { return LOOP_END_LABELS + offset; }

const Line kPage1[] = {{label(0x00), slide(0), kHeadBase, kHeadAttr},  {label(0x09), slide(1), kPlainBase, kLineAttr},
                       {label(0x17), slide(2), kPlainBase, kLineAttr}, {label(0x29), slide(3), kPlainBase, kLineAttr},
                       {label(0x39), slide(4), kPlainBase, kLineAttr}, {label(0x45), slide(5), kPlainBase, kLineAttr}};
const Line kPage2[] = {{label(0x55), slide(0), kHeadBase, kHeadAttr},  {label(0x60), slide(1), kPlainBase, kLineAttr},
                       {label(0x6D), slide(2), kPlainBase, kLineAttr}, {label(0x7D), slide(3), kPlainBase, kLineAttr},
                       {label(0x8D), slide(4), kPlainBase, kLineAttr}};
const Line kPage3[] = {{label(0x9E), slide(0), kHeadBase, kHeadAttr},  {label(0xAD), slide(1), kPlainBase, kLineAttr},
                       {label(0xBF), slide(2), kPlainBase, kLineAttr}, {label(0xD1), slide(3), kPlainBase, kLineAttr}};
const Line kPage4[] = {{label(0xE0), slide(0), kHeadBase, kHeadAttr}, {label(0xE9), slide(1), kPlainBase, kLineAttr}};
const Line kPage5[] = {{label(0xF8), slide(0), kTitleBase, kTitleAttr}};
const Line kPage0[] = {{label(0x100), slide(0), kTitleBase, kTitleAttr}};

}  // namespace

RC_ROUTINE(0x040B8A, rc_loop_end_lines_page1) { RC_TAIL_CALL(page_lines, 0x040B8A, kPage1); }
RC_ROUTINE(0x040D1A, rc_loop_end_lines_page2) { RC_TAIL_CALL(page_lines, 0x040D1A, kPage2); }
RC_ROUTINE(0x040E60, rc_loop_end_lines_page3) { RC_TAIL_CALL(page_lines, 0x040E60, kPage3); }
RC_ROUTINE(0x040F3C, rc_loop_end_lines_page4) { RC_TAIL_CALL(page_lines, 0x040F3C, kPage4); }
RC_ROUTINE(0x040F9E, rc_loop_end_lines_page5) { RC_TAIL_CALL(page_lines, 0x040F9E, kPage5); }
RC_ROUTINE(0x040FC8, rc_loop_end_lines_page0) { RC_TAIL_CALL(page_lines, 0x040FC8, kPage0); }

// One label line: A0 its bytes (0 ends them), A2 its first entry, A4 its LineSlide, D1
// the attribute, D7 the code base (the code of a blank). The slide is stepped by the
// first entry's x before the frame's move; every character is drawn where it stood
// before that move. A blank takes its entry but draws nothing.
//   BTST #4,49(A6) ; BEQ.S chars ; CMPI.W #$F800,(A2) ; BGT.S moving ;
//   MOVE.W #$FFFF,(A4) ; CLR.W 2(A4) ; BRA.S chars ; moving: TST.W (A4) ; BEQ.S faster ;
//   SUBQ.W #1,(A4) ; BRA.S chars ; faster: ADDQ.W #8,2(A4) ;
//   chars: MOVEQ #0,D6 ; MOVE.B (A0)+,D6 ; BEQ.S done ; MOVE.W (A2),D3 ; MOVE.W 2(A2),D4 ;
//   BTST #4,49(A6) ; BEQ.S fly ; MOVE.W D3,D0 ; SUB.W 2(A4),D0 ; MOVE.W D0,(A2) ; BRA.S put ;
//   fly: MOVEM.L D0-D3,-(A7) ; MOVE.W 44(A6),D0 ; MOVE.W 4(A2),D1 ; JSR rc_velocity_64 ;
//   LSL.W #3,D2 ; MOVE.W D2,D5 ; LSL.W #3,D3 ; ADD.W D3,D4 ; MOVEM.L (A7)+,D0-D3 ;
//   ADD.W D5,D3 ; put: MOVE.W D6,D2 ; SUBI.B #$20,D2 ; BEQ.S next ; ADD.W D7,D2 ;
//   MOVE.W #$0101,D5 ; JSR rc_sprite_add_regs ; next: ADDQ.L #6,A2 ; BRA.S chars ;
//   done: RTS
RC_ROUTINE(0x040FEA, rc_label_line) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPageBits), kSlidingOut);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x040FF0, 0x04100E);
    RC_CYC(vxm_t_cmpi(EA_IND, 2)); cmpi_w(RW(CPU.a[2] + kX), 0xF800);
    RC_BCC_FWD(vxm_cond(CC_GT), 0x040FF6, 0x041002);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[4] + kDelay, 0xFFFF);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[4] + kSpeed);
    RC_BRA_FWD(0x041000, 0x04100E);
    RC_LABEL(0x041002);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[4] + kDelay));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x041004, 0x04100A);
    RC_CYC(vxm_t_addq(EA_IND, 2)); subq_w_m(CPU.a[4] + kDelay, 1);
    RC_BRA_FWD(0x041008, 0x04100E);
    RC_LABEL(0x04100A);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[4] + kSpeed, 8);
    RC_LABEL(0x04100E);
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1)); move_b(6, RB(rc_postinc(0, 1)));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x041012, 0x041064);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(3, RW(CPU.a[2] + kX));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[2] + kY));
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + kPageBits), kSlidingOut);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x041020, 0x04102C);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[3]);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); sub_w(0, RW(CPU.a[4] + kSpeed));
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[2] + kX, CPU.d[0]);
    RC_BRA_FWD(0x04102A, 0x04104C);
    RC_LABEL(0x04102C);
    RC_MOVEM_PUSH_L(0x000F);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + kFlyDistance));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[2] + kAux));
    RC_JSR_L(0x04103E, rc_velocity_64);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(2, 3);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(5, CPU.d[2]);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(3, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[3]);
    RC_MOVEM_POP_L(0x000F);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[5]);
    RC_LABEL(0x04104C);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[6]);
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(2, 0x20);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x041052, 0x041060);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[7]);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_JSR_L(0x041060, rc_sprite_add_regs);
    RC_LABEL(0x041060);
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(2, 6);
    RC_BRA_BACK(0x041062, 0x04100E);
    RC_LABEL(0x041064);
    RC_RTS();
}
