// Flow state 4, the start screen, and the code the title screen shares with it: the
// credit line at the end of every pass, the credits label and count as sprites (with a
// slash and the price digit when a start costs two credits). The title screen reaches
// the credit line by a branch into this body.
#include "s04_flow_start.h"

#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kTwoCreditStartBit = 0;   // of w_option_flags

constexpr uint32_t kCreditAttr = 0x2530;
constexpr uint32_t kLabelCode = 0xC9FA, kLabelY = 0x1400, kLabelSize = 0x0104;
constexpr uint32_t kDigitZero = 0xC9FE, kCountY = 0x2600;
constexpr uint32_t kSlashCode = 0xC92F, kSlashY = 0x2800;
constexpr uint32_t kPriceTwo = 0xCA00, kPriceOne = 0xC9FF, kPriceY = 0x2A00;
constexpr uint32_t kOneCell = 0x0101;
constexpr uint32_t kContinueState = 8;       // the price digit shows a continue's one credit

inline void move_w_imm_dn(uint32_t v, int r) { RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); rc_set_w(CPU.d[r], v); nz_w(v); }

}  // namespace

void vxm_flow4_body(RC_TAIL_SCOPE, uint32_t entry) {
    switch (entry) {
        case 0x0040B0: goto L_0x0040B0;
        default: break;
    }
    RC_UNTRACED(entry);
    return;

    // The credit line.
    RC_LABEL(0x0040B0);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); WW(w_credits_redraw, 0); nz_w(0);           // 40B0 CLR.W (w_credits_redraw).L
    move_w_imm_dn(kCreditAttr, 1);                                             // 40B6 MOVE.W #$2530,D1
    move_w_imm_dn(kLabelCode, 2);                                              // 40BA MOVE.W #$C9FA,D2
    RC_CYC(VXM_T_MOVEQ); CPU.d[3] = 0; nz_l(0);                                // 40BE MOVEQ #0,D3
    move_w_imm_dn(kLabelY, 4);                                                 // 40C0 MOVE.W #$1400,D4
    move_w_imm_dn(kLabelSize, 5);                                              // 40C4 MOVE.W #$0104,D5
    RC_JSR_L(0x0040CE, rc_sprite_add_regs);                                    // 40C8 JSR
    move_w_imm_dn(kDigitZero, 2);                                              // 40CE MOVE.W #$C9FE,D2
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));                                       // 40D2 ADD.W (w_credits).L,D2
    rc_set_w(CPU.d[2], vxm_flags_add(RW(w_credits), CPU.d[2], 2, 1));
    move_w_imm_dn(kCountY, 4);                                                 // 40D8 MOVE.W #$2600,D4
    move_w_imm_dn(kOneCell, 5);                                                // 40DC MOVE.W #$0101,D5
    RC_JSR_L(0x0040E6, rc_sprite_add_regs);                                    // 40E0 JSR
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                     // 40E6 BTST #0,(w_option_flags).L
    vxm_flag_btst(RB(w_option_flags), kTwoCreditStartBit);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x0040EE, 0x00411A);                           // 40EE BEQ.S
    move_w_imm_dn(kSlashCode, 2);                                              // 40F0 MOVE.W #$C92F,D2
    move_w_imm_dn(kSlashY, 4);                                                 // 40F4 MOVE.W #$2800,D4
    RC_JSR_L(0x0040FE, rc_sprite_add_regs);                                    // 40F8 JSR
    move_w_imm_dn(kPriceTwo, 2);                                               // 40FE MOVE.W #$CA00,D2
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); vxm_flags_sub(kContinueState, RW(w_flow_state), 2, 0);   // 4102 CMPI.W #8
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00410A, 0x004110);                           // 410A BNE.S
    move_w_imm_dn(kPriceOne, 2);                                               // 410C MOVE.W #$C9FF,D2
    RC_LABEL(0x004110);
    move_w_imm_dn(kPriceY, 4);                                                 // 4110 MOVE.W #$2A00,D4
    RC_TAIL(vxm_t_jmp(EA_ABSL), rc_sprite_add_regs);                           // 4114 JMP
    RC_LABEL(0x00411A);
    RC_RTS();                                                                  // 411A RTS
}
