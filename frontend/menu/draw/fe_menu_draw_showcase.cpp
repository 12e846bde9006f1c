// The start menu's showcase beside the main page: the game's artwork (or slowly
// drifting bars without one), its title and subtitle, the platform and year chip, the
// ROM state and the input in use. The artwork is decoded once per path and kept
// across menu runs.
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "fe_context.h"
#include "fe_dirs.h"
#include "fe_draw.h"
#include "fe_font.h"
#include "fe_input.h"
#include "fe_menu_frame.h"
#include "fe_regular_file.h"
#include "fe_strings.h"
#include "fe_text_fit.h"

namespace {

constexpr float LEFT = 690, TOP = 150, INSET = 30, PANEL_CUT = 22, BAR_H = 4;
constexpr float CHIP_H = 34, CHIP_CUT = 6, ROM_CHIP_W = 170;
constexpr int BACKGROUND_CAP = 800;  // the profile's background, 799 characters at most

// The image for the profile's background: loaded when the path changed, dropped when
// there is none. A failed load keeps its path, so it is not decoded again every pass.
void update_art(FeContext* ctx, const GameProfile* profile) {
    MenuFrameState& s = fe_menu_frame;
    if (!profile || !profile->background[0]) {
        if (s.art_texture) SDL_DestroyTexture(s.art_texture);
        s.art_texture = nullptr;
        s.art_path[0] = 0;
        s.art_w = s.art_h = 0;
        return;
    }
    char background[BACKGROUND_CAP];
    fe_copy_cut(background, sizeof background, profile->background);
    char path[FE_ART_PATH_CAP];
    std::snprintf(path, sizeof path, "%s/%s", fe_assets_dir(), background);
    if (std::strcmp(path, s.art_path) == 0) return;
    if (s.art_texture) SDL_DestroyTexture(s.art_texture);
    s.art_texture = nullptr;
    s.art_w = s.art_h = 0;
    fe_copy_cut(s.art_path, sizeof s.art_path, path);
    int w = 0, h = 0, n = 0;
    // Opened as every other file the program reads: a regular file only, by UTF-8 path.
    FILE* f = fe_open_regular(path);
    unsigned char* px = f ? stbi_load_from_file(f, &w, &h, &n, 4) : nullptr;
    if (f) std::fclose(f);
    if (!px) return;
    s.art_texture = SDL_CreateTexture(ctx->renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (s.art_texture) {
        SDL_UpdateTexture(s.art_texture, nullptr, px, w * 4);
        SDL_SetTextureBlendMode(s.art_texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(s.art_texture, SDL_ScaleModeLinear);
        s.art_w = w;
        s.art_h = h;
    }
    stbi_image_free(px);
}

SDL_Rect panel_rect(float q, float rh) {
    return {static_cast<int>(LEFT), static_cast<int>(TOP), static_cast<int>(q), static_cast<int>(rh)};
}

// The image covers the panel; what reaches beyond it is cut off, or a wide picture
// would lie over the menu list and a tall one over the header.
void draw_art(SDL_Renderer* r, float q, float rh) {
    const MenuFrameState& s = fe_menu_frame;
    const float scale = std::fmax(rh / static_cast<float>(s.art_h), q / static_cast<float>(s.art_w));
    const float w = static_cast<float>(s.art_w) * scale, h = static_cast<float>(s.art_h) * scale;
    const SDL_FRect dst = {LEFT + (q - w) / 2, TOP + (rh - h) / 2, w, h};
    const SDL_Rect clip = panel_rect(q, rh);
    SDL_RenderSetClipRect(r, &clip);
    SDL_RenderCopyF(r, s.art_texture, nullptr, &dst);
    SDL_RenderSetClipRect(r, nullptr);
    fe_gradient_rect(r, LEFT, TOP + 0.35f * rh, q, 0.65f * rh, fe_color_alpha(FE_MENU_SHADOW, 0), FE_MENU_SHADOW, 0);
}

void draw_bars(SDL_Renderer* r, const Theme& th, float q, float rh) {
    static const float ALPHA[3] = {0.05f, 0.07f, 0.09f};
    const float drift = static_cast<float>(std::fmod(fe_menu_frame.ui_now * 18, 64.0));
    // Nine bars are wider than the panel: the drifting ones past its edge stay inside.
    const SDL_Rect clip = panel_rect(q, rh);
    SDL_RenderSetClipRect(r, &clip);
    for (int i = 0; i < 9; ++i)
        fe_fill_rect(r, 730 + 64 * static_cast<float>(i) + drift, 160, 26, rh - 20,
                     fe_color_alpha(th.accent, ALPHA[i % 3]));
    SDL_RenderSetClipRect(r, nullptr);
    fe_gradient_rect(r, LEFT, TOP, q, rh / 2, fe_color_alpha(th.accent, 0.18f), fe_color_alpha(th.accent, 0), 0);
}

void draw_title(SDL_Renderer* r, const GameProfile& p, const Theme& th, float q, float rh) {
    char title[sizeof p.title];
    fe_copy_cut(title, sizeof title, p.title);
    for (char* c = title; *c; ++c)
        if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
    int32_t size = q > 420 ? 30 : 22;
    while (size > 12 && fe_text_width(1, size, title) > q - 60) size -= 2;
    const float cx = LEFT + q / 2, y = TOP + 0.4f * rh;
    fe_text_draw(1, size, FE_MENU_SHADOW, cx + 3, y + 3, FE_ALIGN_CENTER, title);
    fe_text_draw(1, size, th.accent, cx, y, FE_ALIGN_CENTER, title);
    fe_fill_rect(r, 720, y + static_cast<float>(size) + 14, q - 60, 3, th.accent2);
    if (p.subtitle[0]) fe_text_draw(0, 28, th.text, cx, y + static_cast<float>(size) + 26, FE_ALIGN_CENTER, p.subtitle);
}

void draw_chips(FeContext* ctx, const GameProfile& p, float q, float rh) {
    SDL_Renderer* r = ctx->renderer;
    const Theme& th = ctx->theme;
    const float b = TOP + rh - 92;
    char platform[sizeof p.platform + sizeof p.year + 2];
    std::snprintf(platform, sizeof platform, "%s%s%s", p.platform, p.year[0] ? "  " : "", p.year);
    const float chip_w = fe_text_width(0, 22, platform) + 34;
    fe_panel_flat(r, 720, b, chip_w, CHIP_H, CHIP_CUT, fe_color_alpha(th.accent2, 0.9f));
    fe_text_draw(0, 22, FE_MENU_DARK, 720 + chip_w / 2, b + 5, FE_ALIGN_CENTER, platform);
    const float rom_x = 720 + chip_w + 14;
    fe_panel_flat(r, rom_x, b, ROM_CHIP_W, CHIP_H, CHIP_CUT, ctx->rom_ok ? th.good : th.bad);
    fe_text_draw(0, 22, FE_MENU_DARK, rom_x + ROM_CHIP_W / 2, b + 5, FE_ALIGN_CENTER,
                 ctx->rom_ok ? "ROM READY" : "ROM NOT SET");
    if (!ctx->settings.rom_path[0]) return;
    char rom[sizeof ctx->settings.rom_path];
    fe_text_fit(rom, sizeof rom, 18, q - 60, ctx->settings.rom_path);
    fe_text_draw(0, 18, th.dim, 720, b + 44, FE_ALIGN_LEFT, rom);
}

}  // namespace

void fe_menu_draw_showcase(FeContext* ctx) {
    SDL_Renderer* r = ctx->renderer;
    const Theme& th = ctx->theme;
    const GameProfile* profile = ctx->profile_count > 0 ? &ctx->profiles[ctx->current] : nullptr;
    const float q = static_cast<float>(fe_menu_frame.logical_w) - 760;
    const float rh = static_cast<float>(fe_menu_frame.logical_h) - 260;
    update_art(ctx, profile);
    fe_panel(r, LEFT, TOP, q, rh, PANEL_CUT, fe_color_alpha(th.panel, 0.9f), fe_color_alpha(th.bg0, 0.9f));
    if (fe_menu_frame.art_texture) draw_art(r, q, rh);
    else draw_bars(r, th, q, rh);
    // After the picture, which would cover it.
    fe_fill_rect(r, LEFT, TOP + rh - BAR_H, q, BAR_H, th.accent);
    if (profile) {
        draw_title(r, *profile, th, q, rh);
        draw_chips(ctx, *profile, q, rh);
    }
    fe_text_draw(0, 20, th.dim, LEFT + q - INSET, 166, FE_ALIGN_RIGHT,
                 fe_controller_count() > 0 ? "Controller ready" : "Keyboard / mouse");
}
