#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "fe_crt.h"
#include "fe_display.h"
#include "fe_draw.h"
#include "fe_render_rig.h"
#include "fe_settings.h"
#include "fe_theme.h"
#include "support/test_tmpdir.h"

namespace {

// A frame of one colour as the adapter delivers it: 0x00RRGGBB, alpha 0.
struct SolidFrame {
    std::vector<uint32_t> px;
    FrameDesc desc{};
    SolidFrame(int w, int h, uint32_t rgb, int rotation = 0) : px(static_cast<size_t>(w) * h, rgb) {
        desc.pixels = px.data();
        desc.width = w;
        desc.height = h;
        desc.pitch = w * 4;
        desc.rotation = rotation;
        desc.fps = 60;
    }
};

// The pipeline on a 1280 x 720 software renderer, with default settings.
struct DisplayRig {
    RenderRig rig;
    DisplayState* st;
    GameSettings s;
    Theme theme = FE_BUILTIN_THEMES[0];
    explicit DisplayRig(int w = 1280, int h = 720) : rig(w, h) {
        st = fe_display_create(nullptr, rig.renderer);
        fe_settings_defaults(&s, nullptr);
        fe_display_logical_size(st, nullptr, nullptr);
    }
    ~DisplayRig() { fe_display_destroy(st); }
    void draw(const SolidFrame& f, float dim = 0) {
        fe_draw_game(st, &f.desc, &s, nullptr, 0, &theme, dim);
    }
    uint32_t centre() { return rig.pixel(640, 360) & 0xFFFFFF; }
};

// Counts texture creations by access kind and fails the chosen ones.
struct TextureFailures {
    static inline int fail_access = -1;   // this access kind fails
    static inline int fail_wider = 1 << 30;  // other than targets, textures wider than this fail
    static inline int calls[3] = {0, 0, 0};
    static SDL_Texture* make(SDL_Renderer* r, Uint32 format, int access, int w, int h) {
        calls[access]++;
        if (access == fail_access) return nullptr;
        if (access != SDL_TEXTUREACCESS_TARGET && w > fail_wider) return nullptr;
        return SDL_CreateTexture(r, format, access, w, h);
    }
    TextureFailures(int access, int wider = 1 << 30) {
        fail_access = access;
        fail_wider = wider;
        calls[0] = calls[1] = calls[2] = 0;
        fe_display_create_texture = make;
    }
    ~TextureFailures() { fe_display_create_texture = SDL_CreateTexture; }
};

TEST(FeDisplayDraw, LogicalSizeFollowsTheOutput) {
    struct Case {
        int w, h, logical_h;
    } cases[] = {{1280, 720, 720}, {1280, 800, 800}, {1650, 1000, 720}};
    for (const Case& c : cases) {
        DisplayRig d(c.w, c.h);
        int32_t w = 0, h = 0;
        EXPECT_EQ(fe_display_logical_size(d.st, &w, &h), c.logical_h);
        EXPECT_EQ(w, 1280);
        EXPECT_EQ(h, c.logical_h);
        EXPECT_EQ(d.st->output_w, c.w);
        EXPECT_EQ(d.st->output_h, c.h);
        int rw = 0, rh = 0;
        SDL_RenderGetLogicalSize(d.rig.renderer, &rw, &rh);
        EXPECT_EQ(rw, 1280);
        EXPECT_EQ(rh, c.logical_h);
    }
}

TEST(FeDisplayDraw, FramesWithZeroAlphaAreVisible) {
    DisplayRig d;
    SolidFrame f(320, 240, 0x00FF8040);
    d.draw(f);
    EXPECT_EQ(d.centre(), 0xFF8040u);
    float x, y, w, h;
    fe_display_game_rect(d.st, &x, &y, &w, &h);
    EXPECT_FLOAT_EQ(x, 160);
    EXPECT_FLOAT_EQ(w, 960);
    EXPECT_EQ(d.rig.pixel(161, 360) & 0xFFFFFF, 0xFF8040u);
    EXPECT_EQ(d.rig.pixel(158, 360) & 0xFFFFFF, 0u) << "the opaque black inner border";
    EXPECT_EQ(d.st->frame_copy[0], 0xFFFF8040u) << "the copy is opaque";
}

TEST(FeDisplayDraw, TheFrameAroundAPlainCopyIsTheFrameDrawnWhole) {
    // A plain copy replaces its whole rectangle, so the frame is drawn only around it;
    // under a curved picture, whose corners it shows, the frame is drawn whole. Outside
    // the picture both screens agree pixel for pixel, at both logical scales.
    struct Case {
        int w, h, border;
    } cases[] = {{1280, 720, 1}, {1280, 800, 0}, {1650, 1000, 1}, {1920, 1200, 1}, {1920, 1080, 0},
                 {1440, 900, 1}, {2560, 1600, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        SCOPED_TRACE(c.border);
        std::vector<uint32_t> screens[2];
        SDL_FRect rect{};
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        for (int curved = 0; curved < 2; ++curved) {
            DisplayRig d(c.w, c.h);
            d.s.border = c.border;
            d.s.crt = curved;
            d.s.scan = 0;
            d.s.curve = curved ? 0.0005f : 0;
            d.rig.clear(0xFF808080u);
            d.draw(SolidFrame(320, 240, 0x00FF8040));
            fe_display_game_rect(d.st, &rect.x, &rect.y, &rect.w, &rect.h);
            // The output pixels of the picture's rectangle, one pixel wider each way.
            float sx = 1, sy = 1;
            SDL_Rect view;
            SDL_RenderGetScale(d.rig.renderer, &sx, &sy);
            SDL_RenderGetViewport(d.rig.renderer, &view);
            x0 = static_cast<int>((view.x + rect.x) * sx) - 1, y0 = static_cast<int>((view.y + rect.y) * sy) - 1;
            x1 = static_cast<int>((view.x + rect.x + rect.w) * sx) + 1;
            y1 = static_cast<int>((view.y + rect.y + rect.h) * sy) + 1;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) screens[curved].push_back(d.rig.pixel(x, y));
            if (!curved && c.w == 1280) {
                // With the frame, black at alpha 150 over the grey outside and the opaque
                // black inside; the picture; nothing is left clipped afterwards.
                const int left = static_cast<int>(rect.x);
                EXPECT_NEAR(fe_test_red(d.rig.pixel(left - 8, 360)), c.border ? 128 * 105 / 255 : 128, 1);
                EXPECT_EQ(d.rig.pixel(left - 2, 360) & 0xFFFFFF, c.border ? 0u : 0x808080u);
                EXPECT_EQ(d.rig.pixel(static_cast<int>(rect.x) + 2, 360) & 0xFFFFFF, 0xFF8040u);
                fe_fill_rect(d.rig.renderer, 0, 0, 1280, static_cast<float>(c.h), fe_rgba(0, 0, 255, 255));
                SDL_RenderFlush(d.rig.renderer);
                EXPECT_EQ(d.rig.pixel(640, 360) & 0xFFFFFF, 0x0000FFu);
            }
        }
        size_t differ = 0, compared = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                if (x >= x0 && x <= x1 && y >= y0 && y <= y1) continue;
                const size_t i = static_cast<size_t>(y) * c.w + x;
                differ += screens[0][i] != screens[1][i];
                ++compared;
            }
        EXPECT_EQ(differ, 0u);
        EXPECT_GT(compared, static_cast<size_t>(c.w) * c.h / 8);
    }
}

