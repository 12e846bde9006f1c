// Flow state 1, the title screen of the attract cycle: over the title animation it draws
// the title texts as sprites, the waving start prompt when the credits already stand at
// the start price (else the coin text in its place) and the credit line, for 729 passes;
// the fade starts on pass 601 and pass 729 hands over to state 3 and so to the demo. The
// state never reads the start buttons: a coin or a start leaves for the start screen
// through the game-state update.
#include "s04_flow_start.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPassCount = 2;           // word of the flow task's record; 0 = first pass
constexpr uint32_t kTwoCreditStartBit = 0;   // of w_option_flags
constexpr uint32_t kFifthTextBit = 2;        // of w_option_flags
constexpr uint32_t kFadePass = 600;          // the counter before this pass's count
constexpr uint32_t kLastPass = 728;
constexpr uint32_t kNextState = 3;

constexpr uint32_t kTitleAttr = 0x1A30, kOptionAttr = 0x0D30, kFifthAttr = 0x0930, kCoinAttr = 0x3D30;

// AND.W (w_options_b_copy).L,D0
inline void and_options_d0() {
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2)); and_w(0, RW(w_options_b_copy));
}
// MOVEA.L 0(A0,D0.W),A0
inline void movea_table_a0() {
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); movea_l(0, RL(CPU.a[0] + rc_sx_w(CPU.d[0])));
}

}  // namespace

