// One menu screen in drawing order: the background, the paused game under its dark
// veil with the gadgets, then either the gadget-placement hint alone or the header, the
// showcase, the list, the footer and the binding overlay. Also the page transition
// that slides a new page in.
#include <cmath>

#include "fe_context.h"
#include "fe_display.h"
#include "fe_hud.h"
#include "fe_menu_frame.h"
#include "fe_menu_model.h"

namespace {

constexpr double TRANSITION_SECONDS = 0.18;
constexpr float SLIDE_PIXELS = 50;
constexpr float PAUSED_GAME_DIM = 0.62f;
constexpr float MENU_HEADER_H = 92, MENU_FOOTER_H = 72;

const GameProfile* current_profile(const FeContext* ctx) {
    return ctx->profile_count > 0 ? &ctx->profiles[ctx->current] : nullptr;
}

}  // namespace

MenuTransition fe_menu_transition(double p) {
    if (p < 0) return {0, SLIDE_PIXELS};
    if (p > 1) return {1, 0};
    const double e = 1 - std::pow(1 - p, 3);
    return {static_cast<float>(e), static_cast<float>((1 - e) * SLIDE_PIXELS)};
}

MenuTransition fe_menu_transition_step(double seconds) {
    double p = fe_ui.anim_progress + seconds / TRANSITION_SECONDS;
    if (p > 1) p = 1;
    fe_ui.anim_progress = p;
    return fe_menu_transition(p);
}

void fe_menu_draw(FeContext* ctx, MenuTransition transition) {
    SDL_Renderer* r = ctx->renderer;
    if (!r) return;
    // The letterbox bars outside the logical area are not drawn by anything else.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    const int32_t w = fe_menu_frame.logical_w, h = fe_menu_frame.logical_h;
    if (ctx->display) fe_draw_background(ctx->display, &ctx->theme, &ctx->settings, fe_menu_frame.ui_now);
    const int32_t placing = fe_ui.placing_gadget - 1;
    if (fe_ui.pause_mode) {
        if (ctx->display)
            fe_draw_game(ctx->display, &ctx->frame, &ctx->settings, current_profile(ctx), ctx->caps,
                         &ctx->theme, PAUSED_GAME_DIM);
        // The menu's header and footer are translucent: gadgets seen through them would
        // mix with the titles and key hints, so outside a placement they stay between.
        const bool chrome = !fe_ui.placing_gadget;
        const SDL_Rect between = {0, static_cast<int>(MENU_HEADER_H), w,
                                  h - static_cast<int>(MENU_HEADER_H + MENU_FOOTER_H)};
        if (chrome) SDL_RenderSetClipRect(r, &between);
        fe_gadgets_draw(r, &ctx->settings, &ctx->theme, ctx->adapter, w, h, placing);
        if (chrome) SDL_RenderSetClipRect(r, nullptr);
    } else if (fe_ui.placing_gadget) {
        fe_gadgets_draw(r, &ctx->settings, &ctx->theme, ctx->adapter, w, h, placing);
    }
    if (fe_ui.placing_gadget) {
        fe_menu_draw_placement_hint(ctx);
        return;
    }
    MenuPage* page = fe_menu_top();
    fe_menu_draw_header(ctx, page);
    if (page && page->type == PAGE_MAIN && !fe_ui.pause_mode) fe_menu_draw_showcase(ctx);
    if (page) fe_menu_draw_list(ctx, page, transition);
    fe_menu_draw_footer(ctx, page);
    if (fe_ui.rebinding) fe_menu_draw_rebind_overlay(ctx);
}
