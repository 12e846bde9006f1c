// The picture of paced play on SDL's software renderer, as on a machine without a GPU:
// one frame of the window as the frame end draws it (the theme's background, the game's
// turned 320 x 240 picture with its frame, the present), with the CRT effects off, on
// without curvature, and on with it; at 1280 x 800, where the logical screen is the
// output, and at 1920 x 1200, a fullscreen output that the renderer scales 1.5 times.
// Printed: frames_per_s, to hold against the board's 57.55. The window is the dummy
// driver's unless SDL_VIDEODRIVER names another (x11 under Xvfb includes the transfer
// to the server).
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
#include "fe_window.h"

namespace {

struct Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    DisplayState* display = nullptr;
    Theme theme{};
    GameProfile profile{};
    std::vector<uint32_t> pixels = std::vector<uint32_t>(320 * 240);
    FrameDesc frame{};

    explicit Screen(int w, int h) {
        if (!fe_plat_getenv("SDL_VIDEODRIVER")) fe_plat_setenv("SDL_VIDEODRIVER", "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        if (!window) return;
        fe_window_before_renderer();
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

Screen& screen(int w, int h) {
    static Screen small(1280, 800);
    static Screen large(1920, 1200);
    return w == 1280 && h == 800 ? small : large;
}

void paced_frames(benchmark::State& state, int w, int h, int crt, float curve) {
    Screen& s = screen(w, h);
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
    // Where the time goes: the renderer keeps the drawing until it is flushed, so each
    // part is flushed before the clock is read (which changes nothing that is drawn).
    const double tick_ms = 1000.0 / (double)SDL_GetPerformanceFrequency();
    uint64_t spent[3] = {0, 0, 0};
    for (auto _ : state) {
        int32_t w = 0, h = 0;
        const uint64_t t0 = SDL_GetPerformanceCounter();
        fe_display_logical_size(s.display, &w, &h);
        fe_display_cover_game(s.display, &s.frame, &settings, &s.profile, 0);
        fe_draw_background(s.display, &s.theme, &settings, t);
        SDL_RenderFlush(s.renderer);
        const uint64_t t1 = SDL_GetPerformanceCounter();
        fe_draw_game(s.display, &s.frame, &settings, &s.profile, 0, &s.theme, 0);
        SDL_RenderFlush(s.renderer);
        const uint64_t t2 = SDL_GetPerformanceCounter();
        SDL_RenderPresent(s.renderer);
        const uint64_t t3 = SDL_GetPerformanceCounter();
        spent[0] += t1 - t0, spent[1] += t2 - t1, spent[2] += t3 - t2;
        t += 1 / 57.55;
    }
    state.counters["frames_per_s"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
    const double n = state.iterations() > 0 ? (double)state.iterations() : 1;
    state.counters["background_ms"] = (double)spent[0] * tick_ms / n;
    state.counters["game_ms"] = (double)spent[1] * tick_ms / n;
    state.counters["present_ms"] = (double)spent[2] * tick_ms / n;
}

void BM_PacedFrameSoftwareCrtOff(benchmark::State& state) { paced_frames(state, 1280, 800, 0, 0); }
void BM_PacedFrameSoftwareCrtOn(benchmark::State& state) { paced_frames(state, 1280, 800, 1, 0); }
void BM_PacedFrameSoftwareCrtCurved(benchmark::State& state) { paced_frames(state, 1280, 800, 1, 0.3f); }
void BM_PacedFrameSoftware1920CrtOff(benchmark::State& state) { paced_frames(state, 1920, 1200, 0, 0); }
void BM_PacedFrameSoftware1920CrtOn(benchmark::State& state) { paced_frames(state, 1920, 1200, 1, 0); }
void BM_PacedFrameSoftware1920CrtCurved(benchmark::State& state) { paced_frames(state, 1920, 1200, 1, 0.3f); }
BENCHMARK(BM_PacedFrameSoftwareCrtOff)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PacedFrameSoftwareCrtOn)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PacedFrameSoftwareCrtCurved)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PacedFrameSoftware1920CrtOff)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PacedFrameSoftware1920CrtOn)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PacedFrameSoftware1920CrtCurved)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
