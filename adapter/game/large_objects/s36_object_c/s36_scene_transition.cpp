// The scene transition that ends large object C's fight, ten calls, one a frame: on tile
// layers 0 and 1 a band of lines that all show layer line 390 opens from the middle of the
// 320 normal lines outward, 16 lines further on each side every call; at the eighth call
// the white fade starts; at the tenth the layers get their normal lines back, every other
// enemy task ends, part pool A is emptied and the large explosion object (kind 0x8A) starts
// 16 pixels before the caller. The two line-table routines beside it also serve the large
// object of subsystem 40.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

// Line tables: 4-byte entries (x offset word, layer line word) from byte 0x1000 of the
// layers' VRAM; entry 160 is the middle of the 320 normal lines.
constexpr uint32_t kLines0 = 0x501000, kLines1 = 0x601000;
constexpr uint32_t kCentre0 = kLines0 + 4 * 160 + 2, kCentre1 = kLines1 + 4 * 160 + 2;
constexpr uint32_t kNormalLines = 320;
constexpr uint32_t kBandLine = 0x0186;            // layer line 390, inside map row 24
constexpr uint32_t kBandHalf = 32;
// Map row 24 of layer 0 (layer lines 384-399), filled from its last cell down.
constexpr uint32_t kBandRowLastCell = 0x500C7C;
constexpr uint32_t kBandRowTile = 0xC0000242;
constexpr uint32_t kLineSelect = 6;               // bit 14 of a y scroll word, in its high byte
constexpr uint32_t kScrollY0 = w_scroll_sent + 2, kScrollY1 = w_scroll_sent + 6;
constexpr uint32_t kBandStep = 16, kFadeAt = 128, kEndAt = 160;
constexpr uint32_t kFirstEnemySlot = 7, kLastEnemySlot = 54;
constexpr uint32_t kPoolACells = 80, kCellBytes = 32;
constexpr uint32_t kBlastWord = 0x2200;           // w_blast_attr 0x22, bursts on
constexpr uint32_t kBlastBack = 0x04000000;       // 16 pixels less x
constexpr uint32_t kBlastKind = 0x8A000000;
constexpr uint32_t kSavedRegs = 0x0402;           // D1/A2


}  // namespace

// One band of 32 lines on either side of the centre entry: word 0x0186 at A0 + D0 + 4k and
// at A0 - D0 - 4k, k = 0..31 (D0.w a signed byte distance, the sums 32-bit). D0 comes back
// as it was, negated twice; every other register is kept.
RC_ROUTINE(0x03397C, rc_linescroll_band_set) {
    RC_MOVEM_PUSH_L(kSavedRegs);                                                 // 03397C MOVEM.L D1/A2,-(A7)
    RC_CYC(vxm_t_lea(EA_D8X)); lea(2, CPU.a[0] + rc_sx_w(CPU.d[0]));            // 033980 LEA 0(A0,D0.W),A2
    RC_CYC(VXM_T_MOVEQ); moveq(1, kBandHalf - 1);                               // 033984 MOVEQ #31,D1
    RC_LABEL(0x033986);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[2], kBandLine);       // 033986 MOVE.W #$186,(A2)
    RC_CYC(vxm_t_addq(EA_AN, 4)); addq_a(2, 4);                                 // 03398A ADDQ.L #4,A2
    RC_DBRA(1, 0x03398C, 0x033986);                                             // 03398C DBRA D1
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);                                      // 033990 NEG.W D0
    RC_CYC(vxm_t_lea(EA_D8X)); lea(2, CPU.a[0] + rc_sx_w(CPU.d[0]));            // 033992 LEA 0(A0,D0.W),A2
    RC_CYC(VXM_T_MOVEQ); moveq(1, kBandHalf - 1);                               // 033996 MOVEQ #31,D1
    RC_LABEL(0x033998);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[2], kBandLine);       // 033998 MOVE.W #$186,(A2)
    RC_CYC(vxm_t_addq(EA_AN, 4)); subq_a(2, 4);                                 // 03399C SUBQ.L #4,A2
    RC_DBRA(1, 0x03399E, 0x033998);                                             // 03399E DBRA D1
    RC_CYC(vxm_t_clr(EA_DN, 2)); neg_w(0);                                      // 0339A2 NEG.W D0
    RC_MOVEM_POP_L(kSavedRegs);                                                 // 0339A4 MOVEM.L (A7)+,D1/A2
    RC_RTS();                                                                   // 0339A8 RTS
}

