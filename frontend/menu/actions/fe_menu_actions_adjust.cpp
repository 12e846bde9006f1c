// Toggles, choices and sliders: stepping their values and applying the settings they
// edit, saving at once where the setting asks for it.
#include <cmath>

#include "fe_audio.h"
#include "fe_context.h"
#include "fe_display.h"
#include "fe_input.h"
#include "fe_menu_actions.h"
#include "fe_menu_model.h"
#include "fe_strings.h"
#include "fe_theme.h"
#include "fe_toast.h"
#include "fe_window.h"

namespace {

const int32_t BUFFER_FRAMES[4] = {128, 256, 512, 1024};
const int32_t AUTOSAVE_MINUTES[5] = {0, 1, 2, 5, 10};

bool crt_slider(const FeContext* ctx, const MenuItem* item) {
    const GameSettings& s = ctx->settings;
    const float* f = item->fvalue;
    return item->kind == ITEM_SLIDER && f &&
           (f == &s.scan || f == &s.curve || f == &s.mask || f == &s.vign || f == &s.phos);
}

}  // namespace

void fe_menu_adjust(MenuItem* item, int32_t direction) {
    switch (item->kind) {
    case ITEM_TOGGLE:
        if (!item->ivalue) return;
        *item->ivalue = *item->ivalue ? 0 : 1;
        break;
    case ITEM_CHOICE:
        if (!item->ivalue || item->choice_count <= 0) return;
    {
        // In 64 bits: a stored index near either end of int32 plus the step must not overflow.
        const int64_t n = item->choice_count;
        *item->ivalue = static_cast<int32_t>(((static_cast<int64_t>(*item->ivalue) + direction) % n + n) % n);
    }
        break;
    case ITEM_SLIDER: {
        if (!item->fvalue) return;
        double v = *item->fvalue + direction * static_cast<double>(item->step);
        if (v < item->min) v = item->min;
        if (v > item->max) v = item->max;
        if (item->step > 0) v = std::round(v / item->step) * item->step;
        if (v < item->min) v = item->min;
        *item->fvalue = static_cast<float>(v);
        break;
    }
    default:
        // A gadget row on GADGETS shows its gadget's "On" / "Off" as a switch does, and
        // Left and Right switch it as on the gadget's own page; Enter still opens that.
        if (item->action == ACT_GADGET_PAGE && fe_ui.ctx && item->arg >= 0 && item->arg < FE_GADGET_COUNT) {
            int32_t& on = fe_ui.ctx->settings.gadgets[item->arg].on;
            on = on ? 0 : 1;
            fe_menu_save_settings();
            fe_menu_rebuild();
        }
        return;
    }
    fe_menu_apply(item);
    fe_menu_rebuild();
}

void fe_menu_apply(MenuItem* item) {
    FeContext* ctx = fe_ui.ctx;
    if (!ctx) return;
    GameSettings& s = ctx->settings;
    switch (item->action) {
    case ACT_APPLY_DISPLAY:
        if (ctx->renderer) SDL_RenderSetVSync(ctx->renderer, s.vsync ? 1 : 0);
        if (ctx->display) fe_display_drop_crt(ctx->display);
        // Raising an effect with the effects off would otherwise show nothing.
        if (!s.crt && crt_slider(ctx, item) && *item->fvalue > 0) s.crt = 1;
        fe_menu_save_settings();
        break;
    case ACT_APPLY_AUDIO:
        fe_audio_apply_settings(&s.audio);
        fe_menu_save_settings();
        break;
    case ACT_APPLY_DEVICE: {
        const int32_t i = fe_ui.device_index;
        const bool named = i > 0 && i < fe_ui.device_count && i < 10;
        fe_copy_cut(s.audio.device, sizeof s.audio.device, named ? fe_ui.device_names[i] : "");
        fe_audio_apply_settings(&s.audio);
        break;
    }
    case ACT_APPLY_BUFFER:
        if (fe_ui.buffer_index >= 0 && fe_ui.buffer_index < 4) s.audio.buffer = BUFFER_FRAMES[fe_ui.buffer_index];
        fe_audio_apply_settings(&s.audio);
        break;
    case ACT_APPLY_SAVE: fe_menu_save_settings(); break;
    case ACT_APPLY_THEME:
        if (fe_ui.theme_index >= 0 && fe_ui.theme_index < fe_ui.theme_count && fe_ui.theme_index < 8) {
            fe_copy_cut(s.theme, sizeof s.theme, fe_ui.theme_names[fe_ui.theme_index]);
            fe_theme_load(&ctx->theme, s.theme);
        }
        break;
    case ACT_APPLY_PRESET:
        if (ctx->profile_count > 0) fe_input_apply_preset(&ctx->profiles[ctx->current], &s.input, s.input.preset);
        fe_toast(ctx, "Bindings reset to preset");
        break;
    case ACT_APPLY_AUTOSAVE:
        if (fe_ui.autosave_index >= 0 && fe_ui.autosave_index < 5)
            s.autosave_min = AUTOSAVE_MINUTES[fe_ui.autosave_index];
        break;
    case ACT_APPLY_FULLSCREEN:
        fe_window_set_fullscreen(ctx->window, s.fullscreen);
        break;
    default: break;
    }
}
