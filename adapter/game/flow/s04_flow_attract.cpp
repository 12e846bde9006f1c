// The short attract states of the game flow, which carry the attract cycle from one
// screen to the next: state 0 resets palette, display and game area and picks the start
// screen or the ranking screen by the credits; state 2 is the ranking screen with its
// five animated markers for 512 passes; state 3 clears the screen and shows the credits
// before the demo; state 14 hands over to the title screen. Each body is one main-loop
// pass and hands over by storing the next state last.
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPassCount = 2;           // word of the flow task's record; 0 = first pass

constexpr uint32_t kTwoCreditStartBit = 0;   // of w_option_flags

// Ranking screen.
constexpr uint32_t kMarkerStepFirst = 10;    // byte offset into each marker's row: 10, 8, ..., 0
constexpr uint32_t kMarkerRowSize = 12;
constexpr uint32_t kMarkerSize = 0x0202;
constexpr uint32_t kMarkerY = 0x0700;
struct Marker {
    uint32_t attr, x;
};
constexpr Marker kMarkers[5] = {
    {0x0030, 0x3E00}, {0x0330, 0x3000}, {0x0130, 0x2400}, {0x0230, 0x1800}, {0x0430, 0x0C00},
};
// Return addresses of the five marker sprites: a marker is 18 bytes of code from 0x3E84.
constexpr uint32_t marker_return(uint32_t k) { return 0x003E96 + 18 * k; }

constexpr uint32_t kFadePass = 384;
constexpr uint32_t kLastPass = 512;
// Palette block 30 of group 3: one block in the marking form, and its colours.
constexpr uint32_t kClosingBlock = 1u << 16 | 3u << 10 | 30u << 5;
constexpr uint32_t kClosingBlockColours = w_palette_buf + 3 * 0x400 + 30 * 32;

}  // namespace

RC_ROUTINE(0x003C80, rc_flow0_attract_start) {
    RC_JSR_L(0x003C86, rc_palette_load_default);                       // 003C80 JSR
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_status_display);          // 003C86 CLR.W
    RC_JSR_L(0x003C92, rc_frame_sync);                                 // 003C8C JSR
    RC_JSR_L(0x003C98, rc_palette_black_all);                          // 003C92 JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flow_state, 2);      // 003C98 MOVE.W #2
    RC_JSR_L(0x003CA6, rc_game_area_clear);                            // 003CA0 JSR

    // The start price: two credits with the option bit, else one.
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                             // 003CA6 BTST #0,(w_option_flags).L
    btst_b(RB(w_option_flags), kTwoCreditStartBit);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003CAE, 0x003CBC);                   // 003CAE BEQ.S
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_credits), 2);               // 003CB0 CMPI.W #2,(w_credits).L
    RC_BCC_FWD(vxm_cond(CC_CC), 0x003CB8, 0x003CC4);                   // 003CB8 BCC.S
    RC_RTS();                                                          // 003CBA RTS
    RC_LABEL(0x003CBC);
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_credits));               // 003CBC TST.W (w_credits).L
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003CC2, 0x003CCC);                   // 003CC2 BEQ.S
    RC_LABEL(0x003CC4);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flow_state, 4);      // 003CC4 MOVE.W #4
    RC_LABEL(0x003CCC);
    RC_RTS();                                                          // 003CCC RTS
}

