// The instruction pair that the power-on code repeats: the watchdog write with the input
// read that every set-up loop makes on each turn. No calls, so the routines may use it
// freely.
#pragma once
#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"

namespace vxm_s03 {

constexpr uint32_t VIDEO_WATCHDOG = 0x800078;  // VIDEO_REGS word the board only stores
constexpr uint32_t INPUT_WORD0 = 0xD00000;     // INPUT_PORTS word 0, read for nothing

// MOVE.W #0,($800078).L ; MOVE.W ($D00000).L,D4
inline void watchdog_and_input() {
    RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); move_w_m(VIDEO_WATCHDOG, 0);
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); move_w(4, RW(INPUT_WORD0));
}

}  // namespace vxm_s03
