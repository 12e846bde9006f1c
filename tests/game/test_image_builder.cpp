// The synthetic image is written by many table functions, each named after its reader.
// Two tables placed over each other leave one reader with the other's bytes, which
// shows up much later as a wrong picture or a run that corrupts memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/image/game_romset.h"
#include "support/program_rom.h"
#include "vxm_wram.h"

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

// A large object's variant adds its row after the image's rows: the spawn list gains one
// entry at the row's trigger with the row's group-5 flag and the next path, the other
// rows keep theirs, and no table of the variant overwrites another. Without the image's
// rows the large object's entry is the list's only row.
TEST(ImageBuilder, ALargeObjectVariantAddsItsRowLast) {
    const std::vector<VxmTestSpawnEntry> plain = vxm_test_enemy_spawn_entries();
    const VxmTestEnemyRow row = {0xF6, 700, 0x80, 0x30002800, {0x00, 0x00}};
    vxm_test_set_large_object_row(&row);
    const std::vector<VxmTestSpawnEntry> with = vxm_test_enemy_spawn_entries();
    std::vector<std::string> report;
    vxm_test_game_program_overlaps(&report);
    vxm_test_set_enemy_rows(false);
    const std::vector<VxmTestSpawnEntry> alone = vxm_test_enemy_spawn_entries();
    vxm_test_set_enemy_rows(true);
    vxm_test_set_large_object_row(nullptr);

    ASSERT_EQ(with.size(), plain.size() + 1);
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(with[i].trigger, plain[i].trigger) << i;
        EXPECT_EQ(with[i].entry, plain[i].entry) << i;
    }
    EXPECT_EQ(with.back().trigger, 700u);
    EXPECT_EQ(with.back().entry, 0xF6800000u | (uint32_t)(plain.size() + 1));
    EXPECT_TRUE(report.empty()) << report.front();
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].entry, 0xF6800001u);
    EXPECT_EQ(vxm_test_enemy_spawn_entries().size(), plain.size());
}

// The whole game's variant for the set-B bullet types: the pointers of the types that the
// second loop fires first (5, 35, 0 in that order here) lead to the descriptors of the
// variant's types, whose status words carry those types' numbers and flags (10: live,
// new, steered; 11 and 12: live, new); every other pointer, 38's among them, is the plain
// image's, and no table of the variant overwrites another.
TEST(ImageBuilder, TheSecondLoopVariantLeadsTheFiredTypesToItsOwn) {
    const std::vector<uint8_t> plain = vxm_test_game_program(0);
    vxm_test_set_second_loop_bullet_types({10, 11, 12});
    const std::vector<uint8_t> with = vxm_test_game_program(0);
    std::vector<std::string> report;
    vxm_test_game_program_overlaps(&report);
    vxm_test_set_second_loop_bullet_types({});

    const auto status = [](const std::vector<uint8_t>& rom, uint32_t type) {
        return vxm_test_peek16(rom.data(), vxm_test_peek32(rom.data(), BULLET_DESCRIPTORS_B + 4 * type));
    };
    EXPECT_EQ(status(with, 5), 0x818Au);
    EXPECT_EQ(status(with, 35), 0x810Bu);
    EXPECT_EQ(status(with, 0), 0x810Cu);
    EXPECT_EQ(status(with, 38), 0x8126u);
    for (uint32_t k = 0; k < 64; ++k) {
        if (k == 5 || k == 35 || k == 0) continue;
        EXPECT_EQ(vxm_test_peek32(with.data(), BULLET_DESCRIPTORS_B + 4 * k),
                  vxm_test_peek32(plain.data(), BULLET_DESCRIPTORS_B + 4 * k))
            << k;
    }
    EXPECT_TRUE(report.empty()) << report.front();
    EXPECT_EQ(vxm_test_game_program(0), plain);
}
