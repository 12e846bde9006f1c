/*
 * Checks how text is measured, placed, cached and drawn. Glyph atlases sit in one cache shared by
 * the whole process, so the measuring and cache tests start from NoRenderer, which empties it,
 * while the drawing tests use a RenderRig and read pixels back. Measuring and layout both begin by
 * finding the atlas for a font and size; what the cache returns when it is full or a size does not
 * fit therefore also decides the widths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fe_font.h"
#include "fe_render_rig.h"

namespace {

// Measuring needs only the baked glyphs, not a texture: no renderer at all.
struct NoRenderer {
    // The cache is emptied on the way in as well as on the way out: entries left by an earlier
    // test would upset the counts and could still hold textures.
    NoRenderer() {
        fe_font_set_renderer(nullptr);
        fe_font_free_all();
    }
    ~NoRenderer() { fe_font_free_all(); }
};

// Bytes 32 to 127 map to byte - 32, which gives the 96 glyphs 0 to 95: 'A' is 65 - 32 = 33. Any
// other byte takes the glyph of '?', 63 - 32 = 31. The byte has to be unsigned, or 128 and above
// would turn negative.
TEST(FeFontText, GlyphOfEveryKindOfByte) {
    struct Case {
        unsigned char byte;
        int glyph;
    } cases[] = {{' ', 0}, {'A', 33}, {'?', 31}, {'~', 94}, {127, 95},
                 {'\t', 31}, {0, 31}, {31, 31}, {128, 31}, {0xFF, 31}};
    for (const Case& c : cases) EXPECT_EQ(fe_glyph_index(c.byte), c.glyph) << int(c.byte);
}

// The x given is the left edge, middle or right edge of the text, so a width of 100 moves the
// start by 0, 50 or 100. The baseline lies 0.8 x size below the top: 100 + 0.8 x 24 = 119.2.
TEST(FeFontText, AlignmentAndBaseline) {
    EXPECT_FLOAT_EQ(fe_text_align_x(640, 100, FE_ALIGN_LEFT), 640);
    EXPECT_FLOAT_EQ(fe_text_align_x(640, 100, FE_ALIGN_CENTER), 590);
    EXPECT_FLOAT_EQ(fe_text_align_x(640, 100, FE_ALIGN_RIGHT), 540);
    EXPECT_NEAR(fe_text_baseline(100, 24), 119.2f, 1e-4);
}

TEST(FeFontText, WidthOfEmptyUnknownAndJoinedTexts) {
    NoRenderer none;
    for (int font : {0, 1}) {
        EXPECT_EQ(fe_text_width(font, 20, ""), 0) << font;
        const float q = fe_text_width(font, 20, "?");
        EXPECT_GT(q, 0) << font;
        EXPECT_EQ(fe_text_width(font, 20, "\t"), q);
        EXPECT_EQ(fe_text_width(font, 20, "\xff"), q);
        // The hex escape ends at z because z is no hex digit; a letter from a to f there would be
        // read as part of the number.
        EXPECT_EQ(fe_text_width(font, 20, "a\x80z"), fe_text_width(font, 20, "a?z"));
        // Widths simply add up, so there is no kerning between neighbouring glyphs.
        EXPECT_FLOAT_EQ(fe_text_width(font, 20, "AB"),
                        fe_text_width(font, 20, "A") + fe_text_width(font, 20, "B"));
    }
    // The pixel font is monospaced: every glyph advances by the same amount.
    EXPECT_FLOAT_EQ(fe_text_width(1, 16, "iiii"), fe_text_width(1, 16, "WWWW"));
    EXPECT_NE(fe_text_width(0, 16, "iiii"), fe_text_width(0, 16, "WWWW"));
}

TEST(FeFontText, CentredAndRightAlignedTextsLieAroundX) {
    NoRenderer none;
    // Size 40 puts the baseline at 100 + 0.8 x 40 = 132, the bottom edge expected of the capitals
    // below.
    const FontAtlas* a = fe_font_atlas(0, 40);
    const char* text = "HOLVANE";
    GlyphQuad q[16];
    int n = fe_text_layout(a, 640, 100, FE_ALIGN_CENTER, text, q, 16);
    ASSERT_EQ(n, 7);
    // The ink of a centred text is centred on x within the glyphs' side bearings.
    EXPECT_NEAR((q[0].dst.x + q[n - 1].dst.x + q[n - 1].dst.w) / 2, 640, 3);
    // The ink may end a little before x because the last glyph's advance includes its side
    // bearing, hence the range 634 to 641.
    n = fe_text_layout(a, 640, 100, FE_ALIGN_RIGHT, text, q, 16);
    EXPECT_LE(q[n - 1].dst.x + q[n - 1].dst.w, 641);
    EXPECT_GT(q[n - 1].dst.x + q[n - 1].dst.w, 634);
    n = fe_text_layout(a, 640, 100, FE_ALIGN_LEFT, text, q, 16);
    EXPECT_GE(q[0].dst.x, 639);
    EXPECT_LT(q[0].dst.x, 646);
    // Capitals stand on the baseline, 0.8 x size below the top.
    EXPECT_NEAR(q[0].dst.y + q[0].dst.h, 132, 1);
    // Spaces give no quad but still advance.
    EXPECT_EQ(fe_text_layout(a, 0, 0, FE_ALIGN_LEFT, "H H", q, 16), 2);
    // Both quads are the same letter, so their side bearings cancel out and the distance is just
    // the advance of "H" and the space.
    EXPECT_NEAR(q[1].dst.x - q[0].dst.x, fe_text_width(0, 40, "H "), 1);
}

TEST(FeFontCache, FindsBakesAndSelectsFontZeroForOtherNumbers) {
    NoRenderer none;
    const FontAtlas* a = fe_font_atlas(0, 20);
    EXPECT_EQ(fe_font_cache_count(), 1);
    EXPECT_EQ(a->font, 0);
    EXPECT_EQ(a->size, 20);
    EXPECT_EQ(a->atlas_w, 256) << "96 glyphs at 20 pixels fit the smallest side";
    EXPECT_EQ(a->atlas_w, a->atlas_h);
    EXPECT_EQ(a->px, 20.0f);
    // Pointers are compared, not contents: a repeated request must return the same entry. Fonts 7
    // and -1 are turned into font 0 before the lookup, so they share its entry and the count stays
    // at 1.
    EXPECT_EQ(fe_font_atlas(0, 20), a);
    EXPECT_EQ(fe_font_atlas(7, 20), a);
    EXPECT_EQ(fe_font_atlas(-1, 20), a);
    const FontAtlas* pixel = fe_font_atlas(1, 20);
    EXPECT_NE(pixel, a);
    EXPECT_EQ(pixel->font, 1);
    EXPECT_EQ(fe_font_cache_count(), 2);
    EXPECT_GT(fe_font_atlas(0, 90)->atlas_w, 256) << "large sizes take a larger atlas";
}

TEST(FeFontCache, ThirtyThirdSizeUsesEntryZero) {
    NoRenderer none;
    const FontAtlas* first = fe_font_atlas(0, 10);
    std::vector<const FontAtlas*> entries = {first};
    // Sizes 11 to 41 make 31 more entries, 32 with the first one, which fills the cache. Size 41
    // ends up at index 31.
    for (int size = 11; size < 11 + 31; ++size) entries.push_back(fe_font_atlas(1, size));
    ASSERT_EQ(fe_font_cache_count(), 32);
    // With no free entry the request falls back to entry 0 without baking over it: the size stays
    // 10, and text asked for at 60 is measured at 10. Pointers handed out earlier keep their
    // contents.
    const FontAtlas* extra = fe_font_atlas(0, 60);
    EXPECT_EQ(extra, first);
    EXPECT_EQ(extra->size, 10);
    EXPECT_EQ(fe_font_cache_count(), 32);
    EXPECT_EQ(fe_text_width(0, 60, "Hi"), fe_text_width(0, 10, "Hi"));
    EXPECT_EQ(fe_font_atlas(1, 41), entries[31]) << "cached entries are still found";
}

TEST(FeFontCache, SizeTooLargeForTheAtlasIsNotKept) {
    NoRenderer none;
    // The result is a pointer to the slot even when baking fails, but the count does not go up, so
    // the slot is not found later and is used again.
    const FontAtlas* huge = fe_font_atlas(0, 400);
    EXPECT_EQ(fe_font_cache_count(), 0);
    EXPECT_EQ(huge->texture, nullptr);
    EXPECT_EQ(fe_text_width(0, 400, "Hello"), 0) << "an empty cache measures nothing";
    const FontAtlas* normal = fe_font_atlas(0, 20);
    EXPECT_EQ(normal, huge) << "the next font goes into the slot the failed one left";
    EXPECT_EQ(fe_font_cache_count(), 1);
    // Now that entry 0 exists, the oversized request gets that one, and its text is measured at
    // size 20.
    EXPECT_EQ(fe_font_atlas(0, 400), normal);
    EXPECT_EQ(fe_text_width(0, 400, "Hello"), fe_text_width(0, 20, "Hello"));
    EXPECT_EQ(fe_font_cache_count(), 1);
}

// Pixels of a text drawn alone on black.
std::vector<uint32_t> drawn(RenderRig& rig, int font, int size, Color c, const char* text) {
    rig.clear(0xFF000000u);
    fe_text_draw(font, size, c, 20, 20, FE_ALIGN_LEFT, text);
    std::vector<uint32_t> px;
    // Pixels are collected row by row, so two results are equal only when every pixel matches in
    // place.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x) px.push_back(rig.pixel(x, y));
    return px;
}

int lit(const std::vector<uint32_t>& px) {
    int n = 0;
    // Alpha is masked out because the black background is opaque and would otherwise count as lit.
    for (uint32_t p : px) n += (p & 0xFFFFFF) != 0;
    return n;
}

TEST(FeFontDraw, UnknownBytesDrawAsQuestionMarks) {
    RenderRig rig(320, 120);
    ASSERT_TRUE(rig.ok());
    const Color white = fe_rgba(255, 255, 255, 255);
    for (int font : {0, 1}) {
        std::vector<uint32_t> marks = drawn(rig, font, 24, white, "??");
        // Without this, two empty pictures would pass the comparison below.
        EXPECT_GT(lit(marks), 20) << font;
        EXPECT_EQ(drawn(rig, font, 24, white, "\t\xff"), marks) << font;
        EXPECT_EQ(lit(drawn(rig, font, 24, white, "")), 0) << font;
    }
    EXPECT_NE(fe_font_atlas(0, 24)->texture, nullptr);
}

TEST(FeFontDraw, ColourAndAlphaModulateTheGlyphs) {
    RenderRig rig(320, 120);
    ASSERT_TRUE(rig.ok());
    std::vector<uint32_t> red = drawn(rig, 0, 40, fe_rgba(255, 0, 0, 255), "HI");
    int full = 0;
    for (uint32_t p : red) {
        EXPECT_EQ(p & 0xFFFF, 0u) << "no green or blue in red text";
        full += fe_test_red(p) == 255;
    }
    EXPECT_GT(full, 20) << "the stems are fully covered";
    EXPECT_EQ(lit(drawn(rig, 0, 40, fe_rgba(255, 255, 255, 0), "HI")), 0) << "alpha 0 draws nothing";
    // Full coverage at alpha 128 gives 128 over black; 129 leaves room for one step of rounding.
    for (uint32_t p : drawn(rig, 0, 40, fe_rgba(255, 255, 255, 128), "HI"))
        EXPECT_LE(fe_test_red(p), 129) << "half alpha reaches at most half brightness";
}

TEST(FeFontDraw, CentredTextInkIsCentred) {
    RenderRig rig(1280, 120);
    ASSERT_TRUE(rig.ok());
    fe_text_draw(0, 30, fe_rgba(255, 255, 255, 255), 640, 20, FE_ALIGN_CENTER, "MENU");
    // The limits start outside the picture, so if nothing is drawn hi stays below lo and the check
    // after the loop stops the test.
    int lo = 1280, hi = -1;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 1280; ++x)
            if (rig.pixel(x, y) & 0xFFFFFF) lo = std::min(lo, x), hi = std::max(hi, x);
    ASSERT_GE(hi, lo);
    EXPECT_NEAR((lo + hi) / 2.0, 640, 3);
}

}  // namespace