RC_ROUTINE(0x003E28, rc_flow2_ranking_screen) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kPassCount));    // 003E28 TST.W 2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003E2C, 0x003E54);                   // 003E2C BNE.S
    RC_JSR_L(0x003E34, rc_screen_clear);                               // 003E2E JSR
    RC_JSR_L(0x003E3A, rc_palette_black_all);                          // 003E34 JSR
    RC_JSR_L(0x003E40, rc_fade_start_18);                              // 003E3A JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2));                            // 003E40 MOVE.W #10,(w_marker_step).L
    move_w_m(w_marker_step, kMarkerStepFirst);
    RC_JSR_L(0x003E4E, rc_ranking_screen_draw);                        // 003E48 JSR
    RC_JSR_L(0x003E54, rc_credits_show);                               // 003E4E JSR

    // The markers move every fourth frame.
    RC_LABEL(0x003E54);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                             // 003E54 MOVE.W (w_frame_count).L,D0
    move_w(0, RW(w_frame_count));
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(0, 3);                                       // 003E5A ANDI.W #3,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003E5E, 0x003E70);                   // 003E5E BNE.S
    RC_CYC(vxm_t_addq(EA_ABSL, 2));                                    // 003E60 SUBQ.W #2,(w_marker_step).L
    subq_w_m(w_marker_step, 2);
    RC_BCC_FWD(vxm_cond(CC_CC), 0x003E66, 0x003E70);                   // 003E66 BCC.S
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2));                            // 003E68 MOVE.W #10,(w_marker_step).L
    move_w_m(w_marker_step, kMarkerStepFirst);

    RC_LABEL(0x003E70);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));                             // 003E70 MOVE.W (w_marker_step).L,D0
    move_w(0, RW(w_marker_step));
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, RANKING_MARKER_CODES);         // 003E76 LEA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(5, kMarkerSize);                              // 3E7C
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(4, kMarkerY);                                 // 3E80
    for (uint32_t k = 0; k < 5; ++k) {                                 // 3E84 + 18k
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kMarkers[k].attr);
        RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, kMarkers[k].x);
        RC_CYC(vxm_t_move(EA_D8X, EA_DN, 2));                          // MOVE.W 12k(A0,D0.W),D2
        move_w(2, RW(CPU.a[0] + kMarkerRowSize * k + rc_sx_w(CPU.d[0])));
        RC_JSR_L(marker_return(k), rc_sprite_add_regs);
    }

    RC_CYC(vxm_t_addq(EA_D16, 2));                                     // 003EDE ADDQ.W #1,2(A5)
    addq_w_m(CPU.a[5] + kPassCount, 1);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                              // 003EE2 MOVE.W 2(A5),D0
    move_w(0, RW(CPU.a[5] + kPassCount));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kFadePass);                // 003EE6 CMPI.W #$180,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003EEA, 0x003EF8);                   // 003EEA BNE.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, RANKING_FADE_SOURCE);           // 003EEC LEA
    RC_JMP_TAIL(rc_fade_start_1c_src);                                 // 003EF2 JMP
    RC_LABEL(0x003EF8);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[0], kLastPass);                // 003EF8 CMPI.W #$200,D0
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003EFC, 0x003F1E);                   // 003EFC BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPassCount);             // 003EFE CLR.W 2(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kClosingBlock);                        // 3F02
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);                                  // 003F08 MOVEQ #0,D1
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kClosingBlockColours);          // 003F0A LEA
    RC_JSR_L(0x003F16, rc_palette_fill_black);                         // 003F10 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(0, 13);                                 // 003F16 MOVEQ #13,D0
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(w_flow_state, CPU.d[0]);            // 3F18
    RC_LABEL(0x003F1E);
    RC_RTS();                                                          // 003F1E RTS
}

// Clears the demo's pass counter (+4) along with its own, so that the demo sets up.
RC_ROUTINE(0x003F20, rc_flow3_credits_screen) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);                                  // 003F20 MOVEQ #0,D0
    RC_CYC(vxm_t_move(EA_DN, EA_D16, 4)); move_l_m(CPU.a[5] + kPassCount, CPU.d[0]);            // 3F22
    RC_JSR_L(0x003F2C, rc_screen_clear);                               // 003F26 JSR
    RC_JSR_L(0x003F32, rc_credits_show_alt);                           // 003F2C JSR
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flow_state, 5);      // 003F32 MOVE.W #5
    RC_RTS();                                                          // 003F3A RTS
}

RC_ROUTINE(0x0051CA, rc_flow14_restart) {
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPassCount);             // 0051CA CLR.W 2(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flow_state, 1);      // 0051CE MOVE.W #1
    RC_RTS();                                                          // 0051D6 RTS
}
