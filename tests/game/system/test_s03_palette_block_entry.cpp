// The entry inside the stage end's palette blocks runs the blocks' bytes as code.
#include <gtest/gtest.h>

#include "support/rom_data_entry.h"

TEST(PaletteBlockEntry, RunsTheBlocksWordsFromItsOwnAddress) {
    vxm_test_expect_data_entry_runs_its_words(0x002004);
}
