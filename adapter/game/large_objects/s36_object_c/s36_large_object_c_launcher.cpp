// Large object C's mouth ring and its launcher (part 11), which the frame ends with.
#include "s08_sprite_guard.h"
#include "s36_large_object_c.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

// After the guns, with A4 = part 0 and A6 = part 11 (A2 still on the muzzle table, whose
// neighbours hold the ring's bullet words).
void vxm_large_c_ring(RC_TAIL_SCOPE) {
    uint32_t v;
    // The mouth's ring, asked for by the pattern change: the mouth opens a step at a time;
    // open, every eighth step it fires 13 bullets seven steps apart around the aim at a
    // player, of the kind the ended pattern picks, and closes again. With nobody to aim at
    // it stays open and tries again eight steps later.
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[4] + 182));                            // 032A82 TST.B 182(A4)
    RC_BCC_BODY(vxm_cond(CC_EQ), 0x032A86, 0x032AFC, vxm_large_c_launcher);             // 032A86 BEQ.S launch
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 032A88 TST.W (w_motion_freeze).L
    RC_BCC_BODY(vxm_cond(CC_NE), 0x032A8E, 0x032AFC, vxm_large_c_launcher);             // 032A8E BNE.S launch
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[4] + 178, 1);                         // 032A90 SUBQ.B #1,178(A4)
    RC_BCC_BODY(vxm_cond(CC_CC), 0x032A94, 0x032AFC, vxm_large_c_launcher);             // 032A94 BCC.S launch
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[4] + 179); move_b_m(CPU.a[4] + 178, v); // 032A96 MOVE.B 179(A4),178(A4)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[4] + 180), 0x6F6A);                  // 032A9C CMPI.W #$6F6A,180(A4)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032AA2, 0x032AAA);                                    // 032AA2 BEQ.S ropen
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[4] + 180, 1);                         // 032AA4 ADDQ.W #1,180(A4)
    RC_BRA_BODY(0x032AA8, 0x032AFC, vxm_large_c_launcher);                              // 032AA8 BRA.S launch
    RC_LABEL(0x032AAA);
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[4] + 184, 1);                         // 032AAA SUBQ.W #1,184(A4)
    RC_BCC_BODY(vxm_cond(CC_NE), 0x032AAE, 0x032AFC, vxm_large_c_launcher);             // 032AAE BNE.S launch
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[4] + 184, 8);                 // 032AB0 MOVE.W #8,184(A4)
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[4] + 6));                  // 032AB6 MOVE.W 6(A4),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[4] + 8));                  // 032ABA MOVE.W 8(A4),D1
    RC_JSR_L(0x032AC4, rc_dir_point_to_player_256);                                     // 032ABE JSR rc_dir_point_to_player_256
    RC_BCC_BODY(vxm_cond(CC_CS), 0x032AC4, 0x032AFC, vxm_large_c_launcher);             // 032AC4 BCS.S launch
    RC_JSR_L(0x032ACC, rc_random_byte);                                                 // 032AC6 JSR rc_random_byte
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(1, CPU.d[0]);                              // 032ACC ADD.B D0,D1
    RC_CYC(vxm_t_addi(EA_DN, 1)); subi_b(1, 0x2A);                                      // 032ACE SUBI.B #42,D1
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                   // 032AD2 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[4] + 183));                // 032AD4 MOVE.B 183(A4),D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                             // 032AD8 LSL.W #2,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_DN, 4)); move_l(0, RL(CPU.a[2] + (LARGE_C_RING_BULLETS - LARGE_C_MUZZLES) + rc_sx_w(CPU.d[0]))); // 032ADA MOVE.L 64(A2,D0.W),D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[4] + 6));                  // 032ADE MOVE.L 6(A4),D2
    RC_CYC(vxm_t_addi(EA_DN, 4)); addi_l(2, 0x3000000);                                 // 032AE2 ADDI.L #$03000000,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 032AE8 MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(4, 12);                                                  // 032AEA MOVEQ #12,D4
    RC_LABEL(0x032AEC);
    RC_JSR_L(0x032AF2, rc_bullet_fire_fine);                                            // 032AEC JSR rc_bullet_fire_fine
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 7);                                         // 032AF2 ADDQ.B #7,D1
    RC_DBRA(4, 0x032AF4, 0x032AEC);                                                     // 032AF4 DBRA D4,rl
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[4] + 182);                              // 032AF8 CLR.B 182(A4)
    RC_TAIL_CALL(vxm_large_c_launcher);
}

