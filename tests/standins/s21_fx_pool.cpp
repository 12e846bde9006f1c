// Stand-in for the player effect fill, until it is translated. It keeps the register
// contract of its caller, the spawns' search-and-fill code, and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"

// Takes the cell without the type's steps and without random numbers: status := 0x8000
// | 4 x type (0x801C for types 4-7), position long from the spawner. D0-D2 come back as
// their entry low words extended by sign, D3 = 4 x type.
RC_ROUTINE(0x04F77E, rc_pool_cf16_init) {
    vxm_standin_record(0x04F77E);
    const uint32_t type = CPU.d[0] & 0xFFFF;
    CPU.d[3] = (CPU.d[3] & 0xFFFF0000u) | ((type * 4) & 0xFFFF);
    vxm_bus_write16(CPU.a[0], (type & 0xFF) >= 4 ? 0x801C : (0x8000 | (type * 4)));
    vxm_bus_write32(CPU.a[0] + 6, vxm_bus_read32(CPU.a[6] + 6));
    for (int r = 0; r < 3; ++r) CPU.d[r] = rc_sx_w(CPU.d[r]);
    RC_STANDIN_RTS();
}
