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

// The runtime takes the game's addresses from the manifest: a jump back to the reset
// routine re-enters 0x0052EA, and the two background readers' loops are entered by
// returns that no call pushed, which the runtime must not report as unexpected.
TEST(RoutineProgress, ManifestGivesTheRuntimeItsGameAddresses) {
    EXPECT_EQ(vxm_reset_entry, 0x0052EAu);
    for (uint32_t a : {0x0032ECu, 0x003482u}) EXPECT_EQ(vxm_is_known_odd_return(a), 1) << std::hex << a;
    for (uint32_t a : {0x0032EAu, 0x0032EEu, 0x003480u, 0x0052EAu, 0x010032ECu})
        EXPECT_EQ(vxm_is_known_odd_return(a), 0) << std::hex << a;
}
