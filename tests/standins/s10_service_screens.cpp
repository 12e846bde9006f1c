// Stand-ins for the switch test and the sound test of service mode, until they are
// translated: each keeps only the screen's frame loop and its way out, and never returns.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

// One frame end a pass; leaves through the service exit once the exit is armed and the
// test switch has been held for 60 vertical blanks.
RC_ROUTINE(0x04B4DC, rc_switch_test_screen) {
    vxm_standin_record(0x04B4DC);
    RC_LABEL(0x04B4E0);
    RC_JSR_L(0x04B4E6, rc_frame_sync);
    RC_BSR(0x04B4EA, rc_service_exit_check);
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x04B4EA, 0x04B4E0);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); vxm_flags_sub(59, RW(w_test_hold), 2, 0);
    RC_BCC_BACK(vxm_cond(CC_LS), 0x04B4F4, 0x04B4E0);
    vxm_standin_finish();
    RC_TAIL(VXM_T_BRA, rc_service_exit);
}

// The same with the sound test's threshold: the test switch held for 120 vertical blanks.
RC_ROUTINE(0x04B6EE, rc_sound_test) {
    vxm_standin_record(0x04B6EE);
    RC_LABEL(0x04B6F2);
    RC_JSR_L(0x04B6F8, rc_frame_sync);
    RC_JSR_L(0x04B6FE, rc_service_exit_check);
    RC_BCC_BACK(vxm_cond(CC_EQ), 0x04B6FE, 0x04B6F2);
    RC_CYC(vxm_t_cmpi(EA_ABSL, 2)); vxm_flags_sub(0x77, RW(w_test_hold), 2, 0);
    RC_BCC_BACK(vxm_cond(CC_LS), 0x04B708, 0x04B6F2);
    vxm_standin_finish();
    RC_CYC(vxm_t_jmp(EA_ABSL));
    vxm_checkpoint(0x04B70C);
    rc_service_exit();
}
