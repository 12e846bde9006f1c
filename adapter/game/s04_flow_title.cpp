// Flow state 1, the title screen of the attract cycle: over the title animation it draws
// the title texts as sprites, the waving start prompt when the credits already stand at
// the start price (else the coin text in its place) and the credit line, for 729 passes;
// the fade starts on pass 601 and pass 729 hands over to state 3 and so to the demo. The
// state never reads the start buttons: a coin or a start leaves for the start screen
// through the game-state update.
#include "s04_flow_start.h"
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

inline void moveq(int32_t v, int r) { RC_CYC(VXM_T_MOVEQ); CPU.d[r] = (uint32_t)v; nz_l(CPU.d[r]); }
inline void move_w_imm_dn(uint32_t v, int r) { RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); rc_set_w(CPU.d[r], v); nz_w(v); }
inline void lea_a0(uint32_t address) { RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = address; }
// AND.W (w_options_b_copy).L,D0
inline void and_options_d0() {
    RC_CYC(vxm_t_alu_to_dn(EA_ABSL, 2));
    const uint32_t v = CPU.d[0] & RW(w_options_b_copy) & 0xFFFF;
    rc_set_w(CPU.d[0], v); nz_w(v);
}
// MOVEA.L 0(A0,D0.W),A0
inline void movea_table_a0() {
    RC_CYC(vxm_t_move(EA_D8X, EA_AN, 4)); CPU.a[0] = RL(CPU.a[0] + rc_sx_w(CPU.d[0]));
}

}  // namespace

