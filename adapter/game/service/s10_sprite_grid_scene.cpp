// The sprite-grid picture scene of the attract sequence: a grid of 22 x 16 sprites over
// the whole picture steps its code from 1243 up to 1247 and vanishes, while layer 0 holds
// one background tile and a 13 x 11-cell picture on the text layer runs through the
// frames of a ROM table; after the last frame has been held the grid comes back and steps
// down to 1243. Its state is six words of the caller's task record (A5); the scene has no
// end of its own.
#include "s08_sprite_adders.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFrameOffset = 4, kGridCode = 6, kState = 8, kStartDelay = 10, kEndHold = 12;
constexpr uint32_t kFrameDelay = 14;
constexpr uint32_t kGridDown = 0, kGridOff = 1, kGridUp = 2;

constexpr uint32_t kCodeLow = 1243, kCodeHigh = 1247, kCodePast = 1248;
constexpr uint32_t kLastFrame = 154;
constexpr uint32_t kGridAttr = 0x3F30, kGridSize = 0x0101, kGridRight = 0x4E00, kGridStep = 0x400;
constexpr uint32_t kGridColumns = 22, kGridRows = 16;

constexpr uint32_t kLayer0Right = 0x50007C, kLayer0Tile = 0x89000242;
constexpr uint32_t kPictureCell = 0x700A70;   // rows 10-20, columns 28 down to 16, through the mirror
constexpr uint32_t kPictureColumns = 13, kPictureRows = 11;
constexpr uint32_t kBlankFrame = 0x3F71, kBlankTile = 0x89000000, kPictureAttr = 0x9D000000;
constexpr uint32_t kFrameParity = w_frame_count + 1;   // bit 0: odd pass

inline uint32_t scene(uint32_t offset) { return CPU.a[5] + offset; }

// BTST #0,(w_frame_count+1).L: Z = an even pass.
inline void test_frame_parity() {
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(kFrameParity), 0);
}
// The grid's start registers: D3 = x of the right column, D4 = y 0, D2 = the code,
// D1 = attribute, D5 = size, D7 = columns - 1.
inline void grid_registers() {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kGridRight);
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(scene(kGridCode)));
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kGridAttr);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kGridSize);
    RC_CYC(VXM_T_MOVEQ); moveq(7, kGridColumns - 1);
}

}  // namespace

// Sets the scene's words and loads its palette: the jump into the palette load leaves
// D0, A0 and A1 as that routine does, and its return ends this one.
RC_ROUTINE(0x04BF7E, rc_sprite_grid_scene_init) {
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(scene(kFrameOffset));   // 04BF7E CLR.W 4(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(scene(kGridCode), kCodeLow);  // 04BF82 MOVE.W #1243,6(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(scene(kState), kGridUp);  // 04BF88 MOVE.W #2,8(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(scene(kStartDelay), 34);  // 04BF8E MOVE.W #34,10(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(scene(kEndHold), 64);  // 04BF94 MOVE.W #64,12(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(scene(kFrameDelay), 40);  // 04BF9A MOVE.W #40,14(A5)
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = SCENE_PALETTE;         // 04BFA0 LEA (SCENE_PALETTE).L,A0
    RC_JMP_TAIL_BACK(0x04BFA6, 0x049034, rc_palette_load);        // 04BFA6 JMP rc_palette_load
}

