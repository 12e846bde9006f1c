/*
 * Checks the pixel arithmetic behind the game picture without opening a window or renderer: each
 * test hands small hand-made arrays or numbers to a function and compares the results with values
 * worked out beforehand. The grading tests build a 256-entry table first and then look bytes up in
 * it, as fe_grade_pixels does with the table it is given. Colours are 32-bit words with alpha in
 * the top byte, then red, green and blue. The mesh tests share the Mesh buffers, and the last test
 * covers turning a source picture upright for a screenshot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fe_crt.h"
#include "fe_display_math.h"
#include "fe_settings.h"

namespace {

// Brightness multiplies and clamps: 1.5 x 200 is 300, stored as 255, and 0.5 x 255 is 127.5,
// rounded up to 128. Gamma raises in / 255 to the power 1 / gamma, so 2.2 lifts 64 to 136, while
// 0.5 squares it: (64 / 255)^2 x 255 is about 16. Black stays 0 when brightened and white stays
// 255 under gamma.
TEST(FeDisplayGrade, TableForBrightnessAndGamma) {
    struct Case {
        float bright, gamma;
        int in, out;
    } cases[] = {
        {1.5f, 1, 200, 255}, {1.5f, 1, 100, 150}, {1.5f, 1, 0, 0}, {0.5f, 1, 255, 128},
        {0.5f, 1, 128, 64},  {1, 2.2f, 64, 136},  {1, 2.2f, 128, 186}, {1, 2.2f, 200, 228},
        {1, 0.5f, 64, 16},   {1, 0.5f, 128, 64},  {1, 2, 255, 255},
    };
    for (const Case& c : cases) {
        uint8_t lut[256];
        fe_grade_lut(lut, c.bright, c.gamma);
        EXPECT_EQ(lut[c.in], c.out) << "bright " << c.bright << " gamma " << c.gamma << " in " << c.in;
    }
    uint8_t lut[256];
    fe_grade_lut(lut, 1, 1);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(lut[i], i) << "neutral grading changes nothing";
}

TEST(FeDisplayGrade, PixelsBecomeOpaqueAndMapped) {
    uint8_t lut[256];
    fe_grade_lut(lut, 0.5f, 1);
    // The source alphas 0x00 and 0x12 differ on purpose: neither may reach the output, which is
    // 0xFF in both pixels. The table halves each colour byte, so 0xFF becomes 0x80 and 0x80
    // becomes 0x40.
    const uint32_t src[2] = {0x00FF8000u, 0x12000080u};
    uint32_t dst[2];
    fe_grade_pixels(src, dst, 2, lut);
    EXPECT_EQ(dst[0], 0xFF804000u);
    EXPECT_EQ(dst[1], 0xFF000040u);
}

TEST(FeDisplayCopy, RowsPackedAndAlphaForced) {
    // Two rows of three pixels in rows of four (the fourth is padding).
    const uint32_t src[8] = {0x00010203, 0x00040506, 0x00070809, 0xDEADBEEF,
                             0x000A0B0C, 0x000D0E0F, 0x80101112, 0xDEADBEEF};
    FrameDesc f{};
    f.pixels = src;
    f.width = 3;
    f.height = 2;
    // The pitch is in bytes: four pixels of four bytes, although only three are visible. A copy
    // that stepped by width would pull 0xDEADBEEF into the second row.
    f.pitch = 16;
    uint32_t dst[6];
    fe_copy_frame(&f, dst);
    const uint32_t want[6] = {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C, 0xFF0D0E0F, 0xFF101112};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dst[i], want[i]) << i;
}

// The pattern repeats every four rows, so row 4 matches row 0 and row 7 matches row 3. The
// strength scales the alpha: 135 at full strength becomes 47 at 0.35 and 67 at 0.5, and 0 leaves
// no darkening.
TEST(FeCrtOverlays, ScanlinesDarkestAtTheEdgesOfEachFourRows) {
    struct Case {
        int row;
        float scan;
        int alpha;
    } cases[] = {{0, 1, 135}, {1, 1, 12}, {2, 1, 12}, {3, 1, 135}, {4, 1, 135}, {5, 1, 12},
                 {0, 0.35f, 47}, {1, 0.35f, 4}, {7, 0.35f, 47}, {0, 0, 0}, {3, 0.5f, 67}};
    for (const Case& c : cases) EXPECT_EQ(fe_crt_scan_alpha(c.row, c.scan), c.alpha) << c.row << " " << c.scan;
}

// Column modulo 3 picks the channel that stays at 0xFF. The other two fall with the strength, to
// 0x72 at 1 and about halfway, 0xB8, at 0.5; strength 0 gives plain white, which changes nothing
// when multiplied in.
TEST(FeCrtOverlays, MaskStripesRedGreenBlue) {
    struct Case {
        int column;
        float mask;
        uint32_t argb;
    } cases[] = {{0, 1, 0xFFFF7272}, {1, 1, 0xFF72FF72}, {2, 1, 0xFF7272FF}, {3, 1, 0xFFFF7272},
                 {0, 0.5f, 0xFFFFB8B8}, {4, 0.5f, 0xFFB8FFB8}, {2, 0, 0xFFFFFFFF}};
    for (const Case& c : cases) EXPECT_EQ(fe_crt_mask_pixel(c.column, c.mask), c.argb) << c.column << " " << c.mask;
}

TEST(FeCrtOverlays, VignetteDarkensTowardsTheCorners) {
    EXPECT_EQ(fe_crt_vignette_alpha(0, 0), 248);
    EXPECT_EQ(fe_crt_vignette_alpha(127, 127), 248);
    EXPECT_EQ(fe_crt_vignette_alpha(0, 127), 248);
    EXPECT_EQ(fe_crt_vignette_alpha(64, 64), 0);
    EXPECT_EQ(fe_crt_vignette_alpha(64, 0), 82);
    EXPECT_EQ(fe_crt_vignette_alpha(0, 64), 82);
}

TEST(FeCrtOverlays, ChainOnlyWithSomeStrength) {
    GameSettings s{};
    s.crt = 1;
    EXPECT_FALSE(fe_crt_wanted(&s)) << "crt on with every strength 0";
    // Pointers to members let one loop raise each strength by itself, so every one of the five
    // must be enough to want the chain.
    float GameSettings::*fields[] = {&GameSettings::scan, &GameSettings::mask, &GameSettings::vign,
                                     &GameSettings::phos, &GameSettings::curve};
    for (auto f : fields) {
        // A fresh copy per field keeps the strengths set in earlier rounds from hiding one that is
        // ignored.
        GameSettings t = s;
        t.*f = 0.1f;
        EXPECT_TRUE(fe_crt_wanted(&t));
        t.crt = 0;
        EXPECT_FALSE(fe_crt_wanted(&t));
    }
}

// fe_mesh_build gets bare pointers and no capacity, so both buffers are sized for the largest mesh
// it can write.
struct Mesh {
    std::vector<SDL_Vertex> v = std::vector<SDL_Vertex>(FE_MESH_MAX_VERTICES);
    std::vector<int> idx = std::vector<int>(FE_MESH_MAX_INDICES);
};

// Texture coordinates stay in the same vertex order while positions move round the rectangle
// clockwise: at 90 the texture's top-left corner lands at the top right, (300, 50). The rectangle
// is the final one on screen, so its sides are not swapped here.
TEST(FeDisplayMesh, FlatQuadTurnedByTheRotation) {
    const SDL_FRect rect = {100, 50, 200, 100};
    struct Case {
        int rotation;
        SDL_FPoint pos[4];  // where texture corners (0,0), (1,0), (0,1), (1,1) land
    } cases[] = {
        {0, {{100, 50}, {300, 50}, {100, 150}, {300, 150}}},
        {90, {{300, 50}, {300, 150}, {100, 50}, {100, 150}}},
        {180, {{300, 150}, {100, 150}, {300, 50}, {100, 50}}},
        {270, {{100, 150}, {100, 50}, {300, 150}, {300, 50}}},
    };
    for (const Case& c : cases) {
        Mesh m;
        ASSERT_EQ(fe_mesh_build(rect, c.rotation, 0, m.v.data(), m.idx.data()), 1);
        const SDL_FPoint tex[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(m.v[k].tex_coord.x, tex[k].x);
            EXPECT_FLOAT_EQ(m.v[k].tex_coord.y, tex[k].y);
            EXPECT_FLOAT_EQ(m.v[k].position.x, c.pos[k].x) << c.rotation << " vertex " << k;
            EXPECT_FLOAT_EQ(m.v[k].position.y, c.pos[k].y) << c.rotation << " vertex " << k;
            EXPECT_EQ(m.v[k].color.a, 255);
        }
        // Two triangles share the diagonal from vertex 0 to vertex 3, with vertices numbered row
        // by row.
        const int want[6] = {0, 1, 3, 0, 3, 2};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(m.idx[k], want[k]);
    }
}

TEST(FeDisplayMesh, CurvedGridPullsTheCornersIn) {
    const SDL_FRect rect = {100, 50, 200, 100};
    Mesh m;
    // The result is the number of cells per side: 24 cells need 25 x 25 = 625 vertices. Vertex 624
    // is therefore the last corner and 312 = 12 x 25 + 12 the centre.
    ASSERT_EQ(fe_mesh_build(rect, 0, 1, m.v.data(), m.idx.data()), 24);
    // k = 0.28: a corner at u = v = -1 moves to 0.5 - 0.5 / 1.56 of the way across.
    EXPECT_NEAR(m.v[0].position.x, 100 + 0.179487f * 200, 0.01);
    EXPECT_NEAR(m.v[0].position.y, 50 + 0.179487f * 100, 0.01);
    EXPECT_NEAR(m.v[624].position.x, 300 - 0.179487f * 200, 0.01);
    EXPECT_FLOAT_EQ(m.v[312].position.x, 200) << "the centre stays";
    EXPECT_FLOAT_EQ(m.v[312].position.y, 100);
    EXPECT_FLOAT_EQ(m.v[312].tex_coord.x, 0.5f);
    // The last cell starts at row 23, column 23: 23 x 25 + 23 = 598. Its lower neighbours are 25
    // further on, 623 and 624.
    const int last[6] = {598, 599, 624, 598, 624, 623};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(m.idx[FE_MESH_MAX_INDICES - 6 + k], last[k]);
    // A slight curve stays a single quad but is still warped.
    ASSERT_EQ(fe_mesh_build(rect, 0, 0.0005f, m.v.data(), m.idx.data()), 1);
    // The warp factor follows the curve: 0.28 x 0.0005 = 0.00014, which moves the corner by about
    // 0.028 units.
    EXPECT_NEAR(m.v[0].position.x, 100 + 0.00014f * 200, 0.002);
    EXPECT_GT(m.v[0].position.x, 100);
}

// The rotation is clockwise, so at 90 the left column read upwards, D then A, becomes the top row,
// and width and height change places.
TEST(FeScreenshot, PixelsTurnedUpright) {
    // Source 3 x 2:  A B C / D E F.
    const uint32_t A = 0x00102030, B = 0x00405060, C = 0x00708090, D = 0x00A0B0C0, E = 0x00D0E0F0,
                   F = 0x00010203;
    const uint32_t src[6] = {A, B, C, D, E, F};
    struct Case {
        int rotation, w, h;
        uint32_t rows[6];
    } cases[] = {
        {0, 3, 2, {A, B, C, D, E, F}},
        {90, 2, 3, {D, A, E, B, F, C}},
        {180, 3, 2, {F, E, D, C, B, A}},
        {270, 2, 3, {C, F, B, E, A, D}},
    };
    for (const Case& c : cases) {
        uint8_t rgba[24];
        int32_t w = 0, h = 0;
        fe_screenshot_pixels(src, 3, 2, c.rotation, rgba, &w, &h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        // The output is separate bytes in the order red, green, blue, alpha, unlike the packed
        // source words, and alpha is 255 although the source has 0 there.
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(rgba[k * 4 + 0], c.rows[k] >> 16 & 0xFF) << c.rotation << " pixel " << k;
            EXPECT_EQ(rgba[k * 4 + 1], c.rows[k] >> 8 & 0xFF) << c.rotation << " pixel " << k;
            EXPECT_EQ(rgba[k * 4 + 2], c.rows[k] & 0xFF) << c.rotation << " pixel " << k;
            EXPECT_EQ(rgba[k * 4 + 3], 255);
        }
    }
}

}  // namespace
