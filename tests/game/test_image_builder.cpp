// The synthetic image is written by many table functions, each named after its reader.
// Two tables placed over each other leave one reader with the other's bytes, which
// shows up much later as a wrong picture or a run that corrupts memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/image/game_romset.h"
#include "support/program_rom.h"

TEST(ImageBuilder, NoTableOverwritesAnother) {
    std::vector<std::string> report;
    vxm_test_game_program_overlaps(&report);
    std::string all;
    for (const std::string& line : report) all += line + "\n";
    EXPECT_TRUE(report.empty()) << all;
}

// The check itself: a byte that a later step changes is reported with both names.
TEST(ImageBuilder, TheCheckSeesAnOverwrite) {
    std::vector<std::string> report;
    vxm_test_game_program_overlaps(&report, [](uint8_t* rom) {
        vxm_test_poke32(rom, VXM_TEST_LEVEL1_VECTOR, 0x00001234);
    });
    ASSERT_EQ(report.size(), 1u);
    EXPECT_NE(report[0].find("overwrites 000066-000067 of vxm_test_program_image"), std::string::npos)
        << report[0];
}
