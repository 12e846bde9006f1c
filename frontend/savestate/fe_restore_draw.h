// Drawing of the replay progress (the save-state code's draw_restore_progress hook).
#pragma once
#include <cstdint>

struct FeContext;

// Background, the progress panel for recorded of total frames, and the present.
void fe_draw_restore_progress(FeContext* ctx, uint32_t recorded, uint32_t total);
// The background of a replay is drawn once, at its first progress screen, and copied
// on later ones; this releases that copy (before the renderer goes).
void fe_restore_draw_forget();
