// Eight words of records `stride` bytes apart, side by side in one vector, for the scans
// that look at eight records a step (x86-64 always has SSE2; elsewhere the scans use plain
// loops). Each word is as the host reads it, its two bytes as they lie in memory.
#pragma once
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>

inline __attribute__((always_inline)) __m128i vxm_gather_words8(const uint8_t* p, uint64_t stride) {
    const auto word_at = [](const uint8_t* a) {
        uint16_t w;
        std::memcpy(&w, a, 2);
        return (int)w;
    };
    __m128i v = _mm_cvtsi32_si128(word_at(p));
    v = _mm_insert_epi16(v, word_at(p + stride), 1);
    v = _mm_insert_epi16(v, word_at(p + 2 * stride), 2);
    v = _mm_insert_epi16(v, word_at(p + 3 * stride), 3);
    v = _mm_insert_epi16(v, word_at(p + 4 * stride), 4);
    v = _mm_insert_epi16(v, word_at(p + 5 * stride), 5);
    v = _mm_insert_epi16(v, word_at(p + 6 * stride), 6);
    v = _mm_insert_epi16(v, word_at(p + 7 * stride), 7);
    return v;
}
#endif
