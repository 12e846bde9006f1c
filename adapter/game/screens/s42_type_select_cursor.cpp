// The per-player type selection of a player start in the flow states 6 to 8: three items
// (the variants), a cursor moved left and right among them, an option chosen with up and
// down, closed by button 1 or 3 or after 600 frames. Each player has a 128-byte block of
// four sprite records (R0-R2 the items, R3 the cursor) and two ROM tables in front of his
// handler: four position longs (x, y in 1/64 pixel) and four attribute words.
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Block offsets: R1 +16/+18/+20 hold the variant, the countdown and the option; R3's y is
// the cursor position.
constexpr uint32_t kVariant = 48, kCountdown = 50, kOption = 52;
constexpr uint32_t kCursorAttr = 98, kCursorCode = 100, kCursorX = 102, kCursorY = 104, kCursorSize = 106;

struct SelectPlayer {
    uint32_t entry;                  // the handler's entry; the offsets below count from it
    uint32_t block;
    uint32_t positions, attributes;  // the ROM tables in front of the handler
    VxmRoutineFn input_read;
    uint32_t pressed_byte, held_word;
    uint32_t lower, upper;           // the cursor's bounds
    uint32_t variant_word, option_word;
};

const SelectPlayer kPlayer1 = {0x04853A, w_type_sequence, 0x048522, 0x048532, rc_input_read_p1,
                               w_p1_controls + 1, w_input0, 0x0400, 0x1400, w_p1_type, w_p1_type_option};
const SelectPlayer kPlayer2 = {0x04867E, w_type_sequence + 128, 0x048666, 0x048676, rc_input_read_p2,
                               w_p2_controls + 1, w_input1, 0x2400, 0x3400, w_p2_type, w_p2_type_option};

// Every sprite of the selection goes through the register form of the sprite list.
#define SELECT_SPRITE(ret) RC_JSR_L((ret), rc_sprite_add_regs)

// Items 2 to 5 of the drawing (highlight, its extra layer for variant 1, the side marker,
// the cursor), entered by a jump from both handlers with A0 = the player's position
// table, A2 = his attribute table and A6 = his block; its RTS returns to the handler's
// caller with the carry set and D0 = 0x0000FFFF.
//   MOVE.W 48(A6),D0 ; ADD.W D0,D0 ; MOVE.W 0(A2,D0.W),D1 ; ADD.W D0,D0 ;
//   MOVE.W 0(A0,D0.W),D3 ; MOVE.W 2(A0,D0.W),D4 ; SUBI.W #$200,D3 ; SUBI.W #$200,D4 ;
//   MOVE.W 48(A6),D2 ; MULU #20,D2 ; ADDI.W #$1000,D2 ; MOVE.W #$202,D5 ; JSR sprite ;
//   CMPI.W #1,48(A6) ; BNE.S marker ; MOVE.W #$1630,D1 ; MOVE.W #$7767,D2 ; JSR sprite ;
//   marker: MOVE.W #$30,D1 ; BTST #2,(w_frame_count+1).L ; BEQ.S +4 ; MOVE.W #$230,D1 ;
//   MOVE.W #$17,D2 ; MOVE.W 102(A6),D3 ; TST.W 52(A6) ; BNE.S left ; ADDI.W #$800,D3 ;
//   BRA.S y ; left: SUBI.W #$200,D3 ; y: MOVE.W 104(A6),D4 ; SUBI.W #$200,D4 ;
//   MOVE.W #$101,D5 ; MOVEQ #3,D7 ; loop: JSR sprite ; ADDI.W #$200,D4 ; DBRA D7,loop ;
//   MOVEM.W 98(A6),D1-D5 ; SUBI.W #$200,D4 ; JSR sprite ; MOVEQ #0,D0 ; SUBQ.W #1,D0 ; RTS
void select_draw_tail(RC_TAIL_SCOPE) {
    const uint32_t b = CPU.a[6];
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(b + kVariant));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(1, RW(CPU.a[2] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(3, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(4, RW(CPU.a[0] + rc_sx_w(CPU.d[0]) + 2));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x0200);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0200);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(b + kVariant));
    RC_CYC(vxm_t_mulu(20, EA_IMM)); mulu(2, 20);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(2, 0x1000);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0202);
    SELECT_SPRITE(0x0487D2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(b + kVariant), 1);
    RC_BCC_FWD(!CPU.flag_z, 0x0487D8, 0x0487E8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x1630);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x7767);
    SELECT_SPRITE(0x0487E8);
    RC_LABEL(0x0487E8);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0030);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 2);
    RC_BCC_FWD(CPU.flag_z, 0x0487F4, 0x0487FA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0230);
    RC_LABEL(0x0487FA);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(2, 0x0017);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(b + kCursorX));
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(b + kOption));
    RC_BCC_FWD(!CPU.flag_z, 0x048806, 0x04880E);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0x0800);
    RC_BRA_FWD(0x04880C, 0x048812);
    RC_LABEL(0x04880E);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x0200);
    RC_LABEL(0x048812);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(b + kCursorY));
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0200);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0101);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x048820);
    SELECT_SPRITE(0x048826);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0x0200);
    RC_DBRA(7, 0x04882A, 0x048820);
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 5)); vxm_movem_load(0x003E, b + kCursorAttr, 2);
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0200);
    SELECT_SPRITE(0x04883E);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 1);   // SUBQ.W #1,D0: 0x0000FFFF, carry set
    RC_RTS();
}

