// The memory viewer: a small monitor in the game program, driven by player 2's controls.
// One step moves a cursor over an address (digits 0-7) and a 32-byte window of memory (4
// rows of 8 bytes, digits 8-23 of a row), lets button 3 with up or down change the digit
// under the cursor, and redraws the address, the window, the row labels, the name of the
// memory region that holds the address and a blinking cursor sprite. Only the crash
// screen calls it, for one step on the stack of the failed program; called once a frame
// it is a complete editor with key repeat.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// MemViewer fields at w_mem_viewer.
constexpr uint32_t kFlags = 0, kAddress = 2, kCursorX = 6, kCursorY = 8;
constexpr uint32_t kInput = 10, kInputPrev = 12, kHold = 14, kRegion = 16;
constexpr uint32_t kInputNow = kInput + 1, kInputBefore = kInputPrev + 1;   // the low bytes decide presses

constexpr uint32_t INPUT_PORT1 = 0xD00002;   // player 2's controls, active low
constexpr uint32_t kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kButton3 = 6;
constexpr uint32_t kHoldSteps = 30;
constexpr uint32_t kLowAddress = 0x0010126E;   // where the viewer looks instead of below 0x10000

constexpr uint32_t kRegionEntry = 14, kRegionName = 4, kNameLength = 10;
constexpr uint32_t kNameTile = 0xC31FFFE0;

constexpr uint32_t CELL_NAME = 0x704120, CELL_ADDRESS = 0x70411C, CELL_WINDOW = 0x704A1C;
constexpr uint32_t CELL_LABELS = 0x704718;
constexpr uint32_t kNextCell = 256;

constexpr uint32_t kCursorAttr = 0x0030, kCursorCode = 0x0400, kCursorSize = 0x0101;

inline void next_cell() { RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kNextCell; }

// MOVEQ #0,D0 ; MOVE.B Dn,D0: a register's low byte for the byte printer, which wants
// D0.w = 0-255.
inline void byte_to_d0(uint32_t reg) {
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(0, reg);
}

// BTST #bit,Dn ; Bcc.S: true when the bit is set, with the branch's cost.
inline bool bit_set_branch(uint32_t reg, uint32_t bit) {
    RC_CYC(vxm_t_btst_dn(true)); btst_l(reg, bit);
    return !vxm_cond(CC_EQ);
}

}  // namespace

