// Stand-ins for the palette engine's routines, until they are translated. Each keeps the
// register contract its callers rely on and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

// The blocking fade to black: 113 passes of frame end and fade step, then the buffer
// black with four more frame ends, 117 in all. Returns D0 = 0 and A0 = 0x048BFE, every
// other register as at entry.
RC_ROUTINE(0x048E74, rc_fade_to_black_wait) {
    vxm_standin_record(0x048E74);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = 0x048BFE;
    RC_CYC(VXM_T_MOVEQ); CPU.d[0] = 112;
    RC_MOVEM_PUSH_L(0x7FFF);                                       // D0-D7/A0-A6; D0 counts
    RC_LABEL(0x048E84);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 4)); WL(CPU.a[7], CPU.d[0]);
    RC_JSR_L(0x048E8C, rc_frame_sync);
    RC_JSR_L(0x048E92, rc_fade_step);
    RC_CYC(vxm_t_move(EA_IND, EA_DN, 4)); CPU.d[0] = RL(CPU.a[7]);
    RC_DBRA(0, 0x048E94, 0x048E84);
    for (uint32_t a = w_palette_buf; a < w_palette_buf + 0x1000; a += 4) WL(a, 0);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); WL(w_fade, 0);
    RC_CYC(vxm_t_clr(EA_ABSL, 4)); WL(w_palette_rotate, 0);
    for (uint32_t g = 0; g < 4; ++g) WL(w_palette_dirty + 4 * g, 0xFFFFFFFF);
    RC_JSR_L(0x048EA2, rc_frame_sync);
    RC_JSR_L(0x048EA8, rc_frame_sync);
    RC_JSR_L(0x048EAE, rc_frame_sync);
    RC_JSR_L(0x048EB4, rc_frame_sync);
    RC_MOVEM_POP_L(0x7FFF);
    RC_STANDIN_RTS();
}