RC_ROUTINE(0x003CD0, rc_flow1_title_screen) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); nz_w(RW(CPU.a[5] + kPassCount));          // 3CD0 TST.W 2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003CD4, 0x003CF4);                         // 3CD4 BNE.S
    RC_JSR_L(0x003CDC, rc_screen_clear);                                     // 3CD6 JSR
    RC_JSR_L(0x003CE2, rc_palette_load_default);                             // 3CDC JSR
    // A0 is still the default palette's ROM address: the block lands in the program ROM,
    // where the bus drops it, and only the captions appear.
    RC_JSR_L(0x003CE8, rc_block_and_captions_draw);                          // 3CE2 JSR
    RC_JSR_L(0x003CEE, rc_title_init);                                       // 3CE8 JSR
    RC_JSR_L(0x003CF4, rc_start_wave_init);                                  // 3CEE JSR
    RC_LABEL(0x003CF4);
    RC_JSR_L(0x003CFA, rc_title_step);                                       // 3CF4 JSR

    // The title texts; the third and fourth are chosen by the option word.
    moveq(0, 4);                                                             // 3CFA MOVEQ #0,D4
    lea_a0(TITLE_TEXT_1);                                                    // 3CFC LEA
    move_w_imm_dn(kTitleAttr, 1);                                            // 3D02 MOVE.W #$1A30,D1
    move_w_imm_dn(0x0800, 3);                                                // 3D06 MOVE.W #$0800,D3
    RC_JSR_L(0x003D10, rc_sprite_text_print);                                // 3D0A JSR
    moveq(0, 4);                                                             // 3D10 MOVEQ #0,D4
    lea_a0(TITLE_TEXT_2);                                                    // 3D12 LEA
    move_w_imm_dn(0x1800, 3);                                                // 3D18 MOVE.W #$1800,D3
    RC_JSR_L(0x003D22, rc_sprite_text_print);                                // 3D1C JSR
    moveq(12, 0);                                                            // 3D22 MOVEQ #12,D0
    and_options_d0();                                                        // 3D24 AND.W (w_options_b_copy).L,D0
    lea_a0(TITLE_TEXTS_3);                                                   // 3D2A LEA
    movea_table_a0();                                                        // 3D30 MOVEA.L 0(A0,D0.W),A0
    moveq(0, 4);                                                             // 3D34 MOVEQ #0,D4
    move_w_imm_dn(0x1400, 3);                                                // 3D36 MOVE.W #$1400,D3
    RC_JSR_L(0x003D40, rc_sprite_text_print);                                // 3D3A JSR
    moveq(3, 0);                                                             // 3D40 MOVEQ #3,D0
    and_options_d0();                                                        // 3D42 AND.W (w_options_b_copy).L,D0
    RC_CYC(vxm_t_shift(2, 2)); rc_set_w(CPU.d[0], vxm_flags_shift(VXM_LSL, CPU.d[0], 2, 2));   // 3D48 LSL.W #2,D0
    lea_a0(TITLE_TEXTS_4);                                                   // 3D4A LEA
    movea_table_a0();                                                        // 3D50 MOVEA.L 0(A0,D0.W),A0
    moveq(0, 4);                                                             // 3D54 MOVEQ #0,D4
    move_w_imm_dn(kOptionAttr, 1);                                           // 3D56 MOVE.W #$0D30,D1
    move_w_imm_dn(0x0E00, 3);                                                // 3D5A MOVE.W #$0E00,D3
    RC_JSR_L(0x003D64, rc_sprite_text_print);                                // 3D5E JSR
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                   // 3D64 BTST #2,(w_option_flags).L
    vxm_flag_btst(RB(w_option_flags), kFifthTextBit);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003D6C, 0x003D84);                         // 3D6C BEQ.S
    lea_a0(TITLE_TEXT_5);                                                    // 3D6E LEA
    moveq(0, 4);                                                             // 3D74 MOVEQ #0,D4
    move_w_imm_dn(kFifthAttr, 1);                                            // 3D76 MOVE.W #$0930,D1
    move_w_imm_dn(0x0400, 3);                                                // 3D7A MOVE.W #$0400,D3
    RC_JSR_L(0x003D84, rc_sprite_text_print);                                // 3D7E JSR

    // The prompt: the wave once the credits pay for a start, else the coin text.
    RC_LABEL(0x003D84);
    moveq(1, 1);                                                             // 3D84 MOVEQ #1,D1
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true));                                   // 3D86 BTST #0,(w_option_flags).L
    vxm_flag_btst(RB(w_option_flags), kTwoCreditStartBit);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x003D8E, 0x003D92);                         // 3D8E BEQ.S
    moveq(2, 1);                                                             // 3D90 MOVEQ #2,D1
    RC_LABEL(0x003D92);
    lea_a0(TITLE_COIN_TEXT);                                                 // 3D92 LEA
    RC_CYC(vxm_t_cmp(EA_ABSL, 2)); vxm_flags_sub(RW(w_credits), CPU.d[1], 2, 0);   // 3D98 CMP.W (w_credits).L,D1
    RC_BCC_FWD(vxm_cond(CC_HI), 0x003D9E, 0x003DA8);                         // 3D9E BHI.S
    RC_JSR_L(0x003DA6, rc_start_wave_draw);                                  // 3DA0 JSR
    RC_BRA_FWD(0x003DA6, 0x003DB8);                                          // 3DA6 BRA.S
    RC_LABEL(0x003DA8);
    move_w_imm_dn(kCoinAttr, 1);                                             // 3DA8 MOVE.W #$3D30,D1
    move_w_imm_dn(0x1E00, 3);                                                // 3DAC MOVE.W #$1E00,D3
    moveq(0, 4);                                                             // 3DB0 MOVEQ #0,D4
    RC_JSR_L(0x003DB8, rc_sprite_text_print);                                // 3DB2 JSR

    // The pass count, tested as it stood before this pass.
    RC_LABEL(0x003DB8);
    RC_CYC(vxm_t_move(EA_D16, EA_DN, 2));                                    // 3DB8 MOVE.W 2(A5),D7
    { const uint32_t v = RW(CPU.a[5] + kPassCount); rc_set_w(CPU.d[7], v); nz_w(v); }
    RC_CYC(vxm_t_addq(EA_D16, 2));                                           // 3DBC ADDQ.W #1,2(A5)
    WW(CPU.a[5] + kPassCount, vxm_flags_add(1, RW(CPU.a[5] + kPassCount), 2, 1));
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); vxm_flags_sub(kFadePass, CPU.d[7], 2, 0);  // 3DC0 CMPI.W #600,D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003DC4, 0x003DCE);                         // 3DC4 BNE.S
    RC_JSR_L(0x003DCC, rc_fade_start_1c_b);                                  // 3DC6 JSR
    RC_BRA_FWD(0x003DCC, 0x003DE0);                                          // 3DCC BRA.S
    RC_LABEL(0x003DCE);
    RC_CYC(vxm_t_cmpi(EA_DN, 2)); vxm_flags_sub(kLastPass, CPU.d[7], 2, 0);  // 3DCE CMPI.W #728,D7
    RC_BCC_FWD(vxm_cond(CC_NE), 0x003DD2, 0x003DE0);                         // 3DD2 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); WW(CPU.a[5] + kPassCount, 0); nz_w(0);     // 3DD4 CLR.W 2(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); WW(w_flow_state, kNextState); nz_w(kNextState);   // 3DD8 MOVE.W #3
    RC_LABEL(0x003DE0);
    RC_CYC(VXM_T_BRA);                                                       // 3DE0 BRA.W into state 4's credit line
    RC_TAIL_CALL(vxm_flow4_body, 0x0040B0);
}
