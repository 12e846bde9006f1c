// The scene transition that follows large object H's wreck, ten calls, one a frame: on
// tile layers 0 and 1 a band of lines that all show layer line 390 opens from the middle of
// the 320 normal lines outward, 16 lines further on each side every call; at the eighth call
// the white fade starts; at the tenth the layers get their normal lines back, every other
// enemy task ends, part pool A is emptied, three bursts go off at H and the large explosion
// object (kind 0x8A) starts 16 pixels before it.
#include "s08_part_cells.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

// Line tables from byte 0x1000 of the layers' VRAM; entry 160's line word in each.
constexpr uint32_t kCentre0 = 0x501000 + 4 * 160 + 2, kCentre1 = 0x601000 + 4 * 160 + 2;
// Map row 24 of layer 0 (layer lines 384-399), filled from its last cell down.
constexpr uint32_t kBandRowLastCell = 0x500C7C;
constexpr uint32_t kBandRowTile = 0xC0000242;
constexpr uint32_t kLineSelect = 6;               // bit 14 of a y scroll word, in its high byte
constexpr uint32_t kScrollY0 = w_scroll_sent + 2, kScrollY1 = w_scroll_sent + 6;
constexpr uint32_t kBandStep = 16, kFadeAt = 128, kEndAt = 160;
constexpr uint32_t kFirstEnemySlot = 7, kLastEnemySlot = 54;
constexpr uint32_t kPoolACells = 80, kCellBytes = 32;
constexpr uint32_t kBurst = 0x00010030, kBurstSize = 62;
constexpr uint32_t kBlastWord = 0x3E00;           // w_blast_attr 0x3E, bursts on
constexpr uint32_t kBlastBack = 0x04000000;       // 16 pixels less x
constexpr uint32_t kBlastKind = 0x8A000000;


}  // namespace

