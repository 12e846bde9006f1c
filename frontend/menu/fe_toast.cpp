/*
 * Keeps one message in FeContext and paints it over the current picture. Raising a toast only
 * stores its text, end time and colour and clears the drawn flag; drawing reads these on each pass
 * and works out opacity and place from them. Both sides rely on ctx->now, so the caller must keep
 * that clock moving for a toast to fade and end.
 */
#include "fe_toast.h"

#include <cstdarg>
#include <cstdio>

#include "fe_context.h"
#include "fe_draw.h"
#include "fe_font.h"
#include "fe_text_fit.h"
#include "fe_trace.h"
#include "fe_write_report.h"

namespace {

constexpr int32_t TEXT_SIZE = 24;
constexpr float PANEL_H = 46, PANEL_CUT = 10, PANEL_PAD = 60, BAR_H = 4;
constexpr float BOTTOM_GAP = 142;  // panel top = H - 142
constexpr float SIDE_MARGIN = 160;
constexpr float UNDER_HEADER = 96;  // the menu header ends at 92

}  // namespace

void fe_toast(FeContext* ctx, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(ctx->toast_text, sizeof ctx->toast_text, format, args);
    va_end(args);
    ctx->toast_until = ctx->now + FE_TOAST_SECONDS;
    ctx->toast_drawn = false;
    ctx->toast_color = ctx->theme.text;
    fe_tracef("[fe] toast: %s\n", ctx->toast_text);
}

void fe_toast_write_notices(FeContext* ctx) {
    if (fe_write_notice_take(FE_WRITE_SETTINGS)) fe_toast(ctx, "Settings could not be saved");
    if (fe_write_notice_take(FE_WRITE_AUTOSAVE)) fe_toast(ctx, "Autosave could not be written");
}

float fe_toast_fade(double toast_until, double now) {
    if (now >= toast_until) return 0;
    // The slope is 2 per second: with 0.25 s left the factor is 0.5, and from 0.5 s upwards it is
    // capped at 1.
    double f = 2 * (toast_until - now);
    return f < 1 ? static_cast<float>(f) : 1.0f;
}

float fe_toast_top(float screen_h, float keep_top, float keep_bottom) {
    const float top = screen_h - BOTTOM_GAP;
    // On a 720 high screen the panel covers 578 to 624. A band of 100 to 600 overlaps it and sends
    // the toast to 96; one ending at exactly 578 only touches it and does not. An empty band, such
    // as the 0, 0 of fe_toast_draw, keeps the usual place.
    if (keep_bottom <= keep_top || top + PANEL_H <= keep_top || top >= keep_bottom) return top;
    return UNDER_HEADER;
}

void fe_toast_draw_clear_of(FeContext* ctx, float keep_top, float keep_bottom) {
    // A toast raised before the first picture (while start-up reads the settings and
    // the ROM set, with the clock not yet running) gets its whole time from the first
    // drawing on, not from when it was raised.
    if (!ctx->toast_drawn && ctx->renderer && ctx->toast_text[0]) {
        ctx->toast_drawn = true;
        // Only ever lengthens the time: a toast raised at 0 would end at 3.2, but first drawn at 5
        // it runs to 8.2.
        if (ctx->toast_until < ctx->now + FE_TOAST_SECONDS) ctx->toast_until = ctx->now + FE_TOAST_SECONDS;
    }
    const float f = fe_toast_fade(ctx->toast_until, ctx->now);
    if (f <= 0 || !ctx->renderer) return;
    const DisplayState* d = ctx->display;
    const bool sized = d && d->logical_w > 0 && d->logical_h > 0;
    const float w = sized ? static_cast<float>(d->logical_w) : 1280;
    // The fallback is the usual place on a 1280x720 screen, 720 - 142; the band is not looked at
    // here.
    const float top = sized ? fe_toast_top(static_cast<float>(d->logical_h), keep_top, keep_bottom) : 578;

    char text[FE_TOAST_CAP];
    // Fitted before it is measured, since the panel takes its width from the cut text: at 1280
    // wide the limit is 1120, which with the padding makes a panel of 1180.
    fe_text_fit(text, sizeof text, TEXT_SIZE, w - SIDE_MARGIN, ctx->toast_text);
    const float pw = fe_text_width(0, TEXT_SIZE, text) + PANEL_PAD;
    const float x = (w - pw) / 2;
    const Theme& th = ctx->theme;
    fe_panel(ctx->renderer, x, top, pw, PANEL_H, PANEL_CUT, fe_color_alpha(th.panel, 0.95f * f),
             fe_color_alpha(th.bg0, 0.95f * f));
    fe_fill_rect(ctx->renderer, x, top + PANEL_H - BAR_H, pw, BAR_H, fe_color_alpha(th.accent, f));
    fe_text_draw(0, TEXT_SIZE, fe_color_alpha(ctx->toast_color, f), w / 2, top + 9,
                 FE_ALIGN_CENTER, text);
}

void fe_toast_draw(FeContext* ctx) { fe_toast_draw_clear_of(ctx, 0, 0); }
