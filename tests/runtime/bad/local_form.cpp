// A routine file with its own copy of a form, in another argument order.
#include "vxm_rc.h"
namespace {
inline void moveq(int32_t v, int r) { RC_CYC(VXM_T_MOVEQ); CPU.d[r] = (uint32_t)v; nz_l(CPU.d[r]); }
}  // namespace
