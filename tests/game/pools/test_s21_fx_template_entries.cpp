// The eight entries over the effect templates each run their own template's words.
#include <gtest/gtest.h>

#include "support/rom_data_entry.h"

TEST(FxTemplateEntries, EachRunsItsTemplatesWords) {
    for (uint32_t type = 0; type < 8; ++type) vxm_test_expect_data_entry_runs_its_words(0x04FACA + 10 * type);
}
