// Stand-in for the bonus-item spawn, until the bonus pool is translated. It keeps the
// register contract its callers rely on and ends with a real RTS.
#include "support/game_rig.h"
#include "vxm_rc.h"
#include "vxm_records.h"
#include "vxm_wram.h"

// D0.w = the kind, A6 = the spawner. Takes the first of the 150 cells whose status word
// is 0: status := kind | 0x8000, long +6 := the spawner's long +6 (x, y), y +=
// w_view_y_delta; A0 = the cell, D0.w = the status, D1.w = w_view_y_delta, D2.w = 4 x
// kind, D3 and A2 cleared (no caller relies on them); carry clear. It neither copies the
// kind's descriptor nor runs its init variant. With every cell live (a test asking for
// a full pool fills their status words): D1 = 0x0000FFFF, carry, extend and negative
// set, zero clear, A0 just past the pool, nothing written. A6, D6 and D7 are kept.
RC_ROUTINE(0x04D12C, rc_bonus_spawn) {
    uint32_t v;
    vxm_standin_record(0x04D12C);
    RC_CYC(vxm_t_lea(EA_ABSL)); CPU.a[0] = w_bonus_pool;
    RC_CYC(vxm_t_move(EA_IMM, EA_DN, 2)); rc_set_w(CPU.d[1], 149); nz_w(149);
    RC_LABEL(0x04D136);
    RC_CYC(vxm_t_tst(EA_IND, 2)); nz_w(RW(CPU.a[0]));
    RC_BCC_FWD(CPU.flag_z, 0x04D138, 0x04D144);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += PoolCell::size;
    RC_DBRA(1, 0x04D13E, 0x04D136);
    RC_CYC(VXM_T_MOVEQ); CPU.d[1] = 0x0000FFFF;
    CPU.flag_c = CPU.flag_x = CPU.flag_n = 1;
    CPU.flag_z = CPU.flag_v = 0;
    RC_STANDIN_RTS();

    RC_LABEL(0x04D144);
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2)); rc_set_w(CPU.d[2], (CPU.d[0] & 0xFFFF) << 2);
    RC_CYC(vxm_t_addi(EA_DN, 2)); rc_set_w(CPU.d[0], CPU.d[0] | 0x8000);
    RC_CYC(vxm_t_move(EA_DN, EA_IND, 2)); WW(CPU.a[0], CPU.d[0]);
    RC_CYC(vxm_t_move(EA_D16, EA_D16, 4)); WL(CPU.a[0] + 6, RL(CPU.a[6] + 6));
    RC_CYC(vxm_t_move(EA_ABSL, EA_DN, 2)); v = RW(w_view_y_delta); rc_set_w(CPU.d[1], v);
    RC_CYC(vxm_t_alu_to_mem(EA_D16, 2)); WW(CPU.a[0] + 8, RW(CPU.a[0] + 8) + v);
    CPU.d[3] = 0;
    CPU.a[2] = 0;
    nz_w(CPU.d[0]);
    RC_STANDIN_RTS();
}
