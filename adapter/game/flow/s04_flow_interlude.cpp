// Flow state 9, a short attract screen that no code of the game stores: on a cleared
// screen the side panels and the credits, a fade in on the first pass and another from
// pass 120, then state 13 on pass 152. The set-up test comes before the count, so only a
// pass that finds the counter at 0 sets up.
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {
constexpr uint32_t kPassCount = 2;           // word of the flow task's record; 0 = first pass
constexpr uint32_t kAttractBit = 7;          // of the low byte of w_flow_flags
constexpr uint32_t kFadePass = 120, kLastPass = 152, kNextState = 13;
}  // namespace

RC_ROUTINE(0x004CF8, rc_flow9_attract_screen) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kPassCount));         // 004CF8 TST.W 2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004CFC, 0x004D24);                         // 004CFC BNE.S
    RC_JSR_L(0x004D04, rc_screen_clear_keep_edges);                          // 004CFE JSR
    RC_JSR_L(0x004D0A, rc_credits_show);                                     // 004D04 JSR
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, INTERLUDE_FADE_SOURCE);               // 004D0A LEA
    RC_JSR_L(0x004D16, rc_fade_start_10);                                    // 004D10 JSR
    RC_JSR_L(0x004D1C, rc_hud_panels_draw);                                  // 004D16 JSR
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                   // 004D1C BSET #7,(w_flow_flags+1).L
    {
        const uint32_t v = RB(w_flow_flags + 1);
        btst_l(v, kAttractBit);
        WB(w_flow_flags + 1, v | 1u << kAttractBit);
    }
    RC_LABEL(0x004D24);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                           // 004D24 ADDQ.W #1,2(A5)
    addq_w_m(CPU.a[5] + kPassCount, 1);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kPassCount), kFadePass);                // 004D28 CMPI.W #120,2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004D2E, 0x004D3C);                         // 004D2E BNE.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, INTERLUDE_FADE_SOURCE);               // 004D30 LEA
    RC_JMP_TAIL(rc_fade_start_08);                                           // 004D36 JMP
    RC_LABEL(0x004D3C);
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kPassCount), kLastPass);                // 004D3C CMPI.W #152,2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x004D42, 0x004D50);                         // 004D42 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPassCount);            // 004D44 CLR.W 2(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flow_state, kNextState);               // 004D48 MOVE.W #13
    RC_LABEL(0x004D50);
    RC_RTS();                                                                // 004D50 RTS
}
