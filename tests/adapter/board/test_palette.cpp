// Palette expansion of the board's GRB 5:5:5 colour words into 0x00RRGGBB pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "vxm_board.h"
#include "vxm_palette.h"

namespace {

void store_colour(uint32_t index, uint16_t word) {
    vxm_palette_ram[2 * index] = (uint8_t)(word >> 8);
    vxm_palette_ram[2 * index + 1] = (uint8_t)word;
}

}  // namespace

TEST(Palette, ExpandsEachComponentToEightBits) {
    struct Case {
        uint16_t word;
        uint32_t argb;
    };
    const Case cases[] = {
        {0x7FFF, 0x00FFFFFF},  // all 31
        {0x0421, 0x00080808},  // all 1: 1 << 3 | 1 >> 2
        {0x7C00, 0x0000FF00},  // bits 14-10 are green
        {0x03E0, 0x00FF0000},  // bits 9-5 are red
        {0x001F, 0x000000FF},  // bits 4-0 are blue
        {0x8000, 0x00000000},  // bit 15 is not a colour bit
        {0x4210, 0x00848484},  // 16 -> 0x80 | 0x04
        {0x0444, 0x00100821},  // green 1, red 2, blue 4: 0x08, 0x10, 0x21
        // Red spans both bytes of the word: bits 9-8 in the high one, 7-5 in the low one.
        {0x0300, 0x00C60000},  // red 24: 0xC0 | 0x06
        {0x00E0, 0x00390000},  // red 7: 0x38 | 0x01
        {0x02A0, 0x00AD0000},  // red 21: 0xA8 | 0x05
    };
    std::memset(vxm_palette_argb, 0, sizeof vxm_palette_argb);
    for (const Case& c : cases) {
        store_colour(0x1234, c.word);
        vxm_palette_write(0x1234);
        EXPECT_EQ(vxm_palette_argb[0x1234], c.argb) << std::hex << "word " << c.word;
    }
    EXPECT_EQ(vxm_palette_argb[0x1233], 0u);
    EXPECT_EQ(vxm_palette_argb[0x1235], 0u);
}

TEST(Palette, LastColourIsTheLastWordOfPaletteRam) {
    store_colour(0x7FFF, 0x001F);
    vxm_palette_write(0x7FFF);
    EXPECT_EQ(vxm_palette_argb[0x7FFF], 0x000000FFu);
    EXPECT_EQ(vxm_palette_ram[0xFFFF], 0x1F);
}

TEST(Palette, StoringAWordExpandsItAsTheBytesInPaletteRamDo) {
    // Every word, each at an index of its own (wrapping over the 32768 colours), so a
    // store that lands on the wrong colour or bytes shows as a mismatch.
    for (uint32_t word = 0; word < 0x10000; ++word) {
        const uint32_t index = (word * 7 + 3) & 0x7FFF;
        store_colour(index, (uint16_t)word);
        vxm_palette_write(index);
        const uint32_t expanded = vxm_palette_argb[index];
        vxm_palette_ram[2 * index] = vxm_palette_ram[2 * index + 1] = 0;
        vxm_palette_argb[index] = 0xDEADBEEF;
        vxm_palette_store(index | 0x8000, word);  // the index wraps as vxm_palette_write's does
        ASSERT_EQ(vxm_palette_argb[index], expanded) << std::hex << "word " << word;
        ASSERT_EQ(vxm_palette_ram[2 * index] << 8 | vxm_palette_ram[2 * index + 1], (int)word) << std::hex << word;
    }
}

TEST(Palette, StoringARunOfWordsExpandsEachAsStoringItAlone) {
    // Every word once, in runs of 16 laid out big-endian as the game keeps them, stored at
    // an odd colour so that neither the run nor its pixels lie on a 16-byte boundary; each
    // colour around a run is left as it was.
    std::vector<uint8_t> words(2 * 0x10000);
    for (uint32_t w = 0; w < 0x10000; ++w) {
        const uint32_t word = (w * 40503u) & 0xFFFF;   // odd: every word once, in a mixed order
        words[2 * w] = (uint8_t)(word >> 8);
        words[2 * w + 1] = (uint8_t)word;
    }
    for (uint32_t run = 0; run < 0x10000; run += 16) {
        const uint32_t index = 0x2001 + (run & 0x3FF);
        vxm_palette_argb[index - 1] = vxm_palette_argb[index + 16] = 0xDEADBEEF;
        vxm_palette_store_words(index, &words[2 * run], 16);
        for (uint32_t k = 0; k < 16; ++k) {
            const uint32_t word = words[2 * (run + k)] << 8 | words[2 * (run + k) + 1];
            const uint32_t got = vxm_palette_argb[index + k];
            const uint8_t high = vxm_palette_ram[2 * (index + k)], low = vxm_palette_ram[2 * (index + k) + 1];
            vxm_palette_store(0x1000, word);
            ASSERT_EQ(got, vxm_palette_argb[0x1000]) << std::hex << "word " << word;
            ASSERT_EQ(high << 8 | low, (int)word) << std::hex << "word " << word;
        }
        ASSERT_EQ(vxm_palette_argb[index - 1], 0xDEADBEEFu);
        ASSERT_EQ(vxm_palette_argb[index + 16], 0xDEADBEEFu);
    }
    // A hand-worked pair: 0x0444 (green 1, red 2, blue 4) and 0xFFFF (bit 15 unused).
    const uint8_t two[16] = {0x04, 0x44, 0xFF, 0xFF};
    vxm_palette_store_words(0x10, two, 8);
    EXPECT_EQ(vxm_palette_argb[0x10], 0x00100821u);
    EXPECT_EQ(vxm_palette_argb[0x11], 0x00FFFFFFu);
    EXPECT_EQ(vxm_palette_argb[0x12], 0u);
}

TEST(Palette, StoringAPairStoresTheLongsTwoWordsAndExpandsBoth) {
    // Hand-worked: 0x0444 is green 1, red 2, blue 4; 0x02A0 red 21 across both bytes.
    const struct {
        uint8_t bytes[4];
        uint32_t high, low;
    } cases[] = {
        {{0x04, 0x44, 0x02, 0xA0}, 0x00100821, 0x00AD0000},
        {{0x7F, 0xFF, 0x80, 0x00}, 0x00FFFFFF, 0x00000000},
        {{0x00, 0x1F, 0x7C, 0x00}, 0x000000FF, 0x0000FF00},
    };
    for (const auto& c : cases) {
        vxm_palette_argb[0x0FFF] = vxm_palette_argb[0x1002] = 0xDEADBEEF;
        vxm_palette_store_pair(0x1000, c.bytes);
        EXPECT_EQ(vxm_palette_argb[0x1000], c.high);
        EXPECT_EQ(vxm_palette_argb[0x1001], c.low);
        EXPECT_EQ(0, std::memcmp(vxm_palette_ram + 0x2000, c.bytes, 4));
        EXPECT_EQ(vxm_palette_argb[0x0FFF], 0xDEADBEEFu) << "the colour before is left alone";
        EXPECT_EQ(vxm_palette_argb[0x1002], 0xDEADBEEFu) << "the colour after is left alone";
    }
}
