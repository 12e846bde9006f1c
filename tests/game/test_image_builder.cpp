// The synthetic image is written by many table functions, each named after its reader.
// Two tables placed over each other leave one reader with the other's bytes, which
// shows up much later as a wrong picture or a run that corrupts memory.
#include <gtest/gtest.h>

#include <map>
#include <set>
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

namespace {

uint32_t rd16(const std::vector<uint8_t>& rom, uint32_t at) { return (uint32_t)rom[at] << 8 | rom[at + 1]; }
uint32_t rd32(const std::vector<uint8_t>& rom, uint32_t at) { return rd16(rom, at) << 16 | rd16(rom, at + 2); }

}  // namespace

// The effects' variant overwrites no table of its own, on the plain image and on a large
// object's; its explosion script, read as the step reads it (a command word's low byte
// the handler's offset, then its operand words), runs each of the eleven commands, the
// three offset additions twice with operands that cancel out, and keeps the plain
// script's frames (three of four steps each, then the end and its frame); kind 5 is the
// tile-clearing explosion object.
TEST(ImageBuilder, TheEffectsVariantRunsEveryScriptCommand) {
    const VxmTestEnemyRow row = {VXM_TEST_TYPE_A_KIND, 20, 0xC0, 0x58002800, {0xC0, 0x10, 0x20, 0x70}};
    for (const VxmTestEnemyRow* large : {(const VxmTestEnemyRow*)nullptr, &row}) {
        SCOPED_TRACE(large ? "large object A" : "plain");
        vxm_test_set_large_object_row(large);
        vxm_test_set_effects(true);
        std::vector<std::string> report;
        vxm_test_game_program_overlaps(&report);
        const std::vector<uint8_t> rom = vxm_test_game_program(0);
        vxm_test_set_effects(false);
        vxm_test_set_large_object_row(nullptr);
        EXPECT_TRUE(report.empty()) << (report.empty() ? "" : report[0]);

        // handler offset -> operand words, and how often the script runs it
        struct Command {
            uint32_t words;
            int runs;
        };
        const std::map<uint32_t, Command> commands = {{0x00, {0, 1}}, {0x0C, {0, 1}}, {0x1C, {1, 1}}, {0x24, {1, 1}},
                                                      {0x2C, {1, 1}}, {0x32, {2, 1}}, {0x38, {1, 2}}, {0x4A, {1, 2}},
                                                      {0x5C, {2, 1}}, {0x66, {2, 1}}, {0x78, {2, 2}}};
        std::map<uint32_t, int> ran;
        std::map<uint32_t, uint32_t> added;   // the additions' operands summed, 16 bits a word
        std::vector<uint32_t> frames;
        uint32_t at = rd32(rom, EXPLODE_SCRIPT_TABLE);
        for (int k = 1; k < 16; ++k) EXPECT_EQ(rd32(rom, EXPLODE_SCRIPT_TABLE + 4 * (uint32_t)k), at) << k;
        for (bool ended = false; !ended;) {
            const uint32_t w = rd16(rom, at);
            at += 2;
            if (!(w & 0x8000)) {
                frames.insert(frames.end(), {w, rd16(rom, at)});
                at += 2;
                continue;
            }
            const uint32_t offset = w & 0xFF;
            ASSERT_EQ(commands.count(offset), 1u) << std::hex << w;
            ++ran[offset];
            for (uint32_t i = 0; i < commands.at(offset).words; ++i)
                added[offset * 2 + i] = (added[offset * 2 + i] + rd16(rom, at + 2 * i)) & 0xFFFF;
            at += 2 * commands.at(offset).words;
            if (offset == 0) {
                frames.insert(frames.end(), {0x8000, rd16(rom, at), rd16(rom, at + 2)});
                ended = true;
            }
        }
        for (const auto& [offset, c] : commands) EXPECT_EQ(ran[offset], c.runs) << std::hex << offset;
        for (uint32_t offset : {0x38u, 0x4Au, 0x78u})
            for (uint32_t i = 0; i < commands.at(offset).words; ++i) EXPECT_EQ(added[offset * 2 + i], 0u) << std::hex << offset;
        EXPECT_EQ(frames, (std::vector<uint32_t>{3, 0x0100, 3, 0x0101, 3, 0x0102, 0x8000, 0, 0x0102}));
        EXPECT_EQ(rd32(rom, ObjectTypeTable + 8 * 5), EXPLOSION_TILE_COUNT);
        EXPECT_EQ(rd32(rom, ObjectTypeTable + 8 * 5 + 4), 0x05466Au);
    }
    // The plain image keeps the fixed explosion object.
    const std::vector<uint8_t> plain = vxm_test_game_program(0);
    EXPECT_EQ(rd32(plain, ObjectTypeTable + 8 * 5), EXPLOSION_OBJ_COUNT);
}

