// How far the translation has come: the game's routine table, as generated.
#include <gtest/gtest.h>

#include <cstdio>

#include "vxm_dispatch.h"

namespace {
constexpr int kEntries = 1966;  // entry addresses of the whole translation
}

TEST(RoutineProgress, TableIsConsistentAndReportsProgress) {
    int real = 0;
    int per_subsystem[43][2] = {};
    for (int i = 0; i < vxm_routine_info_count; ++i) {
        const VxmRoutineInfo& r = vxm_routine_info[i];
        ASSERT_NE(vxm_routine_lookup(r.address), nullptr) << r.name;
        ASSERT_TRUE(r.subsystem >= 0 && r.subsystem <= 42) << r.name;
        if (i) {
            ASSERT_LT(vxm_routine_info[i - 1].address, r.address);
        }
        real += r.real;
        per_subsystem[r.subsystem][r.real]++;
    }
    EXPECT_LE(vxm_routine_info_count, kEntries);
    std::printf("translated routines: %d of %d real, %d listed\n", real, kEntries,
                vxm_routine_info_count);
    for (int s = 0; s <= 42; ++s)
        if (per_subsystem[s][0] + per_subsystem[s][1])
            std::printf("  subsystem %2d: %d real, %d not yet written\n", s, per_subsystem[s][1],
                        per_subsystem[s][0]);
}
