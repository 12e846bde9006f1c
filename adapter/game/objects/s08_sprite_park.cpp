// Most of what a finish parks was parked when its bank was last built (the list is
// mostly shorter than the bank), and reading the entries costs much less than storing
// into every one: the entries are looked at in groups, and a group with any entry to
// change is stored whole. Sprite RAM is plain here, so a store of the bytes already
// there changes nothing. The AVX2 form reads two entries a load, so a group costs half
// the instructions of the baseline's.
#include "s08_sprite_park.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VXM_PARK_HAVE_AVX2 1
#else
#define VXM_PARK_HAVE_AVX2 0
#endif

namespace {

#define S08_PARK_SEQ inline __attribute__((always_inline))

S08_PARK_SEQ void park_stores(uint8_t* first, uint32_t count, uint32_t xy, uint16_t size) {
#pragma GCC unroll 8
    for (uint32_t k = 0; k < count; ++k, first += 16) {
        std::memcpy(first + 4, &xy, sizeof xy);
        std::memcpy(first + 8, &size, sizeof size);
    }
}

#if defined(__SSE2__)
// One entry's 16 bytes with the parked bytes +4..+9 in place (the rest 0), and the mask
// of those bytes: built in registers, as a store to the stack read back whole would wait.
S08_PARK_SEQ __m128i parked_image(uint32_t xy, uint16_t size) { return _mm_set_epi32(0, size, (int)xy, 0); }
S08_PARK_SEQ __m128i parked_bytes() { return _mm_set_epi32(0, 0xFFFF, -1, 0); }
#endif

// The baseline's groups of sixteen, then the entries after the last whole group. Inlined
// into the AVX2 form too, so that its instructions there take the AVX encoding: a legacy
// SSE instruction after AVX ones, the upper halves of the registers in use, would wait.
S08_PARK_SEQ void park_groups(uint8_t* first, uint32_t count, uint32_t xy, uint16_t size) {
    uint32_t k = 0;
#if defined(__SSE2__)
    constexpr uint32_t kGroup = 16;
    const __m128i parked = parked_image(xy, size);
    const __m128i bytes = parked_bytes();
    for (; k + kGroup <= count; k += kGroup) {
        uint8_t* g = first + 16 * k;
        __m128i differ = _mm_setzero_si128();
#pragma GCC unroll 16
        for (uint32_t j = 0; j < kGroup; ++j)
            differ = _mm_or_si128(differ, _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(g + 16 * j)), parked));
        differ = _mm_and_si128(differ, bytes);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(differ, _mm_setzero_si128())) != 0xFFFF) park_stores(g, kGroup, xy, size);
    }
#endif
    park_stores(first + 16 * k, count - k, xy, size);
}

void park_base(uint8_t* first, uint32_t count, uint32_t xy, uint16_t size) { park_groups(first, count, xy, size); }

#if VXM_PARK_HAVE_AVX2
__attribute__((target("avx2"))) void park_avx2(uint8_t* first, uint32_t count, uint32_t xy, uint16_t size) {
    constexpr uint32_t kGroup = 32;   // entries, two a load
    uint32_t k = 0;
    const __m256i parked = _mm256_broadcastsi128_si256(parked_image(xy, size));
    const __m256i bytes = _mm256_broadcastsi128_si256(parked_bytes());
    for (; k + kGroup <= count; k += kGroup) {
        uint8_t* g = first + 16 * k;
        __m256i differ = _mm256_setzero_si256();
#pragma GCC unroll 16
        for (uint32_t j = 0; j < kGroup / 2; ++j)
            differ = _mm256_or_si256(
                differ, _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(g + 32 * j)), parked));
        if (!_mm256_testz_si256(differ, bytes)) park_stores(g, kGroup, xy, size);
    }
    park_groups(first + 16 * k, count - k, xy, size);
    _mm256_zeroupper();
}
#endif

}  // namespace

int vxm_sprite_park_avx2_available() {
#if VXM_PARK_HAVE_AVX2
    return __builtin_cpu_supports("avx2") ? 1 : 0;
#else
    return 0;
#endif
}

int vxm_sprite_park_avx2 = vxm_sprite_park_avx2_available();

void vxm_sprite_park_entries(uint8_t* first, uint32_t count, uint32_t xy, uint16_t size) {
#if VXM_PARK_HAVE_AVX2
    if (vxm_sprite_park_avx2) return park_avx2(first, count, xy, size);
#endif
    park_base(first, count, xy, size);
}