// One viewer step (set-up first when bit 7 of mv_flags is clear). Leaves A6 = the viewer
// record; D0-D6, A0 and A2 changed, A1 too when the region name is drawn. Ends in the
// sprite adder for the cursor, whose return ends the step.
RC_ROUTINE(0x049B24, rc_mem_viewer_step) {
    uint32_t& a6 = CPU.a[6];
    uint32_t v;
    // LEA (w_mem_viewer).L,A6 ; BSET #7,(A6) ; BNE.S input
    RC_CYC(vxm_t_lea(EA_ABSL)); a6 = w_mem_viewer;
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(a6, 7);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x049B2E, 0x049B56);
    // Set-up: CLR.W (A6) ; BSET #7,(A6) ; CLR.L 6(A6) ; CLR.L 10(A6) ; CLR.L 14(A6) ;
    // TST.W 2(A6) ; BNE.S ; MOVE.L #$10126E,D2 ; MOVE.L D2,2(A6) ; BSR.W rc_mem_region_name_draw
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m(a6 + kFlags);
    RC_CYC(vxm_t_bset_mem(EA_IND, true)); bset_b_m(a6, 7);
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(a6 + kCursorX);
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(a6 + kInput);
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(a6 + kHold);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(a6 + kAddress));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x049B46, 0x049B52);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, kLowAddress);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(a6 + kAddress, CPU.d[2]);
    RC_LABEL(0x049B52);
    RC_BSR(0x049B56, rc_mem_region_name_draw);

    // Input: MOVE.W 10(A6),12(A6) ; MOVE.W (INPUT_PORT1).L,D0 ; NOT.W D0 ; MOVE.W D0,10(A6)
    RC_LABEL(0x049B56);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(a6 + kInput); move_w_m(a6 + kInputPrev, v);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(INPUT_PORT1));
    RC_CYC(vxm_t_clr(EA_DN, 2)); not_w(0);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(a6 + kInput, CPU.d[0]);

    // Hold and repeat: CMP.W 12(A6),D0 ; BNE.S differ ; CMPI.W #30,14(A6) ; BCC.S held ;
    // ADDQ.W #1,14(A6) ; BRA.S buttons ; held: BTST #0,(w_frame_count+1).L ; BNE.S buttons ;
    // CLR.W 12(A6) ; BRA.S buttons ; differ: CLR.W 14(A6)
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(a6 + kInputPrev));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x049B6C, 0x049B8C);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(a6 + kHold), kHoldSteps);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x049B74, 0x049B7C);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(a6 + kHold, 1);
    RC_BRA_FWD(0x049B7A, 0x049B90);
    RC_LABEL(0x049B7C);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x049B84, 0x049B90);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(a6 + kInputPrev);
    RC_BRA_FWD(0x049B8A, 0x049B90);
    RC_LABEL(0x049B8C);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(a6 + kHold);

    // BTST #6,11(A6) ; BEQ.W move
    RC_LABEL(0x049B90);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(a6 + kInputNow), kButton3);
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x049B96, 0x049C1A);

    // Edit: D1.b := newly pressed; D0.w := mv_cursor_x - 8.
    //   MOVE.B 13(A6),D1 ; NOT.B D1 ; AND.B 11(A6),D1 ; MOVE.W 6(A6),D0 ; SUBQ.W #8,D0 ;
    //   BCS.S address
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(a6 + kInputBefore));
    RC_CYC(vxm_t_clr(EA_DN, 1)); not_b(1);
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); { const uint32_t b = RB(a6 + kInputNow); and_b(1, b); }
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(a6 + kCursorX));
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(0, 8);
    RC_BCC_FWD(vxm_cond(CC_CS), 0x049BAA, 0x049BDC);
    // Byte digits: A2 := the byte under the cursor, D3 := 16 (high digit) or 1 (low).
    //   MOVE.W D0,D2 ; LSR.W #1,D2 ; MOVE.W 8(A6),D3 ; LSL.W #3,D3 ; ADD.W D3,D2 ;
    //   MOVEA.L 2(A6),A2 ; ADDA.W D2,A2 ; MOVEQ #16,D3 ; BTST #0,D0 ; BEQ.S ; MOVEQ #1,D3 ;
    //   BTST #0,D1 ; BEQ.S ; ADD.B D3,(A2) ; BTST #1,D1 ; BEQ.S ; SUB.B D3,(A2) ; BRA.W redraw
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(2, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(a6 + kCursorY));
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(3, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(2, CPU.d[3]);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); CPU.a[2] = RL(a6 + kAddress);
    RC_CYC(vxm_t_adda(EA_DN, 2)); CPU.a[2] += rc_sx_w(CPU.d[2]);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 16);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x049BC4, 0x049BC8);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 1);
    RC_LABEL(0x049BC8);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], kUp);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x049BCC, 0x049BD0);
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); add_b_m(CPU.a[2], CPU.d[3]);
    RC_LABEL(0x049BD0);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], kDown);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x049BD4, 0x049BD8);
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); sub_b_m(CPU.a[2], CPU.d[3]);
    RC_LABEL(0x049BD8);
    RC_BRA_FWD(0x049BD8, 0x049C58);

    // Address digits: D2 := 0x10000000 >> 4 x mv_cursor_x; digit 7 steps twice.
    //   ADDQ.W #8,D0 ; LSL.W #2,D0 ; MOVE.L #$10000000,D2 ; LSR.L D0,D2 ;
    //   BTST #0,D1 ; BEQ.S down ; ADD.L D2,2(A6) ; CMPI.L #1,D2 ; BNE.S down ; ADD.L D2,2(A6) ;
    //   down: BTST #1,D1 ; BEQ.S name ; SUB.L D2,2(A6) ; CMPI.L #1,D2 ; BNE.S name ;
    //   SUB.L D2,2(A6) ; name: BSR.W rc_mem_region_name_draw ; BRA.S redraw
    RC_LABEL(0x049BDC);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(0, 8);
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, 0x10000000);
    RC_CYC(vxm_t_shift(4, (int)(CPU.d[0] & 63))); lsr_l(2, CPU.d[0]);
    if (!RC_BCC_FOLDED(!bit_set_branch(CPU.d[1], kUp))) {
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(a6 + kAddress, CPU.d[2]);
        RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[2], 1);
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
            RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(a6 + kAddress, CPU.d[2]);
        }
    }
    if (!RC_BCC_FOLDED(!bit_set_branch(CPU.d[1], kDown))) {
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(a6 + kAddress, CPU.d[2]);
        RC_CYC(vxm_t_cmpi(EA_DN, 4)); cmpi_l(CPU.d[2], 1);
        if (!RC_BCC_FOLDED(vxm_cond(CC_NE))) {
            RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(a6 + kAddress, CPU.d[2]);
        }
    }
    RC_BSR(0x049C18, rc_mem_region_name_draw);
    RC_BRA_FWD(0x049C18, 0x049C58);

    // Cursor move: MOVEQ #0,D0 ; MOVEQ #0,D1 ; MOVE.B 11(A6),D0 ; MOVE.B 13(A6),D1 ;
    // LEA 6(A6),A0 ; BSR.W rc_cursor_move_pressed ; ANDI.W #3,8(A6) ; TST.W 6(A6) ;
    // BPL.S ; MOVE.W #23,6(A6) ; CMPI.W #24,6(A6) ; BNE.S ; CLR.W 6(A6) ;
    // CMPI.W #8,6(A6) ; BCC.S redraw ; CLR.W 8(A6)
    RC_LABEL(0x049C1A);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(a6 + kInputNow));
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(a6 + kInputBefore));
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] = a6 + kCursorX;
    RC_BSR(0x049C2E, rc_cursor_move_pressed);
    RC_CYC(vxm_t_andi(EA_D16, 2)); andi_w_m(a6 + kCursorY, 3);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(a6 + kCursorX));
    RC_BCC_FWD(vxm_cond(CC_PL), 0x049C38, 0x049C40);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(a6 + kCursorX, 23);
    RC_LABEL(0x049C40);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(a6 + kCursorX), 24);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x049C46, 0x049C4C);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(a6 + kCursorX);
    RC_LABEL(0x049C4C);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(a6 + kCursorX), 8);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x049C52, 0x049C58);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(a6 + kCursorY);

    // Redraw the address, most significant byte first.
    //   LEA (CELL_ADDRESS).L,A0 ; MOVE.L 2(A6),D2 ; MOVEQ #3,D3 ;
    //   loop: ROL.L #8,D2 ; MOVEQ #0,D0 ; MOVE.B D2,D0 ; BSR.W rc_hex_byte_draw ;
    //   LEA 256(A0),A0 ; DBRA D3,loop
    RC_LABEL(0x049C58);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = CELL_ADDRESS;
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(a6 + kAddress));
    RC_CYC(VXM_T_MOVEQ); moveq(3, 3);
    RC_LABEL(0x049C64);
    RC_CYC(vxm_t_shift(4, 8)); rol_l(2, 8);
    byte_to_d0(CPU.d[2]);
    RC_BSR(0x049C6E, rc_hex_byte_draw);
    next_cell();
    RC_DBRA(3, 0x049C72, 0x049C64);

    // The window: 4 rows of 8 bytes, an empty cell after the fourth byte of a row.
    //   MOVEA.L 2(A6),A2 ; MOVE.L #CELL_WINDOW,D4 ; MOVEQ #3,D5 ;
    //   row: MOVEA.L D4,A0 ; MOVEQ #7,D6 ;
    //   byte: MOVEQ #0,D0 ; MOVE.B (A2)+,D0 ; BSR.W rc_hex_byte_draw ; LEA 256(A0),A0 ;
    //   CMPI.W #4,D6 ; BNE.S next ; LEA 256(A0),A0 ; next: DBRA D6,byte ;
    //   SUBQ.L #4,D4 ; DBRA D5,row
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); CPU.a[2] = RL(a6 + kAddress);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, CELL_WINDOW);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 3);
    RC_LABEL(0x049C82);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = CPU.d[4];
    RC_CYC(VXM_T_MOVEQ); moveq(6, 7);
    RC_LABEL(0x049C86);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1)); move_b(0, RB(rc_postinc(2, 1)));
    RC_BSR(0x049C8E, rc_hex_byte_draw);
    next_cell();
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[6], 4);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x049C96, 0x049C9C);
    next_cell();
    RC_LABEL(0x049C9C);
    RC_DBRA(6, 0x049C9C, 0x049C86);
    RC_CYC(vxm_t_addq(EA_DN, 4)); sub_l(4, 4);
    RC_DBRA(5, 0x049CA2, 0x049C82);

    // The labels of rows 1-3: the low byte of mv_address + 8k.
    //   MOVE.L 2(A6),D2 ; MOVE.L #CELL_LABELS,D4 ; MOVEQ #2,D5 ;
    //   label: ADDQ.L #8,D2 ; MOVEQ #0,D0 ; MOVE.B D2,D0 ; MOVEA.L D4,A0 ;
    //   BSR.W rc_hex_byte_draw ; SUBQ.L #4,D4 ; DBRA D5,label
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(a6 + kAddress));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, CELL_LABELS);
    RC_CYC(VXM_T_MOVEQ); moveq(5, 2);
    RC_LABEL(0x049CB2);
    RC_CYC(vxm_t_addq(EA_DN, 4)); add_l(2, 8);
    byte_to_d0(CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); CPU.a[0] = CPU.d[4];
    RC_BSR(0x049CBE, rc_hex_byte_draw);
    RC_CYC(vxm_t_addq(EA_DN, 4)); sub_l(4, 4);
    RC_DBRA(5, 0x049CC0, 0x049CB2);

    // The cursor, shown while bit 3 of the frame counter is 0 (8 frames on, 8 off).
    //   BTST #3,(w_frame_count+1).L ; BEQ.S sprite ; RTS
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 3);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x049CCC, 0x049CD0);
    RC_RTS();
    // x = 52 - 8 x row, y = 8 x (digit + digit / 8) + 4 pixels, both times 64.
    //   MOVE.W 8(A6),D0 ; LSL.W #3,D0 ; MOVEQ #52,D3 ; SUB.W D0,D3 ; LSL.W #6,D3 ;
    //   MOVE.W 6(A6),D4 ; MOVE.W D4,D0 ; LSR.W #3,D0 ; ADD.W D0,D4 ; LSL.W #3,D4 ;
    //   ADDQ.W #4,D4 ; LSL.W #6,D4 ; MOVE.W #$0030,D1 ; MOVE.W #$0400,D2 ;
    //   MOVE.W #$0101,D5 ; JMP rc_sprite_add_regs
    RC_LABEL(0x049CD0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(a6 + kCursorY));
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(0, 3);
    RC_CYC(VXM_T_MOVEQ); moveq(3, 52);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(3, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(3, 6);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(a6 + kCursorX));
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[4]);
    RC_CYC(vxm_t_shift(2, 3)); lsr_w(0, 3);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(4, CPU.d[0]);
    RC_CYC(vxm_t_shift(2, 3)); lsl_w(4, 3);
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(4, 4);
    RC_CYC(vxm_t_shift(2, 6)); lsl_w(4, 6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kCursorAttr);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, kCursorCode);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kCursorSize);
    RC_JMP_TAIL(rc_sprite_add_regs);
}

