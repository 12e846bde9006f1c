// The fragment pool: 20 cells of 32 bytes with the short-lived fragments that explosions
// and destroyed objects throw out. The spawn throws one or several fragments of one type
// from the spawner's position, each into the first free cell (of the first 10 while the
// effects level is 0), and fills each through the init: the type's descriptor, then
// colour, priority, speed and direction drawn at random, a spin octant for the spinning
// types and one speed-255 step for type 6.
//
// The spawn's D0: type byte in bits 0-7 (0x00-0x0F plain, 0xF0-0xFF aimed as the byte's
// complement, 0xB0-0xBF as 0xF0-0xFF), the aimed base direction in bits 8-15, the count
// minus 1 in bits 16-31. The init reads the type byte and the base direction back from
// the spawn's saved D0 on the stack, so it is entered from the spawn only.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kCellBytes = 32;
constexpr uint32_t kAttr = 2, kAttrLow = 3, kCode = 4, kX = 6, kSize = 10, kOffsets = 12;
constexpr uint32_t kHandler = 16, kHandlerLow = 17, kLife = 18, kSpeed = 26, kDir = 27, kOctant = 30;
constexpr uint32_t kSpawnerColour = 30;          // the spawner's byte +30
constexpr uint32_t kLife0 = 30;                  // frames a slow fragment lives
constexpr uint32_t kPriority3 = 0x30;            // attribute low byte of staging list B
constexpr uint32_t kColourA = 0x26, kColourB = 0x2F;

// Stack offsets inside the init, with its type word pushed: the spawn's saved D0 long
// lies above the type word and the return address.
constexpr uint32_t kSavedBaseDir = 8, kSavedType = 9;

}  // namespace

// Throws D0's count of fragments from A6. Carry clear when all were placed (N and Z by
// D0.w); carry set when the pool filled up (those placed stay). D0 and D7 are kept.
RC_ROUTINE(0x04E016, rc_fragment_spawn) {
    uint32_t v;
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m_nf(CPU.a[7], CPU.d[7]); // MOVE.L D7,-(A7)
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 4)); move_l_nf(7, CPU.d[0]);                                                        // MOVE.L D0,D7
    RC_CYC(VXM_T_SWAP); swap(7);                                    // SWAP D7: the count - 1
    RC_LABEL(0x04E01C);
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_fragment_pool);                              // LEA (w_fragment_pool).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 19);                              // MOVE.W #19,D1
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fx_level));                             // TST.W (w_fx_level).L
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04E02C, 0x04E032);                                  // BNE.S search
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, 9);                               // MOVE.W #9,D1: first half
    RC_LABEL(0x04E032);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));                                // TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04E034, 0x04E046);                                  // BEQ.S found
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kCellBytes;                                // LEA 32(A0),A0
    RC_DBRA(1, 0x04E03A, 0x04E032);                                                   // DBRA D1,search
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                                         // MOVE.L (A7)+,D7
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l(7, v);
    RC_ORI_SR(0x0001);                                                                // ORI.W #1,SR: full
    RC_RTS();
    RC_LABEL(0x04E046);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 4)); CPU.a[7] -= 4; move_l_m_nf(CPU.a[7], CPU.d[0]); // MOVE.L D0,-(A7)
    RC_BSR(0x04E04C, rc_fragment_init);                                               // BSR.W rc_fragment_init
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                                         // MOVE.L (A7)+,D0
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l(0, v);
    RC_DBRA(7, 0x04E04E, 0x04E01C);                                                   // DBRA D7,next fragment
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 4));                                         // MOVE.L (A7)+,D7
    v = RL(CPU.a[7]); CPU.a[7] += 4; move_l(7, v);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[0]);                                     // TST.W D0
    RC_RTS();
}

