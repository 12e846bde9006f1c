// A routine file with a form's copy behind a forced-inline macro.
#include "vxm_rc.h"
namespace {
#define FAST_INLINE inline __attribute__((always_inline))
// MOVEQ #imm,Dn
FAST_INLINE void moveq(int dn, int32_t imm) { RC_CYC(VXM_T_MOVEQ); CPU.d[dn] = (uint32_t)imm; nz_l(CPU.d[dn]); }
}  // namespace
