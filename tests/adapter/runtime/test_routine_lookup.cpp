// The lookup by entry address that computed jumps, unexpected returns and the interrupt
// vector go through: the generated hash table must find exactly the listed entries, each
// the routine the information table names, and nothing at any other address.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "vxm_dispatch.h"
#include "vxm_routines.h"

TEST(RoutineLookup, FindsEveryListedEntryAsItsOwnRoutine) {
    std::set<VxmRoutineFn> seen;
    for (int i = 0; i < vxm_routine_info_count; ++i) {
        const VxmRoutineInfo& r = vxm_routine_info[i];
        ASSERT_NE(r.fn, nullptr) << r.name;
        EXPECT_EQ(vxm_routine_lookup(r.address), r.fn) << r.name;
        EXPECT_TRUE(seen.insert(r.fn).second) << r.name << " shares its routine";
    }
    // Entries named by hand, so that a table and a lookup wrong alike do not pass.
    EXPECT_EQ(vxm_routine_lookup(0x0052EA), &rc_reset);
    EXPECT_EQ(vxm_routine_lookup(0x05A7DC), &rc_sprite_add_regs);
    EXPECT_EQ(vxm_routine_lookup(0x05A802), &rc_sprite_list_finish);
}

TEST(RoutineLookup, FindsNothingAtAnyOtherAddress) {
    std::set<uint32_t> listed;
    for (int i = 0; i < vxm_routine_info_count; ++i) listed.insert(vxm_routine_info[i].address);
    // Every address of the program ROM and a little past the translated range.
    int misses = 0;
    for (uint32_t a = 0; a < 0x080000; ++a) {
        if (listed.count(a)) continue;
        if (vxm_routine_lookup(a) != nullptr) ++misses;
    }
    EXPECT_EQ(misses, 0);
    // A listed entry with bits above the 24-bit bus set is not that entry, nor is the odd
    // address that marks the table's empty slots.
    const std::vector<uint32_t> others = {0x010052EAu, 0x800052EAu, 0xFF05A7DCu, 1u,
                                          0xFFFFFFFFu, 0x00FFFFFEu};
    for (uint32_t a : others) EXPECT_EQ(vxm_routine_lookup(a), nullptr) << std::hex << a;
}
