// Large object B's main routine, the alive pass: the entry countdown that makes the seven
// hittable parts hittable, the time limit, the hits counted into the vitality and the
// gauge, the scheduled spawns by vitality, the body laid out on part 0 with its trailing
// segments following the position history, the movement phases, the slide-outs and the
// re-arm that start the satellites again, the opening parts, the pattern runner and the
// drawing. A destroyed object runs the destruction pass instead (s35_b_destruction.cpp).
//
// Layout (no listing): calls into this subsystem's own code are BSR.W, every other call
// JSR (xxx).L, ROM tables by absolute LEA; repeated steps are written out, the drawing
// of parts 2-18 is one DBRA loop. The alive pass runs up to 0x02F4FF, past the phase
// table's address (0x02F4E4); the destruction pass follows it up to 0x02FAC5, past the
// handler table's (0x02F77C) and short of the next routine (0x02FD48). Nothing depends on
// the labels past the tables' addresses.
#include "s35_b_parts.h"
#include "vxm_dispatch.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The hit bits off the seven hittable parts' status bytes (D0 = -29, the mask).
// 30 bytes of code.
void hit_bits_clear() {
    RC_CYC(VXM_T_MOVEQ); moveq(0, -29);                                                             // MOVEQ #-29,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 192, CPU.d[0]);                         // AND.B D0,192(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 224, CPU.d[0]);                         // AND.B D0,224(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 288, CPU.d[0]);                         // AND.B D0,288(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 320, CPU.d[0]);                         // AND.B D0,320(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 448, CPU.d[0]);                         // AND.B D0,448(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 480, CPU.d[0]);                         // AND.B D0,480(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 1)); and_b_m(CPU.a[6] + 512, CPU.d[0]);                         // AND.B D0,512(A6)
}

// The palette values: D0 for parts 0-3 and 6-16, D2 for parts 4 and 5, D3 for 17 and 18.
// 76 bytes of code.
void attributes() {
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 2, CPU.d[0]);                         // MOVE.B D0,2(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 34, CPU.d[0]);                        // MOVE.B D0,34(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 66, CPU.d[0]);                        // MOVE.B D0,66(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 98, CPU.d[0]);                        // MOVE.B D0,98(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 130, CPU.d[2]);                       // MOVE.B D2,130(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 162, CPU.d[2]);                       // MOVE.B D2,162(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 194, CPU.d[0]);                       // MOVE.B D0,194(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 226, CPU.d[0]);                       // MOVE.B D0,226(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 258, CPU.d[0]);                       // MOVE.B D0,258(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 290, CPU.d[0]);                       // MOVE.B D0,290(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 322, CPU.d[0]);                       // MOVE.B D0,322(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 354, CPU.d[0]);                       // MOVE.B D0,354(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 386, CPU.d[0]);                       // MOVE.B D0,386(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 418, CPU.d[0]);                       // MOVE.B D0,418(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 450, CPU.d[0]);                       // MOVE.B D0,450(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 482, CPU.d[0]);                       // MOVE.B D0,482(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 514, CPU.d[0]);                       // MOVE.B D0,514(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 546, CPU.d[3]);                       // MOVE.B D3,546(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 578, CPU.d[3]);                       // MOVE.B D3,578(A6)
}

// The alive layout from pos0 (kept in D4), x and y as separate words: parts 4-7, 12-14,
// 17 and 18 on it, the side parts 9 and 10 out by their arms, 15 and 16 behind, the
// slide-out parts 22 and 23 to either side.
// 140 bytes of code.
void alive_layout() {
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(4, RL(CPU.a[6] + 6));                              // MOVE.L 6(A6),D4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 134, CPU.d[4]);                       // MOVE.L D4,134(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 166, CPU.d[4]);                       // MOVE.L D4,166(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 198, CPU.d[4]);                       // MOVE.L D4,198(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 230, CPU.d[4]);                       // MOVE.L D4,230(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[4]);                                       // MOVE.L D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x0E00);                                                // ADDI.W #$0E00,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x0800);                                                // ADDI.W #$0800,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(CPU.a[5] + 38));                                // ADD.W 38(A5),D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 294, CPU.d[1]);                       // MOVE.L D1,294(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[4]);                                       // MOVE.L D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0E00);                                                // SUBI.W #$0E00,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x0800);                                                // ADDI.W #$0800,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2)); add_w(1, RW(CPU.a[5] + 40));                                // ADD.W 40(A5),D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 326, CPU.d[1]);                       // MOVE.L D1,326(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 390, CPU.d[4]);                       // MOVE.L D4,390(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 422, CPU.d[4]);                       // MOVE.L D4,422(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 454, CPU.d[4]);                       // MOVE.L D4,454(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[4]);                                       // MOVE.L D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x0E00);                                                // ADDI.W #$0E00,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0E00);                                                // SUBI.W #$0E00,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 486, CPU.d[1]);                       // MOVE.L D1,486(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[4]);                                       // MOVE.L D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0E00);                                                // SUBI.W #$0E00,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0E00);                                                // SUBI.W #$0E00,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 518, CPU.d[1]);                       // MOVE.L D1,518(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 550, CPU.d[4]);                       // MOVE.L D4,550(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 582, CPU.d[4]);                       // MOVE.L D4,582(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[4]);                                       // MOVE.L D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x1C00);                                                // SUBI.W #$1C00,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 710, CPU.d[1]);                       // MOVE.L D1,710(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[4]);                                       // MOVE.L D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x1C00);                                                // ADDI.W #$1C00,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 742, CPU.d[1]);                       // MOVE.L D1,742(A6)
}

