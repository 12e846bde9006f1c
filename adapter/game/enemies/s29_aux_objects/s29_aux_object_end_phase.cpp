// The auxiliary multi-part object's end phase, once it is beaten: the body drifting at
// random, explosion objects of type 0x93 around it every eighth frame, the bursts of
// parts 4-7 at their own times (each shifting layer 2 for two frames), and the final
// burst on the last frame: fragments, effect bursts at parts 8 and 9 and five remnants.
//
// Layout (no listing): the library lies more than 32 KB away (JSR/JMP (xxx).L); the
// parts' burst step calls its task starter with BSR.W.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_routines.h"
#include "vxm_task_record.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t part(uint32_t n) { return 32 * n; }
constexpr uint32_t kAttrLow = 3, kPosition = 6, kX = 6, kY = 8, kSize = 10, kSize2 = 11, kOffsets = 12;
constexpr uint32_t kBox = 16, kSpeed = 26, kDirection = 27, kBurstTime = 26, kPathByte = 30;
constexpr uint32_t kEffectKind = 0x05000400;      // kind 5, obj_flags 0, path word 0x0400
constexpr uint32_t kExplosionType = 0x00930000;
constexpr uint32_t kRemnantKind = 0x1E000000;
constexpr uint32_t kLayer2Y = 10;                 // w_scroll_frac + 10
constexpr uint32_t kLayer2Shift = 0x3C00;

// MOVEQ #0,D0 ; MOVE.B 11(A2),D0 ; SWAP D0 ; MOVE.B 10(A2),D0 ; ROL.L #8,D0 ; ROL.L #1,D0:
// the part's two size bytes as a point, each times 512 (ROL.L #9 in two steps).
void size_point() {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[2] + kSize2));
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[2] + kSize));
    RC_CYC(vxm_t_shift(4, 8)); rol_l(0, 8);
    RC_CYC(vxm_t_shift(4, 1)); rol_l(0, 1);
}

// LEA (w_spawn_params).L,A0 ; MOVE.L 6(A6),(A0) ; ADDI.L/SUBI.L #off,(A0) ;
// MOVE.W #kind4,4(A0) ; JSR/JMP (rc_task_start_with_block).L: one remnant at part 0's
// position moved by a 32-bit offset (`add` false: subtracted).
void remnant_at(uint32_t off, bool add, uint32_t block4) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); move_l_m(CPU.a[0], RL(CPU.a[6] + kPosition));
    RC_CYC(vxm_t_addi(EA_IND, 4));
    if (add) addi_l_m(CPU.a[0], off);
    else subi_l_m(CPU.a[0], off);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + 4, block4);
}
// LEA (w_spawn_params).L,A0 ; SUBI.W #off,2(A0): the last remnant's y moved on, 16-bit.
void remnant_y_less(uint32_t off) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[0] + 2, off);
}

}  // namespace

// The body's drift: every fourth frame a new odd speed (2 x a byte of the 64-entry table
// + 3) and a new direction, then the move (nothing moves under a freeze).
//   MOVE.W (w_frame_count).L,D0 ; ANDI.W #3,D0 ; BNE.S move ; JSR (rc_random_tab64b).L ;
//   ADD.B D0,D0 ; ADDQ.B #3,D0 ; MOVE.B D0,26(A6) ; JSR (rc_random_tab128).L ;
//   MOVE.B D0,27(A6) ; move: JMP (rc_obj_move).L                            (up to 1F712)
RC_ROUTINE(0x01F6E8, rc_aux_body_drift) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_frame_count));                  // 1F6E8
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                                           // 1F6EE
    RC_BCC_FWD(vxm_cond(CC_NE), 0x01F6F2, 0x01F70C);                                      // 1F6F2
    RC_JSR_L(0x01F6FA, rc_random_tab64b);                                                 // 1F6F4
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(0, CPU.d[0]);                                // 1F6FA
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 3);                                           // 1F6FC
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, CPU.d[0]);          // 1F6FE
    RC_JSR_L(0x01F708, rc_random_tab128);                                                 // 1F702
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kDirection, CPU.d[0]);      // 1F708
    RC_LABEL(0x01F70C);
    RC_JMP_TAIL(rc_obj_move);                                                             // 1F70C
}

