// Stand-ins for the sound driver's routines, until they are translated. Each keeps the
// register contract its callers rely on and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// Keys off all eight voices (chip registers 1, 5, ... 29 := 0) and clears the music word
// and the seven voice slots. Every register kept.
RC_ROUTINE(0x06D822, rc_sound_stop_all) {
    vxm_standin_record(0x06D822);
    for (uint32_t reg = 1; reg <= 29; reg += 4) {
        RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); WW(0x300000, reg);
        RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); WW(0x300002, 0);
    }
    for (uint32_t a = w_music_word; a < w_music_word + 16; a += 2) {
        RC_CYC(vxm_t_clr(EA_POSTINC, 2)); WW(a, 0);
    }
    RC_STANDIN_RTS();
}