TEST(FeDisplayDraw, CrtOnWithoutStrengthsMakesNoTargets) {
    DisplayRig d;
    d.s.crt = 1;
    d.s.scan = 0;
    d.draw(SolidFrame(320, 240, 0x00FF8040));
    EXPECT_EQ(d.centre(), 0xFF8040u);
    EXPECT_EQ(d.st->crt_tex, nullptr);
    EXPECT_EQ(d.st->scan_tex, nullptr);
}

TEST(FeDisplayDraw, DimAndGrading) {
    DisplayRig d;
    SolidFrame f(320, 240, 0x00FFFFFF);
    d.draw(f, 0.62f);  // black at alpha 158 over white
    EXPECT_NEAR(fe_test_red(d.centre()), 97, 2);
    d.s.bright = 0.5f;
    d.draw(SolidFrame(320, 240, 0x00FF4000));
    EXPECT_EQ(d.centre(), 0x802000u);
    EXPECT_EQ(d.st->frame_copy[0], 0xFFFF4000u) << "the copy stays ungraded";
    EXPECT_TRUE(d.st->lut_valid);
    EXPECT_EQ(d.st->lut_bright, 0.5f);
}

TEST(FeDisplayDraw, PhosphorKeepsHalfOfThePreviousPicture) {
    DisplayRig d;
    d.s.crt = 1;
    d.s.scan = 0;
    d.s.phos = 0.5f;
    SolidFrame f(320, 240, 0x00FFFFFF);
    // Alpha 127 of the new picture over the history: 127 after one frame over black,
    // 127 + 128/255 x 127 after two.
    d.draw(f);
    EXPECT_NEAR(fe_test_red(d.centre()), 127, 3);
    d.draw(f);
    const uint32_t p = d.centre();
    EXPECT_NEAR(fe_test_red(p), 191, 4);
    EXPECT_NEAR(fe_test_green(p), 191, 4);
    EXPECT_NEAR(fe_test_blue(p), 191, 4);
    int tw = 0, th = 0;
    ASSERT_NE(d.st->phos_hist, nullptr);
    SDL_QueryTexture(d.st->phos_hist, nullptr, nullptr, &tw, &th);
    EXPECT_EQ(tw, 1280);
    EXPECT_EQ(th, 960);
}