// One call of a player's handler; the addresses in its comments and labels are offsets
// from the handler's entry (both handlers are laid out alike). A5 = the caller's task
// record.
//   +000 LEA (block).L,A6 ; BTST #7,(A6) ; BNE.S +050 ; LEA positions(PC),A0 ;
//        LEA attributes(PC),A2 ; MOVE.L #$80000030,D4 ; MOVE.W #$C7F1,D5 ; BSR.W rc_type_select_fill_records ;
//   +022 MOVE.W #$426C,100(A6) ; MOVE.W #$302,106(A6) ; MOVE.W (variant).L,D0 ;
//        MOVE.W D0,48(A6) ; ADD.W D0,D0 ; ADD.W D0,D0 ; MOVE.W 2(A0,D0.W),104(A6) ;
//        MOVE.W #600,50(A6) ; MOVE.W (option).L,52(A6) ;
//   +050 JSR input ; SUBQ.W #1,50(A6) ; BEQ.W +0F4 ; MOVE.W (held).L,D0 ; ANDI.W #$50,D0 ;
//        BNE.W +0F4 ; MOVE.B (pressed).L,D0 ;
//   +072 BTST #3,D0 ; BEQ.S +08C ; CMPI.W #upper,104(A6) ; BEQ.S +08C ;
//        ADDI.W #$800,104(A6) ; ADDQ.W #1,48(A6) ; BRA.S +0A4 ;
//   +08C BTST #2,D0 ; BEQ.S +0A4 ; CMPI.W #lower,104(A6) ; BEQ.S +0A4 ;
//        SUBI.W #$800,104(A6) ; SUBQ.W #1,48(A6) ;
//   +0A4 BTST #0,D0 ; BEQ.S +0B0 ; CLR.W 52(A6) ; BRA.S +0BC ;
//   +0B0 BTST #1,D0 ; BEQ.S +0C4 ; MOVE.W #1,52(A6) ; +0BC MOVEQ #4,D0 ; JSR sound ;
//   +0C4 MOVEM.W 2(A6),D1-D5 ; JSR sprite ; MOVEM.W 34(A6),D1-D5 ; JSR sprite ;
//        MOVEM.W 66(A6),D1-D5 ; JSR sprite ; LEA positions(PC),A0 ; LEA attributes(PC),A2 ;
//        BRA.W 0x0487A0 ;
//   +0F4 MOVEQ #8,D0 ; JSR sound ; MOVE.W 48(A6),(variant).L ; MOVE.W 52(A6),(option).L ;
//        CLR.W (A6) ; CLR.W 32(A6) ; CLR.W 64(A6) ; CLR.W 96(A6) ; CLR.B 8(A5) ;
//        MOVEQ #0,D0 ; RTS
void select_step(RC_TAIL_SCOPE, const SelectPlayer& p) {
    uint32_t b;
    uint32_t d0;
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[6] = p.block;
    b = CPU.a[6];
    RC_CYC(vxm_t_btst_mem(EA_IND, true)); btst_b(RB(b), 7);
    RC_BCC_FWD(!CPU.flag_z, 0x00A, 0x050);
    // Set-up: the four records from the tables, then the cursor's own code and size, and
    // the variant, countdown and option words.
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = p.positions;
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[2] = p.attributes;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(4, 0x80000030);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0xC7F1);
    RC_BSR(p.entry + 0x022, rc_type_select_fill_records);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(b + kCursorCode, 0x426C);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(b + kCursorSize, 0x0302);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(p.variant_word));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(b + kVariant, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);
    // The variant is not bounded here: a word outside 0-2 indexes past the table.
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); d0 = RW(CPU.a[0] + rc_sx_w(CPU.d[0]) + 2);
    move_w_m(b + kCursorY, d0);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(b + kCountdown, 600);
    RC_CYC(vxm_t_move(EA_ABSL, EA_D16, 2)); d0 = RW(p.option_word);
    move_w_m(b + kOption, d0);
    RC_LABEL(0x050);
    RC_JSR_L(p.entry + 0x056, p.input_read);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(b + kCountdown, 1);
    RC_BCCW_FWD(CPU.flag_z, 0x05A, 0x0F4);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(p.held_word));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x0050);   // button 1 or 3 held
    RC_BCCW_FWD(!CPU.flag_z, 0x068, 0x0F4);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 1)); move_b(0, RB(p.pressed_byte));
    // Right, unless the cursor stands at the upper bound; a right press there falls
    // through to the left test.
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 3);
    RC_BCC_FWD(CPU.flag_z, 0x076, 0x08C);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(b + kCursorY), p.upper);
    RC_BCC_FWD(CPU.flag_z, 0x07E, 0x08C);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(b + kCursorY, 0x0800);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(b + kVariant, 1);
    RC_BRA_FWD(0x08A, 0x0A4);
    RC_LABEL(0x08C);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 2);
    RC_BCC_FWD(CPU.flag_z, 0x090, 0x0A4);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(b + kCursorY), p.lower);
    RC_BCC_FWD(CPU.flag_z, 0x098, 0x0A4);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(b + kCursorY, 0x0800);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(b + kVariant, 1);
    // Up and down choose the option; either plays the move sound, even when the option
    // stays.
    RC_LABEL(0x0A4);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 0);
    RC_BCC_FWD(CPU.flag_z, 0x0A8, 0x0B0);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(b + kOption);
    RC_BRA_FWD(0x0AE, 0x0BC);
    RC_LABEL(0x0B0);
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[0], 1);
    RC_BCC_FWD(CPU.flag_z, 0x0B4, 0x0C4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(b + kOption, 1);
    RC_LABEL(0x0BC);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);
    RC_JSR_L(p.entry + 0x0C4, rc_sound_script_start);
    // The three items as stored, then the shared rest of the drawing.
    RC_LABEL(0x0C4);
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 5)); vxm_movem_load(0x003E, b + 2, 2);
    SELECT_SPRITE(p.entry + 0x0D0);
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 5)); vxm_movem_load(0x003E, b + 34, 2);
    SELECT_SPRITE(p.entry + 0x0DC);
    RC_CYC(vxm_t_movem_to_reg(EA_D16, 2, 5)); vxm_movem_load(0x003E, b + 66, 2);
    SELECT_SPRITE(p.entry + 0x0E8);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = p.positions;
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[2] = p.attributes;
    RC_BRA_FOLDED();                 // BRA.W 0x0487A0
    RC_TAIL_CALL(select_draw_tail);
    // Close: the confirmation sound, the choice stored, the records released.
    RC_LABEL(0x0F4);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 8);
    RC_JSR_L(p.entry + 0x0FC, rc_sound_script_start);
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 2)); d0 = RW(b + kVariant);
    move_w_m(p.variant_word, d0);
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 2)); d0 = RW(b + kOption);
    move_w_m(p.option_word, d0);
    RC_CYC(vxm_t_clr(EA_IND, 2)); clr_w_m_nf(b);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m_nf(b + 32);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m_nf(b + 64);
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(b + 96);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + 8);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                    // zero set, carry clear
    RC_RTS();
}

}  // namespace

