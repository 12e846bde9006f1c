/*
 * Finds the routine for an address by scanning the test overrides first, then asking the generated
 * lookup, and ends in vxm_throw_untraced when neither has one.
 */
#include "vxm_dispatch.h"
#include "vxm_runtime.h"

namespace {
constexpr int kMaxOverrides = 64;
struct Override {
    uint32_t address;
    VxmRoutineFn fn;
};
Override overrides[kMaxOverrides];
}  // namespace

// Entries of overrides from this index on are dead; the scans stop here.
int vxm_dispatch_override_count = 0;

void vxm_dispatch(uint32_t address) {
    if (vxm_dispatch_override_count) [[unlikely]] {
        for (int i = 0; i < vxm_dispatch_override_count; ++i)
            if (overrides[i].address == address) {
                overrides[i].fn();
                return;
            }
    }
    if (VxmRoutineFn fn = vxm_routine_lookup(address)) [[likely]] {
        fn();
        return;
    }
    vxm_throw_untraced(address);
}

void vxm_dispatch_unwritten(uint32_t address) {
    // Unlike vxm_dispatch, this doesn't fall back on vxm_routine_lookup, so with a count of 0 it
    // goes straight to the throw.
    for (int i = 0; i < vxm_dispatch_override_count; ++i)
        if (overrides[i].address == address) {
            overrides[i].fn();
            return;
        }
    vxm_throw_untraced(address);
}

void vxm_test_override(uint32_t address, VxmRoutineFn fn) {
    for (int i = 0; i < vxm_dispatch_override_count; ++i)
        if (overrides[i].address == address) {
            // Replacing in place keeps each address unique, so the first match in a scan is the
            // only one.
            overrides[i].fn = fn;
            return;
        }
    if (vxm_dispatch_override_count < kMaxOverrides) overrides[vxm_dispatch_override_count++] = {address, fn};
}

void vxm_test_override_clear() { vxm_dispatch_override_count = 0; }