double average_red(RenderRig& rig, int x0, int y0, int w, int h) {
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) sum += fe_test_red(rig.pixel(x, y));
    return sum / (w * h);
}

TEST(FeDisplayDraw, ScanlinesAndMaskDarkenOnAverage) {
    // With the renderer's targets and worked out on the CPU.
    for (int on_cpu : {0, 1}) {
        DisplayRig d;
        d.st->crt_on_cpu = on_cpu;
        d.s.crt = 1;
        // An 80 x 60 frame: the 320 x 240 effect target is shown 3 times enlarged, so
        // every overlay row and column is seen whole.
        SolidFrame f(80, 60, 0x00FFFFFF);
        // Scanline alphas 135, 12, 12, 135: on average 73.5 of 255 taken away.
        d.s.scan = 1;
        d.draw(f);
        EXPECT_NEAR(average_red(d.rig, 600, 312, 45, 48), 255 * (1 - 73.5 / 255), 3) << on_cpu;
        EXPECT_EQ(on_cpu ? d.st->crt_tables->scan_built : d.st->scan_built, 1.0f);
        // Red at 255, 114, 114 across each three mask columns.
        d.s.scan = 0;
        d.s.mask = 1;
        d.draw(f);
        EXPECT_NEAR(average_red(d.rig, 600, 312, 45, 48), (255 + 114 + 114) / 3.0, 3) << on_cpu;
        EXPECT_EQ(d.st->scan_tex, nullptr);
        if (on_cpu)
            EXPECT_EQ(d.st->crt_tables->mask_built, 1.0f);
        else
            ASSERT_NE(d.st->mask_tex, nullptr);
        d.s.mask = 0;
        d.s.vign = 1;
        d.draw(f);
        EXPECT_GT(fe_test_red(d.centre()), 250) << "the vignette leaves the centre";
        EXPECT_LT(fe_test_red(d.rig.pixel(162, 2)), 40) << "and darkens the corners";
    }
}

TEST(FeDisplayDraw, WithoutRenderTargetsThePictureIsDrawnPlain) {
    DisplayRig d;
    TextureFailures fail(SDL_TEXTUREACCESS_TARGET);
    d.s.crt = 1;
    d.s.phos = 0.5f;
    SolidFrame f(320, 240, 0x00FF8040);
    d.draw(f);
    EXPECT_EQ(d.centre(), 0xFF8040u) << "no black screen from the missing phosphor targets";
    EXPECT_TRUE(d.st->crt_failed);
    EXPECT_EQ(d.st->crt_tex, nullptr);
    const int tries = TextureFailures::calls[SDL_TEXTUREACCESS_TARGET];
    EXPECT_GE(tries, 1);
    d.draw(f);
    EXPECT_EQ(TextureFailures::calls[SDL_TEXTUREACCESS_TARGET], tries) << "not retried every frame";
    fe_display_drop_crt(d.st);
    d.draw(f);
    EXPECT_GT(TextureFailures::calls[SDL_TEXTUREACCESS_TARGET], tries) << "retried after a drop";
}

TEST(FeDisplayDraw, WithoutOverlaysThePictureIsDrawnPlain) {
    // The 1280 x 960 overlays (with targets) or the effect texture (on the CPU) cannot be made.
    for (int on_cpu : {0, 1}) {
        DisplayRig d;
        d.st->crt_on_cpu = on_cpu;
        TextureFailures fail(-1, 1000);
        d.s.crt = 1;
        d.s.scan = 1;
        d.draw(SolidFrame(320, 240, 0x00FF8040));
        EXPECT_EQ(d.centre(), 0xFF8040u) << on_cpu;
        EXPECT_TRUE(d.st->crt_failed);
        EXPECT_EQ(d.st->crt_tex, nullptr) << "the targets made before are released";
    }
}

TEST(FeDisplayDraw, FrameTextureThatCannotBeMade) {
    DisplayRig d;
    TextureFailures fail(SDL_TEXTUREACCESS_STREAMING);
    SolidFrame f(320, 240, 0x00FF8040, 270);
    d.draw(f);
    EXPECT_EQ(d.centre(), 0u) << "only the frame around the picture";
    EXPECT_EQ(d.st->copy_w, 320) << "the copy is still kept";
    d.draw(f);
    EXPECT_EQ(TextureFailures::calls[SDL_TEXTUREACCESS_STREAMING], 1) << "the same size is not retried";
    d.draw(SolidFrame(160, 120, 0x00FF8040));
    EXPECT_EQ(TextureFailures::calls[SDL_TEXTUREACCESS_STREAMING], 2) << "a new size is";
    const std::string path = vxm_test_tmpdir("display-notex") + "/shot.png";
    EXPECT_NE(fe_screenshot_save(d.st, path.c_str()), 0);
}

