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

// One pass of a slot whose count word is short for its type: the task ends through the
// task end with one warning, before the part filler `filler` wrote a part.
inline void expect_short_count_end(int slot, uint32_t filler) {
    enemy_record_warnings(true);
    EnemyPass p = enemy_pass(slot);
    EXPECT_EQ(p.status, 0u);
    EXPECT_EQ(enemy_warnings().size(), 1u);
    EXPECT_TRUE(enemy_calls(p, filler).empty());
    EXPECT_EQ(enemy_calls(p, 0x048B0C).size(), 1u);
    enemy_record_warnings(false);
}

}  // namespace s30_checks
