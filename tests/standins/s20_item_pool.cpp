// Stand-in for the item pool's spawn, until it is translated. It fills the first free
// cell as the routine does, keeps its register contract and cycle totals, and ends with
// a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_wram.h"

namespace {
constexpr uint32_t ITEM_DESCRIPTORS = 0x04F2CE;    // long pointers to 18-byte descriptors, by kind
constexpr uint32_t CELLS = 10, CELL = 32;
}  // namespace

// D0.w = kind, A6 = the spawner. Spawned: carry clear, N/Z from D0.w, A0 = cell + 24,
// D1.w = 0x8000 | kind, D2.w = 4 x kind, A2 = descriptor + 18; 266 + 34k cycles for
// cell k. Pool full: nothing written, carry set through the status register (its
// system byte kept, the interrupt check run), N set, Z and V clear, X kept,
// D1.w = 0xFFFF, A0 = one cell past the pool; 396 cycles. D0, D3-D7, A1, A3-A6 kept.
RC_ROUTINE(0x04E566, rc_pool_a9f6_spawn) {
    vxm_standin_record(0x04E566);
    RC_CYC(16);
    CPU.a[0] = w_pool_a9f6;
    for (uint32_t k = 0; k < CELLS; ++k, CPU.a[0] += CELL) {
        if (RW(CPU.a[0]) != 0) {
            if (k + 1 < CELLS) RC_CYC(34);
            continue;
        }
        RC_CYC(36 + 194);
        const uint32_t kind = CPU.d[0] & 0xFFFF;
        const uint32_t d2 = (kind * 4) & 0xFFFF;
        uint32_t desc = RL(ITEM_DESCRIPTORS + rc_sx_w(d2));
        rc_set_w(CPU.d[1], kind | 0x8000);
        rc_set_w(CPU.d[2], d2);
        WW(CPU.a[0], CPU.d[1]);
        WL(CPU.a[0] + 2, RL(desc));
        WL(CPU.a[0] + 6, RL(CPU.a[6] + 6));
        WW(CPU.a[0] + 10, RW(desc + 4));
        WL(CPU.a[0] + 12, RL(desc + 6));
        WL(CPU.a[0] + 16, RL(desc + 10));
        WL(CPU.a[0] + 20, RL(desc + 14));
        CPU.a[0] += 24;
        CPU.a[2] = desc + 18;
        RC_CYC(4); nz_w(CPU.d[0]);                               // TST.W D0
        RC_STANDIN_RTS();
    }
    // The last occupied cell's 58 include the ORI #1,SR.
    RC_CYC(58 - VXM_T_SR_IMM_OP);
    rc_set_w(CPU.d[1], 0xFFFF);
    CPU.flag_n = 1;
    CPU.flag_z = 0;
    CPU.flag_v = 0;
    RC_ORI_SR(0x0001);
    RC_STANDIN_RTS();
}
