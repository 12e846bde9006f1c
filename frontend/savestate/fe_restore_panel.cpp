/*
 * Centres a panel of fixed size on the logical screen and derives the positions of its parts from
 * that; only the bar's width and the label text follow the progress.
 */
#include "fe_restore_panel.h"

#include <cstdio>

float fe_restore_progress(uint32_t recorded, uint32_t total) {
    if (total == 0) return 1.0f;
    double f = static_cast<double>(recorded) / total;
    return f > 1.0 ? 1.0f : static_cast<float>(f);
}

void fe_restore_panel_layout(int w, int h, uint32_t recorded, uint32_t total, RestorePanel* out) {
    // A 1280 x 720 screen gives x0 = 320 and y0 = 275.
    float x0 = (static_cast<float>(w) - FE_RESTORE_PANEL_W) / 2;
    float y0 = (static_cast<float>(h) - FE_RESTORE_PANEL_H) / 2;
    out->x = x0;
    out->y = y0;
    out->w = FE_RESTORE_PANEL_W;
    out->h = FE_RESTORE_PANEL_H;
    out->cut = 18;
    out->accent_y = y0 + 166;
    out->title_x = static_cast<float>(w / 2);
    out->title_y = y0 + 26;
    out->bar_x = x0 + 40;
    out->bar_y = y0 + 92;
    // 300 of 1200 frames give 560 * 0.25 = 140.
    out->bar_w = FE_RESTORE_BAR_W * fe_restore_progress(recorded, total);
    out->label_x = static_cast<float>(w / 2);
    out->label_y = y0 + 118;
    std::snprintf(out->title, sizeof out->title, "Restoring state...");
    std::snprintf(out->label, sizeof out->label, "%u / %u frames   (B / Esc to cancel)", recorded,
                  total);
}
