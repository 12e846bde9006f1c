// The first pass of a task whose count word gives fewer cells than its routines address,
// for the group-10 types' guards: it must end through the common end with one warning.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "enemy_fixture.h"
#include "support/game_rig.h"

constexpr uint32_t S33_COMMON_END = 0x048B1E;

// The pass, the warnings recorded during it (enemy_warnings()).
inline EnemyPass s33_short_task_pass(uint32_t count_word, uint32_t init, uint32_t update,
                                     const EnemyTaskStart& start) {
    enemy_begin();
    enemy_record_warnings(true);
    enemy_kind(start.kind, count_word, init, update);
    enemy_task(start);
    vxm_rig_trace_entries(true);
    EnemyPass p = enemy_pass(start.slot);
    enemy_record_warnings(false);
    return p;
}

inline void s33_expect_short_task_ended(const EnemyPass& p) {
    EXPECT_EQ(p.stop, 0);
    EXPECT_EQ(enemy_warnings().size(), 1u);
    EXPECT_EQ(enemy_calls(p, S33_COMMON_END).size(), 1u);
}
