// Large object C's body while it lives: the parts on part 0's position, the position
// history that the escorts follow, the escorts' releases, the mouth with its volleys, and
// the drawing of parts 1-8.
#include "s36_large_object_c.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

// The history slots' offsets from part 0: four in each of parts 3, 4 and 6, seven in part 12.
constexpr uint32_t kHistorySlots = 19;
constexpr uint32_t kHistory[kHistorySlots] = {112, 116, 120, 124, 144, 148, 152, 156, 208, 212,
                                              216, 220, 386, 390, 394, 398, 402, 406, 410};

}  // namespace

// From the positions to the drawing of part 8, with A6 = A4 = part 0; it goes on into the
// guns with A6 = part 8.
void vxm_large_c_body(RC_TAIL_SCOPE) {
    uint32_t v;
    // Parts 1 to 11 share part 0's position; their display offsets place them.
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(0, RL(CPU.a[6] + 6));                  // 0323AE MOVE.L 6(A6),D0
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[6] + 32);                                   // 0323B2 LEA 32(A6),A0
    RC_CYC(VXM_T_MOVEQ); moveq(1, 10);                                                  // 0323B6 MOVEQ #10,D1
    RC_LABEL(0x0323B8);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[0] + 6, CPU.d[0]);             // 0323B8 MOVE.L D0,6(A0)
    RC_CYC(vxm_t_lea(EA_D16)); lea(0, CPU.a[0] + 32);                                   // 0323BC LEA 32(A0),A0
    RC_DBRA(1, 0x0323C0, 0x0323B8);                                                     // 0323C0 DBRA D1,ppos
    // The position history that the escorts follow: 19 slots, slot 0 the newest.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(1, RW(w_view_y_delta));               // 0323C4 MOVE.W (w_view_y_delta).L,D1
    // From the oldest end each slot takes the next newer one and follows the scroll, but
    // for the entry moved out of slot 0 (10 bytes a move from 0x0323CA).
    for (uint32_t n = kHistorySlots - 1; n >= 2; --n) {                                 // 323CA-32473
        RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + kHistory[n - 1]); move_l_m(CPU.a[6] + kHistory[n], v); // MOVE.L slot n-1,slot n
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); sub_w_m(CPU.a[6] + kHistory[n] + 2, CPU.d[1]); // SUB.W D1,y of slot n
    }
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); v = RL(CPU.a[6] + 112); move_l_m(CPU.a[6] + 116, v); // 032474 MOVE.L 112(A6),116(A6)
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[6] + 112, CPU.d[0]);           // 03247A MOVE.L D0,112(A6)
    // In free flight: the escorts' releases, 40 and 168 frames on (the second only while
    // no escort is lost), and the mouth's volleys once one is.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 48));                             // 03247E TST.W 48(A5)
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x032482, 0x032566);                                   // 032482 BEQ.W closing
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 34));                             // 032486 TST.W 34(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03248A, 0x03249C);                                    // 03248A BEQ.S rel2
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 34, 1);                          // 03248C SUBQ.W #1,34(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x032490, 0x03249C);                                    // 032490 BNE.S rel2
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_large_word0, 0x10001);           // 032492 MOVE.L #$00010001,(w_large_word0).L
    RC_LABEL(0x03249C);
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + 36));                             // 03249C TST.W 36(A5)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0324A0, 0x0324BA);                                    // 0324A0 BEQ.S volley
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[5] + 36, 1);                          // 0324A2 SUBQ.W #1,36(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0324A6, 0x0324BA);                                    // 0324A6 BNE.S volley
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 0324A8 TST.W (w_large_word3).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0324AE, 0x0324BA);                                    // 0324AE BNE.S volley
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 4)); move_l_m(w_large_word0, 0x10001);           // 0324B0 MOVE.L #$00010001,(w_large_word0).L
    RC_LABEL(0x0324BA);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_large_word3));                            // 0324BA TST.W (w_large_word3).L
    RC_BCCW_FWD(vxm_cond(CC_EQ), 0x0324C0, 0x032566);                                   // 0324C0 BEQ.W closing
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_motion_freeze));                          // 0324C4 TST.W (w_motion_freeze).L
    RC_BCCW_FWD(vxm_cond(CC_NE), 0x0324CA, 0x032566);                                   // 0324CA BNE.W closing
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 28, 1);                          // 0324CE SUBQ.W #1,28(A6)
    RC_BCCW_FWD(vxm_cond(CC_CC), 0x0324D2, 0x032566);                                   // 0324D2 BCC.W closing
    // The volley countdown ran out: the mouth opens a step at a time and fires when open.
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[6] + 182, 1);                 // 0324D6 MOVE.B #1,182(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 180), 0x6F6A);                  // 0324DC CMPI.W #$6F6A,180(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0324E2, 0x032552);                                    // 0324E2 BNE.S opening
    // Three fans of r + 1 shots two steps apart, base - r to base + r, 21 steps between
    // the fans; the shots come faster in the last 5400 frames.
    RC_CYC(vxm_t_addi(EA_D16, 1)); eori_b_m(CPU.a[5] + 5, 1);                           // 0324E4 EORI.B #1,5(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(5, 0x40007);                           // 0324EA MOVE.L #$00040007,D5
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + 26), 0x1518);                   // 0324F0 CMPI.W #5400,26(A5)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0324F6, 0x0324FE);                                    // 0324F6 BCC.S vspeed
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(5, 0x80007);                           // 0324F8 MOVE.L #$00080007,D5
    RC_LABEL(0x0324FE);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(0, RW(CPU.a[5] + 26));                 // 0324FE MOVE.W 26(A5),D0
    RC_CYC(vxm_t_shift(2, 5)); lsr_w(0, 5);                                             // 032502 LSR.W #5,D0
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 4);                                  // 032504 CMPI.W #4,D0
    RC_BCC_FWD(vxm_cond(CC_CC), 0x032508, 0x03250C);                                    // 032508 BCC.S vcount
    RC_CYC(VXM_T_MOVEQ); moveq(0, 4);                                                   // 03250A MOVEQ #4,D0
    RC_LABEL(0x03250C);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[6] + 28, CPU.d[0]);            // 03250C MOVE.W D0,28(A6)
    RC_JSR_L(0x032516, rc_dir_to_player_64);                                            // 032510 JSR rc_dir_to_player_64
    RC_BCC_FWD(vxm_cond(CC_CS), 0x032516, 0x03254C);                                    // 032516 BCS.S vdone
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4)); move_l(2, RL(CPU.a[6] + 6));                  // 032518 MOVE.L 6(A6),D2
    RC_JSR_L(0x032522, rc_random_byte);                                                 // 03251C JSR rc_random_byte
    RC_BCC_FWD(vxm_cond(CC_PL), 0x032522, 0x032526);                                    // 032522 BPL.S vpos
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);                                              // 032524 NEG.B D0
    RC_LABEL(0x032526);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(6, CPU.d[0]);                           // 032526 MOVE.B D0,D6
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(7, CPU.d[1]);                           // 032528 MOVE.B D1,D7
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l(0, CPU.d[5]);                           // 03252A MOVE.L D5,D0
    RC_CYC(VXM_T_MOVEQ); moveq(3, 0);                                                   // 03252C MOVEQ #0,D3
    RC_CYC(VXM_T_MOVEQ); moveq(4, 2);                                                   // 03252E MOVEQ #2,D4
    RC_LABEL(0x032530);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(1, CPU.d[7]);                           // 032530 MOVE.B D7,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 1)); sub_b(1, CPU.d[6]);                              // 032532 SUB.B D6,D1
    RC_CYC(VXM_T_MOVEQ); moveq(5, 0);                                                   // 032534 MOVEQ #0,D5
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b(5, CPU.d[6]);                           // 032536 MOVE.B D6,D5
    RC_LABEL(0x032538);
    RC_JSR_L(0x03253E, rc_bullet_fire);                                                 // 032538 JSR rc_bullet_fire
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 2);                                         // 03253E ADDQ.B #2,D1
    RC_DBRA(5, 0x032540, 0x032538);                                                     // 032540 DBRA D5,vshot
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(7, 0x15);                                      // 032544 ADDI.B #21,D7
    RC_DBRA(4, 0x032548, 0x032530);                                                     // 032548 DBRA D4,vbase
    RC_LABEL(0x03254C);
    RC_CYC(vxm_t_clr(EA_D16, 1)); clr_b_m(CPU.a[6] + 182);                              // 03254C CLR.B 182(A6)
    RC_BRA_FWD(0x032550, 0x032584);                                                     // 032550 BRA.S drawn
    // Not open yet: the countdown waits at 0 while the mouth opens.
    RC_LABEL(0x032552);
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + 28, 1);                          // 032552 ADDQ.W #1,28(A6)
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 178, 1);                         // 032556 SUBQ.B #1,178(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x03255A, 0x032566);                                    // 03255A BCC.S closing
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + 179); move_b_m(CPU.a[6] + 178, v); // 03255C MOVE.B 179(A6),178(A6)
    RC_CYC(vxm_t_addq(EA_D16, 2)); addq_w_m(CPU.a[6] + 180, 1);                         // 032562 ADDQ.W #1,180(A6)
    // The mouth closes a step at a time while nothing asks it open.
    RC_LABEL(0x032566);
    RC_CYC(vxm_t_tst(EA_D16, 1)); tst_b(RB(CPU.a[6] + 182));                            // 032566 TST.B 182(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x03256A, 0x032584);                                    // 03256A BNE.S drawn
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 178, 1);                         // 03256C SUBQ.B #1,178(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x032570, 0x032584);                                    // 032570 BCC.S drawn
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + 179); move_b_m(CPU.a[6] + 178, v); // 032572 MOVE.B 179(A6),178(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 180), 0x6F63);                  // 032578 CMPI.W #$6F63,180(A6)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x03257E, 0x032584);                                    // 03257E BEQ.S drawn
    RC_CYC(vxm_t_addq(EA_D16, 2)); subq_w_m(CPU.a[6] + 180, 1);                         // 032580 SUBQ.W #1,180(A6)
    // Drawing: parts 1-4, part 5 with its animation (standing while frozen or held), part 6
    // with the mouth beside it, parts 7 and 8.
    RC_LABEL(0x032584);
    for (uint32_t k = 0; k < 4; ++k) {                                                 // 32584-325AB
        RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                              // LEA 32(A6),A6
        RC_JSR_L(0x03258E + 10 * k, rc_sprite_add_obj);                                // JSR rc_sprite_add_obj
    }
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 0325AC LEA 32(A6),A6
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(0, RW(w_motion_freeze));              // 0325B0 MOVE.W (w_motion_freeze).L,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); or_w(0, RW(w_bullet_hold));                    // 0325B6 OR.W (w_bullet_hold).L,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0325BC, 0x0325DE);                                    // 0325BC BNE.S anim
    RC_CYC(vxm_t_addq(EA_D16, 1)); subq_b_m(CPU.a[6] + 16, 1);                          // 0325BE SUBQ.B #1,16(A6)
    RC_BCC_FWD(vxm_cond(CC_CC), 0x0325C2, 0x0325DE);                                    // 0325C2 BCC.S anim
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1)); v = RB(CPU.a[6] + 17); move_b_m(CPU.a[6] + 16, v); // 0325C4 MOVE.B 17(A6),16(A6)
    RC_CYC(vxm_t_addi(EA_D16, 2)); addi_w_m(CPU.a[6] + 4, 0xF);                         // 0325CA ADDI.W #15,4(A6)
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[6] + 4), 0x67B3);                    // 0325D0 CMPI.W #$67B3,4(A6)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0325D6, 0x0325DE);                                    // 0325D6 BNE.S anim
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m(CPU.a[6] + 4, 0x6786);              // 0325D8 MOVE.W #$6786,4(A6)
    RC_LABEL(0x0325DE);
    RC_JSR_L(0x0325E4, rc_sprite_add_obj);                                              // 0325DE JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 0325E4 LEA 32(A6),A6
    RC_JSR_L(0x0325EE, rc_sprite_add_obj);                                              // 0325E8 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(1, RW(CPU.a[6] + 2));                  // 0325EE MOVE.W 2(A6),D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(2, RW(CPU.a[4] + 180));                // 0325F2 MOVE.W 180(A4),D2
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(3, RW(CPU.a[6] + 6));                  // 0325F6 MOVE.W 6(A6),D3
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(3, 0xFE00);                                    // 0325FA ADDI.W #$FE00,D3
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w(4, RW(CPU.a[6] + 8));                  // 0325FE MOVE.W 8(A6),D4
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(4, 0xFE00);                                    // 032602 ADDI.W #$FE00,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, 0x101);                             // 032606 MOVE.W #$0101,D5
    RC_JSR_L(0x032610, rc_sprite_add_regs);                                             // 03260A JSR rc_sprite_add_regs
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 032610 LEA 32(A6),A6
    RC_JSR_L(0x03261A, rc_sprite_add_obj);                                              // 032614 JSR rc_sprite_add_obj
    RC_CYC(vxm_t_lea(EA_D16)); lea(6, CPU.a[6] + 32);                                   // 03261A LEA 32(A6),A6
    RC_JSR_L(0x032624, rc_sprite_add_obj);                                              // 03261E JSR rc_sprite_add_obj
    RC_TAIL_CALL(vxm_large_c_guns);
}
