// Large object C: a body of thirteen cells that enters along its stage path while its
// palette fades in, then fights inside a screen band with a mouth, two guns and a
// launcher, brings two escorts (large object D) and an animated tile block, and ends in a
// destruction that hands over to the scene transition.
#include "s08_part_cells.h"
#include "s36_large_object_c.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCells = 13;

}  // namespace

// Init: the template, the start values, the path start, the black palette bank, the tile
// block and the two escorts. The generic object task calls it once with the cells allocated.
RC_ROUTINE(0x031982, rc_large_c_init) {
    // Thirteen cells are written whatever the count byte says: with fewer, the writes would
    // land in other objects' cells.
    if (vxm_part_cells_short(kCells - 1)) RC_TAIL(0, rc_obj_task_end_loop);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, CPU.a[6]);                          // 031982 MOVEA.L A6,A1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_C_TEMPLATE);                               // 031984 LEA (LARGE_C_TEMPLATE).L,A0
    RC_JSR_L(0x031990, rc_part_setup);                                                  // 03198A JSR rc_part_setup
    // The scheduled-spawn list starts right behind the template.
    RC_CYC(vxm_t_move(EA_AN, EA_D16, 4)); move_l_m(CPU.a[5] + 54, CPU.a[0]);            // 031990 MOVE.L A0,54(A5)
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 0);                  // 031994 BSET #0,(w_event_flags).L
    // Vitality, time limit and destruction time, the countdowns, the palette steps, the
    // movement mode, the gun parity and the fixed pattern changes.
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[5] + 22);                                   // 03199C LEA 22(A5),A0
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = 0x15000; move_l_m(rc_postinc(0, 4), v); } // 0319A0 MOVE.L #$00015000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = 0x2A3000DC; move_l_m(rc_postinc(0, 4), v); } // 0319A6 MOVE.L #$2A3000DC,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = 0x3C0000; move_l_m(rc_postinc(0, 4), v); } // 0319AC MOVE.L #$003C0000,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = 0x2800A8; move_l_m(rc_postinc(0, 4), v); } // 0319B2 MOVE.L #$002800A8,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = 0x81020; move_l_m(rc_postinc(0, 4), v); } // 0319B8 MOVE.L #$00081020,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = LARGE_C_PALETTE_STEPS; move_l_m(rc_postinc(0, 4), v); } // 0319BE MOVE.L #LARGE_C_PALETTE_STEPS,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); { const uint32_t v = 0x1020000; move_l_m(rc_postinc(0, 4), v); } // 0319C4 MOVE.L #$01020000,(A0)+
    RC_CYC(VXM_T_MOVEQ); moveq(0, 2);                                                   // 0319CA MOVEQ #2,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 0319CC MOVE.L D0,(A0)+
    RC_JSR_L(0x0319D4, rc_motion_path_start);                                           // 0319CE JSR rc_motion_path_start
    // The body's palette bank starts black; the palette steps fade it in.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x10440);                           // 0319D4 MOVE.L #$00010440,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                                   // 0319DA MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_palette_buf+0x440);                            // 0319DC LEA (w_palette_buf+0x440).L,A0
    RC_JSR_L(0x0319E8, rc_palette_fill_black);                                          // 0319E2 JSR rc_palette_fill_black
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 0319E8 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x73000000);                        // 0319EA MOVE.L #$73000000,D3
    RC_JSR_L(0x0319F6, rc_task_start);                                                  // 0319F0 JSR rc_task_start
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_large_word0);                              // 0319F6 CLR.L (w_large_word0).L
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); clr_l_m(w_large_word2);                              // 0319FC CLR.L (w_large_word2).L
    // Every history slot holds the start of the path.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + 6));                  // 031A02 MOVE.L 6(A6),D0
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 112);                                  // 031A06 LEA 112(A6),A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A0A MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A0C MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A0E MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A10 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 144);                                  // 031A12 LEA 144(A6),A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A16 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A18 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A1A MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A1C MOVE.L D0,(A0)+
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 208);                                  // 031A1E LEA 208(A6),A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A22 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A24 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A26 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A28 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 386);                                  // 031A2A LEA 386(A6),A0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A2E MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A30 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A32 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A34 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A36 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A38 MOVE.L D0,(A0)+
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); { const uint32_t v = CPU.d[0]; move_l_m(rc_postinc(0, 4), v); } // 031A3A MOVE.L D0,(A0)+
    // The two escorts: the newest history slot to follow, each its own signal word, side and
    // y offset; D0 and D3 serve both starts.
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                 // 031A3C LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 112);                                  // 031A42 LEA 112(A6),A1
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[1]);                 // 031A46 MOVE.L A1,(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 4, w_large_word0);       // 031A48 MOVE.L #w_large_word0,4(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 8, 0x1440);              // 031A50 MOVE.L #$00001440,8(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + 12, 0x3C);               // 031A58 MOVE.W #60,12(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 031A5E MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x69000000);                        // 031A60 MOVE.L #$69000000,D3
    RC_JSR_L(0x031A6C, rc_task_start_with_block);                                       // 031A66 JSR rc_task_start_with_block
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_spawn_params+4, w_large_word1);  // 031A6C MOVE.L #w_large_word1,(w_spawn_params+4).L
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_spawn_params+8, 0x1EB80);        // 031A76 MOVE.L #$0001EB80,(w_spawn_params+8).L
    RC_JMP_TAIL(rc_task_start_with_block);                                              // 031A80 JMP rc_task_start_with_block
}

