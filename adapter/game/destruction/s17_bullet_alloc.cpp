// The set-B bullet allocators: take the first free record of the bullet pool and fill it
// from a descriptor and the caller's registers. The set-B processor finds the new record
// at its next visit (status bit 8, from the descriptor) and runs the type's initialiser.
//
// Inputs: D0 bits 0-5 the descriptor index, D0's high word a speed offset; D1 low byte
// the direction (64 steps, or 256 for the fine form); D2 the position (x high, y low),
// used when D3 is 0; D3 a parent record or 0; D4 the offset from the parent's position.
// Carry set: no free record. Carry clear: a record was filled, or the request was refused
// (bullet hold, motion freeze, fade countdown or bullet-cancel object): that is how the
// game holds its fire, and no caller tells the two apart. Every register comes back as
// it was: the fire entries call an allocator two or three times in a row, changing only
// the speed or the direction in between.
//
// The fine form is the same code 0xD2 bytes further on, which sets status bit 9 and reads
// one descriptor word more; it branches into the plain form's parent step and exit.
//
//   0x054E22 MOVEM.L D7/A0/A1,-(SP)
//   0x054E26 MOVE.W (w_bullet_hold).L,D7 ; ADD.W (w_motion_freeze).L,D7 ;
//            ADD.W (w_bullet_hold_timer).L,D7 ; ADD.W (w_bullet_cancel_obj).L,D7
//   0x054E3E BNE.S 0x054E8A
//   0x054E40 LEA (w_bullets).L,A0 ; MOVE.W #48,D7 ; TST.W (w_fx_level).L ; BNE.S 0x054E54 ;
//            MOVEQ #29,D7
//   0x054E54 5 x (TST.W (A0) ; BEQ.S 0x054EA2 ; LEA 64(A0),A0)
//   0x054E7C DBF D7,0x054E54
//   0x054E80 MOVEM.L (SP)+,D7/A0/A1 ; ORI #1,CCR ; RTS
//   0x054E8A TST.W (w_bullet_cancel_obj).L ; BPL.S 0x054E9C ; BTST #0,(w_cancel_mode).L
//   0x054E9A BNE.S 0x054E40
//   0x054E9C MOVEM.L (SP)+,D7/A0/A1 ; RTS
//   0x054EA2 MOVE.L D0,-(SP) ; ANDI.W #63,D0 ; ADD.W D0,D0 ; ADD.W D0,D0 ;
//            LEA (BULLET_DESCRIPTORS_B,PC),A1 ; MOVEA.L 0(A1,D0.W),A1 ;
//            MOVE.L (A1)+,D0 ; [fine: BSET #25,D0] ; MOVE.L D0,(A0)+ ; MOVE.W (A1)+,(A0)+ ;
//            MOVE.L D2,(A0)+ ; MOVE.W (A1)+,(A0)+ ; MOVE.L (A1)+,(A0)+ ; MOVE.W (A1)+,D7 ;
//            ADD.W (SP),D7 ; MOVE.B D7,10(A0) ; MOVE.B D1,11(A0)
//            [fine: 0x054FA2 MOVE.W (A1)+,D7 ; 0x054FA4 BRA.W 0x054ECC]
//   0x054ECC MOVE.L D3,16(A0) ; BEQ.S 0x054EEC ; MOVEA.L D3,A1 ; MOVE.L 6(A1),D0 ;
//            MOVE.L D4,20(A0) ; ADD.W D4,D0 ; SWAP D4 ; SWAP D0 ; ADD.W D4,D0 ; SWAP D0 ;
//            MOVE.L D0,-10(A0) ; SWAP D4
//   0x054EEC MOVEM.L (SP)+,D0/D7/A0/A1 ; TST.W D0 ; RTS
#include "s15_bullets.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"

