// The closing display after a game: on a cleared screen a figure of two sprite halves
// moves and stands through a byte script in the program ROM, one step a frame, then the
// screen waits 64 frames and is cleared again. It has its own frame loop, so no task
// runs meanwhile; the interrupt goes on. The record lives in the first cell of part pool
// A (A5 while the loop runs) and is left all zero.
//
// Script pairs: a first byte with bit 7 set is a speed command (both speeds := the second
// byte; 24 also starts a fade) and takes no frame; 0x00-0x3F moves for d frames in that
// direction, 0x40-0x7F stands for d frames running the frame table; a second byte 0 ends
// the script.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// Record fields.
constexpr uint32_t kCodeUpper = 0, kCodeLower = 2, kPair = 4, kLoaded = 8, kEndWait = 10;
constexpr uint32_t kX = 12, kYUpper = 14, kYLower = 16, kStep = 18;
constexpr uint32_t kSpeedUpper = 20, kDirection = 21, kSpeedLower = 22, kOpposite = 23;
constexpr uint32_t kFrameTimer = 24, kFrameOffset = 26;
constexpr uint32_t kFadeSpeed = 24;         // the speed command that also starts the fade
constexpr uint32_t kLowerCodeStep = 0xA0;
constexpr uint32_t kBlackFrom = w_palette_buf + 15 * 32;   // block 15 of group 0

}  // namespace

