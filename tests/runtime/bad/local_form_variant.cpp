// A routine file with a form's copy that has its operand's addressing mode in its name.
#include "vxm_rc.h"
namespace {
inline void move_w_imm_abs(uint32_t v, uint32_t a) { RC_CYC(vxm_t_move(EA_IMM, EA_ABSL, 2)); WW(a, v); nz_w(v); }
}  // namespace