namespace {

constexpr uint32_t kFineShift = 0x054EF4 - 0x054E22;   // where the fine form's copy lies
constexpr uint32_t kSaved = 0x0380, kSavedWithD0 = 0x0381;   // D7/A0/A1, and D0 with them
constexpr uint32_t kPasses = 48, kPassesLowFx = 29;     // DBF counts: 49 or 30 passes of five
constexpr uint32_t kStatusFine = 25;                    // status bit 9, in the first long

// TST.W (A0): Z when the record is free.
inline void test_record() {
    RC_CYC(vxm_t_tst(EA_IND, 2));
    tst_w(RW(CPU.a[0]));
}

// LEA 64(A0),A0
inline void next_record() {
    RC_CYC(vxm_t_lea(EA_D16));
    CPU.a[0] += BulletRecord::size;
}

// MOVE.W (A1)+,(A0)+
inline void copy_word() {
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
    const uint32_t v = RW(rc_postinc(1, 2));
    move_w_m(rc_postinc(0, 2), v);
}

// The allocator's body; `fine` chooses the 256-step form, whose own branch addresses lie
// kFineShift further on. Labels carry the plain form's addresses.
void alloc_code(RC_TAIL_SCOPE, bool fine) {
    const uint32_t shift = fine ? kFineShift : 0;
    RC_MOVEM_PUSH_L(kSaved);                                         // 004E22 MOVEM.L D7/A0/A1,-(SP)

    // The refusal test: any of the four words nonzero holds the fire.
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                           // 004E26 MOVE.W (w_bullet_hold).L,D7
    move_w(7, RW(w_bullet_hold));
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(7, RW(w_motion_freeze));                                 // 004E2C ADD.W (w_motion_freeze).L,D7
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(7, RW(w_bullet_hold_timer));                             // 004E32 ADD.W (w_bullet_hold_timer).L,D7
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); add_w(7, RW(w_bullet_cancel_obj));                             // 004E38 ADD.W (w_bullet_cancel_obj).L,D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x054E3E, 0x054E8A);                 // 004E3E BNE.S: held, unless let through

