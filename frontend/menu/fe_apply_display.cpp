// The display settings of the current game put in force all at once: window mode,
// vsync, the display's cached textures and the interface theme. Start-up uses it once
// the game's settings are known; the menus apply each setting as it changes instead.
#include <SDL.h>

#include "fe_context.h"
#include "fe_display.h"
#include "fe_menu.h"
#include "fe_theme.h"
#include "fe_window.h"

void fe_apply_display_settings(FeContext* ctx) {
    const GameSettings& s = ctx->settings;
    fe_window_set_fullscreen(ctx->window, s.fullscreen);
    if (ctx->renderer) SDL_RenderSetVSync(ctx->renderer, s.vsync);
    if (ctx->display) fe_display_drop_crt(ctx->display);
    const char* theme = s.theme;
    if (!theme[0] && ctx->profile_count > 0) theme = ctx->profiles[ctx->current].theme;
    fe_theme_load(&ctx->theme, theme);
}