// One effect task of kind 5 in group 7 at the part A2 (its position, byte +30), D1 and D2
// passed on to the task's +4 and +8; block bytes +20..+39 stay as they are.
//   LEA (w_spawn_params).L,A0 ; MOVE.L 6(A2),(A0)+ ; MOVE.W #4,(A0)+ ; CLR.L (A0)+ ;
//   CLR.W (A0)+ ; MOVE.W #$3000,(A0)+ ; MOVE.B #1,(A0)+ ; MOVE.B 30(A2),(A0)+ ;
//   MOVE.L #$70000,(A0) ; MOVEQ #7,D0 ; MOVE.L #$05000400,D3 ;
//   JMP (rc_task_start_with_block).L                                        (up to 1F744)
RC_ROUTINE(0x01F712, rc_aux_part_effect_task) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                   // 1F712
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));                                            // 1F718
    { const uint32_t v = RL(CPU.a[2] + kPosition); move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 4);             // 1F71C
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                          // 1F720
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                          // 1F722
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), 0x3000);        // 1F724
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 1);             // 1F728
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 1));                                            // 1F72C
    { const uint32_t v = RB(CPU.a[2] + kPathByte); move_b_m(rc_postinc(0, 1), v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 4)); move_l_m(CPU.a[0], 0x00070000);                // 1F730
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                     // 1F736
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kEffectKind);                         // 1F738
    RC_JMP_TAIL(rc_task_start_with_block);                                                // 1F73E
}

// One explosion object of type 0x93 near the body when (D1 + frame) AND 7 is 0, at the
// offset D4 moved by random steps (x by 256s from -1024, y by 512s from -2048, each word
// on its own), with a random word, part 0's byte +30 and a random one of four looks.
// Block bytes +30..+43 stay as they are.
//   ADD.W (w_frame_count).L,D1 ; ANDI.W #7,D1 ; BEQ.S go ; RTS ;
//   go: JSR (rc_random_tab64a).L ; MOVE.W D0,D2 ; ROR.W #7,D2 ; MOVEQ #0,D5 ;
//   MOVE.L #$00180002,D3 ; JSR (rc_random_byte2).L ; ANDI.W #3,D0 ; SUBQ.W #2,D0 ;
//   ADD.W D0,D3 ; LEA (w_spawn_params).L,A0 ; CLR.L (A0) ; MOVE.L D4,4(A0) ;
//   JSR (rc_random_byte2).L ; ANDI.W #7,D0 ; SUBQ.W #4,D0 ; LSL.W #8,D0 ; ADD.W D0,4(A0) ;
//   JSR (rc_random_byte2).L ; ANDI.W #7,D0 ; SUBQ.W #4,D0 ; LSL.W #8,D0 ; ADD.W D0,D0 ;
//   ADD.W D0,6(A0) ; CLR.W 8(A0) ; MOVE.W D2,10(A0) ; MOVE.W #$1000,12(A0) ;
//   MOVE.B 30(A6),14(A0) ; CLR.B 15(A0) ; CLR.L 16(A0) ; MOVE.W #$0404,20(A0) ;
//   MOVE.L D3,22(A0) ; ORI.W #$8010,D5 ; MOVE.W D5,26(A0) ; CLR.W 28(A0) ;
//   MOVE.L 6(A6),D2 ; MOVE.L #$00930000,D3 ; JMP (rc_objtab_spawn).L        (up to 1F7F0)
RC_ROUTINE(0x01F74E, rc_aux_end_explosion) {
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(1, RW(w_frame_count));                     // 1F74E
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 7);                                           // 1F754
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01F758, 0x01F75C);                                      // 1F758
    RC_RTS();                                                                             // 1F75A
    RC_LABEL(0x01F75C);
    RC_JSR_L(0x01F762, rc_random_tab64a);                                                 // 1F75C
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(2, CPU.d[0]);                             // 1F762
    RC_CYC(vxm_t_shift(2, 7)); ror_w(2, 7);                                               // 1F764
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                     // 1F766
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x00180002);                          // 1F768
    RC_JSR_L(0x01F774, rc_random_byte2);                                                  // 1F76E
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                                           // 1F774
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 2);                                           // 1F778
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(3, CPU.d[0]);                                // 1F77A
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                   // 1F77C
    RC_CYC(vxm_t_clr(EA_IND, 4)); clr_l_m(CPU.a[0]);                                      // 1F782
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[0] + 4, CPU.d[4]);               // 1F784
    RC_JSR_L(0x01F78E, rc_random_byte2);                                                  // 1F788
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 7);                                           // 1F78E
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 4);                                           // 1F792
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(0, 8);                                               // 1F794
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] + 4, CPU.d[0]);                 // 1F796
    RC_JSR_L(0x01F7A0, rc_random_byte2);                                                  // 1F79A
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 7);                                           // 1F7A0
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(0, 4);                                           // 1F7A4
    RC_CYC(vxm_t_shift(2, 8)); lsl_w(0, 8);                                               // 1F7A6
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[0]);                                // 1F7A8
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[0] + 6, CPU.d[0]);                 // 1F7AA
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + 8);                                  // 1F7AE
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + 10, CPU.d[2]);              // 1F7B2
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + 12, 0x1000);               // 1F7B6
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); move_b_m(CPU.a[0] + 14, RB(CPU.a[6] + kPathByte));   // 1F7BC
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[0] + 15);                                 // 1F7C2
    RC_CYC(vxm_t_clr(EA_D16, 4)); clr_l_m(CPU.a[0] + 16);                                 // 1F7C6
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[0] + 20, 0x0404);               // 1F7CA
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[0] + 22, CPU.d[3]);              // 1F7D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); ori_w(5, 0x8010);                                       // 1F7D4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + 26, CPU.d[5]);              // 1F7D8
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[0] + 28);                                 // 1F7DC
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + kPosition));            // 1F7E0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kExplosionType);                      // 1F7E4
    RC_JMP_TAIL(rc_objtab_spawn);                                                         // 1F7EA
}

