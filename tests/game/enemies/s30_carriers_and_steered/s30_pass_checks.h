// Checks over one pass shared by the group-7 enemy tests.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "enemy_fixture.h"

namespace s30_checks {

// Own cycles of the first call of `routine`, less every routine that call entered,
// wherever it lies.
inline uint64_t own_cycles(const EnemyPass& p, uint32_t routine) {
    return enemy_own_cycles(p, routine, 0, 0x01000000);
}

// A sprite entry's eight words.
inline std::vector<uint16_t> words(const EnemySprite& s) { return std::vector<uint16_t>(s.w, s.w + 8); }

// The calls of `routine` that returned into [from, to).
inline size_t calls_from(const EnemyPass& p, uint32_t routine, uint32_t from, uint32_t to) {
    size_t n = 0;
    for (uint32_t r : enemy_returns(p, routine)) n += r >= from && r < to;
    return n;
}

}  // namespace s30_checks
