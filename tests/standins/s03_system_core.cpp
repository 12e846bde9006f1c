// Stand-ins for the system-core routines that the reset routine and the main loop call
// and that are translated on their own: the coin reset and the player hit pass. Each
// keeps the register contract its callers rely on and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// Coins accepted, no credits, and the coinage of both chutes from the ROM tables by
// option bits 4-5 and 6-7. Changes D0, D1 and A0.
RC_ROUTINE(0x03FDBA, rc_coin_reset) {
    vxm_standin_record(0x03FDBA);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); WW(0xE00000, 0xC000);
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); WW(w_eeprom_ctrl, 0xC000);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); WW(w_credits, 0);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); WW(w_credits_seen, 0);
    RC_CYC(VXM_T_MOVEQ + vxm_t_move(EA_ABSL, EA_DN, 2)); CPU.d[1] = RW(0x03FE12);
    const uint32_t options = RW(w_options_a);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_coin1_count;
    RC_CYC(vxm_t_clr(EA_IND, 2)); WW(w_coin1_count, 0);
    RC_CYC(40); rc_set_w(CPU.d[0], ((options >> 4) & 3) * 4 + CPU.d[1]);
    RC_CYC(28); WL(w_coin1_rate, RL(0x03FE32 + rc_sx_w(CPU.d[0])));
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_coin2_count;
    RC_CYC(vxm_t_clr(EA_IND, 2)); WW(w_coin2_count, 0);
    RC_CYC(40); rc_set_w(CPU.d[0], ((options >> 6) & 3) * 4 + CPU.d[1]);
    RC_CYC(28); WL(w_coin2_rate, RL(0x03FE52 + rc_sx_w(CPU.d[0])));
    RC_STANDIN_RTS();
}

// Marks nothing; the registers the main loop hands over are in the stand-in log.
RC_ROUTINE(0x0057EE, rc_player_hit_pass) {
    vxm_standin_record(0x0057EE);
    RC_STANDIN_RTS();
}