// Re-arm mode: the whole history pinned to pos0 (D4), the trailing segments laid out
// from it with the tail extension D5, the re-arm pieces 24 and 25 on parts 3 and 2.
// 124 bytes of code.
void pinned_layout() {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 560, CPU.d[4]);                       // MOVE.L D4,560(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 564, CPU.d[4]);                       // MOVE.L D4,564(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 568, CPU.d[4]);                       // MOVE.L D4,568(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 572, CPU.d[4]);                       // MOVE.L D4,572(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 592, CPU.d[4]);                       // MOVE.L D4,592(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 596, CPU.d[4]);                       // MOVE.L D4,596(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 600, CPU.d[4]);                       // MOVE.L D4,600(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 604, CPU.d[4]);                       // MOVE.L D4,604(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[4]);                                       // MOVE.L D4,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[5]);                                          // ADD.W D5,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 38, CPU.d[1]);                        // MOVE.L D1,38(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[4]);                                       // MOVE.L D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 0x0600);                                                // ADDI.W #$0600,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0E00);                                                // SUBI.W #$0E00,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[5]);                                          // ADD.W D5,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 70, CPU.d[1]);                        // MOVE.L D1,70(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[4]);                                       // MOVE.L D4,D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0600);                                                // SUBI.W #$0600,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_addi(EA_DN, 2)); subi_w(1, 0x0E00);                                                // SUBI.W #$0E00,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[5]);                                          // ADD.W D5,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 102, CPU.d[1]);                       // MOVE.L D1,102(A6)
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(5, 1);                                                         // LSR.W #1,D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[4]);                                       // MOVE.L D4,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[5]);                                          // ADD.W D5,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 262, CPU.d[1]);                       // MOVE.L D1,262(A6)
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(5, 1);                                                         // LSR.W #1,D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(1, CPU.d[4]);                                       // MOVE.L D4,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, CPU.d[5]);                                          // ADD.W D5,D1
    RC_CYC(VXM_T_SWAP); swap(1);                                                                    // SWAP D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 358, CPU.d[1]);                       // MOVE.L D1,358(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 102); move_l_m(CPU.a[6] + 774, v);     // MOVE.L 102(A6),774(A6)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 70); move_l_m(CPU.a[6] + 806, v);      // MOVE.L 70(A6),806(A6)
}

}  // namespace