    // The scan: five records a pass, the first free one in address order.
    RC_LABEL(0x054E40);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_bullets);  // 004E40 LEA (w_bullets).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2));                            // 004E46 MOVE.W #48,D7
    move_w(7, kPasses);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fx_level));  // 004E4A TST.W (w_fx_level).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x054E50, 0x054E54);                 // 004E50 BNE.S: the whole pool
    RC_CYC(VXM_T_MOVEQ); moveq(7, kPassesLowFx);  // 004E52 MOVEQ #29,D7: 150 records
    RC_LABEL(0x054E54);
    test_record();                                                   // 004E54 TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054E56, 0x054EA2);                 // 004E56 BEQ.S: free
    next_record();                                                   // 004E58 LEA 64(A0),A0
    test_record();                                                   // 4E5C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054E5E, 0x054EA2);
    next_record();
    test_record();                                                   // 4E64
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054E66, 0x054EA2);
    next_record();
    test_record();                                                   // 4E6C
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054E6E, 0x054EA2);
    next_record();
    test_record();                                                   // 4E74
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054E76, 0x054EA2);
    next_record();
    RC_DBRA_TWIN(7, 0x054E7C, 0x054E54, shift);                       // 004E7C DBF D7

    // No free record: carry set.
    RC_MOVEM_POP_L(kSaved);                                          // 004E80 MOVEM.L (SP)+,D7/A0/A1
    RC_ORI_CCR(0x01);                                                // 004E84 ORI #1,CCR
    RC_RTS();                                                        // 004E88 RTS

    // Held, unless the cancel object is active (bit 15) in an odd state (bit 0).
    RC_LABEL(0x054E8A);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_bullet_cancel_obj));  // 004E8A TST.W (w_bullet_cancel_obj).L
    RC_BCC_FWD(vxm_cond(CC_PL), 0x054E90, 0x054E9C);                 // 004E90 BPL.S: refused
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_cancel_mode), 0);   // 004E92 BTST #0,(w_cancel_mode).L
    RC_BCC_BACK_TWIN(vxm_cond(CC_NE), 0x054E9A, 0x054E40, shift);   // 004E9A BNE.S: let through
    RC_LABEL(0x054E9C);
    RC_MOVEM_POP_L(kSaved);                                          // 004E9C MOVEM.L (SP)+,D7/A0/A1
    RC_RTS();                                                        // 004EA0 RTS: carry clear

    // Found, A0 at the record: the descriptor, then the caller's registers.
    RC_LABEL(0x054EA2);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4));                         // 004EA2 MOVE.L D0,-(SP)
    move_l_m(rc_predec(7, 4), CPU.d[0]);
    RC_CYC(vxm_t_andi(EA_DN, 2));                                    // 004EA4 ANDI.W #63,D0
    andi_w(0, 63);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // 004EA8 ADD.W D0,D0
    add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // 004EAA ADD.W D0,D0
    add_w(0, CPU.d[0]);
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(1, BULLET_DESCRIPTORS_B);  // 004EAC LEA (BULLET_DESCRIPTORS_B,PC),A1
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                            // 004EB0 MOVEA.L 0(A1,D0.W),A1
    movea_l(1, RL(CPU.a[1] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                        // 004EB4 MOVE.L (A1)+,D0
    move_l(0, RL(rc_postinc(1, 4)));
    if (fine) {
        RC_CYC(vxm_t_bset_dn(true));                                 // 004F88 BSET #25,D0: 256 directions
        btst_l(CPU.d[0], kStatusFine);
        CPU.d[0] |= 1u << kStatusFine;
    }
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));                        // 004EB6 MOVE.L D0,(A0)+: status, attribute
    move_l_m(rc_postinc(0, 4), CPU.d[0]);
    copy_word();                                                     // 004EB8 MOVE.W (A1)+,(A0)+: code
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4));                        // 004EBA MOVE.L D2,(A0)+: x, y
    move_l_m(rc_postinc(0, 4), CPU.d[2]);
    copy_word();                                                     // 004EBC MOVE.W (A1)+,(A0)+: size
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));                   // 004EBE MOVE.L (A1)+,(A0)+: offsets
    { const uint32_t v = RL(CPU.a[1]); CPU.a[1] += 4; move_l_m(rc_postinc(0, 4), v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                        // 004EC0 MOVE.W (A1)+,D7: speed base
    { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(7, v); }
    RC_CYC(vxm_t_alu_to_dn(EA_IND, 2));                              // 004EC2 ADD.W (SP),D7: + D0's high word
    add_w(7, RW(CPU.a[7]));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1));                            // 004EC4 MOVE.B D7,10(A0): speed
    move_b_m(CPU.a[0] + (BulletRecord::speed - 16), CPU.d[7]);
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1));                            // 004EC8 MOVE.B D1,11(A0): direction
    move_b_m(CPU.a[0] + (BulletRecord::dir - 16), CPU.d[1]);
    if (fine) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                    // 004FA2 MOVE.W (A1)+,D7: discarded
        { const uint32_t v = RW(CPU.a[1]); CPU.a[1] += 2; move_w(7, v); }
        RC_BRA_FOLDED();                                           // 004FA4 BRA.W 0x054ECC: no check point
    }

    // The parent: the position from the parent's plus the offset, word by word.
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4));                            // 004ECC MOVE.L D3,16(A0)
    move_l_m(CPU.a[0] + (BulletRecord::parent - 16), CPU.d[3]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x054ED0, 0x054EEC);                 // 004ED0 BEQ.S: no parent
    RC_CYC(vxm_t_move(EA_DN, EA_AN, 4)); movea_l(1, CPU.d[3]);  // 004ED2 MOVEA.L D3,A1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 4));                            // 004ED4 MOVE.L 6(A1),D0
    move_l(0, RL(CPU.a[1] + BulletRecord::x));
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4));                            // 004ED8 MOVE.L D4,20(A0)
    move_l_m(CPU.a[0] + (BulletRecord::parent_offset - 16), CPU.d[4]);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // 004EDC ADD.W D4,D0: y
    add_w(0, CPU.d[4]);
    RC_CYC(VXM_T_SWAP); swap(4);                          // 004EDE SWAP D4
    RC_CYC(VXM_T_SWAP); swap(0);                          // 004EE0 SWAP D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2));                               // 004EE2 ADD.W D4,D0: x
    add_w(0, CPU.d[4]);
    RC_CYC(VXM_T_SWAP); swap(0);                          // 004EE4 SWAP D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4));                            // 004EE6 MOVE.L D0,-10(A0)
    move_l_m(CPU.a[0] + BulletRecord::x - 16, CPU.d[0]);
    RC_CYC(VXM_T_SWAP); swap(4);                          // 004EEA SWAP D4
    RC_LABEL(0x054EEC);
    RC_MOVEM_POP_L(kSavedWithD0);                                    // 004EEC MOVEM.L (SP)+,D0/D7/A0/A1
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);  // 004EF0 TST.W D0
    RC_RTS();                                                        // 004EF2 RTS
}

}  // namespace

RC_ROUTINE(0x054E22, rc_bullet_alloc) { RC_TAIL_CALL(alloc_code, false); }
RC_ROUTINE(0x054EF4, rc_bullet_alloc_fine) { RC_TAIL_CALL(alloc_code, true); }