// For each direction newly pressed (set in D0.b, clear in D1.b), in the order up, down,
// left, right: y -= 1, y += 1, x -= 1, x += 1 on the word pair at A0 (x, then y), 16-bit
// and unbounded. Changes no register.
//   BTST #0,D0 ; BEQ.S ; BTST #0,D1 ; BNE.S ; SUBQ.W #1,2(A0) ; ... ADDQ.W #1,2(A0) ;
//   ... SUBQ.W #1,(A0) ; ... ADDQ.W #1,(A0) ; RTS
RC_ROUTINE(0x049D64, rc_cursor_move_pressed) {
    struct Step {
        uint32_t bit, offset;
        int delta;
    };
    static constexpr Step steps[4] = {{kUp, 2, -1}, {kDown, 2, 1}, {kLeft, 0, -1}, {kRight, 0, 1}};
    for (const Step& s : steps) {
        const uint32_t field = CPU.a[0] + s.offset;
        const VxmEa ea = s.offset ? EA_D16 : EA_IND;
        if (RC_BCC_FOLDED(!bit_set_branch(CPU.d[0], s.bit))) {
            continue;
        }
        if (RC_BCC_FOLDED(bit_set_branch(CPU.d[1], s.bit))) {
            continue;
        }
        RC_CYC(vxm_t_addq(ea, 2));
        if (s.delta < 0) subq_w_m(field, 1);
        else addq_w_m(field, 1);
    }
    RC_RTS();
}

