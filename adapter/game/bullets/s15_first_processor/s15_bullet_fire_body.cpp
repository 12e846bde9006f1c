// Set A's two fire bodies: take the first free record of set A's 225 and fill it from
// the type's descriptor and the caller's registers. They take the forms of set B's
// allocator body (s17_bullet_alloc.cpp), step for step, with set A's descriptor table
// and pass counts; the 256-step body differs from the 64-step one only in the BSET #25
// of the fill and in its shorter search's limit. Where the bodies and their check points
// lie is chosen (s15_bullet_chosen.h); the labels carry the 64-step body's places.
//
//   +00 MOVEM.L D7/A0/A1,-(SP)
//   +04 MOVE.W (w_bullet_hold).L,D7 ; ADD.W (w_motion_freeze).L,D7 ;
//       ADD.W (w_bullet_hold_timer).L,D7 ; ADD.W (w_bullet_cancel_obj).L,D7
//   +1C BNE.S +68
//   +1E LEA (w_bullets).L,A0 ; MOVE.W #44,D7 ; TST.W (w_fx_level).L ; BNE.S +32 ;
//       MOVEQ #18,D7 (256 steps: MOVEQ #40,D7)
//   +32 5 x (TST.W (A0) ; BEQ.S +80 ; LEA 64(A0),A0)
//   +5A DBF D7,+32
//   +5E MOVEM.L (SP)+,D7/A0/A1 ; ORI #1,CCR ; RTS
//   +68 TST.W (w_bullet_cancel_obj).L ; BPL.S +7A ; BTST #0,(w_cancel_mode).L
//   +78 BNE.S +1E
//   +7A MOVEM.L (SP)+,D7/A0/A1 ; RTS
//   +80 MOVE.L D0,-(SP) ; ANDI.W #63,D0 ; ADD.W D0,D0 ; ADD.W D0,D0 ;
//       LEA (BULLET_DESCRIPTORS_A,PC),A1 ; MOVEA.L 0(A1,D0.W),A1 ;
//       MOVE.L (A1)+,D0 ; [256 steps: BSET #25,D0] ; MOVE.L D0,(A0)+ ; MOVE.W (A1)+,(A0)+ ;
//       MOVE.L D2,(A0)+ ; MOVE.W (A1)+,(A0)+ ; MOVE.L (A1)+,(A0)+ ; MOVE.W (A1)+,D7 ;
//       ADD.W (SP),D7 ; MOVE.B D7,10(A0) ; MOVE.B D1,11(A0)
//       MOVE.L D3,16(A0) ; BEQ.S (exit) ; MOVEA.L D3,A1 ; MOVE.L 6(A1),D0 ;
//       MOVE.L D4,20(A0) ; ADD.W D4,D0 ; SWAP D4 ; SWAP D0 ; ADD.W D4,D0 ; SWAP D0 ;
//       MOVE.L D0,-10(A0) ; SWAP D4
//   exit: MOVEM.L (SP)+,D0/D7/A0/A1 ; TST.W D0 ; RTS
#include "s15_bullet_chosen.h"
#include "s15_bullet_fire.h"
#include "s15_bullets.h"
#include "vxm_ops.h"
#include "vxm_routines.h"

namespace {

constexpr uint32_t kShift256 = BULLET_FIRE_A_BODY256 - BULLET_FIRE_A_BODY64;
constexpr uint32_t kSaved = 0x0380, kSavedWithD0 = 0x0381;   // D7/A0/A1, and D0 with them
constexpr uint32_t kPasses = 44;                             // DBF count: 45 passes of five, 225 records
constexpr uint32_t kPassesLowFx = 18, kPassesLowFx256 = 40;   // 95 and 205 records
constexpr uint32_t kStatusFine = 25;                          // status bit 9, in the first long
static_assert(BULLET_FIRE_A_BODY64 + BULLET_FIRE_A_SEARCH_DBF == 0x050EAC);
static_assert(BULLET_FIRE_A_BODY64 + BULLET_FIRE_A_LET_THROUGH == 0x050ECA);

inline void test_record() {
    RC_CYC(vxm_t_tst(EA_IND, 2));
    tst_w(RW(CPU.a[0]));
}
inline void next_record() {
    RC_CYC(vxm_t_lea(EA_D16));
    CPU.a[0] += BulletRecord::size;
}
inline void copy_word() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
    const uint32_t v = RW(rc_postinc(1, 2));
    move_w_m(rc_postinc(0, 2), v);
}

}  // namespace