TEST(FeDisplayDraw, FrameSizeChangeRemakesTextureBuffersAndTargets) {
    DisplayRig d;
    d.s.crt = 1;
    d.s.scan = 0;
    d.s.phos = 0.3f;
    d.draw(SolidFrame(320, 240, 0x00FFFFFF));
    d.draw(SolidFrame(256, 224, 0x00FF0000));
    EXPECT_EQ(d.st->tex_w, 256);
    EXPECT_EQ(d.st->tex_h, 224);
    EXPECT_EQ(d.st->copy_w, 256);
    EXPECT_EQ(d.st->copy_h, 224);
    int tw = 0, th = 0;
    SDL_QueryTexture(d.st->game_tex, nullptr, nullptr, &tw, &th);
    EXPECT_EQ(tw, 256);
    EXPECT_EQ(th, 224);
    ASSERT_NE(d.st->crt_tex, nullptr);
    SDL_QueryTexture(d.st->crt_tex, nullptr, nullptr, &tw, &th);
    EXPECT_EQ(tw, 1024);
    EXPECT_EQ(th, 896);
    // The history restarted black: 0.7 of the new red, none of the old white.
    const uint32_t p = d.centre();
    EXPECT_NEAR(fe_test_red(p), 178, 4);
    EXPECT_EQ(fe_test_green(p), 0);
}

TEST(FeDisplayDraw, FrameWithoutPixelsKeepsTheLastCopy) {
    DisplayRig d;
    d.draw(SolidFrame(320, 240, 0x00FF8040));
    d.rig.clear(0xFF000000u);
    FrameDesc none{};
    none.width = 320;
    none.height = 240;
    fe_draw_game(d.st, &none, &d.s, nullptr, 0, &d.theme, 0);
    EXPECT_EQ(d.rig.count_not(0, 0, 1280, 720, 0), 0) << "nothing drawn";
    EXPECT_EQ(d.st->copy_w, 320);
    EXPECT_EQ(d.st->frame_copy[0], 0xFFFF8040u);
}

TEST(FeScreenshotFile, TurnedFrameIsAnUprightPng) {
    DisplayRig d;
    const std::string dir = vxm_test_tmpdir("screenshot");
    const std::string path = dir + "/shot.png";
    EXPECT_EQ(fe_screenshot_save(d.st, path.c_str()), 0) << "no frame yet";
    // Each pixel tells its own row i and column j.
    SolidFrame f(320, 240, 0, 270);
    for (int i = 0; i < 240; ++i)
        for (int j = 0; j < 320; ++j) f.px[i * 320 + j] = (j & 0xFF) << 16 | i << 8 | j >> 8;
    d.s.bright = 1.5f;  // the screenshot is of the frame as delivered
    d.draw(f);
    ASSERT_NE(fe_screenshot_save(d.st, path.c_str()), 0);
    int w = 0, h = 0, n = 0;
    unsigned char* png = stbi_load(path.c_str(), &w, &h, &n, 0);
    ASSERT_NE(png, nullptr) << stbi_failure_reason();
    EXPECT_EQ(w, 240);
    EXPECT_EQ(h, 320);
    EXPECT_EQ(n, 4);
    int wrong = 0;
    for (int i = 0; i < 240; ++i)
        for (int j = 0; j < 320; ++j) {
            const unsigned char* p = png + ((319 - j) * 240 + i) * 4;  // output (i, w - 1 - j)
            wrong += p[0] != (j & 0xFF) || p[1] != i || p[2] != (j >> 8) || p[3] != 255;
        }
    EXPECT_EQ(wrong, 0);
    stbi_image_free(png);
}

// A theme whose background is one grey and whose accents and texts are invisible, so
// only the shading and the pattern under test show.
Theme grey_theme(int pattern, Color accent) {
    Theme t = FE_BUILTIN_THEMES[0];
    t.bg0 = t.bg1 = fe_rgba(100, 100, 100, 255);
    t.accent = accent;
    t.text = fe_rgba(255, 255, 255, 0);
    t.pattern = pattern;
    t.scan_speed = 0.5f;
    return t;
}

TEST(FeDisplayBackground, GradientShadedAtTopAndBottom) {
    DisplayRig d;
    const Theme t = grey_theme(2, fe_rgba(255, 255, 255, 0));
    fe_draw_background(d.st, &t, &d.s, 0);
    EXPECT_EQ(d.centre(), 0x646464u);
    EXPECT_NEAR(fe_test_red(d.rig.pixel(640, 0)), 100 * 145 / 255.0, 2) << "black at 110 at the top";
    EXPECT_NEAR(fe_test_red(d.rig.pixel(640, 719)), 100 * 125 / 255.0, 3) << "black at 130 at the bottom";
}