// mv_region := the index of the last region whose start does not exceed mv_address
// (entry 0 for every address below entry 1's start); prints that region's name at
// 0x704120 on. The search stops only at a start above the address, so the table must
// end with one. Changes D0, D1, D2, D3, D5, A0 and A1.
//   LEA entry1(PC),A0 ; MOVEQ #1,D1 ; MOVE.L 2(A6),D0 ;
//   loop: CMP.L (A0),D0 ; BCS.S found ; LEA 14(A0),A0 ; ADDQ.W #1,D1 ; BRA.S loop ;
//   found: SUBQ.W #1,D1 ; MOVE.W D1,16(A6) ; LEA -10(A0),A1 ; LEA (CELL_NAME).L,A0 ;
//   MOVEQ #9,D5 ; MOVE.L #$C31FFFE0,D2 ;
//   name: MOVEQ #0,D3 ; MOVE.B (A1)+,D3 ; ADD.L D2,D3 ; MOVE.L D3,(A0) ;
//   LEA 256(A0),A0 ; DBRA D5,name ; RTS
RC_ROUTINE(0x049DA2, rc_mem_region_name_draw) {
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = MEM_REGION_TABLE + kRegionEntry;
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + kAddress));
    RC_LABEL(0x049DAC);
    RC_CYC(vxm_t_cmp(EA_IND, 4)); cmp_l(CPU.d[0], RL(CPU.a[0]));
    RC_BCC_FWD(vxm_cond(CC_CS), 0x049DAE, 0x049DB8);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kRegionEntry;
    RC_CYC(vxm_t_addq(EA_DN, 2)); add_w(1, 1);
    RC_BRA_BACK(0x049DB6, 0x049DAC);
    RC_LABEL(0x049DB8);
    RC_CYC(vxm_t_addq(EA_DN, 2)); sub_w(1, 1);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + kRegion, CPU.d[1]);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] = CPU.a[0] - kRegionEntry + kRegionName;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = CELL_NAME;
    RC_CYC(VXM_T_MOVEQ); moveq(5, kNameLength - 1);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, kNameTile);
    RC_LABEL(0x049DD0);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(3, 0);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1)); move_b(3, RB(rc_postinc(1, 1)));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 4)); add_l(3, CPU.d[2]);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.d[3]);
    next_cell();
    RC_DBRA(5, 0x049DDC, 0x049DD0);
    RC_RTS();
}