// The launcher with A6 = part 11 and A4 = part 0, and part 11's drawing, which ends the
// frame.
void vxm_large_c_launcher(RC_TAIL_SCOPE) {
    uint32_t v;
    bool room;
    // The launcher (part 11) works from the release on, in pattern 0 or in every pattern
    // once an escort is lost; after a pattern change it waits its delay first.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 34));                             // 032AFC TST.W 34(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032B00, 0x032BFE);                                   // 032B00 BNE.W ldraw
    RC_CYC(vxm_t_tst(EA_ABSL, 4)); tst_l(RL(w_large_word0));                            // 032B04 TST.L (w_large_word0).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032B0A, 0x032BFE);                                   // 032B0A BNE.W ldraw
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 032B0E TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032B14, 0x032B1E);                                    // 032B14 BNE.S lgo
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + 38));                             // 032B16 TST.B 38(A5)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032B1A, 0x032BFE);                                   // 032B1A BNE.W ldraw
    RC_LABEL(0x032B1E);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 22));                             // 032B1E TST.B 22(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032B22, 0x032B30);                                    // 032B22 BEQ.S lrun
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 22, 1);                          // 032B24 SUBQ.B #1,22(A6)
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032B28, 0x032BFE);                                   // 032B28 BNE.W ldraw
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[4] + 177);                              // 032B2C CLR.B 177(A4)
    // Every seven frames a shell, and every other time a fixed explosion beside the
    // launcher; a shell that starts gets the next speed, a sound and the swept direction,
    // whose step turns back at 0x84 or 0x7C.
    RC_LABEL(0x032B30);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_motion_freeze));              // 032B30 MOVE.W (w_motion_freeze).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(0, RW(w_bullet_hold));                    // 032B36 OR.W (w_bullet_hold).L,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x032B3C, 0x032BFE);                                   // 032B3C BNE.W ldraw
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 16, 1);                          // 032B40 SUBQ.B #1,16(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x032B44, 0x032BE6);                                   // 032B44 BCC.W lblink
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 16, 6);                  // 032B48 MOVE.B #6,16(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bchg_b_m(CPU.a[6] + 1, 0);                    // 032B4E BCHG #0,1(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032B54, 0x032B82);                                    // 032B54 BEQ.S l71
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                 // 032B56 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 6));                  // 032B5C MOVE.W 6(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x880);                                     // 032B60 SUBI.W #$880,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[0]);     // 032B64 MOVE.W D0,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[6] + 8));                  // 032B66 MOVE.W 8(A6),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(0, 0x280);                                     // 032B6A SUBI.W #$280,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[0]);     // 032B6E MOVE.W D0,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[0], 0x34);                    // 032B70 MOVE.W #52,(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 032B74 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x1B000000);                        // 032B76 MOVE.L #$1B000000,D3
    RC_JSR_L(0x032B82, rc_task_start_with_block);                                       // 032B7C JSR rc_task_start_with_block
    RC_LABEL(0x032B82);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                 // 032B82 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_AN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.a[4]);     // 032B88 MOVE.L A4,(A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0xF2000000);  // 032B8A MOVE.L #$F2000000,(A0)+
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 2)); v = RW(CPU.a[6] + 28); move_w_m(CPU.a[0], v); // 032B90 MOVE.W 28(A6),(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                   // 032B94 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x71000000);                        // 032B96 MOVE.L #$71000000,D3
    RC_JSR_L(0x032BA2, rc_task_start_with_block);                                       // 032B9C JSR rc_task_start_with_block
    RC_BCC_FWD(vxm_cond(CC_CS), 0x032BA2, 0x032BCA);                                    // 032BA2 BCS.S lnext
    RC_CYC(vxm_t_addq(EA_D16, 1)); addq_b_m(CPU.a[6] + 28, 1);                          // 032BA4 ADDQ.B #1,28(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0x78);                                                // 032BA8 MOVEQ #$78,D0
    RC_JSR_L(0x032BB0, rc_sound_play);                                                  // 032BAA JSR rc_sound_play
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + 30));                 // 032BB0 MOVE.B 30(A6),D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); add_b_m(CPU.a[6] + 29, CPU.d[0]);              // 032BB4 ADD.B D0,29(A6)
    RC_CYC(VXM_T_MOVEQ); moveq(1, -124);                                                // 032BB8 MOVEQ #-124,D1
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                       // 032BBA TST.B D0
    RC_BCC_FWD(vxm_cond(CC_PL), 0x032BBC, 0x032BC0);                                    // 032BBC BPL.S lbound
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0x7C);                                                // 032BBE MOVEQ #$7C,D1
    RC_LABEL(0x032BC0);
    RC_CYC(vxm_t_cmp(EA_D16, 1)); cmp_b(CPU.d[1], RB(CPU.a[6] + 29));                   // 032BC0 CMP.B 29(A6),D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032BC4, 0x032BCA);                                    // 032BC4 BNE.S lnext
    RC_CYC(vxm_t_clr(EA_D16, 1)); neg_b_m(CPU.a[6] + 30);                               // 032BC6 NEG.B 30(A6)
    // Eighteen launches, then the speed starts again at 16 and the blinking stops.
    RC_LABEL(0x032BCA);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 24, 1);                  // 032BCA MOVE.W #1,24(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 20, 1);                          // 032BD0 SUBQ.W #1,20(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x032BD4, 0x032BE6);                                    // 032BD4 BCC.S lblink
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 20, 0x12);               // 032BD6 MOVE.W #18,20(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 28, 0x10);               // 032BDC MOVE.B #16,28(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 24);                               // 032BE2 CLR.W 24(A6)
    // While it launches the launcher blinks between two codes every second frame.
    RC_LABEL(0x032BE6);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 24));                             // 032BE6 TST.W 24(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x032BEA, 0x032BFE);                                    // 032BEA BEQ.S ldraw
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 18, 1);                          // 032BEC SUBQ.W #1,18(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x032BF0, 0x032BFE);                                    // 032BF0 BCC.S ldraw
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 18, 1);                  // 032BF2 MOVE.W #1,18(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); eori_w_m(CPU.a[6] + 4, 0xA);                         // 032BF8 EORI.W #$A,4(A6)
    // Part 11 is drawn last, by the same append as rc_sprite_add_obj's, and the frame
    // ends. A full sprite list takes nothing and keeps its pointer.
    RC_LABEL(0x032BFE);
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4)); movea_l(0, RL(w_sprite_ptr));                // 032BFE MOVEA.L (w_sprite_ptr).L,A0
    room = vxm_sprite_list_room(CPU.a[0]);
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 2);                                    // 032C04 LEA 2(A6),A1
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                                      // 032C08 MOVE.L (A1)+,(A0)+
    v = RL(rc_postinc(1, 4));
    if (room) move_l_m(rc_postinc(0, 4), v); else tst_l(v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4)); move_l(0, RL(rc_postinc(1, 4)));          // 032C0A MOVE.L (A1)+,D0
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                          // 032C0C MOVE.W (A1)+,4(A0)
    v = RW(rc_postinc(1, 2));
    if (room) move_w_m(CPU.a[0] + 4, v); else tst_w(v);
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 032C10 SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w(0, RW(rc_postinc(1, 2)));             // 032C12 ADD.W (A1)+,D0
    RC_CYC(VXM_T_SWAP); swap(0);                                                        // 032C14 SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_POSTINC, 2)); add_w(0, RW(rc_postinc(1, 2)));             // 032C16 ADD.W (A1)+,D0
    RC_CYC(vxm_t_shift(4, 6)); lsr_l(0, 6);                                             // 032C18 LSR.L #6,D0
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3FF);                                     // 032C1A ANDI.W #$03FF,D0
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));                                           // 032C1E MOVE.L D0,(A0)+
    if (room) move_l_m(rc_postinc(0, 4), CPU.d[0]); else tst_l(CPU.d[0]);
    RC_CYC(vxm_t_addq(EA_AN, 2)); if (room) addq_a(0, 8);                               // 032C20 ADDQ.W #8,A0
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4));                                              // 032C22 MOVE.L A0,(w_sprite_ptr).L
    if (room) move_l_m(w_sprite_ptr, CPU.a[0]); else tst_l(CPU.a[0]);
    RC_RTS();                                                                           // 032C28 RTS
}
