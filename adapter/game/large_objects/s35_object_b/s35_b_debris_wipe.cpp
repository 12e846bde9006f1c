// Two helpers of large object B's destruction: the debris start, which fills
// w_spawn_params from an 18-byte ROM entry at one of B's parts and starts a kind-0x4B task
// of the slot group from slot 7, and one step of the curtain wipe, which fills two strips
// of the text layer's lower half (rows 32-61) and moves them two columns outwards a frame.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPos = 6;                   // PartRecord long: x word, y word
constexpr uint32_t kDebrisGroup = 7;           // first slot of the debris tasks' group
constexpr uint32_t kDebrisBlock = 0x4B000000;  // kind 0x4B, obj_flags 0; the entry's last word added

// Part 0 of B: destruction flags (byte 610 bits 8-15, byte 611 bits 0-7), wipe offset in
// bytes, wipe-started mark.
constexpr uint32_t kFlagsHi = 610, kFlagsLo = 611, kWipeOffset = 636, kWipeStarted = 638;
constexpr uint32_t kWipeBit = 0;               // flag 0x0100
constexpr uint32_t kCountdownBit = 1;          // flag 0x0200
constexpr uint32_t kBigBurstBit = 7;           // flag 0x0080

// The text layer's cell of row 32, column 20; the strips' tile long.
constexpr uint32_t kWipeCentre = 0x704050 + 0x2000;
constexpr uint32_t kWipeTile = 0xC0000009;
constexpr uint32_t kStripColumns = 1, kStripRows = 29;   // 2 columns of 30 cells, less one each
constexpr uint32_t kWipeStep = 8, kWipeEnd = 80;

// Layer 2's y word of w_scroll_frac, as rc_scroll_offset_add takes it in D1; the move down
// to rows 32-63 and the move back, 256 pixels each.
constexpr uint32_t kLayer2Y = 10;
constexpr uint32_t kShowLowerHalf = 0xC000, kShowUpperHalf = 0x4000;

}  // namespace

// A2 = the debris entry (left 18 bytes on), A3 = the anchor part, D0.b = the direction
// offset, D1 = the velocity long, D2 for the task start. Bytes +26..+39 of w_spawn_params
// keep what the last writer left. Its return is the task start's, carry included.
RC_ROUTINE(0x0311DC, rc_large_b_debris_start) {
    uint32_t v;
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                             // 0311DC LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                      // 0311E2 MOVE.L 6(A3),(A0)+
    v = RL(CPU.a[3] + kPos); move_l_m(rc_postinc(0, 4), v);
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                    // 0311E6 CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]); // 0311E8 MOVE.L D1,(A0)+
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 1));                                  // 0311EA MOVE.B (A2)+,(A0)+
    v = RB(rc_postinc(2, 1)); move_b_m(rc_postinc(0, 1), v);
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 1)); add_b(0, RB(rc_postinc(2, 1)));       // 0311EC ADD.B (A2)+,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), CPU.d[0]); // 0311EE MOVE.B D0,(A0)+
    for (int i = 0; i < 4; ++i) {                                                   // 311F0-311F6 MOVE.B (A2)+,(A0)+ x 4
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 1));
        v = RB(rc_postinc(2, 1)); move_b_m(rc_postinc(0, 1), v);
    }
    for (int i = 0; i < 5; ++i) {                                                   // 311F8-31200 MOVE.W (A2)+,(A0)+ x 5
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
        v = RW(rc_postinc(2, 2)); move_w_m(rc_postinc(0, 2), v);
    }
    RC_CYC(VXM_T_MOVEQ); moveq(0, kDebrisGroup);                                    // 031202 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kDebrisBlock);                  // 031204 MOVE.L #$4B000000,D3
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w(3, RW(rc_postinc(2, 2)));       // 03120A ADD.W (A2)+,D3
    RC_JMP_TAIL(rc_task_start_with_block);                                          // 03120C JMP rc_task_start_with_block
}

// One wipe step while flag 0x0100 is set; the first also shows the map's lower half and
// raises w_flash_count, the tenth (offset 72) shows the upper half again, clears the word
// and hands over to the final countdown and the big burst. Both exits share the RTS at
// 0x031948.
RC_ROUTINE(0x0318CE, rc_b_wipe_step) {
    RC_CYC(vxm_t_btst_mem(EA_D16, true));                                           // 0318CE BTST #0,610(A6)
    RC_BCC_FWD(!btst_b(RB(CPU.a[6] + kFlagsHi), kWipeBit), 0x0318D4, 0x031948);     // 0318D4 BEQ.S: no wipe
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + kWipeStarted));               // 0318D6 TST.B 638(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0318DA, 0x0318F6);                                // 0318DA BNE.S: scrolled already
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kShowLowerHalf);                // 0318DC MOVE.W #$C000,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer2Y);                                        // 0318E0 MOVEQ #10,D1
    RC_JSR_L(0x0318E8, rc_scroll_offset_add);                                       // 0318E2 JSR rc_scroll_offset_add
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + kWipeStarted, 1);    // 0318E8 MOVE.B #1,638(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flash_count, 1);             // 0318EE MOVE.W #1,(w_flash_count).L
    RC_LABEL(0x0318F6);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kWipeTile);                     // 0318F6 MOVE.L #$C0000009,D0
    RC_CYC(VXM_T_MOVEQ); moveq(7, kStripColumns);                                   // 0318FC MOVEQ #1,D7
    RC_CYC(VXM_T_MOVEQ); moveq(6, kStripRows);                                      // 0318FE MOVEQ #29,D6
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kWipeCentre);                                // 031900 LEA $706050,A0
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[6] + kWipeOffset));           // 031906 ADDA.W 636(A6),A0
    RC_BSR(0x03190C, rc_cell_block_fill_b);                                         // 03190A BSR.S rc_cell_block_fill_b
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kWipeCentre);                                // 03190C LEA $706050,A0
    RC_CYC(vxm_t_adda(EA_D16, 2)); suba_w(0, RW(CPU.a[6] + kWipeOffset));           // 031912 SUBA.W 636(A6),A0
    RC_BSR(0x031918, rc_cell_block_fill_b);                                         // 031916 BSR.S rc_cell_block_fill_b
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + kWipeOffset, kWipeStep);     // 031918 ADDQ.W #8,636(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + kWipeOffset), kWipeEnd);    // 03191C CMPI.W #80,636(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x031922, 0x031948);                                // 031922 BNE.S: strips go on
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kShowUpperHalf);                // 031924 MOVE.W #$4000,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer2Y);                                        // 031928 MOVEQ #10,D1
    RC_JSR_L(0x031930, rc_scroll_offset_add);                                       // 03192A JSR rc_scroll_offset_add
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_flash_count);                          // 031930 CLR.W (w_flash_count).L
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + kFlagsHi, kWipeBit);  // 031936 BCLR #0,610(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlagsHi, kCountdownBit);   // 03193C BSET #1,610(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + kFlagsLo, kBigBurstBit);    // 031942 BSET #7,611(A6)
    RC_LABEL(0x031948);
    RC_RTS();                                                                       // 031948 RTS
}
