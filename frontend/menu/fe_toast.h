// Toasts: the one way the frontend tells the user what happened. A toast shows for
// 3.2 seconds on the clock of FeContext::now from its first drawing, fading over its
// last half second; a new one replaces the old.
#pragma once

struct FeContext;

constexpr double FE_TOAST_SECONDS = 3.2;
constexpr int FE_TOAST_CAP = 160;  // 159 characters and the terminator

// Formats the message (cut to 159 characters). With FE_TRACE set it is also written as
// "[fe] toast: %s\n", so scripted runs can see what the user would have seen.
void fe_toast(FeContext* ctx, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Toasts the first failed write of each kind once ("Settings could not be saved"):
// the frame loops call it while the window is up.
void fe_toast_write_notices(FeContext* ctx);
// Draws the current toast, if any, over whatever is on the renderer.
void fe_toast_draw(FeContext* ctx);
// The same, kept off the band keep_top .. keep_bottom (a menu's list): where its usual
// place (H - 142) would cover the band, the toast goes just below the menu header.
void fe_toast_draw_clear_of(FeContext* ctx, float keep_top, float keep_bottom);
// The toast's top on a logical screen of height screen_h by that rule.
float fe_toast_top(float screen_h, float keep_top, float keep_bottom);
// The fade factor at now: 0 once shown out, rising to 1 half a second before the end.
float fe_toast_fade(double toast_until, double now);