// The final burst: two fragments each of types 1-4; at parts 8 and 9 (each moved to the
// point its size and offsets give, 0x400 up or down by its attribute bit 2) an effect
// burst whose size byte is the direction from there to the target player plus a random
// byte; then five remnants of kind 0x1E around the body. The remnants' +4 and +8 are what
// D1 and D2 hold.
//   MOVE.L #$10001,D0 ; (JSR (rc_fragment_spawn).L ; ADDQ.W #1,D0) x 4 ;
//   LEA 256(A6),A2 ; (burst) ; LEA 288(A6),A2 ; (burst) ;
//   burst: MOVEQ #0,D0 ; MOVE.B 11(A2),D0 ; SWAP D0 ; MOVE.B 10(A2),D0 ; ROL.L #8,D0 ;
//     ROL.L #1,D0 ; ADD.L 12(A2),D0 ; SUBI.L #$0A000000,D0 ; MOVE.W #$FC00,D1 ;
//     BTST #2,3(A2) ; BEQ.S up ; MOVE.W #$400,D1 ; up: ADD.W D1,D0 ; ADD.L D0,6(A2) ;
//     MOVE.W 6(A2),D0 ; MOVE.W 8(A2),D1 ; EXT.L D1 ; JSR (rc_dir_point_to_player_64).L ;
//     MOVE.W D1,D6 ; JSR (rc_random_byte).L ; ADD.B D0,D6 ; JSR (rc_part_burst).L ;
//   MOVEQ #7,D0 ; MOVE.L #$1E000000,D3 ; MOVE.B 30(A6),D3 ;
//   (remnant +0x08000E00, 5) ; (y - 0x1C00) ; (remnant -0x04000000, 4) ;
//   (remnant -0x0DFFEE00, 5) ; (y - 0x2400, JMP)                            (up to 1F942)
RC_ROUTINE(0x01F7F0, rc_aux_final_burst) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, 0x00010001);                          // 1F7F0
    RC_JSR_L(0x01F7FC, rc_fragment_spawn);                                                // 1F7F6
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                           // 1F7FC
    RC_JSR_L(0x01F804, rc_fragment_spawn);                                                // 1F7FE
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                           // 1F804
    RC_JSR_L(0x01F80C, rc_fragment_spawn);                                                // 1F806
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                           // 1F80C
    RC_JSR_L(0x01F814, rc_fragment_spawn);                                                // 1F80E
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 1);                                           // 1F814
    // Part 8 from 1F816, part 9 from 1F86A (84 bytes each with its LEA).
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[6] + part(8));                                // 1F816
    size_point();                                                                         // 1F81A
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[2] + kOffsets));                // 1F82A
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, 0x0A000000);                                  // 1F82E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0xFC00);                              // 1F834
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[2] + kAttrLow), 2);             // 1F838
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01F83E, 0x01F844);                                      // 1F83E
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0400);                              // 1F840
    RC_LABEL(0x01F844);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                                // 1F844
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[2] + kPosition, CPU.d[0]);         // 1F846
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[2] + kX));                   // 1F84A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[2] + kY));                   // 1F84E
    RC_CYC(VXM_T_EXT); ext_l(1);                                                          // 1F852
    RC_JSR_L(0x01F85A, rc_dir_point_to_player_64);                                        // 1F854
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                             // 1F85A
    RC_JSR_L(0x01F862, rc_random_byte);                                                   // 1F85C
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(6, CPU.d[0]);                                // 1F862
    RC_JSR_L(0x01F86A, rc_part_burst);                                                    // 1F864
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[6] + part(9));                                // 1F86A
    size_point();                                                                         // 1F86E
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[2] + kOffsets));                // 1F87E
    RC_CYC(vxm_t_addi(EA_DN, 4)); subi_l(0, 0x0A000000);                                  // 1F882
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0xFC00);                              // 1F888
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[2] + kAttrLow), 2);             // 1F88C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x01F892, 0x01F898);                                      // 1F892
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 0x0400);                              // 1F894
    RC_LABEL(0x01F898);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(0, CPU.d[1]);                                // 1F898
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[2] + kPosition, CPU.d[0]);         // 1F89A
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[2] + kX));                   // 1F89E
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[2] + kY));                   // 1F8A2
    RC_CYC(VXM_T_EXT); ext_l(1);                                                          // 1F8A6
    RC_JSR_L(0x01F8AE, rc_dir_point_to_player_64);                                        // 1F8A8
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(6, CPU.d[1]);                             // 1F8AE
    RC_JSR_L(0x01F8B6, rc_random_byte);                                                   // 1F8B0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); add_b(6, CPU.d[0]);                                // 1F8B6
    RC_JSR_L(0x01F8BE, rc_part_burst);                                                    // 1F8B8
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                     // 1F8BE
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, kRemnantKind);                        // 1F8C0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + kPathByte));            // 1F8C6
    remnant_at(0x08000E00, true, 5);                                                      // 1F8CA
    RC_JSR_L(0x01F8E6, rc_task_start_with_block);                                         // 1F8E0
    remnant_y_less(0x1C00);                                                               // 1F8E6
    RC_JSR_L(0x01F8F8, rc_task_start_with_block);                                         // 1F8F2
    remnant_at(0x04000000, false, 4);                                                     // 1F8F8
    RC_JSR_L(0x01F914, rc_task_start_with_block);                                         // 1F90E
    remnant_at(0x0DFFEE00, false, 5);                                                     // 1F914
    RC_JSR_L(0x01F930, rc_task_start_with_block);                                         // 1F92A
    remnant_y_less(0x2400);                                                               // 1F930
    RC_JMP_TAIL(rc_task_start_with_block);                                                // 1F93C
}

