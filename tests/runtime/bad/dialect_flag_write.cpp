// A routine file that sets the X flag itself instead of through a form.
#include "vxm_rc.h"
namespace {
inline void shift_x(uint32_t v) {
    CPU.flag_x = (v >> 5) & 1;
}
}  // namespace