// One call of the transition. A5 = the caller's task, A6 = its record (the long +6 places
// the explosion object), D2 = the new task's long +8 at the tenth call.
RC_ROUTINE(0x033B02, rc_scene_transition_step) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_transition_running));             // 033B02 TST.W (w_transition_running).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033B08, 0x033B2C);                            // 033B08 BNE.S: running
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kBandRowLastCell);                       // 033B0A LEA ($500C7C).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kBandRowTile);              // 033B10 MOVE.L #$C0000242,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0x1F);                                        // 033B16 MOVEQ #$1F,D2: 32 columns
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                           // 033B18 MOVEQ #0,D3: of one cell
    RC_JSR_L(0x033B20, rc_tile_block_fill_128);                                 // 033B1A JSR rc_tile_block_fill_128
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_transition_running, 1);  // 033B20 MOVE.W #1,(w_transition_running).L
    RC_BSR(0x033B2C, rc_linescroll_fill_l0l1);                                  // 033B28 BSR.W rc_linescroll_fill_l0l1
    RC_LABEL(0x033B2C);
    // Line selection on for both layers at the vertical blank that ends this frame.
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(kScrollY0, kLineSelect);    // 033B2C BSET #6,($1013BA).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(kScrollY1, kLineSelect);    // 033B34 BSET #6,($1013BE).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_line_slides));        // 033B3C MOVE.W (w_line_slides).L,D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                     // 033B42 LSL.W #2,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kCentre0);                               // 033B44 LEA ($501282).L,A0
    RC_BSR(0x033B4E, rc_linescroll_band_set);                                   // 033B4A BSR.W rc_linescroll_band_set
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kCentre1);                               // 033B4E LEA ($601282).L,A0
    RC_BSR(0x033B58, rc_linescroll_band_set);                                   // 033B54 BSR.W rc_linescroll_band_set
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(w_line_slides, kBandStep);         // 033B58 ADDI.W #16,(w_line_slides).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_line_slides));        // 033B60 MOVE.W (w_line_slides).L,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kFadeAt);                    // 033B66 CMPI.W #128,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033B6A, 0x033B78);                            // 033B6A BNE.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TRANSITION_FADE_SOURCE);                 // 033B6C LEA (TRANSITION_FADE_SOURCE).L,A0
    RC_JMP_TAIL(rc_fade_start_20_src);                                          // 033B72 JMP: over any running fade
    RC_LABEL(0x033B78);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kEndAt);                     // 033B78 CMPI.W #160,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x033B7C, 0x033BDC);                            // 033B7C BNE.S
    // The end: normal lines again, every other enemy task ended.
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_line_slides);                      // 033B7E CLR.W (w_line_slides).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_transition_running);               // 033B84 CLR.W (w_transition_running).L
    RC_BSR(0x033B8C, rc_linescroll_fill_l0l1);                                  // 033B8A BSR.S rc_linescroll_fill_l0l1
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(6, RW(CPU.a[5]));              // 033B8C MOVE.W (A5),D6: the caller survives
    RC_CYC(VXM_T_MOVEQ); moveq(7, kFirstEnemySlot);                             // 033B8E MOVEQ #7,D7
    RC_LABEL(0x033B90);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[7]);                   // 033B90 MOVE.W D7,D0
    RC_JSR_L(0x033B98, rc_task_kill);                                           // 033B92 JSR rc_task_kill
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(7, 1);                                 // 033B98 ADDQ.W #1,D7
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], kLastEnemySlot);             // 033B9A CMPI.W #54,D7
    RC_BCC_BACK(vxm_cond(CC_LS), 0x033B9E, 0x033B90);                           // 033B9E BLS.S
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[5], CPU.d[6]);         // 033BA0 MOVE.W D6,(A5)
    // Pool A emptied, but for the caller's own cells: it runs on until it ends itself, and
    // a cell freed under it could be taken by the explosion object started below.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_part_pool_a);                          // 033BA2 LEA (w_part_pool_a).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPoolACells - 1);                             // 033BA8 MOVEQ #79,D0
    RC_LABEL(0x033BAA);
    RC_CYC(vxm_t_clr(EA_IND, 2));                                               // 033BAA CLR.W (A0)
    if (vxm_part_cell_is_callers(CPU.a[0])) tst_w(0); else clr_w_m(CPU.a[0]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kCellBytes);                   // 033BAC LEA 32(A0),A0
    RC_DBRA(0, 0x033BB0, 0x033BAA);                                             // 033BB0 DBRA D0
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_blast_attr, kBlastWord); // 033BB4 MOVE.W #$2200,(w_blast_attr).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + 6));          // 033BBC MOVE.L 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, kBlastBack);                        // 033BC0 SUBI.L #$4000000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_spawn_params, CPU.d[0]);  // 033BC6 MOVE.L D0,(w_spawn_params).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFirstEnemySlot);                             // 033BCC MOVEQ #7,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                           // 033BCE MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBlastKind);                // 033BD0 MOVE.L #$8A000000,D3
    RC_JMP_TAIL(rc_task_start_with_block);                                      // 033BD6 JMP rc_task_start_with_block
    RC_LABEL(0x033BDC);
    RC_RTS();                                                                   // 033BDC RTS
}

// The normal lines in entries 0-319 of both tables: (0xFFFF, n - 1), or with the screen
// flipped (0, n + 1). Leaves D0.w = 0x013F or 0x0141 and D1.w = 0xFFFF.
RC_ROUTINE(0x033BEC, rc_linescroll_fill_l0l1) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, -1);                                          // 033BEC MOVEQ #-1,D0
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_flip_flag));                      // 033BEE TST.B (w_flip_flag).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x033BF4, 0x033BF8);                            // 033BF4 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                                           // 033BF6 MOVEQ #1,D0
    RC_LABEL(0x033BF8);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kLines0);                                // 033BF8 LEA ($501000).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, kLines1);                                // 033BFE LEA ($601000).L,A1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kNormalLines - 1);          // 033C04 MOVE.W #319,D1
    RC_LABEL(0x033C08);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[0]);   // 033C08 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(1, 4), CPU.d[0]);   // 033C0A MOVE.L D0,(A1)+
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                 // 033C0C ADDQ.W #1,D0
    RC_DBRA(1, 0x033C0E, 0x033C08);                                             // 033C0E DBRA D1
    RC_RTS();                                                                   // 033C12 RTS
}
