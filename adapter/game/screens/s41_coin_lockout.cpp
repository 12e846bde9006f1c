// The coin lockout at full credits, as the coin service of the level-1 interrupt applies
// it, reachable at two entries of their own; and a sixteen-long clear for a player's
// record before the ranking files it.
#include "vxm_board_ports.h"
#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kFullCredits = 9;
constexpr uint32_t kCoinsRefused = 0x3FFF;   // bits 14-15 of w_eeprom_ctrl cleared

// At nine credits the lockout bits go and the shadow is written out; any other count,
// also one above nine, leaves shadow and port alone. No register changes.
//   CMPI.W #9,(w_credits).L ; BNE.S rts ; ANDI.W #$3FFF,(w_eeprom_ctrl).L ;
//   MOVE.W (w_eeprom_ctrl).L,($E00000).L ; rts: RTS
void lockout_at_full(RC_TAIL_SCOPE) {
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); cmpi_w(RW(w_credits), kFullCredits);          // 4001A
    RC_BCC_FWD(vxm_cond(CC_NE), 0x040022, 0x040036);
    RC_CYC(vxm_t_andi(EA_ABSL, 2)); andi_w_m(w_eeprom_ctrl, kCoinsRefused);      // 40024
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2)); move_w_m(EEPROM_PORT, RW(w_eeprom_ctrl));  // 4002C
    RC_LABEL(0x040036);
    RC_RTS();
}

}  // namespace

// The lockout alone: BRA.W into the second half of rc_coin_shadow_and_lockout.
RC_ROUTINE(0x040000, rc_coin_lockout) {
    RC_BRA_BODY(0x040000, 0x04001A, lockout_at_full);
}

// The shadow written out as it stands, then the lockout at full credits.
//   MOVE.W (w_eeprom_ctrl).L,($E00000).L ; then as lockout_at_full from 0x04001A
RC_ROUTINE(0x040010, rc_coin_shadow_and_lockout) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_ABSL, 2)); move_w_m(EEPROM_PORT, RW(w_eeprom_ctrl));  // 40010
    RC_TAIL_CALL(lockout_at_full);
}

// Sixteen zero longs from A0 up. Out: A0 + 64, D0.w 0xFFFF, D1 0.
//   MOVEQ #15,D0 ; MOVEQ #0,D1 ; loop: MOVE.L D1,(A0)+ ; DBRA D0,loop ; RTS
RC_ROUTINE(0x040A98, rc_clear_16_longs) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 15);
    RC_CYC(VXM_T_MOVEQ); moveq(1, 0);
    RC_LABEL(0x040A9C);
    RC_CYC(vxm_t_move(EA_DN, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), CPU.d[1]);
    RC_DBRA(0, 0x040A9E, 0x040A9C);
    RC_RTS();
}