// The other drops' variants overwrite no table of their own. The revealing target's
// template is the plain form (its byte +27, the part's +31, clear) with the variant's
// kind in its word +24 (the part's +28); entries 5 and 3 of the first break-up's fragment
// types, those of its pieces on the screen, give two types each, and the eleven variants
// together the plain types 5-7 and the aimed types 8-15; every other entry of both
// break-ups keeps types 0-3 in turn; type 0's descriptor has the priority 1 (attribute
// low byte 0x10) for an odd kind, 2 (0x20) for an even one; the remnant targets' template
// has no hit points; the static targets' template has status 0xA100 (bit 8 beside bit 13)
// and no hit points. The plain image keeps the revealing form, types 0-3, priority 0, the
// remnant targets' 0x300 hit points and the static targets' status 0xA000 and 0x80 hit
// points.
TEST(ImageBuilder, TheOtherDropsVariantsLeaveTheirKindAndThrowTheUnnamedFragmentTypes) {
    const uint32_t kBreakup6Types = 0x0164FE, kBreakup7Types = 0x01662A, kRemnantTemplate = 0x01CAD6;
    std::set<uint32_t> thrown;
    for (int kind : {1, 2, 3, 5, 9, 10, 11, 12, 13, 14, 15}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        vxm_test_set_other_drops(kind);
        std::vector<std::string> report;
        vxm_test_game_program_overlaps(&report);
        const std::vector<uint8_t> rom = vxm_test_game_program(0);
        vxm_test_set_other_drops(-1);
        EXPECT_TRUE(report.empty()) << (report.empty() ? "" : report[0]);
        EXPECT_EQ(rd16(rom, REVEAL_TARGET_TEMPLATE + 24), (uint32_t)kind);
        EXPECT_EQ(rom[REVEAL_TARGET_TEMPLATE + 27], 0u);
        for (uint32_t k : {0u, 1u, 2u, 4u}) EXPECT_EQ(rom[kBreakup6Types + k], k & 3) << k;
        for (uint32_t k = 0; k < 7; ++k) EXPECT_EQ(rom[kBreakup7Types + k], k & 3) << k;
        thrown.insert({rom[kBreakup6Types + 5], rom[kBreakup6Types + 3]});
        if (kind == 1) {
            EXPECT_EQ(rom[kBreakup6Types + 5], 0xF7u);
            EXPECT_EQ(rom[kBreakup6Types + 3], 0xF6u);
        }
        EXPECT_EQ(rom[rd32(rom, FRAGMENT_DESCRIPTORS) + 1], kind & 1 ? 0x10u : 0x20u);
        EXPECT_EQ(rd16(rom, kRemnantTemplate + 20), 0u);
        EXPECT_EQ(rd16(rom, STATIC_TARGET_TEMPLATE), 0xA100u);
        EXPECT_EQ(rd16(rom, STATIC_TARGET_TEMPLATE + 20), 0u);
    }
    EXPECT_EQ(thrown, (std::set<uint32_t>{0x05, 0x06, 0x07, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7}));
    const std::vector<uint8_t> plain = vxm_test_game_program(0);
    EXPECT_EQ(rd16(plain, REVEAL_TARGET_TEMPLATE + 24), 0u);
    EXPECT_EQ(plain[REVEAL_TARGET_TEMPLATE + 27], 1u);
    for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(plain[kBreakup6Types + k], k & 3) << k;
    for (uint32_t t = 0; t < 8; ++t) EXPECT_EQ(plain[rd32(plain, FRAGMENT_DESCRIPTORS + 4 * t) + 1], 0u) << t;
    EXPECT_EQ(rd16(plain, kRemnantTemplate + 20), 0x0300u);
    EXPECT_EQ(rd16(plain, STATIC_TARGET_TEMPLATE), 0xA000u);
    EXPECT_EQ(rd16(plain, STATIC_TARGET_TEMPLATE + 20), 0x0080u);
}
