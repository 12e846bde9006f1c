// The template copy of the one-cell objects that follow large object H: a 28-byte ROM
// template into the cell at A6 (long +0, word +4, 20 bytes +10..+29, word +30), the start
// position from the task's spawn block (TaskRecord +18) into +6.
#pragma once
#include <cstdint>

#include "vxm_ops.h"
#include "vxm_rc.h"

// LEA tpl(PC),A0 ; MOVEA.L A6,A1 ; MOVE.L (A0)+,(A1)+ ; MOVE.W (A0)+,(A1)+ ;
// MOVE.L 18(A5),(A1)+ ; MOVE.L (A0)+,(A1)+ x 5 ; MOVE.W (A0)+,(A1)+ (26 bytes). A0 and A1
// end behind the template and the cell.
inline void vxm_cell_template28(uint32_t tpl) {
    RC_CYC(vxm_t_lea(EA_PCD16)); lea(0, tpl);
    RC_CYC(vxm_t_move(EA_AN, EA_AN, 4)); movea_l(1, vxm_cpu.a[6]);
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
    { const uint32_t v = vxm_bus_read32(rc_postinc(0, 4)); move_l_m(rc_postinc(1, 4), v); }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
    { const uint32_t v = vxm_bus_read16(rc_postinc(0, 2)); move_w_m(rc_postinc(1, 2), v); }
    RC_CYC(vxm_t_move(EA_D16, EA_POSTINC, 4));
    { const uint32_t v = vxm_bus_read32(vxm_cpu.a[5] + 18); move_l_m(rc_postinc(1, 4), v); }
    for (int i = 0; i < 5; ++i) {
        RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 4));
        const uint32_t v = vxm_bus_read32(rc_postinc(0, 4));
        move_l_m(rc_postinc(1, 4), v);
    }
    RC_CYC(vxm_t_move(EA_POSTINC, EA_POSTINC, 2));
    { const uint32_t v = vxm_bus_read16(rc_postinc(0, 2)); move_w_m(rc_postinc(1, 2), v); }
}
