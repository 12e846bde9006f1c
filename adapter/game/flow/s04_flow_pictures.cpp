// Flow states 13 and 12, the two timed picture screens of the attract cycle between the
// ranking screen and the title. State 13 shows a still picture of text-layer tiles for
// 114 passes, fading in on its first pass and out from its 82nd, and turns attract mode
// on; state 12 runs the sprite-grid scene for 336 passes and hands over to state 14.
// Both show the credits, and a fade start while another fade runs does nothing.
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kPassCount = 2;           // word of the flow task's record; 0 = first pass
constexpr uint32_t kAttractBit = 7;          // of the low byte of w_flow_flags

// The still picture: 8 columns of 28 text cells from the cell at 0x704070, column k
// 4k bytes lower, with consecutive tile codes down each column.
constexpr uint32_t kPictureCell = 0x704070;
constexpr uint32_t kPictureTiles = 0xFE000398;
constexpr uint32_t kPictureColumns = 8, kPictureRows = 28;

constexpr uint32_t kPictureSoundPass = 56, kPictureFadePass = 82, kPictureLastPass = 114;
constexpr uint32_t kPictureSound = 0x00D0;
constexpr uint32_t kSceneSoundPass = 128, kSceneLastPass = 336;
constexpr uint32_t kSceneSound = 0x00D4;

inline void cmpi_pass(uint32_t v) {
    RC_CYC(vxm_t_cmpi(EA_D16, 2)); cmpi_w(RW(CPU.a[5] + kPassCount), v);
}

}  // namespace

RC_ROUTINE(0x005144, rc_flow13_picture_screen) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kPassCount));         // 005144 TST.W 2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x005148, 0x005180);                         // 005148 BNE.S
    RC_JSR_L(0x005150, rc_screen_clear_keep_edges);                          // 00514A JSR
    RC_JSR_L(0x005156, rc_credits_show);                                     // 005150 JSR
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, PICTURE_FADE_SOURCE);                 // 005156 LEA
    RC_JSR_L(0x005162, rc_fade_start_10);                                    // 00515C JSR
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, kPictureCell);                        // 005162 LEA ($704070).L,A0
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 4)); move_l(0, kPictureTiles);                        // 005168 MOVE.L
    RC_CYC(VXM_T_MOVEQ); moveq(2, kPictureColumns - 1);                      // 00516E MOVEQ #7,D2
    RC_CYC(VXM_T_MOVEQ); moveq(3, kPictureRows - 1);                         // 005170 MOVEQ #27,D3
    RC_JSR_L(0x005178, rc_tile_block_seq_256w);                              // 005172 JSR
    RC_CYC(vxm_t_bset_mem(EA_ABSL, true));                                   // 005178 BSET #7,(w_flow_flags+1).L
    {
        const uint32_t v = RB(w_flow_flags + 1);
        btst_l(v, kAttractBit);
        WB(w_flow_flags + 1, v | 1u << kAttractBit);
    }
    RC_LABEL(0x005180);
    RC_CYC(vxm_t_addq(EA_D16, 2));                                           // 005180 ADDQ.W #1,2(A5)
    addq_w_m(CPU.a[5] + kPassCount, 1);
    cmpi_pass(kPictureSoundPass);                                            // 005184 CMPI.W #56,2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00518A, 0x005196);                         // 00518A BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kPictureSound);          // 00518C MOVE.W #$D0,D0
    RC_JSR_L(0x005196, rc_sound_script_start);                               // 005190 JSR
    RC_LABEL(0x005196);
    cmpi_pass(kPictureFadePass);                                             // 005196 CMPI.W #82,2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00519C, 0x0051AA);                         // 00519C BNE.S
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, PICTURE_FADE_SOURCE);                 // 00519E LEA
    RC_JMP_TAIL(rc_fade_start_08);                                           // 0051A4 JMP
    RC_LABEL(0x0051AA);
    cmpi_pass(kPictureLastPass);                                             // 0051AA CMPI.W #114,2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0051B0, 0x0051BE);                         // 0051B0 BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPassCount);            // 0051B2 CLR.W 2(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flow_state, 12);      // 0051B6 MOVE.W #12
    RC_LABEL(0x0051BE);
    RC_RTS();                                                                // 0051BE RTS
}

// The scene is drawn on every pass, the first one included.
RC_ROUTINE(0x0050DA, rc_flow12_sequence) {
    RC_CYC(vxm_t_tst(EA_D16, 2)); tst_w(RW(CPU.a[5] + kPassCount));         // 0050DA TST.W 2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0050DE, 0x0050F8);                         // 0050DE BNE.S
    RC_JSR_L(0x0050E6, rc_screen_clear_keep_edges);                          // 0050E0 JSR
    RC_JSR_L(0x0050EC, rc_credits_show);                                     // 0050E6 JSR
    RC_JSR_L(0x0050F2, rc_palette_load_default);                             // 0050EC JSR
    RC_JSR_L(0x0050F8, rc_sprite_grid_scene_init);                           // 0050F2 JSR
    RC_LABEL(0x0050F8);
    RC_JSR_L(0x0050FE, rc_sprite_grid_scene_draw);                           // 0050F8 JSR
    RC_CYC(vxm_t_addq(EA_D16, 2));                                           // 0050FE ADDQ.W #1,2(A5)
    addq_w_m(CPU.a[5] + kPassCount, 1);
    cmpi_pass(kSceneSoundPass);                                              // 005102 CMPI.W #128,2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x005108, 0x005114);                         // 005108 BNE.S
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, kSceneSound);            // 00510A MOVE.W #$D4,D0
    RC_JSR_L(0x005114, rc_sound_script_start);                               // 00510E JSR
    RC_LABEL(0x005114);
    cmpi_pass(kSceneLastPass);                                               // 005114 CMPI.W #336,2(A5)
    RC_BCC_FWD(vxm_cond(CC_NE), 0x00511A, 0x005134);                         // 00511A BNE.S
    RC_CYC(vxm_t_clr(EA_D16, 2)); clr_w_m(CPU.a[5] + kPassCount);            // 00511C CLR.W 2(A5)
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(w_flow_state, 14);      // 005120 MOVE.W #14
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_10175c);                        // 005128 CLR.W (w_10175c).L
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_credits_redraw);                // 00512E CLR.W (w_credits_redraw).L
    RC_LABEL(0x005134);
    RC_RTS();                                                                // 005134 RTS
}