TEST(FeDisplayBackground, BandsMoveWithTime) {
    DisplayRig d;
    const Theme t = grey_theme(2, fe_rgba(255, 255, 255, 255));  // bands: white at alpha 25
    const double band = 100 + 155 * 25 / 255.0;
    fe_draw_background(d.st, &t, nullptr, 0);  // bands at 0..40, 90..130, ...
    EXPECT_NEAR(fe_test_red(d.rig.pixel(20, 360)), band, 2);
    EXPECT_EQ(fe_test_red(d.rig.pixel(60, 360)), 100);
    EXPECT_NEAR(fe_test_red(d.rig.pixel(110, 360)), band, 2);
    fe_draw_background(d.st, &t, nullptr, 1);  // 0.5 x 1 x 40 = 20 further right
    EXPECT_EQ(fe_test_red(d.rig.pixel(10, 360)), 100);
    EXPECT_NEAR(fe_test_red(d.rig.pixel(50, 360)), band, 2);
}

TEST(FeDisplayBackground, DotsFromTheFixedSeedDrift) {
    DisplayRig d;
    Theme t = grey_theme(1, fe_rgba(255, 255, 255, 0));
    t.text = fe_rgba(255, 255, 255, 255);
    // The second dot of seed 1234: x 1211.18, y 289.97 moving 50 units a second.
    fe_draw_background(d.st, &t, nullptr, 0);
    EXPECT_GT(fe_test_red(d.rig.pixel(1212, 290)), 120);
    EXPECT_EQ(fe_test_red(d.rig.pixel(1212, 340)), 100);
    fe_draw_background(d.st, &t, nullptr, 1);
    EXPECT_EQ(fe_test_red(d.rig.pixel(1212, 290)), 100);
    EXPECT_GT(fe_test_red(d.rig.pixel(1212, 340)), 120);
}

TEST(FeDisplayBackground, WallpaperLoadedOncePerPath) {
    DisplayRig d;
    const std::string dir = vxm_test_tmpdir("wallpaper");
    const std::string good = dir + "/red.png", bad = dir + "/missing.png";
    const unsigned char red[2 * 2 * 4] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    ASSERT_NE(stbi_write_png(good.c_str(), 2, 2, 4, red, 8), 0);
    const Theme t = grey_theme(2, fe_rgba(255, 255, 255, 0));
    d.s.wall = 1;
    std::snprintf(d.s.wall_path, sizeof d.s.wall_path, "%s", bad.c_str());

    testing::internal::CaptureStderr();
    fe_draw_background(d.st, &t, &d.s, 0);
    fe_draw_background(d.st, &t, &d.s, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "wallpaper: cannot load " + bad + "\n")
        << "one message, not one a frame";
    EXPECT_EQ(d.centre(), 0x646464u) << "the theme background instead";

    std::snprintf(d.s.wall_path, sizeof d.s.wall_path, "%s", good.c_str());
    fe_draw_background(d.st, &t, &d.s, 0);
    EXPECT_EQ(d.st->wall_w, 2);
    EXPECT_NEAR(fe_test_red(d.centre()), 255 * 135 / 255.0, 2) << "red under black at alpha 120";
    EXPECT_EQ(fe_test_green(d.centre()), 0);

    std::snprintf(d.s.wall_path, sizeof d.s.wall_path, "%s", bad.c_str());
    testing::internal::CaptureStderr();
    fe_draw_background(d.st, &t, &d.s, 0);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "") << "another path and back: tried again";
    EXPECT_EQ(d.st->wall_tex, nullptr);

    d.s.wall = 0;
    std::snprintf(d.s.wall_path, sizeof d.s.wall_path, "%s", good.c_str());
    fe_draw_background(d.st, &t, &d.s, 0);
    EXPECT_EQ(d.centre(), 0x646464u) << "wallpaper off";
}