// One frame of the scene; every register kept.
RC_ROUTINE(0x04BFAC, rc_sprite_grid_scene_draw) {
    RC_MOVEM_PUSH_L(0x7FFF);                                      // 04BFAC MOVEM.L D0-D7/A0-A6,-(A7)

    // Grid up: drawn, and after the start delay its code steps on even passes until it
    // would reach 1248, where the grid goes off at 1247.
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(scene(kState)), kGridUp);  // 04BFB0 CMPI.W #2,8(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04BFB6, 0x04C00E);              // 04BFB6 BNE.S
    grid_registers();                                             // 4BFB8-4BFCA
    RC_LABEL(0x04BFCC);
    RC_CYC(VXM_T_MOVEQ); moveq(6, kGridRows - 1);                 // 04BFCC MOVEQ #15,D6
    RC_LABEL(0x04BFCE);
    vxm_add_regs_column_in_one_step<0x04BFCE, 0x04BFD8>(6, kGridStep);
    RC_JSR_L(0x04BFD4, rc_sprite_add_regs);                       // 04BFCE JSR rc_sprite_add_regs
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, kGridStep);           // 04BFD4 ADDI.W #$400,D4
    RC_DBRA(6, 0x04BFD8, 0x04BFCE);                               // 04BFD8 DBRA D6
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, kGridStep);           // 04BFDC SUBI.W #$400,D3
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(4);                        // 04BFE0 CLR.W D4
    RC_DBRA(7, 0x04BFE2, 0x04BFCC);                               // 04BFE2 DBRA D7
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(scene(kStartDelay)));  // 04BFE6 TST.W 10(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04BFEA, 0x04C00E);              // 04BFEA BNE.S
    test_frame_parity();                                          // 04BFEC BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04BFF4, 0x04C00E);              // 04BFF4 BNE.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(scene(kGridCode), 1);  // 04BFF6 ADDQ.W #1,6(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(scene(kGridCode)), kCodePast);  // 04BFFA CMPI.W #1248,6(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04C000, 0x04C00E);              // 04C000 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(scene(kState), kGridOff);  // 04C002 MOVE.W #1,8(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(scene(kGridCode), kCodeHigh);  // 04C008 MOVE.W #1247,6(A5)

    // Grid down: drawn, its code stepping down on even passes to 1243.
    RC_LABEL(0x04C00E);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(scene(kState)));       // 04C00E TST.W 8(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04C012, 0x04C058);              // 04C012 BNE.S
    grid_registers();                                             // 4C014-4C026
    RC_LABEL(0x04C028);
    RC_CYC(VXM_T_MOVEQ); moveq(6, kGridRows - 1);                 // 04C028 MOVEQ #15,D6
    RC_LABEL(0x04C02A);
    vxm_add_regs_column_in_one_step<0x04C02A, 0x04C034>(6, kGridStep);
    RC_JSR_L(0x04C030, rc_sprite_add_regs);                       // 04C02A JSR rc_sprite_add_regs
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, kGridStep);           // 04C030 ADDI.W #$400,D4
    RC_DBRA(6, 0x04C034, 0x04C02A);                               // 04C034 DBRA D6
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, kGridStep);           // 04C038 SUBI.W #$400,D3
    RC_CYC(vxm_t_clr(EA_DN, 2)); clr_w(4);                        // 04C03C CLR.W D4
    RC_DBRA(7, 0x04C03E, 0x04C028);                               // 04C03E DBRA D7
    test_frame_parity();                                          // 04C042 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04C04A, 0x04C058);              // 04C04A BNE.S
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(scene(kGridCode)), kCodeLow);  // 04C04C CMPI.W #1243,6(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04C052, 0x04C058);              // 04C052 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(scene(kGridCode), 1);  // 04C054 SUBQ.W #1,6(A5)

    // Nothing more until the start delay has run out.
    RC_LABEL(0x04C058);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(scene(kStartDelay)));  // 04C058 TST.W 10(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04C05C, 0x04C066);              // 04C05C BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(scene(kStartDelay), 1);  // 04C05E SUBQ.W #1,10(A5)
    RC_BRA_FWD(0x04C062, 0x04C0EE);                               // 04C062 BRA.W

    // Layer 0: all 32 x 32 cells one tile.
    RC_LABEL(0x04C066);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = kLayer0Right;          // 04C066 LEA ($50007C).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kLayer0Tile);  // 04C06C MOVE.L #$89000242,D0
    RC_CYC(VXM_T_MOVEQ); moveq(7, 31);                            // 04C072 MOVEQ #31,D7
    RC_CYC(VXM_T_MOVEQ); moveq(6, 31);                            // 04C074 MOVEQ #31,D6
    RC_JSR_L(0x04C07C, rc_tile_block_fill_128_saved);             // 04C076 JSR

    // The picture block of the current frame: consecutive codes from the table word, or
    // the blank tile for the table's blank word.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(scene(kFrameOffset)));   // 04C07C MOVE.W 4(A5),D1
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[1] = SCENE_FRAME_TABLE;    // 04C080 LEA SCENE_FRAME_TABLE(PC),A1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kPictureAttr);  // 04C084 MOVE.L #$9D000000,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));                         // 04C08A MOVE.W 0(A1,D1.W),D0
    move_w(0, RW(CPU.a[1] + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = kPictureCell;          // 04C08E LEA ($700A70).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(7, kPictureColumns - 1);           // 04C094 MOVEQ #12,D7
    RC_CYC(VXM_T_MOVEQ); moveq(6, kPictureRows - 1);              // 04C096 MOVEQ #10,D6
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kBlankFrame);   // 04C098 CMPI.W #$3F71,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04C09C, 0x04C0AC);              // 04C09C BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kBlankTile);  // 04C09E MOVE.L #$89000000,D0
    RC_JSR_L(0x04C0AA, rc_cell_block_fill_b);                     // 04C0A4 JSR rc_cell_block_fill_b
    RC_BRA_FWD(0x04C0AA, 0x04C0B2);                               // 04C0AA BRA.S
    RC_LABEL(0x04C0AC);
    RC_JSR_L(0x04C0B2, rc_cell_block_fill_a);                     // 04C0AC JSR rc_cell_block_fill_a

    // The last frame is held, then the grid comes down; before it, after the frame
    // delay, the picture advances on even passes while the grid is off.
    RC_LABEL(0x04C0B2);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(scene(kFrameOffset)), kLastFrame);  // 04C0B2 CMPI.W #$9A,4(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04C0B8, 0x04C0CC);              // 04C0B8 BNE.S
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(scene(kEndHold)));     // 04C0BA TST.W 12(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04C0BE, 0x04C0EE);              // 04C0BE BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(scene(kEndHold), 1);  // 04C0C0 SUBQ.W #1,12(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04C0C4, 0x04C0EE);              // 04C0C4 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(scene(kState));         // 04C0C6 CLR.W 8(A5): grid down
    RC_BRA_FWD(0x04C0CA, 0x04C0EE);                               // 04C0CA BRA.S
    RC_LABEL(0x04C0CC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(scene(kFrameDelay)));  // 04C0CC TST.W 14(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04C0D0, 0x04C0D8);              // 04C0D0 BEQ.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(scene(kFrameDelay), 1);  // 04C0D2 SUBQ.W #1,14(A5)
    RC_BRA_FWD(0x04C0D6, 0x04C0EE);                               // 04C0D6 BRA.S
    RC_LABEL(0x04C0D8);
    test_frame_parity();                                          // 04C0D8 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04C0E0, 0x04C0EE);              // 04C0E0 BNE.S
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(scene(kState)), kGridOff);  // 04C0E2 CMPI.W #1,8(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04C0E8, 0x04C0EE);              // 04C0E8 BNE.S
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(scene(kFrameOffset), 2);  // 04C0EA ADDQ.W #2,4(A5)

    RC_LABEL(0x04C0EE);
    RC_MOVEM_POP_L(0x7FFF);                                       // 04C0EE MOVEM.L (A7)+,D0-D7/A0-A6
    RC_RTS();                                                     // 04C0F2 RTS
}
