// The spawn block that several group-8 types fill before starting kind-5 objects at a
// place of theirs: the position, a zero word, the offset long, a zero word, the four
// bytes at +12 and the two zero words at +16.
#pragma once
#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

// LEA (w_spawn_params).L,A0 ; MOVE.L 6(A6),(A0)+ ; CLR.W (A0)+ ;
// CLR.L (A0)+ (offset 0) or MOVE.L #offset,(A0)+ ; CLR.W (A0)+ ; MOVE.L #tail,(A0)+ ;
// CLR.L (A0)+
inline void vxm_burst_block(uint32_t offset, uint32_t tail) {
    RC_CYC(vxm_t_lea(EA_ABSL)); lea(0, w_spawn_params);
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), RL(CPU.a[6] + 6));
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));
    if (offset) {
        RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), offset);
    } else {
        RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
    }
    RC_CYC(vxm_t_clr(EA_POSTINC, 2)); clr_w_m(rc_postinc(0, 2));
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 4)); move_l_m(rc_postinc(0, 4), tail);
    RC_CYC(vxm_t_clr(EA_POSTINC, 4)); clr_l_m(rc_postinc(0, 4));
}
