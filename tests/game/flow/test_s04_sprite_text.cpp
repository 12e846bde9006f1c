// The sprite texts of the title and start screens: the string printer with its glyph
// codes, and the waving start prompt laid out and drawn pass by pass.
#include <gtest/gtest.h>

#include <vector>

#include "support/game_rig.h"
#include "support/program_rom.h"
#include "vxm_rc.h"
#include "vxm_routines.h"
#include "vxm_wram.h"

namespace {

constexpr uint32_t kList = 0x400000;
constexpr uint32_t kString = 0x108000;    // a string in work RAM

struct Sprite {
    uint32_t attr, code, x, y, size;
    bool operator==(const Sprite&) const = default;
};
Sprite sprite_at(uint32_t at) {
    return {vxm_rig_r16(at), vxm_rig_r16(at + 2), vxm_rig_r16(at + 4), vxm_rig_r16(at + 6), vxm_rig_r16(at + 8)};
}
std::vector<Sprite> list() {
    std::vector<Sprite> out;
    for (uint32_t at = kList; at < vxm_rig_r32(w_sprite_ptr); at += 16) out.push_back(sprite_at(at));
    return out;
}

void arrange() {
    vxm_rig_reset();
    vxm_rig_w32(w_sprite_base, kList);
    vxm_rig_w32(w_sprite_ptr, kList);
}

void put_string(const std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) vxm_rig_w8(kString + (uint32_t)i, bytes[i]);
}

// The prompt as the first pass lays it out: x, y, code.
struct Letter {
    uint32_t x, y, code;
};
const Letter kPrompt[22] = {
    {0x1E00, 0x0300, 0xC950}, {0x1E40, 0x0500, 0xC952}, {0x1E80, 0x0700, 0xC945}, {0x1EC0, 0x0900, 0xC953},
    {0x1F00, 0x0B00, 0xC953}, {0x1F40, 0x0F00, 0xC931}, {0x1F80, 0x1100, 0xC950}, {0x1F40, 0x1500, 0xC94F},
    {0x1F00, 0x1700, 0xC952}, {0x1EC0, 0x1B00, 0xC932}, {0x1E80, 0x1D00, 0xC950}, {0x1E40, 0x2100, 0xC953},
    {0x1E00, 0x2300, 0xC954}, {0x1DC0, 0x2500, 0xC941}, {0x1D80, 0x2700, 0xC952}, {0x1D40, 0x2900, 0xC954},
    {0x1D00, 0x2D00, 0xC942}, {0x1CC0, 0x2F00, 0xC955}, {0x1D00, 0x3100, 0xC954}, {0x1D40, 0x3300, 0xC954},
    {0x1D80, 0x3500, 0xC94F}, {0x1DC0, 0x3700, 0xC94E},
};

}  // namespace

TEST(SpriteTextPrint, OneSpritePerCharacterEightPixelsApartWithGlyphsModulo256) {
    arrange();
    put_string({'A', ' ', 0x7F, 0xFF, 0x1F, 0x01, 0});
    CPU.a[0] = kString;
    CPU.d[1] = 0xAAAA1A30;
    CPU.d[2] = 0xBBBB5555;
    CPU.d[3] = 0xCCCC0800;
    CPU.d[4] = 0xDDDD0100;
    ASSERT_EQ(vxm_rig_call(0x00454C), 0);

    const std::vector<Sprite> expected = {
        {0x1A30, 0xC941, 0x20, 0x04, 0x0101}, {0x1A30, 0xC920, 0x20, 0x0C, 0x0101},
        {0x1A30, 0xC97F, 0x20, 0x14, 0x0101}, {0x1A30, 0xC9FF, 0x20, 0x1C, 0x0101},
        {0x1A30, 0xCA1F, 0x20, 0x24, 0x0101}, {0x1A30, 0xCA01, 0x20, 0x2C, 0x0101},
    };
    EXPECT_EQ(list(), expected);
    EXPECT_EQ(CPU.a[0], kString + 7);                  // past the terminating zero
    EXPECT_EQ(CPU.d[4], 0xDDDD0100u + 6 * 0x200);
    EXPECT_EQ(CPU.d[5] & 0xFFFF, 0x0101u);
    EXPECT_EQ(CPU.d[2] & 0xFF, 0u);
    EXPECT_EQ(CPU.d[2] >> 16, 0xBBBBu);
    EXPECT_EQ(CPU.d[1], 0xAAAA1A30u);
    EXPECT_EQ(CPU.d[3], 0xCCCC0800u);
}

TEST(SpriteTextPrint, AnEmptyStringDrawsNothing) {
    arrange();
    put_string({0, 'X', 0});
    CPU.a[0] = kString;
    CPU.d[4] = 0x12345678;
    ASSERT_EQ(vxm_rig_call(0x00454C), 0);
    EXPECT_TRUE(list().empty());
    EXPECT_EQ(CPU.a[0], kString + 1);
    EXPECT_EQ(CPU.d[4], 0x12345678u);
}

TEST(StartWave, InitLaysOutTheTwentyTwoLetters) {
    arrange();
    ASSERT_EQ(vxm_rig_call(0x00430E), 0);
    for (uint32_t k = 0; k < 22; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(vxm_rig_r16(w_type_sequence + 6 * k), kPrompt[k].x);
        EXPECT_EQ(vxm_rig_r16(w_type_sequence + 6 * k + 2), kPrompt[k].y);
        EXPECT_EQ(vxm_rig_r16(w_type_sequence + 6 * k + 4), kPrompt[k].code);
    }
    EXPECT_EQ(CPU.a[1], w_type_sequence);
}

// Each draw shows the letters with the x words as they stand, then moves every x word
// one letter on (the last to the first), so on draw n letter k has the first layout's x
// of letter (k - n) mod 22.
TEST(StartWave, DrawShowsThePromptAndMovesTheWaveOneLetterOn) {
    arrange();
    ASSERT_EQ(vxm_rig_call(0x00430E), 0);
    vxm_rig_w16(w_type_sequence + 6 * 22, 0x5A5A);      // the word behind the table stays
    for (uint32_t n = 0; n < 24; ++n) {
        SCOPED_TRACE(n);
        vxm_rig_w32(w_sprite_ptr, kList);
        CPU.d[6] = 0x66666666;
        ASSERT_EQ(vxm_rig_call(0x0044A2), 0);
        std::vector<Sprite> expected;
        for (uint32_t k = 0; k < 22; ++k) {
            const Letter& l = kPrompt[k];
            expected.push_back({0x3D30, l.code, kPrompt[(k + 22 - n % 22) % 22].x >> 6, l.y >> 6, 0x0101});
        }
        EXPECT_EQ(list(), expected);
        EXPECT_EQ(CPU.a[6], w_type_sequence);
        EXPECT_EQ(CPU.d[7] & 0xFFFF, kPrompt[(21 + 22 - n % 22) % 22].x);   // the x moved into letter 0
        EXPECT_EQ(CPU.d[1] & 0xFFFF, 0x3D30u);
        EXPECT_EQ(CPU.d[5] & 0xFFFF, 0x0101u);
        EXPECT_EQ(CPU.d[6], 0x66666666u);
    }
    EXPECT_EQ(vxm_rig_r16(w_type_sequence + 6 * 22), 0x5A5Au);
}
