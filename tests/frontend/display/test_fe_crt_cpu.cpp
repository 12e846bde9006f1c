// The CRT chain worked out on the CPU against the same chain drawn by the software
// renderer into its targets: every pixel of the screen and of the effect texture the
// same, alpha included, over the turns, the filters and the strengths.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "fe_crt.h"
#include "fe_display.h"
#include "fe_render_rig.h"
#include "fe_settings.h"
#include "fe_theme.h"

namespace {

struct Picture {
    std::vector<uint32_t> px;
    FrameDesc desc{};
    Picture(int w, int h, int rotation, uint32_t seed) : px(static_cast<size_t>(w) * h) {
        std::mt19937 rng(seed);
        // Runs of one colour beside single pixels, every channel value reached.
        for (size_t i = 0; i < px.size(); ++i) px[i] = (i / 7) % 3 == 0 ? 0x00FFFFFFu & rng() : px[i ? i - 1 : 0];
        desc.pixels = px.data();
        desc.width = w;
        desc.height = h;
        desc.pitch = w * 4;
        desc.rotation = rotation;
        desc.fps = 60;
    }
};

struct Screen {
    RenderRig rig{1280, 800};
    DisplayState* st;
    Theme theme = FE_BUILTIN_THEMES[0];
    explicit Screen(int on_cpu) {
        st = fe_display_create(nullptr, rig.renderer);
        st->crt_on_cpu = on_cpu;
        fe_display_logical_size(st, nullptr, nullptr);
    }
    ~Screen() { fe_display_destroy(st); }
    std::vector<uint32_t> draw(const Picture& p, const GameSettings& s) {
        rig.clear(0xFF000000u);
        fe_draw_game(st, &p.desc, &s, nullptr, 0, &theme, 0);
        SDL_RenderFlush(rig.renderer);
        const uint32_t* px = static_cast<const uint32_t*>(rig.surface->pixels);
        return std::vector<uint32_t>(px, px + 1280 * 800);
    }
};

// The effect texture's pixels: a streaming texture is read where it lives, a target
// through the renderer.
std::vector<uint32_t> texture_pixels(Screen& sc, SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    std::vector<uint32_t> out(static_cast<size_t>(w) * h);
    void* px = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &px, &pitch) == 0) {
        for (int y = 0; y < h; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * w], static_cast<uint8_t*>(px) + y * pitch, w * 4u);
        SDL_UnlockTexture(t);
        return out;
    }
    SDL_Renderer* r = sc.rig.renderer;
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    SDL_RenderSetLogicalSize(r, 0, 0);
    SDL_SetRenderTarget(r, t);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
    SDL_SetRenderTarget(r, previous);
    SDL_RenderSetLogicalSize(r, lw, lh);
    return out;
}

int differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

TEST(FeCrtCpu, TheChainOnTheCpuGivesTheRenderersPixels) {
    struct Case {
        int w, h, rotation, filter;
        float scan, mask, vign, phos, curve;
    };
    const Case cases[] = {
        {240, 320, 0, 0, 0.35f, 0.25f, 0.3f, 0, 0},  // the defaults with mask and vignette
        {320, 240, 270, 0, 0.35f, 0.25f, 0.3f, 0, 0},  // turned on the CPU, lines down the screen
        {320, 240, 90, 1, 1.0f, 1.0f, 1.0f, 0, 0},      // full strengths, linear filter
        {320, 240, 180, 0, 0.6f, 0, 0.55f, 0, 0},
        {80, 60, 0, 0, 0.35f, 0.5f, 0, 0, 0},           // a small frame, no vignette
        {80, 60, 0, 0, 0, 0, 0.7f, 0, 0},               // the vignette alone
        {320, 240, 270, 0, 0.35f, 0.25f, 0.3f, 0.5f, 0},  // phosphor over the previous frame
        {320, 240, 270, 1, 0.35f, 0.25f, 0.3f, 0, 0.3f},  // curved: drawn as the mesh
    };
    for (const Case& c : cases) {
        Screen cpu(1), targets(0);
        GameSettings s;
        fe_settings_defaults(&s, nullptr);
        s.crt = 1;
        s.filter = c.filter;
        s.scan = c.scan;
        s.mask = c.mask;
        s.vign = c.vign;
        s.phos = c.phos;
        s.curve = c.curve;
        for (uint32_t frame = 0; frame < 2; ++frame) {
            const Picture p(c.w, c.h, c.rotation, 77 + frame);
            const std::vector<uint32_t> a = cpu.draw(p, s), b = targets.draw(p, s);
            EXPECT_EQ(differing(a, b), 0) << "screen, " << c.w << "x" << c.h << " turn " << c.rotation
                                          << " filter " << c.filter << " frame " << frame;
            ASSERT_NE(cpu.st->crt_tex, nullptr);
            ASSERT_NE(targets.st->crt_tex, nullptr);
            EXPECT_EQ(differing(texture_pixels(cpu, cpu.st->crt_tex), texture_pixels(targets, targets.st->crt_tex)),
                      0)
                << "effect texture, " << c.w << "x" << c.h << " turn " << c.rotation << " frame " << frame;
        }
        EXPECT_EQ(cpu.st->scan_tex, nullptr) << "no overlay textures on the CPU";
        EXPECT_EQ(cpu.st->phos_work != nullptr, c.phos > 0) << "phosphor targets only when asked for";
    }
}

