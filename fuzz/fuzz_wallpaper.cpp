// libFuzzer target for the wallpaper image (PNG or JPEG): each input is the image file
// the display settings name, loaded and drawn by the background drawing on a software
// renderer, as the menus and the game do.
#include <SDL.h>

#include <cstring>

#include "fe_display.h"
#include "fe_settings.h"
#include "fe_theme.h"
#include "fuzz_files.h"

namespace {

SDL_Surface* surface;
DisplayState* display;
Theme theme;
GameSettings settings;
std::string paths[2];
int turn;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_home();
    // Small on purpose: the decoding is under test, not the scaling.
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 36, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) std::abort();
    display = fe_display_create(nullptr, renderer);
    if (!display) std::abort();
    fe_theme_load(&theme, "arcade_gold");
    settings.wall = 1;
    paths[0] = fuzz_home() + "/wall_a.png";
    paths[1] = fuzz_home() + "/wall_b.jpg";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The display loads a wallpaper once per path: two names in turn make every input
    // a new load.
    const std::string& path = paths[turn ^= 1];
    fuzz_write(path, data, size);
    std::snprintf(settings.wall_path, sizeof settings.wall_path, "%s", path.c_str());
    fe_draw_background(display, &theme, &settings, 0);
    return 0;
}