// Fills the free cell A0 with one fragment thrown from A6.
RC_ROUTINE(0x04E32E, rc_fragment_init) {
    uint32_t v, t;
    // The type and its descriptor.
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                     // TST.B D0
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                                           // BPL.S plain
        RC_CYC(vxm_t_clr(EA_DN, 1)); not_b(0);   // NOT.B D0: aimed
    }
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x000F);                                      // ANDI.W #15,D0
    t = CPU.d[0] & 0xFFFF;
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(1, t);                                                               // MOVE.W D0,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(1, CPU.d[1]);                         // ADD.W D1,D1
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(1, CPU.d[1]);                         // ADD.W D1,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(2, FRAGMENT_DESCRIPTORS);                         // LEA (descriptors).L,A2
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4));                                             // MOVEA.L 0(A2,D1.W),A2
    movea_l(2, RL(CPU.a[2] + rc_sx_w(CPU.d[1])));
    RC_CYC(vxm_t_move(EA_IMM, EA_IND, 1)); move_b_m_nf(CPU.a[0], 0x80);                                             // MOVE.B #$80,(A0)
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); move_l_m_nf(CPU.a[0] + kX, RL(CPU.a[6] + kX)); // MOVE.L 6(A6),6(A0)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                        // MOVE.L (A2)+,2(A0)
    v = RL(CPU.a[2]); CPU.a[2] += 4; move_l_m_nf(CPU.a[0] + kAttr, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 2));                                        // MOVE.W (A2)+,10(A0)
    v = RW(CPU.a[2]); CPU.a[2] += 2; move_w_m_nf(CPU.a[0] + kSize, v);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_D16, 4));                                        // MOVE.L (A2)+,12(A0)
    v = RL(CPU.a[2]); CPU.a[2] += 4; move_l_m_nf(CPU.a[0] + kOffsets, v);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 1));                                            // MOVE.B 30(A6),2(A0)
    v = RB(CPU.a[6] + kSpawnerColour); move_b_m_nf(CPU.a[0] + kAttr, v);
    RC_CYC(vxm_t_move(EA_DN, EA_PREDEC, 2)); CPU.a[7] -= 2; move_w_m_nf(CPU.a[7], t); // MOVE.W D0,-(A7)

    // Colour and priority by type: 4 always colour 0x26 in list B; 1, 3 and 6 keep the
    // spawner's colour; the rest change it one time in four.
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 4);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04E36A, 0x04E398);                                  // BEQ.S type 4
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 1);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04E370, 0x04E3A4);                                  // BEQ.S priority draw
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 3);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04E376, 0x04E3A4);                                  // BEQ.S priority draw
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 6);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04E37C, 0x04E3A4);                                  // BEQ.S priority draw
    RC_JSR_L(0x04E384, rc_random_byte);                                               // JSR rc_random_byte
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 1)); move_b_nf(1, CPU.d[0]);                                                        // MOVE.B D0,D1
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b(1, 3);                                       // ANDI.B #3,D1
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04E38A, 0x04E3A4);                                  // BNE.S priority draw
    RC_CYC(vxm_t_tst(EA_DN, 1)); tst_b(CPU.d[0]);                                     // TST.B D0
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04E38E, 0x04E39E);                                  // BMI.S colour 0x26
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + kAttr, kColourB);                                                     // MOVE.B #$2F,2(A0)
    RC_BRA_FWD(0x04E396, 0x04E3A4);                                                   // BRA.S priority draw
    RC_LABEL(0x04E398);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + kAttrLow, kPriority3);                                                // MOVE.B #$30,3(A0)
    RC_LABEL(0x04E39E);
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + kAttr, kColourA);                                                     // MOVE.B #$26,2(A0)
    RC_LABEL(0x04E3A4);
    RC_JSR_L(0x04E3AA, rc_random_byte);                                               // JSR rc_random_byte
    RC_BCC_FWD(vxm_cond(CC_MI), 0x04E3AA, 0x04E3B2);                                  // BMI.S life
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m(CPU.a[0] + kAttrLow, kPriority3);                                                // MOVE.B #$30,3(A0)
    RC_LABEL(0x04E3B2);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w_nf(0, kLife0);                                                         // MOVE.W #30,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[0] + kLife, kLife0);                                      // MOVE.W D0,18(A0)
    RC_JSR_L(0x04E3C0, rc_random_byte2);                                              // JSR rc_random_byte2
    RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b_nf(0, 15);                                                                     // ANDI.B #15,D0
    RC_CYC(vxm_t_addi(EA_DN, 1)); addi_b(0, 22);                                          // ADDI.B #22,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m_nf(CPU.a[0] + kSpeed, CPU.d[0]);                                     // MOVE.B D0,26(A0)

    // The handler offset from the caller's type byte: 4 x byte (plain) or the byte
    // 4 x (byte & 0x3F) + 3 sign-extended (aimed, negative).
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 0);                                                                                // MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1));                                             // MOVE.B 9(A7),D0
    v = RB(CPU.a[7] + kSavedType); move_b(0, v);
    if (RC_BCC_FOLDED(vxm_cond(CC_MI))) {                                                            // BMI.S aimed
        RC_CYC(vxm_t_shift(1, 2)); lsl_b(0, 2);                                                   // LSL.B #2,D0
        RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(0, 3);                                               // ADDQ.B #3,D0
        RC_CYC(VXM_T_EXT); ext_w(0);                                                              // EXT.W D0
        RC_BRA_FOLDED();                                                            // BRA.S store
    } else {
        RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                                   // LSL.W #2,D0
    }
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m(CPU.a[0] + kHandler, CPU.d[0]);            // MOVE.W D0,16(A0)

    // The direction.
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                                           // BPL.S plain
        // Aimed: faster by 0-63, the base direction turned by -32..31.
        RC_JSR_L(0x04E3E2, rc_random_byte2);                                          // JSR rc_random_byte2
        RC_CYC(vxm_t_andi(EA_DN, 1)); andi_b_nf(0, 0x3F);                                                               // ANDI.B #$3F,D0
        RC_CYC(vxm_t_alu_to_mem(EA_D16, 1));                                          // ADD.B D0,26(A0)
        add_b_m(CPU.a[0] + kSpeed, CPU.d[0]);
        RC_JSR_L(0x04E3F0, rc_random_byte);                                           // JSR rc_random_byte
        RC_CYC(vxm_t_shift(1, 2)); asr_b(0, 2);                                                   // ASR.B #2,D0
        RC_CYC(vxm_t_alu_to_dn(EA_D16, 1));                                           // ADD.B 8(A7),D0
        add_b(0, RB(CPU.a[7] + kSavedBaseDir));
        RC_BRA_FOLDED();                                                            // BRA.S store
    } else {
        // Plain: 0-63 from the table, with 22-41 turned a half circle, and turned a
        // further 18 steps for the types 8-15 (bit 5 of the offset, cleared here).
        RC_JSR_L(0x04E3FE, rc_random_tab128);                                         // JSR rc_random_tab128
        RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 22);
        if (!RC_BCC_FOLDED(vxm_cond(CC_CS))) {                                                        // BCS.S turn
            RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 41);
            if (!RC_BCC_FOLDED(vxm_cond(CC_HI))) {                                                    // BHI.S turn
                RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 32);  // ADDI.W #32,D0
                RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3F);                                        // ANDI.W #$3F,D0
            }
        }
        RC_CYC(vxm_t_bset_mem(EA_D16, true));                                         // BCLR #5,17(A0)
        bclr_b_m(CPU.a[0] + kHandlerLow, 5);
        if (!RC_BCC_FOLDED(vxm_cond(CC_EQ))) {                                                        // BEQ.S store
            RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(0, 18);                                          // ADDI.W #18,D0
            RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 0x3F);                                        // ANDI.W #$3F,D0
        }
    }
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(1, CPU.d[0]);                                                        // MOVE.W D0,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m_nf(CPU.a[0] + kDir, CPU.d[0]);                                       // MOVE.B D0,27(A0)
    RC_CYC(vxm_t_move(EA_POSTINC, EA_DN, 2));                                         // MOVE.W (A7)+,D0
    v = RW(CPU.a[7]); CPU.a[7] += 2; move_w(0, v);

    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 7);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04E42E, 0x04E436);                                  // BEQ.S spin
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 0);                                                                     // CMPI.W #0,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04E434, 0x04E45C);                                  // BNE.S others
    RC_LABEL(0x04E436);
    // Types 0 and 7 spin: the octant of the direction (aimed: of a fresh random value)
    // and the octant's first code.
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[0] + kHandler));                     // TST.W 16(A0)
    if (!RC_BCC_FOLDED(vxm_cond(CC_PL))) {                                                           // BPL.S octant
        RC_JSR_L(0x04E442, rc_random_tab128);                                         // JSR rc_random_tab128
        RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w_nf(1, CPU.d[0]);                                                    // MOVE.W D0,D1
    }
    RC_CYC(vxm_t_addq(EA_DN, 1)); addq_b(1, 4);                                               // ADDQ.B #4,D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x38);                                            // ANDI.W #$38,D1
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 2)); move_w_m_nf(CPU.a[0] + kOctant, CPU.d[1]);                                            // MOVE.W D1,30(A0)
    RC_CYC(vxm_t_shift(2, 2)); lsr_w(1, 2);                                                   // LSR.W #2,D1
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 6);                                               // ANDI.W #6,D1
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 2));                                          // MOVE.W codes(PC,D1.W),4(A0)
    v = RW(FRAGMENT_OCTANT_CODES + rc_sx_w(CPU.d[1])); move_w_m(CPU.a[0] + kCode, v);
    RC_RTS();

    RC_LABEL(0x04E45C);
    // The others: priority raised by one flip bit for a direction value of 32 or more,
    // as computed (not reduced to 0-63).
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], 32);                               // CMPI.W #32,D1
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04E460, 0x04E466);                                  // BCS.S type 6?
    RC_CYC(vxm_t_addq(EA_D16, 1));                                                    // ADDQ.B #4,3(A0)
    add_b_m(CPU.a[0] + kAttrLow, 4);
    RC_LABEL(0x04E466);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], 6);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x04E46A, 0x04E490);                                  // BNE.S return
    // Type 6 starts one speed-255 step out, 9 slower, with a random code.
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w_nf(0, 0x00FF);                                                         // MOVE.W #$FF,D0
    RC_CYC(VXM_T_MOVEQ); moveq_nf(1, 0);                                                                                // MOVEQ #0,D1
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 1)); move_b_nf(1, RB(CPU.a[0] + kDir));                                           // MOVE.B 27(A0),D1
    RC_CYC(VXM_T_EXG); v = CPU.a[0]; CPU.a[0] = CPU.a[6]; CPU.a[6] = v;               // EXG A0,A6
    RC_JSR_L(0x04E47E, rc_obj_move_by);                                               // JSR rc_obj_move_by
    RC_CYC(VXM_T_EXG); v = CPU.a[0]; CPU.a[0] = CPU.a[6]; CPU.a[6] = v;               // EXG A0,A6
    RC_CYC(vxm_t_addi(EA_D16, 1));                                                    // SUBI.B #9,26(A0)
    sub_b_m(CPU.a[0] + kSpeed, 9);
    RC_BSR(0x04E48A, rc_fragment_frame_random);                                       // BSR.W rc_fragment_frame_random
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 2));                                          // MOVE.W codes(PC,D0.W),4(A0)
    v = RW(FRAGMENT_T6_CODES + rc_sx_w(CPU.d[0])); move_w_m(CPU.a[0] + kCode, v);
    RC_LABEL(0x04E490);
    RC_RTS();
}

// D0 := a byte of type 6's offset table at the advanced random index (zero-extended).
RC_ROUTINE(0x04E4B2, rc_fragment_frame_random) {
    uint32_t v;
    RC_CYC(vxm_t_addq(EA_ABSL, 1));                                                   // ADDQ.B #1,(w_random_index+1).L
    add_b_m(w_random_index + 1, 1);
    RC_CYC(VXM_T_MOVEQ); moveq_nf(0, 15);                                                                               // MOVEQ #15,D0
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                              // AND.W (w_random_index).L,D0
    and_w_nf(0, RW(w_random_index));
    RC_CYC(vxm_t_move(EA_PCD8X, EA_DN, 1));                                           // MOVE.B offsets(PC,D0.W),D0
    v = RB(FRAGMENT_T6_OFFSETS + rc_sx_w(CPU.d[0])); move_b(0, v);
    RC_RTS();
}