// A long thin image covers the screen as any other does, scaled by 80: only its nine
// rows around the middle show. Drawn whole it would be 1280 x 4.8 million pixels,
// which a software renderer cannot allocate, and the theme would show instead.
TEST(FeDisplayBackground, LongThinWallpaperShowsItsMiddleRows) {
    DisplayRig d;
    const std::string path = vxm_test_tmpdir("wallpaper-thin") + "/thin.png";
    constexpr int W = 16, H = 60000;
    std::vector<unsigned char> px(static_cast<size_t>(W) * H * 4, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            unsigned char* p = &px[(static_cast<size_t>(y) * W + x) * 4];
            p[y < H / 2 ? 0 : 1] = 255;  // red above the middle row, green from it on
            p[3] = 255;
        }
    ASSERT_NE(stbi_write_png(path.c_str(), W, H, 4, px.data(), W * 4), 0);
    const Theme t = grey_theme(2, fe_rgba(255, 255, 255, 0));
    d.s.wall = 1;
    std::snprintf(d.s.wall_path, sizeof d.s.wall_path, "%s", path.c_str());
    fe_draw_background(d.st, &t, &d.s, 0);
    ASSERT_EQ(d.st->wall_h, H);
    // Row 30000 starts at (720 - 60000 x 80) / 2 + 30000 x 80 = 360; the rows next to
    // it are blended into it by the linear filtering.
    for (int y : {0, 250}) {
        EXPECT_NEAR(fe_test_red(d.rig.pixel(640, y)), 255 * 135 / 255.0, 2) << y;
        EXPECT_EQ(fe_test_green(d.rig.pixel(640, y)), 0) << y;
    }
    for (int y : {470, 719}) {
        EXPECT_EQ(fe_test_red(d.rig.pixel(640, y)), 0) << y;
        EXPECT_NEAR(fe_test_green(d.rig.pixel(640, y)), 255 * 135 / 255.0, 2) << y;
    }
}

}  // namespace

namespace {

// A 4 x 3 frame whose every pixel has its own colour: red = 40 x column + 1, green =
// 40 x row + 1.
struct CellFrame : SolidFrame {
    explicit CellFrame(int rotation) : SolidFrame(4, 3, 0, rotation) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) px[r * 4 + c] = (40u * c + 1) << 16 | (40u * r + 1) << 8;
        desc.aspect = 0;
    }
};

// The colour at the centre of cell (x, y) of the picture as drawn, turned cells_w x cells_h.
uint32_t cell(DisplayRig& d, int cells_w, int cells_h, int x, int y) {
    float rx, ry, rw, rh;
    fe_display_game_rect(d.st, &rx, &ry, &rw, &rh);
    return d.rig.pixel(static_cast<int>(rx + (x + 0.5f) * rw / cells_w),
                       static_cast<int>(ry + (y + 0.5f) * rh / cells_h)) & 0xFFFFFF;
}
uint32_t source(int col, int row) { return (40u * col + 1) << 16 | (40u * row + 1) << 8; }

}  // namespace

TEST(FeDisplayDraw, TurnedPicturesShowEachPixelWhereTheTurnPutsIt) {
    // Worked out from the turns: 270 shows the source's right column as the top row,
    // read downwards from the source's top; 90 its left column as the top row, read
    // from the bottom; 180 everything reversed.
    struct Case {
        int rotation;
        float curve;  // with curvature the renderer turns the mesh, else the CPU turns the pixels
    } cases[] = {{270, 0}, {90, 0}, {180, 0}, {0, 0}, {270, 0.0005f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        SCOPED_TRACE(c.curve);
        DisplayRig d;
        d.s.crt = c.curve > 0;
        d.s.scan = 0;
        d.s.curve = c.curve;
        CellFrame f(c.rotation);
        d.draw(f);
        const bool quarter = c.rotation == 90 || c.rotation == 270;
        const int cw = quarter ? 3 : 4, ch = quarter ? 4 : 3;
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                int col = x, row = y;
                if (c.rotation == 270) col = 3 - y, row = x;
                if (c.rotation == 90) col = y, row = 2 - x;
                if (c.rotation == 180) col = 3 - x, row = 2 - y;
                EXPECT_EQ(cell(d, cw, ch, x, y), source(col, row)) << "cell " << x << ", " << y;
            }
        EXPECT_EQ(d.st->tex_turn, c.curve > 0 ? 0 : c.rotation);
    }
}

TEST(FeDisplayDraw, ScanlinesFollowTheTurnedPicturesRows) {
    // An 80 x 60 frame turned 270: its rows run down the screen, and so do the lines.
    // Along a column of the screen the darkening does not change, along a row it does.
    DisplayRig d;
    d.s.crt = 1;
    d.s.scan = 1;
    SolidFrame f(80, 60, 0x00FFFFFF, 270);
    d.draw(f);
    ASSERT_EQ(d.st->tex_turn, 270);
    float rx, ry, rw, rh;
    fe_display_game_rect(d.st, &rx, &ry, &rw, &rh);
    const int x0 = static_cast<int>(rx + rw / 2), y0 = static_cast<int>(ry + rh / 2);
    int down = 0, across = 0;
    for (int k = 1; k < 24; ++k) {
        down += fe_test_red(d.rig.pixel(x0, y0 + k)) != fe_test_red(d.rig.pixel(x0, y0));
        across += fe_test_red(d.rig.pixel(x0 + k, y0)) != fe_test_red(d.rig.pixel(x0, y0));
    }
    EXPECT_EQ(down, 0);
    EXPECT_GT(across, 5);
    EXPECT_NEAR(average_red(d.rig, x0 - 24, y0 - 24, 48, 48), 255 * (1 - 73.5 / 255), 4);
}