// Fills the four sprite records from A6 (32 bytes apart): status and attribute from D4,
// code D5.w + i, size 0x0101, display offsets 0xFE00FE00, then attribute word i of the
// table A2 and position long i of the table A0. The tables are indexed, so A0 and A2
// come back as they were; A1, D3, D5-D7 change.
//   MOVEA.L A6,A1 ; MOVEQ #0,D6 ; MOVEQ #3,D7 ;
//   loop: MOVE.L D4,(A1) ; MOVE.W D5,4(A1) ; MOVE.W #$101,10(A1) ;
//   MOVE.L #$FE00FE00,12(A1) ; MOVE.W 0(A2,D6.W),2(A1) ; MOVE.W D6,D3 ; ADD.W D3,D3 ;
//   MOVE.L 0(A0,D3.W),6(A1) ; ADDQ.W #1,D5 ; ADDQ.W #2,D6 ; LEA 32(A1),A1 ;
//   DBRA D7,loop ; RTS
RC_ROUTINE(0x0488C2, rc_type_select_fill_records) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); CPU.a[1] = CPU.a[6];
    RC_CYC(VXM_T_MOVEQ); moveq(6, 0);
    RC_CYC(VXM_T_MOVEQ); moveq(7, 3);
    RC_LABEL(0x0488C8);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); move_l_m(CPU.a[1], CPU.d[4]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[1] + 4, CPU.d[5]);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[1] + 10, 0x0101);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[1] + 12, 0xFE00FE00);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); v = RW(CPU.a[2] + rc_sx_w(CPU.d[6]));
    move_w_m(CPU.a[1] + 2, v);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(3, CPU.d[6]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[3]);
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 4)); v = RL(CPU.a[0] + rc_sx_w(CPU.d[3]));
    move_l_m(CPU.a[1] + 6, v);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(5, 1);
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(6, 2);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[1] += 32;
    RC_DBRA(7, 0x0488F4, 0x0488C8);
    RC_RTS();
}

// Player 1's selection: block 0x10BDF6, w_input0, the cursor between 0x0400 and 0x1400.
RC_ROUTINE(0x04853A, rc_p1_type_select) { RC_TAIL_CALL(select_step, kPlayer1); }

// Player 2's: block 0x10BE76, w_input1, the cursor between 0x2400 and 0x3400.
RC_ROUTINE(0x04867E, rc_p2_type_select) { RC_TAIL_CALL(select_step, kPlayer2); }
