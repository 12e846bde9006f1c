// The renderer's loops in two forms, the machine's baseline and AVX2, and the choice
// between them: made once, at start, from what the processor has. Both give the same
// pixels (the renderer's tests run each scene in both).
#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VXM_LOOPS_HAVE_AVX2 1
#endif

#include "vxm_video.h"
#include "vxm_video_planes.h"

namespace vxm_loops_base {
#define VXM_LOOPS_AVX2 0
#include "vxm_video_loops.h"
#undef VXM_LOOPS_AVX2
}  // namespace vxm_loops_base

#if VXM_LOOPS_HAVE_AVX2
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace vxm_loops_avx2 {
#define VXM_LOOPS_AVX2 1
#include "vxm_video_loops.h"
#undef VXM_LOOPS_AVX2
}  // namespace vxm_loops_avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

#if VXM_LOOPS_HAVE_AVX2
int vxm_video_avx2 = __builtin_cpu_supports("avx2") ? 1 : 0;
#else
int vxm_video_avx2 = 0;
#endif

int vxm_video_avx2_available() {
#if VXM_LOOPS_HAVE_AVX2
    return __builtin_cpu_supports("avx2") ? 1 : 0;
#else
    return 0;
#endif
}

void vxm_layers_draw(const int* layers, int count, uint32_t backdrop) {
#if VXM_LOOPS_HAVE_AVX2
    if (vxm_video_avx2) return vxm_loops_avx2::layers_draw(layers, count, backdrop);
#endif
    vxm_loops_base::layers_draw(layers, count, backdrop);
}

void vxm_sprites_draw(int priority, int use_order, uint16_t mark) {
#if VXM_LOOPS_HAVE_AVX2
    if (vxm_video_avx2) return vxm_loops_avx2::sprites_draw(priority, use_order, mark);
#endif
    vxm_loops_base::sprites_draw(priority, use_order, mark);
}
