// Drawing of the replay progress (the save-state code's draw_restore_progress hook).
#pragma once
#include <cstdint>

struct FeContext;

// Background, the progress panel for recorded of total frames, and the present.
void fe_draw_restore_progress(FeContext* ctx, uint32_t recorded, uint32_t total);
