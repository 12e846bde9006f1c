// The screen shown while a save state is replayed: background and the progress panel.
#include <SDL.h>

#include "fe_context.h"
#include "fe_draw.h"
#include "fe_font.h"
#include "fe_restore_draw.h"
#include "fe_restore_panel.h"

void fe_draw_restore_progress(FeContext* ctx, uint32_t recorded, uint32_t total) {
    if (!ctx->display || !ctx->renderer) return;
    int32_t w = 0, h = 0;
    fe_display_logical_size(ctx->display, &w, &h);
    fe_draw_background(ctx->display, &ctx->theme, &ctx->settings, SDL_GetTicks() / 1000.0);
    RestorePanel p;
    fe_restore_panel_layout(w, h, recorded, total, &p);
    const Theme& th = ctx->theme;
    SDL_Renderer* r = ctx->renderer;
    fe_panel(r, p.x, p.y, p.w, p.h, p.cut, th.panel, th.bg0);
    fe_fill_rect(r, p.x, p.accent_y, p.w, 4, th.accent);
    fe_text_draw(0, 34, th.text, p.title_x, p.title_y, FE_ALIGN_CENTER, p.title);
    fe_fill_rect(r, p.bar_x, p.bar_y, FE_RESTORE_BAR_W, FE_RESTORE_BAR_H,
                 fe_color_alpha(th.dim, 0.4f));
    fe_fill_rect(r, p.bar_x, p.bar_y, p.bar_w, FE_RESTORE_BAR_H, th.accent);
    fe_text_draw(0, 22, th.dim, p.label_x, p.label_y, FE_ALIGN_CENTER, p.label);
    SDL_RenderPresent(r);
}
