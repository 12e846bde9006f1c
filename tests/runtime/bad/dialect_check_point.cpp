// A routine file that makes its own check point instead of a branch macro's.
#include "vxm_rc.h"
namespace {
inline void turn(uint32_t at) {
    RC_CYC(vxm_t_move(EA_DN, EA_DN, 2));
    vxm_checkpoint(at);
}
}  // namespace
