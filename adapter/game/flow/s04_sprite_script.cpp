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
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_pulse_off, 1);          // 002358 MOVE.W #1,(w_stage4_flash_off).L
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_fade);                            // 002360 CLR.L (w_fade).L
    // Block 0 from the default colours; the dirty mask of group 0 cleared (count 0).
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, DEFAULT_PALETTE_BLOCKS);                // 002366 LEA ($0F7800).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_palette_buf);                         // 00236C LEA (w_palette_buf).L,A1
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                          // 002372 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x000001C0);               // 002374 MOVE.L #$1C0,D0
    RC_JSR_L(0x002380, rc_palette_copy_blocks);                                // 00237A JSR
    // Blocks 15-118 black, 15-127 marked for upload.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kBlackFrom);                            // 002380 LEA ($10EAD2).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 103);                                        // 002386 MOVEQ #103,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x007101E0);               // 002388 MOVE.L #$7101E0,D0
    RC_JSR_L(0x002394, rc_palette_fill_black);                                 // 00238E JSR
    RC_JSR_L(0x00239A, rc_sound_stop_all);                                     // 002394 JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x00CC);                   // 00239A MOVE.W #$CC,D0
    RC_JSR_L(0x0023A4, rc_sound_script_start);                                 // 00239E JSR
    RC_JSR_L(0x0023AA, rc_sound_script_start);                                 // 0023A4 JSR: D0 comes back as it went
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_status_display);                  // 0023AA CLR.W (w_status_display).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_status_sprites_hold, 1);      // 0023B0 MOVE.W #1,(w_status_sprites_hold).L
    RC_JSR_L(0x0023BE, rc_screen_clear);                                       // 0023B8 JSR
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m_nf(CPU.a[7], CPU.a[5]); // 0023BE MOVE.L A5,-(A7)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(5, w_part_pool_a);                         // 0023C0 LEA (w_part_pool_a).L,A5
    RC_CYC(vxm_t_move(EA_IMM, kCodeUpper ? EA_D16 : EA_IND, 4)); move_l_m(CPU.a[5] + kCodeUpper, 0x04EB058B);  // 0023C6 MOVE.L #$04EB058B,(A5)
    RC_CYC(vxm_t_move(EA_IMM, kPair ? EA_D16 : EA_IND, 4)); move_l_m(CPU.a[5] + kPair, SEQUENCE_SCRIPT);  // 0023CC MOVE.L #$256E,4(A5)
    RC_CYC(vxm_t_move(EA_IMM, kLoaded ? EA_D16 : EA_IND, 4)); move_l_m(CPU.a[5] + kLoaded, 0x00000040);  // 0023D4 MOVE.L #$40,8(A5): end wait 64
    RC_CYC(vxm_t_move(EA_IMM, kX ? EA_D16 : EA_IND, 4)); move_l_m(CPU.a[5] + kX, 0x3000F600);  // 0023DC MOVE.L #$3000F600,12(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + kYLower, 0x4600);           // 0023E4 MOVE.W #$4600,16(A5)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kStep);                   // 0023EA CLR.W 18(A5)
    RC_CYC(vxm_t_move(EA_IMM, kFrameTimer ? EA_D16 : EA_IND, 4)); move_l_m(CPU.a[5] + kFrameTimer, 0x00000040);  // 0023EE MOVE.L #$40,24(A5): offset 64

    // One frame a turn.
    RC_LABEL(0x0023F6);
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + kPair));    // 0023F6 MOVEA.L 4(A5),A0
    RC_LABEL(0x0023FA);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));                                  // 0023FA MOVE.B (A0)+,D1
    { const uint32_t v = RB(CPU.a[0]); CPU.a[0] += 1; move_b(1, v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 1));                                  // 0023FC MOVE.B (A0)+,D0
    { const uint32_t v = RB(CPU.a[0]); CPU.a[0] += 1; move_b(0, v); }
    RC_CYC(vxm_t_btst_dn(true)); btst_l(CPU.d[1], 7);                   // 0023FE BTST #7,D1
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x002402, 0x002426);                           // 002402 BEQ.S
    // A speed command.
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kSpeedUpper, CPU.d[0]);  // 002404 MOVE.B D0,20(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kSpeedLower, CPU.d[0]);  // 002408 MOVE.B D0,22(A5)
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], kFadeSpeed);                // 00240C CMPI.B #24,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x002410, 0x00241E);                           // 002410 BNE.S
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m_nf(CPU.a[7], CPU.a[0]); // 002412 MOVE.L A0,-(A7)
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, SEQUENCE_FADE_SOURCE);                  // 002414 LEA ($2352).W,A0
    RC_JSR_L(0x00241C, rc_fade_start_08);                                      // 002416 JSR
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[0] = RL(CPU.a[7]); CPU.a[7] += 4;   // 00241C MOVEA.L (A7)+,A0
    RC_LABEL(0x00241E);
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kPair, CPU.a[0]);  // 00241E MOVE.L A0,4(A5)
    RC_BRA_BACK(0x002422, 0x0023FA);                                           // 002422 BRA.S

    RC_LABEL(0x002426);
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                              // 002426 TST.B D0
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x002428, 0x00250C);                          // 002428 BEQ.W: the script's end
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[0], RB(CPU.a[5] + kStep));                 // 00242C CMP.B 18(A5),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x002430, 0x00243C);                           // 002430 BNE.S
    // The pair is done: the next one, in this same frame.
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[5] + kStep);                   // 002432 CLR.B 18(A5)
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + kPair, CPU.a[0]);  // 002436 MOVE.L A0,4(A5)
    RC_BRA_BACK(0x00243A, 0x0023FA);                                           // 00243A BRA.S

    RC_LABEL(0x00243C);
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[5] + kStep, 1);                                        // 00243C ADDQ.B #1,18(A5)
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x007F);                                       // 002440 ANDI.W #$7F,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kDirection, CPU.d[1]);  // 002444 MOVE.B D1,21(A5)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(0, CPU.d[1]);                            // 002448 MOVE.B D1,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); add_b(0, 32);  // 00244A ADDI.B #32,D0
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 63);                                          // 00244E ANDI.B #63,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[5] + kOpposite, CPU.d[0]);  // 002452 MOVE.B D0,23(A5)
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 64);                        // 002456 CMPI.W #64,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x00245A, 0x002488);                           // 00245A BCC.S: a stand
    // A move: x and the upper y by the first motion, the lower y against it.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                          // 00245C MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kSpeedUpper));  // 00245E MOVE.B 20(A5),D0
    RC_JSR_L(0x002468, rc_velocity_64);                                        // 002462 JSR
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + kX, CPU.d[2]);     // 002468 ADD.W D2,12(A5)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + kYUpper, CPU.d[3]);  // 00246C ADD.W D3,14(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                          // 002470 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + kSpeedLower));  // 002472 MOVE.B 22(A5),D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                          // 002476 MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[5] + kOpposite));  // 002478 MOVE.B 23(A5),D1
    RC_JSR_L(0x002482, rc_velocity_64);                                        // 00247C JSR
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[5] + kYLower, CPU.d[3]);  // 002482 ADD.W D3,16(A5)
    RC_BRA_FWD(0x002486, 0x0024BC);                                            // 002486 BRA.S

    // A stand: the next frame-table entry when the timer runs out.
    RC_LABEL(0x002488);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                             // 002488 SUBQ.W #1,24(A5)
    subq_w_m(CPU.a[5] + kFrameTimer, 1);
    RC_BCC_FWD(vxm_cond(CC_PL), 0x00248C, 0x0024BC);                           // 00248C BPL.S
    RC_CYC(vxm_t_bset_mem(EA_D16, true));                                      // 00248E BSET #0,8(A5)
    bset_b_m(CPU.a[5] + kLoaded, 0);
    RC_CYC(vxm_t_move(kFrameOffset ? EA_D16 : EA_IND, EA_DN, 2)); move_w(1, RW(CPU.a[5] + kFrameOffset));  // 002494 MOVE.W 26(A5),D1
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, SEQUENCE_FRAMES);                       // 002498 LEA ($25E0).W,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4));                                      // 00249C MOVE.L 0(A0,D1.W),D0
    move_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); move_w_m(CPU.a[5] + kCodeUpper, CPU.d[0]);             // 0024A0 MOVE.W D0,(A5)
    RC_CYC(vxm_t_addi(EA_DN, 2)); add_w(0, kLowerCodeStep);   // 0024A2 ADDI.W #$A0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kCodeLower, CPU.d[0]);             // 0024A6 MOVE.W D0,2(A5)
    RC_CYC(VXM_T_SWAP); swap(0);                                                      // 0024AA SWAP D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[5] + kFrameTimer, CPU.d[0]);             // 0024AC MOVE.W D0,24(A5)
    RC_CYC(vxm_t_addq(EA_D16, 2));                                             // 0024B0 SUBQ.W #4,26(A5)
    subq_w_m(CPU.a[5] + kFrameOffset, 4);
    // The borrow marks the load of the entry at offset 0, and only that one.
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0024B4, 0x0024BC);                           // 0024B4 BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + kStep, 63);     // 0024B6 MOVE.B #63,18(A5)

    // The two halves.
    RC_LABEL(0x0024BC);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0E30);                   // 0024BC MOVE.W #$0E30,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x0205);                   // 0024C0 MOVE.W #$0205,D5
    RC_CYC(vxm_t_move(kX ? EA_D16 : EA_IND, EA_DN, 2)); move_w(3, RW(CPU.a[5] + kX));  // 0024C4 MOVE.W 12(A5),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(3, 0x0400);                           // 0024C8 SUBI.W #$400,D3
    RC_CYC(vxm_t_move(kCodeUpper ? EA_D16 : EA_IND, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kCodeUpper));  // 0024CC MOVE.W (A5),D2
    RC_CYC(vxm_t_move(kYUpper ? EA_D16 : EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[5] + kYUpper));  // 0024CE MOVE.W 14(A5),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0A00);                           // 0024D2 SUBI.W #$A00,D4
    RC_JSR_L(0x0024DC, rc_sprite_add_regs);                                    // 0024D6 JSR
    RC_CYC(vxm_t_move(kCodeLower ? EA_D16 : EA_IND, EA_DN, 2)); move_w(2, RW(CPU.a[5] + kCodeLower));  // 0024DC MOVE.W 2(A5),D2
    RC_CYC(vxm_t_move(kYLower ? EA_D16 : EA_IND, EA_DN, 2)); move_w(4, RW(CPU.a[5] + kYLower));  // 0024E0 MOVE.W 16(A5),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(4, 0x0A00);                           // 0024E4 SUBI.W #$A00,D4
    RC_JSR_L(0x0024EE, rc_sprite_add_regs);                                    // 0024E8 JSR
    RC_CYC(vxm_t_move(EA_AN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m_nf(CPU.a[7], CPU.a[5]); // 0024EE MOVE.L A5,-(A7)
    RC_JSR_L(0x0024F6, rc_staging_reset);                                      // 0024F0 JSR
    RC_BSR(0x0024FA, rc_sprite_script_wait);                                               // 0024F6 BSR.W
    RC_JSR_L(0x002500, rc_frame_sync);                                         // 0024FA JSR
    RC_JSR_L(0x002506, rc_fade_step);                                          // 002500 JSR
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[5] = RL(CPU.a[7]); CPU.a[7] += 4;   // 002506 MOVEA.L (A7)+,A5
    RC_BRA_BACK(0x002508, 0x0023F6);                                           // 002508 BRA.W

    // The end: 64 frames without sprites, script or fade step.
    RC_LABEL(0x00250C);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                             // 00250C SUBQ.W #1,10(A5)
    subq_w_m(CPU.a[5] + kEndWait, 1);
    RC_BCC_FWD(vxm_cond(CC_MI), 0x002510, 0x002526);                           // 002510 BMI.S
    RC_MOVEM_PUSH_L(0x2080);                                                   // 002512 MOVEM.L D7/A5,-(A7)
    RC_BSR(0x00251A, rc_sprite_script_wait);                                               // 002516 BSR.W
    RC_JSR_L(0x002520, rc_frame_sync);                                         // 00251A JSR
    RC_MOVEM_POP_L(0x2080);                                                    // 002520 MOVEM.L (A7)+,D7/A5
    RC_BRA_BACK(0x002524, 0x00250C);                                           // 002524 BRA.S

    RC_LABEL(0x002526);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_part_pool_a);                         // 002526 LEA (w_part_pool_a).L,A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                          // 00252C MOVEQ #0,D0
    for (int i = 0; i < 8; ++i) {                                              // 00252E MOVE.L D0,(A0)+, eight times
        RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(CPU.a[0], 0); CPU.a[0] += 4;
    }
    RC_JSR_L(0x002544, rc_staging_reset);                                      // 00253E JSR
    RC_JSR_L(0x00254A, rc_sprite_script_wait);                                             // 002544 JSR
    RC_JSR_L(0x002550, rc_frame_sync);                                         // 00254A JSR
    RC_JSR_L(0x002556, rc_screen_clear);                                       // 002550 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                          // 002556 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_fade, 0);                // 002558 MOVE.L D0,(w_fade).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                     // 00255E BCLR #2,(w_flow_flags).L
    bclr_b_m(w_flow_flags, 2);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_AN, 4)); CPU.a[5] = RL(CPU.a[7]); CPU.a[7] += 4;   // 002566 MOVEA.L (A7)+,A5
    RC_JMP_TAIL(rc_text_clear_c3_4_r9_21);                                     // 002568 JMP
}
