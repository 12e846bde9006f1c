// Large object B's destruction pass, which its main routine runs from the frame after the
// ending: the first frame's set-up (wreck palettes and colours, nothing hittable, the start
// values), the drift to the destination point and away, the timed script of event flags
// with its fades, spreads and debris bursts from parts 13, 12 and 0, the layer-2 wipe, the
// final countdown that raises the defeat flags and releases the object, the trailing
// segments, the spread layout and the drawing by the flags.
//
// The bursts of flags 5-7 load no D0: each spawn's direction offset is D0's low byte as
// the steps before it in the same pass left it (the script's frames word, the frame count
// & 7 of flags 13 and 14, or 7 from the debris start of the burst's previous spawn).
#include "s35_b_parts.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The spread layout from pos0: parts 4, 6, 9, 12, 15, 17 by (-D6, +D7), parts 5, 7, 10,
// 13, 16, 18 by (-D4, -D5), the side and rear parts from pos0 by long additions.
// 164 bytes of code.
void spread_layout() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 614));                            // MOVE.W 614(A6),D4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(5, RW(CPU.a[6] + 616));                            // MOVE.W 616(A6),D5
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(6, RW(CPU.a[6] + 618));                            // MOVE.W 618(A6),D6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(7, RW(CPU.a[6] + 620));                            // MOVE.W 620(A6),D7
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + 6));                              // MOVE.L 6(A6),D0
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[0]);                                       // MOVE.L D0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[7]);                                          // ADD.W D7,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[6]);                                          // SUB.W D6,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 134, CPU.d[1]);                       // MOVE.L D1,134(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 198, CPU.d[1]);                       // MOVE.L D1,198(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 390, CPU.d[1]);                       // MOVE.L D1,390(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 550, CPU.d[1]);                       // MOVE.L D1,550(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[0]);                                       // MOVE.L D0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[5]);                                          // SUB.W D5,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[4]);                                          // SUB.W D4,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 166, CPU.d[1]);                       // MOVE.L D1,166(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 230, CPU.d[1]);                       // MOVE.L D1,230(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 422, CPU.d[1]);                       // MOVE.L D1,422(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 582, CPU.d[1]);                       // MOVE.L D1,582(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[0]);                                       // MOVE.L D0,D1
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(1, 0x08000E00);                                            // ADDI.L #$08000E00,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[7]);                                          // ADD.W D7,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(CPU.a[5] + 38));                                // ADD.W 38(A5),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[6]);                                          // SUB.W D6,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 294, CPU.d[1]);                       // MOVE.L D1,294(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[0]);                                       // MOVE.L D0,D1
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(1, 0x07FFF200);                                            // ADDI.L #$07FFF200,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[5]);                                          // SUB.W D5,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(CPU.a[5] + 40));                                // ADD.W 40(A5),D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[4]);                                          // SUB.W D4,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 326, CPU.d[1]);                       // MOVE.L D1,326(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 454, CPU.d[0]);                       // MOVE.L D0,454(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[0]);                                       // MOVE.L D0,D1
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(1, 0xF2000E00);                                            // ADDI.L #$F2000E00,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[7]);                                          // ADD.W D7,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[6]);                                          // SUB.W D6,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 486, CPU.d[1]);                       // MOVE.L D1,486(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[0]);                                       // MOVE.L D0,D1
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(1, 0xF1FFF200);                                            // ADDI.L #$F1FFF200,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[5]);                                          // SUB.W D5,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(1, CPU.d[4]);                                          // SUB.W D4,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 518, CPU.d[1]);                       // MOVE.L D1,518(A6)
}

}  // namespace

