// The entry behind the exhaust's list table runs the code list's words as code.
#include <gtest/gtest.h>

#include "support/rom_data_entry.h"

TEST(ExhaustListEntry, RunsTheListsWordsFromItsOwnAddress) {
    vxm_test_expect_data_entry_runs_its_words(0x058CFE);
}
