// The points display's set-up: a picked-up item of the bonus pool or the item pool turns
// into a picture of what it was worth, which the pool's pass then grows, flies off,
// shrinks and frees. The handler has written the picture index (+16) and the variant
// (+18) and set the status low byte to 0x81 before it comes here.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kAttr = 2, kCode = 4, kX = 6, kY = 8, kSize = 10, kPicture = 16, kVariant = 18;
constexpr uint32_t kStepTimer = 20, kSecondCode = 22, kSteps = 24, kSpeed = 26, kDir = 27;
constexpr uint32_t kDisplayAttr = 0x0730;
constexpr uint32_t kColourOnly = 5;        // variants from 5 up: colour, no second picture
constexpr uint32_t kUpperBand = 0x1E00;    // below it the display flies down (16), else up (48)

}  // namespace

// A6 = the cell. Leaves A1 = the cell + 16, A0 = the picture table (the second-picture
// table when a variant was given), D1.w = w_view_y_delta + y, carry clear.
RC_ROUTINE(0x04D994, rc_bonus_convert) {
    uint32_t v;
    RC_CYC(vxm_t_addi(EA_IND, 2)); ori_w_m_nf(CPU.a[6], 0x0010);                      // ORI.W #$0010,(A6)
    RC_CYC(vxm_t_andi(EA_IND, 2)); andi_w_m(CPU.a[6], 0xF89F);                        // ANDI.W #$F89F,(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kAttr, kDisplayAttr);                                      // MOVE.W #$0730,2(A6)
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, POINTS_PICTURES);                              // LEA pictures(PC),A0
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); move_w_nf(0, RW(CPU.a[6] + kPicture));                                         // MOVE.W 16(A6),D0
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(0, CPU.d[0]);                         // ADD.W D0,D0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));                                             // MOVE.W 0(A0,D0.W),4(A6)
    move_w_m_nf(CPU.a[6] + kCode, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_addi(EA_D16, 4)); addi_l_m_nf(CPU.a[6] + kX, 0x06000000u);            // ADDI.L #$06000000,6(A6)
    RC_CYC(vxm_t_lea(EA_D16)); lea(1, CPU.a[6] + kSize);                               // LEA 10(A6),A1
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m_nf(CPU.a[1], 0x0102FE00); CPU.a[1] += 4;                             // MOVE.L #$0102FE00,(A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m_nf(CPU.a[1], 0xFC00); CPU.a[1] += 2;                           // MOVE.W #$FC00,(A1)+
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kStepTimer, 2);                                 // MOVE.W #2,20(A6)
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 2)); move_w_m_nf(CPU.a[6] + kSteps, 0x070F);                                     // MOVE.W #$070F,24(A6): 7, 15
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2)); v = RW(CPU.a[6] + kVariant);                // MOVE.W 18(A6),D0
    move_w(0, v);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04D9D8, 0x04D9F6);                                   // BEQ.S no variant
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kColourOnly);                      // CMPI.W #5,D0
    RC_BCC_FWD(vxm_cond(CC_CS), 0x04D9DE, 0x04D9E4);                                   // BCS.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m_nf(CPU.a[6] + kVariant);                                                // CLR.W 18(A6)
    RC_LABEL(0x04D9E4);
    // The colour still comes from the variant as read, also when it was just cleared.
    RC_CYC(vxm_t_move(EA_PCD8X, EA_D16, 1));                                           // MOVE.B colours(PC,D0.W),2(A6)
    move_b_m_nf(CPU.a[6] + kAttr, RB(POINTS_ATTR_BYTES + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w_nf(0, CPU.d[0]);                         // ADD.W D0,D0
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, POINTS_SECOND_CODES);                          // LEA second(PC),A0
    RC_CYC(vxm_t_move(EA_D8X, EA_D16, 2));                                             // MOVE.W 0(A0,D0.W),22(A6)
    move_w_m_nf(CPU.a[6] + kSecondCode, RW(CPU.a[0] + rc_sx_w(CPU.d[0])));
    RC_LABEL(0x04D9F6);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w_nf(1, RW(w_view_y_delta));                                             // MOVE.W (w_view_y_delta).L,D1
    RC_CYC(vxm_t_alu_to_dn(EA_D16, 2));                                                // ADD.W 8(A6),D1
    add_w(1, RW(CPU.a[6] + kY));
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(CPU.a[6] + kDir, 48);                                       // MOVE.B #48,27(A6)
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[1], kUpperBand);                       // CMPI.W #$1E00,D1
    RC_BCC_FWD(vxm_cond(CC_CC), 0x04DA0A, 0x04DA12);                                   // BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_D16, 1)); move_b_m_nf(CPU.a[6] + kDir, 16);                                       // MOVE.B #16,27(A6)
    RC_LABEL(0x04DA12);
    RC_JSR_L(0x04DA18, rc_random_byte);                                                // JSR rc_random_byte
    RC_BCC_FWD(vxm_cond(CC_PL), 0x04DA18, 0x04DA1C);                                   // BPL.S
    RC_CYC(vxm_t_clr(EA_DN, 1)); neg_b(0);                                             // NEG.B D0
    RC_LABEL(0x04DA1C);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w_nf(0, 6);                                                                      // ANDI.W #6,D0
    RC_CYC(vxm_t_addq(EA_DN, 2)); addq_w(0, 6);                                          // ADDQ.W #6,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 1)); move_b_m(CPU.a[6] + kSpeed, CPU.d[0]);            // MOVE.B D0,26(A6)
    RC_RTS();
}
