// Host scans behind the player hit pass's walks passed in one step: plain reads of work
// RAM as host bytes, nothing charged, no CPU state touched. The pass decides from their
// tallies whether the turns fit below the cycle limit and charges them itself.
#pragma once
#include <cstdint>
#include <cstring>

#include "vxm_gather.h"

// Where a bullet's test against the ship's box takes its miss, in the order of the tests
// (x beyond the high edge, x short of the low edge, y short of the low edge, y beyond the
// high edge, byte +0 with a bit of 0x51), or that it touches the ship.
enum VxmShipBulletMiss { kShipBeyondX, kShipShortX, kShipShortY, kShipBeyondY, kShipCannotHit, kShipMisses };

// The ship's box as the bullet walk reads it from D0-D3 (words, compared unsigned).
struct VxmShipBox {
    uint32_t x_high, x_low, y_high, y_low;
};

// One bullet's record at `b` (its big-endian x at +6, y at +8): which test takes its miss
// (kShipMisses where it touches the ship), and in `value` what that test compared: the x
// or y read, or byte +0 masked with 0x51.
inline VxmShipBulletMiss vxm_ship_bullet_miss(const uint8_t* b, const VxmShipBox& box, uint32_t& value) {
    const uint32_t x = (uint32_t)b[6] << 8 | b[7];
    if (box.x_high < x) return value = x, kShipBeyondX;
    if (x < box.x_low) return value = x, kShipShortX;
    const uint32_t y = (uint32_t)b[8] << 8 | b[9];
    if (y < box.y_low) return value = y, kShipShortY;
    if (box.y_high < y) return value = y, kShipBeyondY;
    if (b[0] & 0x51) return value = b[0] & 0x51u, kShipCannotHit;
    return value = 0, kShipMisses;
}

// Tallies by the test that takes their miss the `count` bullets from `p`, `stride` bytes
// apart; false as soon as one touches the ship (the tally then stands for nothing). Almost
// every bullet misses on x, and most lie beyond the ship or are free (x 0xFFFF): those
// are told apart eight at a time where the machine has vectors, the rare one inside the
// ship's x range looked at alone.
inline bool vxm_ship_bullets_tally(const uint8_t* p, uint32_t count, uint32_t stride, const VxmShipBox& box,
                                   uint32_t (&tally)[kShipMisses]) {
    for (uint32_t& t : tally) t = 0;
    uint32_t i = 0;
#if defined(__SSE2__)
    // x > x_high unsigned is a signed compare with both sides' top bits flipped, and so
    // is x < x_low; x lies in [x_low, x_high] where neither holds.
    const __m128i flip = _mm_set1_epi16((short)0x8000);
    const __m128i high = _mm_set1_epi16((short)(box.x_high ^ 0x8000)), low = _mm_set1_epi16((short)(box.x_low ^ 0x8000));
    __m128i beyond = _mm_setzero_si128();   // minus the bullets beyond x_high, lane by lane
    const uint64_t s = stride;
    const uint8_t* g = p + 6;
    const uint8_t* const vectors_end = g + (uint64_t)(count & ~7u) * s;
    uint32_t inside_x = 0;
    for (; g != vectors_end; g += 8 * s) {
        __m128i v = vxm_gather_words8(g, s);
        v = _mm_xor_si128(_mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8)), flip);   // big-endian words
        const __m128i beyond_lanes = _mm_cmpgt_epi16(v, high), short_lanes = _mm_cmpgt_epi16(low, v);
        beyond = _mm_add_epi16(beyond, beyond_lanes);
        uint32_t inside = (uint32_t)_mm_movemask_epi8(_mm_or_si128(beyond_lanes, short_lanes)) ^ 0xFFFF;
        if (__builtin_expect(inside == 0, 1)) continue;
        while (inside) {
            const int k = __builtin_ctz(inside) >> 1;
            inside &= inside - 1;
            inside &= inside - 1;   // both bytes of the lane
            uint32_t value;
            const VxmShipBulletMiss m = vxm_ship_bullet_miss(g - 6 + (uint64_t)k * s, box, value);
            if (m == kShipMisses) return false;
            ++tally[m];
            ++inside_x;
        }
    }
    i = count & ~7u;
    // The lanes' counts (at most the 128 bullets of a lane that work RAM holds) summed.
    __m128i sums = _mm_madd_epi16(_mm_sub_epi16(_mm_setzero_si128(), beyond), _mm_set1_epi16(1));
    sums = _mm_add_epi32(sums, _mm_shuffle_epi32(sums, 0x4E));
    sums = _mm_add_epi32(sums, _mm_shuffle_epi32(sums, 0xB1));
    const uint32_t far = (uint32_t)_mm_cvtsi128_si32(sums);
    tally[kShipBeyondX] += far;
    tally[kShipShortX] += i - inside_x - far;
#endif
    for (; i < count; ++i) {
        uint32_t value;
        const VxmShipBulletMiss m = vxm_ship_bullet_miss(p + (uint64_t)i * stride, box, value);
        if (m == kShipMisses) return false;
        ++tally[m];
    }
    return true;
}

