// Stand-ins for the EEPROM driver and the service mode, until they are translated. Each
// keeps the register contract its callers rely on.
#include "support/game_rig.h"
#include "vxm_eeprom.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

// Operation D0.b = 1 (and any other than 0, 2 and 3): reads the block of D1.b bytes
// (0: the count stored in word 0) from word 4 on straight out of the EEPROM cells into
// A0, checks its word sum against word 1, and returns the status byte in D0.b with N and
// Z set from it (0 success, 0xFF failure); every other register as at entry. Operations
// 0, 2 and 3 do nothing here and report failure.
RC_ROUTINE(0x04A474, rc_eeprom_command) {
    vxm_standin_record(0x04A474);
    uint8_t image[128];
    vxm_eeprom_export(image);
    const uint32_t op = CPU.d[0] & 0xFF;
    uint32_t status = 0xFF;
    if (op != 0 && op != 2 && op != 3) {
        uint32_t count = CPU.d[1] & 0xFF;
        if (count == 0) count = (uint32_t)image[0] << 8 | image[1];
        if (count >= 1 && count <= 120) {
            uint32_t sum = 0;
            for (uint32_t i = 0; i < (count + 1) / 2; ++i) {
                const uint32_t w = (uint32_t)image[8 + 2 * i] << 8 | image[9 + 2 * i];
                sum += w;
                WB(CPU.a[0] + 2 * i, w >> 8);
                if (2 * i + 1 < count) WB(CPU.a[0] + 2 * i + 1, w & 0xFF);
            }
            const uint32_t stored = (uint32_t)image[2] << 8 | image[3];
            status = (sum & 0xFFFF) == stored ? 0 : 0xFF;
        }
    }
    RC_CYC(20000);                                                 // the bit-serial transfer takes time
    WB(w_eeprom_status, status);
    WW(w_eeprom_port_base, RW(w_eeprom_port_base) | 0xC000);
    rc_set_b(CPU.d[0], status);
    nz_b(status);
    RC_STANDIN_RTS();
}

// The set-up's first step (w_test_hold := 0, the service mark), then straight to the
// service exit: 61 frame ends, a cleared screen and the jump to the reset routine.
RC_ROUTINE(0x04B02C, rc_service_mode) {
    vxm_standin_record(0x04B02C);
    RC_CYC(vxm_t_clr(EA_ABSL, 2)); WW(w_test_hold, 0);
    RC_CYC(vxm_t_scc(EA_ABSL, true)); WB(w_service_mode, 0xFF);
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); rc_set_w(CPU.d[0], 0x3C);
    RC_JSR_L(0x04B600, rc_wait_frames);
    RC_JSR_L(0x04B606, rc_screen_clear);
    vxm_standin_finish();
    RC_CYC(vxm_t_jmp(EA_ABSL));
    vxm_checkpoint(0x04B606);
    vxm_reenter_reset();
}
