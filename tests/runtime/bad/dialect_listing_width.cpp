// A routine file that lists an instruction's address in five digits.
#include "vxm_rc.h"
namespace {
inline void turn() {
    RC_CYC(VXM_T_MOVEQ); moveq(0, 0);     // 4E06A MOVEQ #0,D0
}
}  // namespace