TEST(FeCrtCpu, OnePixelThroughTheThreeSteps) {
    // 0xFF80C040 under a line of alpha 47, the mask's red column at 0.25 (green and blue
    // 219) and a vignette alpha of 100:
    //   lines:    red 128 x 208 >> 8 = 104, green 192 x 208 >> 8 = 156, blue 64 x 208 >> 8 = 52,
    //             alpha (47 x 255 >> 8) + (255 x 208 >> 8) = 46 + 207 = 253;
    //   mask:     green 156 x 219 / 255 = 133, blue 52 x 219 / 255 = 44;
    //   vignette: red 104 x 155 / 255 = 63, green 133 x 155 / 255 = 80, blue 44 x 155 / 255 = 26,
    //             alpha 100 + 253 x 155 / 255 = 253.
    FeCrtTables t{};
    GameSettings s;
    fe_settings_defaults(&s, nullptr);
    s.scan = 0.35f;
    s.mask = 0.25f;
    s.vign = 0;
    ASSERT_TRUE(fe_crt_build_tables(&t, 8, 4, 0, &s));
    ASSERT_EQ(fe_crt_scan_alpha(0, 0.35f), 47);
    EXPECT_EQ(fe_crt_pixel(0xFF80C040u, t.scan_mul[0], t.scan_add[0], t.mask[0], 100, 0), 0xFD3F501Au);
    // White under a vignette alpha of 100: modulated, 255 x 155 / 255 = 155 and alpha
    // 100 + 255 x 155 / 255 = 255; at full strength as the lines, 255 x 155 >> 8 = 154 and
    // alpha (100 x 255 >> 8) + (255 x 155 >> 8) = 99 + 154 = 253.
    s.scan = 0;
    s.mask = 0;
    ASSERT_TRUE(fe_crt_build_tables(&t, 8, 4, 0, &s));
    EXPECT_EQ(fe_crt_pixel(0xFFFFFFFFu, t.scan_mul[0], t.scan_add[0], t.mask[0], 100, 0), 0xFF9B9B9Bu);
    EXPECT_EQ(fe_crt_pixel(0xFFFFFFFFu, t.scan_mul[0], t.scan_add[0], t.mask[0], 100, 1), 0xFD9A9A9Au);
    // Line alpha 0 and vignette 0 leave the pixel; alpha 255 turns it black and opaque.
    EXPECT_EQ(fe_crt_pixel(0x12345678u, t.scan_mul[0], t.scan_add[0], t.mask[0], 0, 0), 0x12345678u);
    s.scan = 1;  // the first row of each four: alpha 135
    ASSERT_TRUE(fe_crt_build_tables(&t, 8, 4, 0, &s));
    EXPECT_EQ(fe_crt_pixel(0xFFFFFFFFu, t.scan_mul[0], t.scan_add[0], t.mask[0], 255, 0), 0xFF000000u);
    fe_crt_tables_free(&t);
}

TEST(FeCrtCpu, TheVectorFormGivesTheScalarFormsPixels) {
    std::mt19937 rng(9);
    for (int turn : {0, 90, 180, 270, 360}) {
        // 360: no turn, and the vignette at full strength (blended as the lines).
        const bool full = turn == 360;
        turn %= 360;
        const int w = turn % 180 ? 963 : 1283, h = turn % 180 ? 1280 : 960;  // rows that end in a part of four
        FeCrtTables t{};
        GameSettings s;
        fe_settings_defaults(&s, nullptr);
        s.scan = 0.8f;
        s.mask = 0.6f;
        s.vign = full ? 1.0f : 0.9f;
        ASSERT_TRUE(fe_crt_build_tables(&t, w, h, turn, &s));
        std::vector<uint32_t> a(static_cast<size_t>(w + 3) * h);
        for (uint32_t& p : a) p = rng();
        std::vector<uint32_t> b = a;
        fe_crt_compose(&t, a.data(), w + 3);
        fe_crt_compose_scalar(&t, b.data(), w + 3, 0, h);
        EXPECT_EQ(differing(a, b), 0) << "turn " << turn;
        EXPECT_EQ(t.vign_plain, full);
        fe_crt_tables_free(&t);
    }
}

}  // namespace
