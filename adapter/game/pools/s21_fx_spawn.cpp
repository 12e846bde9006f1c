// The shared end of the player effect spawns: the search for free cells and their fill.
#include "s21_fx_spawn.h"

#include "vxm_ops.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {
constexpr uint32_t kSaved = 0x7FFF;   // D0-D7/A0-A6
constexpr uint32_t kCellBytes = 32;
}  // namespace

void vxm_fx_search_fill(RC_TAIL_SCOPE) {
    RC_CYC(VXM_T_MOVEQ); moveq(2, 29);                              // MOVEQ #29,D2
    RC_CYC(vxm_t_tst(EA_ABSL, 2)); tst_w(RW(w_fx_level));
    RC_BCC_FWD(!vxm_cond(CC_EQ), 0x04F400, 0x04F404);
    RC_CYC(VXM_T_MOVEQ); moveq(2, 14);
    RC_LABEL(0x04F404);
    RC_CYC(vxm_t_tst(EA_IND, 2)); tst_w(RW(CPU.a[0]));              // TST.W (A0)
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04F406, 0x04F41A);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kCellBytes;              // LEA 32(A0),A0
    RC_DBRA(2, 0x04F40C, 0x04F404);
    // The range is used up: carry set.
    RC_MOVEM_POP_L(kSaved);
    RC_ORI_CCR(0x01);
    RC_RTS();

    RC_LABEL(0x04F41A);
    RC_JSR_L(0x04F420, rc_pool_cf16_init);
    RC_CYC(vxm_t_tst(EA_DN, 2)); tst_w(CPU.d[2]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x04F422, 0x04F430);
    RC_CYC(vxm_t_addq(EA_DN, 2)); subq_w(2, 1);
    RC_CYC(vxm_t_lea(EA_D16)); CPU.a[0] += kCellBytes;
    RC_DBRA(1, 0x04F42C, 0x04F404);
    RC_LABEL(0x04F430);
    RC_MOVEM_POP_L(kSaved);
    RC_ANDI_CCR(0xFE);
    RC_RTS();
}