// One call of the transition. A5 = H's task (its status word survives the task kills), A6 =
// its part 0 (the long +6 places the bursts and the explosion object).
RC_ROUTINE(0x03FA2C, rc_large_h_transition_step) {
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_transition_running));             // 03FA2C TST.W (w_transition_running).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03FA32, 0x03FA58);                            // 03FA32 BNE.S: running
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kBandRowLastCell);                       // 03FA34 LEA ($500C7C).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kBandRowTile);              // 03FA3A MOVE.L #$C0000242,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 31);                                          // 03FA40 MOVEQ #31,D2: 32 columns
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                           // 03FA42 MOVEQ #0,D3: of one cell
    RC_JSR_L(0x03FA4A, rc_tile_block_fill_128);                                 // 03FA44 JSR rc_tile_block_fill_128
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_transition_running, 1);  // 03FA4A MOVE.W #1,(w_transition_running).L
    RC_JSR_L(0x03FA58, rc_linescroll_fill_l0l1);                                // 03FA52 JSR rc_linescroll_fill_l0l1
    RC_LABEL(0x03FA58);
    // Line selection on for both layers at the vertical blank that ends this frame.
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(kScrollY0, kLineSelect);    // 03FA58 BSET #6,($1013BA).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(kScrollY1, kLineSelect);    // 03FA60 BSET #6,($1013BE).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_line_slides));        // 03FA68 MOVE.W (w_line_slides).L,D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                     // 03FA6E LSL.W #2,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kCentre0);                               // 03FA70 LEA ($501282).L,A0
    RC_JSR_L(0x03FA7C, rc_linescroll_band_set);                                 // 03FA76 JSR rc_linescroll_band_set
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kCentre1);                               // 03FA7C LEA ($601282).L,A0
    RC_JSR_L(0x03FA88, rc_linescroll_band_set);                                 // 03FA82 JSR rc_linescroll_band_set
    RC_CYC(vxm_t_addi(EA_ABSL, 2)); addi_w_m(w_line_slides, kBandStep);         // 03FA88 ADDI.W #16,(w_line_slides).L
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_line_slides));        // 03FA90 MOVE.W (w_line_slides).L,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kFadeAt);                    // 03FA96 CMPI.W #128,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03FA9A, 0x03FAAE);                            // 03FA9A BNE.S
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_fade);                             // 03FA9C CLR.W (w_fade).L
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, TRANSITION_FADE_SOURCE);                 // 03FAA2 LEA (TRANSITION_FADE_SOURCE).L,A0
    RC_JMP_TAIL(rc_fade_start_20_src);                                          // 03FAA8 JMP: over any running fade
    RC_LABEL(0x03FAAE);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kEndAt);                     // 03FAAE CMPI.W #160,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03FAB2, 0x03FB30);                            // 03FAB2 BNE.S
    // The end: normal lines again, every other enemy task ended.
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_line_slides);                      // 03FAB4 CLR.W (w_line_slides).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_transition_running);               // 03FABA CLR.W (w_transition_running).L
    RC_JSR_L(0x03FAC6, rc_linescroll_fill_l0l1);                                // 03FAC0 JSR rc_linescroll_fill_l0l1
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 2)); move_w(6, RW(CPU.a[5]));              // 03FAC6 MOVE.W (A5),D6: the caller survives
    RC_CYC(VXM_T_MOVEQ); moveq(7, kFirstEnemySlot);                             // 03FAC8 MOVEQ #7,D7
    RC_LABEL(0x03FACA);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, CPU.d[7]);                   // 03FACA MOVE.W D7,D0
    RC_JSR_L(0x03FAD2, rc_task_kill);                                           // 03FACC JSR rc_task_kill
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(7, 1);                                 // 03FAD2 ADDQ.W #1,D7
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], kLastEnemySlot);             // 03FAD4 CMPI.W #54,D7
    RC_BCC_BACK(vxm_cond(CC_LS), 0x03FAD8, 0x03FACA);                           // 03FAD8 BLS.S
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[5], CPU.d[6]);         // 03FADA MOVE.W D6,(A5)
    // Pool A emptied, but for the caller's own cells: H in pool A would otherwise lose its
    // destroyed mark, run its alive path on freed cells and never set the defeat flags.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_part_pool_a);                          // 03FADC LEA (w_part_pool_a).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, kPoolACells - 1);                             // 03FAE2 MOVEQ #79,D0
    RC_LABEL(0x03FAE4);
    RC_CYC(vxm_t_clr(EA_IND, 2));                                               // 03FAE4 CLR.W (A0)
    if (vxm_part_cell_is_callers(CPU.a[0])) tst_w(0); else clr_w_m(CPU.a[0]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + kCellBytes);                   // 03FAE6 LEA 32(A0),A0
    RC_DBRA(0, 0x03FAEA, 0x03FAE4);                                             // 03FAEA DBRA D0
    // Three bursts at H; they keep D1-D3.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 6));          // 03FAEE MOVE.L 6(A6),D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(2, kBurst);                    // 03FAF2 MOVE.L #$10030,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, kBurstSize);                                  // 03FAF8 MOVEQ #62,D3
    RC_JSR_L(0x03FB00, rc_explosion_burst);                                     // 03FAFA JSR rc_explosion_burst
    RC_JSR_L(0x03FB06, rc_explosion_burst);                                     // 03FB00 JSR rc_explosion_burst
    RC_JSR_L(0x03FB0C, rc_explosion_burst);                                     // 03FB06 JSR rc_explosion_burst
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_blast_attr, kBlastWord); // 03FB0C MOVE.W #$3E00,(w_blast_attr).L
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[1]);                   // 03FB14 MOVE.L D1,D0
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, kBlastBack);                        // 03FB16 SUBI.L #$4000000,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_spawn_params, CPU.d[0]);  // 03FB1C MOVE.L D0,(w_spawn_params).L
    RC_CYC(VXM_T_MOVEQ); moveq(0, kFirstEnemySlot);                             // 03FB22 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kBlastKind);                // 03FB24 MOVE.L #$8A000000,D3
    RC_JMP_TAIL(rc_task_start_with_block);                                      // 03FB2A JMP rc_task_start_with_block
    RC_LABEL(0x03FB30);
    RC_RTS();                                                                   // 03FB30 RTS
}
