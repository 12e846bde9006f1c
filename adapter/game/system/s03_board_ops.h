// Instruction sequences that the power-on code repeats: word stores to fixed board and
// work-RAM addresses, and the watchdog write with the input read that every set-up loop
// makes on each turn. No calls, so the routines may use them freely.
#pragma once
#include <cstdint>

#include "vxm_rc.h"

namespace vxm_s03 {

constexpr uint32_t VIDEO_WATCHDOG = 0x800078;  // VIDEO_REGS word the board only stores
constexpr uint32_t INPUT_WORD0 = 0xD00000;     // INPUT_PORTS word 0, read for nothing

// MOVE.W #imm,(xxx).L
inline void move_w_imm_abs(uint32_t address, uint32_t value) {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2));
    WW(address, value);
    nz_w(value);
}

// MOVE.W #0,($800078).L ; MOVE.W ($D00000).L,D4
inline void watchdog_and_input() {
    move_w_imm_abs(VIDEO_WATCHDOG, 0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    const uint32_t v = RW(INPUT_WORD0);
    rc_set_w(CPU.d[4], v);
    nz_w(v);
}

}  // namespace vxm_s03