// From rc_large_b_main's BMI.W at 0x02EBF8 while part 0's byte +1 has bit 7 set; A5 = the
// TaskRecord, A6 = part 0. Returns by RTS, or through the common end in the last frame.
void vxm_b_destruction(RC_TAIL_SCOPE) {
    uint32_t v;
    // The first frame: the wreck palettes and colours, nothing hittable, speed 5 toward 32,
    // the destruction's start values.
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + 52, 1);                               // 02F500 BSET #1,52(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02F506, 0x02F59E);                                               // 02F506 BNE.W: set up already
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_B_WRECK_PALETTE_A);                                    // 02F50A LEA (LARGE_B_WRECK_PALETTE_A).L,A0
    RC_JSR_L(0x02F516, rc_palette_load);                                                            // 02F510 JSR rc_palette_load
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_B_WRECK_PALETTE_B);                                    // 02F516 LEA (LARGE_B_WRECK_PALETTE_B).L,A0
    RC_JSR_L(0x02F522, rc_palette_load);                                                            // 02F51C JSR rc_palette_load
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 130, 37);                            // 02F522 MOVE.B #37,130(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 162, 37);                            // 02F528 MOVE.B #37,162(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 546, 38);                            // 02F52E MOVE.B #38,546(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 578, 38);                            // 02F534 MOVE.B #38,578(A6)
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(0, CPU.a[6]);                                      // 02F53A MOVEA.L A6,A0
    RC_CYC(VXM_T_MOVEQ); moveq(7, 18);                                                              // 02F53C MOVEQ #18,D7
    RC_LABEL(0x02F53E);
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m(CPU.a[0], 0x80);                                // 02F53E MOVE.B #$80,(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 32);                                               // 02F542 LEA 32(A0),A0
    RC_DBRA(7, 0x02F546, 0x02F53E);                                                                 // 02F546 DBRA D7: the next part
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 26, 0x0520);                         // 02F54A MOVE.W #$0520,26(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 610);                                          // 02F550 CLR.W 610(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 612, 3);                             // 02F554 MOVE.B #3,612(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 613, 3);                             // 02F55A MOVE.B #3,613(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 614);                                          // 02F560 CLR.W 614(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 616);                                          // 02F564 CLR.W 616(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 618);                                          // 02F568 CLR.W 618(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 620);                                          // 02F56C CLR.W 620(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 622, 0x3200);                        // 02F570 MOVE.W #$3200,622(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 624, 3);                             // 02F576 MOVE.B #3,624(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 626);                                          // 02F57C CLR.W 626(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 628);                                          // 02F580 CLR.W 628(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + 630);                                          // 02F584 CLR.B 630(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + 631);                                          // 02F588 CLR.B 631(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 632);                                          // 02F58C CLR.W 632(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 634, 120);                           // 02F590 MOVE.W #120,634(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 636);                                          // 02F596 CLR.W 636(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + 638);                                          // 02F59A CLR.B 638(A6)
    RC_LABEL(0x02F59E);
    // The drift to the destination, which moves off to 0xEC00 at speed 1 once reached.
    RC_JSR_L(0x02F5A4, rc_obj_move);                                                                // 02F59E JSR rc_obj_move
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[6] + 622));                            // 02F5A4 MOVE.W 622(A6),D2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1E00);                                        // 02F5A8 MOVE.W #$1E00,D3
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); sub_w(3, RW(w_view_y));                                    // 02F5AC SUB.W (w_view_y).L,D3
    RC_JSR_L(0x02F5B8, rc_dist_to_point);                                                           // 02F5B2 JSR rc_dist_to_point
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 32);                                             // 02F5B8 CMPI.W #32,D0
    RC_BCC_FWD(vxm_cond(CC_GE), 0x02F5BC, 0x02F5CA);                                                // 02F5BC BGE.S: not there
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 622, 0xEC00);                        // 02F5BE MOVE.W #$EC00,622(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 26, 1);                              // 02F5C4 MOVE.B #1,26(A6)
    RC_LABEL(0x02F5CA);
    RC_JSR_L(0x02F5D0, rc_dir_to_point_64);                                                         // 02F5CA JSR rc_dir_to_point_64
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 27, CPU.d[1]);                        // 02F5D0 MOVE.B D1,27(A6)
    // The script: the entry whose frames have been counted gives the flags.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_B_SCRIPT);                                             // 02F5D4 LEA (LARGE_B_SCRIPT).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + 628));                            // 02F5DA MOVE.W 628(A6),D1
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2)); move_w(0, RW(CPU.a[0] + rc_sx_w(CPU.d[1])));              // 02F5DE MOVE.W 0(A0,D1.W),D0
    RC_BCC_FWD(vxm_cond(CC_MI), 0x02F5E2, 0x02F5FE);                                                // 02F5E2 BMI.S: the flags
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[0], RW(CPU.a[6] + 626));                              // 02F5E4 CMP.W 626(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F5E8, 0x02F5FA);                                                // 02F5E8 BNE.S: not due
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + 628, 4);                                     // 02F5EA ADDQ.W #4,628(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 626);                                          // 02F5EE CLR.W 626(A6)
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2)); v = RW(CPU.a[0] + 2 + rc_sx_w(CPU.d[1])); move_w_m(CPU.a[6] + 610, v); // 02F5F2 MOVE.W 2(A0,D1.W),610(A6)
    RC_BRA_FWD(0x02F5F8, 0x02F5FE);                                                                 // 02F5F8 BRA.S: the flags
    RC_LABEL(0x02F5FA);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + 626, 1);                                     // 02F5FA ADDQ.W #1,626(A6)
    RC_LABEL(0x02F5FE);
    // Flag 15: one fade; flags 13 and 14: the halves spread every eighth frame.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 610), 7);                            // 02F5FE BTST #7,610(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F604, 0x02F618);                                                // 02F604 BEQ.S: flag 13
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_B_FADE);                                               // 02F606 LEA (LARGE_B_FADE).L,A0
    RC_JSR_L(0x02F612, rc_fade_start_04);                                                           // 02F60C JSR rc_fade_start_04
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + 610, 7);                              // 02F612 BCLR #7,610(A6)
    RC_LABEL(0x02F618);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 610), 5);                            // 02F618 BTST #5,610(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F61E, 0x02F636);                                                // 02F61E BEQ.S: flag 14
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F620 MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                               // 02F622 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F628, 0x02F636);                                                // 02F628 BNE.S: flag 14
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 618, 64);                                    // 02F62A ADDI.W #64,618(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 620, 16);                                    // 02F630 ADDI.W #16,620(A6)
    RC_LABEL(0x02F636);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 610), 6);                            // 02F636 BTST #6,610(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F63C, 0x02F654);                                                // 02F63C BEQ.S: flag 5
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F63E MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                               // 02F640 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F646, 0x02F654);                                                // 02F646 BNE.S: flag 5
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 614, 64);                                    // 02F648 ADDI.W #64,614(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 616, 32);                                    // 02F64E ADDI.W #32,616(A6)
    RC_LABEL(0x02F654);
    // Flags 5, 6 and 7: the big bursts, each with its fade; D0 is what the steps above left.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 611), 5);                            // 02F654 BTST #5,611(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F65A, 0x02F688);                                                // 02F65A BEQ.S: flag 6
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, 0x0000F000);                                    // 02F65C MOVE.L #$0000F000,D1
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[6] + 416);                                              // 02F662 LEA 416(A6),A3
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_B_DEBRIS_BURST8);                                      // 02F666 LEA (LARGE_B_DEBRIS_BURST8).L,A2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                                               // 02F66C MOVEQ #7,D7
    RC_LABEL(0x02F66E);
    RC_BSR(0x02F672, rc_large_b_debris_start);                                                                    // 02F66E BSR.W rc_large_b_debris_start
    RC_DBRA(7, 0x02F672, 0x02F66E);                                                                 // 02F672 DBRA D7: the next spawn
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_B_FADE_BURST);                                         // 02F676 LEA (LARGE_B_FADE_BURST).L,A0
    RC_JSR_L(0x02F682, rc_fade_start_14);                                                           // 02F67C JSR rc_fade_start_14
    RC_CYC(vxm_t_andi(EA_D16, 2)); andi_w_m(CPU.a[6] + 610, 0xECDC);                                // 02F682 ANDI.W #$ECDC,610(A6)
    RC_LABEL(0x02F688);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 611), 6);                            // 02F688 BTST #6,611(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F68E, 0x02F6BC);                                                // 02F68E BEQ.S: flag 7
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, 0x00000F00);                                    // 02F690 MOVE.L #$00000F00,D1
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[6] + 384);                                              // 02F696 LEA 384(A6),A3
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_B_DEBRIS_BURST8);                                      // 02F69A LEA (LARGE_B_DEBRIS_BURST8).L,A2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 7);                                                               // 02F6A0 MOVEQ #7,D7
    RC_LABEL(0x02F6A2);
    RC_BSR(0x02F6A6, rc_large_b_debris_start);                                                                    // 02F6A2 BSR.W rc_large_b_debris_start
    RC_DBRA(7, 0x02F6A6, 0x02F6A2);                                                                 // 02F6A6 DBRA D7: the next spawn
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_B_FADE_BURST);                                         // 02F6AA LEA (LARGE_B_FADE_BURST).L,A0
    RC_JSR_L(0x02F6B6, rc_fade_start_14);                                                           // 02F6B0 JSR rc_fade_start_14
    RC_CYC(vxm_t_andi(EA_D16, 2)); andi_w_m(CPU.a[6] + 610, 0x0713);                                // 02F6B6 ANDI.W #$0713,610(A6)
    RC_LABEL(0x02F6BC);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 611), 7);                            // 02F6BC BTST #7,611(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F6C2, 0x02F6E6);                                                // 02F6C2 BEQ.S: flag 0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 32);                                                              // 02F6C4 MOVEQ #32,D1
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[6] + 384);                                              // 02F6C6 LEA 384(A6),A3
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_B_DEBRIS_BURST16);                                     // 02F6CA LEA (LARGE_B_DEBRIS_BURST16).L,A2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 15);                                                              // 02F6D0 MOVEQ #15,D7
    RC_LABEL(0x02F6D2);
    RC_BSR(0x02F6D6, rc_large_b_debris_start);                                                                    // 02F6D2 BSR.W rc_large_b_debris_start
    RC_DBRA(7, 0x02F6D6, 0x02F6D2);                                                                 // 02F6D6 DBRA D7: the next spawn
    RC_JSR_L(0x02F6E0, rc_fade_start_20);                                                           // 02F6DA JSR rc_fade_start_20
    RC_CYC(vxm_t_andi(EA_D16, 2)); andi_w_m(CPU.a[6] + 610, 0xFB4F);                                // 02F6E0 ANDI.W #$FB4F,610(A6)
    RC_LABEL(0x02F6E6);
    // Flags 0 and 1: debris from part 13 (flag 0's burst frames skip flag 1).
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 611), 0);                            // 02F6E6 BTST #0,611(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02F6EC, 0x02F740);                                               // 02F6EC BEQ.W: flag 1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, 0x08FFF100);                                    // 02F6F0 MOVE.L #$08FFF100,D1
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[6] + 416);                                              // 02F6F6 LEA 416(A6),A3
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 612));                                        // 02F6FA TST.B 612(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F6FE, 0x02F726);                                                // 02F6FE BEQ.S: the bursts done
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                               // 02F700 MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                               // 02F702 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F708, 0x02F740);                                                // 02F708 BNE.S: flag 1
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 612, 1);                                     // 02F70A SUBQ.B #1,612(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_B_DEBRIS_FIVE);                                        // 02F70E LEA (LARGE_B_DEBRIS_FIVE).L,A2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                                               // 02F714 MOVEQ #4,D7
    RC_LABEL(0x02F716);
    RC_JSR_L(0x02F71C, rc_random_byte);                                                             // 02F716 JSR rc_random_byte
    RC_BSR(0x02F720, rc_large_b_debris_start);                                                                    // 02F71C BSR.W rc_large_b_debris_start
    RC_DBRA(7, 0x02F720, 0x02F716);                                                                 // 02F720 DBRA D7: the next spawn
    RC_BRA_FWD(0x02F724, 0x02F782);                                                                 // 02F724 BRA.S: flag 2
    RC_LABEL(0x02F726);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F726 MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                               // 02F728 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F72E, 0x02F740);                                                // 02F72E BNE.S: flag 1
    RC_JSR_L(0x02F736, rc_random_byte);                                                             // 02F730 JSR rc_random_byte
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_B_DEBRIS_ONE);                                         // 02F736 LEA (LARGE_B_DEBRIS_ONE).L,A2
    RC_BSR(0x02F740, rc_large_b_debris_start);                                                                    // 02F73C BSR.W rc_large_b_debris_start
    RC_LABEL(0x02F740);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 611), 1);                            // 02F740 BTST #1,611(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F746, 0x02F782);                                                // 02F746 BEQ.S: flag 2
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, 0xFC00E900);                                    // 02F748 MOVE.L #$FC00E900,D1
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[6] + 416);                                              // 02F74E LEA 416(A6),A3
    RC_JSR_L(0x02F758, rc_random_tab64c);                                                           // 02F752 JSR rc_random_tab64c
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 11);                                             // 02F758 CMPI.B #11,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F75C, 0x02F768);                                                // 02F75C BNE.S: not 11
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_B_DEBRIS_RARE13);                                      // 02F75E LEA (LARGE_B_DEBRIS_RARE13).L,A2
    RC_BSR(0x02F768, rc_large_b_debris_start);                                                                    // 02F764 BSR.W rc_large_b_debris_start
    RC_LABEL(0x02F768);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F768 MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                               // 02F76A AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F770, 0x02F782);                                                // 02F770 BNE.S: flag 2
    RC_JSR_L(0x02F778, rc_random_byte);                                                             // 02F772 JSR rc_random_byte
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_B_DEBRIS_OCCASIONAL);                                  // 02F778 LEA (LARGE_B_DEBRIS_OCCASIONAL).L,A2
    RC_BSR(0x02F782, rc_large_b_debris_start);                                                                    // 02F77E BSR.W rc_large_b_debris_start
    RC_LABEL(0x02F782);
    // Flags 2 and 3: debris from part 12.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 611), 2);                            // 02F782 BTST #2,611(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02F788, 0x02F7E2);                                               // 02F788 BEQ.W: flag 3
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[6] + 384);                                              // 02F78C LEA 384(A6),A3
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 613));                                        // 02F790 TST.B 613(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F794, 0x02F7C2);                                                // 02F794 BEQ.S: the bursts done
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                               // 02F796 MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                               // 02F798 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F79E, 0x02F7E2);                                                // 02F79E BNE.S: flag 3
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 613, 1);                                     // 02F7A0 SUBQ.B #1,613(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, 0x00900F00);                                    // 02F7A4 MOVE.L #$00900F00,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_B_DEBRIS_FIVE);                                        // 02F7AA LEA (LARGE_B_DEBRIS_FIVE).L,A2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                                               // 02F7B0 MOVEQ #4,D7
    RC_LABEL(0x02F7B2);
    RC_JSR_L(0x02F7B8, rc_random_byte);                                                             // 02F7B2 JSR rc_random_byte
    RC_BSR(0x02F7BC, rc_large_b_debris_start);                                                                    // 02F7B8 BSR.W rc_large_b_debris_start
    RC_DBRA(7, 0x02F7BC, 0x02F7B2);                                                                 // 02F7BC DBRA D7: the next spawn
    RC_BRA_FWD(0x02F7C0, 0x02F7E2);                                                                 // 02F7C0 BRA.S: flag 3
    RC_LABEL(0x02F7C2);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F7C2 MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                               // 02F7C4 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F7CA, 0x02F7E2);                                                // 02F7CA BNE.S: flag 3
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, 0x09000F00);                                    // 02F7CC MOVE.L #$09000F00,D1
    RC_JSR_L(0x02F7D8, rc_random_byte);                                                             // 02F7D2 JSR rc_random_byte
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_B_DEBRIS_ONE);                                         // 02F7D8 LEA (LARGE_B_DEBRIS_ONE).L,A2
    RC_BSR(0x02F7E2, rc_large_b_debris_start);                                                                    // 02F7DE BSR.W rc_large_b_debris_start
    RC_LABEL(0x02F7E2);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 611), 3);                            // 02F7E2 BTST #3,611(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F7E8, 0x02F824);                                                // 02F7E8 BEQ.S: flag 4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, 0xFC001400);                                    // 02F7EA MOVE.L #$FC001400,D1
    RC_CYC(vxm_t_lea(EA_D16)); lea(3, CPU.a[6] + 384);                                              // 02F7F0 LEA 384(A6),A3
    RC_JSR_L(0x02F7FA, rc_random_tab64c);                                                           // 02F7F4 JSR rc_random_tab64c
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 11);                                             // 02F7FA CMPI.B #11,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F7FE, 0x02F80A);                                                // 02F7FE BNE.S: not 11
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_B_DEBRIS_RARE12);                                      // 02F800 LEA (LARGE_B_DEBRIS_RARE12).L,A2
    RC_BSR(0x02F80A, rc_large_b_debris_start);                                                                    // 02F806 BSR.W rc_large_b_debris_start
    RC_LABEL(0x02F80A);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F80A MOVEQ #7,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                               // 02F80C AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F812, 0x02F824);                                                // 02F812 BNE.S: flag 4
    RC_JSR_L(0x02F81A, rc_random_byte);                                                             // 02F814 JSR rc_random_byte
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_B_DEBRIS_OCCASIONAL);                                  // 02F81A LEA (LARGE_B_DEBRIS_OCCASIONAL).L,A2
    RC_BSR(0x02F824, rc_large_b_debris_start);                                                                    // 02F820 BSR.W rc_large_b_debris_start
    RC_LABEL(0x02F824);
    // Flag 4: debris from part 0.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 611), 4);                            // 02F824 BTST #4,611(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02F82A, 0x02F87C);                                               // 02F82A BEQ.W: the wipe
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(1, 0x04000000);                                    // 02F82E MOVE.L #$04000000,D1
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(3, CPU.a[6]);                                      // 02F834 MOVEA.L A6,A3
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 624));                                        // 02F836 TST.B 624(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F83A, 0x02F862);                                                // 02F83A BEQ.S: the bursts done
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                                               // 02F83C MOVEQ #3,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                               // 02F83E AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F844, 0x02F87C);                                                // 02F844 BNE.S: the wipe
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 624, 1);                                     // 02F846 SUBQ.B #1,624(A6)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_B_DEBRIS_FIVE0);                                       // 02F84A LEA (LARGE_B_DEBRIS_FIVE0).L,A2
    RC_CYC(VXM_T_MOVEQ); moveq(7, 4);                                                               // 02F850 MOVEQ #4,D7
    RC_LABEL(0x02F852);
    RC_JSR_L(0x02F858, rc_random_byte);                                                             // 02F852 JSR rc_random_byte
    RC_BSR(0x02F85C, rc_large_b_debris_start);                                                                    // 02F858 BSR.W rc_large_b_debris_start
    RC_DBRA(7, 0x02F85C, 0x02F852);                                                                 // 02F85C DBRA D7: the next spawn
    RC_BRA_FWD(0x02F860, 0x02F87C);                                                                 // 02F860 BRA.S: the wipe
    RC_LABEL(0x02F862);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 15);                                                              // 02F862 MOVEQ #15,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_frame_count));                               // 02F864 AND.W (w_frame_count).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F86A, 0x02F87C);                                                // 02F86A BNE.S: the wipe
    RC_JSR_L(0x02F872, rc_random_byte);                                                             // 02F86C JSR rc_random_byte
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, LARGE_B_DEBRIS_ONE0);                                        // 02F872 LEA (LARGE_B_DEBRIS_ONE0).L,A2
    RC_BSR(0x02F87C, rc_large_b_debris_start);                                                                    // 02F878 BSR.W rc_large_b_debris_start
    RC_LABEL(0x02F87C);
    RC_BSR(0x02F880, rc_b_wipe_step);                                                                    // 02F87C BSR.W rc_b_wipe_step
    // Flag 9: the final countdown; at its end the defeat flags, and the object is released.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 610), 1);                            // 02F880 BTST #1,610(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F886, 0x02F89A);                                                // 02F886 BEQ.S: the history
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 634, 1);                                     // 02F888 SUBQ.W #1,634(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F88C, 0x02F89A);                                                // 02F88C BNE.S: the history
    RC_JSR_L(0x02F894, rc_set_defeat_flags);                                                        // 02F88E JSR rc_set_defeat_flags
    RC_JMP_TAIL(rc_obj_task_end_loop);                                                                         // 02F894 JMP rc_obj_task_end_loop
    RC_LABEL(0x02F89A);
    // The trailing segments follow the history as while alive, without shaking.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(4, RL(CPU.a[6] + 6));                              // 02F89A MOVE.L 6(A6),D4
    vxm_b_history_view();                                                                           // 2F89E-2F8B6
    vxm_b_trailing_from_history();                                                                  // 2F8B8-2F910
    vxm_b_history_shift();                                                                          // 2F912-2F94E
    // The spread: the two halves apart by the spread offsets.
    spread_layout();                                                                                // 2F950-2F9F2
    // Drawing, while flag 10 is set: the halves by flags 12 and 11.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 610), 2);                            // 02F9F4 BTST #2,610(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02F9FA, 0x02FAC4);                                               // 02F9FA BEQ.W: not drawn
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(4, CPU.a[6]);                                      // 02F9FE MOVEA.L A6,A4
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 32);                                               // 02FA00 LEA 32(A4),A6
    RC_JSR_L(0x02FA0A, rc_sprite_add_obj);                                                          // 02FA04 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 64);                                               // 02FA0A LEA 64(A4),A6
    RC_JSR_L(0x02FA14, rc_staging_a_add_obj);                                                       // 02FA0E JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 96);                                               // 02FA14 LEA 96(A4),A6
    RC_JSR_L(0x02FA1E, rc_staging_a_add_obj);                                                       // 02FA18 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 256);                                              // 02FA1E LEA 256(A4),A6
    RC_JSR_L(0x02FA28, rc_staging_a_add_obj);                                                       // 02FA22 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 352);                                              // 02FA28 LEA 352(A4),A6
    RC_JSR_L(0x02FA32, rc_staging_a_add_obj);                                                       // 02FA2C JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + 610), 4);                            // 02FA32 BTST #4,610(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02FA38, 0x02FA76);                                                // 02FA38 BEQ.S: flag 11
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 160);                                              // 02FA3A LEA 160(A4),A6
    RC_JSR_L(0x02FA44, rc_staging_a_add_obj);                                                       // 02FA3E JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 224);                                              // 02FA44 LEA 224(A4),A6
    RC_JSR_L(0x02FA4E, rc_staging_a_add_obj);                                                       // 02FA48 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 320);                                              // 02FA4E LEA 320(A4),A6
    RC_JSR_L(0x02FA58, rc_staging_a_add_obj);                                                       // 02FA52 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 416);                                              // 02FA58 LEA 416(A4),A6
    RC_JSR_L(0x02FA62, rc_staging_a_add_obj);                                                       // 02FA5C JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 512);                                              // 02FA62 LEA 512(A4),A6
    RC_JSR_L(0x02FA6C, rc_staging_a_add_obj);                                                       // 02FA66 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 576);                                              // 02FA6C LEA 576(A4),A6
    RC_JSR_L(0x02FA76, rc_staging_a_add_obj);                                                       // 02FA70 JSR rc_staging_a_add_obj
    RC_LABEL(0x02FA76);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[4] + 610), 3);                            // 02FA76 BTST #3,610(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02FA7C, 0x02FABA);                                                // 02FA7C BEQ.S: part 14
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 128);                                              // 02FA7E LEA 128(A4),A6
    RC_JSR_L(0x02FA88, rc_staging_a_add_obj);                                                       // 02FA82 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 192);                                              // 02FA88 LEA 192(A4),A6
    RC_JSR_L(0x02FA92, rc_staging_a_add_obj);                                                       // 02FA8C JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 288);                                              // 02FA92 LEA 288(A4),A6
    RC_JSR_L(0x02FA9C, rc_staging_a_add_obj);                                                       // 02FA96 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 384);                                              // 02FA9C LEA 384(A4),A6
    RC_JSR_L(0x02FAA6, rc_staging_a_add_obj);                                                       // 02FAA0 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 480);                                              // 02FAA6 LEA 480(A4),A6
    RC_JSR_L(0x02FAB0, rc_staging_a_add_obj);                                                       // 02FAAA JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 544);                                              // 02FAB0 LEA 544(A4),A6
    RC_JSR_L(0x02FABA, rc_staging_a_add_obj);                                                       // 02FAB4 JSR rc_staging_a_add_obj
    RC_LABEL(0x02FABA);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[4] + 448);                                              // 02FABA LEA 448(A4),A6
    RC_JSR_L(0x02FAC4, rc_staging_a_add_obj);                                                       // 02FABE JSR rc_staging_a_add_obj
    RC_LABEL(0x02FAC4);
    RC_RTS();                                                                                       // 02FAC4 RTS
}
