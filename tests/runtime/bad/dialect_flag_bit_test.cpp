// A routine file that sets Z with the runtime's bit-test helper where BTST's form would.
#include "vxm_rc.h"
namespace {
inline void gate(uint32_t at) {
    RC_CYC(vxm_t_btst_mem(EA_IND, true));
    vxm_flag_btst(RB(at), 3);
}
}  // namespace