// A frame of the object: the destruction path once part 0 is marked destroyed; otherwise
// the movement, the palette steps or the fight control with the end decision, then the
// body (positions, history, escorts, mouth, drawing), the guns and the launcher.
RC_ROUTINE(0x031C30, rc_large_c_update) {
    uint32_t v;
    // Part 0 stays in A4 for the whole frame; A6 walks the parts later on.
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(4, CPU.a[6]);                          // 031C30 MOVEA.L A6,A4
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 1), 7);                  // 031C32 BTST #7,1(A6)
    RC_BCCW_BODY(vxm_cond(CC_NE), 0x031C38, 0x031FB4, vxm_large_c_destruction);         // 031C38 BNE.W destroyed
    // Movement: the entry script until it stands, then free flight at speed 3 from a
    // random direction, in the same frame.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 031C3C TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x031C42, 0x031CD6);                                   // 031C42 BNE.W moved
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 48));                             // 031C46 TST.W 48(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x031C4A, 0x031C70);                                    // 031C4A BNE.S free
    RC_JSR_L(0x031C52, rc_motion_script_run);                                           // 031C4C JSR rc_motion_script_run
    RC_CYC(vxm_t_cmpi(EA_D16, 1)); cmpi_b(RB(CPU.a[6] + 27), 0x40);                     // 031C52 CMPI.B #64,27(A6)
    RC_BCC_FWD(vxm_cond(CC_CS), 0x031C58, 0x031CD6);                                    // 031C58 BCS.S moved
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 26, 3);                  // 031C5A MOVE.B #3,26(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 48, 1);                  // 031C60 MOVE.W #1,48(A5)
    RC_JSR_L(0x031C6C, rc_random_tab128);                                               // 031C66 JSR rc_random_tab128
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 27, CPU.d[0]);            // 031C6C MOVE.B D0,27(A6)
    RC_LABEL(0x031C70);
    RC_JSR_L(0x031C76, rc_obj_move);                                                    // 031C70 JSR rc_obj_move
    // Steering: one turn step toward the target direction while turning; otherwise a new
    // target from the zone of the screen band the object is in (none inside the box in
    // the middle of the band).
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 59));                             // 031C76 TST.B 59(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x031C7A, 0x031C92);                                    // 031C7A BEQ.S pick
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + 58));                 // 031C7C MOVE.B 58(A6),D1
    RC_JSR_L(0x031C86, rc_turn_obj_toward_64);                                          // 031C80 JSR rc_turn_obj_toward_64
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[6] + 58));                   // 031C86 CMP.B 58(A6),D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x031C8A, 0x031CD6);                                    // 031C8A BNE.S moved
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + 59);                               // 031C8C CLR.B 59(A6)
    RC_BRA_FWD(0x031C90, 0x031CD6);                                                     // 031C90 BRA.S moved
    RC_LABEL(0x031C92);
    RC_JSR_L(0x031C98, rc_random_byte);                                                 // 031C92 JSR rc_random_byte
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + 8));                  // 031C98 MOVE.W 8(A6),D1
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0x1400);                             // 031C9C CMPI.W #$1400,D1
    RC_BCC_FWD(vxm_cond(CC_CS), 0x031CA0, 0x031CBE);                                    // 031CA0 BCS.S up
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0x2800);                             // 031CA2 CMPI.W #$2800,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x031CA6, 0x031CC4);                                    // 031CA6 BCC.S down
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + 6));                  // 031CA8 MOVE.W 6(A6),D1
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0x3A00);                             // 031CAC CMPI.W #$3A00,D1
    RC_BCC_FWD(vxm_cond(CC_CS), 0x031CB0, 0x031CC8);                                    // 031CB0 BCS.S target
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 0x4000);                             // 031CB2 CMPI.W #$4000,D1
    RC_BCC_FWD(vxm_cond(CC_CS), 0x031CB6, 0x031CD6);                                    // 031CB6 BCS.S moved
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x20);                                      // 031CB8 ADDI.B #32,D0
    RC_BRA_FWD(0x031CBC, 0x031CC8);                                                     // 031CBC BRA.S target
    RC_LABEL(0x031CBE);
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x10);                                      // 031CBE ADDI.B #16,D0
    RC_BRA_FWD(0x031CC2, 0x031CC8);                                                     // 031CC2 BRA.S target
    RC_LABEL(0x031CC4);
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 0x30);                                      // 031CC4 ADDI.B #48,D0
    RC_LABEL(0x031CC8);
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(0, 0x3F);                                      // 031CC8 ANDI.B #63,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 58, CPU.d[0]);            // 031CCC MOVE.B D0,58(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 59, 1);                  // 031CD0 MOVE.B #1,59(A6)
    // The entry's palette sequence: a step every 33 frames (the first after 17), seven
    // fades from the step sources and at the eighth the final fade over any running one;
    // the tile block ends when it sees w_large_word4.
    RC_LABEL(0x031CD6);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + 39));                             // 031CD6 TST.B 39(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x031CDA, 0x031D26);                                    // 031CDA BEQ.S fight
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 40, 1);                          // 031CDC SUBQ.B #1,40(A5)
    RC_BCCW_BODY(vxm_cond(CC_CC), 0x031CE0, 0x0323AE, vxm_large_c_body);                // 031CE0 BCC.W placed
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 39, 1);                          // 031CE4 SUBQ.B #1,39(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x031CE8, 0x031D0E);                                    // 031CE8 BNE.S pstep
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[5] + 46, 1);                          // 031CEA SUBQ.B #1,46(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x031CEE, 0x031D0E);                                    // 031CEE BNE.S pstep
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_C_FINAL_FADE);                             // 031CF0 LEA (LARGE_C_FINAL_FADE).L,A0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(1, w_fade);                                         // 031CF6 LEA (w_fade).L,A1
    RC_JSR_L(0x031D02, rc_fade_start_14_at);                                            // 031CFC JSR rc_fade_start_14_at
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_large_word4, 1);                 // 031D02 MOVE.W #1,(w_large_word4).L
    RC_BRA_BODY(0x031D0A, 0x0323AE, vxm_large_c_body);                                  // 031D0A BRA.W placed
    RC_LABEL(0x031D0E);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[5] + 41); move_b_m(CPU.a[5] + 40, v); // 031D0E MOVE.B 41(A5),40(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_AN, 4)); movea_l(0, RL(CPU.a[5] + 42));                // 031D14 MOVEA.L 42(A5),A0
    RC_JSR_L(0x031D1E, rc_fade_start_0c);                                               // 031D18 JSR rc_fade_start_0c
    RC_CYC(vxm_t_addq(EA_D16, 4)); addq_l_m(CPU.a[5] + 42, 8);                          // 031D1E ADDQ.L #8,42(A5)
    RC_BRA_BODY(0x031D22, 0x0323AE, vxm_large_c_body);                                  // 031D22 BRA.W placed
    // Sixty frames after the palette sequence the five hittable parts come alive, with a
    // trail on part 0 and the fight palettes (neither when the trail table is full).
    RC_LABEL(0x031D26);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 30));                             // 031D26 TST.W 30(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x031D2A, 0x031D7A);                                    // 031D2A BEQ.S limit
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 30, 1);                          // 031D2C SUBQ.W #1,30(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x031D30, 0x031D7A);                                    // 031D30 BNE.S limit
    RC_CYC(VXM_T_MOVEQ); moveq(0, -31);                                                 // 031D32 MOVEQ #-31,D0
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[6], CPU.d[0]);                 // 031D34 MOVE.B D0,(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 32, CPU.d[0]);            // 031D36 MOVE.B D0,32(A6)
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 2);                  // 031D3A BSET #2,(w_event_flags).L
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 32, CPU.d[0]);            // 031D42 MOVE.B D0,32(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 64, CPU.d[0]);            // 031D46 MOVE.B D0,64(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 224, CPU.d[0]);           // 031D4A MOVE.B D0,224(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 256, CPU.d[0]);           // 031D4E MOVE.B D0,256(A6)
    RC_JSR_L(0x031D58, rc_trail_slot_find);                                             // 031D52 JSR rc_trail_slot_find
    RC_BCC_FWD(vxm_cond(CC_CS), 0x031D58, 0x031D7A);                                    // 031D58 BCS.S limit
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.a[6]);     // 031D5A MOVE.L A6,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], 0x3000000);               // 031D5C MOVE.L #$03000000,(A0)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_C_FIGHT_COLOURS_A);                       // 031D62 LEA (LARGE_C_ACTIVE_COLOURS_A).L,A0
    RC_JSR_L(0x031D6E, rc_palette_load);                                                // 031D68 JSR rc_palette_load
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_C_FIGHT_COLOURS_B);                       // 031D6E LEA (LARGE_C_ACTIVE_COLOURS_B).L,A0
    RC_JSR_L(0x031D7A, rc_palette_load);                                                // 031D74 JSR rc_palette_load
    // The time limit stands while motion is frozen or bullets are held; hits count anyway.
    RC_LABEL(0x031D7A);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_motion_freeze));              // 031D7A MOVE.W (w_motion_freeze).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(0, RW(w_bullet_hold));                    // 031D80 OR.W (w_bullet_hold).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x031D86, 0x031D90);                                    // 031D86 BNE.S hits
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 26, 1);                          // 031D88 SUBQ.W #1,26(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x031D8C, 0x031EAA);                                   // 031D8C BEQ.W decide
    // Hits on the five hittable parts: the award (twice once an escort is gone) and the
    // flash, which a hit in the frame after a flash turns back.
    RC_LABEL(0x031D90);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 1)); move_b(1, RB(CPU.a[6]));                      // 031D90 MOVE.B (A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 32));                     // 031D92 OR.B 32(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 64));                     // 031D96 OR.B 64(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 224));                    // 031D9A OR.B 224(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 256));                    // 031D9E OR.B 256(A6),D1
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x1C);                                      // 031DA2 ANDI.B #$1C,D1
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x031DA6, 0x031E4C);                                   // 031DA6 BEQ.W normal
    RC_CYC(VXM_T_MOVEQ); moveq(0, -29);                                                 // 031DAA MOVEQ #-29,D0
    RC_CYC(vxm_t_alu_to_mem(EA_IND, 1)); and_b_m(CPU.a[6], CPU.d[0]);                   // 031DAC AND.B D0,(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 32, CPU.d[0]);              // 031DAE AND.B D0,32(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 64, CPU.d[0]);              // 031DB2 AND.B D0,64(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 224, CPU.d[0]);             // 031DB6 AND.B D0,224(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 256, CPU.d[0]);             // 031DBA AND.B D0,256(A6)
    RC_JSR_L(0x031DC4, rc_kill_award);                                                  // 031DBE JSR rc_kill_award
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 031DC4 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x031DCA, 0x031DD2);                                    // 031DCA BEQ.S award1
    RC_JSR_L(0x031DD2, rc_kill_award);                                                  // 031DCC JSR rc_kill_award
    RC_LABEL(0x031DD2);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(CPU.a[6] + 162));                // 031DD2 MOVE.B 162(A6),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + 354));                // 031DD6 MOVE.B 354(A6),D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + 34));                 // 031DDA MOVE.B 34(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x031DDE, 0x031DE6);                                    // 031DDE BNE.S flash
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x22);                                                // 031DE0 MOVEQ #$22,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0x2F);                                                // 031DE2 MOVEQ #$2F,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0x21);                                                // 031DE4 MOVEQ #$21,D3
    RC_LABEL(0x031DE6);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, 0x30);                                      // 031DE6 EORI.B #$30,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(2, 0x3D);                                      // 031DEA EORI.B #$3D,D2
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(3, 0x33);                                      // 031DEE EORI.B #$33,D3
    // The five hit-point words are refilled every hit frame, so the vitality loses the
    // largest lowering among them.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 24));                 // 031DF2 MOVE.W 24(A6),D4
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + 56));                   // 031DF6 CMP.W 56(A6),D4
    RC_BCC_FWD(vxm_cond(CC_LS), 0x031DFA, 0x031E00);                                    // 031DFA BLS.S m1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 56));                 // 031DFC MOVE.W 56(A6),D4
    RC_LABEL(0x031E00);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + 88));                   // 031E00 CMP.W 88(A6),D4
    RC_BCC_FWD(vxm_cond(CC_LS), 0x031E04, 0x031E0A);                                    // 031E04 BLS.S m2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 88));                 // 031E06 MOVE.W 88(A6),D4
    RC_LABEL(0x031E0A);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + 248));                  // 031E0A CMP.W 248(A6),D4
    RC_BCC_FWD(vxm_cond(CC_LS), 0x031E0E, 0x031E14);                                    // 031E0E BLS.S m3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 248));                // 031E10 MOVE.W 248(A6),D4
    RC_LABEL(0x031E14);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + 280));                  // 031E14 CMP.W 280(A6),D4
    RC_BCC_FWD(vxm_cond(CC_LS), 0x031E18, 0x031E1E);                                    // 031E18 BLS.S m4
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 280));                // 031E1A MOVE.W 280(A6),D4
    RC_LABEL(0x031E1E);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(5, 0x7FFF);                            // 031E1E MOVE.L #$7FFF,D5
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 24, CPU.d[5]);            // 031E24 MOVE.W D5,24(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 56, CPU.d[5]);            // 031E28 MOVE.W D5,56(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 88, CPU.d[5]);            // 031E2C MOVE.W D5,88(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 248, CPU.d[5]);           // 031E30 MOVE.W D5,248(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 280, CPU.d[5]);           // 031E34 MOVE.W D5,280(A6)
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(5, CPU.d[4]);                              // 031E38 SUB.W D4,D5
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(CPU.a[5] + 22, CPU.d[5]);              // 031E3A SUB.L D5,22(A5)
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); v = RL(CPU.a[5] + 22); move_l_m(w_gauge_value, v); // 031E3E MOVE.L 22(A5),(w_gauge_value).L
    RC_BCCW_FWD(vxm_cond(CC_MI), 0x031E46, 0x031EAA);                                   // 031E46 BMI.W decide
    RC_BRA_FWD(0x031E4A, 0x031E6C);                                                     // 031E4A BRA.S attrs
    // Normal colours; below 0x5400 vitality the body blinks to bank 0 two frames in 16.
    RC_LABEL(0x031E4C);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x22);                                                // 031E4C MOVEQ #$22,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0x2F);                                                // 031E4E MOVEQ #$2F,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0x21);                                                // 031E50 MOVEQ #$21,D3
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + 22), 0x5400);                   // 031E52 CMPI.L #$5400,22(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x031E5A, 0x031E6C);                                    // 031E5A BCC.S attrs
    RC_CYC(VXM_T_MOVEQ); moveq(4, 14);                                                  // 031E5C MOVEQ #14,D4
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(4, RW(w_frame_count));                   // 031E5E AND.W (w_frame_count).L,D4
    RC_BCC_FWD(vxm_cond(CC_NE), 0x031E64, 0x031E6C);                                    // 031E64 BNE.S attrs
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 031E66 MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                   // 031E68 MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 031E6A MOVEQ #0,D3
    RC_LABEL(0x031E6C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 2, CPU.d[0]);             // 031E6C MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 34, CPU.d[0]);            // 031E70 MOVE.B D0,34(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 66, CPU.d[0]);            // 031E74 MOVE.B D0,66(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 98, CPU.d[0]);            // 031E78 MOVE.B D0,98(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 130, CPU.d[0]);           // 031E7C MOVE.B D0,130(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 162, CPU.d[2]);           // 031E80 MOVE.B D2,162(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 194, CPU.d[2]);           // 031E84 MOVE.B D2,194(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 226, CPU.d[2]);           // 031E88 MOVE.B D2,226(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 258, CPU.d[2]);           // 031E8C MOVE.B D2,258(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 290, CPU.d[2]);           // 031E90 MOVE.B D2,290(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 322, CPU.d[2]);           // 031E94 MOVE.B D2,322(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 354, CPU.d[3]);           // 031E98 MOVE.B D3,354(A6)
    // The scheduled spawns by vitality.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + 22));                 // 031E9C MOVE.L 22(A5),D0
    RC_JSR_L(0x031EA6, rc_spawn_list_step_l);                                           // 031EA0 JSR rc_spawn_list_step_l
    RC_BRA_BODY(0x031EA6, 0x0323AE, vxm_large_c_body);                                  // 031EA6 BRA.W placed
    // The end decision. With nobody alive the object fights on: vitality 200, or 300 more
    // frames when the time ran out. Destroyed in time it pays 30000; at the time-out the
    // gauge shows -128 and is then hidden.
    RC_LABEL(0x031EAA);
    RC_JSR_L(0x031EB0, rc_live_players_award_bits);                                     // 031EAA JSR rc_live_players_award_bits
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                       // 031EB0 TST.W D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x031EB2, 0x031ECC);                                    // 031EB2 BNE.S ending
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 26));                             // 031EB4 TST.W 26(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x031EB8, 0x031EC4);                                    // 031EB8 BEQ.S extend
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + 22, 0xC8);               // 031EBA MOVE.L #200,22(A5)
    RC_BRA_BACK(0x031EC2, 0x031E4C);                                                    // 031EC2 BRA.S normal
    RC_LABEL(0x031EC4);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[5] + 26, 0x12C);              // 031EC4 MOVE.W #300,26(A5)
    RC_BRA_BACK(0x031ECA, 0x031E4C);                                                    // 031ECA BRA.S normal
    RC_LABEL(0x031ECC);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 26));                             // 031ECC TST.W 26(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x031ED0, 0x031EDE);                                    // 031ED0 BEQ.S timeout
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_bonus_amount, 0x30000);          // 031ED2 MOVE.L #$00030000,(w_bonus_amount).L
    RC_BRA_FWD(0x031EDC, 0x031EF0);                                                     // 031EDC BRA.S setup
    RC_LABEL(0x031EDE);
    RC_CYC(VXM_T_MOVEQ); moveq(0, -128);                                                // 031EDE MOVEQ #-128,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 4)); move_l_m(w_gauge_value, CPU.d[0]);           // 031EE0 MOVE.L D0,(w_gauge_value).L
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + 22, CPU.d[0]);            // 031EE6 MOVE.L D0,22(A5)
    RC_JSR_L(0x031EF0, rc_gauge_hide_reset);                                            // 031EEA JSR rc_gauge_hide_reset
    // The destruction set-up: bullets cancelled, nothing hittable, four parts thrown
    // apart with their followers' offsets, every bank back to normal and the fade; then
    // the first destruction frame.
    RC_LABEL(0x031EF0);
    RC_CYC(vxm_t_addi(EA_ABSL, 1)); ori_b_m(w_event_flags, 0xC0);                       // 031EF0 ORI.B #$C0,(w_event_flags).L
    RC_JSR_L(0x031EFE, rc_players_mark_b62);                                            // 031EF8 JSR rc_players_mark_b62
    RC_JSR_L(0x031F04, rc_part_pool_a_mark_players);                                    // 031EFE JSR rc_part_pool_a_mark_players
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[6], 0x8080);                  // 031F04 MOVE.W #$8080,(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, -128);                                                // 031F08 MOVEQ #-128,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 32, CPU.d[0]);            // 031F0A MOVE.B D0,32(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 64, CPU.d[0]);            // 031F0E MOVE.B D0,64(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 224, CPU.d[0]);           // 031F12 MOVE.B D0,224(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 256, CPU.d[0]);           // 031F16 MOVE.B D0,256(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 58, 0x41C);              // 031F1A MOVE.W #$041C,58(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 90, 0x324);              // 031F20 MOVE.W #$0324,90(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 250, 0x21C);             // 031F26 MOVE.W #$021C,250(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 282, 0x124);             // 031F2C MOVE.W #$0124,282(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 38, 0xC00);                      // 031F32 SUBI.W #$0C00,38(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 40, 0x1200);                     // 031F38 ADDI.W #$1200,40(A6)
    RC_CYC(vxm_t_addi(EA_D16, 4)); subi_l_m(CPU.a[6] + 70, 0xC001200);                  // 031F3E SUBI.L #$0C001200,70(A6)
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m(CPU.a[6] + 230, 0x2001000);                 // 031F46 ADDI.L #$02001000,230(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 262, 0x200);                     // 031F4E ADDI.W #$0200,262(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 264, 0x1000);                    // 031F54 SUBI.W #$1000,264(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xFA00FA00);                        // 031F5A MOVE.L #$FA00FA00,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 44, CPU.d[0]);            // 031F60 MOVE.L D0,44(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 76, CPU.d[0]);            // 031F64 MOVE.L D0,76(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0xF400F400);                        // 031F68 MOVE.L #$F400F400,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 236, CPU.d[0]);           // 031F6E MOVE.L D0,236(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 268, CPU.d[0]);           // 031F72 MOVE.L D0,268(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + 108, 0xFA00F000);        // 031F76 MOVE.L #$FA00F000,108(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + 140, 0xFA010400);        // 031F7E MOVE.L #$FA010400,140(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + 300, 0xF600F600);        // 031F86 MOVE.L #$F600F600,300(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + 332, 0xF6010200);        // 031F8E MOVE.L #$F6010200,332(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 2);                                    // 031F96 LEA 2(A6),A0
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x22);                                                // 031F9A MOVEQ #$22,D0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 11);                                                  // 031F9C MOVEQ #11,D1
    RC_LABEL(0x031F9E);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 1)); move_b_m(CPU.a[0], CPU.d[0]);                 // 031F9E MOVE.B D0,(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 32);                                   // 031FA0 LEA 32(A0),A0
    RC_DBRA(1, 0x031FA4, 0x031F9E);                                                     // 031FA4 DBRA D1,sattr
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_C_END_FADE);                               // 031FA8 LEA (LARGE_C_END_FADE).L,A0
    RC_JSR_L(0x031FB4, rc_fade_start_04);                                               // 031FAE JSR rc_fade_start_04

    // The destruction path runs in the same frame.
    RC_TAIL_CALL(vxm_large_c_destruction);
}
