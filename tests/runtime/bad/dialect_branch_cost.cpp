// A routine file that charges a taken branch by hand.
#include "vxm_rc.h"
namespace {
inline bool ahead(uint32_t v) {
    if (v == 0) return false;
    RC_CYC(VXM_T_BCC_TAKEN);
    return true;
}
}  // namespace