TEST(FeDisplayBackground, WhatThePictureCoversIsNotShadedAndTheScreenComesOutTheSame) {
    // The background and a turned picture, with and without the cover: every pixel of
    // the screen the same, with the frame on and off, at both logical heights.
    // Each of the three patterns (grid, dots, bands) under the shades.
    struct Case {
        int w, h, border;
        double t;
        int pattern;
    } cases[] = {{1280, 720, 1, 0.0, 0}, {1280, 800, 1, 1.7, 0}, {1280, 800, 0, 3.1, 0}, {1280, 720, 0, 12.5, 0},
                 {1280, 800, 1, 0.4, 1}, {1280, 720, 0, 2.2, 1}, {1280, 800, 1, 5.3, 2}, {1280, 720, 0, 0.9, 2},
                 {1650, 1000, 1, 0.7, 2}, {1920, 1200, 1, 0.3, 0}, {1920, 1200, 0, 2.6, 2},
                 {1920, 1080, 1, 1.1, 1}, {1440, 900, 1, 4.4, 0}, {2560, 1600, 0, 0.2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        SCOPED_TRACE(c.border);
        SCOPED_TRACE(c.pattern);
        std::vector<uint32_t> screens[2];
        for (int covered = 0; covered < 2; ++covered) {
            DisplayRig d(c.w, c.h);
            d.s.border = c.border;
            d.theme.pattern = c.pattern;
            CellFrame f(270);
            if (covered) fe_display_cover_game(d.st, &f.desc, &d.s, nullptr, 0);
            EXPECT_EQ(d.st->cover_set, covered);
            fe_draw_background(d.st, &d.theme, &d.s, c.t);
            EXPECT_EQ(d.st->cover_set, 0) << "the cover holds for one background";
            // With the frame on, the cover spans the screen's height and the shades are cut
            // (the grid's lines lie below the horizon): black stays under the picture.
            if (c.border && c.w == 1280) {
                const uint32_t under = d.rig.pixel(640, 10) & 0xFFFFFF;
                if (covered) EXPECT_EQ(under, 0u);
                else EXPECT_NE(under, 0u);
            }
            d.draw(f);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) screens[covered].push_back(d.rig.pixel(x, y));
        }
        size_t differ = 0;
        for (size_t i = 0; i < screens[0].size(); ++i) differ += screens[0][i] != screens[1][i];
        EXPECT_EQ(differ, 0u);
    }
    // Nothing to draw: nothing covered.
    DisplayRig d;
    SolidFrame none(4, 3, 0);
    none.desc.pixels = nullptr;
    fe_display_cover_game(d.st, &none.desc, &d.s, nullptr, 0);
    EXPECT_EQ(d.st->cover_set, 0);
}

// Records the size of every target texture made.
struct TargetSizes {
    static inline std::vector<std::pair<int, int>> made, all;  // targets; every texture
    static SDL_Texture* make(SDL_Renderer* r, Uint32 format, int access, int w, int h) {
        if (access == SDL_TEXTUREACCESS_TARGET) made.emplace_back(w, h);
        all.emplace_back(w, h);
        return SDL_CreateTexture(r, format, access, w, h);
    }
    TargetSizes() {
        made.clear();
        all.clear();
        fe_display_create_texture = make;
    }
    ~TargetSizes() { fe_display_create_texture = SDL_CreateTexture; }
};

