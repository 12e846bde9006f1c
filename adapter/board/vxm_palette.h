// Palette expansion: the board keeps every colour both as the 15-bit word the game wrote
// and as the 0x00RRGGBB pixel the renderer copies, so drawing never converts colours.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "vxm_board.h"

// Re-expands colour word `index` (0-32767) of PALETTE_RAM into vxm_palette_argb.
void vxm_palette_write(uint32_t index);

// Each byte of a colour word gives its part of the pixel (see vxm_palette.cpp).
extern const std::array<uint32_t, 256> vxm_palette_high_parts, vxm_palette_low_parts;

// Stores colour word `index` (0-32767) as `word` and expands it, from the word rather than
// from PALETTE_RAM: the same pixel as storing the bytes and calling vxm_palette_write.
inline void vxm_palette_store(uint32_t index, uint32_t word) {
    index &= VXM_PALETTE_COLOURS - 1;
    const uint32_t high = (word >> 8) & 0xFF, low = word & 0xFF;
    uint8_t* const bytes = vxm_palette_ram + 2 * (uintptr_t)index;
    bytes[0] = (uint8_t)high;
    bytes[1] = (uint8_t)low;
    vxm_palette_argb[index] = vxm_palette_high_parts[high] | vxm_palette_low_parts[low];
}

// Stores colours `index` and `index + 1` (index below the last colour) from the four bytes
// at `bytes`, big-endian as the game keeps them in RAM: the same bytes and pixels as
// vxm_palette_store of the high word, then of the low one (a long written to the palette).
inline void vxm_palette_store_pair(uint32_t index, const uint8_t* bytes) {
    uint8_t* const to = vxm_palette_ram + 2 * (uintptr_t)index;
    std::memcpy(to, bytes, 4);
    vxm_palette_argb[index] = vxm_palette_high_parts[bytes[0]] | vxm_palette_low_parts[bytes[1]];
    vxm_palette_argb[index + 1] = vxm_palette_high_parts[bytes[2]] | vxm_palette_low_parts[bytes[3]];
}

// Stores the `count` colour words at `words` (big-endian, as the game keeps them in RAM;
// `count` a multiple of 8) as colours index, index + 1, ..., which must all lie below
// the last colour: the same bytes and pixels as vxm_palette_store of each word. The
// pixel is each 5-bit component spread over 8 bits (its top bits copied into the
// bottom), which the tables above hold by byte; eight words a step where the machine has
// vectors (x86-64 always has SSE2), the tables where it has none.
inline void vxm_palette_store_words(uint32_t index, const uint8_t* words, uint32_t count) {
    std::memcpy(vxm_palette_ram + 2 * (uintptr_t)index, words, 2 * (size_t)count);
    uint32_t* const argb = vxm_palette_argb + index;
#if defined(__SSE2__)
    const __m128i five = _mm_set1_epi16(0x1F);
    const auto spread = [](__m128i c) { return _mm_or_si128(_mm_slli_epi16(c, 3), _mm_srli_epi16(c, 2)); };
    for (uint32_t k = 0; k < count; k += 8) {
        const __m128i be = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + 2 * k));
        const __m128i w = _mm_or_si128(_mm_slli_epi16(be, 8), _mm_srli_epi16(be, 8));
        const __m128i blue = spread(_mm_and_si128(w, five));
        const __m128i red = spread(_mm_and_si128(_mm_srli_epi16(w, 5), five));
        const __m128i green = spread(_mm_and_si128(_mm_srli_epi16(w, 10), five));
        const __m128i low = _mm_or_si128(_mm_slli_epi16(green, 8), blue);   // pixel bits 15-0
        _mm_storeu_si128(reinterpret_cast<__m128i*>(argb + k), _mm_unpacklo_epi16(low, red));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(argb + k + 4), _mm_unpackhi_epi16(low, red));
    }
#else
    for (uint32_t k = 0; k < count; ++k)
        argb[k] = vxm_palette_high_parts[words[2 * k]] | vxm_palette_low_parts[words[2 * k + 1]];
#endif
}
