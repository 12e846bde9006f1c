// The layout of the panel shown while a save state is replayed, in logical
// coordinates. The drawing itself belongs to the UI drawing code; this only says where
// things go and what they say.
#pragma once
#include <cstdint>

struct RestorePanel {
    float x, y, w, h;          // the panel: 640 x 170 centred, corner cut 18
    float cut;
    float accent_y;            // accent strip (x, accent_y, w, 4) along the bottom
    float title_x, title_y;    // "Restoring state..." centred at title_x, font 0 size 34
    float bar_x, bar_y;        // trough 560 x 14; the bar bar_w x 14 over it
    float bar_w;
    float label_x, label_y;    // the frame count label centred here, font 0 size 22
    char title[32];
    char label[96];
};

constexpr float FE_RESTORE_PANEL_W = 640, FE_RESTORE_PANEL_H = 170;
constexpr float FE_RESTORE_BAR_W = 560, FE_RESTORE_BAR_H = 14;

// The fraction of the replay done: recorded / total, at most 1; 1 when total is 0.
float fe_restore_progress(uint32_t recorded, uint32_t total);
// The panel for a logical screen of w x h.
void fe_restore_panel_layout(int w, int h, uint32_t recorded, uint32_t total, RestorePanel* out);
