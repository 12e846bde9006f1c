// Stand-in for the object table's per-frame pass, until it is translated. It keeps the
// pass's contract: every record in use (status bit 15) moves with the view and gets its
// kind's update routine, entered with A6 = the record, D7.w = the records after it,
// D0.w = 8 x kind, A0 = the type table and A1 = the routine, from return address
// 0x0362A8; it ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

RC_ROUTINE(0x036280, rc_objtab_update) {
    vxm_standin_record(0x036280);
    CPU.d[7] = 59;
    CPU.a[6] = w_object_table;
    RC_LABEL(0x036290);
    if (vxm_bus_read16(CPU.a[6]) & 0x8000) {
        vxm_bus_write16(CPU.a[6] + 8, vxm_bus_read16(CPU.a[6] + 8) - vxm_bus_read16(w_view_y_delta));
        rc_set_w(CPU.d[0], vxm_bus_read16(CPU.a[6] + 60) << 3);
        CPU.a[0] = ObjectTypeTable;
        CPU.a[1] = vxm_bus_read32(CPU.a[0] + rc_sx_w(CPU.d[0]) + 4);
        RC_JSR_IND(vxm_t_jsr(EA_IND), 0x0362A6, 0x0362A8, CPU.a[1]);
    }
    CPU.a[6] += 64;
    RC_DBRA(7, 0x0362AE, 0x036290);
    RC_STANDIN_RTS();
}
