// A routine file that sets N and Z with a flag helper where a form would.
#include "vxm_rc.h"
namespace {
inline void store(uint32_t v) {
    if (v) vxm_rig_store(v);
    else nz_w(v);
}
}  // namespace
