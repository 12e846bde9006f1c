// The picture of paced play on SDL's software renderer, as on a machine without a GPU:
// one frame of the window at 1280 x 800 as the frame end draws it (the theme's
// background, the game's turned 320 x 240 picture with its frame, the present), with the CRT effects off, on without
// curvature, and on with it. Printed: frames_per_s, to hold against the board's 57.55.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fe_adapter.h"
#include "fe_display.h"
#include "fe_platform.h"
#include "fe_profile.h"
#include "fe_settings.h"
#include "fe_theme.h"

namespace {

struct Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    DisplayState* display = nullptr;
    Theme theme{};
    GameProfile profile{};
    std::vector<uint32_t> pixels = std::vector<uint32_t>(320 * 240);
    FrameDesc frame{};

    Screen() {
        if (!fe_plat_getenv("SDL_VIDEODRIVER")) fe_plat_setenv("SDL_VIDEODRIVER", "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("bench", 0, 0, 1280, 800, SDL_WINDOW_HIDDEN);
        if (!window) return;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) return;
        display = fe_display_create(window, renderer);
        fe_theme_load(&theme, "arcade_gold");
        // A picture that is not one colour: stripes and a gradient, as the board gives it.
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                pixels[y * 320 + x] = (uint32_t)(x * 255 / 319) << 16 | (uint32_t)(y * 255 / 239) << 8 |
                                      ((x / 8 + y / 8) & 1 ? 0xC0u : 0x20u);
        frame = {pixels.data(), 320, 240, 320 * 4, 270, 0.75, 57.55};
    }
};

Screen& screen() {
    static Screen s;
    return s;
}

void paced_frames(benchmark::State& state, int crt, float curve) {
    Screen& s = screen();
    if (!s.display) {
        state.SkipWithError("no software renderer");
        return;
    }
    GameSettings settings;
    fe_settings_defaults(&settings, &s.profile);
    settings.crt = crt;
    settings.mask = 0.25f;
    settings.vign = 0.3f;
    settings.curve = curve;
    fe_display_drop_crt(s.display);
    double t = 0;
    for (auto _ : state) {
        int32_t w = 0, h = 0;
        fe_display_logical_size(s.display, &w, &h);
        fe_display_cover_game(s.display, &s.frame, &settings, &s.profile, 0);
        fe_draw_background(s.display, &s.theme, &settings, t);
        fe_draw_game(s.display, &s.frame, &settings, &s.profile, 0, &s.theme, 0);
        SDL_RenderPresent(s.renderer);
        t += 1 / 57.55;
    }
    state.counters["frames_per_s"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}

void BM_PacedFrameSoftwareCrtOff(benchmark::State& state) { paced_frames(state, 0, 0); }
void BM_PacedFrameSoftwareCrtOn(benchmark::State& state) { paced_frames(state, 1, 0); }
void BM_PacedFrameSoftwareCrtCurved(benchmark::State& state) { paced_frames(state, 1, 0.3f); }
BENCHMARK(BM_PacedFrameSoftwareCrtOff)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PacedFrameSoftwareCrtOn)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PacedFrameSoftwareCrtCurved)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