// The bursts of parts 4-7 (D1 = 3, 2, 1, 0 for them), each when its burst time equals
// the count D2.w: the position moved to the burst point (the size bytes as a point plus
// the offsets and the box's first long, 32-bit) for one effect task and a random burst,
// then put back; the part marked destroyed and layer 2 shifted for two frames.
//   LEA 128(A6),A2 ; MOVEQ #3,D1 ;
//   part: CMP.W 26(A2),D2 ; BNE.S next ; (size point) ; ADD.L 12(A2),D0 ; ADD.L 16(A2),D0 ;
//   MOVE.L 6(A2),-(A7) ; ADD.L D0,6(A2) ; BSR.W rc_aux_part_effect_task ;
//   JSR (rc_part_burst_random).L ; MOVE.L (A7)+,6(A2) ; MOVE.W #$8080,(A2) ;
//   MOVE.W #2,(w_flash_count).L ; MOVE.W D1,-(A7) ; MOVE.W #$3C00,D0 ; MOVEQ #10,D1 ;
//   JSR (rc_scroll_offset_add).L ; MOVE.W (A7)+,D1 ;
//   next: LEA 32(A2),A2 ; DBRA D1,part ; RTS                                (up to 2015C)
RC_ROUTINE(0x0200FC, rc_aux_part_bursts) {
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[6] + part(4));                                // 200FC
    RC_CYC(VXM_T_MOVEQ); moveq(1, 3);                                                     // 20100
    RC_LABEL(0x020102);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[2], RW(CPU.a[2] + kBurstTime));             // 20102
    RC_BCC_FWD(vxm_cond(CC_NE), 0x020106, 0x020152);                                      // 20106
    size_point();                                                                         // 20108
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[2] + kOffsets));                // 20118
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(0, RL(CPU.a[2] + kBox));                    // 2011C
    RC_CYC(vxm_t_move(EA_D16, EA_PREDEC, 4));                                             // 20120
    { const uint32_t v = RL(CPU.a[2] + kPosition); move_l_m(rc_predec(7, 4), v); }
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[2] + kPosition, CPU.d[0]);         // 20124
    RC_BSR(0x02012C, rc_aux_part_effect_task);                                                          // 20128
    RC_JSR_L(0x020132, rc_part_burst_random);                                             // 2012C
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                            // 20132
    { const uint32_t v = RL(rc_postinc(7, 4)); move_l_m(CPU.a[2] + kPosition, v); }
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 2)); move_w_m(CPU.a[2], 0x8080);                    // 20136
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flash_count, 2);                   // 2013A
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); move_w_m(rc_predec(7, 2), CPU.d[1]);         // 20142
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kLayer2Shift);                        // 20144
    RC_CYC(VXM_T_MOVEQ); moveq(1, kLayer2Y);                                              // 20148
    RC_JSR_L(0x020150, rc_scroll_offset_add);                                             // 2014A
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2)); move_w(1, RW(rc_postinc(7, 2)));            // 20150
    RC_LABEL(0x020152);
    RC_CYC(vxm_t_lea(EA_D16)); lea(2, CPU.a[2] + 32);                                     // 20152
    RC_DBRA(1, 0x020156, 0x020102);                                                       // 20156
    RC_RTS();                                                                             // 2015A
}
