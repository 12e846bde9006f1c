// A routine file in the dialect: forms and the runtime's macros only. The words below
// name the forbidden things only in comments and strings, which the check does not read:
// vxm_checkpoint(0x1234); CPU.flag_x = 1; nz_w(v); RC_CYC(VXM_T_BRA); c.cycles += 4;
/* c.loop_pc = 0x001000; */
#include "vxm_rc.h"
namespace {
const char* kNote = "flag_z = 0; vxm_checkpoint(";
uint64_t turns_cost(uint32_t n) {
    uint64_t cycles = 0;           // a local, not the machine's count
    cycles += 18 * n;
    return cycles;
}
bool same_flags() { return CPU.flag_z == CPU.flag_n && CPU.cycles != 0; }
}  // namespace

RC_ROUTINE(0x001000, rc_001000) {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 3);     // 001000 MOVEQ #3,D0
    RC_LABEL(0x001002);
    RC_CYC(vxm_t_move(EA_DN, EA_ABSL, 2)); move_w_m(0x100000, CPU.d[0]);
    RC_DBRA(0, 0x001008, 0x001002);
    RC_CYC(vxm_t_move(EA_AN, EA_ABSL, 4)); move_l_m_nf(0x100004, CPU.a[0]);
    RC_BCC_FWD(vxm_cond(CC_EQ), 0x00100A, 0x001010);
    RC_LABEL(0x001010);
    RC_RTS();
}