RC_ROUTINE(0x003CD0, rc_flow1_title_screen) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kPassCount));         // 003CD0 TST.W 2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003CD4, 0x003CF4);                         // 003CD4 BNE.S
    RC_JSR_L(0x003CDC, rc_screen_clear);                                     // 003CD6 JSR
    RC_JSR_L(0x003CE2, rc_palette_load_default);                             // 003CDC JSR
    // A0 is still the default palette's ROM address: the block lands in the program ROM,
    // where the bus drops it, and only the captions appear.
    RC_JSR_L(0x003CE8, rc_block_and_captions_draw);                          // 003CE2 JSR
    RC_JSR_L(0x003CEE, rc_title_init);                                       // 003CE8 JSR
    RC_JSR_L(0x003CF4, rc_start_wave_init);                                  // 003CEE JSR
    RC_LABEL(0x003CF4);
    RC_JSR_L(0x003CFA, rc_title_step);                                       // 003CF4 JSR

    // The title texts; the third and fourth are chosen by the option word.
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                        // 003CFA MOVEQ #0,D4
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, TITLE_TEXT_1);                        // 003CFC LEA (TITLE_TEXT_1).W,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kTitleAttr);             // 003D00 MOVE.W #$1A30,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0800);                 // 003D04 MOVE.W #$0800,D3
    RC_JSR_L(0x003D0E, rc_sprite_text_print);                                // 003D08 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                        // 003D0E MOVEQ #0,D4
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, TITLE_TEXT_2);                        // 003D10 LEA
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1800);                 // 003D14 MOVE.W #$1800,D3
    RC_JSR_L(0x003D1E, rc_sprite_text_print);                                // 003D18 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(0, 12);                                       // 003D1E MOVEQ #12,D0
    and_options_d0();                                                        // 003D20 AND.W (w_options_b_copy).L,D0
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, TITLE_TEXTS_3);                       // 003D26 LEA
    movea_table_a0();                                                        // 003D2A MOVEA.L 0(A0,D0.W),A0
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                        // 003D2E MOVEQ #0,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1400);                 // 003D30 MOVE.W #$1400,D3
    RC_JSR_L(0x003D3A, rc_sprite_text_print);                                // 003D34 JSR
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);                                        // 003D3A MOVEQ #3,D0
    and_options_d0();                                                        // 003D3C AND.W (w_options_b_copy).L,D0
    RC_CYC(vxm_t_shift(2, 2)); lsl_w(0, 2);                                                    // 003D42 LSL.W #2,D0
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, TITLE_TEXTS_4);                       // 003D44 LEA
    movea_table_a0();                                                        // 003D48 MOVEA.L 0(A0,D0.W),A0
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                        // 003D4C MOVEQ #0,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kOptionAttr);            // 003D4E MOVE.W #$0D30,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0E00);                 // 003D52 MOVE.W #$0E00,D3
    RC_JSR_L(0x003D5C, rc_sprite_text_print);                                // 003D56 JSR
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                   // 003D5C BTST #2,(w_option_flags).L
    btst_b(RB(w_option_flags), kFifthTextBit);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003D64, 0x003D7A);                         // 003D64 BEQ.S
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, TITLE_TEXT_5);                        // 003D66 LEA
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                        // 003D6A MOVEQ #0,D4
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kFifthAttr);             // 003D6C MOVE.W #$0930,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x0400);                 // 003D70 MOVE.W #$0400,D3
    RC_JSR_L(0x003D7A, rc_sprite_text_print);                                // 003D74 JSR

    // The prompt: the wave once the credits pay for a start, else the coin text.
    RC_LABEL(0x003D7A);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 1);                                        // 003D7A MOVEQ #1,D1
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                   // 003D7C BTST #0,(w_option_flags).L
    btst_b(RB(w_option_flags), kTwoCreditStartBit);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003D84, 0x003D88);                         // 003D84 BEQ.S
    RC_CYC(VXM_T_MOVEQ); moveq(1, 2);                                        // 003D86 MOVEQ #2,D1
    RC_LABEL(0x003D88);
    RC_CYC(vxm_t_lea(EA_ABSW)); lea(0, TITLE_COIN_TEXT);                     // 003D88 LEA
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); cmp_w(CPU.d[1], RW(w_credits));                 // 003D8C CMP.W (w_credits).L,D1
    RC_BCC_FWD(vxm_cond(CC_HI), 0x003D92, 0x003D9C);                         // 003D92 BHI.S
    RC_JSR_L(0x003D9A, rc_start_wave_draw);                                  // 003D94 JSR
    RC_BRA_FWD(0x003D9A, 0x003DAC);                                          // 003D9A BRA.S
    RC_LABEL(0x003D9C);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(1, kCoinAttr);              // 003D9C MOVE.W #$3D30,D1
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(3, 0x1E00);                 // 003DA0 MOVE.W #$1E00,D3
    RC_CYC(VXM_T_MOVEQ); moveq(4, 0);                                        // 003DA4 MOVEQ #0,D4
    RC_JSR_L(0x003DAC, rc_sprite_text_print);                                // 003DA6 JSR

    // The pass count, tested as it stood before this pass.
    RC_LABEL(0x003DAC);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                                    // 003DAC MOVE.W 2(A5),D7
    move_w(7, RW(CPU.a[5] + kPassCount));
    RC_CYC(vxm_t_addq(EA_D16, 2));                                           // 003DB0 ADDQ.W #1,2(A5)
    addq_w_m(CPU.a[5] + kPassCount, 1);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], kFadePass);               // 003DB4 CMPI.W #600,D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003DB8, 0x003DC2);                         // 003DB8 BNE.S
    RC_JSR_L(0x003DC0, rc_fade_start_1c_b);                                  // 003DBA JSR
    RC_BRA_FWD(0x003DC0, 0x003DD4);                                          // 003DC0 BRA.S
    RC_LABEL(0x003DC2);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); cmpi_w(CPU.d[7], kLastPass);               // 003DC2 CMPI.W #728,D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003DC6, 0x003DD4);                         // 003DC6 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPassCount);            // 003DC8 CLR.W 2(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flow_state, kNextState);               // 003DCC MOVE.W #3
    RC_LABEL(0x003DD4);
    RC_BRA_FOLDED();                                                         // 003DD4 BRA.W into state 4's credit line
    RC_TAIL_CALL(vxm_flow4_body, 0x0040B0);
}