// A5 = the TaskRecord, A6 = part 0. Returns by RTS; D0-D7 and A0-A4 are not kept, A6 ends
// on part 18.
RC_ROUTINE(0x02EBF4, rc_large_b_main) {
    uint32_t v;
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 1));                                          // 02EBF4 TST.B 1(A6)
    RC_BCCW_BODY(vxm_cond(CC_MI), 0x02EBF8, 0x02F500, vxm_b_destruction);                           // 02EBF8 BMI.W: destroyed
    // The entry countdown: at its end the hittable parts open, event bit 2, a trail on part 0.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 30));                                         // 02EBFC TST.W 30(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02EC00, 0x02EC38);                                                // 02EC00 BEQ.S: the time limit
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 30, 1);                                      // 02EC02 SUBQ.W #1,30(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02EC06, 0x02EC38);                                                // 02EC06 BNE.S: the time limit
    RC_CYC(VXM_T_MOVEQ); moveq(0, -31);                                                             // 02EC08 MOVEQ #-31,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 192, CPU.d[0]);                       // 02EC0A MOVE.B D0,192(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 224, CPU.d[0]);                       // 02EC0E MOVE.B D0,224(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 288, CPU.d[0]);                       // 02EC12 MOVE.B D0,288(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 320, CPU.d[0]);                       // 02EC16 MOVE.B D0,320(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 448, CPU.d[0]);                       // 02EC1A MOVE.B D0,448(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 480, CPU.d[0]);                       // 02EC1E MOVE.B D0,480(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + 512, CPU.d[0]);                       // 02EC22 MOVE.B D0,512(A6)
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 2);                              // 02EC26 BSET #2,(w_event_flags).L
    RC_JSR_L(0x02EC34, rc_trail_slot_find);                                                         // 02EC2E JSR rc_trail_slot_find
    RC_BCC_FWD(vxm_cond(CC_CS), 0x02EC34, 0x02EC38);                                                // 02EC34 BCS.S: the time limit
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[6]);                             // 02EC36 MOVE.L A6,(A0)
    RC_LABEL(0x02EC38);
    // The time limit: with a player in play the gauge goes and the fight ends without the
    // bonus; with none it starts again at 180.
    RC_CYC(vxm_t_addq(EA_D16, 4)); subq_l_m(CPU.a[5] + 26, 1);                                      // 02EC38 SUBQ.L #1,26(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02EC3C, 0x02EC5A);                                                // 02EC3C BNE.S: the hits
    RC_JSR_L(0x02EC44, rc_live_players_award_bits);                                                 // 02EC3E JSR rc_live_players_award_bits
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                                   // 02EC44 TST.W D0
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02EC46, 0x02EC52);                                                // 02EC46 BEQ.S: nobody in play
    RC_JSR_L(0x02EC4E, rc_gauge_hide_reset);                                                        // 02EC48 JSR rc_gauge_hide_reset
    RC_BRA_FWD(0x02EC4E, 0x02ED54);                                                                 // 02EC4E BRA.W: the ending
    RC_LABEL(0x02EC52);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + 26, 180);                            // 02EC52 MOVE.L #180,26(A5)
    RC_LABEL(0x02EC5A);
    // Hits: the bits of the seven hittable parts, the award, the flash values.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(1, RB(CPU.a[6] + 192));                            // 02EC5A MOVE.B 192(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 224));                                // 02EC5E OR.B 224(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 288));                                // 02EC62 OR.B 288(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 320));                                // 02EC66 OR.B 320(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 448));                                // 02EC6A OR.B 448(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 480));                                // 02EC6E OR.B 480(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); or_b(1, RB(CPU.a[6] + 512));                                // 02EC72 OR.B 512(A6),D1
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 0x1C);                                                  // 02EC76 ANDI.B #$1C,D1
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02EC7A, 0x02ED8E);                                               // 02EC7A BEQ.W: the normal values
    hit_bits_clear();                                                                               // 2EC7E-2EC9A
    RC_JSR_L(0x02ECA2, rc_kill_award);                                                              // 02EC9C JSR rc_kill_award
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(2, RB(CPU.a[6] + 130));                            // 02ECA2 MOVE.B 130(A6),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(3, RB(CPU.a[6] + 546));                            // 02ECA6 MOVE.B 546(A6),D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + 34));                             // 02ECAA MOVE.B 34(A6),D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02ECAE, 0x02ECB6);                                                // 02ECAE BNE.S: the flash
    RC_CYC(VXM_T_MOVEQ); moveq(0, 36);                                                              // 02ECB0 MOVEQ #36,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 33);                                                              // 02ECB2 MOVEQ #33,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 47);                                                              // 02ECB4 MOVEQ #47,D3
    RC_LABEL(0x02ECB6);
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(0, 0x36);                                                  // 02ECB6 EORI.B #$36,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(2, 0x33);                                                  // 02ECBA EORI.B #$33,D2
    RC_CYC(vxm_t_addi(EA_DN, 1)); eori_b(3, 0x3D);                                                  // 02ECBE EORI.B #$3D,D3
    // Damage: the largest loss of the seven since the last hit frame, their hit points refilled.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 216));                            // 02ECC2 MOVE.W 216(A6),D4
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + 248));                              // 02ECC6 CMP.W 248(A6),D4
    RC_BCC_FWD(vxm_cond(CC_LS), 0x02ECCA, 0x02ECD0);                                                // 02ECCA BLS.S: not lower
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 248));                            // 02ECCC MOVE.W 248(A6),D4
    RC_LABEL(0x02ECD0);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + 312));                              // 02ECD0 CMP.W 312(A6),D4
    RC_BCC_FWD(vxm_cond(CC_LS), 0x02ECD4, 0x02ECDA);                                                // 02ECD4 BLS.S: not lower
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 312));                            // 02ECD6 MOVE.W 312(A6),D4
    RC_LABEL(0x02ECDA);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + 344));                              // 02ECDA CMP.W 344(A6),D4
    RC_BCC_FWD(vxm_cond(CC_LS), 0x02ECDE, 0x02ECE4);                                                // 02ECDE BLS.S: not lower
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 344));                            // 02ECE0 MOVE.W 344(A6),D4
    RC_LABEL(0x02ECE4);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + 472));                              // 02ECE4 CMP.W 472(A6),D4
    RC_BCC_FWD(vxm_cond(CC_LS), 0x02ECE8, 0x02ECEE);                                                // 02ECE8 BLS.S: not lower
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 472));                            // 02ECEA MOVE.W 472(A6),D4
    RC_LABEL(0x02ECEE);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + 504));                              // 02ECEE CMP.W 504(A6),D4
    RC_BCC_FWD(vxm_cond(CC_LS), 0x02ECF2, 0x02ECF8);                                                // 02ECF2 BLS.S: not lower
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 504));                            // 02ECF4 MOVE.W 504(A6),D4
    RC_LABEL(0x02ECF8);
    RC_CYC(vxm_t_cmp(EA_D16, 2)); cmp_w(CPU.d[4], RW(CPU.a[6] + 536));                              // 02ECF8 CMP.W 536(A6),D4
    RC_BCC_FWD(vxm_cond(CC_LS), 0x02ECFC, 0x02ED02);                                                // 02ECFC BLS.S: not lower
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 536));                            // 02ECFE MOVE.W 536(A6),D4
    RC_LABEL(0x02ED02);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(5, 0x7FFF);                                        // 02ED02 MOVE.L #$7FFF,D5
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); sub_w(5, CPU.d[4]);                                          // 02ED08 SUB.W D4,D5
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, 0x7FFF);                                        // 02ED0A MOVE.W #$7FFF,D4
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 216, CPU.d[4]);                       // 02ED0E MOVE.W D4,216(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 248, CPU.d[4]);                       // 02ED12 MOVE.W D4,248(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 312, CPU.d[4]);                       // 02ED16 MOVE.W D4,312(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 344, CPU.d[4]);                       // 02ED1A MOVE.W D4,344(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 472, CPU.d[4]);                       // 02ED1E MOVE.W D4,472(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 504, CPU.d[4]);                       // 02ED22 MOVE.W D4,504(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 536, CPU.d[4]);                       // 02ED26 MOVE.W D4,536(A6)
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); sub_l_m(CPU.a[5] + 22, CPU.d[5]);                          // 02ED2A SUB.L D5,22(A5)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02ED2E, 0x02EDAE);                                                // 02ED2E BPL.S: the palettes
    RC_JSR_L(0x02ED36, rc_live_players_award_bits);                                                 // 02ED30 JSR rc_live_players_award_bits
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                                   // 02ED36 TST.W D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02ED38, 0x02ED4A);                                                // 02ED38 BNE.S: defeated
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[5] + 22, 200);                            // 02ED3A MOVE.L #200,22(A5)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 36);                                                              // 02ED42 MOVEQ #36,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 33);                                                              // 02ED44 MOVEQ #33,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 47);                                                              // 02ED46 MOVEQ #47,D3
    RC_BRA_FWD(0x02ED48, 0x02EDAE);                                                                 // 02ED48 BRA.S: the palettes
    RC_LABEL(0x02ED4A);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_bonus_amount, 0x70000);                      // 02ED4A MOVE.L #$70000,(w_bonus_amount).L
    RC_LABEL(0x02ED54);
    // The end of the fight: nothing hittable, enemy bullets cancelled, pool A's hittable
    // cells given to the players, part 0 destroyed (the destruction from the next frame).
    hit_bits_clear();                                                                               // 2ED54-2ED70
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 7);                              // 02ED72 BSET #7,(w_event_flags).L
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true)); bset_b_m(w_event_flags, 6);                              // 02ED7A BSET #6,(w_event_flags).L
    RC_JSR_L(0x02ED88, rc_part_pool_a_mark_players);                                                // 02ED82 JSR rc_part_pool_a_mark_players
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 1, 0x80);                            // 02ED88 MOVE.B #$80,1(A6)
    RC_LABEL(0x02ED8E);
    // The normal values, dark on two frames in sixteen while the vitality is low.
    RC_CYC(VXM_T_MOVEQ); moveq(0, 36);                                                              // 02ED8E MOVEQ #36,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 33);                                                              // 02ED90 MOVEQ #33,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 47);                                                              // 02ED92 MOVEQ #47,D3
    RC_CYC(vxm_t_cmpi(EA_D16, 4)); cmpi_l(RL(CPU.a[5] + 22), 0x7000);                               // 02ED94 CMPI.L #$7000,22(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x02ED9C, 0x02EDAE);                                                // 02ED9C BCC.S: the palettes
    RC_CYC(VXM_T_MOVEQ); moveq(1, 14);                                                              // 02ED9E MOVEQ #14,D1
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                               // 02EDA0 AND.W (w_frame_count).L,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02EDA6, 0x02EDAE);                                                // 02EDA6 BNE.S: the palettes
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                               // 02EDA8 MOVEQ #0,D0
    RC_CYC(VXM_T_MOVEQ); moveq(2, 0);                                                               // 02EDAA MOVEQ #0,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                               // 02EDAC MOVEQ #0,D3
    RC_LABEL(0x02EDAE);
    attributes();                                                                                   // 2EDAE-2EDF8
    RC_CYC(vxm_t_move(EA_D16, EA_ABSL, 4)); v = RL(CPU.a[5] + 22); move_l_m(w_gauge_value, v);      // 02EDFA MOVE.L 22(A5),(w_gauge_value).L
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[5] + 22));                             // 02EE02 MOVE.L 22(A5),D0
    RC_JSR_L(0x02EE0C, rc_spawn_list_step_l);                                                       // 02EE06 JSR rc_spawn_list_step_l
    // The movement section, none of it while the motion is frozen.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                      // 02EE0C TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02EE12, 0x02F4E0);                                               // 02EE12 BNE.W: frozen
    alive_layout();                                                                                 // 2EE16-2EEA0
    vxm_b_history_view();                                                                           // 2EEA2-2EEBA
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + 52), 0);                             // 02EEBC BTST #0,52(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02EEC2, 0x02EF46);                                               // 02EEC2 BEQ.W: normal mode
    pinned_layout();                                                                                // 2EEC6-2EF40
    RC_BRA_FWD(0x02EF42, 0x02F052);                                                                 // 02EF42 BRA.W: the history shift
    RC_LABEL(0x02EF46);
    vxm_b_trailing_from_history();                                                                  // 2EF46-2EF9E
    // On even frames the segments of a history entry that is not pos0 shake.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                        // 02EFA0 BTST #0,(w_frame_count+1).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02EFA8, 0x02F052);                                               // 02EFA8 BNE.W: the history shift
    RC_CYC(vxm_t_cmp(EA_D16, 4)); cmp_l(CPU.d[4], RL(CPU.a[6] + 604));                              // 02EFAC CMP.L 604(A6),D4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02EFB0, 0x02EFCE);                                                // 02EFB0 BEQ.S: the next entry
    RC_JSR_L(0x02EFB8, rc_random_byte);                                                             // 02EFB2 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                                    // 02EFB8 EXT.W D0
    RC_CYC(vxm_t_shift(2, 2)); asl_w(0, 2);                                                         // 02EFBA ASL.W #2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 38, CPU.d[0]);                          // 02EFBC ADD.W D0,38(A6)
    RC_JSR_L(0x02EFC6, rc_random_byte);                                                             // 02EFC0 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                                    // 02EFC6 EXT.W D0
    RC_CYC(vxm_t_shift(2, 2)); asl_w(0, 2);                                                         // 02EFC8 ASL.W #2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 40, CPU.d[0]);                          // 02EFCA ADD.W D0,40(A6)
    RC_LABEL(0x02EFCE);
    RC_CYC(vxm_t_cmp(EA_D16, 4)); cmp_l(CPU.d[4], RL(CPU.a[6] + 596));                              // 02EFCE CMP.L 596(A6),D4
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02EFD2, 0x02F00E);                                               // 02EFD2 BEQ.W: the next entry
    RC_JSR_L(0x02EFDC, rc_random_byte);                                                             // 02EFD6 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                                    // 02EFDC EXT.W D0
    RC_CYC(vxm_t_shift(2, 2)); asl_w(0, 2);                                                         // 02EFDE ASL.W #2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 70, CPU.d[0]);                          // 02EFE0 ADD.W D0,70(A6)
    RC_JSR_L(0x02EFEA, rc_random_byte);                                                             // 02EFE4 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                                    // 02EFEA EXT.W D0
    RC_CYC(vxm_t_shift(2, 2)); asl_w(0, 2);                                                         // 02EFEC ASL.W #2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 72, CPU.d[0]);                          // 02EFEE ADD.W D0,72(A6)
    RC_JSR_L(0x02EFF8, rc_random_byte);                                                             // 02EFF2 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                                    // 02EFF8 EXT.W D0
    RC_CYC(vxm_t_shift(2, 2)); asl_w(0, 2);                                                         // 02EFFA ASL.W #2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 102, CPU.d[0]);                         // 02EFFC ADD.W D0,102(A6)
    RC_JSR_L(0x02F006, rc_random_byte);                                                             // 02F000 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                                    // 02F006 EXT.W D0
    RC_CYC(vxm_t_shift(2, 2)); asl_w(0, 2);                                                         // 02F008 ASL.W #2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 104, CPU.d[0]);                         // 02F00A ADD.W D0,104(A6)
    RC_LABEL(0x02F00E);
    RC_CYC(vxm_t_cmp(EA_D16, 4)); cmp_l(CPU.d[4], RL(CPU.a[6] + 572));                              // 02F00E CMP.L 572(A6),D4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F012, 0x02F030);                                                // 02F012 BEQ.S: the next entry
    RC_JSR_L(0x02F01A, rc_random_byte);                                                             // 02F014 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                                    // 02F01A EXT.W D0
    RC_CYC(vxm_t_shift(2, 2)); asl_w(0, 2);                                                         // 02F01C ASL.W #2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 262, CPU.d[0]);                         // 02F01E ADD.W D0,262(A6)
    RC_JSR_L(0x02F028, rc_random_byte);                                                             // 02F022 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                                    // 02F028 EXT.W D0
    RC_CYC(vxm_t_shift(2, 2)); asl_w(0, 2);                                                         // 02F02A ASL.W #2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 264, CPU.d[0]);                         // 02F02C ADD.W D0,264(A6)
    RC_LABEL(0x02F030);
    RC_CYC(vxm_t_cmp(EA_D16, 4)); cmp_l(CPU.d[4], RL(CPU.a[6] + 564));                              // 02F030 CMP.L 564(A6),D4
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F034, 0x02F052);                                                // 02F034 BEQ.S: the next entry
    RC_JSR_L(0x02F03C, rc_random_byte);                                                             // 02F036 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                                    // 02F03C EXT.W D0
    RC_CYC(vxm_t_shift(2, 2)); asl_w(0, 2);                                                         // 02F03E ASL.W #2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 358, CPU.d[0]);                         // 02F040 ADD.W D0,358(A6)
    RC_JSR_L(0x02F04A, rc_random_byte);                                                             // 02F044 JSR rc_random_byte
    RC_CYC(VXM_T_EXT); ext_w(0);                                                                    // 02F04A EXT.W D0
    RC_CYC(vxm_t_shift(2, 2)); asl_w(0, 2);                                                         // 02F04C ASL.W #2,D0
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); add_w_m(CPU.a[6] + 360, CPU.d[0]);                         // 02F04E ADD.W D0,360(A6)
    RC_LABEL(0x02F052);
    vxm_b_history_shift();                                                                          // 2F052-2F08E
    // The phases: the running one's handler, or the next entry, which the handler takes up
    // from the next frame.
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                                      // 02F090 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02F096, 0x02F4E0);                                               // 02F096 BNE.W: frozen
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[5] + 34));                                         // 02F09A TST.B 34(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F09E, 0x02F0B6);                                                // 02F09E BEQ.S: the next entry
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                                               // 02F0A0 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[5] + 35));                             // 02F0A2 MOVE.B 35(A5),D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                                         // 02F0A6 LSL.W #2,D0
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_B_HANDLERS);                                           // 02F0A8 LEA (LARGE_B_HANDLERS).L,A0
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));             // 02F0AE MOVEA.L 0(A0,D0.W),A0
    RC_JSR_IND(vxm_t_jsr(EA_IND), 0x02F0B2, 0x02F0B4, CPU.a[0]);                                    // 02F0B2 JSR (A0)
    RC_BRA_FWD(0x02F0B4, 0x02F0E2);                                                                 // 02F0B4 BRA.S: the distance test
    RC_LABEL(0x02F0B6);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[5] + 34, 1);                              // 02F0B6 MOVE.B #1,34(A5)
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, LARGE_B_PHASES);                                             // 02F0BC LEA (LARGE_B_PHASES).L,A0
    RC_CYC(vxm_t_adda(EA_D16, 2)); adda_w(0, RW(CPU.a[5] + 36));                                    // 02F0C2 ADDA.W 36(A5),A0
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + 36, 8);                                      // 02F0C6 ADDQ.W #8,36(A5)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 1)); v = RB(rc_postinc(0, 1)); move_b_m(CPU.a[6] + 26, v); // 02F0CA MOVE.B (A0)+,26(A6)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 1)); v = RB(rc_postinc(0, 1)); move_b_m(CPU.a[5] + 35, v); // 02F0CE MOVE.B (A0)+,35(A5)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4)); v = RL(rc_postinc(0, 4)); move_l_m(CPU.a[5] + 42, v); // 02F0D2 MOVE.L (A0)+,42(A5)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2)); v = RW(rc_postinc(0, 2)); move_w_m(CPU.a[5] + 46, v); // 02F0D6 MOVE.W (A0)+,46(A5)
    RC_CYC(vxm_t_tst(EA_IND, 1)); tst_b(RB(CPU.a[0]));                                              // 02F0DA TST.B (A0)
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02F0DC, 0x02F0E2);                                                // 02F0DC BPL.S: the distance test
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + 36);                                           // 02F0DE CLR.W 36(A5)
    RC_LABEL(0x02F0E2);
    // A player near on every eighth frame: a block is prepared and nothing is started.
    RC_JSR_L(0x02F0E8, rc_dist_to_nearest_player);                                                  // 02F0E2 JSR rc_dist_to_nearest_player
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0x1F00);                                         // 02F0E8 CMPI.W #$1F00,D0
    RC_BCC_FWD(vxm_cond(CC_GE), 0x02F0EC, 0x02F11E);                                                // 02F0EC BGE.S: part 22
    RC_CYC(VXM_T_MOVEQ); moveq(1, 7);                                                               // 02F0EE MOVEQ #7,D1
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(1, RW(w_frame_count));                               // 02F0F0 AND.W (w_frame_count).L,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F0F6, 0x02F11E);                                                // 02F0F6 BNE.S: part 22
    RC_JSR_L(0x02F0FE, rc_dir_to_player_64);                                                        // 02F0F8 JSR rc_dir_to_player_64
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                             // 02F0FE LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_IND, 4)); v = RL(CPU.a[6] + 6); move_l_m(CPU.a[0], v);             // 02F104 MOVE.L 6(A6),(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + 4, 48);                              // 02F108 MOVE.B #48,4(A0)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[0] + 5, CPU.d[1]);                         // 02F10E MOVE.B D1,5(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F112 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x64000000);                                    // 02F114 MOVE.L #$64000000,D3
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 662, 1);                                     // 02F11A SUBQ.W #1,662(A6)
    RC_LABEL(0x02F11E);
    // The slide-out of part 22; at its end part 7's satellite starts again.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + 53), 6);                             // 02F11E BTST #6,53(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02F124, 0x02F1C8);                                               // 02F124 BEQ.W: no slide-out of part 22
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + 735, 0);                              // 02F128 BSET #0,735(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F12E, 0x02F13A);                                                // 02F12E BNE.S: under way
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 720);                                          // 02F130 CLR.W 720(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 722, 0x0B00);                        // 02F134 MOVE.W #$0B00,722(A6)
    RC_LABEL(0x02F13A);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 722));                                        // 02F13A TST.W 722(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F13E, 0x02F148);                                                // 02F13E BEQ.S: arrived
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 722, 0x0080);                                // 02F140 SUBI.W #$0080,722(A6)
    RC_BRA_FWD(0x02F146, 0x02F182);                                                                 // 02F146 BRA.S: the position
    RC_LABEL(0x02F148);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                             // 02F148 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 230);                                              // 02F14E LEA 230(A6),A1
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[1]);                             // 02F152 MOVE.L A1,(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 4, w_large_word3);                   // 02F154 MOVE.L #w_large_word3,4(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[6] + 252); move_w_m(CPU.a[0] + 8, v);       // 02F15C MOVE.W 252(A6),8(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F162 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x3E000000);                                    // 02F164 MOVE.L #$3E000000,D3
    RC_JSR_L(0x02F170, rc_task_start_with_block);                                                   // 02F16A JSR rc_task_start_with_block
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_word3);                                          // 02F170 CLR.W (w_large_word3).L
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + 53, 6);                               // 02F176 BCLR #6,53(A5)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + 735, 0);                              // 02F17C BCLR #0,735(A6)
    RC_LABEL(0x02F182);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 720));                            // 02F182 MOVE.L 720(A6),D1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + 710, CPU.d[1]);                         // 02F186 ADD.L D1,710(A6)
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                                        // 02F18A TST.B (w_event_flags).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02F190, 0x02F1BA);                                                // 02F190 BPL.S: drawn
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                             // 02F192 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + 710); move_l_m(rc_postinc(0, 4), v); // 02F198 MOVE.L 710(A6),(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                    // 02F19C CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                                    // 02F19E CLR.L (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                    // 02F1A0 CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 48);                      // 02F1A2 MOVE.B #48,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 1)); clr_b_m(rc_postinc(0, 1));                                    // 02F1A6 CLR.B (A0)+
    RC_CYC(vxm_t_clr(EA_IND, 1)); clr_b_m(CPU.a[0]);                                                // 02F1A8 CLR.B (A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F1AA MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05000300);                                    // 02F1AC MOVE.L #$05000300,D3
    RC_JSR_L(0x02F1B8, rc_task_start_with_block);                                                   // 02F1B2 JSR rc_task_start_with_block
    RC_BRA_FWD(0x02F1B8, 0x02F1C8);                                                                 // 02F1B8 BRA.S: no slide-out of part 22
    RC_LABEL(0x02F1BA);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 704);                                              // 02F1BA LEA 704(A6),A6
    RC_JSR_L(0x02F1C4, rc_staging_a_add_obj);                                                       // 02F1BE JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 704);                                              // 02F1C4 LEA -704(A6),A6
    RC_LABEL(0x02F1C8);
    // The slide-out of part 23; at its end part 6's satellite starts again.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + 53), 7);                             // 02F1C8 BTST #7,53(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02F1CE, 0x02F272);                                               // 02F1CE BEQ.W: no slide-out of part 23
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + 767, 0);                              // 02F1D2 BSET #0,767(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F1D8, 0x02F1E4);                                                // 02F1D8 BNE.S: under way
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 752);                                          // 02F1DA CLR.W 752(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 754, 0xF500);                        // 02F1DE MOVE.W #$F500,754(A6)
    RC_LABEL(0x02F1E4);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 754));                                        // 02F1E4 TST.W 754(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F1E8, 0x02F1F2);                                                // 02F1E8 BEQ.S: arrived
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 754, 0x0080);                                // 02F1EA ADDI.W #$0080,754(A6)
    RC_BRA_FWD(0x02F1F0, 0x02F22C);                                                                 // 02F1F0 BRA.S: the position
    RC_LABEL(0x02F1F2);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                             // 02F1F2 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 198);                                              // 02F1F8 LEA 198(A6),A1
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[1]);                             // 02F1FC MOVE.L A1,(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 4, w_large_word2);                   // 02F1FE MOVE.L #w_large_word2,4(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 2)); v = RW(CPU.a[6] + 220); move_w_m(CPU.a[0] + 8, v);       // 02F206 MOVE.W 220(A6),8(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F20C MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x3E000000);                                    // 02F20E MOVE.L #$3E000000,D3
    RC_JSR_L(0x02F21A, rc_task_start_with_block);                                                   // 02F214 JSR rc_task_start_with_block
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + 53, 7);                               // 02F21A BCLR #7,53(A5)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + 767, 0);                              // 02F220 BCLR #0,767(A6)
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_word2);                                          // 02F226 CLR.W (w_large_word2).L
    RC_LABEL(0x02F22C);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 752));                            // 02F22C MOVE.L 752(A6),D1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + 742, CPU.d[1]);                         // 02F230 ADD.L D1,742(A6)
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                                        // 02F234 TST.B (w_event_flags).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02F23A, 0x02F264);                                                // 02F23A BPL.S: drawn
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                             // 02F23C LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); v = RL(CPU.a[6] + 742); move_l_m(rc_postinc(0, 4), v); // 02F242 MOVE.L 742(A6),(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                    // 02F246 CLR.W (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));                                    // 02F248 CLR.L (A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                    // 02F24A CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 48);                      // 02F24C MOVE.B #48,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 1)); clr_b_m(rc_postinc(0, 1));                                    // 02F250 CLR.B (A0)+
    RC_CYC(vxm_t_clr(EA_IND, 1)); clr_b_m(CPU.a[0]);                                                // 02F252 CLR.B (A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F254 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05000300);                                    // 02F256 MOVE.L #$05000300,D3
    RC_JSR_L(0x02F262, rc_task_start_with_block);                                                   // 02F25C JSR rc_task_start_with_block
    RC_BRA_FWD(0x02F262, 0x02F272);                                                                 // 02F262 BRA.S: no slide-out of part 23
    RC_LABEL(0x02F264);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 736);                                              // 02F264 LEA 736(A6),A6
    RC_JSR_L(0x02F26E, rc_staging_a_add_obj);                                                       // 02F268 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 736);                                              // 02F26E LEA -736(A6),A6
    RC_LABEL(0x02F272);
    // The re-arm of the two kind-0x3D satellites once both have been launched: the tail out,
    // the pieces in from 0xA00 ahead, each satellite started as its piece arrives, the tail back.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b(0, RB(CPU.a[6] + 638));                            // 02F272 MOVE.B 638(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 1)); add_b(0, RB(CPU.a[6] + 639));                               // 02F276 ADD.B 639(A6),D0
    RC_CYC(vxm_t_cmpi(EA_DN, 1)); cmpi_b(CPU.d[0], 2);                                              // 02F27A CMPI.B #2,D0
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x02F27E, 0x02F444);                                               // 02F27E BNE.W: no re-arm
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + 799, 0);                              // 02F282 BSET #0,799(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F288, 0x02F2AA);                                                // 02F288 BNE.S: bit 1
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[5] + 52, 0);                               // 02F28A BSET #0,52(A5)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + 799, 1);                              // 02F290 BSET #1,799(A6)
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[6] + 788);                                          // 02F296 CLR.W 788(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + 784, 0x0A000000);                    // 02F29A MOVE.L #$0A000000,784(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[6] + 816, 0x0A000000);                    // 02F2A2 MOVE.L #$0A000000,816(A6)
    RC_LABEL(0x02F2AA);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 799), 1);                            // 02F2AA BTST #1,799(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F2B0, 0x02F2D4);                                                // 02F2B0 BEQ.S: bit 7
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 788), 0x0800);                              // 02F2B2 CMPI.W #$0800,788(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F2B8, 0x02F2CE);                                                // 02F2B8 BNE.S: the tail out
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + 799, 1);                              // 02F2BA BCLR #1,799(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + 799, 2);                              // 02F2C0 BSET #2,799(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + 799, 7);                              // 02F2C6 BSET #7,799(A6)
    RC_BRA_FWD(0x02F2CC, 0x02F2D4);                                                                 // 02F2CC BRA.S: bit 7
    RC_LABEL(0x02F2CE);
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 788, 0x0080);                                // 02F2CE ADDI.W #$0080,788(A6)
    RC_LABEL(0x02F2D4);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 799), 7);                            // 02F2D4 BTST #7,799(A6)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x02F2DA, 0x02F374);                                               // 02F2DA BEQ.W: bit 2
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_event_flags));                                        // 02F2DE TST.B (w_event_flags).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x02F2E4, 0x02F348);                                                // 02F2E4 BPL.S: drawn
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                             // 02F2E6 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 774));                            // 02F2EC MOVE.L 774(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(1, RL(CPU.a[6] + 790));                               // 02F2F0 ADD.L 790(A6),D1
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);                 // 02F2F4 MOVE.L D1,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                    // 02F2F6 CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0xFC000000);              // 02F2F8 MOVE.L #$FC000000,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                    // 02F2FE CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 48);                      // 02F300 MOVE.B #48,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 1)); clr_b_m(rc_postinc(0, 1));                                    // 02F304 CLR.B (A0)+
    RC_CYC(vxm_t_clr(EA_IND, 1)); clr_b_m(CPU.a[0]);                                                // 02F306 CLR.B (A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F308 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05000500);                                    // 02F30A MOVE.L #$05000500,D3
    RC_JSR_L(0x02F316, rc_task_start_with_block);                                                   // 02F310 JSR rc_task_start_with_block
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                             // 02F316 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 806));                            // 02F31C MOVE.L 806(A6),D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 4)); add_l(1, RL(CPU.a[6] + 822));                               // 02F320 ADD.L 822(A6),D1
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);                 // 02F324 MOVE.L D1,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                    // 02F326 CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), 0xFC000000);              // 02F328 MOVE.L #$FC000000,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));                                    // 02F32E CLR.W (A0)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 1)); move_b_m(rc_postinc(0, 1), 48);                      // 02F330 MOVE.B #48,(A0)+
    RC_CYC(vxm_t_clr(EA_POSTINC, 1)); clr_b_m(rc_postinc(0, 1));                                    // 02F334 CLR.B (A0)+
    RC_CYC(vxm_t_clr(EA_IND, 1)); clr_b_m(CPU.a[0]);                                                // 02F336 CLR.B (A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F338 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x05000500);                                    // 02F33A MOVE.L #$05000500,D3
    RC_JSR_L(0x02F346, rc_task_start_with_block);                                                   // 02F340 JSR rc_task_start_with_block
    RC_BRA_FWD(0x02F346, 0x02F374);                                                                 // 02F346 BRA.S: bit 2
    RC_LABEL(0x02F348);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 784));                            // 02F348 MOVE.L 784(A6),D1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + 774, CPU.d[1]);                         // 02F34C ADD.L D1,774(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 768);                                              // 02F350 LEA 768(A6),A6
    RC_JSR_L(0x02F35A, rc_staging_a_add_obj);                                                       // 02F354 JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 768);                                              // 02F35A LEA -768(A6),A6
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(1, RL(CPU.a[6] + 816));                            // 02F35E MOVE.L 816(A6),D1
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 4)); add_l_m(CPU.a[6] + 806, CPU.d[1]);                         // 02F362 ADD.L D1,806(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 800);                                              // 02F366 LEA 800(A6),A6
    RC_JSR_L(0x02F370, rc_staging_a_add_obj);                                                       // 02F36A JSR rc_staging_a_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] - 800);                                              // 02F370 LEA -800(A6),A6
    RC_LABEL(0x02F374);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 799), 2);                            // 02F374 BTST #2,799(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F37A, 0x02F3BE);                                                // 02F37A BEQ.S: bit 4
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 784));                                        // 02F37C TST.W 784(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F380, 0x02F38A);                                                // 02F380 BEQ.S: arrived
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 784, 0x0200);                                // 02F382 SUBI.W #$0200,784(A6)
    RC_BRA_FWD(0x02F388, 0x02F3BE);                                                                 // 02F388 BRA.S: bit 4
    RC_LABEL(0x02F38A);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                             // 02F38A LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 102);                                              // 02F390 LEA 102(A6),A1
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[1]);                             // 02F394 MOVE.L A1,(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 4, w_large_word1);                   // 02F396 MOVE.L #w_large_word1,4(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F39E MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x3D000000);                                    // 02F3A0 MOVE.L #$3D000000,D3
    RC_JSR_L(0x02F3AC, rc_task_start_with_block);                                                   // 02F3A6 JSR rc_task_start_with_block
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_word1);                                          // 02F3AC CLR.W (w_large_word1).L
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + 799, 2);                              // 02F3B2 BCLR #2,799(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + 799, 4);                              // 02F3B8 BSET #4,799(A6)
    RC_LABEL(0x02F3BE);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 799), 4);                            // 02F3BE BTST #4,799(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F3C4, 0x02F414);                                                // 02F3C4 BEQ.S: bit 3
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 816));                                        // 02F3C6 TST.W 816(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F3CA, 0x02F3D4);                                                // 02F3CA BEQ.S: arrived
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 816, 0x0200);                                // 02F3CC SUBI.W #$0200,816(A6)
    RC_BRA_FWD(0x02F3D2, 0x02F414);                                                                 // 02F3D2 BRA.S: bit 3
    RC_LABEL(0x02F3D4);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);                                             // 02F3D4 LEA (w_spawn_params).L,A0
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + 70);                                               // 02F3DA LEA 70(A6),A1
    RC_CYC(vxm_t_move(EA_AN, EA_IND, 4)); move_l_m(CPU.a[0], CPU.a[1]);                             // 02F3DE MOVE.L A1,(A0)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 4)); move_l_m(CPU.a[0] + 4, w_large_word0);                   // 02F3E0 MOVE.L #w_large_word0,4(A0)
    RC_CYC(VXM_T_MOVEQ); moveq(0, 7);                                                               // 02F3E8 MOVEQ #7,D0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(3, 0x3D000000);                                    // 02F3EA MOVE.L #$3D000000,D3
    RC_JSR_L(0x02F3F6, rc_task_start_with_block);                                                   // 02F3F0 JSR rc_task_start_with_block
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_large_word0);                                          // 02F3F6 CLR.W (w_large_word0).L
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + 799, 4);                              // 02F3FC BCLR #4,799(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bset_b_m(CPU.a[6] + 799, 3);                              // 02F402 BSET #3,799(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + 799, 7);                              // 02F408 BCLR #7,799(A6)
    RC_CYC(vxm_t_addi(EA_D16, 1)); ori_b_m(CPU.a[5] + 52, 0xA0);                                    // 02F40E ORI.B #$A0,52(A5)
    RC_LABEL(0x02F414);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[6] + 799), 3);                            // 02F414 BTST #3,799(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F41A, 0x02F444);                                                // 02F41A BEQ.S: no re-arm
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[6] + 788));                                        // 02F41C TST.W 788(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F420, 0x02F42A);                                                // 02F420 BEQ.S: the tail in
    RC_CYC(vxm_t_addi(EA_D16, 2)); subi_w_m(CPU.a[6] + 788, 0x0080);                                // 02F422 SUBI.W #$0080,788(A6)
    RC_BRA_FWD(0x02F428, 0x02F444);                                                                 // 02F428 BRA.S: no re-arm
    RC_LABEL(0x02F42A);
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + 799, 0);                              // 02F42A BCLR #0,799(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[6] + 799, 3);                              // 02F430 BCLR #3,799(A6)
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + 52, 0);                               // 02F436 BCLR #0,52(A5)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + 639);                                          // 02F43C CLR.B 639(A6)
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + 638);                                          // 02F440 CLR.B 638(A6)
    RC_LABEL(0x02F444);
    // The opening parts 2 and 3: their code offsets 0 to 18 and back, 6 every second frame.
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + 52), 4);                             // 02F444 BTST #4,52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F44A, 0x02F468);                                                // 02F44A BEQ.S: bit 5
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                        // 02F44C BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F454, 0x02F468);                                                // 02F454 BNE.S: bit 5
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + 48, 6);                                      // 02F456 ADDQ.W #6,48(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + 48), 18);                                   // 02F45A CMPI.W #18,48(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F460, 0x02F468);                                                // 02F460 BNE.S: bit 5
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + 52, 4);                               // 02F462 BCLR #4,52(A5)
    RC_LABEL(0x02F468);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + 52), 5);                             // 02F468 BTST #5,52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F46E, 0x02F486);                                                // 02F46E BEQ.S: the code
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                        // 02F470 BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F478, 0x02F486);                                                // 02F478 BNE.S: the code
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 48, 6);                                      // 02F47A SUBQ.W #6,48(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F47E, 0x02F486);                                                // 02F47E BNE.S: the code
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + 52, 5);                               // 02F480 BCLR #5,52(A5)
    RC_LABEL(0x02F486);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + 48));                             // 02F486 MOVE.W 48(A5),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x6539);                                                // 02F48A ADDI.W #$6539,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 68, CPU.d[0]);                        // 02F48E MOVE.W D0,68(A6)
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + 52), 6);                             // 02F492 BTST #6,52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F498, 0x02F4B6);                                                // 02F498 BEQ.S: bit 7
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                        // 02F49A BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F4A2, 0x02F4B6);                                                // 02F4A2 BNE.S: bit 7
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[5] + 50, 6);                                      // 02F4A4 ADDQ.W #6,50(A5)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + 50), 18);                                   // 02F4A8 CMPI.W #18,50(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F4AE, 0x02F4B6);                                                // 02F4AE BNE.S: bit 7
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + 52, 6);                               // 02F4B0 BCLR #6,52(A5)
    RC_LABEL(0x02F4B6);
    RC_CYC(vxm_t_btst_mem(EA_D16, true)); btst_b(RB(CPU.a[5] + 52), 7);                             // 02F4B6 BTST #7,52(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x02F4BC, 0x02F4D4);                                                // 02F4BC BEQ.S: the code
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_frame_count + 1), 0);                        // 02F4BE BTST #0,(w_frame_count+1).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F4C6, 0x02F4D4);                                                // 02F4C6 BNE.S: the code
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 50, 6);                                      // 02F4C8 SUBQ.W #6,50(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x02F4CC, 0x02F4D4);                                                // 02F4CC BNE.S: the code
    RC_CYC(vxm_t_bset_mem(EA_D16, true)); bclr_b_m(CPU.a[5] + 52, 7);                               // 02F4CE BCLR #7,52(A5)
    RC_LABEL(0x02F4D4);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + 50));                             // 02F4D4 MOVE.W 50(A5),D0
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 0x6539);                                                // 02F4D8 ADDI.W #$6539,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 100, CPU.d[0]);                       // 02F4DC MOVE.W D0,100(A6)
    RC_LABEL(0x02F4E0);
    RC_BSR(0x02F4E4, rc_b_attack_runner);                                                                    // 02F4E0 BSR.W rc_b_attack_runner
    // Part 1 into the sprite list, parts 2-18 into staging list B.
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                               // 02F4E4 LEA 32(A6),A6
    RC_JSR_L(0x02F4EE, rc_sprite_add_obj);                                                          // 02F4E8 JSR rc_sprite_add_obj
    RC_CYC(VXM_T_MOVEQ); moveq(7, 16);                                                              // 02F4EE MOVEQ #16,D7
    RC_LABEL(0x02F4F0);
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                               // 02F4F0 LEA 32(A6),A6
    RC_JSR_L(0x02F4FA, rc_staging_b_add_obj);                                                       // 02F4F4 JSR rc_staging_b_add_obj
    RC_DBRA(7, 0x02F4FA, 0x02F4F0);                                                                 // 02F4FA DBRA D7: the next part
    RC_RTS();                                                                                       // 02F4FE RTS
}