TEST(FeDisplayBackground, TheShadesCachesAreDrawnInANarrowColumnNotOnTheWholeScreen) {
    // Building the full-screen shade and the edge shades draws them only in a target a
    // few pixels wide, and the edge shades' cache is only as tall as they are (on the software renderer a full-screen shade costs tens of
    // millions of instructions); the screen is the one drawn without caches (checked
    // pixel by pixel above), here its rows at the left and the right edge agree. The
    // first background on a screen of its logical size fills the full-screen shade's
    // rows and makes no texture of the screen's size (new memory that costs
    // milliseconds); the second spreads the rows kept into one, without drawing the
    // column again. At 1920x1200 (1.5 output pixels a unit) the first makes it.
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1200}}) {
        SCOPED_TRACE(w);
        const bool one_to_one = w == 1280;
        DisplayRig d(w, h);
        ASSERT_EQ(d.st->shade_cached, 1);
        TargetSizes sizes;
        fe_draw_background(d.st, &d.theme, &d.s, 0.5);
        EXPECT_EQ(d.st->shade_tex == nullptr, one_to_one);
        ASSERT_NE(d.st->edges_tex, nullptr);
        // At 1:1 the moving scan band is drawn in a column too, each frame in the same
        // target, and spread over the rows of a texture of its height kept as well.
        EXPECT_EQ(d.st->band_tex != nullptr, one_to_one);
        ASSERT_EQ(sizes.made.size(), one_to_one ? 3u : 2u);
        for (const auto& [tw, th] : sizes.made) {
            EXPECT_LE(tw, 16);
            EXPECT_EQ(th, h);
        }
        int tw = 0, th = 0;
        // The edge shades' cache holds only their rows: a quarter of the screen each.
        SDL_QueryTexture(d.st->edges_tex, nullptr, nullptr, &tw, &th);
        EXPECT_EQ(tw, w);
        EXPECT_EQ(th, h / 2);
        const std::vector<std::pair<int, int>> made =
            one_to_one ? std::vector<std::pair<int, int>>{{16, h}, {16, h}, {w, h / 2}, {16, h}, {w, 102}}
                       : std::vector<std::pair<int, int>>{{16, h}, {w, h}, {16, h}, {w, h / 2}};
        EXPECT_EQ(sizes.all, made) << "the textures made";
        SDL_RenderFlush(d.rig.renderer);
        for (int y : {1, h / 8, h / 2, h - 2}) EXPECT_EQ(d.rig.pixel(0, y), d.rig.pixel(w - 1, y)) << y;
        fe_draw_background(d.st, &d.theme, &d.s, 1.5);
        ASSERT_NE(d.st->shade_tex, nullptr);
        EXPECT_EQ(sizes.all.size(), one_to_one ? 6u : 4u) << "the rows, the column's target and the band's kept";
        SDL_QueryTexture(d.st->shade_tex, nullptr, nullptr, &tw, &th);
        EXPECT_EQ(tw, w);
        EXPECT_EQ(th, h);
    }
}

TEST(FeDisplayBackground, TheShadesCopiedFromTheirCacheAreTheShadesDrawn) {
    // The full-screen shade and the shades at the top and the bottom, drawn every frame
    // or copied from the textures they were drawn into once: every pixel
    // of the screen the same, alpha included, over two frames (the second from the
    // cache made by the first), each pattern, covered or not, both logical heights.
    struct Case {
        int w, h, pattern, covered;
        bool cached;  // whether the cache can serve this screen
    } cases[] = {{1280, 800, 0, 1, true}, {1280, 720, 1, 0, true}, {1280, 800, 2, 1, true},
                 {1280, 720, 2, 0, true}, {1650, 1000, 0, 1, false}, {1920, 1200, 0, 1, true},
                 {1920, 1200, 2, 0, true}, {1920, 1080, 1, 1, true}, {1440, 900, 2, 1, true},
                 {2560, 1600, 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " pattern " << c.pattern << " covered " << c.covered);
        std::vector<uint32_t> screens[2];
        for (int cached = 0; cached < 2; ++cached) {
            DisplayRig d(c.w, c.h);
            d.st->shade_cached = cached;
            d.theme.pattern = c.pattern;
            CellFrame f(270);
            for (int frame = 0; frame < 2; ++frame) {
                if (c.covered) fe_display_cover_game(d.st, &f.desc, &d.s, nullptr, 0);
                fe_draw_background(d.st, &d.theme, &d.s, 0.8 + frame);
                d.draw(f);
            }
            SDL_RenderFlush(d.rig.renderer);
            const uint32_t* px = static_cast<const uint32_t*>(d.rig.surface->pixels);
            screens[cached].assign(px, px + static_cast<size_t>(c.w) * c.h);
            EXPECT_EQ(d.st->shade_tex != nullptr, cached && c.cached);
            EXPECT_EQ(d.st->edges_tex != nullptr, cached && c.cached);
        }
        size_t differ = 0;
        for (size_t i = 0; i < screens[0].size(); ++i) differ += screens[0][i] != screens[1][i];
        EXPECT_EQ(differ, 0u);
    }
    // A shade that lets what is under it through is drawn every frame.
    DisplayRig d;
    d.theme.bg1 = fe_rgba(0x20, 0x10, 0x08, 0xC0);
    fe_draw_background(d.st, &d.theme, &d.s, 0);
    EXPECT_EQ(d.st->shade_tex, nullptr);
    // Another theme's colours: the cache is drawn anew (the screen as drawn without it),
    // its rows filled first and then copied.
    DisplayRig plain, cached;
    plain.st->shade_cached = 0;
    for (int theme = 0; theme < 2; ++theme)
        for (int frame = 0; frame < 2; ++frame)
            for (DisplayRig* r : {&plain, &cached}) {
                r->theme = FE_BUILTIN_THEMES[theme];
                fe_draw_background(r->st, &r->theme, &r->s, 0);
            }
    EXPECT_NE(cached.st->shade_tex, nullptr);
    SDL_RenderFlush(plain.rig.renderer);
    SDL_RenderFlush(cached.rig.renderer);
    EXPECT_EQ(std::memcmp(plain.rig.surface->pixels, cached.rig.surface->pixels, 1280u * 720 * 4), 0);
}
