// The entries inside the impact tables of shot kinds 8, 11 and 13 and at the sequence's
// sprite list each run the words at their own address.
#include <gtest/gtest.h>

#include "support/rom_data_entry.h"

TEST(ShotTableEntries, EachRunsTheWordsAtItsAddress) {
    for (uint32_t entry : {0x009384u, 0x00938Cu, 0x009394u, 0x0099F4u, 0x0099FCu, 0x009A04u, 0x009D34u,
                           0x009D3Cu, 0x009D44u, 0x00A15Au})
        vxm_test_expect_data_entry_runs_its_words(entry);
}