void vxm_bullet_fire_a_body(RC_TAIL_SCOPE, bool fine) {
    const uint32_t shift = fine ? kShift256 : 0;
    RC_MOVEM_PUSH_L(kSaved);                                         // +00 MOVEM.L D7/A0/A1,-(SP)

    // The refusal test: a non-zero sum of the four words holds the fire.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                           // +04 MOVE.W (w_bullet_hold).L,D7
    move_w(7, RW(w_bullet_hold));
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(7, RW(w_motion_freeze));                                 // +0A
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(7, RW(w_bullet_hold_timer));                             // +10
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(7, RW(w_bullet_cancel_obj));                             // +16
    RC_BCC_FWD(vxm_cond(CC_NE), 0x050E6E, 0x050EBA);                 // +1C BNE.S: held, unless let through

    // The search: five records a pass, the first free one in address order.
    RC_LABEL(0x050E70);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_bullets);  // +1E LEA (w_bullets).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2));                            // +24 MOVE.W #44,D7
    move_w(7, kPasses);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fx_level));  // +28 TST.W (w_fx_level).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x050E80, 0x050E84);                 // +2E BNE.S: all 225
    {
        const uint32_t n = fine ? kPassesLowFx256 : kPassesLowFx;    // +30 MOVEQ #18 (#40),D7
        RC_CYC(VXM_T_MOVEQ); moveq(7, n);
    }
    RC_LABEL(0x050E84);
    test_record();                                                   // +32 TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x050E86, 0x050ED2);                 // +34 BEQ.S: free
    next_record();                                                   // +36 LEA 64(A0),A0
    test_record();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x050E8E, 0x050ED2);
    next_record();
    test_record();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x050E96, 0x050ED2);
    next_record();
    test_record();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x050E9E, 0x050ED2);
    next_record();
    test_record();
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x050EA6, 0x050ED2);
    next_record();
    RC_DBRA_TWIN(7, BULLET_FIRE_A_BODY64 + BULLET_FIRE_A_SEARCH_DBF, 0x050E84, shift);  // +5A DBF D7

    // No free record: carry set.
    RC_MOVEM_POP_L(kSaved);                                          // +5E MOVEM.L (SP)+,D7/A0/A1
    RC_ORI_CCR(0x01);                                                // +62 ORI #1,CCR
    RC_RTS();                                                        // +66 RTS

    // Held, unless the cancel object is active (bit 15) in an odd state (bit 0).
    RC_LABEL(0x050EBA);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_cancel_obj));  // +68 TST.W (w_bullet_cancel_obj).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x050EC0, 0x050ECC);                 // +6E BPL.S: refused
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_cancel_mode), 0);   // +70 BTST #0,(w_cancel_mode).L
    RC_BCC_BACK_TWIN(vxm_cond(CC_NE), BULLET_FIRE_A_BODY64 + BULLET_FIRE_A_LET_THROUGH, 0x050E70, shift);  // +78 BNE.S: let through
    RC_LABEL(0x050ECC);
    RC_MOVEM_POP_L(kSaved);                                          // +7A MOVEM.L (SP)+,D7/A0/A1
    RC_RTS();                                                        // +7E RTS: carry clear

    // Found, A0 at the record: the descriptor, then the caller's registers.
    RC_LABEL(0x050ED2);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4));                         // +80 MOVE.L D0,-(SP)
    move_l_m(rc_predec(7, 4), CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2));                                    // ANDI.W #63,D0
    andi_w(0, 63);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // ADD.W D0,D0
    add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // ADD.W D0,D0
    add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, BULLET_DESCRIPTORS_A);  // LEA (BULLET_DESCRIPTORS_A,PC),A1
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                            // MOVEA.L 0(A1,D0.W),A1
    movea_l(1, RL(CPU.a[1] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                        // MOVE.L (A1)+,D0
    move_l(0, RL(rc_postinc(1, 4)));
    if (fine) {
        RC_CYC(vxm_t_bset_dn(true));                                 // BSET #25,D0: 256 directions
        btst_l(CPU.d[0], kStatusFine);
        CPU.d[0] |= 1u << kStatusFine;
    }
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));                        // MOVE.L D0,(A0)+: status, attribute
    move_l_m(rc_postinc(0, 4), CPU.d[0]);
    copy_word();                                                     // MOVE.W (A1)+,(A0)+: code
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));                        // MOVE.L D2,(A0)+: x, y
    move_l_m(rc_postinc(0, 4), CPU.d[2]);
    copy_word();                                                     // MOVE.W (A1)+,(A0)+: size
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                   // MOVE.L (A1)+,(A0)+: offsets
    { const uint32_t v = RL(CPU.a[1]); CPU.a[1] += 4; move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                        // MOVE.W (A1)+,D7: speed base
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(7, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2));                              // ADD.W (SP),D7: + D0's high word
    add_w(7, RW(CPU.a[7]));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1));                            // MOVE.B D7,10(A0): speed
    move_b_m(CPU.a[0] + (BulletRecord::speed - 16), CPU.d[7]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1));                            // MOVE.B D1,11(A0): direction
    move_b_m(CPU.a[0] + (BulletRecord::dir - 16), CPU.d[1]);

    // The parent: the position from the parent's plus the offset, word by word.
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4));                            // MOVE.L D3,16(A0)
    move_l_m(CPU.a[0] + (BulletRecord::parent - 16), CPU.d[3]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x050F00, 0x050F1C);                 // BEQ.S: no parent
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(1, CPU.d[3]);  // MOVEA.L D3,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4));                            // MOVE.L 6(A1),D0
    move_l(0, RL(CPU.a[1] + BulletRecord::x));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4));                            // MOVE.L D4,20(A0)
    move_l_m(CPU.a[0] + (BulletRecord::parent_offset - 16), CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // ADD.W D4,D0: y
    add_w(0, CPU.d[4]);
    RC_CYC(VXM_T_SWAP); swap(4);                          // SWAP D4
    RC_CYC(VXM_T_SWAP); swap(0);                          // SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // ADD.W D4,D0: x
    add_w(0, CPU.d[4]);
    RC_CYC(VXM_T_SWAP); swap(0);                          // SWAP D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4));                            // MOVE.L D0,-10(A0)
    move_l_m(CPU.a[0] + BulletRecord::x - 16, CPU.d[0]);
    RC_CYC(VXM_T_SWAP); swap(4);                          // SWAP D4
    RC_LABEL(0x050F1C);
    RC_MOVEM_POP_L(kSavedWithD0);                                    // MOVEM.L (SP)+,D0/D7/A0/A1
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);  // TST.W D0
    RC_RTS();                                                        // RTS
}
