// The board set-up that the power-on sequence runs with the interrupts masked: the
// operator settings from the EEPROM with the screen-flip choice, the video registers,
// the layer control words with the scroll offset table, the parked sprite banks and the
// cleared tile memory.
#include "s03_board_ops.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

using vxm_s03::watchdog_and_input;

namespace {

constexpr uint32_t LAYER0_CTRL2 = 0x900004, LAYER1_CTRL2 = 0xA00004, LAYER2_CTRL2 = 0xB00004;

// Where a parked sprite sits: outside the 320 x 240 picture.
constexpr uint32_t PARKED_XY = 0x02A0, PARKED_SIZE = 0x0101;

// Ten values in a row to VIDEO_REGS word 0x80007C; the board keeps the last.
constexpr uint32_t kWord7CValues[10] = {0x19, 0x1A, 0x11, 0x1B, 0x01, 0x08, 0x10, 0x19, 0x15, 0x1A};

// The stores of D0 in order: each layer's copy in work RAM, then its control word 2.
constexpr uint32_t kLayerShowTargets[6] = {w_layer_flags,     LAYER0_CTRL2, w_layer_flags + 2,
                                           LAYER1_CTRL2,      w_layer_flags + 4, LAYER2_CTRL2};

}  // namespace

// A delay of 61,441 DBRA passes, then the 12-byte settings block from the EEPROM into
// w_settings, the option bytes taken from it and the flip flag from option bit 1.
// Changes D0, D1, A0 and what the EEPROM driver gives back.
RC_ROUTINE(0x00553E, rc_settings_load) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0xF000);
    RC_LABEL(0x005542);
    RC_DBRA(0, 0x005542, 0x005542);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_settings;
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);                    // read a block
    RC_CYC(VXM_T_MOVEQ); moveq(1, 12);                  // of 12 bytes
    RC_JSR_L(0x005556, rc_eeprom_command);
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 1));
    { const uint32_t v = RB(w_settings + 1); move_b_m(w_option_flags, v); }
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 1));
    { const uint32_t v = RB(w_settings); move_b_m(w_options_b + 1, v); }
    // The flag's word is cleared first, so the byte after the flag reads 0.
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); clr_w_m(w_flip_flag);
    RC_CYC(vxm_t_btst_mem(EA_ABSL, true)); btst_b(RB(w_option_flags), 1);
    RC_BCC_FWD(vxm_cond(CC_NE), 0x005578, 0x005582);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 1)); move_b_m(w_flip_flag, 0xFF);
    RC_LABEL(0x005582);
    RC_RTS();
}

// Every VIDEO_REGS word the game sets at power-on, the first two by the flip flag.
// Changes D4.
RC_ROUTINE(0x00558A, rc_video_regs_init) {
    watchdog_and_input();
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_flip_flag));
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00559E, 0x0055B2);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(0x800000, 0x0183);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(0x800002, 0x0001);
    RC_BRA_FWD(0x0055B0, 0x0055C2);
    RC_LABEL(0x0055B2);
    // Bit 15 of both words mirrors the sprites.
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(0x800000, 0x81BD);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(0x800002, 0x80F0);
    RC_LABEL(0x0055C2);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(0x800004, 0);  // draw sprite bank 0
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(0x800006, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(0x800008, 0);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(0x80000A, 0x0F00);
    for (uint32_t a = 0x80000C; a < 0x80000C + 13 * 2; a += 2) { RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(a, 0); }
    for (uint32_t a = 0x800070; a <= 0x800078; a += 2) { RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(a, 0); }
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(0x80007A, 0x0069);
    for (uint32_t v : kWord7CValues) { RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(0x80007C, v); }
    RC_RTS();
}

// Chooses the scroll offset table by the flip flag and shows the three layers with
// priority 1 (control word 2 := 1, its copy kept in w_layer_flags). Leaves D0 = 1;
// changes D4 and A0.
RC_ROUTINE(0x0056CC, rc_layer_ctrl_init) {
    watchdog_and_input();
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = ScrollOffsetsFlagSet;
    RC_CYC(vxm_t_tst(EA_ABSL, 1)); tst_b(RB(w_flip_flag));
    RC_BCC_FWD(vxm_cond(CC_NE), 0x0056E4, 0x0056EA);
    RC_CYC(vxm_t_lea(EA_PCD16)); CPU.a[0] = ScrollOffsetsFlagClear;
    RC_LABEL(0x0056EA);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m(w_scroll_table, CPU.a[0]);
    RC_CYC(VXM_T_MOVEQ); moveq(0, 1);
    for (uint32_t a : kLayerShowTargets) {
        RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m_nf(a, CPU.d[0]);
    }
    RC_RTS();
}

// Parks all 1024 entries of each of the four sprite banks, bank 0 first. Leaves
// A0 = 0x410000, D0 = 0xFFFF, D1 = 0; changes D4.
RC_ROUTINE(0x00573C, rc_sprite_ram_clear) {
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = 0x400000;
    RC_BSR(0x005744, rc_sprite_bank_fill);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = 0x404000;
    RC_BSR(0x00574C, rc_sprite_bank_fill);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = 0x408000;
    RC_BSR(0x005754, rc_sprite_bank_fill);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = 0x40C000;
    RC_BSR(0x00575C, rc_sprite_bank_fill);
    RC_RTS();
}

// Parks the 1024 entries of the bank at A0: attribute and code 0, x = y = 0x2A0,
// size 0x0101, the last six bytes 0. A0 ends 0x4000 further; D0 = 0xFFFF, D1 = 0;
// changes D4.
RC_ROUTINE(0x00575E, rc_sprite_bank_fill) {
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x03FF);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_LABEL(0x005764);
    watchdog_and_input();
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m_nf(rc_postinc(0, 4), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m_nf(rc_postinc(0, 2), PARKED_XY);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m_nf(rc_postinc(0, 2), PARKED_XY);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); move_w_m_nf(rc_postinc(0, 2), PARKED_SIZE);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m_nf(rc_postinc(0, 4), CPU.d[1]);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 2)); move_w_m(rc_postinc(0, 2), CPU.d[1]);
    RC_DBRA(0, 0x005784, 0x005764);
    RC_RTS();
}

// Clears the upper 16 KiB of the layer 0 and layer 1 maps and all of layer 2 (its
// 16 KiB twice, through the mirror); the first 16 KiB of layers 0 and 1 stay.
// Leaves A0 at 0x708000, D0 = 0xFFFF, D1 = 0; changes D4.
RC_ROUTINE(0x00578A, rc_layer_vram_clear) {
    uint32_t& a0 = CPU.a[0];
    RC_CYC(vxm_t_lea(EA_ABSL)); a0 = 0x504000;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0FFF);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_LABEL(0x005796);
    watchdog_and_input();
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);
    RC_DBRA(0, 0x0057A6, 0x005796);

    RC_CYC(vxm_t_lea(EA_ABSL)); a0 = 0x604000;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x0FFF);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_LABEL(0x0057B6);
    watchdog_and_input();
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);
    RC_DBRA(0, 0x0057C6, 0x0057B6);

    RC_CYC(vxm_t_lea(EA_ABSL)); a0 = 0x700000;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); move_w(0, 0x1FFF);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_LABEL(0x0057D6);
    watchdog_and_input();
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);
    RC_DBRA(0, 0x0057E6, 0x0057D6);
    RC_RTS();
}
