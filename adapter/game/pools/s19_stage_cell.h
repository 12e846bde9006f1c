// The pools' inline copy of a cell's sprite head into a staging list, as the bonus and
// remains passes both carry it: the flag word 0x8000, the cell's bytes +2..+15 read
// through A6, the end mark and the list's new end.
#pragma once
#include <cstdint>

#include "s08_sprite_guard.h"
#include "vxm_rc.h"

// A6 ends at the cell's +16 and A0 at the end mark whether or not the capacity guard let
// the copy write. ADDQ.W #2,A6 is charged 4: the pool steps' stated totals count it so.
inline void vxm_pool_stage_cell(uint32_t ptr_var, uint32_t list) {
    RC_CYC(vxm_t_move(EA_ABSL, EA_AN, 4));                                             // MOVEA.L (ptr).L,A0
    uint32_t a0 = RL(ptr_var);
    const bool room = vxm_staging_list_room(a0, list);
    RC_CYC(vxm_t_move(EA_IMM, EA_POSTINC, 2)); if (room) { move_w_m_nf(a0, 0x8000); a0 += 2; }                         // MOVE.W #$8000,(A0)+
    RC_CYC(vxm_t_addq(EA_DN, 2)); CPU.a[6] += 2;                                                          // ADDQ.W #2,A6
    for (int i = 0; i < 3; ++i) {                                                      // MOVE.L (A6)+,(A0)+ x 3
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = RL(CPU.a[6]); CPU.a[6] += 4; if (room) { move_l_m_nf(a0, v); a0 += 4; }
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));                                     // MOVE.W (A6)+,(A0)+
    const uint16_t v = (uint16_t)RW(CPU.a[6]); CPU.a[6] += 2; if (room) { WW(a0, v); a0 += 2; }
    RC_CYC(vxm_t_clr(EA_IND, 2)); if (room) clr_w_m_nf(a0);                                                       // CLR.W (A0)
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); if (room) move_l_m(ptr_var, a0); else tst_l(a0);        // MOVE.L A0,(ptr).L
    CPU.a[0] = a0;
}
