// The palette engine's record layout and the instruction sequences that several of its
// routines share: the loaders' fade test and the marking of the blocks that a run of
// colours touches. No calls inside, so any routine may use them.
#pragma once
#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace vxm_s09 {

// Fields of the FadeRecord at w_fade.
constexpr uint32_t FADE_MAP = w_fade + 2;        // 32 words: component map, entry 0's low byte the progress
constexpr uint32_t FADE_PROGRESS = w_fade + 3;   // byte
constexpr uint32_t FADE_SOURCE = w_fade + 66;    // long
constexpr uint32_t FADE_PACE = w_fade + 70;      // word
constexpr uint32_t FADE_RAMP = w_fade + 72;      // 32 words

// MOVE.W (w_fade).L,D0 ; CMPI.W #$18,D0: true (carry clear) while a fade that rebuilds
// the whole palette runs, and the loaders must leave the buffer alone. D0.w keeps the type.
inline bool rebuilding_fade_runs() {
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2));
    const uint32_t type = RW(w_fade);
    move_w(0, type);
    RC_CYC(vxm_t_cmpi(EA_DN, 2));
    cmpi_w(CPU.d[0], 0x18);
    return vxm_cond(CC_CC);
}

// D0 = run length L << 16 | byte offset o of its first colour; leaves D0 = blocks << 16 | o,
// blocks being the 16-colour blocks that L colours touch from o's place in its block.
// Changes D1.
//   MOVE.W D0,D1 ; LSR.W #1,D1 ; ANDI.W #$F,D1 ; SWAP D0 ; ADD.W D0,D1 ; ADDI.W #15,D1 ;
//   LSR.W #4,D1 ; MOVE.W D1,D0 ; SWAP D0
inline void touched_blocks_range() {
    uint32_t& d0 = CPU.d[0];
    uint32_t& d1 = CPU.d[1];
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(1, d0);
    RC_CYC(vxm_t_shift(2, 1)); lsr_w(1, 1);
    RC_CYC(vxm_t_andi(EA_DN, 2)); andi_w(1, 0x000F);
    RC_CYC(VXM_T_SWAP); swap(0);
    RC_CYC(vxm_t_alu_to_dn(EA_DN, 2)); add_w(1, d0);
    RC_CYC(vxm_t_addi(EA_DN, 2)); addi_w(1, 15);
    RC_CYC(vxm_t_shift(2, 4)); lsr_w(1, 4);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); move_w(0, d1);
    RC_CYC(VXM_T_SWAP); swap(0);
}

// The component-map copy that ends every map fade (the tail of rc_fade_step_20, which the
// other map types reach by a branch): D0.w = blocks - 1 (at least one block), A0 = the
// map, A1 = destination, A2 = source, D4 = source stride selector (8 or more: the source
// blocks lie 512 bytes apart, else 32), D5 = 15. Every component c of a source colour
// becomes M[c]. Changes D0-D3, D5, A1, A2; the caller returns right after it.
void component_map_copy();

}  // namespace vxm_s09