RC_ROUTINE(0x002358, rc_sprite_script_sequence) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_pulse_off, 1);          // 2358 MOVE.W #1,(w_stage4_flash_off).L
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_fade);                            // 2360 CLR.L (w_fade).L
    // Block 0 from the default colours; the dirty mask of group 0 cleared (count 0).
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, DEFAULT_PALETTE_BLOCKS);                // 2366 LEA ($0F7800).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_palette_buf);                         // 236C LEA (w_palette_buf).L,A1
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                          // 2372 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000001C0);               // 2374 MOVE.L #$1C0,D0
    RC_JSR_L(0x002380, rc_palette_copy_blocks);                                // 237A JSR
    // Blocks 15-118 black, 15-127 marked for upload.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kBlackFrom);                            // 2380 LEA ($10EAD2).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 103);                                        // 2386 MOVEQ #103,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x007101E0);               // 2388 MOVE.L #$7101E0,D0
    RC_JSR_L(0x002394, rc_palette_fill_black);                                 // 238E JSR
    RC_JSR_L(0x00239A, rc_sound_stop_all);                                     // 2394 JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x00CC);                   // 239A MOVE.W #$CC,D0
    RC_JSR_L(0x0023A4, rc_sound_script_start);                                 // 239E JSR
    RC_JSR_L(0x0023AA, rc_sound_script_start);                                 // 23A4 JSR: D0 comes back as it went
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_status_display);                  // 23AA CLR.W (w_status_display).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_status_sprites_hold, 1);      // 23B0 MOVE.W #1,(w_status_sprites_hold).L
    RC_JSR_L(0x0023BE, rc_screen_clear);                                       // 23B8 JSR
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m_nf(CPU.a[7], CPU.a[5]); // 23BE MOVE.L A5,-(A7)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_part_pool_a);                         // 23C0 LEA (w_part_pool_a).L,A5
    RC_CYC(vxm_t_move(EA_IMM, kCodeUpper ? EA_D16 : EA_IND, 4)); move_l_m(CPU.a[5] + kCodeUpper, 0x04EB058B);  // 23C6 MOVE.L #$04EB058B,(A5)
    RC_CYC(vxm_t_move(EA_IMM, kPair ? EA_D16 : EA_IND, 4)); move_l_m(CPU.a[5] + kPair, SEQUENCE_SCRIPT);  // 23CC MOVE.L #$256E,4(A5)
    RC_CYC(vxm_t_move(EA_IMM, kLoaded ? EA_D16 : EA_IND, 4)); move_l_m(CPU.a[5] + kLoaded, 0x00000040);  // 23D4 MOVE.L #$40,8(A5): end wait 64
    RC_CYC(vxm_t_move(EA_IMM, kX ? EA_D16 : EA_IND, 4)); move_l_m(CPU.a[5] + kX, 0x3000F600);  // 23DC MOVE.L #$3000F600,12(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kYLower, 0x4600);           // 23E4 MOVE.W #$4600,16(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kStep);                   // 23EA CLR.W 18(A5)
    RC_CYC(vxm_t_move(EA_IMM, kFrameTimer ? EA_D16 : EA_IND, 4)); move_l_m(CPU.a[5] + kFrameTimer, 0x00000040);  // 23EE MOVE.L #$40,24(A5): offset 64

    // One frame a turn.
    RC_LABEL(0x0023F6);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPair));    // 23F6 MOVEA.L 4(A5),A0
    RC_LABEL(0x0023FA);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));                                  // 23FA MOVE.B (A0)+,D1
    { const uint32_t v = RB(CPU.a[0]); CPU.a[0] += 1; move_b(1, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));                                  // 23FC MOVE.B (A0)+,D0
    { const uint32_t v = RB(CPU.a[0]); CPU.a[0] += 1; move_b(0, v); }
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 7);                   // 23FE BTST #7,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x002402, 0x002426);                           // 2402 BEQ.S
    // A speed command.
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kSpeedUpper, CPU.d[0]);  // 2404 MOVE.B D0,20(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kSpeedLower, CPU.d[0]);  // 2408 MOVE.B D0,22(A5)
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], kFadeSpeed);                // 240C CMPI.B #24,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x002410, 0x00241E);                           // 2410 BNE.S
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m_nf(CPU.a[7], CPU.a[0]); // 2412 MOVE.L A0,-(A7)
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, SEQUENCE_FADE_SOURCE);                  // 2414 LEA ($2352).W,A0
    RC_JSR_L(0x00241C, rc_fade_start_08);                                      // 2416 JSR
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[0] = RL(CPU.a[7]); CPU.a[7] += 4;   // 241C MOVEA.L (A7)+,A0
    RC_LABEL(0x00241E);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kPair, CPU.a[0]);  // 241E MOVE.L A0,4(A5)
    RC_BRA_BACK(0x002422, 0x0023FA);                                           // 2422 BRA.S

    RC_LABEL(0x002426);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                              // 2426 TST.B D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x002428, 0x00250C);                          // 2428 BEQ.W: the script's end
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[5] + kStep));                 // 242C CMP.B 18(A5),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x002430, 0x00243C);                           // 2430 BNE.S
    // The pair is done: the next one, in this same frame.
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kStep);                   // 2432 CLR.B 18(A5)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kPair, CPU.a[0]);  // 2436 MOVE.L A0,4(A5)
    RC_BRA_BACK(0x00243A, 0x0023FA);                                           // 243A BRA.S

    RC_LABEL(0x00243C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kStep, 1);                                        // 243C ADDQ.B #1,18(A5)
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x007F);                                       // 2440 ANDI.W #$7F,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kDirection, CPU.d[1]);  // 2444 MOVE.B D1,21(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(0, CPU.d[1]);                            // 2448 MOVE.B D1,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); add_b(0, 32);  // 244A ADDI.B #32,D0
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 63);                                          // 244E ANDI.B #63,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kOpposite, CPU.d[0]);  // 2452 MOVE.B D0,23(A5)
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 64);                        // 2456 CMPI.W #64,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x00245A, 0x002488);                           // 245A BCC.S: a stand
    // A move: x and the upper y by the first motion, the lower y against it.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                          // 245C MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kSpeedUpper));  // 245E MOVE.B 20(A5),D0
    RC_JSR_L(0x002468, rc_velocity_64);                                        // 2462 JSR
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + kX, CPU.d[2]);     // 2468 ADD.W D2,12(A5)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + kYUpper, CPU.d[3]);  // 246C ADD.W D3,14(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                          // 2470 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kSpeedLower));  // 2472 MOVE.B 22(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                          // 2476 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kOpposite));  // 2478 MOVE.B 23(A5),D1
    RC_JSR_L(0x002482, rc_velocity_64);                                        // 247C JSR
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + kYLower, CPU.d[3]);  // 2482 ADD.W D3,16(A5)
    RC_BRA_FWD(0x002486, 0x0024BC);                                            // 2486 BRA.S

    // A stand: the next frame-table entry when the timer runs out.
    RC_LABEL(0x002488);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                             // 2488 SUBQ.W #1,24(A5)
    subq_w_m(CPU.a[5] + kFrameTimer, 1);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x00248C, 0x0024BC);                           // 248C BPL.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                      // 248E BSET #0,8(A5)
    bset_b_m(CPU.a[5] + kLoaded, 0);
    RC_CYC(vxm_t_move(kFrameOffset ? EA_D16 : EA_IND, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kFrameOffset));  // 2494 MOVE.W 26(A5),D1
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, SEQUENCE_FRAMES);                       // 2498 LEA ($25E0).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4));                                      // 249C MOVE.L 0(A0,D1.W),D0
    move_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[5] + kCodeUpper, CPU.d[0]);             // 24A0 MOVE.W D0,(A5)
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(0, kLowerCodeStep);   // 24A2 ADDI.W #$A0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kCodeLower, CPU.d[0]);             // 24A6 MOVE.W D0,2(A5)
    RC_CYC(VXM_T_SWAP); swap(0);                                                      // 24AA SWAP D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kFrameTimer, CPU.d[0]);             // 24AC MOVE.W D0,24(A5)
    RC_CYC(vxm_t_addq(EA_D16, 2));                                             // 24B0 SUBQ.W #4,26(A5)
    subq_w_m(CPU.a[5] + kFrameOffset, 4);
    // The borrow marks the load of the entry at offset 0, and only that one.
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0024B4, 0x0024BC);                           // 24B4 BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kStep, 63);     // 24B6 MOVE.B #63,18(A5)

    // The two halves.
    RC_LABEL(0x0024BC);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0E30);                   // 24BC MOVE.W #$0E30,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0205);                   // 24C0 MOVE.W #$0205,D5
    RC_CYC(vxm_t_move(kX ? EA_D16 : EA_IND, EA_DN, 2)); move_w(3, RW(CPU.a[5] + kX));  // 24C4 MOVE.W 12(A5),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x0400);                           // 24C8 SUBI.W #$400,D3
    RC_CYC(vxm_t_move(kCodeUpper ? EA_D16 : EA_IND, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kCodeUpper));  // 24CC MOVE.W (A5),D2
    RC_CYC(vxm_t_move(kYUpper ? EA_D16 : EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[5] + kYUpper));  // 24CE MOVE.W 14(A5),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0A00);                           // 24D2 SUBI.W #$A00,D4
    RC_JSR_L(0x0024DC, rc_sprite_add_regs);                                    // 24D6 JSR
    RC_CYC(vxm_t_move(kCodeLower ? EA_D16 : EA_IND, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kCodeLower));  // 24DC MOVE.W 2(A5),D2
    RC_CYC(vxm_t_move(kYLower ? EA_D16 : EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[5] + kYLower));  // 24E0 MOVE.W 16(A5),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0A00);                           // 24E4 SUBI.W #$A00,D4
    RC_JSR_L(0x0024EE, rc_sprite_add_regs);                                    // 24E8 JSR
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m_nf(CPU.a[7], CPU.a[5]); // 24EE MOVE.L A5,-(A7)
    RC_JSR_L(0x0024F6, rc_staging_reset);                                      // 24F0 JSR
    RC_BSR(0x0024FA, rc_sprite_script_wait);                                               // 24F6 BSR.W
    RC_JSR_L(0x002500, rc_frame_sync);                                         // 24FA JSR
    RC_JSR_L(0x002506, rc_fade_step);                                          // 2500 JSR
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[5] = RL(CPU.a[7]); CPU.a[7] += 4;   // 2506 MOVEA.L (A7)+,A5
    RC_BRA_BACK(0x002508, 0x0023F6);                                           // 2508 BRA.W

    // The end: 64 frames without sprites, script or fade step.
    RC_LABEL(0x00250C);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                             // 250C SUBQ.W #1,10(A5)
    subq_w_m(CPU.a[5] + kEndWait, 1);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x002510, 0x002526);                           // 2510 BMI.S
    RC_MOVEM_PUSH_L(0x2080);                                                   // 2512 MOVEM.L D7/A5,-(A7)
    RC_BSR(0x00251A, rc_sprite_script_wait);                                               // 2516 BSR.W
    RC_JSR_L(0x002520, rc_frame_sync);                                         // 251A JSR
    RC_MOVEM_POP_L(0x2080);                                                    // 2520 MOVEM.L (A7)+,D7/A5
    RC_BRA_BACK(0x002524, 0x00250C);                                           // 2524 BRA.S

    RC_LABEL(0x002526);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_part_pool_a);                         // 2526 LEA (w_part_pool_a).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                          // 252C MOVEQ #0,D0
    for (int i = 0; i < 8; ++i) {                                              // 252E MOVE.L D0,(A0)+, eight times
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(CPU.a[0], 0); CPU.a[0] += 4;
    }
    RC_JSR_L(0x002544, rc_staging_reset);                                      // 253E JSR
    RC_JSR_L(0x00254A, rc_sprite_script_wait);                                             // 2544 JSR
    RC_JSR_L(0x002550, rc_frame_sync);                                         // 254A JSR
    RC_JSR_L(0x002556, rc_screen_clear);                                       // 2550 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                          // 2556 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_fade, 0);                // 2558 MOVE.L D0,(w_fade).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                     // 255E BCLR #2,(w_flow_flags).L
    bclr_b_m(w_flow_flags, 2);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[5] = RL(CPU.a[7]); CPU.a[7] += 4;   // 2566 MOVEA.L (A7)+,A5
    RC_JMP_TAIL(rc_text_clear_c3_4_r9_21);                                     // 2568 JMP
}
